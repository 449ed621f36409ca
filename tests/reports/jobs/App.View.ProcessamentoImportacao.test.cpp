/*
 * Tests the post-import processing window: its checks before sending, the POST body, the shown
 * failures, a typed contract lookup and opening from a contract's side menu.
 * RegistrationWindowFixture opens the window for "/processamento-importacao". Tests tick debit or
 * credit, script the confirmation through dialogs, click Gerar and inspect the last POST with
 * lastPost(). envios() counts POSTs, which shows whether a refused or cancelled click sent
 * nothing.
 */
#include "App.View.ProcessamentoImportacao.h"

#include "App.Adapter.Frame.Contrato.h"
#include "App.Lib.Button.h"
#include "App.Lib.Contrato.Acoes.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FormMenuPrint.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Theme.h"
#include "App.Presenter.ProcessamentoImportacao.h"

#include "Align.h"
#include "CheckBox.h"
#include "Layouts.h"
#include "Edit.h"
#include "Events.h"
#include "Shapes.h"

#include "support/MenuPrintChoice.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QGroupBox>
#include <QJsonObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

const QString kConfirma
    = QStringLiteral("QUESTION:Confirma gerar o processamento dos dados selecionados?");
// Both the fixture's list path and the path that Gerar posts to.
const char *const kProcessamento = "/processamento-importacao";

class ProcessamentoImportacaoTest
    : public RegistrationWindowFixture<TFormViewProcessamentoImportacao, TFrameBaseAdapter>
{
protected:
    ProcessamentoImportacaoTest()
        : RegistrationWindowFixture("TFormViewProcessamentoImportacao", kProcessamento)
    { }

    std::size_t envios() { return demo.backend().count("POST", kProcessamento); }
};

TEST_F(ProcessamentoImportacaoTest, NothingChosenWarnsWithoutAskingOrSending)
{
    // The credit group is hidden at first. With neither side ticked, Gerar warns without a
    // question and sends nothing.
    EXPECT_FALSE(form->GroupBoxParcelasEmCredito->isVisible());
    form->RectangleGerar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { "WARNING:Preencha corretamente as informações." });
    EXPECT_EQ(envios(), 0u);
}

TEST_F(ProcessamentoImportacaoTest, GerarTakesTheThemesButtonColour)
{
    TThemeApp &theme = TApplicationZunta::GetInstance().ThemeApp();
    // The colours are saved so that they can be restored below. A failing EXPECT_EQ does not
    // return, so the restore always runs.
    const TColorApp cores = theme.ColorApp();
    theme.ColorApp().PrimaryColor = 0xFF654321;
    // The theme is applied once, as the window is created.
    std::unique_ptr<TFormViewProcessamentoImportacao> outra(
        TFormBase::Create<TFormViewProcessamentoImportacao>());
    EXPECT_EQ(outra->RectangleGerar->fillColor(), 0xFF654321u);
    theme.ColorApp() = cores;
}

TEST_F(ProcessamentoImportacaoTest, TheDebitSideAloneGoesForEveryContract)
{
    form->CheckBoxProcessarParcelasEmDebito->setChecked(true);
    // Answering No sends nothing. The second attempt answers Yes.
    dialogs.answerQuestion(kNo);
    form->RectangleGerar->click();
    waitIdle();
    EXPECT_EQ(envios(), 0u);

    dialogs.clearMessages();
    dialogs.answerQuestion(kYes);
    form->RectangleGerar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kConfirma, kSuccess }));
    const QJsonObject corpo = lastPost();
    EXPECT_TRUE(corpo.value("processarParcelasEmDebito").toBool());
    // The defaults passed to toBool and toInteger differ from the expected values, so a missing
    // key fails instead of passing as false or 0.
    EXPECT_FALSE(corpo.value("processarParcelasEmCredito").toBool(true));
    // A contract id of 0 in the body means every contract.
    EXPECT_EQ(corpo.value("idContrato").toInteger(-1), 0);
    EXPECT_EQ(corpo.value("idContaSaldoCredito").toInteger(-1), 0);
    EXPECT_EQ(corpo.value("listaFormaPagamentoSaldoCredito").toInteger(-1), 0);
    EXPECT_EQ(corpo.value("id").toInteger(-1), 0);
}

