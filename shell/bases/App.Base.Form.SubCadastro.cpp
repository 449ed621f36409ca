#include "App.Base.Form.SubCadastro.h"

#include "App.Base.Adapter.h"
#include "App.Base.Presenter.SubCadastro.h"
#include "App.Lib.Application.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.FrameList.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.TableWalk.h"
#include "App.Lib.Theme.h"
#include "App.Lib.Utils.h"
#include "Common.Lib.Utils.h"

#include "Align.h"
#include "AniIndicator.h"
#include "Control.h"
#include "Edit.h"
#include "Label.h"
#include "Layouts.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "SysUtils.h"
#include "TabControl.h"

#include <QCryptographicHash>
#include <QPointer>

#include <optional>

namespace {

const QString kSubCadastroMessagePermission
    = QStringLiteral("WARNING:Seu usuário não possui permissão neste recurso.");

const QString kSubCadastroMessageNotFound = QStringLiteral("WARNING:Informações não localizadas.");
const QString kNotLinkedFilter = QStringLiteral("ID_REGISTRO_FK = 0 or ID_REGISTRO_FK = null");
const QString kSubCadastroMessageRowGone
    = QStringLiteral("WARNING:O registro aberto para edição foi removido da lista; o que foi "
                     "digitado nele foi descartado.");

} // namespace

void TFormBaseSubCadastro::requireSubCadastroPermission(bool APermission)
{
    if (!APermission)
        throw Exception(kSubCadastroMessagePermission);
}

TFormBaseSubCadastro::TFormBaseSubCadastro(const QString &AClassName, QWidget *AParent)
    : TFormBaseMetodoCadastro(AClassName, AParent)
{
    RectangleTitle->setHeight(30);
    LabelTitleForm->setHeight(30);
    LabelTitleForm->setFontSize(16);
    SpeedButtonMaximizar = new TSpeedButton(RectangleTitle, QStringLiteral("SpeedButtonMaximizar"));
    SpeedButtonMaximizar->setSize(30, 30);
    SpeedButtonMaximizar->setAlign(TAlignLayout::Left);
    SpeedButtonMaximizar->setStyleLookup(QStringLiteral("arrowuptoolbutton"));
    SpeedButtonMaximizar->OnClick = [this](QObject *Sender) { SpeedButtonMaximizarClick(Sender); };
    SpeedButtonClose->setEnabled(false);
    SpeedButtonClose->setVisible(false);
    // A child list is never searched by text.
    ToolBarPesquisa->setVisible(false);
    SpeedButtonNovoEdicao->setVisible(false);
    VertScrollBoxControls->setMargins(5, 5, 5, 5);
    SpeedButtonRetornar->OnClick = [this](QObject *Sender) { SpeedButtonRetornarClick(Sender); };
}

void TFormBaseSubCadastro::FormCreate()
{
    FIsSubForm = true;
    // The search tool bar is hidden: "new" sits in the title strip.
    SetParentControl(SpeedButtonNovo, RectangleTitle);
    SpeedButtonNovo->setSize(30, 30);
    SpeedButtonNovo->setAlign(TAlignLayout::Right);
    AniIndicatorLoading->setVisible(false);
    AniIndicatorLoading->setEnabled(false);
    AniIndicatorLoading->lower();
    TFormBaseMetodoCadastro::FormCreate();
}

TMemTable &TFormBaseSubCadastro::DataSetSubCadastro() const
{
    return FPresenter->DataSetInfo();
}

TBaseSubCadastroPresenter *TFormBaseSubCadastro::PresenterSubCadastro() const
{
    // A descendant that created another kind of presenter broke the contract of this class.
    auto *presenter = dynamic_cast<TBaseSubCadastroPresenter *>(FPresenter.get());
    Q_ASSERT(presenter);
    return presenter;
}

void TFormBaseSubCadastro::SetIdRegistroFK(std::int64_t AValue)
{
    FPresenter->IdRegistroFK = AValue;
}

