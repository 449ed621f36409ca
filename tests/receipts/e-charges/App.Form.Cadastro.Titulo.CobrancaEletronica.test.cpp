#include "App.View.Sub.CobrancaEletronica.h"

#include "App.Adapter.Frame.CobrancaEletronica.h"
#include "App.Adapter.Frame.Titulo.h"
#include "App.Form.Cadastro.Titulo.h"
#include "App.Lib.Button.h"
#include "App.Lib.FormMenuPrint.h"

#include "Align.h"
#include "Label.h"
#include "Layouts.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "support/MenuPrintChoice.h"
#include "support/RegistrationWindowFixture.h"
#include "support/WidgetInput.h"

#include "../billing/WhenViewShown.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace receipts_app_form_cadastro_titulo_cobrancaeletronica {
namespace {

class TituloCobrancaEletronicaTest
    : public RegistrationWindowFixture<TFormCadastroTitulo, TTituloFrameAdapter>
{
protected:
    TituloCobrancaEletronicaTest()
        : RegistrationWindowFixture("TFormCadastroTitulo", "/titulo/complex")
    { }

    // "Visualizar Boleto" in the menu of instalment 1202's row, as the clerk clicks it.
    void visualizarBoleto()
    {
        search();
        TTituloFrameAdapter *frame = nullptr;
        // The loop has no break, so if several rows carried 1202 the last one would be used.
        for (TTituloFrameAdapter *row : frames())
            if (row->IdParcelaTitulo == 1202)
                frame = row;
        // ASSERT in a void helper returns only from the helper; the calling test then fails at
        // charges.done().
        ASSERT_NE(frame, nullptr);
        frame->SpeedButtonMenuLateral->click();
        waitIdle();
        TFormMenuPrint *menu = openMenuPrint();
        ASSERT_NE(menu, nullptr);
        // The flag keeps a second button with the same caption from being clicked too.
        bool clicked = false;
        for (TSimpleButton *button : menu->Buttons())
            if (!clicked && button->Text() == QStringLiteral("Visualizar Boleto")) {
                // Lays the popup out first so the button's rectangle has its final geometry before
                // its centre is taken as the click point.
                RealignAll(button->Layout()->window());
                clickAt(button->Rectangle(), button->Rectangle()->rect().center());
                clicked = true;
            }
        ASSERT_TRUE(clicked);
    }
};

// The stand-in back end keeps one charge for instalment 1202 of the seed.
TEST_F(TituloCobrancaEletronicaTest, VisualizarBoletoShowsTheInstalmentsCharges)
{
    QString linha;
    WhenViewShown<TFormSubViewCobrancaEletronica> charges(
        [&linha](TFormSubViewCobrancaEletronica &AView) {
            // The ready predicate below only lets this run once a row exists, so findChild is not
            // null here.
            auto *row = AView.VertScrollBoxDados->findChild<TCobrancaEletronicaFrameAdapter *>();
            linha = row->LabelLinhaDigitavel->text();
            AView.SpeedButtonClose->click();
        },
        [](TFormSubViewCobrancaEletronica &AView) {
            return AView.VertScrollBoxDados->findChild<TCobrancaEletronicaFrameAdapter *>()
                != nullptr;
        });
    visualizarBoleto();
    ASSERT_TRUE(charges.done());
    EXPECT_EQ(linha, QStringLiteral("34191.79001 01043.510047 91020.150008 8 92150000010000"));
    // Exactly one read of that instalment: opening the view does not load twice.
    EXPECT_EQ(demo.backend().count("GET", "/cobranca-eletronica/parcela-titulo/1202"), 1u);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    // Lets the closed view finish its events and be deleted before the fixture tears the window
    // down.
    waitIdle();
    FlushDeletes();
}

// Nome names the test instance, Resposta is the failing reply and Mensagem the dialog text
// expected for it.
struct LeituraFalha
{
    const char *Nome;
    FakeReply Resposta;
    const char *Mensagem;
};

class TituloCobrancaEletronicaFalhaTest : public TituloCobrancaEletronicaTest,
                                          public ::testing::WithParamInterface<LeituraFalha>
{
};

// The instalment's charges could not be read: the clerk is told so, and not that it has none,
// which would send them to "Gerar Boleto" for a second charge.
TEST_P(TituloCobrancaEletronicaFalhaTest, VisualizarBoletoWhoseReadFailsTellsTheFailure)
{
    // Replaces the seed's route for this test only, so the same click now meets a failure.
    demo.backend().on("GET", "/cobranca-eletronica/parcela-titulo/1202", GetParam().Resposta);
    WhenViewShown<TFormSubViewCobrancaEletronica> charges(
        [](TFormSubViewCobrancaEletronica &AView) { AView.SpeedButtonClose->click(); },
        [this](TFormSubViewCobrancaEletronica &) { return !dialogs.messages().empty(); });
    visualizarBoleto();
    ASSERT_TRUE(charges.done());
    // The text reaches the dialog unchanged, with its ERROR: or WARNING: prefix: the body of a
    // text reply or the "message" field of a JSON one.
    EXPECT_EQ(dialogs.messageTexts(), QStringList { QString::fromUtf8(GetParam().Mensagem) });
    waitIdle();
    FlushDeletes();
}

// The generator uses Nome, so instances are reported as ServerError and Forbidden.
INSTANTIATE_TEST_SUITE_P(
    Respostas,
    TituloCobrancaEletronicaFalhaTest,
    ::testing::Values(LeituraFalha { "ServerError",
                                     FakeReply::text("ERROR:Falha ao consultar o banco.", 500),
                                     "ERROR:Falha ao consultar o banco." },
                      LeituraFalha {
                          "Forbidden",
                          FakeReply::json(R"({"message":"WARNING:Acesso negado."})", 403),
                          "WARNING:Acesso negado." }),
    [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

} // namespace
} // namespace receipts_app_form_cadastro_titulo_cobrancaeletronica
