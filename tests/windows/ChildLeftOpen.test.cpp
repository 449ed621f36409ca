#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Base.Presenter.SubCadastro.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Lib.TableWalk.h"
#include "Common.Lib.Utils.h"

#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include "DemoBackend.h"
#include "support/JsonDifferences.h"
#include "support/MainWindowDrive.h"
#include "support/RegisteredWindows.h"
#include "support/ScriptedDialogs.h"
#include "support/TestTexts.h"
#include "support/WaitIdle.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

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
            if (ARequest.method == "POST" && ARequest.path.ends_with("/complex"))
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
    // The row of the child's first stored row opened (to edit), its groups shown in turn.
    bool openRow(TFormBaseMetodoCadastro *AChild, const QString &ATag)
    {
        TFrameBaseAdapterCadastro *row = storedRow(AChild, ATag);
        if (!row || !AChild->IsListTabActive())
            return false;
        row->ProcEdit(row);
        waitIdle();
        dialogs.clearMessages();
        if (AChild->IsListTabActive() || AChild->IsReadOnly())
            return false;
        for (const auto &group : AChild->ListMenuGrupo()) {
            group->Click();
            waitIdle();
        }
        dialogs.clearMessages();
        return true;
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
        // A column a date edit of the child carries, else one a plain edit carries.
        TField *column = nullptr;
        for (const bool date : { true, false })
            for (const std::unique_ptr<TItemControl> &item : presenter->ListControlsFill()) {
                if (column || item->IgnoreSave || item->IsPesquisa()
                    || (date != bool(qobject_cast<TDateEdit *>(item->Control())))
                    || (!date
                        && (!qobject_cast<TEdit *>(item->Control())
                            || item->TypeFormat != TFormatterEdit::Null)))
                    continue;
                TField *field = table.FindField(
                    TUtils::convertClassPropToTableField(item->GetRttiPropName(false)));
                if (field
                    && field->DataType() == (date ? TFieldType::DateTime : TFieldType::String))
                    column = field;
            }
        if (!column)
            return false;
        const TWholeTable whole(table);
        if (!table.Locate(QStringLiteral("ID_REGISTRO"), TFieldValue(AIdRegistro)))
            return false;
        table.Edit();
        if (column->DataType() == TFieldType::String)
            column->SetAsString(QStringLiteral("OUTRA VIA"));
        else
            column->SetAsDateTime(EncodeDate(2030, 12, 31));
        table.Post();
        return true;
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

    // What the last save said, and whether the last pass came to its save.
    QStringList m_said;
    bool m_saveRan = false;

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
    for (const QString &name : RegisteredWindowNames()) {
        TFormBaseMetodoCadastro *form = openRegistration(name);
        if (!form || form->ListSubCadastros().empty()) {
            if (form)
                closeRegistration(form);
            continue;
        }
        SearchUntilEditableRow(form);
        TFrameBaseAdapterCadastro *listed = FirstEditableRow(form->VertScrollBoxDados);
        const QString id = listed ? listed->TagString : QString();
        if (id.isEmpty() || !openRecord(form, id)) {
            closeRegistration(form);
            continue;
        }
        // Each child of the record, and each child of a child's first stored row.
        struct TTarget
        {
            QPointer<TFormBaseMetodoCadastro> Parent;
            QString ParentTag;
            QPointer<TFormBaseMetodoCadastro> Child;
            QString Tag;
        };
        QList<TTarget> targets;
        for (const QPointer<TFormBaseMetodoCadastro> &child : form->ListSubCadastros()) {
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
            backToList(child);
        }
        for (const TTarget &target : targets) {
            QStringList opened;
            for (const TRoad road : { TRoad::None, TRoad::Changed, TRoad::Removed }) {
                const QString what = name + QStringLiteral(" / ")
                    + target.Child->LabelTitleForm->text() + QStringLiteral(" row ") + target.Tag
                    + (road == TRoad::Changed       ? QStringLiteral(" changed")
                           : road == TRoad::Removed ? QStringLiteral(" removed")
                                                    : QStringLiteral(" left as it was"));
                const std::optional<QJsonValue> closed = pass(form,
                                                              id,
                                                              target.Parent,
                                                              target.ParentTag,
                                                              target.Child,
                                                              target.Tag,
                                                              road,
                                                              false);
                const std::optional<QJsonValue> open = pass(form,
                                                            id,
                                                            target.Parent,
                                                            target.ParentTag,
                                                            target.Child,
                                                            target.Tag,
                                                            road,
                                                            true);
                if (!closed)
                    continue;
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
        backToList(form);
        closeRegistration(form);
    }
    // The drive reached the contract's members and add-ons and the person's addresses.
    const auto reached = [&compared](const char *AText) {
        return std::any_of(compared.cbegin(), compared.cend(), [AText](const QString &AWhat) {
            return AWhat.startsWith(QLatin1String(AText));
        });
    };
    EXPECT_TRUE(reached("TFormCadastroContrato / SEGURADOS")) << compared.join(u'\n').toStdString();
    EXPECT_TRUE(reached("TFormCadastroPessoa")) << compared.join(u'\n').toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace
