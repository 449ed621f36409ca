/*
 * Drives the contract side menu against a fake back end and checks what each receipt history view
 * shows. Each test scripts the reply for a history path, opens the side menu for contract 750 and
 * clicks a caption in the print menu. An AoMostrar built beforehand waits for the view that opens,
 * reads its labels and rows, closes it and counts how many views it read. Before each test the
 * fixture logs in through the fake connection and shows the main window. On teardown it closes
 * every print menu still open and resets the application instance, so nothing reaches the next
 * test.
 */
#include "App.Adapter.Frame.HistoricoRecebimento.Selbra.h"
#include "App.Adapter.Frame.HistoricoRecebimento.h"
#include "App.Lib.Contrato.Acoes.h"
#include "App.View.Sub.HistoricoRecebimento.Selbra.h"
#include "App.View.Sub.HistoricoRecebimento.h"

#include "App.Lib.Application.h"
#include "App.Lib.Button.h"
#include "App.Lib.FormMenuPrint.h"

#include "Label.h"
#include "ScrollBox.h"

#include "support/MenuPrintChoice.h"
#include "support/ApplicationGuard.h"
#include "support/FakeConnection.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace receipts_historicorecebimento_contrato {
namespace {

// Gives the print menu that is open, or null when none is; TearDown relies on that null to stop
// its closing loop.
TFormMenuPrint *menuAberto()
{
    TFormMenuPrint *menu = openMenuPrint();
    return menu;
}

void escolherNoMenu(const QString &ACaption)
{
    TFormMenuPrint *menu = menuAberto();
    // An ASSERT in a void helper only returns from it, so a missing menu ends here as a failure
    // instead of reaching the loop below.
    ASSERT_NE(menu, nullptr);
    for (TSimpleButton *button : menu->Buttons())
        if (button->Text() == ACaption) {
            // The window is realigned first so the button's rectangle has its laid-out geometry
            // and the click lands on its centre.
            RealignAll(button->Layout()->window());
            clickAt(button->Rectangle(), button->Rectangle()->rect().center());
            // Lets events settle so the chosen view has opened and answered its reads before the
            // caller checks anything.
            waitIdle();
            return;
        }
    // Reached only when no button of the menu carries the caption.
    FAIL() << "no choice " << ACaption.toStdString();
}

// Reads what the view of that class shows once its container hosts it and its opening reads are
// in, then closes it: the person looks and closes.
template<class TView>
class AoMostrar
{
public:
    // The timer starts at construction and is served by the event loop, so the view is read while
    // escolherNoMenu waits for idle, before the test's checks run.
    explicit AoMostrar(std::function<void(TView &)> ALer)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this, ler = std::move(ALer)] {
            // With interval 0 this scan runs on every pass of the event loop. It looks for a
            // widget that is a TView, whose background is visible and which has finished opening;
            // a view still reading is passed over.
            for (QWidget *widget : QApplication::allWidgets())
                if (auto *view = dynamic_cast<TView *>(widget); view && view->LayoutBackground
                    && view->LayoutBackground->isVisible() && !view->IsOpening()) {
                    // Stopped at the first match, so each watcher reads at most one view and vezes
                    // is either 0 or 1.
                    m_timer.stop();
                    ++m_vezes;
                    ler(*view);
                    // The view is closed right after it is read, as the person would, so it is not
                    // left open for TearDown.
                    view->ExecuteProcCloseForm();
                    return;
                }
        });
        m_timer.start(0);
    }
    int vezes() const { return m_vezes; }

private:
    QTimer m_timer;
    // Views read so far; 0 means no view of this type became visible after finishing its reads.
    int m_vezes = 0;
};

class HistoricoRecebimentoContratoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Answer for the login that the next line makes through the fake connection.
        backend.on("GET", "/acesso", FakeReply::json(R"({"id":1,"nome":"ANA","login":"ana"})"));
        fake.connection().Logar(QStringLiteral("ana"), QStringLiteral("x"));
        principal.Install();
        principal.show();
    }
    void TearDown() override
    {
        waitIdle();
        while (TFormMenuPrint *menu = menuAberto()) {
            menu->CloseForm();
            FlushDeletes();
        }
        // The application instance is reset only after the menus are gone, so each test's login
        // and windows start fresh.
        TApplicationZunta::ResetInstance();
        FlushDeletes();
    }

    // IdContrato 750 is what the history paths end in. The view shows number and holder together:
    // 1001 and the name give "1001 - MARIA APARECIDA SOUZA".
    static TContratoAcoesContexto contexto()
    {
        TContratoAcoesContexto c;
        c.IdContrato = 750;
        c.NumeroContrato = 1001;
        c.NomeTitular = QStringLiteral("MARIA APARECIDA SOUZA");
        return c;
    }

    ApplicationGuard application;
    FakeBackend backend;
    // Built from backend, so backend must stay declared above it to be constructed first.
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    TFormPrincipalTeste principal;
};

