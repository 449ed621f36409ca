/*
 * Drives the collection follow-up window from a holder's side-menu button to a printed scheduling
 * history. The test finds the holder's frame by the shown name, opens its print menu, clicks the
 * history entry, and then checks the body the report endpoint received, the file that was opened
 * and the closing message. SetUp points the connection at a report path before the fixture builds
 * the window. TearDown closes any print menu still open so that it cannot reach the next test.
 */
#include "App.View.AcompanhamentoCobranca.h"

#include "App.Adapter.Frame.AcompanhamentoCobranca.h"
#include "App.Lib.Button.h"
#include "App.Lib.FormMenuPrint.h"

#include "Align.h"
#include "Label.h"
#include "SpeedButton.h"

#include "support/MenuPrintChoice.h"
#include "support/RegistrationWindowFixture.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// The collection follow-up's print of a holder's scheduling history, through the billing report
// window itself: the stand-in back end answers reports at its "/report" with a PDF.
class AcompanhamentoCobrancaRelatorioTest
    : public RegistrationWindowFixture<TFormViewAcompanhamentoCobranca,
                                       TAcompanhamentoCobrancaFrameAdapter>
{
protected:
    AcompanhamentoCobrancaRelatorioTest()
        : RegistrationWindowFixture("TFormViewAcompanhamentoCobranca", "/acompanhamento-cobranca")
    { }
    void SetUp() override
    {
        // The config is written and the connection singleton is reset before the fixture's SetUp
        // opens the window, so that the window's connection reads this report path and not an
        // earlier one.
        demo.backend().writeConfig(fake.folder(), "/", "/", "/report");
        TServiceConnection::ResetInstance();
        RegistrationWindowFixture::SetUp();
    }
    void TearDown() override
    {
        // Closing one menu can leave another menu open, so the loop repeats until openMenuPrint
        // finds none; deferred deletes are flushed each time so that a closed menu is not found
        // again.
        while (TFormMenuPrint *menu = menuAberto()) {
            menu->CloseForm();
            FlushDeletes();
        }
        RegistrationWindowFixture::TearDown();
    }
    static TFormMenuPrint *menuAberto()
    {
        TFormMenuPrint *menu = openMenuPrint();
        return menu;
    }
};

TEST_F(AcompanhamentoCobrancaRelatorioTest, SideMenuOpensTheHoldersSchedulingHistoryPdf)
{
    search();
    TAcompanhamentoCobrancaFrameAdapter *joao
        = frameOf(&TAcompanhamentoCobrancaFrameAdapter::LabelNomeTitular,
                  QStringLiteral("JOÃO BATISTA PEREIRA"));
    ASSERT_NE(joao, nullptr);
    joao->SpeedButtonMenuLateral->click();
    waitIdle();
    TFormMenuPrint *menu = menuAberto();
    ASSERT_NE(menu, nullptr);
    TSimpleButton *historico = nullptr;
    for (TSimpleButton *button : menu->Buttons())
        if (button->Text() == u"Histórico de Agendamento")
            historico = button;
    ASSERT_NE(historico, nullptr);

    // The window printing by code is freed, with its file, once the person has read the message.
    QByteArray pdf;
    // The file is read inside the message handler because it is removed once the message is
    // answered; returning 0 is the answer given to the message.
    dialogs.onMessage([this, &pdf](const TMessageRequest &) {
        if (!dialogs.openedUrls().isEmpty()) {
            QFile file(dialogs.openedUrls().first().toLocalFile());
            if (file.open(QIODevice::ReadOnly))
                pdf = file.readAll();
        }
        return 0;
    });
    // Realigning the menu's window first gives the button's rectangle its laid-out geometry, so
    // that the click at its centre lands on the button.
    RealignAll(historico->Layout()->window());
    clickAt(historico->Rectangle(), historico->Rectangle()->rect().center());
    waitIdle();

    const auto relatorio = demo.backend().last("GET", "/report/cobranca/historico-agendamento");
    ASSERT_TRUE(relatorio);
    const QJsonObject filtro
        = QJsonDocument::fromJson(QByteArray::fromStdString(relatorio->body)).object();
    // The person goes as id#id, here holder 3 as "3#3". The contract key must be present and
    // empty, because an absent key would give the "?" default instead.
    EXPECT_EQ(filtro.value("idPessoa").toString(), QStringLiteral("3#3"));
    EXPECT_EQ(filtro.value("idContrato").toString(QStringLiteral("?")), QString());
    ASSERT_EQ(dialogs.openedUrls().size(), 1);
    EXPECT_TRUE(dialogs.openedUrls().first().toLocalFile().endsWith(QStringLiteral(".pdf")));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("SUCCESSO relatório se encontra aberto em um programa "
                                           "externo.\r\nAo finalizar esse programa, clique em "
                                           "[OK].") });
    EXPECT_EQ(form->IdPessoaMenuLateral(), 3);
    // After the print is done, no print menu is left open.
    EXPECT_EQ(menuAberto(), nullptr);
}

} // namespace
