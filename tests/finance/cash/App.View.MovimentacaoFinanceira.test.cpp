/*
 * Tests the financial-movement list window and its helpers: the page totals summed from the loaded
 * rows, the reais text of a total, the general totals fetched for the whole selection, the
 * reversal of a movement and the balance transfer between accounts. The free functions are checked
 * directly on a presenter's table. The window tests drive the real form against a scripted back
 * end through the shared fixture, and read back the labels, the message texts shown and the
 * requests recorded. whenShown polls on a timer for a hosted dialog and runs the test's step while
 * the window's modal loop is still running. The tests then wait until no worker thread is left
 * before they check anything.
 */
#include "App.View.MovimentacaoFinanceira.h"

#include "App.Adapter.Frame.MovimentacaoFinanceira.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Theme.h"
#include "App.Presenter.EstornoMovimentacaoFinanceira.h"
#include "App.Presenter.MovimentacaoFinanceira.h"
#include "App.Presenter.TransferenciaSaldo.h"
#include "App.View.Sub.EstornoMovimentacaoFinanceira.h"
#include "App.View.Sub.TransferenciaSaldo.h"
#include "Common.Lib.Utils.h"

#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"
#include "Memo.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QFocusEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <ostream>

namespace {

// Text every general-total label shows when the selection totals could not be read.
const QString kNaoCarregado = QStringLiteral("Não foi possível carregar o valor.");
const QString kZero = QStringLiteral("R$ 0,00");
const std::string kEstorno = "/estorno-movimentacao-financeira/complex";
// Route of the selection totals; its requests are counted and inspected, and its replies are
// replaced per test.
const std::string kRotaTotais = "/movimentacao-financeira/totalizadores";

// --- Page totals ---------------------------------------------------------------------------

struct LinhaPagina
{
    // Title type code; "R" counts as a receivable and "D" as a payable, in either case, as the
    // cases below show.
    const char *codigo;
    double valor;
    // Marks a balance-transfer row, which counts toward entries or exits instead of the settled
    // total.
    bool transferencia;
};

// One table of page rows with the totals totaisPaginaMovimentacao must return for it.
struct PaginaCase
{
    const char *name;
    std::vector<LinhaPagina> linhas;
    double baixados;
    double entradas;
    double saidas;
};

// Prints only the case name, so a failure names its case instead of dumping the rows.
std::ostream &operator<<(std::ostream &out, const PaginaCase &row)
{
    return out << row.name;
}

class TotaisPaginaMovimentacaoTest : public ::testing::TestWithParam<PaginaCase>
{
};

TEST_P(TotaisPaginaMovimentacaoTest, SumsSettlementsAndTransfersApart)
{
    const PaginaCase &row = GetParam();
    // A fresh presenter's dataset serves as the table; the three fields set below are the only
    // ones filled for each row.
    auto presenter = TBasePresenter::Create<TMovimentacaoFinanceiraPresenter>();
    TMemTable &table = presenter->DataSetInfo();
    table.Open();
    for (const LinhaPagina &linha : row.linhas) {
        table.Append();
        table.FieldByName(QStringLiteral("CODIGO_TIPO_TITULO"))
            ->SetAsString(QString::fromLatin1(linha.codigo));
        table.FieldByName(QStringLiteral("VALOR_BAIXA"))->SetAsFloat(linha.valor);
        table.FieldByName(QStringLiteral("IS_TRANSFERENCIA_SALDO"))
            ->SetAsBoolean(linha.transferencia);
        table.Post();
    }

    // Example, first case: the settled total is 100 + 50 - 30 = 120; with no transfer rows,
    // entries and exits stay 0.
    const TTotaisPaginaMovimentacao totais = totaisPaginaMovimentacao(table);

    // Added in cents, the totals are the amounts to the cent, exactly.
    EXPECT_EQ(totais.Baixados, row.baixados);
    EXPECT_EQ(totais.Entradas, row.entradas);
    EXPECT_EQ(totais.Saidas, row.saidas);
    // The transfer subtotal is never stored in a case; it is always derived as entries less exits.
    EXPECT_EQ(totais.SubTotalTransferencias, row.entradas - row.saidas);
}

INSTANTIATE_TEST_SUITE_P(
    Paginas,
    TotaisPaginaMovimentacaoTest,
    ::testing::Values(
        PaginaCase { "ReceivablesLessPayable",
                     { { "R", 100, false }, { "R", 50, false }, { "D", 30, false } },
                     120,
                     0,
                     0 },
        PaginaCase { "TransferPair", { { "D", 200, true }, { "R", 200, true } }, 0, 200, 200 },
        PaginaCase { "LowerCasePayable", { { "d", 40, false }, { "r", 10, false } }, -30, 0, 0 },
        // As doubles 0,10 + 0,20 is 0,30000000000000004 and 0,30 less it is not 0.
        PaginaCase { "CentsThatDoublesDoNotHold",
                     { { "R", 0.10, false },
                       { "R", 0.20, false },
                       { "D", 0.10, true },
                       { "D", 0.20, true },
                       { "R", 0.30, true } },
                     0.30,
                     0.30,
                     0.30 },
        PaginaCase { "Empty", {}, 0, 0, 0 }));

// Brazilian format: a point groups thousands, a comma separates cents, and a negative sign follows
// the currency symbol.
TEST(TextoTotalMovimentacao, ShowsReaisWithThousandsAndCents)
{
    EXPECT_EQ(textoTotalMovimentacao(120), QStringLiteral("R$ 120,00"));
    EXPECT_EQ(textoTotalMovimentacao(-1234.5), QStringLiteral("R$ -1.234,50"));
    EXPECT_EQ(textoTotalMovimentacao(0), kZero);
}

// --- The window ----------------------------------------------------------------------------

class FormViewMovimentacaoFinanceiraTest
    : public RegistrationWindowFixture<TFormViewMovimentacaoFinanceira,
                                       TMovimentacaoFinanceiraFrameAdapter>
{
protected:
    // Hands the fixture the window's class name and the reversal route.
    FormViewMovimentacaoFinanceiraTest()
        : RegistrationWindowFixture("TFormViewMovimentacaoFinanceira", kEstorno)
    { }

    void TearDown() override
    {
        // Worker threads are awaited and the dialog watcher is stopped before the base teardown,
        // so no worker reply or whenShown step runs during or after it.
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        m_watch.stop();
        RegistrationWindowFixture::TearDown();
    }

    // Searches and waits for the selection totals too.
    void searchAll(const QString &AText = {})
    {
        search(AText);
        // The selection totals come back on a worker thread after the list search, so their labels
        // are read only once no thread is running.
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        waitIdle();
    }
    // Page totals in label order: settled, transfer entries, transfer exits, transfer subtotal.
    QStringList totaisPagina() const
    {
        return { form->LabelValorTotalBaixado->text(),
                 form->LabelValorTotalTransferenciaEntrada->text(),
                 form->LabelValorTotalTransferenciaSaida->text(),
                 form->LabelSubTotalTransferencias->text() };
    }
    // Selection totals in the same order as totaisPagina, so the two lists can be compared or
    // joined.
    QStringList totaisGerais() const
    {
        return { form->LabelTotalGeralBaixados->text(),
                 form->LabelTotalGeralEntradas->text(),
                 form->LabelTotalGeralSaidas->text(),
                 form->LabelSubTotalGeralTransferencias->text() };
    }
    // Finds the row frame whose document label reads ADocumento; the test asserts the result is
    // not null before using it.
    TMovimentacaoFinanceiraFrameAdapter *rowOf(const QString &ADocumento) const
    {
        return frameOf(&TMovimentacaoFinanceiraFrameAdapter::LabelDocumento, ADocumento);
    }
    // Runs AStep once a hosted dialog of that class shows (the container's loop is running).
    template<class TDialog>
    void whenShown(std::function<void(TDialog &)> AStep)
    {
        // Only one step is armed at a time: a later call drops the earlier handler.
        m_watch.disconnect();
        // AStep is captured by value because the timer handler runs long after whenShown has
        // returned.
        QObject::connect(&m_watch, &QTimer::timeout, [this, AStep] {
            // Dialogs are matched by dynamic type among all live widgets; a dialog still being
            // built, or not yet showing its background layout, is skipped.
            for (QWidget *widget : QApplication::allWidgets())
                if (auto *dialog = dynamic_cast<TDialog *>(widget);
                    dialog && dialog->LayoutBackground && dialog->LayoutBackground->isVisible()) {
                    // The timer stops before the step runs, because the step itself spins event
                    // loops (gravar waits for threads) and would otherwise let the step fire
                    // twice.
                    m_watch.stop();
                    AStep(*dialog);
                    return;
                }
        });
        // Polls every 10 ms; the step runs inside the window's modal loop, started later by the
        // test's own click.
        m_watch.start(10);
    }
    // Used after a click that opens a modal dialog: by then the step has run, and the requests it
    // sent are finished and their replies delivered.
    static void waitThreads()
    {
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        waitIdle();
    }

    // The timer behind whenShown; shared by all of a test's dialog steps and stopped in TearDown.
    QTimer m_watch;
};

// The seed's page: receivables of 100 and 50, a payable of 30 and a transfer pair of 200.
TEST_F(FormViewMovimentacaoFinanceiraTest, RowsAndBothTotalsFollowTheSearch)
{
    // Example: the three non-transfer rows give 100 + 50 - 30 = 120 settled, and the transfer pair
    // gives 200 in, 200 out and a 0 subtotal.
    searchAll();

    // Five frames: three settled rows plus both rows of the transfer pair.
    ASSERT_EQ(frames().size(), 5);
    EXPECT_EQ(totaisPagina(), (QStringList { "R$ 120,00", "R$ 200,00", "R$ 200,00", kZero }));
    // The stand-in sums the same movements for the selection.
    EXPECT_EQ(totaisGerais(), (QStringList { "R$ 120,00", "R$ 200,00", "R$ 200,00", kZero }));
    EXPECT_EQ(form->LabelTotalGeralBaixados->fontColor(), TAlphaColor(0xFF0000FF));

    const TColorFinanceiroApp &cores = TThemeApp::Instance().ColorFinanceiro();
    // The receivable row shows its amount unsigned in the receivable colour, its instalment as
    // number/count, and the contract number.
    TMovimentacaoFinanceiraFrameAdapter *receita = rowOf(QStringLiteral("BOL 1001"));
    ASSERT_NE(receita, nullptr);
    EXPECT_EQ(receita->LabelValorBaixado->text(), QStringLiteral("100,00"));
    EXPECT_EQ(receita->LabelValorBaixado->fontColor(), cores.TipoReceita);
    EXPECT_EQ(receita->LabelDescricaoTitulo->text(),
              QStringLiteral("MENSALIDADE CONTRATO - PARCELA 0000000003"));
    EXPECT_EQ(receita->LabelParcela->text(), QStringLiteral("0000000003/012"));
    EXPECT_FALSE(receita->LabelNumeroContrato->isHidden());
    EXPECT_EQ(receita->LabelInformacaoConta->text(),
              QStringLiteral("ENTRADA NA CONTA: CAIXA GERAL"));

    // The payable row shows a negative amount in the payable colour, also on its status stripe,
    // and hides both contract labels when it has no contract.
    TMovimentacaoFinanceiraFrameAdapter *despesa = rowOf(QStringLiteral("NF 778"));
    ASSERT_NE(despesa, nullptr);
    EXPECT_EQ(despesa->LabelValorBaixado->text(), QStringLiteral("-30,00"));
    EXPECT_EQ(despesa->LabelValorBaixado->fontColor(), cores.TipoDespesa);
    EXPECT_EQ(despesa->RectangleColorStatus->fillColor(), cores.TipoDespesa);
    EXPECT_EQ(despesa->LabelDescricaoTitulo->text(), QStringLiteral("COROAS DE FLORES"));
    EXPECT_EQ(despesa->LabelParcela->text(), QString());
    EXPECT_TRUE(despesa->LabelNumeroContrato->isHidden());
    EXPECT_TRUE(despesa->LabelTitleNumeroContrato->isHidden());
    EXPECT_EQ(despesa->LabelInformacaoConta->text(), QStringLiteral("SAÍDA DA CONTA: CAIXA GERAL"));

    // The selection totals are requested with pagination off, so they cover every movement the
    // search matches and not only this page.
    const auto request = demo.backend().last("GET", kRotaTotais);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->header("X-Paginate"), "false");
}

