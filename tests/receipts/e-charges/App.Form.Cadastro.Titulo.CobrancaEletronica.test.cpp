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
};

// The stand-in back end keeps one charge for instalment 1202 of the seed.
TEST_F(TituloCobrancaEletronicaTest, VisualizarBoletoShowsTheInstalmentsCharges)
{
    search();
    TTituloFrameAdapter *frame = nullptr;
    for (TTituloFrameAdapter *row : frames())
        if (row->IdParcelaTitulo == 1202)
            frame = row;
    ASSERT_NE(frame, nullptr);
    frame->SpeedButtonMenuLateral->click();
    waitIdle();
    TFormMenuPrint *menu = openMenuPrint();
    ASSERT_NE(menu, nullptr);

    QString linha;
    WhenViewShown<TFormSubViewCobrancaEletronica> charges(
        [&linha](TFormSubViewCobrancaEletronica &AView) {
            auto *row = AView.VertScrollBoxDados->findChild<TCobrancaEletronicaFrameAdapter *>();
            linha = row->LabelLinhaDigitavel->text();
            AView.SpeedButtonClose->click();
        },
        [](TFormSubViewCobrancaEletronica &AView) {
            return AView.VertScrollBoxDados->findChild<TCobrancaEletronicaFrameAdapter *>()
                != nullptr;
        });
    bool clicked = false;
    for (TSimpleButton *button : menu->Buttons())
        if (!clicked && button->Text() == QStringLiteral("Visualizar Boleto")) {
            RealignAll(button->Layout()->window());
            clickAt(button->Rectangle(), button->Rectangle()->rect().center());
            clicked = true;
        }
    ASSERT_TRUE(clicked);
    ASSERT_TRUE(charges.done());
    EXPECT_EQ(linha, QStringLiteral("34191.79001 01043.510047 91020.150008 8 92150000010000"));
    EXPECT_EQ(demo.backend().count("GET", "/cobranca-eletronica/parcela-titulo/1202"), 1u);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    waitIdle();
    FlushDeletes();
}

} // namespace
} // namespace receipts_app_form_cadastro_titulo_cobrancaeletronica