TEST_F(HistoricoRecebimentoContratoTest, SideMenuShowsTheContractsHistoryUnderNumberAndHolder)
{
    // One received instalment with valorPago 100, which the view shows as the total paid,
    // "100,00".
    backend.on("GET",
               "/historico-recebimento/750",
               FakeReply::json(R"({"listHelper":[{"idParcelaTitulo":1201,"referencia":"05/2026",)"
                               R"("vencimento":"2026-05-10T00:00:00","formaBaixa":"PIX",)"
                               R"("valorPago":100,"dataRecebimento":"2026-05-09T00:00:00"}],)"
                               R"("total":1,"pages":1})"));
    QString titular;
    QStringList referencias;
    QString pago;
    const AoMostrar<TFormSubViewHistoricoRecebimento> olhar(
        [&](TFormSubViewHistoricoRecebimento &AView) {
            titular = AView.LabelNomeTitular->text();
            for (QWidget *control : AView.VertScrollBoxDados->controls())
                if (auto *row = qobject_cast<THistoricoRecebimentoFrameAdapter *>(control))
                    referencias << row->LabelReferencia->text();
            pago = AView.LabelTotalPago->text();
        });
    // Opens the contract's side menu; the print menu it offers is where the caption is then
    // clicked.
    TContratoAcoes(contexto()).MenuLateral();
    escolherNoMenu(QStringLiteral("Histórico de Recebimento"));

    EXPECT_EQ(olhar.vezes(), 1);
    EXPECT_EQ(titular, QStringLiteral("1001 - MARIA APARECIDA SOUZA"));
    EXPECT_EQ(referencias, QStringList { "05/2026" });
    EXPECT_EQ(pago, QStringLiteral("100,00"));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    // The history is read exactly once for the one view that opened.
    EXPECT_EQ(backend.count("GET", "/historico-recebimento/750"), 1u);
}

// The view shows at once and reads once it shows: a read that fails, or finds nothing, is told
// and closes it before a row or a total shows.
TEST_F(HistoricoRecebimentoContratoTest, AFailedReadShowsItsTextAndNoView)
{
    // One case per menu entry. A 304 with no body is reported as a warning that nothing was found,
    // and a 400 shows the back end's own text.
    const struct
    {
        const char *Entrada;
        const char *Path;
        FakeReply Resposta;
        const char *Texto;
    } casos[] = {
        { "Histórico de Recebimento",
          "/historico-recebimento/750",
          FakeReply::empty(304),
          "WARNING:Informações não localizadas." },
        { "Histórico de Recebimento (Importação)",
          "/historico-recebimento-selbra/750",
          FakeReply::text("ERROR:Histórico indisponível.", 400),
          "ERROR:Histórico indisponível." },
    };
    // Both watchers are built before the loop and would stop only on a match. Across both cases
    // they must still count 0: neither view finished opening with its background visible.
    const AoMostrar<TFormSubViewHistoricoRecebimento> historico(
        [](TFormSubViewHistoricoRecebimento &) {});
    const AoMostrar<TFormSubViewHistoricoRecebimentoSelbra> selbra(
        [](TFormSubViewHistoricoRecebimentoSelbra &) {});
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Entrada);
        // Messages are cleared per case so each case checks only its own text.
        dialogs.clearMessages();
        backend.on("GET", caso.Path, caso.Resposta);
        TContratoAcoes(contexto()).MenuLateral();
        escolherNoMenu(QString::fromUtf8(caso.Entrada));
        EXPECT_EQ(dialogs.messageTexts(), QStringList { QString::fromUtf8(caso.Texto) });
        EXPECT_EQ(backend.count("GET", caso.Path), 1u);
    }
    EXPECT_EQ(historico.vezes() + selbra.vezes(), 0);
}

TEST_F(HistoricoRecebimentoContratoTest, SideMenuShowsTheEarlierSystemsHistoryOfTheContract)
{
    backend.on(
        "GET",
        "/historico-recebimento-selbra/750",
        FakeReply::json(R"({"listHelper":[{"idParcela":77,"vencimento":"2023-10-05T00:00:00",)"
                        R"("tipoBaixa":"PG","valorPago":45,"formaBaixa":"DINHEIRO",)"
                        R"("dataClientePagou":"2023-10-04T00:00:00"}],"total":1,"pages":1})"));
    QString titular;
    QStringList parcelas;
    // The imported-system view lists THistoricoRecebimentoSelbraFrameAdapter rows, read here by
    // their instalment id label.
    const AoMostrar<TFormSubViewHistoricoRecebimentoSelbra> olhar(
        [&](TFormSubViewHistoricoRecebimentoSelbra &AView) {
            titular = AView.LabelNomeTitular->text();
            for (QWidget *control : AView.VertScrollBoxDados->controls())
                if (auto *row = qobject_cast<THistoricoRecebimentoSelbraFrameAdapter *>(control))
                    parcelas << row->LabelIDParcela->text();
        });
    TContratoAcoes(contexto()).MenuLateral();
    escolherNoMenu(QStringLiteral("Histórico de Recebimento (Importação)"));

    EXPECT_EQ(olhar.vezes(), 1);
    EXPECT_EQ(titular, QStringLiteral("1001 - MARIA APARECIDA SOUZA"));
    // The id 77 shows padded with zeros to ten digits.
    EXPECT_EQ(parcelas, QStringList { "0000000077" });
}

} // namespace
} // namespace receipts_historicorecebimento_contrato