TEST_F(FormViewMovimentacaoFinanceiraTest, FailedSelectionTotalsShowInTheLabelsWithoutADialog)
{
    // Only the totals route fails; the list search still succeeds, so the page totals are still
    // computed from its rows.
    demo.backend().on("GET", kRotaTotais, FakeReply::text("ERROR:Falha interna.", 500));
    searchAll();

    EXPECT_EQ(totaisGerais(), QStringList(4, kNaoCarregado));
    EXPECT_EQ(totaisPagina().value(0), QStringLiteral("R$ 120,00"));
    // The failure is reported in the four labels alone; any message text shown is joined into the
    // failure output.
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
}

// The window is gone before the selection totals come back: their reply writes nowhere.
TEST_F(FormViewMovimentacaoFinanceiraTest, ClosingBeforeTheTotalsReplyIsHarmless)
{
    // The reply is held back 300 ms so the window can be closed while the request is in flight.
    FakeReply lenta = FakeReply::json(R"({"totalBaixados":1})");
    lenta.delay = std::chrono::milliseconds(300);
    demo.backend().on("GET", kRotaTotais, lenta);
    form->SearchEditButtonPesquisar->click();
    // Closing waits until the request has reached the back end, so the reply really is pending.
    ASSERT_TRUE(waitFor([this] { return demo.backend().count("GET", kRotaTotais) == 1; }));
    // The guarded pointer becomes null once the window is deleted, which the test uses to prove
    // the window died before the reply.
    const QPointer<TFormViewMovimentacaoFinanceira> janela(form);
    form->CloseForm();
    // form is cleared because the window it points to is about to be deleted.
    form = nullptr;
    FlushDeletes();
    ASSERT_TRUE(janela.isNull());
    // The delayed reply is delivered here, to a window that no longer exists; no message text may
    // follow.
    waitThreads();
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// A wide search's totals answered after a narrow search's: the labels keep the narrow ones.
TEST_F(FormViewMovimentacaoFinanceiraTest, ALateReplyOfAnEarlierSearchIsDropped)
{
    // The counter is shared between the test thread and the reply handler, so it is atomic and
    // held by shared_ptr in the handler's capture.
    auto pedidos = std::make_shared<std::atomic<int>>(0);
    demo.backend().on("GET", kRotaTotais, [pedidos](const RecordedRequest &) {
        // Only the first request, from the first click, gets the wide 9999 totals, delayed 1 s so
        // they land after the second click's answer.
        if (++*pedidos == 1) {
            FakeReply larga = FakeReply::json(R"({"totalBaixados":9999,"totalEntradas":9999})");
            larga.delay = std::chrono::milliseconds(1000);
            return larga;
        }
        return FakeReply::json(R"({"totalBaixados":120,"totalEntradas":200,"totalSaidas":200})");
    });
    form->SearchEditButtonPesquisar->click();
    ASSERT_TRUE(waitFor([pedidos] { return pedidos->load() == 1; }));
    form->SearchEditButtonPesquisar->click();
    // The narrow totals arrive first; the test waits for them before letting the wide reply land.
    ASSERT_TRUE(waitFor([this] { return totaisGerais().value(0) == QStringLiteral("R$ 120,00"); }));

    // The delayed wide reply is delivered during this wait and must leave the labels as they are.
    waitThreads();

    EXPECT_EQ(pedidos->load(), 2);
    // The subtotal stays 0 because the narrow reply's entries and exits are both 200.
    EXPECT_EQ(totaisGerais(), (QStringList { "R$ 120,00", "R$ 200,00", "R$ 200,00", kZero }));
}

// Both subtotals are the transfers' entries less their exits.
TEST_F(FormViewMovimentacaoFinanceiraTest, SubtotalsAreEntriesLessExits)
{
    // Both rows are transfers, so the page's settled total is 0 and only entries and exits count.
    demo.backend().on(
        "GET",
        "/movimentacao-financeira",
        FakeReply::json(
            R"({"total":2,"pages":1,"listHelper":[)"
            R"({"id":1,"codigoTipoTitulo":"R","valorBaixa":300,"isTransferenciaSaldo":true},)"
            R"({"id":2,"codigoTipoTitulo":"D","valorBaixa":100,"isTransferenciaSaldo":true}]})"));
    // The totals reply has no subtotal field; the window derives it.
    demo.backend().on(
        "GET",
        kRotaTotais,
        FakeReply::json(R"({"totalBaixados":0,"totalEntradas":1000,"totalSaidas":250})"));

    searchAll();

    // Page: R 300 is an entry and D 100 an exit, so the subtotal is 300 - 100 = 200.
    EXPECT_EQ(totaisPagina(), (QStringList { kZero, "R$ 300,00", "R$ 100,00", "R$ 200,00" }));
    // Selection: 1000 - 250 = 750, taken from the reply's entries and exits.
    EXPECT_EQ(totaisGerais(), (QStringList { kZero, "R$ 1.000,00", "R$ 250,00", "R$ 750,00" }));
}

// Typed characters (key 0) and other keys blank all eight totals; Enter, Backspace, Shift,
// Control, Alt, Caps Lock and the arrows leave them.
// An account typed into its filter without Enter before the search: looked up as typed and
// searched for, or the search is refused; never searched as no account (every movement).
struct ContaDigitadaCase
{
    const char *name;
    const char *digitado;
    // Compared as a whole string with the search body's idConta value.
    const char *conta; // the account filter searched with; empty: no search goes
    // Every message text expected, in order, from the typed lookup and the search attempt.
    QStringList mensagens;
};

// Names the parameter in gtest's output without printing the QStringList.
void PrintTo(const ContaDigitadaCase &row, std::ostream *out)
{
    *out << row.name;
}

class ContaDigitadaTest : public FormViewMovimentacaoFinanceiraTest,
                          public ::testing::WithParamInterface<ContaDigitadaCase>
{
};

TEST_P(ContaDigitadaTest, TheFilterIsLookedUpBeforeTheSearch)
{
    const ContaDigitadaCase &row = GetParam();
    // The filter panel is opened first so the account edit can take typed keys.
    form->SpeedButtonFiltro->click();
    typeText(form->EditFilterConta, QString::fromUtf8(row.digitado));
    // Searches counted before searchAll, so a refused search shows as no increase.
    const std::size_t buscas = demo.backend().count("GET", "/movimentacao-financeira");
    searchAll();
    EXPECT_EQ(dialogs.messageTexts(), row.mensagens);
    // An empty expected account means the search must be refused: no new list request may be
    // recorded.
    if (!*row.conta) {
        EXPECT_EQ(demo.backend().count("GET", "/movimentacao-financeira"), buscas);
        return;
    }
    const auto busca = demo.backend().last("GET", "/movimentacao-financeira");
    ASSERT_TRUE(busca);
    // The account filter goes in the JSON body of the list request, read back here as a string.
    EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(busca->body))
                  .object()
                  .value(QStringLiteral("idConta"))
                  .toString(),
              QString::fromUtf8(row.conta));
}

