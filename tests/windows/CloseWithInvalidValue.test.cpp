#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Base.Form.View.h"
#include "App.Lib.Application.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Menu.Grupo.h"
#include "Common.Base.ClassInfo.h"
#include "Common.Base.Serialize.h"

#include "DateEdit.h"
#include "Edit.h"
#include "SpeedButton.h"

#include "support/LiveWidgets.h"
#include "support/MainWindowDrive.h"
#include "support/RegisteredWindows.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

// What a close, a "Retornar" or a "Novo" must never say: a refusal of a value, or the platform's
// own conversion text naming no field.
bool closeRefusal(const QString &AText)
{
    return AText.contains(QStringLiteral("não possui um valor válido"))
        || AText.contains(QStringLiteral("is not a valid"));
}

bool closeSaidRefusal(const QStringList &ATexts)
{
    return std::any_of(ATexts.cbegin(), ATexts.cend(), closeRefusal);
}

bool closeSaidQuestion(const QStringList &ATexts)
{
    return std::any_of(ATexts.cbegin(), ATexts.cend(), [](const QString &AText) {
        return AText.startsWith(QStringLiteral("QUESTION:"));
    });
}

// A value a clerk may leave in an edit that its save refuses, with the kind it stands for.
struct TCloseRefusedValue
{
    QString Typed;
    QString Kind;
    // Pasted whole (what no key typed gives, as a spreadsheet writes a negative amount).
    bool Pasted = false;
};

// The values a bound edit's save refuses, by the edit's kind: a date typed in part in a date
// edit; a time, date, competence or day and month typed in part; an amount in parentheses or
// longer than its field; a whole number past its member's range. None for the other edits.
std::vector<TCloseRefusedValue> closeRefusedValues(const TItemControl *AItem,
                                                   const QLineEdit &AEdit,
                                                   const TSerializeObject *AEntity)
{
    if (qobject_cast<const TDateEdit *>(&AEdit))
        return { { QStringLiteral("120"), QStringLiteral("date edit") } };
    if (!AItem || AItem->IsPesquisa())
        return {};
    switch (AItem->TypeFormat) {
    case TFormatterEdit::Time:
        return { { QStringLiteral("143"), QStringLiteral("time") } };
    case TFormatterEdit::Date:
        return { { QStringLiteral("1503202"), QStringLiteral("date") } };
    case TFormatterEdit::Competencia:
        return { { QStringLiteral("05202"), QStringLiteral("competence") } };
    case TFormatterEdit::DataNascimento:
        return { { QStringLiteral("311"), QStringLiteral("day and month") } };
    case TFormatterEdit::Valor:
    case TFormatterEdit::Peso: {
        std::vector<TCloseRefusedValue> values {
            { QStringLiteral("(150,00)"), QStringLiteral("amount in parentheses"), true }
        };
        // An amount longer than a field that limits it (32767 is an edit's own default).
        if (AEdit.maxLength() > 0 && AEdit.maxLength() < 32767)
            values.push_back(
                { QString(AEdit.maxLength(), u'9'), QStringLiteral("amount too long") });
        return values;
    }
    case TFormatterEdit::Null:
    case TFormatterEdit::Personalizado:
        break;
    default:
        return {};
    }
    const TMemberInfo *property
        = AEntity ? AEntity->ClassInfo().FindProperty(AItem->GetRttiPropName(false)) : nullptr;
    if (!property
        || (property->Kind() != TMemberKind::Int32 && property->Kind() != TMemberKind::Int64))
        return {};
    const QString text = property->Kind() == TMemberKind::Int32
        ? QStringLiteral("9999999999")
        : QStringLiteral("99999999999999999999");
    const bool fits = AEdit.maxLength() == 0 || AEdit.maxLength() >= text.size();
    const bool masked = AItem->TypeFormat == TFormatterEdit::Personalizado
        && !AItem->MaskCustom.isEmpty() && AItem->MaskCustom.count(u'#') < text.size();
    if (!fits || masked)
        return {};
    return { { text, QStringLiteral("whole number") } };
}

