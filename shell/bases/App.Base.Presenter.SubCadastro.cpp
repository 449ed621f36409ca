/*
 * Keeps a child registration's rows only in the presenter's in-memory table, never sending them to
 * the back end. getById reads a row into the entity, PostService writes the entity back into its
 * row, and Delete removes a row with its children, adding the ids of stored rows to the remove
 * list set through SetListRemove. Rows are tied to their parent through ID_REGISTRO_FK:
 * updateInfoRegistroFK links the unlinked rows once the parent key is known, and
 * removeRecnoNotRgistroFK drops rows that were never linked. Two scoped guards turn off or replace
 * the table's filter and restore it on every exit, so each walk sees the rows it needs while the
 * list's view comes back afterwards.
 */
#include "App.Base.Presenter.SubCadastro.h"

#include "App.Lib.Exception.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "Common.Lib.Utils.h"
#include "Edit.h"
#include "MemTable.h"
#include "SysUtils.h"

#include <exception>

namespace {

const QString IdField = QStringLiteral("ID");
const QString SubCadastroIdRegistroField = QStringLiteral("ID_REGISTRO");
const QString SubCadastroIdRegistroFKField = QStringLiteral("ID_REGISTRO_FK");
// Rows typed before their parent row has a key carry 0 or null in ID_REGISTRO_FK.
const QString NotLinkedFilter = QStringLiteral("ID_REGISTRO_FK = 0 or ID_REGISTRO_FK = null");
const QString NoListRemoveMessage = QStringLiteral("Lista de remoção não informada");

QString removeFailure(const QString &AReason)
{
    // For example, the reason "Lista de remoção não informada" ends the message with
    // "itens.\r\nLista de remoção não informada.".
    return Format(QStringLiteral("WARNING:Não foi possível remover os itens.\r\n%s."), { AReason });
}

// Only Exception and std::exception are turned into text; any other type leaves this function as
// it was thrown.
QString messageOf(std::exception_ptr AFailure)
{
    try {
        std::rethrow_exception(AFailure);
    } catch (const Exception &failure) {
        return failure.Message();
    } catch (const std::exception &failure) {
        return QString::fromUtf8(failure.what());
    }
}

// Shows the table through a filter for a while and then puts its own filter back, also when the
// work in between fails.
class TTemporaryFilter final
{
public:
    // The filter is switched off before its text changes and switched on again afterwards.
    TTemporaryFilter(TMemTable &ATable, const QString &AFilter)
        : m_table(ATable)
        , m_filter(ATable.Filter())
    {
        m_table.SetFiltered(false);
        m_table.SetFilter(AFilter);
        m_table.SetFiltered(true);
    }
    ~TTemporaryFilter()
    {
        m_table.SetFiltered(false);
        m_table.SetFilter(m_filter);
        // Filtering is set from whether the saved text is empty, not from the switch as it stood
        // before.
        m_table.SetFiltered(!m_filter.isEmpty());
    }
    TTemporaryFilter(const TTemporaryFilter &) = delete;
    TTemporaryFilter &operator=(const TTemporaryFilter &) = delete;

private:
    TMemTable &m_table;
    QString m_filter;
};

// Only the switch is touched; the filter text stays as it is, so restoring it needs no
// reassignment.
class TFilteredOff final
{
public:
    explicit TFilteredOff(TMemTable &ATable)
        : m_table(ATable)
        , m_wasFiltered(ATable.Filtered())
    {
        m_table.SetFiltered(false);
    }
    ~TFilteredOff()
    {
        if (m_wasFiltered)
            m_table.SetFiltered(true);
    }
    TFilteredOff(const TFilteredOff &) = delete;
    TFilteredOff &operator=(const TFilteredOff &) = delete;

private:
    TMemTable &m_table;
    bool m_wasFiltered;
};

} // namespace

TBaseSubCadastroPresenter::TBaseSubCadastroPresenter(const QString &AClassName)
    : TBasePresenter(AClassName)
{
    // The check goes through the virtual, so an override in the subclass runs when the manager
    // checks a save.
    ManagerControls().ProcConsistItemControlSave
        = [this](TItemControl *AItemControl, QStringList &AListError) {
              consistItemControlSave(AItemControl, AListError);
          };
}

std::unique_ptr<TSerializeObject> TBaseSubCadastroPresenter::getById(std::int64_t AId)
{
    TMemTable &table = DataSetInfo();
    // Locate moves the cursor. When no row is found, IdRegistro and the fresh entity stay as they
    // were. The null return means findById copies nothing over what was filled here.
    if (table.Active() && Entity() && table.Locate(SubCadastroIdRegistroField, TFieldValue(AId))) {
        IdRegistro = AId;
        TUtils::fillDataSetToObject(table, *Entity());
    }
    return nullptr;
}

int TBaseSubCadastroPresenter::AllRecordCount()
{
    TMemTable &table = DataSetInfo();
    if (!table.Active())
        return 0;
    // With 5 rows of which the filter shows 2, this returns 5.
    const TFilteredOff filtered(table);
    return table.RecordCount();
}