INSTANTIATE_TEST_SUITE_P(
    Contas,
    ContaDigitadaTest,
    ::testing::Values(
        ContaDigitadaCase { "TypedAndFound", "CAIXA GERAL", "1050#CAIXA GERAL", {} },
        ContaDigitadaCase {
            "TypedAndNotFound",
            "COFRE DO PORÃO",
            "",
            { QStringLiteral("WARNING:Informações não localizadas."),
              QStringLiteral("WARNING:O campo Conta não possui um valor válido.\r\n") } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FormViewMovimentacaoFinanceiraTest, KeyRuleBlanksTheTotalsOnlyForKeysThatChangeText)
{
    searchAll();
    // These keys leave both first totals at the searched 120 after each call, without a new
    // search.
    for (int key : { 13, 8, 16, 17, 18, 20, 37, 38, 39, 40 }) {
        form->KeyRule(key);
        EXPECT_EQ(totaisPagina().value(0), QStringLiteral("R$ 120,00")) << key;
        EXPECT_EQ(totaisGerais().value(0), QStringLiteral("R$ 120,00")) << key;
    }
    // Each blanking key is tested from fresh totals, since the previous key has already zeroed
    // them.
    for (int key : { 0, 46, 65 }) {
        searchAll();
        form->KeyRule(key);
        // The page and selection lists are joined so one comparison covers all eight labels at R$
        // 0,00.
        EXPECT_EQ(totaisPagina() + totaisGerais(), QStringList(8, kZero)) << key;
    }
}

// A search that fails leaves no row: the page's totals beside the list sum none.
TEST_F(FormViewMovimentacaoFinanceiraTest, AFailedSearchLeavesThePageTotalsAtZero)
{
    searchAll();
    // The first search fills the page, so the zeros after the failing one prove it cleared them.
    ASSERT_EQ(frames().size(), 5);
    ASSERT_EQ(totaisPagina().value(0), QStringLiteral("R$ 120,00"));
    demo.backend().on(
        "GET", "/movimentacao-financeira", FakeReply::text("ERROR:Falha interna.", 500));
    // Messages are cleared so the check below sees only the failed search's message.
    dialogs.clearMessages();
    searchAll();
    EXPECT_TRUE(frames().isEmpty());
    EXPECT_EQ(totaisPagina(), QStringList(4, kZero));
    EXPECT_FALSE(dialogs.messageTexts().isEmpty());
}

TEST_F(FormViewMovimentacaoFinanceiraTest, TypingInAFilterOrTheSearchBlanksTheTotals)
{
    // Each widget gets its own search first, since the previous widget's typing blanked the
    // totals.
    for (QWidget *widget : std::initializer_list<QWidget *> {
             form->EditFilterConta, form->DateEditFilterDataInicial, form->EditPesquisar }) {
        searchAll();
        ASSERT_EQ(totaisPagina().value(0), QStringLiteral("R$ 120,00"))
            << widget->objectName().toStdString();
        // A cursor move changes no text and must not blank anything.
        pressKey(widget, Qt::Key_Left);
        EXPECT_EQ(totaisPagina().value(0), QStringLiteral("R$ 120,00"))
            << widget->objectName().toStdString();
        typeText(widget, QStringLiteral("a"));
        EXPECT_EQ(totaisPagina() + totaisGerais(), QStringList(8, kZero))
            << widget->objectName().toStdString();
        // What was typed goes before the next search: an account "a" would refuse it.
        if (auto *edit = qobject_cast<TEdit *>(widget))
            edit->clear();
    }
}

// A movement past 2^31 is reversed with its whole id; the question carries the payment-line
// sentence as its third line when other settlements share them.
class FormViewMovimentacaoEstornoTest : public FormViewMovimentacaoFinanceiraTest
{
protected:
    void SetUp() override
    {
        // These replies are registered before the base SetUp so they are in place when the window
        // is created.
        demo.backend().on(
            "GET",
            "/movimentacao-financeira",
            FakeReply::json(
                R"({"total":1,"pages":1,"listHelper":[{"id":3000000000,"siglaTipoDocumento":"BOL",)"
                R"("numeroDocumento":"9","favorecido":"ANA","codigoTipoTitulo":"R","valorBaixa":10}]})"));
        // The shared payment-line read for this row returns "1", which brings the payment-line
        // warning into kPerguntaEstorno.
        demo.backend().on("GET",
                          "/movimentacao-financeira/movimentacao-forma-baixa/3000000000",
                          FakeReply::text("1"));
        FormViewMovimentacaoFinanceiraTest::SetUp();
    }
    // Fills the reversal dialog and confirms it.
    void estornar(TFormSubViewEstornoMovimentacaoFinanceira &ADialog)
    {
        // The reason is chosen through the presenter's item control by id, not by typing, so no
        // lookup is involved.
        ADialog.Presenter()
            ->FindItemControl(QStringLiteral("EditMotivo"))
            ->SetValueControl(QStringLiteral("2"));
        typeText(ADialog.MemoObservacao, QStringLiteral("lançado em dobro"));
        // The handler is called directly with its own sender, the way a click on the rectangle
        // would run it.
        ADialog.RectangleEstornar->OnClick(ADialog.RectangleEstornar);
    }
};

// One message text: the row's question and the shared payment-line warning, joined by CRLF.
const QString kPerguntaEstorno = QStringLiteral(
    "QUESTION:Ao estornar o lançamento, sua(s) forma(s) de baixa também será(ão) "
    "removidas.\r\nDeseja estornar o lançamento?\r\nWARNING:Existe(m) mais baixa(s) "
    "vinculada(s) para a(s) forma(s) de baixa dessa movimentação. Se confirmar, esse(s) "
    "lançamento(s) também será(ão) estornados.");
const QString kConfirmaEstorno
    = QStringLiteral("QUESTION:Confirma gerar o(s) estorno(s) da(s) movimentação(ões)?");

TEST_F(FormViewMovimentacaoEstornoTest, ConfirmedReversalPostsTheWholeIdAndSearchesAgain)
{
    search();
    ASSERT_EQ(frames().size(), 1);
    const size_t buscas = demo.backend().count("GET", "/movimentacao-financeira");
    // Two answers: Yes to the row's question, and Yes to kConfirmaTransferencia's reversal
    // counterpart, kConfirmaEstorno.
    dialogs.answerQuestions({ kYes, kYes });
    // Filled inside the dialog step with the warning the empty reason raised; compared after the
    // window's loop ends.
    QString vazio;
    whenShown<TFormSubViewEstornoMovimentacaoFinanceira>(
        [&](TFormSubViewEstornoMovimentacaoFinanceira &dialog) {
            // An empty reason stops before the question.
            dialog.RectangleEstornar->OnClick(dialog.RectangleEstornar);
            // Index 1 because the row's question is message 0.
            vazio = dialogs.messageTexts().value(1);
            estornar(dialog);
        });

    frames().first()->SpeedButtonEstornar->click();
    waitThreads();

    EXPECT_EQ(vazio, QStringLiteral("WARNING:Campo Motivo do Estorno não preenchido."));
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { kPerguntaEstorno, vazio, kConfirmaEstorno, kSuccess }));
    const QJsonObject body = lastPost();
    // id 0 marks a new reversal record; the movement's own id travels in idMovimentacaoFinanceira.
    EXPECT_EQ(body.value("id").toInteger(), 0);
    EXPECT_EQ(body.value("idMovimentacaoFinanceira").toInteger(), 3000000000LL);
    EXPECT_EQ(body.value("idMotivo").toInteger(), 2);
    // The observation is sent upper-cased.
    EXPECT_EQ(body.value("observacao").toString(), QStringLiteral("LANÇADO EM DOBRO"));
    // A confirmed reversal triggers exactly one new list search, starting back at page 1.
    EXPECT_EQ(demo.backend().count("GET", "/movimentacao-financeira"), buscas + 1);
    EXPECT_EQ(demo.backend().last("GET", "/movimentacao-financeira")->param("page"), "1");
}