// The edit holds what its save refuses (a whole number is judged against its member only).
bool closeHoldsRefused(const TItemControl *AItem, const QLineEdit &AEdit, const QString &AKind)
{
    if (const auto *date = qobject_cast<const TDateEdit *>(&AEdit))
        return date->holdsInvalidDate();
    return AKind == QStringLiteral("whole number") || (AItem && AItem->HoldsInvalidValue());
}

// What an edit shows, to be put back.
struct TCloseShown
{
    QString Text;
    bool DateEmpty = true;
    TDateTime Date = 0;
};

TCloseShown closeShownOf(const QLineEdit &AEdit)
{
    if (const auto *date = qobject_cast<const TDateEdit *>(&AEdit)) {
        const bool empty = date->isEmpty() || date->holdsInvalidDate();
        return { date->displayText(), empty, empty ? TDateTime(0) : date->date() };
    }
    return { AEdit.text() };
}

void closeLeave(QLineEdit *AEdit)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(AEdit, &out);
    waitIdle();
}

void closePutBack(QLineEdit *AEdit, const TCloseShown &AShown)
{
    if (!AEdit)
        return;
    if (auto *date = qobject_cast<TDateEdit *>(AEdit)) {
        if (AShown.DateEmpty)
            date->setIsEmpty(true);
        else
            date->setDate(AShown.Date);
    } else {
        AEdit->setText(AShown.Text);
    }
    closeLeave(AEdit);
}

// Every registered window and dialog driven as a clerk drives it, against the stand-in back end:
// in each one (a registration window's stored record, saved first where it can be, and, group by
// group, a stored or new row of each child window; a view or dialog as it opens, docked or on its
// own), each edit in reach is given, one at a time, a value its save refuses (a date or time typed
// in part, an amount in parentheses or longer than its field, a whole number past its member's
// range) and left. Then the window is closed: it asks what it asks of unsaved work, and never
// refuses the value. A registration window asks to save, and on "Não" closes; a dialog that asks
// before its typed work is dropped keeps it on "Não" and closes on "Sim"; any other closes. "Novo"
// asks before dropping the record and keeps it on "Não"; answered "Sim" it shows a blank record,
// and "Retornar" (its own question answered "Não") goes back to the list, refusing nothing. A
// child window's "+" asks as "Novo" does, and its "Retornar" goes back to its list.
class CloseWithInvalidValueTest : public MainWindowDrive
{
protected:
    // Nothing is confirmed unless the drive says so: no question starts a long action.
    CloseWithInvalidValueTest()
        : MainWindowDrive(
            { .Size = kOfficeScreen, .Activate = true, .ShowFailures = true, .CloseModals = true })
    { }

    // A value given to an edit, in the group (-1: none) that shows it.
    struct TGiven
    {
        QPointer<QLineEdit> Edit;
        TCloseRefusedValue Value;
        int Group = -1;
        QString Where;
    };

    // The close button pressed with every question answered AAnswer: the messages said, and
    // whether the window closed (its close procedure ran).
    bool pressClose(TFormBaseView *AForm, int AAnswer, QStringList &ASaid)
    {
        dialogs.clearMessages();
        dialogs.answerAllQuestions(AAnswer);
        const std::function<void()> procedure = AForm->ProcCloseForm;
        int closes = 0;
        AForm->ProcCloseForm = [&closes] { ++closes; };
        AForm->SpeedButtonClose->click();
        waitIdle();
        AForm->ProcCloseForm = procedure;
        ASaid = dialogs.messageTexts();
        dialogs.clearMessages();
        dialogs.answerAllQuestions(kNo);
        return closes > 0;
    }

    // Types the value into the edit as a clerk does and leaves it; false when the window answered
    // what was typed (one of its own rules), or the edit then holds no value its save refuses.
    bool typeRefused(TItemControl *AItem, QLineEdit *AEdit, const TCloseRefusedValue &AValue)
    {
        dialogs.clearMessages();
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(AEdit, &in);
        AEdit->clear();
        AEdit->setCursorPosition(0);
        if (AValue.Pasted)
            pasteText(AEdit, AValue.Typed);
        else
            typeText(AEdit, AValue.Typed);
        closeLeave(AEdit);
        const bool answered = !dialogs.messageTexts().isEmpty();
        dialogs.clearMessages();
        return !answered && closeHoldsRefused(AItem, *AEdit, AValue.Kind);
    }

