#include "App.Adapter.Frame.PlanoDependenteContrato.h"
#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Base.Form.SubCadastro.VinculoPlano.h"
#include "App.Base.Presenter.SubCadastro.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Lib.TableWalk.h"
#include "Common.Lib.Utils.h"

#include "DateEdit.h"
#include "CheckBox.h"
#include "DateTime.h"
#include "Edit.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include "DemoBackend.h"
#include "support/JsonDifferences.h"
#include "support/MenuPrintChoice.h"
#include "support/MainWindowDrive.h"
#include "support/RegisteredWindows.h"
#include "support/ScriptedDialogs.h"
#include "support/TestTexts.h"
#include "support/WidgetInput.h"
#include "support/WaitIdle.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace {

const char *const kRefused = "WARNING:Gravação recusada pelo teste.";

// What another road of the parent does to the row a child holds.
enum class TRoad {
    None, // none: what merely leaving the row open changes, which no road is blamed for
    Changed,
    Removed,
};

// A JSON value with every array in one order, so two bodies that hold the same rows compare equal.
QJsonValue ordered(const QJsonValue &AValue)
{
    // A moment of the save itself ("now") differs from one save to the next.
    static const QRegularExpression instante(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT(?!00:00:00\\.000Z)"));
    if (AValue.isString() && instante.match(AValue.toString()).hasMatch())
        return QStringLiteral("agora");
    if (AValue.isObject()) {
        QJsonObject object = AValue.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = ordered(it.value());
        return object;
    }
    if (!AValue.isArray())
        return AValue;
    QList<QByteArray> texts;
    for (const QJsonValue &item : AValue.toArray()) {
        const QJsonValue sorted = ordered(item);
        texts << (sorted.isObject()
                      ? QJsonDocument(sorted.toObject()).toJson(QJsonDocument::Compact)
                      : QJsonDocument(QJsonArray { sorted }).toJson(QJsonDocument::Compact));
    }
    std::sort(texts.begin(), texts.end());
    QJsonArray array;
    for (const QByteArray &text : texts) {
        const QJsonDocument document = QJsonDocument::fromJson(text);
        array.append(document.isObject() ? QJsonValue(document.object())
                                         : document.array().first());
    }
    return array;
}

// Every registered window with child windows: a stored record opened, and for each child window
// (a child of the record, and a child of a child's first row) its first stored row: another road
// of the window changes a column of that row that a control of the child carries, or removes the
// row, and the window is saved. Done once with the child's row left open (each of its groups
// shown, a check-list among them) and once with it closed, the bodies are the same. The back end
// refuses each save, so every pass starts from the same stored record.
class ChildLeftOpenTest : public MainWindowDrive
{
protected:
    ChildLeftOpenTest()
        : MainWindowDrive({ .CloseModals = true })
    { }

    void SetUp() override
    {
        MainWindowDrive::SetUp();
        demo.backend().setFallback([this](const RecordedRequest &ARequest) {
            if (!m_storeSaves && ARequest.method == "POST" && ARequest.path.ends_with("/complex"))
                return std::optional<FakeReply>(FakeReply::text(kRefused, 400));
            return demo.answer(ARequest);
        });
    }
    void TearDown() override
    {
        MainWindowDrive::TearDown();
        demo.backend().setFallback(
            [this](const RecordedRequest &ARequest) { return demo.answer(ARequest); });
    }

    // The listed record of that id opened to edit; false when it did not open.
    bool openRecord(TFormBaseMetodoCadastro *AForm, const QString &AId)
    {
        if (!AForm->IsListTabActive())
            backToList(AForm);
        for (TFrameBaseAdapterCadastro *row : RowsWith(AForm->VertScrollBoxDados))
            if (row->TagString == AId) {
                row->SpeedButtonEdit->click();
                waitIdle();
                // Each group shown once, so every child list is read as the clerk reads it.
                for (const auto &group : AForm->ListMenuGrupo()) {
                    group->Click();
                    waitIdle();
                }
                dialogs.clearMessages();
                return !AForm->IsListTabActive();
            }
        return false;
    }
    // Back to the list, saving nothing ("Não" to saving the record).
    void backToList(TFormBaseMetodoCadastro *AForm)
    {
        dialogs.answerAllQuestions(kNo);
        AForm->SpeedButtonRetornar->click();
        waitIdle();
        dialogs.clearMessages();
    }
    // The child's first listed row that is stored; null when it lists none.
    static TFrameBaseAdapterCadastro *storedRow(TFormBaseMetodoCadastro *AChild,
                                                const QString &ATag = {})
    {
        for (TFrameBaseAdapterCadastro *row :
             AChild->VertScrollBoxDados->findChildren<TFrameBaseAdapterCadastro *>())
            if (row->ProcEdit && row->IdRegistro() != 0
                && TUtils::StrEmptyToInt64(row->TagString) > 0
                && (ATag.isEmpty() || row->TagString == ATag))
                return row;
        return nullptr;
    }
    // The row of the child's first stored row opened (to edit), its groups shown in turn. A child
    // showing only its one record opens nothing: its row is open with the record.
    bool openRow(TFormBaseMetodoCadastro *AChild, const QString &ATag)
    {
        TFrameBaseAdapterCadastro *row = storedRow(AChild, ATag);
        if (!row || (!AChild->IsListTabActive() && !AChild->IsOnlyRecno()))
            return false;
        if (AChild->IsListTabActive()) {
            row->ProcEdit(row);
            waitIdle();
            dialogs.clearMessages();
        }
        if (AChild->IsListTabActive() || AChild->IsReadOnly())
            return false;
        for (const auto &group : AChild->ListMenuGrupo()) {
            group->Click();
            waitIdle();
        }
        dialogs.clearMessages();
        return true;
    }
    // The first bound control of the child's record that the save copies and whose column its
    // table holds: a date edit (ADate), else a plain edit of text; null when it has none.
    static TItemControl *typedItem(TBaseSubCadastroPresenter &APresenter,
                                   bool ADate,
                                   TField **AColumn = nullptr,
                                   bool AEnabledOnly = false)
    {
        TMemTable &table = APresenter.DataSetInfo();
        for (const std::unique_ptr<TItemControl> &item : APresenter.ListControlsFill()) {
            if (item->IgnoreSave || item->IsPesquisa()
                || (AEnabledOnly && !(item->Control() && item->Control()->isEnabled()))
                || (ADate != bool(qobject_cast<TDateEdit *>(item->Control())))
                || (!ADate
                    && (!qobject_cast<TEdit *>(item->Control())
                        || item->TypeFormat != TFormatterEdit::Null)))
                continue;
            TField *field = table.FindField(
                TUtils::convertClassPropToTableField(item->GetRttiPropName(false)));
            if (field && field->DataType() == (ADate ? TFieldType::DateTime : TFieldType::String)) {
                if (AColumn)
                    *AColumn = field;
                return item.get();
            }
        }
        return nullptr;
    }
    // The column another road changes: one a date edit of the child carries, else one a plain
    // edit carries; null when the child has neither.
    static TField *changedColumn(TBaseSubCadastroPresenter &APresenter)
    {
        TField *column = nullptr;
        for (const bool date : { true, false })
            if (!column)
                typedItem(APresenter, date, &column);
        return column;
    }
    // The road cannot apply to any row of the child: a change with no column to change. Which
    // controls the child binds to which columns is fixed when its window is built, whatever
    // record it shows, so this is known without opening the record anew.
    static bool roadNeverApplies(TFormBaseMetodoCadastro *AChild, TRoad ARoad)
    {
        auto *presenter
            = AChild ? dynamic_cast<TBaseSubCadastroPresenter *>(AChild->Presenter()) : nullptr;
        return ARoad == TRoad::Changed && (!presenter || !changedColumn(*presenter));
    }
    // The road on the child's row of that ID_REGISTRO: false when it does not apply.
    static bool takeRoad(TFormBaseMetodoCadastro *AChild, std::int64_t AIdRegistro, TRoad ARoad)
    {
        if (ARoad == TRoad::None)
            return true;
        auto *presenter = dynamic_cast<TBaseSubCadastroPresenter *>(AChild->Presenter());
        if (!presenter)
            return false;
        TMemTable &table = presenter->DataSetInfo();
        if (ARoad == TRoad::Removed) {
            try {
                return presenter->Delete(AIdRegistro);
            } catch (const std::exception &) {
                return false;
            }
        }
        TField *column = changedColumn(*presenter);
        if (!column)
            return false;
        const TWholeTable whole(table);
        if (!table.Locate(QStringLiteral("ID_REGISTRO"), TFieldValue(AIdRegistro)))
            return false;
        giveOtherValue(table, *column);
        return true;
    }
    // The current row of the table given another road's value in the column: "OUTRA VIA", or
    // 31/12/2030.
    static void giveOtherValue(TMemTable &ATable, TField &AColumn)
    {
        ATable.Edit();
        if (AColumn.DataType() == TFieldType::String)
            AColumn.SetAsString(QStringLiteral("OUTRA VIA"));
        else
            AColumn.SetAsDateTime(EncodeDate(2030, 12, 31));
        ATable.Post();
    }
    // The window saved; the body it sent, none when it sent nothing.
    std::optional<QJsonValue> save(TFormBaseMetodoCadastro *AForm)
    {
        demo.backend().clearRequests();
        AForm->SpeedButtonSalvar->click();
        waitIdle();
        std::optional<QJsonValue> body;
        m_saveRan = true;
        m_said = dialogs.messageTexts();
        for (const RecordedRequest &request : demo.backend().requests())
            if (request.method == "POST")
                body = ordered(
                    QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object());
        dialogs.clearMessages();
        return body;
    }

    // A child's stored row the drive opens: of the record (no Parent), or of the parent's row.
    struct TTarget
    {
        QPointer<TFormBaseMetodoCadastro> Parent;
        QString ParentTag;
        QPointer<TFormBaseMetodoCadastro> Child;
        QString Tag;
    };
    // Each child of the open record, and each child of a child's first stored row.
    QList<TTarget> targetsOf(TFormBaseMetodoCadastro *AForm)
    {
        QList<TTarget> targets;
        for (const QPointer<TFormBaseMetodoCadastro> &child : AForm->ListSubCadastros()) {
            TFrameBaseAdapterCadastro *row = child ? storedRow(child) : nullptr;
            if (!row)
                continue;
            const QString tag = row->TagString;
            targets << TTarget { nullptr, {}, child, tag };
            if (child->ListSubCadastros().empty() || !openRow(child, tag))
                continue;
            for (const QPointer<TFormBaseMetodoCadastro> &grandchild : child->ListSubCadastros())
                if (TFrameBaseAdapterCadastro *inner = grandchild ? storedRow(grandchild) : nullptr)
                    targets << TTarget { child, tag, grandchild, inner->TagString };
            // A child showing only its one record has no list to go back to.
            if (!child->IsOnlyRecno())
                backToList(child);
        }
        return targets;
    }
    // A pass of the list is of that window and child ("window / CHILD").
    static bool reached(const QStringList &APasses, const char *AText)
    {
        return std::any_of(APasses.cbegin(), APasses.cend(), [AText](const QString &AWhat) {
            return AWhat.startsWith(QLatin1String(AText));
        });
    }
    // "window / CHILD row tag" and what the pass did.
    static QString named(const QString &AName, const TTarget &ATarget, const QString &ARoad)
    {
        return AName + QStringLiteral(" / ") + ATarget.Child->LabelTitleForm->text()
            + QStringLiteral(" row ") + ATarget.Tag + ARoad;
    }
    // Every registered window with child windows, a stored record of it opened, and AEach run
    // with the window's name, the window and the record's id; the window closed after.
    void forEachRecordWithChildren(
        const std::function<void(const QString &, TFormBaseMetodoCadastro *, const QString &)>
            &AEach)
    {
        // The windows that did not open as registration windows or had no child windows. A window
        // is built the same way each time it opens, so each is opened once in the run to know.
        static std::set<QString> withoutChildren;
        for (const QString &name : RegisteredWindowNames()) {
            if (withoutChildren.count(name))
                continue;
            TFormBaseMetodoCadastro *form = openRegistration(name);
            if (!form || form->ListSubCadastros().empty()) {
                withoutChildren.insert(name);
                if (form)
                    closeRegistration(form);
                continue;
            }
            SearchUntilEditableRow(form);
            TFrameBaseAdapterCadastro *listed = FirstEditableRow(form->VertScrollBoxDados);
            const QString id = listed ? listed->TagString : QString();
            if (!id.isEmpty() && openRecord(form, id)) {
                AEach(name, form, id);
                backToList(form);
            }
            closeRegistration(form);
        }
    }

    // What the last save said, and whether the last pass came to its save.
    QStringList m_said;
    bool m_saveRan = false;
    // The back end stores the saves instead of refusing them.
    std::atomic<bool> m_storeSaves = false;

    // One pass: the record opened, the parent's row (for a grandchild) opened, the child's row
    // left open or not, the road, the save.
    std::optional<QJsonValue> pass(TFormBaseMetodoCadastro *AForm,
                                   const QString &AId,
                                   TFormBaseMetodoCadastro *AParentChild,
                                   const QString &AParentTag,
                                   TFormBaseMetodoCadastro *AChild,
                                   const QString &ATag,
                                   TRoad ARoad,
                                   bool ALeftOpen)
    {
        m_saveRan = false;
        if (!openRecord(AForm, AId))
            return std::nullopt;
        if (AParentChild && !openRow(AParentChild, AParentTag))
            return std::nullopt;
        TFrameBaseAdapterCadastro *row = storedRow(AChild, ATag);
        if (!row)
            return std::nullopt;
        std::int64_t idRegistro = row->IdRegistro();
        if (ALeftOpen) {
            if (!openRow(AChild, ATag))
                return std::nullopt;
            idRegistro = AChild->IdRegistro();
        }
        if (!takeRoad(AChild, idRegistro, ARoad))
            return std::nullopt;
        waitIdle();
        dialogs.clearMessages();
        return save(AForm);
    }
};

TEST_F(ChildLeftOpenTest, AChildLeftOpenSendsWhatTheParentsTablesHold)
{
    QStringList faults;
    QStringList compared;
    forEachRecordWithChildren(
        [&](const QString &name, TFormBaseMetodoCadastro *form, const QString &id) {
            // The record saved with no child row left open and no road taken sends the same body
            // for every child of the same parent row: saved once for each.
            std::map<std::pair<TFormBaseMetodoCadastro *, QString>, std::optional<QJsonValue>>
                untouched;
            for (const TTarget &target : targetsOf(form)) {
                QStringList opened;
                for (const TRoad road : { TRoad::None, TRoad::Changed, TRoad::Removed }) {
                    const QString what
                        = named(name,
                                target,
                                road == TRoad::Changed       ? QStringLiteral(" changed")
                                    : road == TRoad::Removed ? QStringLiteral(" removed")
                                                             : QStringLiteral(" left as it was"));
                    const auto passOf = [&](bool AOpen) {
                        return pass(form,
                                    id,
                                    target.Parent,
                                    target.ParentTag,
                                    target.Child,
                                    target.Tag,
                                    road,
                                    AOpen);
                    };
                    // Both passes of a road that cannot apply would end before their save.
                    if (roadNeverApplies(target.Child, road))
                        continue;
                    std::optional<QJsonValue> closed;
                    if (road == TRoad::None) {
                        std::optional<QJsonValue> &body
                            = untouched[{ target.Parent.data(), target.ParentTag }];
                        if (!body)
                            body = passOf(false);
                        closed = body;
                    } else {
                        closed = passOf(false);
                    }
                    // With no closed body there is nothing to compare the open one with.
                    if (!closed)
                        continue;
                    const std::optional<QJsonValue> open = passOf(true);
                    // A row this drive cannot leave open (a window that shows only its one record)
                    // is no case.
                    if (!open && (road == TRoad::None || !m_saveRan))
                        continue;
                    if (!open) {
                        faults << what + QStringLiteral(": left open, nothing was sent: ")
                                + m_said.join(u'|');
                    } else if (*open != *closed) {
                        QStringList paths;
                        JsonDifferences(QString(), *open, *closed, paths);
                        if (road == TRoad::None) {
                            opened = paths;
                            continue;
                        }
                        for (const QString &path : opened)
                            paths.removeAll(path);
                        if (!paths.isEmpty())
                            faults << what + QStringLiteral(" (left open / closed):\n  ")
                                    + paths.join(QStringLiteral("\n  "));
                    }
                    if (road != TRoad::None)
                        compared << what;
                }
            }
        });
    // The drive reached the contract's members and add-ons and the person's addresses.
    EXPECT_TRUE(reached(compared, "TFormCadastroContrato / SEGURADOS"))
        << compared.join(u'\n').toStdString();
    EXPECT_TRUE(reached(compared, "TFormCadastroPessoa")) << compared.join(u'\n').toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// Every registered window with child windows and a required field of its own: a stored record
// opened, a child's stored row opened and typed into, the required field emptied, the window
// saved. The save is refused for the field before anything changes: nothing is sent, the child
// still shows its row with what was typed, and its table still holds the row as it was.
TEST_F(ChildLeftOpenTest, ARefusedFieldOfTheRecordLeavesTheChildsRowAsTyped)
{
    QStringList faults;
    QStringList driven;
    forEachRecordWithChildren([&](const QString &name,
                                  TFormBaseMetodoCadastro *form,
                                  const QString &id) {
        // The first required edit of the record's own within the clerk's reach.
        const auto required = [form]() -> TItemControl * {
            for (const std::unique_ptr<TItemControl> &item :
                 form->Presenter()->ListControlsFill()) {
                auto *edit = qobject_cast<TEdit *>(item->Control());
                if (item->IsRequired && !item->IgnoreSave && edit && edit->isEnabled()
                    && item->WithinReach() && !item->IsEmpty())
                    return item.get();
            }
            return nullptr;
        };
        for (const TTarget &target : targetsOf(form)) {
            if (target.Parent)
                continue;
            if (!openRecord(form, id) || !openRow(target.Child, target.Tag))
                continue;
            auto *presenter = dynamic_cast<TBaseSubCadastroPresenter *>(target.Child->Presenter());
            TField *column = nullptr;
            TItemControl *typed = presenter ? typedItem(*presenter, false, &column, true) : nullptr;
            TItemControl *field = required();
            if (!typed || !field)
                continue;
            const QString what = named(name, target, QStringLiteral(", ") + field->TitleControl);
            auto *edit = qobject_cast<TEdit *>(typed->Control());
            edit->setText(QStringLiteral("DIGITADO"));
            const std::int64_t idRegistro = target.Child->IdRegistro();
            const auto stored = [&] {
                TMemTable &table = presenter->DataSetInfo();
                const TWholeTable whole(table);
                return table.Locate(QStringLiteral("ID_REGISTRO"), TFieldValue(idRegistro))
                    ? column->AsString()
                    : QStringLiteral("<row gone>");
            };
            const QString before = stored();
            if (field->IsPesquisa())
                field->Clear();
            else
                qobject_cast<TEdit *>(field->Control())->clear();
            waitIdle();
            dialogs.clearMessages();
            driven << what;
            const std::optional<QJsonValue> body = save(form);
            if (body)
                faults << what + QStringLiteral(": saved with the field empty");
            if (!m_said.join(u'|').contains(field->TitleControl))
                faults << what + QStringLiteral(": refused with ") + m_said.join(u'|');
            if (target.Child->IsListTabActive() || target.Child->IdRegistro() != idRegistro)
                faults << what + QStringLiteral(": the child's row was closed");
            if (edit->text() != QStringLiteral("DIGITADO"))
                faults << what + QStringLiteral(": the child shows ") + edit->text();
            if (stored() != before)
                faults << what + QStringLiteral(": the child's table took ") + stored();
            break;
        }
    });
    // The service order's services block, whose discount the clerk lost this way, among them.
    EXPECT_TRUE(reached(driven, "TFormCadastroOrdemServico")) << driven.join(u'\n').toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString()
                                  << "\n(driven: " << driven.join(u'\n').toStdString() << ")";
}

// The roads around the rule over the same children. For each child's stored row (of the record,
// and of a child's first row; a child showing only its one record has it open already, and a
// window whose list duplicates records also does this for the children of a duplicated record's
// copy): the row opened, a plain edit of it (else a date edit) typed into and, in a check-list,
// its first link's tick switched; then one road, another row of the child's table changed by
// another road of the window, and the window saved. The body carries what was typed: the text or
// date, the link ticked, the link unticked among the ids removed. The roads:
enum class TAround {
    GroupSwitched, // each group of the row shown, then its first group again
    // a date edit of the row typed in part: the save is refused naming it and nothing is sent;
    // the date completed, the window saved again
    TypedInPart,
    // the window's save refused by the back end, then the window saved again
    SaveRefused,
    // the record duplicated through its list row's "Duplicar" choice (where the window offers it,
    // a cancelled record), then each group of the row shown and its first group again; the copy
    // is stored: it goes as a new record, and every row it was read from stays as stored
    Duplicated,
};

// A string of the value, or of anything inside it, is the text.
bool carriesText(const QJsonValue &AValue, const QString &AText)
{
    if (AValue.isString())
        return AValue.toString() == AText;
    if (AValue.isArray()) {
        const QJsonArray array = AValue.toArray();
        return std::any_of(array.begin(), array.end(), [&AText](const QJsonValue &AItem) {
            return carriesText(AItem, AText);
        });
    }
    if (!AValue.isObject())
        return false;
    const QJsonObject object = AValue.toObject();
    return std::any_of(object.begin(), object.end(), [&AText](const QJsonValue &AItem) {
        return carriesText(AItem, AText);
    });
}

// A list of removed ids ("remove…") of the value, or of anything inside it, holds the id.
bool removesId(const QJsonValue &AValue, qint64 AId)
{
    if (AValue.isArray()) {
        const QJsonArray array = AValue.toArray();
        return std::any_of(array.begin(), array.end(), [AId](const QJsonValue &AItem) {
            return removesId(AItem, AId);
        });
    }
    if (!AValue.isObject())
        return false;
    const QJsonObject object = AValue.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key().startsWith(QLatin1String("remove"))) {
            const QJsonValue list = it.value().isObject()
                ? it.value().toObject().value(QStringLiteral("listHelper"))
                : it.value();
            for (const QJsonValue &id : list.toArray())
                if (id.toInteger() == AId)
                    return true;
        }
        if (removesId(it.value(), AId))
            return true;
    }
    return false;
}