TEST_F(FormViewMovimentacaoEstornoTest, RefusedReversalShowsItsTextAndKeepsTheList)
{
    demo.backend().on(
        "POST", kEstorno, FakeReply::text("WARNING:Movimentação já conciliada.", 400));
    search();
    const size_t buscas = demo.backend().count("GET", "/movimentacao-financeira");
    dialogs.answerQuestions({ kYes, kYes });
    whenShown<TFormSubViewEstornoMovimentacaoFinanceira>(
        [&](TFormSubViewEstornoMovimentacaoFinanceira &dialog) { estornar(dialog); });

    frames().first()->SpeedButtonEstornar->click();
    waitThreads();

    // Message 2 follows the row's question and the confirmation: the back end's 400 text is shown
    // as sent.
    EXPECT_EQ(dialogs.messageTexts().value(2),
              QStringLiteral("WARNING:Movimentação já conciliada."));
    EXPECT_EQ(dialogs.messageTexts().size(), 3);
    // A refused reversal leaves the list as it was: no new search.
    EXPECT_EQ(demo.backend().count("GET", "/movimentacao-financeira"), buscas);
}

// A reason typed without Enter before "Estornar": looked up as typed and sent, or the reversal
// is refused before its question; never sent as no reason.
struct MotivoDigitadoCase
{
    const char *name;
    const char *digitado;
    // Compared with the posted idMotivo, or with 0 when no reversal was posted.
    std::int64_t motivo; // the reason sent; 0: nothing is asked nor sent
    // Compared with messageTexts().mid(1), which skips the row's question.
    QStringList mensagens; // after the row's question
};