    // The registration window's close, with a value left in AEdit: asked to save, "Não" closes.
    void closeRegistration(TFormBaseMetodoCadastro *ATop, QLineEdit *AEdit, const QString &AWhere)
    {
        const QString typed = AEdit->displayText();
        QStringList said;
        const bool closed = pressClose(ATop, kNo, said);
        if (closeSaidRefusal(said) || !said.contains(kSaveQuestion) || !closed)
            m_faltas << AWhere + QStringLiteral(", close (") + typed + QStringLiteral("): ")
                    + said.join(u'|') + (closed ? QString() : QStringLiteral(" (not closed)"));
    }

    // "Novo" (a child's "+") over the value left in AEdit: asked; "Não" keeps the value, "Sim"
    // shows a blank record (or row) instead.
    void novoAsks(QWidget *ANovo, QLineEdit *AEdit, int AAnswer, const QString &AWhere)
    {
        auto *button = qobject_cast<TSpeedButton *>(ANovo);
        if (!button || !IsClickable(button))
            return;
        const QString typed = AEdit->displayText();
        dialogs.clearMessages();
        dialogs.answerAllQuestions(AAnswer);
        button->click();
        waitIdle();
        dialogs.answerAllQuestions(kNo);
        const QStringList said = dialogs.messageTexts();
        dialogs.clearMessages();
        const QString step = AAnswer == kYes ? QStringLiteral(", Novo answered Sim")
                                             : QStringLiteral(", Novo answered Não");
        if (closeSaidRefusal(said) || !said.contains(kDiscardQuestion))
            m_faltas << AWhere + step + QStringLiteral(" (") + typed + QStringLiteral("): ")
                    + said.join(u'|');
        if (AAnswer == kNo && (!AEdit->isVisible() || AEdit->displayText() != typed))
            m_faltas << AWhere + step + QStringLiteral(": the value was not kept");
        if (AAnswer == kYes && AEdit->isVisible() && AEdit->displayText() == typed)
            m_faltas << AWhere + step + QStringLiteral(": no blank record");
        ++(AAnswer == kYes ? m_novosSim : m_novos);
    }

    // Each edit in reach given each value its save refuses, one at a time; AClose checks the
    // close and whatever drops the work with the value in place. The values given are listed in
    // AGiven, with AGroup, for the steps that leave the record.
    void giveEach(const std::vector<QPointer<QLineEdit>> &AEdits,
                  const std::function<const TSerializeObject *()> &AEntity,
                  const std::function<void(QLineEdit *, const QString &)> &AClose,
                  const QString &AWhere,
                  std::vector<TGiven> *AGiven = nullptr,
                  int AGroup = -1,
                  const std::function<void()> &AShowGroup = {})
    {
        for (const QPointer<QLineEdit> &edit : AEdits) {
            if (!edit || !edit->isVisible() || !edit->isEnabled() || edit->isReadOnly()
                || m_given.contains(edit))
                continue;
            TItemControl *item = TItemControl::Of(edit);
            const std::vector<TCloseRefusedValue> values
                = closeRefusedValues(item, *edit, AEntity ? AEntity() : nullptr);
            if (values.empty())
                continue;
            m_given.insert(edit);
            const TCloseShown before = closeShownOf(*edit);
            for (const TCloseRefusedValue &value : values) {
                // A blank record begins at its first group.
                if (edit && !edit->isVisible() && AShowGroup)
                    AShowGroup();
                if (!edit || !edit->isVisible())
                    break;
                const QString where = AWhere + QStringLiteral(" / ") + edit->objectName()
                    + QStringLiteral(" [") + value.Kind + u']';
                if (!typeRefused(item, edit, value)) {
                    m_notRefused << where;
                    closePutBack(edit, before);
                    continue;
                }
                ++m_kinds[value.Kind];
                AClose(edit, where);
                if (AGiven && edit)
                    AGiven->push_back({ edit, value, AGroup, where });
                closePutBack(edit, before);
                dialogs.clearMessages();
            }
        }
    }