// The drives whose passes each start from the record opened anew. The record the walk opened to
// find the children's rows serves the first pass as it stands when the walk did nothing in it
// (each group shown and no child's row opened, as when no child of the record has children of
// its own): it is the state a pass opens the record to. Every later pass opens it anew.
class ChildPassesDrive : public ChildLeftOpenTest
{
protected:
    // Called once the walk has read the targets of the record open in the window.
    void takeRecordAsOpened(TFormBaseMetodoCadastro *AForm)
    {
        const auto &children = AForm->ListSubCadastros();
        const bool rowOpened = std::any_of(
            children.begin(), children.end(), [](const QPointer<TFormBaseMetodoCadastro> &AChild) {
                return AChild && !AChild->ListSubCadastros().empty();
            });
        m_asOpened = rowOpened || AForm->IsListTabActive() ? nullptr : AForm;
    }
    // The listed record of that id opened to edit, as openRecord opens it, the record the walk
    // left as it opened taken for the first pass; false when it did not open.
    bool openRecordForPass(TFormBaseMetodoCadastro *AForm, const QString &AId)
    {
        if (std::exchange(m_asOpened, nullptr) != AForm || AForm->IsListTabActive())
            return openRecord(AForm, AId);
        // What the return to the list leaves for the questions to come.
        dialogs.answerAllQuestions(kNo);
        dialogs.clearMessages();
        return true;
    }
    void dropRecordAsOpened() { m_asOpened = nullptr; }

private:
    QPointer<TFormBaseMetodoCadastro> m_asOpened;
};