template<class F>
void TFormBaseSubCadastro::forEachSubCadastro(F &&AAction) const
{
    for (const QPointer<TFormBaseMetodoCadastro> &child : FListSubCadastros) {
        if (auto *form = dynamic_cast<TFormBaseSubCadastro *>(child.data())) {
            // From now on its rows follow this window's open row.
            form->m_isNested = true;
            AAction(*form);
        }
    }
}

std::int64_t TFormBaseSubCadastro::idRegistroOfSender(QObject *Sender)
{
    if (const auto *frame = qobject_cast<TFrameBaseAdapter *>(Sender))
        return frame->IdRegistro();
    return 0;
}

// --- Record operations ---------------------------------------------------------------------

void TFormBaseSubCadastro::executeNovo(QObject *Sender)
{
    (void)Sender;
    // The rows of a record only shown are not added to: a list of them starts none, and the one
    // record of a window showing only it stays blank, to be seen only.
    const bool somenteVer = parentReadOnly();
    if (somenteVer && !FIsOnlyRecno)
        return;
    TDravikHandleException::Guard([this, somenteVer] {
        // Checked before anything changes: a refused new row runs none of the window's steps.
        if (!somenteVer)
            requireSubCadastroPermission(FPermissionInserir);
        beforeNovo();
        // A default not read for the window yet is waited for under the window's busy sign.
        const TBusySign busy(topWindow());
        SetIsViewForm(false);
        clearForm(false);
        // The new row has its own identity from now on, whatever values it is given.
        TMemTable &table = FPresenter->DataSetInfo();
        PresenterSubCadastro()->IdRegistroNovo = table.Active() ? table.TakeAutoIncKey() : 0;
        FPresenter->IsViewForm = somenteVer;
        enableControls();
        changeTab(1);
        afterNovo();
        keepShownValues();
    });
}

void TFormBaseSubCadastro::executeEditar(QObject *Sender)
{
    // A row of a record only shown opens to be seen.
    if (parentReadOnly()) {
        executeVisualizar(Sender);
        return;
    }
    TDravikHandleException::Guard([this, Sender] {
        requireSubCadastroPermission(FPermissionEditar);
        if (!IsViewForm() && qobject_cast<TFrameBaseAdapter *>(Sender))
            FIdRegistro = idRegistroOfSender(Sender);
        beforeAbrirRegistro(Sender);
        SetIsViewForm(false);
        fillCadastroOfBuscarRegistro(false, Sender);
    });
}

bool TFormBaseSubCadastro::checkRemover() const
{
    // Nothing of a record only shown is removed.
    if (parentReadOnly())
        return false;
    requireSubCadastroPermission(FPermissionRemover);
    return true;
}

void TFormBaseSubCadastro::executeRemover(QObject *Sender)
{
    TDravikHandleException::Guard([this, Sender] {
        if (!checkRemover())
            return;
        if (TBaseSubCadastroPresenter *presenter = PresenterSubCadastro();
            presenter && presenter->Delete(idRegistroOfSender(Sender)))
            rowStoredOrRemoved();
    });
}

void TFormBaseSubCadastro::executeVisualizar(QObject *Sender)
{
    TDravikHandleException::Guard([this, Sender] {
        requireSubCadastroPermission(FPermissionVisualizar);
        if (qobject_cast<TFrameBaseAdapter *>(Sender))
            FIdRegistro = idRegistroOfSender(Sender);
        beforeAbrirRegistro(Sender);
        SetIsViewForm(true);
        fillCadastroOfBuscarRegistro(false, Sender);
    });
}

std::int64_t TFormBaseSubCadastro::RowIdentity() const
{
    if (IsListTabActive() && !FIsOnlyRecno)
        return 0;
    return FIdRegistro != 0 ? FIdRegistro : PresenterSubCadastro()->IdRegistroNovo;
}

void TFormBaseSubCadastro::fillCadastroOfBuscarRegistro(bool AClearDataSet, QObject *Sender)
{
    (void)AClearDataSet;
    (void)Sender;
    PresenterSubCadastro()->IdRegistroNovo = 0;
    buscarRegistro(FIdRegistro, false);
    changeTab(1);
}

// --- The list --------------------------------------------------------------------------------

void TFormBaseSubCadastro::fillLocal(bool AIsFillForm)
{
    TMemTable &table = FPresenter->DataSetInfo();
    if (!(m_isNested && FPresenter->IdRegistroFK == 0 && table.Active())) {
        FFrameList->fillDadosSubCadastro(AIsFillForm, false, nullptr, QString(), 0, nullptr);
        return;
    }
    // The parent row is new: "no parent row" would list the rows of every other parent row
    // too, where they could be changed or removed as if they were this one's. Only the rows
    // typed for the new row are its own.
    // A long list lets the event loop run while it is built; the window may go meanwhile.
    const QPointer<TFormBaseSubCadastro> self = this;
    FFrameList->InitialFillDados();
    try {
        table.SetFiltered(false);
        table.SetFilter(kNotLinkedFilter);
        table.SetFiltered(true);
        if (table.RecordCount() > 0)
            FFrameList->SetDataSetToFrame(true);
        if (!self)
            return;
    } catch (...) {
        if (!self)
            throw;
        FFrameList->CompleteFillDados(TTypePosition::tpTop, nullptr);
        TDravikHandleException::PassStepOfClosedWindow();
        if (!AIsFillForm)
            throw;
        return;
    }
    FFrameList->CompleteFillDados(TTypePosition::tpTop, nullptr);
}

void TFormBaseSubCadastro::executeFillDados()
{
    // The rows are filtered here, on the main thread: no read of the presenter is on a worker.
    FPresenter->TextSearch = EditPesquisar->text();
    fillLocal(FIsFillForm);
}

void TFormBaseSubCadastro::reloadDados()
{
    fillLocal(true);
}

void TFormBaseSubCadastro::executeFillDadosSubCadastro(bool AIsFillForm)
{
    FIsFillForm = AIsFillForm;
    // Later, once the controls' own reactions to this fill have run.
    const QPointer<TFormBaseSubCadastro> self = this;
    const auto endFill = [self] {
        TAppUtils::DelayedExecute([self] {
            if (self)
                self->FIsFillForm = false;
        });
    };
    try {
        executePesquisa();
    } catch (...) {
        endFill();
        // A child list left with no row (none split, no add-on joined) is no news.
        if (TDravikHandleException::MessageOf(std::current_exception())
            == kSubCadastroMessageNotFound)
            return;
        throw;
    }
    endFill();
}

void TFormBaseSubCadastro::fillPaginate()
{
    if (Paginate.Page == 0)
        Paginate.Page = 1;
    if (Paginate.Limit == 0)
        Paginate.Limit = 100;
    // A child list holds its rows at once, those typed since it was read among them: its counters
    // show the rows it holds, never what the service last listed for another parent.
    Paginate.CountList = FFrameList->RowsHeld();
    Paginate.TotalRegistros = Paginate.CountList;
    Paginate.TotalPages = Paginate.CountList > 0 ? 1 : 0;
    FPresenter->Paginate = Paginate;
    TFormBaseMetodoCadastro::fillPaginate();
}

void TFormBaseSubCadastro::SpeedButtonRetornarClick(QObject *Sender)
{
    TDravikHandleException::Guard([this, Sender] {
        SearchEditButtonPesquisarClick(Sender);
        changeTab(0);
    });
}

void TFormBaseSubCadastro::beforeSave()
{
    TFormBaseMetodoCadastro::beforeSave();
    const std::int64_t idRegistro = FPresenter->IdRegistro;
    TMemTable &table = FPresenter->DataSetInfo();
    if (idRegistro == 0 || !table.Active())
        return;
    // The row as its last save left it, whatever rows the list shows.
    const TWholeTable whole(table);
    if (table.Locate(QStringLiteral("ID_REGISTRO"), TFieldValue(idRegistro)))
        beforeSaveStoredRow(table);
}

void TFormBaseSubCadastro::beforeSaveStoredRow(const TMemTable &) { }

// --- The parent's tables are the truth ----------------------------------------------------------