    // A registration window's record tab, then each group: a child window's first stored row (a
    // new one when it lists none), walked the same way (its "+" answered "Não", then "Sim"), and
    // its "Retornar" taken with a value left. The values given to the window's own edits are
    // listed in AGiven.
    void walkRecord(TFormBaseMetodoCadastro *ATop,
                    TFormBaseMetodoCadastro *AForm,
                    const QString &AWhere,
                    int ALevel,
                    std::vector<TGiven> *AGiven)
    {
        QPointer<TFormBaseMetodoCadastro> guard(AForm);
        const auto edits = [guard] {
            std::vector<QPointer<QLineEdit>> bound;
            if (guard)
                for (const auto &item : guard->Presenter()->ManagerControls().ListControlsFill())
                    if (auto *edit = qobject_cast<QLineEdit *>(item->Control()))
                        bound.emplace_back(edit);
            return bound;
        };
        const auto entity = [guard]() -> const TSerializeObject * {
            return guard ? guard->Presenter()->Entity() : nullptr;
        };
        const auto close = [this, ATop, guard](QLineEdit *AEdit, const QString &AWhere) {
            // A child window opened by itself closes with the window it belongs to.
            if (!ATop->IsSubForm())
                closeRegistration(ATop, AEdit, AWhere);
            if (!guard)
                return;
            if (guard == ATop && !ATop->IsSubForm()) {
                novoAsks(ATop->SpeedButtonNovoEdicao, AEdit, kNo, AWhere);
                return;
            }
            novoAsks(guard->SpeedButtonNovo, AEdit, kNo, AWhere);
            novoAsks(guard->SpeedButtonNovo, AEdit, kYes, AWhere);
        };
        giveEach(edits(), entity, close, AWhere, AGiven, -1);
        for (std::size_t i = 0; guard && i < AForm->ListMenuGrupo().size(); ++i) {
            TButtonGrupoMenu *grupo = AForm->ListMenuGrupo()[i].get();
            const QString where = AWhere + QStringLiteral(" / ") + grupo->Text();
            grupo->Click();
            waitIdle();
            dialogs.clearMessages();
            auto *filho = dynamic_cast<TFormBaseMetodoCadastro *>(grupo->FormSubCadastro.data());
            if (!filho || filho == AForm) {
                giveEach(edits(), entity, close, where, AGiven, int(i), [guard, i] {
                    if (guard && i < guard->ListMenuGrupo().size()) {
                        guard->ListMenuGrupo()[i]->Click();
                        waitIdle();
                    }
                });
                continue;
            }
            QPointer<TFormBaseMetodoCadastro> child(filho);
            if (!filho->IsListTabActive() || ALevel > 3)
                continue;
            if (TFrameBaseAdapterCadastro *row = FirstEditableRow(filho->VertScrollBoxDados))
                row->SpeedButtonEdit->click();
            else if (IsClickable(filho->SpeedButtonNovo))
                filho->SpeedButtonNovo->click();
            waitIdle();
            dialogs.clearMessages();
            if (!child || child->IsListTabActive())
                continue;
            std::vector<TGiven> given;
            walkRecord(ATop, filho, where, ALevel + 1, &given);
            if (child && !child->IsListTabActive() && IsClickable(child->SpeedButtonRetornar))
                retornarChild(child, given, where);
            dialogs.clearMessages();
        }
    }

    // The value given again, in its group when it has one; false when it cannot be.
    bool giveAgain(TFormBaseMetodoCadastro *AForm, const TGiven &AGiven)
    {
        if (AGiven.Group >= 0 && std::size_t(AGiven.Group) < AForm->ListMenuGrupo().size()) {
            AForm->ListMenuGrupo()[std::size_t(AGiven.Group)]->Click();
            waitIdle();
        }
        dialogs.clearMessages();
        return AGiven.Edit && AGiven.Edit->isVisible() && AGiven.Edit->isEnabled()
            && typeRefused(TItemControl::Of(AGiven.Edit), AGiven.Edit, AGiven.Value);
    }