void PrintTo(const MotivoDigitadoCase &row, std::ostream *out)
{
    *out << row.name;
}

class MotivoDigitadoTest : public FormViewMovimentacaoEstornoTest,
                           public ::testing::WithParamInterface<MotivoDigitadoCase>
{
};

TEST_P(MotivoDigitadoTest, IsLookedUpBeforeTheReversalIsAsked)
{
    const MotivoDigitadoCase &row = GetParam();
    search();
    dialogs.answerQuestions({ kYes, kYes });
    whenShown<TFormSubViewEstornoMovimentacaoFinanceira>(
        [&](TFormSubViewEstornoMovimentacaoFinanceira &dialog) {
            // The reason is typed, not chosen, so the lookup on "Estornar" decides it.
            typeText(dialog.EditMotivo, QString::fromUtf8(row.digitado));
            typeText(dialog.MemoObservacao, QStringLiteral("lançado em dobro"));
            dialog.RectangleEstornar->OnClick(dialog.RectangleEstornar);
            // Refused, the dialog stays open: the person closes it.
            if (row.motivo == 0)
                dialog.SpeedButtonClose->OnClick(dialog.SpeedButtonClose);
        });

    frames().first()->SpeedButtonEstornar->click();
    waitThreads();

    EXPECT_EQ(dialogs.messageTexts().mid(1), row.mensagens);
    const auto post = demo.backend().last("POST", kEstorno);
    // With no post recorded, 0 stands for "nothing sent", which matches a refused case's motivo.
    EXPECT_EQ(post ? lastPost().value("idMotivo").toInteger() : 0, row.motivo);
}

INSTANTIATE_TEST_SUITE_P(
    Motivos,
    MotivoDigitadoTest,
    ::testing::Values(
        MotivoDigitadoCase {
            "TypedAndFound", "ESTORNO POR LANÇAMENTO", 2, { kConfirmaEstorno, kSuccess } },
        MotivoDigitadoCase {
            "TypedAndNotFound",
            "SEM MOTIVO ALGUM",
            0,
            { QStringLiteral("WARNING:Informações não localizadas."),
              QStringLiteral(
                  "WARNING:O campo Motivo do Estorno não possui um valor válido.\r\n") } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FormViewMovimentacaoEstornoTest, AnsweringNoOpensNoDialog)
{
    search();
    // One No answers the row's question; the reversal dialog must never open.
    dialogs.answerQuestion(kNo);
    frames().first()->SpeedButtonEstornar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kPerguntaEstorno });
    EXPECT_FALSE(demo.backend().last("POST", kEstorno));
}

// On a slow link the row's shared payment lines are read under the window's busy sign, the screen
// drawn meanwhile: a close pressed during the read closes the window, and the reply let go
// afterwards asks nothing and sends nothing.
TEST_F(FormViewMovimentacaoEstornoTest, ACloseWhileItsSharedLinesAreReadClosesTheWindow)
{
    search();
    const std::string caminho = "/movimentacao-financeira/movimentacao-forma-baixa/3000000000";
    // Held until the close is pressed; a read that froze the screen gets it after a bound.
    auto solto = std::make_shared<std::atomic<bool>>(false);
    demo.backend().on("GET", caminho, [solto](const RecordedRequest &) {
        FakeReply reply = FakeReply::text("1");
        const auto ate = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        reply.waitWhile
            = [solto, ate] { return !solto->load() && std::chrono::steady_clock::now() < ate; };
        return reply;
    });
    const QPointer<TFormViewMovimentacaoFinanceira> janela = form;
    bool ocupada = false;
    // Polls the window every 10 ms during the read; if the screen were frozen, this timer would
    // never fire and ocupada would stay false.
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        // Does nothing until the busy sign is up, and stops for good once the window is gone.
        if (!janela || !janela->IsBusyIndicatorShown())
            return;
        vigia.stop();
        ocupada = true;
        janela->SpeedButtonClose->click();
        // The reply is released only after the close was pressed, so it arrives at a closed
        // window.
        solto->store(true);
    });
    vigia.start(10);
    // A question asked all the same is answered "Não": no dialog opens.
    dialogs.answerQuestion(kNo);

    frames().first()->SpeedButtonEstornar->click();
    // Released again in case the watcher never fired, so the held read ends before waitThreads.
    vigia.stop();
    solto->store(true);
    waitThreads();
    FlushDeletes();

    EXPECT_TRUE(ocupada) << "no busy sign while the shared payment lines were read";
    EXPECT_TRUE(janela.isNull()) << "the close pressed during the read did not close the window";
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << dialogs.messageTexts().join('|').toStdString();
    // The shared lines are read exactly once, even though the window closed during the read.
    EXPECT_EQ(demo.backend().count("GET", caminho), 1u);
    EXPECT_FALSE(demo.backend().last("POST", kEstorno));
}

// A clerk without the first extra permission reverses with today's date, which he cannot change;
// without Movimentar there is no reversal at all.
class FormViewMovimentacaoSemPermissaoTest : public FormViewMovimentacaoEstornoTest
{
protected:
    // Logs in as another user, whose form permissions come from the reply below: every right
    // except the first extra one.
    void SetUp() override
    {
        m_login = QStringLiteral("atendente");
        m_senha = QStringLiteral("atendente1234");
        demo.backend().on("GET",
                          "/form-permission",
                          FakeReply::json(R"({"inserir":true,"editar":true,"remover":true,)"
                                          R"("visualizar":true,"movimentar":true,)"
                                          R"("permissaoExtra1":false})"));
        FormViewMovimentacaoEstornoTest::SetUp();
    }
};