TEST_F(ProcessamentoImportacaoTest, AChosenAndThenClearedContractIsNotSent)
{
    TItemControl *contrato = form->Presenter().FindItemControl(QStringLiteral("EditContrato"));
    contrato->SetValueControl(QStringLiteral("751"));
    waitIdle();
    EXPECT_EQ(form->IdContrato(), 751);
    // Clearing the lookup resets IdContrato to 0, so the POST below names no contract.
    contrato->Clear();
    EXPECT_EQ(form->IdContrato(), 0);
    form->CheckBoxProcessarParcelasEmCredito->setChecked(true);
    dialogs.answerQuestion(kYes);
    form->RectangleGerar->click();
    waitIdle();
    EXPECT_EQ(lastPost().value("idContrato").toInteger(-1), 0);
    EXPECT_TRUE(lastPost().value("processarParcelasEmCredito").toBool());
}

// Name becomes the test name suffix, Status and Resposta are the back end's reply, and Mensagem is
// the message the window is expected to show.
struct TFalhaProcessamento
{
    const char *Name;
    int Status;
    const char *Resposta;
    const char *Mensagem;
};

class FalhaProcessamentoTest : public ProcessamentoImportacaoTest,
                               public ::testing::WithParamInterface<TFalhaProcessamento>
{
};

TEST_P(FalhaProcessamentoTest, IsShownAndTheWindowMaySendAgain)
{
    demo.backend().on(
        "POST", kProcessamento, FakeReply::text(GetParam().Resposta, GetParam().Status));
    form->CheckBoxProcessarParcelasEmDebito->setChecked(true);
    dialogs.answerQuestion(kYes);
    form->RectangleGerar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { kConfirma, QString::fromUtf8(GetParam().Mensagem) }));
    // Gerar stays enabled after a failure, so the same window can send again.
    EXPECT_TRUE(form->RectangleGerar->isEnabled());
}

// An empty 500 reply shows a generic error, while a text reply is shown as sent.
const TFalhaProcessamento kFalhasProcessamento[] = {
    { "EmptyReply",
      500,
      "",
      "ERROR:Houve um problema e não foi possível retornar a requisição solicitada." },
    { "ReplyText", 400, "WARNING:Não há dados importados.", "WARNING:Não há dados importados." },
};

INSTANTIATE_TEST_SUITE_P(Respostas,
                         FalhaProcessamentoTest,
                         ::testing::ValuesIn(kFalhasProcessamento),
                         [](const auto &info) { return std::string(info.param.Name); });

// A contract number typed into the lookup edit, with or without Enter, before "Gerar": it is
// looked up as typed and sent, or "Gerar" is refused; never sent as every contract (0).
struct ContratoDigitadoCase
{
    const char *name;
    const char *digitado;
    bool enter;
    std::int64_t enviado; // the contract sent; 0: nothing is asked nor sent
    // The messages expected in order. With enviado 0 the question never appears.
    QStringList mensagens;
};
// gtest prints a failing parameter by its name instead of dumping its bytes.
void PrintTo(const ContratoDigitadoCase &row, std::ostream *os)
{
    *os << row.name;
}

class ContratoDigitadoTest : public ProcessamentoImportacaoTest,
                             public ::testing::WithParamInterface<ContratoDigitadoCase>
{
protected:
    // A failure of a click is shown as the program shows it.
    void SetUp() override
    {
        // The handler is installed before the window opens and restored only after the base
        // TearDown, so every click in the test goes through it.
        m_handler = SetApplicationExceptionHandler(
            [](std::exception_ptr AFailure) { TDravikHandleException::Handle(AFailure); });
        ProcessamentoImportacaoTest::SetUp();
    }
    void TearDown() override
    {
        ProcessamentoImportacaoTest::TearDown();
        SetApplicationExceptionHandler(m_handler);
    }

private:
    TApplicationExceptionHandler m_handler;
};