    // A child window's "Retornar" with a value left: back to its list, refusing nothing.
    void retornarChild(TFormBaseMetodoCadastro *AChild,
                       const std::vector<TGiven> &AGiven,
                       const QString &AWhere)
    {
        if (!AGiven.empty())
            giveAgain(AChild, AGiven.front());
        dialogs.clearMessages();
        AChild->SpeedButtonRetornar->click();
        waitIdle();
        const QStringList said = dialogs.messageTexts();
        dialogs.clearMessages();
        if (closeSaidRefusal(said))
            m_faltas << AWhere + QStringLiteral(", Retornar: ") + said.join(u'|');
        if (!AChild->IsListTabActive())
            m_faltas << AWhere + QStringLiteral(", Retornar: still on the record");
        ++m_retornos;
    }

    // Each value given to the record's own edits given again: "Novo" answered "Sim" shows a
    // blank record, refusing nothing; then, with a value left in that record, "Retornar" (its
    // question answered "Não") goes back to the list.
    void leaveRecord(TFormBaseMetodoCadastro *AForm, const std::vector<TGiven> &AGiven)
    {
        for (const TGiven &given : AGiven) {
            if (AForm->IsListTabActive() || !IsClickable(AForm->SpeedButtonNovoEdicao))
                break;
            if (!giveAgain(AForm, given))
                continue;
            novoAsks(AForm->SpeedButtonNovoEdicao, given.Edit, kYes, given.Where);
            if (!AForm->IsListTabActive() && !AForm->EditID->text().isEmpty())
                m_faltas << given.Where + QStringLiteral(", Novo answered Sim: the record stays");
        }
        if (AGiven.empty() || AForm->IsListTabActive() || !IsClickable(AForm->SpeedButtonRetornar)
            || !giveAgain(AForm, AGiven.front()))
            return;
        AForm->SpeedButtonRetornar->click();
        waitIdle();
        const QStringList said = dialogs.messageTexts();
        dialogs.clearMessages();
        const QString &where = AGiven.front().Where;
        if (closeSaidRefusal(said) || !said.contains(kSaveQuestion))
            m_faltas << where + QStringLiteral(", Retornar: ") + said.join(u'|');
        if (!AForm->IsListTabActive())
            m_faltas << where + QStringLiteral(", Retornar answered Não: still on the record");
        ++m_retornos;
    }

    void walkRegistration(TFormBaseMetodoCadastro *AForm, const QString &AName)
    {
        SearchUntilAnyRow(AForm);
        if (TFrameBaseAdapterCadastro *row = FirstEditableRow(AForm->VertScrollBoxDados))
            row->SpeedButtonEdit->click();
        else if (AForm->SpeedButtonNovo->isVisible())
            AForm->SpeedButtonNovo->click();
        waitIdle();
        dialogs.clearMessages();
        if (AForm->IsListTabActive())
            return;
        // A stored record saved first, where the seed's record can be: the close then asks only
        // for what changed since, and so reads what each edit holds.
        if (!AForm->IsSubForm() && !AForm->EditID->text().isEmpty()
            && IsClickable(AForm->SpeedButtonSalvar)) {
            AForm->SpeedButtonSalvar->click();
            waitIdle();
            if (dialogs.messageTexts() == QStringList { kSuccess })
                ++m_saved;
            dialogs.clearMessages();
        }
        std::vector<TGiven> given;
        walkRecord(AForm, AForm, AName, 1, &given);
        if (!AForm->IsSubForm())
            leaveRecord(AForm, given);
        else if (!AForm->IsListTabActive() && IsClickable(AForm->SpeedButtonRetornar))
            retornarChild(AForm, given, AName);
    }

