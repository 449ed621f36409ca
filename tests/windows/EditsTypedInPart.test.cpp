#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Base.Form.View.h"
#include "App.Lib.Application.h"
#include "App.Lib.Exception.h"
#include "App.Lib.ForcaSenha.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.FormScreen.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Menu.Grupo.h"
#include "Common.Base.ClassInfo.h"
#include "Common.Base.Serialize.h"

#include "Edit.h"
#include "Events.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "DemoBackend.h"
#include "support/FakeConnection.h"
#include "support/LiveWidgets.h"
#include "support/MainWindowDrive.h"
#include "support/RegisteredWindows.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

namespace {

// The buttons by which a view that is no registration window acts on what its edits hold, the
// first one shown taken.
const char *const kPartTypedActions[]
    = { "RectangleGerar",    "RectangleAtualizar",    "SpeedButtonGerarParcelas",
        "SpeedButtonSalvar", "RectangleButtonGravar", "RectangleGravar" };

// A line of the refusal of a value, naming the field (alone, or with the field it is judged with).
bool partTypedRefusal(const QString &ALine, const QString &ACaption)
{
    return ALine.startsWith(QStringLiteral("WARNING:O campo "))
        && ALine.endsWith(QStringLiteral(" não possui um valor válido."))
        && ALine.contains(ACaption);
}

// What a window must never say while a value is typed or left: a refusal of it, or the platform's
// own conversion text naming no field.
bool partTypedRefusalWhileTyping(const QString &AText)
{
    return AText.contains(QStringLiteral("não possui um valor válido"))
        || AText.contains(QStringLiteral("is not a valid"));
}

// What a clerk may type into a bound edit that makes no value its field holds, by the edit's kind:
// a time, date, competence or day and month typed in part, an amount longer than its field, a
// whole number past its member's range. Nothing for the other edits.
std::optional<QString>
partTypedText(const TItemControl &AItem, const TEdit &AEdit, const TSerializeObject *AEntity)
{
    switch (AItem.TypeFormat) {
    case TFormatterEdit::Time:
        return QStringLiteral("143");
    case TFormatterEdit::Date:
        return QStringLiteral("1503202");
    case TFormatterEdit::Competencia:
        return QStringLiteral("05202");
    case TFormatterEdit::DataNascimento:
        return QStringLiteral("311");
    case TFormatterEdit::Valor:
    case TFormatterEdit::Peso:
        if (AEdit.maxLength() > 0)
            return QString(AEdit.maxLength(), u'9');
        return std::nullopt;
    case TFormatterEdit::Null:
    case TFormatterEdit::Personalizado:
        break;
    default:
        return std::nullopt;
    }
    const TMemberInfo *property
        = AEntity ? AEntity->ClassInfo().FindProperty(AItem.GetRttiPropName(false)) : nullptr;
    if (!property
        || (property->Kind() != TMemberKind::Int32 && property->Kind() != TMemberKind::Int64))
        return std::nullopt;
    const QString text = property->Kind() == TMemberKind::Int32
        ? QStringLiteral("9999999999")
        : QStringLiteral("99999999999999999999");
    const bool fits = AEdit.maxLength() == 0 || AEdit.maxLength() >= text.size();
    const bool masked = AItem.TypeFormat == TFormatterEdit::Personalizado
        && !AItem.MaskCustom.isEmpty() && AItem.MaskCustom.count(u'#') < text.size();
    if (!fits || masked)
        return std::nullopt;
    return text;
}

void partTypedAction(QWidget *AWindow)
{
    for (const char *name : kPartTypedActions)
        for (QWidget *button : AWindow->findChildren<QWidget *>(QString::fromLatin1(name)))
            if (button->isVisible() && button->isEnabled()) {
                if (auto *shape = qobject_cast<TRectangle *>(button))
                    shape->click();
                else if (auto *speed = qobject_cast<TSpeedButton *>(button))
                    speed->click();
                else
                    continue;
                return;
            }
}

// Every registered window driven as a clerk drives it, against the stand-in back end: in each
// window (a registration window's stored record and, group by group, a stored or new row of each
// child window), each bound edit within reach of a time, date, competence or day and month is
// typed in part, an amount longer than its field, a whole number past its member's range; the
// edit is left, and the window saves (or runs its action). Leaving says nothing; the save refuses
// the edit naming its caption, and nothing is sent.
class EditsTypedInPartTest : public MainWindowDrive
{
protected:
    // Nothing is confirmed: no question starts a long action or drops a record.
    EditsTypedInPartTest()
        : MainWindowDrive(
            { .Size = kOfficeScreen, .Activate = true, .ShowFailures = true, .CloseModals = true })
    { }

    // Saves and report downloads sent so far.
    std::size_t sent()
    {
        std::size_t count = 0;
        for (const RecordedRequest &request : demo.backend().requests())
            if (request.method == "POST" || request.path.rfind("/report", 0) == 0)
                ++count;
        return count;
    }

    // Types the part text into each edit in reach of the bindings, one at a time, and runs ASave.
    // AEntity gives the record the bindings copy into (a save makes a new one), or none.
    void typeEach(const std::vector<TItemControl *> &AItems,
                  const std::function<const TSerializeObject *()> &AEntity,
                  const std::function<void()> &ASave,
                  const QString &AWhere)
    {
        for (TItemControl *item : AItems) {
            auto *edit = qobject_cast<TEdit *>(item->Control());
            if (!edit || item->IsPesquisa() || !edit->isVisible() || !edit->isEnabled()
                || edit->isReadOnly() || m_typed.contains(edit))
                continue;
            const std::optional<QString> text
                = partTypedText(*item, *edit, AEntity ? AEntity() : nullptr);
            if (!text)
                continue;
            markTyped(edit);
            const QString where = AWhere + QStringLiteral(" / ") + edit->objectName();
            const QString before = edit->text();
            dialogs.clearMessages();
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(edit, &in);
            edit->clear();
            typeText(edit, *text);
            const QString typed = edit->text();
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(edit, &out);
            waitIdle();
            // A window's own rule may answer what is typed, putting another value in its place
            // (a discount over the total): that edit is the rule's, not the refusal's. Whatever
            // else is said while the edit still shows what was typed is a fault, and the save is
            // judged all the same.
            const bool putBack = edit->text() != typed;
            bool answered = false;
            for (const QString &said : dialogs.messageTexts()) {
                if (partTypedRefusalWhileTyping(said) || !putBack)
                    m_faltas << where + QStringLiteral(" typed and left: ") + said;
                else
                    answered = true;
            }
            if (answered) {
                m_answered << where;
                edit->setText(before);
                dialogs.clearMessages();
                continue;
            }
            const std::size_t antes = sent();
            ASave();
            waitIdle();
            bool named = false;
            for (const QString &said : dialogs.messageTexts())
                for (const QString &line : said.split(QStringLiteral("\r\n")))
                    named = named || partTypedRefusal(line, item->TitleControl);
            if (!named)
                m_faltas << where + QStringLiteral(" (") + edit->text()
                        + QStringLiteral(") saved: ") + dialogs.messageTexts().join(u'|');
            if (sent() != antes)
                m_faltas << where + QStringLiteral(": sent");
            ++m_kinds[item->TypeFormat];
            dialogs.clearMessages();
            if (edit) {
                edit->setText(before);
                QApplication::sendEvent(edit, &out);
                waitIdle();
            }
            dialogs.clearMessages();
        }
    }

    // A registration window's record, then each group: a child window's first stored row (a new
    // one when it lists none), walked the same way, and left.
    // A child saved with its parent (it shows no "Salvar" of its own) is saved by ASaveParent.
    void walkRecord(TFormBaseMetodoCadastro *AForm,
                    const QString &AWhere,
                    int ALevel,
                    const std::function<void()> &ASaveParent)
    {
        QPointer<TFormBaseMetodoCadastro> guard(AForm);
        const auto items = [&] {
            std::vector<TItemControl *> bound;
            for (const auto &item : AForm->Presenter()->ManagerControls().ListControlsFill())
                bound.push_back(item.get());
            return bound;
        };
        const std::function<void()> save = [guard, ASaveParent] {
            if (guard && guard->SpeedButtonSalvar->isVisible()
                && guard->SpeedButtonSalvar->isEnabled())
                guard->SpeedButtonSalvar->click();
            else if (ASaveParent)
                ASaveParent();
        };
        const auto entity = [guard]() -> const TSerializeObject * {
            return guard ? guard->Presenter()->Entity() : nullptr;
        };
        typeEach(items(), entity, save, AWhere);
        for (std::size_t i = 0; guard && i < AForm->ListMenuGrupo().size(); ++i) {
            TButtonGrupoMenu *grupo = AForm->ListMenuGrupo()[i].get();
            const QString where = AWhere + QStringLiteral(" / ") + grupo->Text();
            grupo->Click();
            waitIdle();
            dialogs.clearMessages();
            auto *filho = dynamic_cast<TFormBaseMetodoCadastro *>(grupo->FormSubCadastro.data());
            if (!filho || filho == AForm) {
                typeEach(items(), entity, save, where);
                continue;
            }
            QPointer<TFormBaseMetodoCadastro> child(filho);
            if (!filho->IsListTabActive() || ALevel > 3)
                continue;
            TFrameBaseAdapterCadastro *row = nullptr;
            for (auto *candidate :
                 filho->VertScrollBoxDados->findChildren<TFrameBaseAdapterCadastro *>())
                if (candidate->isVisible() && candidate->SpeedButtonEdit->isVisible()) {
                    row = candidate;
                    break;
                }
            if (row)
                row->SpeedButtonEdit->click();
            else if (filho->SpeedButtonNovo->isVisible() && filho->SpeedButtonNovo->isEnabled())
                filho->SpeedButtonNovo->click();
            waitIdle();
            dialogs.clearMessages();
            if (!child || child->IsListTabActive())
                continue;
            walkRecord(filho, where, ALevel + 1, save);
            if (child && !child->IsListTabActive() && child->SpeedButtonRetornar->isVisible()) {
                child->SpeedButtonRetornar->click();
                waitIdle();
            }
            dialogs.clearMessages();
        }
    }

    void walkRegistration(TFormBaseMetodoCadastro *AForm, const QString &AName)
    {
        SearchUntilAnyRow(AForm);
        TFrameBaseAdapterCadastro *row = FirstEditableRow(AForm->VertScrollBoxDados);
        if (row)
            row->SpeedButtonEdit->click();
        else if (AForm->SpeedButtonNovo->isVisible())
            AForm->SpeedButtonNovo->click();
        waitIdle();
        dialogs.clearMessages();
        if (!AForm->IsListTabActive())
            walkRecord(AForm, AName, 1, {});
    }

    // A view's bound edits, found in it (and, docked, in the main window's part it moved there);
    // its action is the first of its action buttons shown.
    void walkView(QWidget *AView, QWidget *APanel, const QString &AName)
    {
        std::vector<TItemControl *> items;
        for (QWidget *root : { AView, APanel })
            if (root)
                for (TEdit *edit : root->findChildren<TEdit *>())
                    if (TItemControl *item = TItemControl::Of(edit);
                        item && std::find(items.cbegin(), items.cend(), item) == items.cend())
                        items.push_back(item);
        QPointer<QWidget> view(AView);
        QPointer<QWidget> panel(APanel ? APanel : AView);
        typeEach(
            items,
            {},
            [view, panel] {
                if (view && panel)
                    partTypedAction(panel);
            },
            AName);
    }

    void markTyped(TEdit *AEdit) { m_typed.insert(AEdit); }

    QStringList m_faltas;
    // An edit typed is typed once, while it lives.
    LiveWidgets m_typed;
    QStringList m_answered;
    std::map<TFormatterEdit, int> m_kinds;
};

TEST_F(EditsTypedInPartTest, EveryBoundEditTypedInPartIsRefusedNamingItsCaptionAndNothingIsSent)
{
    driveEveryRegisteredWindow([this](TFormBaseMetodoCadastro *AForm,
                                      const QString &AName) { walkRegistration(AForm, AName); },
                               [this](QWidget *AView, QWidget *APanel, const QString &AName) {
                                   walkView(AView, APanel, AName);
                               });
    EXPECT_TRUE(m_faltas.isEmpty()) << m_faltas.join(u'\n').toStdString();
    // The walk reached every kind.
    for (const TFormatterEdit kind : { TFormatterEdit::Time,
                                       TFormatterEdit::Date,
                                       TFormatterEdit::Competencia,
                                       TFormatterEdit::DataNascimento,
                                       TFormatterEdit::Valor,
                                       TFormatterEdit::Null })
        EXPECT_GT(m_kinds[kind], 0) << int(kind);
    RecordProperty("editsTyped", m_typed.count());
    RecordProperty("answeredByTheirWindow", m_answered.join(u',').toStdString());
}

} // namespace