std::optional<TFormBaseSubCadastro::TRowTexts>
TFormBaseSubCadastro::rowAsStored(std::int64_t AIdRegistro) const
{
    if (!FPresenter || AIdRegistro == 0)
        return std::nullopt;
    TMemTable &table = FPresenter->DataSetInfo();
    // A row being written is the table's own moment; it is read once it is posted.
    if (!table.Active() || table.State() != TDataSetState::Browse
        || !table.FindField(QStringLiteral("ID_REGISTRO")))
        return m_shownRow;
    const TWholeTable whole(table);
    if (!table.Locate(QStringLiteral("ID_REGISTRO"), TFieldValue(AIdRegistro)))
        return std::nullopt;
    TRowTexts row;
    for (int i = 0; i < table.FieldCount(); ++i)
        row.insert(table.Fields(i)->FieldName().toUpper(), VarToStr(table.Fields(i)->Value()));
    return row;
}

QByteArray TFormBaseSubCadastro::workingCopyDigest() const
{
    std::vector<TMemTable *> sources;
    workingCopySources(sources);
    if (sources.empty())
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (TMemTable *table : sources) {
        hash.addData(QByteArrayView("\x1d"));
        if (!table || !table->Active())
            continue;
        if (table->State() != TDataSetState::Browse) {
            hash.addData(QByteArrayView("editing"));
            continue;
        }
        ForEachWholeRow(*table, [table, &hash] {
            for (int i = 0; i < table->FieldCount(); ++i) {
                hash.addData(VarToStr(table->Fields(i)->Value()).toUtf8());
                hash.addData(QByteArrayView("\x1f"));
            }
            hash.addData(QByteArrayView("\x1e"));
        });
    }
    return hash.result();
}

void TFormBaseSubCadastro::keepShownRow()
{
    if (!FPresenter)
        return;
    m_shownRow = rowAsStored(FIdRegistro);
    m_shownSources = workingCopyDigest();
}

void TFormBaseSubCadastro::keepWorkingCopySources()
{
    m_shownSources = workingCopyDigest();
}

bool TFormBaseSubCadastro::followParentTables()
{
    // A list, or a record only shown, writes nothing back.
    if ((IsListTabActive() && !FIsOnlyRecno) || IsReadOnly() || !FPresenter)
        return true;
    if (FIdRegistro != 0 && m_shownRow) {
        const std::optional<TRowTexts> row = rowAsStored(FIdRegistro);
        // A row of another stored record in its place (the list read again) is no row of it.
        // The parent's own numbering of its rows keeps the row the same one: a duplicate's rows
        // lose their ids, a save's new rows get theirs.
        const QString id = QStringLiteral("ID");
        const std::int64_t idMostrado = m_shownRow->value(id).toLongLong();
        const std::int64_t idGuardado = row ? row->value(id).toLongLong() : 0;
        if (!row || (idMostrado > 0 && idGuardado > 0 && idGuardado != idMostrado)) {
            // Removed by another road (its own children with it): what was typed into it has
            // no row left to go to, and bringing the row back would keep what was removed. The
            // clerk is told when something typed is dropped with it.
            const bool typed = hasUnsavedInput();
            ClearSubForm(false, false);
            if (typed)
                TAppUtils::MessageSystem(kSubCadastroMessageRowGone);
            return false;
        }
        if (*row != *m_shownRow && FPresenter->Entity()) {
            const TRowTexts before = *m_shownRow;
            TMemTable &table = FPresenter->DataSetInfo();
            {
                const TWholeTable whole(table);
                table.Locate(QStringLiteral("ID_REGISTRO"), TFieldValue(FIdRegistro));
                TUtils::fillDataSetToObject(table, *FPresenter->Entity());
            }
            // What the clerk typed stays the clerk's; the rest is the row as it stands.
            takeUntouchedFrom(*FPresenter->Entity(), [&](const TItemControl &AItem) {
                const QString column
                    = TUtils::convertClassPropToTableField(AItem.GetRttiPropName(false)).toUpper();
                return before.value(column) != row->value(column);
            });
            m_shownRow = row;
        }
    }
    followWorkingCopySources();
    return true;
}

void TFormBaseSubCadastro::followWorkingCopySources()
{
    if (workingCopyDigest() != m_shownSources && refreshWorkingCopy())
        keepWorkingCopySources();
}

void TFormBaseSubCadastro::afterSave()
{
    TFormBaseMetodoCadastro::afterSave();
    if (!FIsOnlyRecno) {
        SpeedButtonFirstClick(nullptr);
        return;
    }
    // The one record stays open as the row just stored: saved again (when the parent's save was
    // refused) it updates that row instead of adding a second one, and the child rows typed
    // meanwhile belong to it.
    FIdRegistro = FPresenter->IdRegistro;
    forEachSubCadastro(
        [this](TFormBaseSubCadastro &AChild) { AChild.SetIdRegistroFK(FIdRegistro); });
}

// --- Grandchildren -------------------------------------------------------------------------

void TFormBaseSubCadastro::afterFillForm()
{
    TFormBaseMetodoCadastro::afterFillForm();
    forEachSubCadastro([this](TFormBaseSubCadastro &AChild) {
        AChild.SetIdRegistroFK(FIdRegistro);
        AChild.executeFillDadosSubCadastro(FIsFillForm);
    });
}

void TFormBaseSubCadastro::afterClearForm()
{
    TFormBaseMetodoCadastro::afterClearForm();
    forEachSubCadastro([](TFormBaseSubCadastro &AChild) {
        AChild.SetIdRegistroFK(0);
        // Rows typed for a new row that is being left unsaved would otherwise be linked to
        // the next new row stored here.
        if (TBaseSubCadastroPresenter *presenter = AChild.PresenterSubCadastro())
            presenter->removeRecnoNotRgistroFK();
        AChild.ClearSubForm(false, true);
    });
}

void TFormBaseSubCadastro::afterChangeTab()
{
    TFormBaseMetodoCadastro::afterChangeTab();
    if (!IsListTabActive())
        return;
    // Rows typed for a child row that was never stored have no parent any more.
    forEachSubCadastro([](TFormBaseSubCadastro &AChild) {
        if (TBaseSubCadastroPresenter *presenter = AChild.PresenterSubCadastro())
            presenter->removeRecnoNotRgistroFK();
    });
}

void TFormBaseSubCadastro::SetInfoPresenter()
{
    TFormBaseMetodoCadastro::SetInfoPresenter();
    if (TBaseSubCadastroPresenter *presenter = PresenterSubCadastro())
        presenter->ProcUpdateAfterSave = [this] { updateAfterSave(); };
}

void TFormBaseSubCadastro::updateAfterSave()
{
    const std::int64_t idRegistro = FPresenter->IdRegistro;
    forEachSubCadastro([idRegistro](TFormBaseSubCadastro &AChild) {
        if (TBaseSubCadastroPresenter *presenter = AChild.PresenterSubCadastro())
            presenter->updateInfoRegistroFK(idRegistro);
    });
}

void TFormBaseSubCadastro::ClearSubForm(bool AClearDataSet, bool AIsClearFrameList)
{
    // A child window that shows its list is cleared again before its record tab shows; one
    // that shows only its record tab keeps its defaults, since no record of it is read now.
    std::optional<TManagerControl::TDefaultLookupsApplied> applied;
    if (FIsOnlyRecno)
        applied.emplace();
    clearForm(AClearDataSet);
    if (AIsClearFrameList) {
        FFrameList->ClearList();
        fillPaginate();
    }
    if (!FIsOnlyRecno)
        changeTab(0);
}

// --- Look ------------------------------------------------------------------------------------

void TFormBaseSubCadastro::SpeedButtonMaximizarClick(QObject *Sender)
{
    (void)Sender;
    TDravikHandleException::Guard([this] {
        const std::unique_ptr<TFormContainer> container = TFormContainer::New();
        container->SetFormView(this, true).Execute();
    });
}

void TFormBaseSubCadastro::ApplyThemeApp()
{
    TFormBaseMetodoCadastro::ApplyThemeApp();
    const TThemeApp &theme = TApplicationZunta::GetInstance().ThemeApp();
    RectangleTitle->setFillColor(theme.ColorApp().SecondaryColor);
    LabelTitleForm->setFontColor(theme.ColorApp().TextPrimaryColor);
    LabelTitleForm->setTextFont(theme.FontApp().PrimaryFont());
}