    // A view or dialog: its edits and date edits, found in it (and, docked, in the main window's
    // part it moved there). Closed with a value left, it asks (and keeps the value on "Não",
    // closes on "Sim") or closes at once.
    void walkView(TFormBaseView *AView, QWidget *APanel, const QString &AName)
    {
        std::vector<QPointer<QLineEdit>> edits;
        for (QWidget *root : { static_cast<QWidget *>(AView), APanel })
            if (root)
                for (QLineEdit *edit : root->findChildren<QLineEdit *>())
                    if ((qobject_cast<TDateEdit *>(edit) || TItemControl::Of(edit))
                        && std::find(edits.cbegin(), edits.cend(), edit) == edits.cend())
                        edits.emplace_back(edit);
        QPointer<TFormBaseView> view(AView);
        giveEach(
            edits,
            {},
            [this, view](QLineEdit *AEdit, const QString &AWhere) {
                // A view still reading (a list, a lookup) keeps its close button off until it has.
                const bool clickable
                    = waitFor([&view] { return !view || IsClickable(view->SpeedButtonClose); });
                if (!view)
                    return;
                if (!clickable) {
                    m_faltas << AWhere + QStringLiteral(", close: never clickable");
                    return;
                }
                const QString typed = AEdit->displayText();
                QStringList said;
                bool closed = pressClose(view, kNo, said);
                if (closeSaidRefusal(said))
                    m_faltas << AWhere + QStringLiteral(", close: ") + said.join(u'|');
                if (!closeSaidQuestion(said)) {
                    if (!closed)
                        m_faltas << AWhere + QStringLiteral(", close: not closed");
                    return;
                }
                ++m_viewQuestions;
                if (closed || !AEdit->isVisible() || AEdit->displayText() != typed)
                    m_faltas << AWhere + QStringLiteral(", close answered Não: ")
                            + (closed ? QStringLiteral("closed") : QStringLiteral("value lost"));
                closed = pressClose(view, kYes, said);
                if (closeSaidRefusal(said) || !closed)
                    m_faltas << AWhere + QStringLiteral(", close answered Sim: ") + said.join(u'|')
                            + (closed ? QString() : QStringLiteral(" (open)"));
            },
            AName);
    }

    QStringList m_faltas;
    QStringList m_notRefused;
    LiveWidgets m_given;
    std::map<QString, int> m_kinds;
    int m_novos = 0;
    int m_novosSim = 0;
    int m_retornos = 0;
    int m_viewQuestions = 0;
    int m_saved = 0;
};

TEST_F(CloseWithInvalidValueTest, EveryCloseAndDiscardAsksAndNeverRefusesAValue)
{
    driveEveryRegisteredWindow([this](TFormBaseMetodoCadastro *AForm,
                                      const QString &AName) { walkRegistration(AForm, AName); },
                               [this](QWidget *AView, QWidget *APanel, const QString &AName) {
                                   if (auto *view = dynamic_cast<TFormBaseView *>(AView))
                                       walkView(view, APanel, AName);
                               });
    EXPECT_TRUE(m_faltas.isEmpty()) << m_faltas.join(u'\n').toStdString();
    // The drive reached every kind of value, the dialogs that ask, every step that drops work.
    for (const char *kind : { "date edit",
                              "time",
                              "date",
                              "competence",
                              "day and month",
                              "amount in parentheses",
                              "amount too long",
                              "whole number" })
        EXPECT_GT(m_kinds[QString::fromLatin1(kind)], 0) << kind;
    EXPECT_GT(m_viewQuestions, 0);
    EXPECT_GT(m_novos, 0);
    EXPECT_GT(m_novosSim, 0);
    EXPECT_GT(m_retornos, 0);
    EXPECT_GT(m_saved, 0);
    RecordProperty("editsGiven", m_given.count());
    RecordProperty("notRefused", m_notRefused.join(u',').toStdString());
    RecordProperty("novoAnsweredNo", m_novos);
    RecordProperty("novoAnsweredYes", m_novosSim);
    RecordProperty("retornar", m_retornos);
    RecordProperty("closesAsked", m_viewQuestions);
    RecordProperty("recordsSavedFirst", m_saved);
}

} // namespace