class ChildTypedAroundTheRuleTest : public ChildPassesDrive
{
protected:
    // Another row than that ID_REGISTRO of the child's table given "OUTRA VIA" (or 31/12/2030) in
    // the column.
    static bool
    changeOtherRow(TBaseSubCadastroPresenter &APresenter, TField *AColumn, std::int64_t AIdRegistro)
    {
        TMemTable &table = APresenter.DataSetInfo();
        if (!table.Active() || table.State() != TDataSetState::Browse)
            return false;
        const TWholeTable whole(table);
        for (table.First(); !table.Eof(); table.Next())
            if (table.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt() != AIdRegistro) {
                giveOtherValue(table, *AColumn);
                return true;
            }
        return false;
    }
    static void typeDate(TDateEdit *AEdit, const QString &ADigits)
    {
        AEdit->setIsEmpty(true);
        AEdit->setFocus();
        AEdit->setCursorPosition(0);
        typeText(AEdit, ADigits);
        waitIdle();
    }
    // The check-list's first link that takes input, its tick switched in its group: a stored link
    // ticked is unticked (Removed: its id), another one is ticked (Added).
    struct TLinkSwitched
    {
        qint64 Removed = 0;
        bool Added = false;
        qint64 IdPessoa = 0;
        qint64 IdPlano = 0;
    };
    static TLinkSwitched switchFirstLink(TFormBaseSubCadastroVinculoPlano &AList)
    {
        for (const auto &group : AList.ListMenuGrupo()) {
            group->Click();
            waitIdle();
            if (AList.VertScrollBoxPlanoDependenteContrato->isVisible())
                break;
        }
        FlushDeletes();
        TLinkSwitched switched;
        for (TPlanoDependenteContratoFrameAdapter *row :
             TPlanoDependenteContratoFrameAdapter::RowsOf(
                 AList.VertScrollBoxPlanoDependenteContrato)) {
            if (!row->CheckBoxIsAtivo->isEnabled())
                continue;
            if (row->CheckBoxIsAtivo->isChecked() && row->Tag <= 0)
                continue;
            switched.Removed = row->CheckBoxIsAtivo->isChecked() ? row->Tag : 0;
            switched.Added = !row->CheckBoxIsAtivo->isChecked();
            switched.IdPessoa = row->IdPessoa;
            switched.IdPlano = row->IdPlano;
            row->CheckBoxIsAtivo->setChecked(!row->CheckBoxIsAtivo->isChecked());
            break;
        }
        return switched;
    }
    // An object of the value, or inside it, links the person to the plan.
    static bool carriesLink(const QJsonValue &AValue, qint64 AIdPessoa, qint64 AIdPlano)
    {
        if (AValue.isArray()) {
            const QJsonArray array = AValue.toArray();
            return std::any_of(array.begin(), array.end(), [&](const QJsonValue &AItem) {
                return carriesLink(AItem, AIdPessoa, AIdPlano);
            });
        }
        if (!AValue.isObject())
            return false;
        const QJsonObject object = AValue.toObject();
        if (object.value(QStringLiteral("idPessoa")).toInteger() == AIdPessoa
            && object.value(QStringLiteral("idPlano")).toInteger() == AIdPlano
            && object.contains(QStringLiteral("idPlanoPeriodoContrato")))
            return true;
        return std::any_of(object.begin(), object.end(), [&](const QJsonValue &AItem) {
            return carriesLink(AItem, AIdPessoa, AIdPlano);
        });
    }