void TBaseSubCadastroPresenter::UnmarkEveryRow(const QString &AColumn)
{
    TMemTable &table = DataSetInfo();
    if (!table.Active())
        return;
    const TFilteredOff filtered(table);
    // With the filter off, clearing a row's mark cannot hide that row from the walk.
    for (table.First(); !table.Eof(); table.Next()) {
        TField *field = table.FieldByName(AColumn);
        if (field->AsBoolean()) {
            table.Edit();
            field->SetAsBoolean(false);
            table.Post();
        }
    }
}

std::unique_ptr<TSerializeObject> TBaseSubCadastroPresenter::PostService()
{
    TBaseEntity *entity = Entity();
    if (!entity)
        throw Exception(QStringLiteral("ERROR:Objeto não está carregado."));
    TMemTable &table = DataSetInfo();
    if (!table.Active())
        table.Open();
    // With the filter off, Locate finds a row the list's filter hides, and posting cannot drop the
    // row from view partway through the save.
    const TFilteredOff filtered(table);
    try {
        const bool existing
            = IdRegistro != 0 && table.Locate(SubCadastroIdRegistroField, TFieldValue(IdRegistro));
        // A row another road removed is never written back: added again under its stored id, it
        // would be sent both kept and removed.
        if (IdRegistro != 0 && !existing)
            return nullptr;
        if (existing) {
            table.Edit();
        } else {
            table.Append();
            // The new row takes the id given when typing started instead of its auto-increment
            // value.
            if (IdRegistroNovo != 0)
                table.FieldByName(SubCadastroIdRegistroField)->SetAsLargeInt(IdRegistroNovo);
        }
        if (IdRegistroFK != 0)
            table.FieldByName(SubCadastroIdRegistroFKField)->SetAsLargeInt(IdRegistroFK);
        // Read back after Append, so a new row's generated id becomes IdRegistro and the next save
        // edits this same row.
        IdRegistro = table.FieldByName(SubCadastroIdRegistroField)->AsLargeInt();
        // The entity was made afresh from the controls: a property no control carries is blank
        // in it, and would blank the row's stored value.
        const QSet<QString> bound = existing ? boundProperties() : QSet<QString>();
        for (const TMemberInfo *property : entity->ClassInfo().Properties()) {
            // For example, when an existing row is edited and only NOME and VALOR are bound, every
            // other property keeps the value stored in the row.
            if (property->IsObject() || (existing && !bound.contains(property->Name().toUpper())))
                continue;
            TField *field = table.FindField(TUtils::convertClassPropToTableField(property->Name()));
            if (field
                && field->FieldName().compare(SubCadastroIdRegistroField, Qt::CaseInsensitive) != 0)
                TUtils::setValuePropertyToDataSet(*entity, *property, *field);
        }
        afterUpdateInfoRegistroFK();
        table.Post();
        // Cleared only after a successful Post, so a failed save keeps the id it was given.
        IdRegistroNovo = 0;
    } catch (...) {
        // A half-written row must not be posted by the table's next move.
        if (table.State() == TDataSetState::Edit || table.State() == TDataSetState::Insert)
            table.Cancel();
        throw;
    }
    // The table's filter is still off here; it comes back when the guard ends at return.
    if (ProcUpdateAfterSave)
        ProcUpdateAfterSave();
    return nullptr;
}

bool TBaseSubCadastroPresenter::postsToBackEnd() const
{
    return false;
}

QSet<QString> TBaseSubCadastroPresenter::boundProperties() const
{
    QSet<QString> names;
    // Controls marked IgnoreSave write nothing into the entity, so they are left out.
    for (const std::unique_ptr<TItemControl> &item : ListControlsFill()) {
        if (!item->IgnoreSave)
            names.insert(item->GetRttiPropName(false).toUpper());
    }
    return names;
}

bool TBaseSubCadastroPresenter::Delete(std::int64_t AId)
{
    TMemTable &table = DataSetInfo();
    bool removed = false;
    try {
        {
            // The inner scope ends the guard before ProcReloadDados runs.
            const TFilteredOff filtered(table);
            if (table.Active() && table.Locate(SubCadastroIdRegistroField, TFieldValue(AId))) {
                // Refused before anything goes: a saved row whose id cannot be recorded would
                // stay on the back end while its children were already gone from the table.
                if (!m_listRemove && table.FieldByName(IdField)->AsLargeInt() > 0)
                    throw Exception(NoListRemoveMessage);
                deleteChildRecords(AId);
                // The child records' removal moved nothing of this table, but find the row
                // again in case an override did.
                table.Locate(SubCadastroIdRegistroField, TFieldValue(AId));
                const std::int64_t id = table.FieldByName(IdField)->AsLargeInt();
                if (id > 0)
                    m_listRemove->append(QString::number(id));
                table.Delete();
                removed = true;
            }
        }
        // With the table's filter back, so the rebuilt list shows what it showed before.
        if (ProcReloadDados)
            ProcReloadDados();
    } catch (...) {
        TDravikHandleException::PassStepOfClosedWindow();
        // Every failure, including the missing-list refusal, is raised again as one Exception
        // whose reason is the caught message.
        throw Exception(removeFailure(messageOf(std::current_exception())));
    }
    return removed;
}