TEST_F(FormViewMovimentacaoSemPermissaoTest, ReversalDateIsTodayAndLocked)
{
    search();
    dialogs.answerQuestions({ kYes, kYes });
    // Starts true so the test fails if the dialog step never ran.
    bool habilitada = true;
    whenShown<TFormSubViewEstornoMovimentacaoFinanceira>(
        [&](TFormSubViewEstornoMovimentacaoFinanceira &dialog) {
            habilitada = dialog.DateEditData->isEnabled();
            estornar(dialog);
        });
    frames().first()->SpeedButtonEstornar->click();
    waitThreads();

    EXPECT_FALSE(habilitada);
    // Only the date part of the sent timestamp is compared with today.
    EXPECT_EQ(lastPost().value("data").toString().left(10),
              QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
}

TEST_F(FormViewMovimentacaoSemPermissaoTest, WithoutMovimentarTheRowRefuses)
{
    // The permission flag is switched off on the live window rather than through the permission
    // reply.
    form->FPermissionMovimentar = false;
    search();
    frames().first()->SpeedButtonEstornar->click();
    waitIdle();
    EXPECT_EQ(
        dialogs.messageTexts(),
        QStringList { QStringLiteral("WARNING:Seu usuário não possui permissão neste recurso.") });
    // The refusal comes before the shared payment-line read, so that route is never requested.
    EXPECT_FALSE(
        demo.backend().last("GET", "/movimentacao-financeira/movimentacao-forma-baixa/3000000000"));
}

// --- The transfer --------------------------------------------------------------------------

const QString kSaldoNegativo = QStringLiteral(
    "QUESTION:Verificamos que o saldo da conta de origem está menor do que o valor informado "
    "para transferência.\r\nAo prosseguir o saldo da conta ficará negativo. Deseja prosseguir?");
const QString kConfirmaTransferencia = QStringLiteral("QUESTION:Confirma gerar a transferência?");
// Route of the transfer post; its recorded requests show whether anything was sent.
const std::string kRotaTransferencia = "/movimentacao-financeira/transferencia-saldo";

class TransferenciaSaldoTest : public FormViewMovimentacaoFinanceiraTest
{
protected:
    void SetUp() override
    {
        // Origin 12 holds a balance of 100 and destination 13 holds 0; the tests compare amounts
        // with that 100.
        demo.store().seed(
            QStringLiteral("/conta"),
            QJsonArray {
                QJsonObject { { "id", 12 }, { "descricao", "CAIXA LOJA" }, { "saldo", 100.0 } },
                QJsonObject { { "id", 13 }, { "descricao", "COFRE" }, { "saldo", 0.0 } } });
        FormViewMovimentacaoFinanceiraTest::SetUp();
    }
    static void
    escolher(TFormSubViewTransferenciaSaldo &ADialog, const char *AControl, const QString &AValue)
    {
        // Sets a dialog control's value by id through the presenter, as choosing an account from a
        // list would.
        ADialog.Presenter().FindItemControl(QLatin1String(AControl))->SetValueControl(AValue);
    }
    // The dialog as the person fills it: origin 12 (balance 100), destination 13.
    static void preencher(TFormSubViewTransferenciaSaldo &ADialog, const QString &AValor)
    {
        escolher(ADialog, "EditContaOrigem", QStringLiteral("12"));
        escolher(ADialog, "EditContaDestino", QStringLiteral("13"));
        ADialog.EditValor->setText(AValor);
    }
    // Clicks Gravar and waits for the post and its reply, all inside the dialog's modal loop.
    static void gravar(TFormSubViewTransferenciaSaldo &ADialog)
    {
        ADialog.RectangleGravar->OnClick(ADialog.RectangleGravar);
        waitThreads();
    }
    static void fechar(TFormSubViewTransferenciaSaldo &ADialog)
    {
        ADialog.SpeedButtonClose->OnClick(ADialog.SpeedButtonClose);
    }
    // The dialog, once its proposal is in, handed to AStep.
    void abrir(std::function<void(TFormSubViewTransferenciaSaldo &)> AStep)
    {
        whenShown<TFormSubViewTransferenciaSaldo>(
            [AStep = std::move(AStep)](TFormSubViewTransferenciaSaldo &ADialog) {
                // The step waits for the dialog's opening work, the proposal included, before
                // touching its fields.
                ADialog.AwaitOpening();
                AStep(ADialog);
            });
        form->RectangleTransferencia->OnClick(form->RectangleTransferencia);
        // Runs once the dialog has closed and its modal loop has returned.
        waitThreads();
    }
    // What the dialog proposes as it opens; then it is cleared and closed without a question.
    struct TProposta
    {
        // Defaults that no real proposal gives, so a step that never ran shows up in the
        // comparison.
        QString Valor = QStringLiteral("?");
        std::int64_t Origem = 0;
        double Saldo = -1;
    };
    TProposta proposta()
    {
        TProposta proposta;
        abrir([&proposta](TFormSubViewTransferenciaSaldo &dialog) {
            proposta.Valor = dialog.EditValor->text();
            proposta.Origem
                = dialog.Presenter().FindItemControl(QStringLiteral("EditContaOrigem"))->Id;
            proposta.Saldo = dialog.Saldo();
            // Every field is emptied so the close below asks nothing.
            dialog.Presenter().ManagerControls().Clear();
            dialog.MemoObservacao->clear();
            dialog.DateEditData->clear();
            fechar(dialog);
        });
        return proposta;
    }
};

TEST_F(TransferenciaSaldoTest, ProposesTheTypedValueAndTheFilteredAccount)
{
    // The account is set on the list's filter control, as a choice confirmed with Enter would be.
    form->Presenter()
        ->FindItemFilterControl(QStringLiteral("EditFilterConta"))
        ->SetValueControl(QStringLiteral("12"));
    form->EditPesquisar->setText(QStringLiteral("150,50"));
    const TProposta proposta = this->proposta();
    EXPECT_EQ(proposta.Valor, QStringLiteral("150,50"));
    EXPECT_EQ(proposta.Origem, 12);
    // The proposed origin's balance is the one in the seeded accounts.
    EXPECT_DOUBLE_EQ(proposta.Saldo, 100);
    // Cleared, the dialog closed without asking; the list was searched again, for "150,50",
    // which no movement matches.
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Informações não localizadas.") });
    // Closing the dialog searched the list again with the search text unchanged.
    EXPECT_EQ(demo.backend().last("GET", "/movimentacao-financeira")->param("search"), "150,50");
}

// An account typed in its filter without Enter is looked up as the transfer opens: it is the
// filter the clerk typed, not a change of it, so the search text stays and its amount is proposed
// beside the account.
TEST_F(TransferenciaSaldoTest, AnAccountTypedWithoutEnterKeepsTheSearchedAmount)
{
    form->SpeedButtonFiltro->click();
    // Typed without Enter, so the account is looked up only when the transfer opens.
    typeText(form->EditFilterConta, QStringLiteral("12"));
    form->EditPesquisar->setText(QStringLiteral("150,50"));
    const TProposta proposta = this->proposta();
    EXPECT_EQ(proposta.Valor, QStringLiteral("150,50"));
    EXPECT_EQ(proposta.Origem, 12);
    // Looking up the typed account keeps the search text, so its amount is still proposed.
    EXPECT_EQ(form->EditPesquisar->text(), QStringLiteral("150,50"));
    EXPECT_EQ(demo.backend().last("GET", "/movimentacao-financeira")->param("search"), "150,50");
}

// The amount searched as the rows write it, or typed with a point, is proposed as it reads;
// a search that is no amount proposes none.
TEST_F(TransferenciaSaldoTest, ProposesASearchedAmountAsTheRowsWriteIt)
{
    const struct
    {
        // The list's search text before the dialog opens.
        QString Searched;
        // The value the dialog must propose; empty means no amount is proposed.
        QString Proposed;
    } cases[] = {
        { QStringLiteral("1.500,00"), QStringLiteral("1.500,00") },
        { QStringLiteral("150.50"), QStringLiteral("150,50") },
        { QStringLiteral("PIX 2024"), QString() },
    };
    for (const auto &c : cases) {
        form->EditPesquisar->setText(c.Searched);
        EXPECT_EQ(proposta().Valor, c.Proposed) << c.Searched.toStdString();
        // Each proposal closes with a re-search whose "not found" warning would pile up, so
        // messages are cleared per case.
        dialogs.clearMessages();
    }
}

// Above the balance asks first; the token is renewed before the post; the back end's 200 text is
// shown as it stands and the dialog closes.
TEST_F(TransferenciaSaldoTest, AboveTheBalanceAsksThenPostsAndClosesOnTheBackEndsWord)
{
    // A 200 reply carrying a message text: it is shown as it stands and still counts as saved.
    demo.backend().on("POST", kRotaTransferencia, FakeReply::text("WARNING:Saldo negativo"));
    dialogs.answerQuestions({ kYes, kYes });
    bool fechou = false;
    abrir([&](TFormSubViewTransferenciaSaldo &dialog) {
        // 150 exceeds the origin's balance of 100, which raises the negative-balance question
        // before the confirmation.
        preencher(dialog, QStringLiteral("150,00"));
        dialog.MemoObservacao->setText(QStringLiteral("L1\nL2"));
        // Requests are cleared here so the list below starts with what Gravar sent.
        demo.backend().clearRequests();
        gravar(dialog);
        fechou = dialog.Salvo();
    });

    EXPECT_TRUE(fechou);
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { kSaldoNegativo,
                             kConfirmaTransferencia,
                             QStringLiteral("WARNING:Saldo negativo") }));
    const auto requests = demo.backend().requests();
    ASSERT_GE(requests.size(), 2u);
    // The token is renewed first, so the authentication request comes before the post.
    EXPECT_EQ(requests[0].path, "/auth");
    EXPECT_EQ(requests[1].path, kRotaTransferencia);
    const QJsonObject body
        = QJsonDocument::fromJson(QByteArray::fromStdString(requests[1].body)).object();
    EXPECT_DOUBLE_EQ(body.value("valor").toDouble(), 150.0);
    // Line breaks are sent as CRLF, and the observation ends with a final CRLF.
    EXPECT_EQ(body.value("observacao").toString(), QStringLiteral("L1\r\nL2\r\n"));
    EXPECT_EQ(body.value("contaOrigem").toInteger(), 12);
    EXPECT_EQ(body.value("contaDestino").toInteger(), 13);
}

TEST_F(TransferenciaSaldoTest, RefusalKeepsTheDialogOpenWithItsValues)
{
    demo.backend().on("POST", kRotaTransferencia, FakeReply::text("WARNING:Conta bloqueada.", 400));
    dialogs.answerQuestions({ kYes, kYes });
    QString valor;
    bool salvo = true;
    abrir([&](TFormSubViewTransferenciaSaldo &dialog) {
        // 100 equals the balance, so no negative-balance question comes.
        preencher(dialog, QStringLiteral("100,00"));
        gravar(dialog);
        valor = dialog.EditValor->text();
        salvo = dialog.Salvo();
        // Closing now asks, for the values typed.
        fechar(dialog);
    });

    EXPECT_FALSE(salvo);
    EXPECT_EQ(valor, QStringLiteral("100,00"));
    // Equal to the balance: no negative-balance question.
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList {
                  kConfirmaTransferencia,
                  QStringLiteral("WARNING:Conta bloqueada."),
                  QStringLiteral("QUESTION:Você não salvou a transferência. Confirma sair?") }));
}

// Accepted with a reply that has no words for the clerk (nothing, or a gateway's page): the
// transfer is told as done in the system's own words, and the dialog closes.
TEST_F(TransferenciaSaldoTest, AnAcceptedTransferWithoutWordsIsToldAsDone)
{
    FakeReply pagina = FakeReply::text("<html><body>OK</body></html>");
    pagina.contentType = "text/html";
    // An empty 200, and an HTML page with 200, both count as accepted transfers.
    for (const FakeReply &resposta : { FakeReply::empty(200), pagina }) {
        SCOPED_TRACE(resposta.contentType + ": " + resposta.body);
        demo.backend().on("POST", kRotaTransferencia, resposta);
        dialogs.clearMessages();
        // Only the confirmation is asked, since 100 is not above the balance.
        dialogs.answerQuestions({ kYes });
        bool salvo = false;
        abrir([&](TFormSubViewTransferenciaSaldo &dialog) {
            preencher(dialog, QStringLiteral("100,00"));
            gravar(dialog);
            salvo = dialog.Salvo();
        });
        EXPECT_TRUE(salvo);
        // Only the first two texts are compared: the confirmation and the system's success text.
        EXPECT_EQ(dialogs.messageTexts().mid(0, 2),
                  (QStringList { kConfirmaTransferencia, kSuccess }));
    }
}

// Checked before any question; nothing is sent.
struct ChecagemCase
{
    const char *name;
    const char *valor;
    // Value set on the destination control: "12" repeats the origin and "0" is no account.
    const char *destino;
    // First message text expected, compared after trimming its ends.
    const char *esperado;
};

std::ostream &operator<<(std::ostream &out, const ChecagemCase &row)
{
    return out << row.name;
}

class TransferenciaSaldoChecagemTest : public TransferenciaSaldoTest,
                                       public ::testing::WithParamInterface<ChecagemCase>
{
};

TEST_P(TransferenciaSaldoChecagemTest, RefusesBeforeAnyQuestion)
{
    const ChecagemCase &row = GetParam();
    // Every question is answered Yes, so a question asked before a check would let the post
    // through.
    dialogs.answerAllQuestions(kYes);
    abrir([&](TFormSubViewTransferenciaSaldo &dialog) {
        preencher(dialog, QString::fromUtf8(row.valor));
        TItemControl *destino
            = dialog.Presenter().FindItemControl(QStringLiteral("EditContaDestino"));
        // The destination is cleared before the case's value is set, so preencher's 13 does not
        // remain.
        destino->Clear();
        destino->SetValueControl(QString::fromLatin1(row.destino));
        gravar(dialog);
        // Clears the fields after the refusal so the close asks nothing.
        dialog.Presenter().ManagerControls().Clear();
        dialog.MemoObservacao->clear();
        dialog.DateEditData->clear();
        fechar(dialog);
    });
    // Trimmed because some warnings end in CRLF.
    EXPECT_EQ(dialogs.messageTexts().value(0).trimmed(), QString::fromUtf8(row.esperado));
    EXPECT_FALSE(demo.backend().last("POST", kRotaTransferencia));
}

INSTANTIATE_TEST_SUITE_P(
    Checagens,
    TransferenciaSaldoChecagemTest,
    ::testing::Values(
        ChecagemCase { "ZeroValue",
                       "0,00",
                       "13",
                       "WARNING:Não é permitido valor negativo ou zerado no campo valor." },
        ChecagemCase { "SameAccount",
                       "10,00",
                       "12",
                       "WARNING:A conta de destino deve ser diferente da conta de origem." },
        ChecagemCase { "NoDestination",
                       "10,00",
                       "0",
                       "WARNING:O campo Conta de Destino não possui um valor válido." }));

TEST_F(TransferenciaSaldoTest, UntouchedDialogAsksBeforeClosing)
{
    // The first close is answered No, and the dialog must stay open.
    dialogs.answerQuestion(kNo);
    bool aberto = false;
    abrir([&](TFormSubViewTransferenciaSaldo &dialog) {
        fechar(dialog);
        aberto = dialog.LayoutBackground && dialog.LayoutBackground->isVisible();
        // The second close is answered Yes and closes it; the same question is asked twice.
        dialogs.answerQuestion(kYes);
        fechar(dialog);
    });
    EXPECT_TRUE(aberto);
    EXPECT_EQ(
        dialogs.messageTexts(),
        QStringList(2, QStringLiteral("QUESTION:Você não salvou a transferência. Confirma sair?")));
}

// The account proposed is looked up once the dialog shows, under its busy sign: a close pressed
// while that read is held closes the dialog at once with no question, and the reply let go
// afterwards reaches nothing. The account is read once.
TEST_F(TransferenciaSaldoTest, ACloseWhileTheProposedAccountIsReadClosesWithoutAsking)
{
    // An account already chosen in the filter is proposed as the transfer's origin.
    form->Presenter()
        ->FindItemFilterControl(QStringLiteral("EditFilterConta"))
        ->SetValueControl(QStringLiteral("12"));
    // Waits for threads first, so no earlier request is counted as the proposal's read.
    waitThreads();
    auto segura = std::make_shared<std::atomic<bool>>(true);
    // Wraps the usual answers and holds only the account reads, until released or for 5 s at most.
    demo.backend().setFallback([this, segura](const RecordedRequest &ARequest) {
        std::optional<FakeReply> reply = demo.answer(ARequest);
        if (reply && ARequest.method == "GET" && ARequest.path.rfind("/conta", 0) == 0) {
            const auto ate = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            reply->waitWhile = [segura, ate] {
                return segura->load() && std::chrono::steady_clock::now() < ate;
            };
        }
        return reply;
    });
    const auto contas = [this] {
        std::size_t lidas = 0;
        for (const RecordedRequest &request : demo.backend().requests())
            lidas += request.method == "GET" && request.path.rfind("/conta", 0) == 0;
        return lidas;
    };
    demo.backend().clearRequests();
    dialogs.clearMessages();
    bool lida = false;
    bool ocupada = false;
    QPointer<TFormSubViewTransferenciaSaldo> aberto;
    whenShown<TFormSubViewTransferenciaSaldo>([&](TFormSubViewTransferenciaSaldo &ADialog) {
        aberto = &ADialog;
        // The proposal's read must have started before the close is pressed.
        lida = waitFor([&] { return contas() > 0; });
        ocupada = waitFor([&] { return ADialog.IsBusyIndicatorShown(); });
        fechar(ADialog);
        segura->store(false);
        // A dialog still open would keep the test in its modal loop, so it is closed by force
        // after reporting the failure.
        if (ADialog.LayoutBackground && ADialog.LayoutBackground->isVisible()) {
            ADD_FAILURE() << "the close was not taken";
            ADialog.ExecuteProcCloseForm();
        }
    });
    form->RectangleTransferencia->OnClick(form->RectangleTransferencia);
    // Released in case the step never ran, so the held read can finish.
    segura->store(false);
    waitThreads();
    // The plain fallback is restored so later requests in this test are answered at once.
    demo.backend().setFallback(
        [this](const RecordedRequest &ARequest) { return demo.answer(ARequest); });

    EXPECT_TRUE(lida) << "the proposed account was not read once the dialog showed";
    EXPECT_TRUE(ocupada) << "no busy sign while the proposal was read";
    EXPECT_TRUE(aberto.isNull()) << "the dialog outlived its close";
    for (const QString &texto : dialogs.messageTexts())
        EXPECT_FALSE(texto.startsWith(QStringLiteral("QUESTION:"))) << texto.toStdString();
    // The proposed account is read exactly once, even with the close pressed during the read.
    EXPECT_EQ(contas(), 1u);
}

// A value Gravar refuses, left alone in the dialog, is typed work all the same: closing asks, "Não"
// keeps it, "Sim" closes; the value is never refused on the way out.
TEST_F(TransferenciaSaldoTest, AValueGravarRefusesIsAskedForOnClosingAndNeverRefused)
{
    const struct
    {
        // true types into the date edit; false types into the value edit.
        bool data;
        QString typed;
        // Pastes instead of typing, as a spreadsheet value would arrive.
        bool pasted;
    } cases[] = {
        { true, QStringLiteral("120"), false },
        // As a spreadsheet writes a negative amount.
        { false, QStringLiteral("(150,00)"), true },
        { false, QStringLiteral("999999999999999"), false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        dialogs.clearMessages();
        // The first close is answered No and the second Yes.
        dialogs.answerQuestions({ kNo, kYes });
        QString digitado;
        QString mantido;
        bool recusado = true;
        bool abertoAposNao = false;
        bool abertoAposSim = true;
        abrir([&](TFormSubViewTransferenciaSaldo &dialog) {
            // Fields are emptied first, so the only typed work is the case's value.
            dialog.Presenter().ManagerControls().Clear();
            dialog.MemoObservacao->clear();
            dialog.DateEditData->clear();
            QLineEdit *edit = c.data ? static_cast<QLineEdit *>(dialog.DateEditData)
                                     : static_cast<QLineEdit *>(dialog.EditValor);
            // Focus is given by event so the edit treats the input as a person's, from its first
            // position.
            QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(edit, &entra);
            edit->setCursorPosition(0);
            if (c.pasted)
                pasteText(edit, c.typed);
            else
                typeText(edit, c.typed);
            // Leaving the field is where the value is checked and marked invalid.
            QFocusEvent sai(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(edit, &sai);
            digitado = edit->displayText();
            recusado = HoldsInvalidValue(edit);
            // As the person presses it: a failure of the close stays inside the dialog.
            dialog.SpeedButtonClose->click();
            // After No, the dialog is still open and the typed value is unchanged.
            abertoAposNao = dialog.LayoutBackground && dialog.LayoutBackground->isVisible();
            mantido = edit->displayText();
            dialog.SpeedButtonClose->click();
            // After Yes, the dialog must be gone.
            abertoAposSim = dialog.LayoutBackground && dialog.LayoutBackground->isVisible();
            // A dialog left open would hold the test in its modal loop.
            if (abertoAposSim)
                dialog.ExecuteProcCloseForm();
        });
        EXPECT_TRUE(recusado) << digitado.toStdString();
        EXPECT_EQ(
            dialogs.messageTexts(),
            QStringList(
                2, QStringLiteral("QUESTION:Você não salvou a transferência. Confirma sair?")));
        EXPECT_TRUE(abertoAposNao);
        EXPECT_EQ(mantido, digitado);
        EXPECT_FALSE(abertoAposSim);
    }
    // None of the cases ever posted a transfer.
    EXPECT_FALSE(demo.backend().last("POST", kRotaTransferencia));
}

} // namespace
