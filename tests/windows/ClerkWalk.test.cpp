#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Form.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Base.Form.View.h"
#include "App.Form.Principal.h"
#include "App.Lib.Application.h"
#include "App.Lib.ForcaSenha.h"
#include "App.Lib.Menu.Grupo.h"
#include "Common.Base.ClassInfo.h"

#include "DateEdit.h"
#include "Edit.h"
#include "Layouts.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "DemoBackend.h"
#include "support/FakeConnection.h"
#include "support/MainWindowDrive.h"
#include "support/RegisteredWindows.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QFocusEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every registration window walked as a clerk walks it, against the stand-in back end.
class ClerkWalkTest : public MainWindowDrive
{
protected:
    ClerkWalkTest()
        : MainWindowDrive({ .Activate = true })
    { }

    static QStringList windows() { return RegisteredWindowNames(); }
    // What the window said since the last look, as "window / step: message".
    QStringList said(const QString &AWhere)
    {
        QStringList texts;
        for (const QString &text : dialogs.messageTexts())
            texts << AWhere + QStringLiteral(": ") + text;
        dialogs.clearMessages();
        return texts;
    }

    // As said, but a change of the date being asked about is the window's to ask.
    QStringList asked(const QString &AWhere)
    {
        QStringList texts;
        for (const QString &text : dialogs.messageTexts())
            if (!text.startsWith(QStringLiteral("QUESTION:Realmente deseja alterar")))
                texts << AWhere + QStringLiteral(": ") + text;
        dialogs.clearMessages();
        return texts;
    }
};