TEST_P(ContratoDigitadoTest, IsLookedUpBeforeAnythingIsSent)
{
    const ContratoDigitadoCase &row = GetParam();
    form->CheckBoxProcessarParcelasEmDebito->setChecked(true);
    form->EditContrato->setFocus();
    typeText(form->EditContrato, QString::fromLatin1(row.digitado));
    // Without Enter the lookup must still be resolved before Gerar sends.
    if (row.enter)
        pressKey(form->EditContrato, Qt::Key_Return);
    waitIdle();
    dialogs.answerQuestion(kYes);
    form->RectangleGerar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), row.mensagens);
    // A refused Gerar ends the test here, because there is no body to inspect.
    if (row.enviado == 0) {
        EXPECT_EQ(envios(), 0u);
        return;
    }
    EXPECT_EQ(form->IdContrato(), row.enviado);
    EXPECT_EQ(lastPost().value("idContrato").toInteger(-1), row.enviado);
}

// The typed text is a lookup value, not the id: "1001" resolves to contract 750 in the seeded
// data. "98765" finds nothing, so Gerar warns twice and asks nothing.
const ContratoDigitadoCase kContratosDigitados[] = {
    { "TypedWithoutEnterAndFound", "1001", false, 750, { kConfirma, kSuccess } },
    { "TypedWithEnterAndFound", "1001", true, 750, { kConfirma, kSuccess } },
    { "TypedWithoutEnterAndNotFound",
      "98765",
      false,
      0,
      { QStringLiteral("WARNING:Informações não localizadas."),
        QStringLiteral("WARNING:O campo Contrato não possui um valor válido.\r\n") } },
};

INSTANTIATE_TEST_SUITE_P(Contratos,
                         ContratoDigitadoTest,
                         ::testing::ValuesIn(kContratosDigitados),
                         [](const auto &info) { return std::string(info.param.name); });

// The window as the contract's side menu opens it: hosted, locked on the contract.
TEST_F(ProcessamentoImportacaoTest, FromTheContractMenuTheContractIsLockedAndSent)
{
    TContratoAcoesContexto contexto;
    contexto.IdContrato = 750;
    contexto.NomeTitular = QStringLiteral("MARIA APARECIDA SOUZA");
    // Opens the contract's side menu. openMenuPrint then returns its print menu.
    TContratoAcoes(contexto).MenuLateral();
    TFormMenuPrint *menu = openMenuPrint();
    ASSERT_NE(menu, nullptr);

    // Played while the hosted window shows; a window left open fails the test and is closed.
    bool visto = false;
    // The timer fires every 10 ms and looks for the hosted window, which is any window of this
    // class other than the fixture's that has Gerar visible.
    QTimer passo;
    QObject::connect(&passo, &QTimer::timeout, [&] {
        TFormViewProcessamentoImportacao *hospedada = nullptr;
        for (QWidget *widget : QApplication::allWidgets())
            if (auto *found = dynamic_cast<TFormViewProcessamentoImportacao *>(widget))
                if (found != form && found->RectangleGerar->isVisible())
                    hospedada = found;
        // visto makes the step run once even if the timer fires again before stop takes effect.
        if (!hospedada || visto)
            return;
        visto = true;
        passo.stop();
        waitIdle();
        // The locked lookup shows the holder's name from the context and cannot be edited.
        EXPECT_EQ(hospedada->EditContrato->text(), QStringLiteral("MARIA APARECIDA SOUZA"));
        EXPECT_FALSE(hospedada->EditContrato->isEnabled());
        hospedada->CheckBoxProcessarParcelasEmDebito->setChecked(true);
        dialogs.answerQuestion(kYes);
        hospedada->RectangleGerar->click();
        // The hosted window is closed only after its one POST has arrived.
        ASSERT_TRUE(waitFor([this] { return envios() == 1; }));
        waitIdle();
        hospedada->ExecuteProcCloseForm();
    });
    passo.start(10);
    for (TSimpleButton *button : menu->Buttons())
        if (button->Text() == QStringLiteral("Processamento Pós-Importação")) {
            // The layout is realigned so the button has geometry, then it is clicked at its
            // centre.
            RealignAll(button->Layout()->window());
            clickAt(button->Rectangle(), button->Rectangle()->rect().center());
            break;
        }
    waitIdle();
    // visto being true proves that the hosted window appeared and the timer step ran.
    EXPECT_TRUE(visto);
    // The contract from the menu context is sent, not 0.
    EXPECT_EQ(lastPost().value("idContrato").toInteger(), 750);
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kConfirma, kSuccess }));
}

} // namespace
