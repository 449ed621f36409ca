/*
 * Drives the password-change dialog through real widget input. Each test builds a fresh dialog for
 * user 57, types into its two edits, presses the save or cancel button with a mouse click, and
 * reads the outcome from the message label, the strength label, the dialog's visibility and the
 * ScriptedDialogs recorder. All helpers work on the one dialog pointer, and digitar empties both
 * edits before typing, so each save attempt starts from known fields. Refusals are expected in the
 * dialog's own label, while the cancel question goes through the scripted message boxes.
 */
#include "App.Lib.Form.TrocaSenha.h"

#include "App.Lib.Application.h"
#include "App.Lib.Message.Form.h"
#include "Align.h"
#include "Edit.h"
#include "Label.h"
#include "SpeedButton.h"

#include "ScriptedDialogs.h"
#include "WaitFor.h"
#include "WidgetInput.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The dialog shown for user 57. This program has no users' presenter, so a save that passes the
// checks fails in the dialog (the whole change runs against the stand-in back end in the people
// tests).
class FormTrocaSenhaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The dialog is held by a unique_ptr rather than left to Qt parenting, so TearDown can
        // free it at a chosen moment.
        troca.reset(TFormBase::Create<TFormTrocaSenha>());
        troca->SetIdUsuario(57);
        troca->show();
    }
    void TearDown() override
    {
        // The dialog is freed first and the application instance reset after it, so the next test
        // starts with a new instance and no dialog left from this one.
        troca.reset();
        TApplicationZunta::ResetInstance();
    }

    // Clicks at the button's centre, so the save runs through the real mouse path rather than a
    // direct call.
    void gravar() { clickAt(troca->SpeedButtonGravar, troca->SpeedButtonGravar->rect().center()); }
    void digitar(const QString &senha, const QString &confirmacao)
    {
        // Both edits are emptied before typing, so a second call does not build on text left by an
        // earlier one.
        troca->EditSenha->clear();
        troca->EditConfirmacaoSenha->clear();
        typeText(troca->EditSenha, senha);
        typeText(troca->EditConfirmacaoSenha, confirmacao);
    }
    QString mensagem() const
    {
        // A hidden label counts as no message, so text left over from an earlier refusal cannot
        // pass for a current one.
        return troca->LabelMensagem->isVisible() ? troca->LabelMensagem->text() : QString();
    }

    // Answers and records the message boxes raised during a test; the cancel test scripts its
    // answers here.
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormTrocaSenha> troca;
};

TEST_F(FormTrocaSenhaTest, ShowsTheStrengthOfThePasswordAsItIsTyped)
{
    EXPECT_EQ(troca->windowTitle(), QStringLiteral("Troca de Senha"));
    EXPECT_TRUE(troca->EditSenha->password());
    EXPECT_TRUE(troca->LabelForcaSenha->text().isEmpty());
    EXPECT_FALSE(troca->LabelMensagem->isVisible());

    typeText(troca->EditSenha, QStringLiteral("abc"));
    EXPECT_EQ(troca->LabelForcaSenha->text(), QStringLiteral("Fraca"));
    EXPECT_EQ(troca->LabelForcaSenha->fontColor(), TAlphaColors::Orange);

    // Once the password holds letters and digits, the rating moves from Fraca in orange to Segura
    // in green.
    typeText(troca->EditSenha, QStringLiteral("defgh12"));
    EXPECT_EQ(troca->LabelForcaSenha->text(), QStringLiteral("Segura"));
    EXPECT_EQ(troca->LabelForcaSenha->fontColor(), TAlphaColors::Green);

    // The confirmation recomputes the first edit's level and hides the last refusal.
    gravar();
    // The password is strong but the confirmation is empty, so the refusal asks for both fields.
    EXPECT_EQ(mensagem(), QStringLiteral("WARNING:Preencha a senha e a confirmação de senha."));
    typeText(troca->EditConfirmacaoSenha, QStringLiteral("a"));
    EXPECT_FALSE(troca->LabelMensagem->isVisible());
    EXPECT_EQ(troca->LabelForcaSenha->text(), QStringLiteral("Segura"));

    troca->EditSenha->clear();
    // An empty password rates 0, and the strength label is then blank.
    EXPECT_EQ(troca->CalcularForcaSenha(), 0);
    EXPECT_TRUE(troca->LabelForcaSenha->text().isEmpty());
}

TEST_F(FormTrocaSenhaTest, RefusalsStayInTheDialog)
{
    gravar();
    // With both edits empty, the strength refusal comes rather than the one asking for both
    // fields, so strength is checked before completeness.
    EXPECT_EQ(mensagem(),
              QStringLiteral("WARNING:A senha precisa estar num nível mínimo de aceitável."));
    digitar(QStringLiteral("abc"), QStringLiteral("abc"));
    gravar();
    EXPECT_EQ(mensagem(),
              QStringLiteral("WARNING:A senha precisa estar num nível mínimo de aceitável."));
    // Blanks are never stored: ten of them rate and refuse as the empty password they are.
    digitar(QStringLiteral("          "), QStringLiteral("          "));
    EXPECT_TRUE(troca->LabelForcaSenha->text().isEmpty());
    gravar();
    EXPECT_EQ(mensagem(),
              QStringLiteral("WARNING:A senha precisa estar num nível mínimo de aceitável."));
    // The two passwords differ only in their last character, which is enough to reach the
    // comparison refusal.
    digitar(QStringLiteral("Funeral#2024"), QStringLiteral("Funeral#2025"));
    gravar();
    EXPECT_EQ(mensagem(),
              QStringLiteral("WARNING:A confirmação de senha está diferente da senha."));
    // Accepted by the checks; the save's failure is written in the dialog too.
    digitar(QStringLiteral("Funeral#2024"), QStringLiteral("Funeral#2024 "));
    gravar();
    EXPECT_EQ(mensagem(), QStringLiteral("ERROR:Troca de senha indisponível."));

    // After every refusal and the failed save, the dialog is still open, no change is flagged and
    // no message box was raised.
    EXPECT_TRUE(troca->isVisible());
    EXPECT_FALSE(troca->IsModifyPassword());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(FormTrocaSenhaTest, CancelClosesOnlyWhenConfirmed)
{
    // The answers are used in order: the first cancel gets No and the dialog stays, the second
    // gets Yes and it closes.
    dialogs.answerQuestions({ mrNo, mrYes });
    clickAt(troca->SpeedButtonCancelar, troca->SpeedButtonCancelar->rect().center());
    EXPECT_TRUE(troca->isVisible());
    clickAt(troca->SpeedButtonCancelar, troca->SpeedButtonCancelar->rect().center());
    EXPECT_FALSE(troca->isVisible());
    EXPECT_FALSE(troca->IsModifyPassword());
    const QString question = QStringLiteral(
        "QUESTION:Ao cancelar a troca de senha, você não poderá\r\nacessar o sistema. Confirma a "
        "operação?");
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { question, question }));
}

// The dialog opens with the focus in the password: the password stands above its confirmation,
// and each caption rises above its edit and stays there once the edit holds text.
TEST_F(FormTrocaSenhaTest, PasswordComesFirstAndCaptionsStayAboveTypedText)
{
    auto captionOf = [&](TEdit *AEdit) {
        // Each caption is found by naming convention: "Label" followed by its edit's object name.
        return troca->findChild<TLabel *>(QStringLiteral("Label") + AEdit->objectName());
    };
    TLabel *captionSenha = captionOf(troca->EditSenha);
    TLabel *captionConfirmacao = captionOf(troca->EditConfirmacaoSenha);
    ASSERT_NE(captionSenha, nullptr);
    ASSERT_NE(captionConfirmacao, nullptr);
    auto above = [](TLabel *ACaption, TEdit *AEdit) {
        // Polls rather than reading once, so a caption that takes time to move still counts once
        // it is in place.
        return waitFor([&] { return ACaption->y() < AEdit->y(); });
    };

    troca->activateWindow();
    // Both calls make the window active, so the initial focus can actually land in the password
    // edit.
    QApplication::setActiveWindow(troca.get());
    ASSERT_TRUE(waitFor([&] { return troca->EditSenha->hasFocus(); }));
    // Lays the form out, so the y positions compared below are the real ones.
    RealignAll(troca.get());
    EXPECT_LT(troca->EditSenha->y(), troca->EditConfirmacaoSenha->y());
    EXPECT_TRUE(above(captionSenha, troca->EditSenha)) << "the dialog opened with the focus there";
    EXPECT_GT(captionConfirmacao->y(), troca->EditConfirmacaoSenha->y()) << "inside the empty edit";

    typeText(troca->EditSenha, QStringLiteral("Saudade#2026"));
    // Tab moves the focus to the confirmation, which should lift that caption even before it holds
    // text.
    pressKey(troca->EditSenha, Qt::Key_Tab);
    ASSERT_TRUE(troca->EditConfirmacaoSenha->hasFocus());
    EXPECT_TRUE(above(captionConfirmacao, troca->EditConfirmacaoSenha));
    typeText(troca->EditConfirmacaoSenha, QStringLiteral("Saudade#2026"));
    pressKey(troca->EditConfirmacaoSenha, Qt::Key_Tab);
    // After the last Tab the focus has left both edits, so only their text keeps the captions up.
    EXPECT_FALSE(troca->EditConfirmacaoSenha->hasFocus());
    EXPECT_TRUE(above(captionSenha, troca->EditSenha));
    EXPECT_TRUE(above(captionConfirmacao, troca->EditConfirmacaoSenha));
}

} // namespace