    // The listed rows whose side menu offers to duplicate the record.
    QStringList duplicableIds(TFormBaseMetodoCadastro *AForm)
    {
        QStringList ids;
        if (!AForm->IsListTabActive())
            backToList(AForm);
        for (TFrameBaseAdapterCadastro *row : RowsWith(AForm->VertScrollBoxDados)) {
            if (!duplicateChoice(row))
                continue;
            ids << row->TagString;
            if (TFormMenuPrint *menu = openMenuPrint())
                menu->CloseForm();
            FlushDeletes();
        }
        return ids;
    }
    // The row's side menu opened; its "Duplicar" choice, null when it offers none.
    static TSimpleButton *duplicateChoice(TFrameBaseAdapterCadastro *ARow)
    {
        auto *side = ARow->findChild<TSpeedButton *>(QStringLiteral("SpeedButtonMenuLateral"));
        if (!side || !side->isVisible())
            return nullptr;
        side->click();
        waitIdle();
        TFormMenuPrint *menu = openMenuPrint();
        if (!menu)
            return nullptr;
        for (TSimpleButton *button : menu->Buttons())
            if (button->Text().startsWith(QLatin1String("Duplicar")))
                return button;
        menu->CloseForm();
        FlushDeletes();
        return nullptr;
    }
    // The listed record of that id duplicated as the clerk does it (its side menu's "Duplicar",
    // the question answered "Sim"), each group shown once; false when the copy did not open.
    bool duplicateRecord(TFormBaseMetodoCadastro *AForm, const QString &AId)
    {
        if (!AForm->IsListTabActive())
            backToList(AForm);
        for (TFrameBaseAdapterCadastro *row : RowsWith(AForm->VertScrollBoxDados)) {
            if (row->TagString != AId)
                continue;
            TSimpleButton *choice = duplicateChoice(row);
            if (!choice)
                return false;
            dialogs.answerQuestion(kYes);
            chooseInMenuPrint(choice->Text());
            for (const auto &group : AForm->ListMenuGrupo()) {
                group->Click();
                waitIdle();
            }
            dialogs.answerAllQuestions(kNo);
            dialogs.clearMessages();
            return !AForm->IsListTabActive();
        }
        return false;
    }
    // The rows of each resource the requests read (its first path step), as the back end holds
    // them.
    std::map<QString, QJsonArray> storedRowsRead(const std::vector<RecordedRequest> &ARequests)
    {
        std::map<QString, QJsonArray> stored;
        for (const RecordedRequest &request : ARequests) {
            const QString path = QString::fromStdString(request.path);
            const QString resource = QLatin1Char('/') + path.section(u'/', 1, 1);
            if (request.method == "GET" && !stored.count(resource))
                stored[resource] = demo.store().rows(resource);
        }
        return stored;
    }
    // Each row of the resources as they were is still stored as it was.
    QStringList changedRows(const std::map<QString, QJsonArray> &ABefore)
    {
        QStringList changed;
        for (const auto &[resource, rows] : ABefore) {
            const QJsonArray now = demo.store().rows(resource);
            for (const QJsonValue &row : rows)
                if (!now.contains(row))
                    changed << resource + QLatin1Char(' ')
                            + QString::number(
                                   row.toObject().value(QStringLiteral("id")).toInteger());
        }
        return changed;
    }
    // Why the last pass did not apply, and whether it ended before anything its road does (so
    // no road of the same row applies either); how many passes switched a check-list's link.
    QString m_why;
    bool m_rowNeverApplies = false;
    // The last pass opened the row and found no date edit that takes input in it.
    bool m_noDateEdit = false;
    static constexpr const char *kNoEditTakesInput
        = "no edit of text, or of a date, that takes input";
    int m_linksSwitched = 0;
    // One pass; nothing when the road does not apply to the row (m_why tells why), else the
    // faults it found.
    std::optional<QStringList> around(TFormBaseMetodoCadastro *AForm,
                                      const QString &AId,
                                      const TTarget &ATarget,
                                      TAround ARoad)
    {
        m_rowNeverApplies = false;
        m_noDateEdit = false;
        const auto skip = [this](const char *AWhy, bool ARowNeverApplies = false) {
            m_why = QLatin1String(AWhy);
            m_rowNeverApplies = ARowNeverApplies;
            return std::nullopt;
        };
        const bool duplicated = ARoad == TAround::Duplicated;
        demo.backend().clearRequests();
        if (!(duplicated ? duplicateRecord(AForm, AId) : openRecordForPass(AForm, AId))
            || (ATarget.Parent && !openRow(ATarget.Parent, ATarget.ParentTag)) || !ATarget.Child
            || !openRow(ATarget.Child, ATarget.Tag))
            return skip("the row did not open", !duplicated);
        // What the copy was read from.
        const std::map<QString, QJsonArray> original = duplicated
            ? storedRowsRead(demo.backend().requests())
            : std::map<QString, QJsonArray>();
        TFormBaseMetodoCadastro *child = ATarget.Child;
        auto *presenter = dynamic_cast<TBaseSubCadastroPresenter *>(child->Presenter());
        if (!presenter)
            return skip("no record of its own", !duplicated);
        const auto firstGroup = [child] {
            if (child->ListMenuGrupo().empty())
                return;
            child->ListMenuGrupo().front()->Click();
            waitIdle();
        };
        firstGroup();
        // A plain edit of text is typed into, else a date edit; the date edit of the row is
        // typed in part.
        TField *textColumn = nullptr;
        TField *dateColumn = nullptr;
        TItemControl *text = typedItem(*presenter, false, &textColumn, true);
        TItemControl *date = typedItem(*presenter, true, &dateColumn, true);
        auto *edit = text ? qobject_cast<TEdit *>(text->Control()) : nullptr;
        auto *dateEdit = date ? qobject_cast<TDateEdit *>(date->Control()) : nullptr;
        m_noDateEdit = !duplicated && !dateEdit;
        if ((!edit && !dateEdit) || (ARoad == TAround::TypedInPart && !dateEdit))
            return skip(kNoEditTakesInput, !duplicated && !edit && !dateEdit);
        const QString wholeDate = QStringLiteral("15072027");
        QString typed;
        if (edit) {
            edit->setText(QStringLiteral("DIGITADO"));
            typed = edit->text();
        } else {
            typeDate(dateEdit, wholeDate);
            typed = QStringLiteral("2027-07-15T00:00:00.000Z");
        }
        TLinkSwitched link;
        if (auto *list = dynamic_cast<TFormBaseSubCadastroVinculoPlano *>(child)) {
            link = switchFirstLink(*list);
            m_linksSwitched += link.Added || link.Removed > 0 ? 1 : 0;
            firstGroup();
        }
        if (ARoad == TAround::GroupSwitched || duplicated) {
            for (const auto &group : child->ListMenuGrupo()) {
                group->Click();
                waitIdle();
            }
            firstGroup();
        }
        if (ARoad == TAround::TypedInPart) {
            typeDate(dateEdit, QStringLiteral("311220"));
            if (!dateEdit->holdsInvalidDate())
                return skip("its date edit took no date in part");
        }
        changeOtherRow(*presenter, edit ? textColumn : dateColumn, child->IdRegistro());
        waitIdle();
        dialogs.clearMessages();

        QStringList faults;
        m_storeSaves = duplicated;
        std::optional<QJsonValue> body = save(AForm);
        m_storeSaves = false;
        if (ARoad == TAround::TypedInPart) {
            if (body)
                faults << QStringLiteral("a date typed in part was sent");
            else if (!m_said.join(u'|').contains(QStringLiteral("não possui um valor válido")))
                faults << QStringLiteral("a date typed in part refused with: ") + m_said.join(u'|');
            typeDate(dateEdit, wholeDate);
            body = save(AForm);
        }
        if (ARoad == TAround::SaveRefused && body && m_said.contains(QLatin1String(kRefused)))
            body = save(AForm);
        if (!body)
            return faults << QStringLiteral("nothing was sent: ") + m_said.join(u'|');
        if (!carriesText(*body, typed))
            faults << QStringLiteral("the typed \"%1\" was not sent").arg(typed);
        if (duplicated && body->toObject().value(QStringLiteral("id")).toInteger(-1) != 0)
            faults << QStringLiteral("the copy was not sent as a new record");
        if (const QStringList changed = changedRows(original); !changed.isEmpty())
            faults << QStringLiteral("the rows the copy was read from changed: ")
                    + changed.join(QStringLiteral(", "));
        if (link.Removed > 0 && !removesId(*body, link.Removed))
            faults << QStringLiteral("the unticked link %1 was not removed").arg(link.Removed);
        if (link.Added && !carriesLink(*body, link.IdPessoa, link.IdPlano))
            faults << QStringLiteral("the ticked link of person %1 to plan %2 was not sent")
                          .arg(link.IdPessoa)
                          .arg(link.IdPlano);
        return faults;
    }
};

TEST_F(ChildTypedAroundTheRuleTest, WhatWasTypedInAChildOutlivesTheRoadsAroundTheRule)
{
    QStringList faults;
    QStringList driven;
    QStringList skipped;
    forEachRecordWithChildren(
        [&](const QString &name, TFormBaseMetodoCadastro *form, const QString &id) {
            const QList<TTarget> targets = targetsOf(form);
            takeRecordAsOpened(form);
            for (const TTarget &target : targets) {
                // Each road starts from the record opened anew and takes the same steps up to
                // its first own one: a row that ended before that ends there on every road, and
                // a row with no date edit taking input there has none on the road that types
                // one in part.
                bool rowNeverApplies = false;
                bool rowHasNoDate = false;
                for (const TAround road :
                     { TAround::GroupSwitched, TAround::TypedInPart, TAround::SaveRefused }) {
                    const QString what = named(
                        name,
                        target,
                        road == TAround::GroupSwitched     ? QStringLiteral(", groups switched")
                            : road == TAround::TypedInPart ? QStringLiteral(", a date in part")
                                                           : QStringLiteral(", a save refused"));
                    const bool noDateToType = road == TAround::TypedInPart && rowHasNoDate;
                    const std::optional<QStringList> found = rowNeverApplies || noDateToType
                        ? std::nullopt
                        : around(form, id, target, road);
                    rowHasNoDate = rowHasNoDate || m_noDateEdit;
                    if (!found) {
                        rowNeverApplies = rowNeverApplies || m_rowNeverApplies;
                        skipped << what + QStringLiteral(": ")
                                + (noDateToType ? QString::fromLatin1(kNoEditTakesInput) : m_why);
                        continue;
                    }
                    driven << what;
                    if (!found->isEmpty())
                        faults << what + QStringLiteral(": ") + found->join(QStringLiteral("; "));
                }
            }
            dropRecordAsOpened();
            // Each record the window duplicates (its list offers it), its copy's children.
            for (const QString &copied : duplicableIds(form)) {
                if (!duplicateRecord(form, copied))
                    continue;
                const QList<TTarget> targets = targetsOf(form);
                backToList(form);
                for (const TTarget &target : targets) {
                    const QString what = named(name, target, QStringLiteral(", duplicated"));
                    const std::optional<QStringList> found
                        = around(form, copied, target, TAround::Duplicated);
                    if (!found) {
                        skipped << what + QStringLiteral(": ") + m_why;
                        continue;
                    }
                    driven << what;
                    if (!found->isEmpty())
                        faults << what + QStringLiteral(": ") + found->join(QStringLiteral("; "));
                }
            }
        });
    EXPECT_TRUE(reached(driven, "TFormCadastroContrato / SEGURADOS"))
        << (driven + skipped).join(u'\n').toStdString();
    // The order's copy: its death record and a service's item.
    for (const char *copy : { "TFormCadastroOrdemServico / INFORMAÇÕES DO ÓBITO row 8760",
                              "TFormCadastroOrdemServico / ITENS DO SERVIÇO row 8780" })
        EXPECT_TRUE(std::any_of(driven.cbegin(),
                                driven.cend(),
                                [copy](const QString &AWhat) {
                                    return AWhat.startsWith(QString::fromUtf8(copy))
                                        && AWhat.endsWith(QLatin1String(", duplicated"));
                                }))
            << copy << "\n"
            << (driven + skipped).join(u'\n').toStdString();
    EXPECT_GT(m_linksSwitched, 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// Every registered window with child windows, a stored record opened, and for each child's stored
// row (of the record, and of a child's first row): the row opened, each lookup of the row that
// holds a record typed over with the text that names that record and left with Tab, and the row
// stored by each road a clerk can take: its own ✓ then the window's ✓, the window's ✓ alone, and
// the window's return answered "Sim" to saving. The back end refuses each save, so every pass
// starts from the same stored record: each road sends the same body.
class ChildStoredByEveryRoadTest : public ChildPassesDrive
{
protected:
    enum class TVia { OwnCheck, ParentsCheck, ParentsReturn };

    // The child's lookups that hold a record, each group of the child shown in turn, typed over
    // with the text that names the record (a system list's code, any other record's id) and left
    // with Tab; how many were typed.
    int typeLookupsOver(TFormBaseMetodoCadastro *AChild)
    {
        int typed = 0;
        const std::size_t groups = AChild->ListMenuGrupo().size();
        for (std::size_t group = 0; group < std::max<std::size_t>(groups, 1); ++group) {
            if (group < groups && AChild) {
                AChild->ListMenuGrupo()[group]->Click();
                waitIdle();
            }
            if (AChild)
                typed += typeShownLookupsOver(AChild);
        }
        dialogs.clearMessages();
        return typed;
    }
    int typeShownLookupsOver(TFormBaseMetodoCadastro *AChild)
    {
        int typed = 0;
        for (const std::unique_ptr<TItemControl> &item :
             AChild->Presenter()->ManagerControls().ListControlsFill()) {
            auto *edit = qobject_cast<TEdit *>(item->Control());
            if (!edit || !item->IsPesquisa() || item->Id == 0 || item->CodigoPersonalizado
                || !IsClickable(edit) || edit->isReadOnly())
                continue;
            const QString text = item->ClassPesquisa() == QStringLiteral("TPesquisaLista")
                ? item->OtherInfo
                : QString::number(item->Id);
            if (text.isEmpty())
                continue;
            edit->setFocus();
            edit->selectAll();
            edit->clear();
            typeText(edit, text);
            pressKey(edit, Qt::Key_Tab);
            waitIdle();
            typed += item->IsPesquisaPending() ? 1 : 0;
        }
        return typed;
    }

    // The group of AOwner that holds the child window shown, as the clerk clicks it.
    void showGroupOf(TFormBaseMetodoCadastro *AOwner, const TFormBaseMetodoCadastro *AChild)
    {
        for (const auto &group : AOwner->ListMenuGrupo())
            if (group->FormSubCadastro.data() == AChild) {
                group->Click();
                waitIdle();
                dialogs.clearMessages();
                return;
            }
    }

    // One pass: the record opened, the parent's row (for a grandchild) and the child's row opened,
    // its lookups typed over, the road; the body the window sent, none when it sent nothing.
    std::optional<QJsonValue> typedPass(TFormBaseMetodoCadastro *AForm,
                                        const QString &AId,
                                        const TTarget &ATarget,
                                        TVia AVia,
                                        int &ATyped)
    {
        ATyped = 0;
        m_saveRan = false;
        if (!openRecordForPass(AForm, AId))
            return std::nullopt;
        if (ATarget.Parent) {
            showGroupOf(AForm, ATarget.Parent);
            if (!openRow(ATarget.Parent, ATarget.ParentTag))
                return std::nullopt;
        }
        showGroupOf(ATarget.Parent ? ATarget.Parent.data() : AForm, ATarget.Child);
        if (!openRow(ATarget.Child, ATarget.Tag))
            return std::nullopt;
        ATyped = typeLookupsOver(ATarget.Child);
        if (ATyped == 0 || !ATarget.Child)
            return std::nullopt;
        switch (AVia) {
        case TVia::OwnCheck:
            ATarget.Child->SpeedButtonSalvar->click();
            waitIdle();
            dialogs.clearMessages();
            return save(AForm);
        case TVia::ParentsCheck:
            return save(AForm);
        case TVia::ParentsReturn:
            break;
        }
        demo.backend().clearRequests();
        dialogs.answerQuestions({ kYes });
        AForm->SpeedButtonRetornar->click();
        waitIdle();
        dialogs.answerAllQuestions(kNo);
        m_saveRan = true;
        m_said = dialogs.messageTexts();
        std::optional<QJsonValue> body;
        for (const RecordedRequest &request : demo.backend().requests())
            if (request.method == "POST")
                body = ordered(
                    QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object());
        dialogs.clearMessages();
        return body;
    }
};

TEST_F(ChildStoredByEveryRoadTest, AChildsRowTypedWithoutEnterGoesTheSameByEveryRoad)
{
    // The seed's open order 8700 listed among the orders.
    demo.backend().on("GET",
                      "/ordem-servico",
                      FakeReply::json(R"({"total":1,"pages":1,"listHelper":[{"id":8700,)"
                                      R"("contratante":"JOSÉ CARLOS DOS SANTOS",)"
                                      R"("codigoStatus":"A","status":"ABERTA"}]})"));
    QStringList faults;
    QStringList compared;
    forEachRecordWithChildren(
        [&](const QString &name, TFormBaseMetodoCadastro *form, const QString &id) {
            const QList<TTarget> targets = targetsOf(form);
            takeRecordAsOpened(form);
            for (const TTarget &target : targets) {
                int typed = 0;
                const std::optional<QJsonValue> own
                    = typedPass(form, id, target, TVia::OwnCheck, typed);
                if (typed == 0)
                    continue;
                const QStringList ownSaid = m_said;
                for (const TVia via : { TVia::ParentsCheck, TVia::ParentsReturn }) {
                    const QString what = named(name,
                                               target,
                                               via == TVia::ParentsCheck
                                                   ? QStringLiteral(" by the window's ✓")
                                                   : QStringLiteral(" by the window's return"));
                    const std::optional<QJsonValue> body = typedPass(form, id, target, via, typed);
                    if (!own && !body)
                        continue;
                    if (!own || !body) {
                        faults << what + QStringLiteral(": its own ✓ ")
                                + (own ? QStringLiteral("sent") : QStringLiteral("sent nothing"))
                                + QStringLiteral(", this road ")
                                + (body ? QStringLiteral("sent") : QStringLiteral("sent nothing"))
                                + QStringLiteral(": ") + ownSaid.join(u'|') + QStringLiteral(" / ")
                                + m_said.join(u'|');
                        continue;
                    }
                    QStringList paths;
                    JsonDifferences(QString(), *body, *own, paths);
                    if (!paths.isEmpty())
                        faults << what + QStringLiteral(" (this road / its own ✓):\n  ")
                                + paths.join(QStringLiteral("\n  "));
                    compared << what;
                }
            }
            dropRecordAsOpened();
        });
    // The drive reached the service order's items (their service, staff and company typed).
    EXPECT_TRUE(reached(compared, "TFormCadastroOrdemServico"))
        << compared.join(u'\n').toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    RecordProperty("childRoadsCompared", int(compared.size()));
}

} // namespace