void TBaseSubCadastroPresenter::updateInfoRegistroFK(std::int64_t AIdRegistroFK)
{
    TMemTable &table = DataSetInfo();
    if (!table.Active())
        table.Open();
    // For AIdRegistroFK 42 the table ends up showing only the rows with "ID_REGISTRO_FK = 42",
    // after any pending edit is cancelled.
    const auto showParentRows = [&] {
        if (table.State() == TDataSetState::Edit)
            table.Cancel();
        table.SetFiltered(false);
        table.SetFilter(SubCadastroIdRegistroFKField + QStringLiteral(" = ")
                        + QString::number(AIdRegistroFK));
        table.SetFiltered(true);
    };
    table.SetFiltered(false);
    table.SetFilter(NotLinkedFilter);
    table.SetFiltered(true);
    try {
        // A key of 0 would leave every row in the unlinked view and never end the walk.
        while (AIdRegistroFK != 0 && !table.IsEmpty()) {
            table.First();
            table.Edit();
            table.FieldByName(SubCadastroIdRegistroFKField)->SetAsLargeInt(AIdRegistroFK);
            table.Post();
        }
    } catch (...) {
        // The table shows the parent's rows even when linking fails partway.
        showParentRows();
        throw;
    }
    showParentRows();
}

void TBaseSubCadastroPresenter::removeRecnoNotRgistroFK()
{
    TMemTable &table = DataSetInfo();
    if (!table.Active())
        return;
    const TTemporaryFilter notLinked(table, NotLinkedFilter);
    // Each Delete takes the first row shown, until the unlinked view is empty; the guard then puts
    // the table's own filter back.
    while (!table.IsEmpty()) {
        table.First();
        table.Delete();
    }
}

void TBaseSubCadastroPresenter::deleteRecordsRegistroFK(std::int64_t AId,
                                                        TMemTable &ADataSet,
                                                        QStringList *AList)
{
    if (!ADataSet.Active())
        return;
    const TTemporaryFilter ofParent(
        ADataSet, SubCadastroIdRegistroFKField + QStringLiteral(" = ") + QString::number(AId));
    // The field object stays the same across cursor moves and is read once per row.
    TField *idField = ADataSet.FieldByName(IdField);
    // Without a list, saved rows would leave the table and their ids would be lost.
    if (!AList) {
        // Every row is checked before any is deleted, so a refusal leaves the table untouched.
        for (ADataSet.First(); !ADataSet.Eof(); ADataSet.Next()) {
            if (idField->AsLargeInt() > 0)
                throw Exception(NoListRemoveMessage);
        }
    }
    // Deleted rows leave the parent's view, so First always reaches the next row.
    while (!ADataSet.IsEmpty()) {
        ADataSet.First();
        const std::int64_t id = idField->AsLargeInt();
        if (id > 0)
            AList->append(QString::number(id));
        ADataSet.Delete();
    }
}

// Empty defaults that subclasses override; deleteChildRecords runs in Delete before the row goes,
// and afterUpdateInfoRegistroFK runs in PostService just before Post.
void TBaseSubCadastroPresenter::consistItemControlSave(TItemControl *, QStringList &) { }

void TBaseSubCadastroPresenter::deleteChildRecords(std::int64_t) { }

void TBaseSubCadastroPresenter::afterUpdateInfoRegistroFK() { }

QString TBaseSubCadastroPresenter::ControlText(const QString &AControlName) const
{
    const TItemControl *item = FindItemControl(AControlName);
    // Only a bound TEdit gives text; any other control gives an empty string.
    const auto *edit = item ? qobject_cast<const TEdit *>(item->Control()) : nullptr;
    return edit ? edit->text() : QString();
}

double TBaseSubCadastroPresenter::ControlValue(const QString &AControlName) const
{
    const TItemControl *item = FindItemControl(AControlName);
    // The value comes as ValueFloat reads it from the item.
    return item ? item->ValueFloat() : 0;
}

void TBaseSubCadastroPresenter::fillColumnFromControl(const QString &AColumn,
                                                      const QString &AComponentName,
                                                      bool AOtherInfo)
{
    const TItemControl *item = FindItemControl(AComponentName);
    if (!item)
        return;
    // This writes into the current row, which PostService has put in Edit or Insert state before
    // calling afterUpdateInfoRegistroFK.
    DataSetInfo().FieldByName(AColumn)->SetAsString(AOtherInfo ? item->OtherInfo
                                                               : ControlText(AComponentName));
}