// A stored record opened, its groups shown, and nothing typed: the registration button of a
// lookup reaching the window, and "Novo", take it without the question; so does a blank new
// record nobody typed into.
TEST_F(ClerkWalkTest, NothingTypedIsNeverAskedFor)
{
    QStringList faults;
    int childRowsOpened = 0;
    for (const QString &name : windows()) {
        TFormBaseMetodoCadastro *form = openRegistration(name);
        if (!form)
            continue;
        dialogs.clearMessages();
        SearchUntilEditableRow(form);
        dialogs.clearMessages();
        if (TFrameBaseAdapterCadastro *row = FirstEditableRow(form->VertScrollBoxDados)) {
            row->SpeedButtonEdit->click();
            waitIdle();
            dialogs.clearMessages();
            if (!form->IsListTabActive()) {
                // Each group shown, and the first row of a child list opened and left.
                for (const auto &group : form->ListMenuGrupo()) {
                    group->Click();
                    waitIdle();
                    TFrameBaseAdapterCadastro *childRow = nullptr;
                    for (TFrameBaseAdapterCadastro *candidate :
                         form->RectanglePrincipal->findChildren<TFrameBaseAdapterCadastro *>())
                        if (candidate->isVisible() && candidate->SpeedButtonEdit->isVisible()
                            && !form->VertScrollBoxDados->isAncestorOf(candidate)) {
                            childRow = candidate;
                            break;
                        }
                    auto *child = childRow
                        ? dynamic_cast<TFormBaseMetodoCadastro *>(TFormBase::OwnerOf(childRow))
                        : nullptr;
                    if (!child || child == form)
                        continue;
                    dialogs.clearMessages();
                    childRow->SpeedButtonEdit->click();
                    waitIdle();
                    ++childRowsOpened;
                    dialogs.clearMessages();
                    if (child->SpeedButtonRetornar->isVisible()) {
                        child->SpeedButtonRetornar->click();
                        waitIdle();
                    }
                    faults << said(name + QStringLiteral(" / ") + group->Text()
                                   + QStringLiteral(", child row opened and left"));
                }
                dialogs.clearMessages();
                form->MayReopenForLookup();
                faults << said(name + QStringLiteral(" / stored record, lookup"));
                if (form->SpeedButtonNovoEdicao->isVisible()) {
                    form->SpeedButtonNovoEdicao->click();
                    waitIdle();
                    faults << said(name + QStringLiteral(" / stored record, Novo"));
                }
            }
        }
        if (form->SpeedButtonNovoEdicao->isVisible() && !form->IsListTabActive()) {
            // The blank record "Novo" opened.
            form->MayReopenForLookup();
            faults << said(name + QStringLiteral(" / new record, lookup"));
        }
        closeRegistration(form);
        dialogs.clearMessages();
    }
    // The walk reached stored child rows, not only empty lists.
    EXPECT_GT(childRowsOpened, 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// Every date edit a clerk reaches typed digit by digit, confirmed with Enter while in part, left
// and cleared: in every window as it opens (a list's filter bar shown, an action or report
// window) and in a registration window's new record, group by group. Nothing is said while the
// date is being typed or left; Enter on it may refuse it, naming the field, never anything else.
TEST_F(ClerkWalkTest, ADateBeingTypedIsNeverRefusedWhileTyping)
{
    QStringList faults;
    int typed = 0;
    const auto walkDates = [&](QWidget *ARoot, const QString &AName, const auto &AShowAll) {
        QList<TDateEdit *> edits;
        const auto visibleEdits = [&] {
            for (TDateEdit *edit : ARoot->findChildren<TDateEdit *>())
                if (edit->isVisible() && !edits.contains(edit))
                    edits << edit;
            return false;
        };
        visibleEdits();
        AShowAll(visibleEdits);
        dialogs.clearMessages();
        for (TDateEdit *edit : edits) {
            if (!edit->isVisible())
                AShowAll([edit] { return edit->isVisible(); });
            if (!edit->isVisible() || !edit->isEnabled() || edit->isReadOnly())
                continue;
            const QString where = AName + QStringLiteral(" / ") + edit->objectName();
            edit->setFocus();
            edit->setIsEmpty(true);
            waitIdle();
            dialogs.clearMessages();
            edit->setCursorPosition(0);
            ++typed;
            for (const QChar digit : QStringLiteral("1503202")) {
                typeText(edit, QString(digit));
                waitIdle();
            }
            faults << asked(where + QStringLiteral(" typed"));
            // (A sub-view is bound by the window that opens it with its presenter.)
            if (edit->caption().trimmed().isEmpty() && !AName.startsWith(u"TFormSubView"))
                faults << where + QStringLiteral(": no caption to name it by");
            pressKey(edit, Qt::Key_Return);
            waitIdle();
            for (const QString &text : dialogs.messageTexts())
                if (text
                        != QStringLiteral("WARNING:O campo %1 não possui um valor válido.")
                               .arg(edit->caption())
                    && !text.startsWith(QStringLiteral("QUESTION:Realmente deseja alterar")))
                    faults << where + QStringLiteral(" Enter: ") + text;
            dialogs.clearMessages();
            // A list searched with a filter date in part refuses it, naming it.
            if (auto *form = dynamic_cast<TFormBaseMetodoCadastro *>(TFormBase::OwnerOf(edit));
                form && form->IsListTabActive() && form->SearchEditButtonPesquisar->isVisible()) {
                form->SearchEditButtonPesquisar->click();
                waitIdle();
                for (const QString &text : dialogs.messageTexts())
                    if (text
                        != QStringLiteral("WARNING:O campo %1 não possui um valor válido.")
                               .arg(edit->caption()))
                        faults << where + QStringLiteral(" searched: ") + text;
                dialogs.clearMessages();
            }
            // Left in part: the next field takes the focus.
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(edit, &out);
            waitIdle();
            faults << said(where + QStringLiteral(" left"));
            edit->setIsEmpty(true);
            waitIdle();
            faults << asked(where + QStringLiteral(" cleared"));
        }
    };
    for (const QString &name : windows()) {
        TApplicationZunta &application = TApplicationZunta::GetInstance();
        application.OpenForm(nullptr, name);
        waitIdle();
        dialogs.clearMessages();
        TFormBaseView *view = application.FormOpened(name);
        if (!view) {
            std::unique_ptr<TFormBase> window(TFormBase::CreateForm(name));
            if (!window)
                continue;
            window->show();
            waitIdle();
            dialogs.clearMessages();
            walkDates(window.get(), name, [](const auto &) {});
            window.reset();
            waitIdle();
            FlushDeletes();
            dialogs.clearMessages();
            continue;
        }
        auto *form = dynamic_cast<TFormBaseMetodoCadastro *>(view);
        if (auto *filterButton = view->RectanglePrincipal->findChild<TSpeedButton *>(
                QStringLiteral("SpeedButtonFiltro"));
            filterButton && filterButton->isVisible()) {
            filterButton->click();
            waitIdle();
        }
        walkDates(
            view->RectanglePrincipal, name + QStringLiteral(" (as opened)"), [](const auto &) {});
        if (form && form->SpeedButtonNovo->isVisible()) {
            form->SpeedButtonNovo->click();
            waitIdle();
            dialogs.clearMessages();
            // Each group shown in turn, until the step asks no further.
            const auto groups = [&](const auto &ADone) {
                for (const auto &group : form->ListMenuGrupo()) {
                    group->Click();
                    waitIdle();
                    if (ADone())
                        return;
                }
            };
            walkDates(form->RectanglePrincipal, name, groups);
            // A stored record too, its child rows' own dates among them.
            form->SpeedButtonRetornar->click();
            waitIdle();
            dialogs.clearMessages();
            SearchUntilEditableRow(form);
            if (TFrameBaseAdapterCadastro *row = FirstEditableRow(form->VertScrollBoxDados);
                row && form->IsListTabActive()) {
                row->SpeedButtonEdit->click();
                waitIdle();
                dialogs.clearMessages();
                if (!form->IsListTabActive())
                    walkDates(form->RectanglePrincipal, name + QStringLiteral(" (stored)"), groups);
            }
        }
        view->ExecuteProcCloseForm();
        waitIdle();
        FlushDeletes();
        dialogs.clearMessages();
    }
    EXPECT_GT(typed, 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// A stored record opened and saved untouched is taken as it was read: no field of it, a number or
// a date shown as it was stored, is refused (a record of the seed that lacks a required field is
// passed for the next one listed). Saved, nothing is left to ask for.
TEST_F(ClerkWalkTest, AStoredRecordSavedUntouchedIsTaken)
{
    QStringList faults;
    for (const QString &name : windows()) {
        TFormBaseMetodoCadastro *form = openRegistration(name);
        if (!form)
            continue;
        QStringList refused;
        for (int listed = 0; listed < 3; ++listed) {
            SearchUntilEditableRow(form);
            dialogs.clearMessages();
            const QList<TFrameBaseAdapterCadastro *> rows = RowsWith(form->VertScrollBoxDados);
            if (listed >= rows.size())
                break;
            rows[listed]->SpeedButtonEdit->click();
            waitIdle();
            dialogs.clearMessages();
            if (form->IsListTabActive() || !form->SpeedButtonSalvar->isVisible()
                || !form->SpeedButtonSalvar->isEnabled())
                break;
            form->SpeedButtonSalvar->click();
            waitIdle();
            const bool saved = dialogs.messageTexts() == QStringList { kSuccess };
            QStringList invalid;
            for (const QString &text : dialogs.messageTexts())
                if (text.contains(QStringLiteral("não possui um valor válido")))
                    invalid << name + QStringLiteral(": ") + text;
            dialogs.clearMessages();
            if (!invalid.isEmpty()) {
                refused = invalid;
                form->SpeedButtonRetornar->click();
                waitIdle();
                dialogs.clearMessages();
                continue;
            }
            refused.clear();
            if (saved && !form->IsListTabActive()) {
                form->MayReopenForLookup();
                faults << said(name + QStringLiteral(" / after its save, lookup"));
                if (form->SpeedButtonNovoEdicao->isVisible()) {
                    form->SpeedButtonNovoEdicao->click();
                    waitIdle();
                    faults << said(name + QStringLiteral(" / after its save, Novo"));
                }
            }
            break;
        }
        faults << refused;
        dialogs.clearMessages();
        closeRegistration(form);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

// A stored record whose child list's "+" was pressed in each group, nothing typed in the blank
// row: the record's save passes that row by, never refuses it nor stores it.
TEST_F(ClerkWalkTest, ABlankChildRowNobodyTouchedIsPassedByTheSave)
{
    QStringList faults;
    int blankRows = 0;
    for (const QString &name : windows()) {
        TFormBaseMetodoCadastro *form = openRegistration(name);
        if (!form || form->ListSubCadastros().empty())
            continue;
        SearchUntilEditableRow(form);
        TFrameBaseAdapterCadastro *row = FirstEditableRow(form->VertScrollBoxDados);
        if (!row) {
            closeRegistration(form);
            continue;
        }
        row->SpeedButtonEdit->click();
        waitIdle();
        if (form->IsListTabActive() || !form->SpeedButtonSalvar->isVisible()) {
            closeRegistration(form);
            continue;
        }
        // Saved once as read: a record of the seed the save refuses anyway tells nothing here.
        dialogs.clearMessages();
        form->SpeedButtonSalvar->click();
        waitIdle();
        if (dialogs.messageTexts() != QStringList { kSuccess }) {
            dialogs.clearMessages();
            closeRegistration(form);
            continue;
        }
        QStringList opened;
        for (const auto &group : form->ListMenuGrupo()) {
            group->Click();
            waitIdle();
            for (const QPointer<TFormBaseMetodoCadastro> &child : form->ListSubCadastros())
                if (child && child->IsListTabActive() && child->SpeedButtonNovo->isVisible()
                    && child->SpeedButtonNovo->isEnabled()
                    && !opened.contains(child->objectName())) {
                    child->SpeedButtonNovo->click();
                    waitIdle();
                    if (!child->IsListTabActive()) {
                        opened << child->objectName();
                        ++blankRows;
                    }
                }
        }
        dialogs.clearMessages();
        form->SpeedButtonSalvar->click();
        waitIdle();
        if (dialogs.messageTexts() != QStringList { kSuccess })
            faults << name + QStringLiteral(" (") + opened.join(u',') + QStringLiteral("): ")
                    + dialogs.messageTexts().join(u'|');
        dialogs.clearMessages();
        closeRegistration(form);
    }
    EXPECT_GT(blankRows, 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace
