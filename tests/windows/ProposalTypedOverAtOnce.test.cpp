#include "App.Base.Adapter.Cadastro.h"
#include "App.Base.Form.MetodoCadastro.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Menu.Grupo.h"

#include "Edit.h"
#include "SpeedButton.h"

#include "support/MainWindowDrive.h"
#include "support/RegisteredWindows.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QPointer>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Every registration window and each child window of a stored record, as a clerk goes through
// new rows with the focus in the record's first control: "+" over a new record, and a save and
// "+". Each edit the window fills by code while it has the focus (a proposed amount, a default)
// shows what it was given selected, and a digit typed at once takes its place, never follows it.
class ProposalTypedOverAtOnceTest : public MainWindowDrive
{
protected:
    ProposalTypedOverAtOnceTest()
        : MainWindowDrive({ .Size = kOfficeScreen, .Activate = true, .CloseModals = true })
    { }

    // From now on, each bound edit of the window that is given a text while it has the focus.
    void watch(TFormBaseMetodoCadastro *AForm)
    {
        m_filled.clear();
        m_watching = std::make_unique<QObject>();
        for (const auto &binding : AForm->Presenter()->ManagerControls().ListControlsFill())
            if (auto *edit = qobject_cast<TEdit *>(binding->Control()))
                QObject::connect(edit,
                                 &QLineEdit::textChanged,
                                 m_watching.get(),
                                 [this, edit = QPointer<TEdit>(edit)] {
                                     if (edit && edit->hasFocus())
                                         m_filled.insert(edit.data());
                                 });
    }

    // The edit with the focus, when the window filled it meanwhile: typed over at once.
    void typeOver(const QString &AWhere)
    {
        m_watching.reset();
        auto *edit = qobject_cast<TEdit *>(QApplication::focusWidget());
        if (!edit || !m_filled.contains(edit) || edit->text().isEmpty())
            return;
        const QString filled = edit->text();
        const QString where = AWhere + QStringLiteral(": ") + edit->objectName();
        reached << where;
        if (edit->selectedText() != filled)
            faults << where + QStringLiteral(" holds \"") + filled + QStringLiteral("\" with \"")
                    + edit->selectedText() + QStringLiteral("\" selected");
        typeText(edit, QStringLiteral("7"));
        waitIdle();
        if (edit->text().startsWith(filled))
            faults << where + QStringLiteral(" \"7\" typed over \"") + filled
                    + QStringLiteral("\" shows \"") + edit->text() + u'"';
        dialogs.clearMessages();
    }

    // The window's first control, given the focus on the record tab; null when there is none to
    // type into.
    static TEdit *focusFirst(TFormBaseMetodoCadastro *AForm)
    {
        auto *edit = qobject_cast<TEdit *>(AForm->ControlFocus());
        if (AForm->IsListTabActive() || !edit || !edit->isVisible() || !edit->isEnabled()
            || edit->isReadOnly())
            return nullptr;
        edit->setFocus(Qt::OtherFocusReason);
        waitIdle();
        return edit->hasFocus() ? edit : nullptr;
    }

    void click(TSpeedButton *AButton)
    {
        AButton->click();
        waitIdle();
        dialogs.clearMessages();
    }

    // A new record started from the list; with the focus in its first control, "+" over it, then
    // (in a child window, whose save stores the row with its parent) a save and "+".
    void newRows(TFormBaseMetodoCadastro *AForm, const QString &AWhere)
    {
        if (!AForm->IsListTabActive() || !IsClickable(AForm->SpeedButtonNovo))
            return;
        click(AForm->SpeedButtonNovo);
        if (focusFirst(AForm)) {
            watch(AForm);
            click(AForm->SpeedButtonNovoEdicao);
            typeOver(AWhere + QStringLiteral(" \"+\" over a new record"));
        }
        if (AForm->IsSubForm() && !AForm->IsListTabActive()) {
            // The row stored as the window proposes it, the digit typed in place of the first
            // control's; a window that starts the next row at once fills it meanwhile.
            focusFirst(AForm);
            watch(AForm);
            click(AForm->SpeedButtonSalvar);
            typeOver(AWhere + QStringLiteral(" a save"));
            if (focusFirst(AForm)) {
                watch(AForm);
                click(AForm->SpeedButtonNovoEdicao);
                typeOver(AWhere + QStringLiteral(" a save and \"+\""));
            }
        }
        m_watching.reset();
        if (!AForm->IsListTabActive())
            click(AForm->SpeedButtonRetornar);
    }

    QStringList faults;
    QStringList reached;

private:
    QSet<const TEdit *> m_filled;
    std::unique_ptr<QObject> m_watching;
};

TEST_F(ProposalTypedOverAtOnceTest, AValueFilledInTheFocusedEditIsReplacedByWhatIsTyped)
{
    for (const QString &name : RegisteredWindowNames()) {
        TFormBaseMetodoCadastro *form = openRegistration(name);
        if (!form)
            continue;
        // Each child window's new rows under a stored record.
        SearchUntilEditableRow(form);
        if (TFrameBaseAdapterCadastro *row = FirstEditableRow(form->VertScrollBoxDados)) {
            click(row->SpeedButtonEdit);
            for (std::size_t i = 0; !form->IsListTabActive() && i < form->ListMenuGrupo().size();
                 ++i) {
                TButtonGrupoMenu *grupo = form->ListMenuGrupo()[i].get();
                grupo->Click();
                waitIdle();
                dialogs.clearMessages();
                QPointer<TFormBaseMetodoCadastro> child
                    = dynamic_cast<TFormBaseMetodoCadastro *>(grupo->FormSubCadastro.data());
                if (child && child != form)
                    newRows(child, name + QStringLiteral(" / ") + grupo->Text());
            }
            if (!form->IsListTabActive())
                click(form->SpeedButtonRetornar);
        }
        newRows(form, name);
        closeRegistration(form);
        dialogs.clearMessages();
    }
    // The drive reached the proposal of an order's payment lines.
    EXPECT_TRUE(std::any_of(reached.cbegin(), reached.cend(), [](const QString &AWhere) {
        return AWhere.startsWith(QStringLiteral("TFormCadastroOrdemServico"))
            && AWhere.endsWith(QStringLiteral(": EditValor"));
    })) << reached.join(u'\n').toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    RecordProperty("editsTypedOver", int(reached.size()));
}

} // namespace
