/*
 * Tests the form that lists a contract's instalment history read in pages of 100 from
 * /historico-recebimento/42. Helpers build the rows and page bodies, and the fixture serves them
 * and opens the form. The tests check paging, totals, the status filter, the order check box, text
 * search, each row's status and colour, and a failed or empty read. The last test checks that a
 * page is read while the window still takes input. Filter, order and search act on the loaded page
 * without a new request. SetUp installs the program's exception handler, and TearDown restores the
 * previous one.
 */
#include "App.View.Sub.HistoricoRecebimento.h"

#include "App.Adapter.Frame.HistoricoRecebimento.h"
#include "App.Lib.Exception.h"
#include "App.Lib.Theme.ColorFinanceiro.h"
#include "App.Lib.Theme.h"
#include "App.Presenter.HistoricoRecebimento.h"

#include "CheckBox.h"
#include "ComboBox.h"
#include "DateTime.h"
#include "Events.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "support/ApplicationGuard.h"
#include "support/FakeConnection.h"
#include "support/HeldReply.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace receipts_app_view_sub_historicorecebimento {
namespace {

// This is the text the dialogs record when the history or a search finds nothing.
const QString kNaoLocalizadas = QStringLiteral("WARNING:Informações não localizadas.");

// A date n days from today as the back end writes it.
QString dia(int ADias)
{
    // Date() plus a number of days, as a double, gives that day. For example, dia(-10) is ten days
    // ago at midnight.
    return FormatDateTime(QStringLiteral("yyyy-mm-dd"), Date() + double(ADias))
        + QStringLiteral("T00:00:00");
}

// An open instalment of the history, due that many days from today.
QJsonObject aberta(int AId, int ADias, double ASaldo = 10)
{
    // The id also serves as the sequence number, and the amount to pay and the end balance both
    // equal ASaldo. There is no form of payment and no receipt date.
    return { { "idParcelaTitulo", AId },   { "numeroSequencialParcela", AId },
             { "vencimento", dia(ADias) }, { "referencia", QStringLiteral("REF %1").arg(AId) },
             { "formaBaixa", "" },         { "plano", "PLANO OURO" },
             { "valorPago", 0 },           { "valorPagar", ASaldo },
             { "valorSaldoFim", ASaldo } };
}

QJsonObject paga(int AId, int ADias, const char *AForma, double AValor)
{
    // Starts from an open row with no balance. The paid amount and the amount to pay are made
    // equal, and the receipt day is set to the due day.
    QJsonObject row = aberta(AId, ADias, 0);
    row["formaBaixa"] = AForma;
    row["valorPago"] = AValor;
    row["valorPagar"] = AValor;
    row["dataRecebimento"] = dia(ADias);
    return row;
}

QJsonObject marcada(int AId, int ADias, const char *AFlag, double AValor)
{
    // Sets the given boolean flag (for example isCancelamento) with a paid amount and a receipt
    // date, and leaves formaBaixa empty.
    QJsonObject row = aberta(AId, ADias, 0);
    row[QLatin1String(AFlag)] = true;
    row["valorPago"] = AValor;
    row["dataRecebimento"] = dia(ADias);
    return row;
}

std::string pagina(const QJsonArray &ARows, int ATotal, int APages)
{
    // One page body: the rows in listHelper, plus the total record count and the page count, as
    // compact JSON.
    return QJsonDocument(
               QJsonObject { { "listHelper", ARows }, { "total", ATotal }, { "pages", APages } })
        .toJson(QJsonDocument::Compact)
        .toStdString();
}

class SubViewHistoricoRecebimentoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // As the program does: a failure of a control's event is shown and the window goes on.
        previousHandler = SetApplicationExceptionHandler(
            [](std::exception_ptr failure) { TDravikHandleException::Handle(failure); });
        backend.on("GET", "/acesso", FakeReply::json(R"({"id":1,"nome":"ANA","login":"ana"})"));
        fake.connection().Logar(QStringLiteral("ana"), QStringLiteral("d"));
        form.reset(TFormBase::Create<TFormSubViewHistoricoRecebimento>());
    }
    void TearDown() override
    {
        form.reset();
        waitIdle();
        // Restoring the handler keeps this suite's handler from reaching later tests.
        SetApplicationExceptionHandler(previousHandler);
    }

    void servir(const QJsonArray &ARows)
    {
        // Every row is served as a single page, with the total equal to the row count.
        backend.on("GET",
                   "/historico-recebimento/42",
                   FakeReply::json(pagina(ARows, int(ARows.size()), 1)));
    }
    void abrir(const QJsonArray &ARows)
    {
        // The reply must be registered before Execute, because opening reads the first page;
        // AwaitOpening waits for that read.
        servir(ARows);
        form->SetIdContrato(42);
        form->SetNomeTitular(QStringLiteral("1001 - MARIA SOUZA"));
        form->Execute();
        form->AwaitOpening();
    }
    // The rows shown, top to bottom.
    std::vector<THistoricoRecebimentoFrameAdapter *> linhas() const
    {
        FlushDeletes();
        // Asking for every control builds the rows still out of sight.
        std::vector<THistoricoRecebimentoFrameAdapter *> rows;
        for (QWidget *control : form->VertScrollBoxDados->controls())
            if (auto *row = qobject_cast<THistoricoRecebimentoFrameAdapter *>(control))
                rows.push_back(row);
        // Sorting by vertical position makes index 0 the top row, whatever order controls()
        // returns.
        std::sort(rows.begin(), rows.end(), [](auto *a, auto *b) { return a->y() < b->y(); });
        return rows;
    }
    // A page button pressed and its page read on the list's worker.
    static void virar(TSpeedButton *AButton)
    {
        AButton->click();
        // waitIdle lets the worker's reply and the window's update finish before the caller
        // asserts.
        waitIdle();
    }
    std::vector<std::int64_t> parcelas() const
    {
        std::vector<std::int64_t> ids;
        for (auto *row : linhas())
            ids.push_back(row->IdParcela);
        return ids;
    }
    QStringList totais() const
    {
        // Hidden total labels read as no totals, which is how the search tests see that the totals
        // were cleared.
        if (!form->LabelTotalPago->isVisibleTo(form.get()))
            return {};
        return { form->LabelTotalPago->text(),
                 form->LabelTotalAReceber->text(),
                 form->LabelTotalBonificado->text(),
                 form->LabelTotalCancelamento->text(),
                 form->LabelQuantidadeMensalidade->text() };
    }

    ApplicationGuard application;
    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormSubViewHistoricoRecebimento> form;
    TApplicationExceptionHandler previousHandler;
};

TEST_F(SubViewHistoricoRecebimentoTest, PagesThroughTheContractAHundredAtATimeTotallingThePageShown)
{
    // 250 open instalments of 1,00 each; the back end pages them.
    backend.on("GET", "/historico-recebimento/42", [](const RecordedRequest &ARequest) {
        // A request with no page parameter is treated as page 1.
        const int page = std::stoi(ARequest.param("page").value_or("1"));
        QJsonArray rows;
        // Page 1 holds ids 1 to 100 and page 3 holds ids 201 to 250. Each id is due that many days
        // ahead, so a higher id means a later due date.
        for (int id = (page - 1) * 100 + 1; id <= std::min(250, page * 100); ++id)
            rows.append(aberta(id, id, 1));
        return FakeReply::json(pagina(rows, 250, 3));
    });
    form->SetIdContrato(42);
    form->SetNomeTitular(QStringLiteral("1001 - MARIA SOUZA"));
    form->Execute();
    form->AwaitOpening();

    const auto primeira = backend.last("GET", "/historico-recebimento/42");
    ASSERT_TRUE(primeira);
    EXPECT_EQ(primeira->header("X-Paginate"), "true");
    EXPECT_EQ(primeira->param("page"), "1");
    EXPECT_EQ(primeira->param("limit"), "100");
    EXPECT_EQ(form->LabelNomeTitular->text(), QStringLiteral("1001 - MARIA SOUZA"));
    EXPECT_EQ(form->LabelPaginacao->text(), QStringLiteral("0001/0003"));
    EXPECT_EQ(form->LabelQuantidadeRegistros->text(), QStringLiteral("0000000250"));
    EXPECT_EQ(form->LabelRegistrosListados->text(), QStringLiteral("0000000100"));
    EXPECT_FALSE(form->SpeedButtonPrior->isEnabled());
    EXPECT_TRUE(form->SpeedButtonNext->isEnabled());
    // 100 open rows of 1,00 each on page 1 give 100,00; the last page's 50 rows give 50,00.
    EXPECT_EQ(form->LabelTotalAReceber->text(), QStringLiteral("100,00"));
    // Newest due date first.
    ASSERT_FALSE(linhas().empty());
    // Newest first puts id 100, the latest due date on page 1, at the top.
    EXPECT_EQ(linhas().front()->IdParcela, 100);

    virar(form->SpeedButtonNext);
    EXPECT_EQ(backend.last("GET", "/historico-recebimento/42")->param("page"), "2");
    EXPECT_EQ(form->LabelPaginacao->text(), QStringLiteral("0002/0003"));
    virar(form->SpeedButtonLast);
    EXPECT_EQ(backend.last("GET", "/historico-recebimento/42")->param("limit"), "100");
    EXPECT_EQ(form->LabelPaginacao->text(), QStringLiteral("0003/0003"));
    EXPECT_EQ(form->LabelRegistrosListados->text(), QStringLiteral("0000000050"));
    EXPECT_EQ(form->LabelTotalAReceber->text(), QStringLiteral("50,00"));
    EXPECT_FALSE(form->SpeedButtonNext->isEnabled());
    EXPECT_EQ(linhas().front()->IdParcela, 250);
    virar(form->SpeedButtonFirst);
    EXPECT_EQ(form->LabelPaginacao->text(), QStringLiteral("0001/0003"));
    EXPECT_EQ(form->LabelTotalAReceber->text(), QStringLiteral("100,00"));
    // Four reads were made: the opening, next, last and first.
    EXPECT_EQ(backend.count("GET", "/historico-recebimento/42"), 4u);
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(SubViewHistoricoRecebimentoTest, FilteringOrAFailedPageKeepsThePagingWhereItStands)
{
    backend.on("GET", "/historico-recebimento/42", [](const RecordedRequest &ARequest) {
        const int page = std::stoi(ARequest.param("page").value_or("1"));
        // Page 3 answers 500 with a plain-text error.
        if (page == 3)
            return FakeReply::text("ERROR:Falha ao ler o histórico.", 500);
        QJsonArray rows;
        // Without the cap at 250 used elsewhere, page 2 holds ids 101 to 200.
        for (int id = (page - 1) * 100 + 1; id <= page * 100; ++id)
            rows.append(aberta(id, id, 1));
        return FakeReply::json(pagina(rows, 250, 3));
    });
    form->SetIdContrato(42);
    form->Execute();
    form->AwaitOpening();
    virar(form->SpeedButtonNext);
    ASSERT_EQ(form->LabelPaginacao->text(), QStringLiteral("0002/0003"));

    // The filters work on the page shown: the pages can still be turned.
    form->ComboBoxFiltroCobranca->setItemIndex(TFormSubViewHistoricoRecebimento::fcAbertas);
    EXPECT_EQ(form->LabelPaginacao->text(), QStringLiteral("0002/0003"));
    EXPECT_TRUE(form->SpeedButtonNext->isEnabled());

    // Page 3 cannot be read: its text, and page 2 stays with its rows.
    virar(form->SpeedButtonNext);
    // The error body is shown as the message, and the paging stays on page 2.
    EXPECT_EQ(dialogs.messageTexts(), QStringList { "ERROR:Falha ao ler o histórico." });
    EXPECT_EQ(form->LabelPaginacao->text(), QStringLiteral("0002/0003"));
    ASSERT_FALSE(linhas().empty());
    EXPECT_EQ(linhas().front()->IdParcela, 200);
    // Prior leads to page 1, which shows that the failed read did not move the current page.
    virar(form->SpeedButtonPrior);
    EXPECT_EQ(backend.last("GET", "/historico-recebimento/42")->param("page"), "1");
    EXPECT_EQ(form->LabelPaginacao->text(), QStringLiteral("0001/0003"));
}

TEST_F(SubViewHistoricoRecebimentoTest, TotalsShowPaidMonthsOnceAndEachAmountUnderItsState)
{
    abrir({ paga(1, -40, "PIX", 50),
            paga(2, -40, "PIX", 25),
            [] {
                QJsonObject cancelada = marcada(3, -70, "isCancelamento", 30);
                cancelada["formaBaixa"] = "DINHEIRO";
                return cancelada;
            }(),
            marcada(4, -100, "isBonificacao", 12),
            aberta(5, 20, 80) });
    // 75,00 is 50 + 25 paid, and 80,00 is instalment 5's open balance. The cancelled 30,00 is not
    // in the paid total despite its DINHEIRO form. The two payments due the same day count as one
    // month.
    EXPECT_EQ(totais(), (QStringList { "75,00", "80,00", "12,00", "30,00", "0002" }));
}

// One choice of the status filter and the instalments it leaves, newest first.
struct TFiltroCaso
{
    // This name is the generated test's name.
    const char *Nome;
    // The status combo's index.
    int Indice;
    // The instalment ids expected after filtering, top to bottom.
    std::vector<std::int64_t> Parcelas;
};

class FiltroCobrancaTest : public SubViewHistoricoRecebimentoTest,
                           public ::testing::WithParamInterface<TFiltroCaso>
{
};

TEST_P(FiltroCobrancaTest, ListsOnlyThatStatusWithoutANewRequest)
{
    // Due today and still open: not overdue for the filter, whose limit is today's date.
    abrir({ aberta(1, 0),
            aberta(2, -10),
            paga(3, -40, "DINHEIRO", 10),
            marcada(4, -70, "isBonificacao", 10),
            marcada(5, -100, "isCancelamento", 10),
            marcada(6, -130, "isRenegociado", 0) });
    // Only the combo index is set; no search is clicked, and the filter still applies.
    form->ComboBoxFiltroCobranca->setItemIndex(GetParam().Indice);
    EXPECT_EQ(parcelas(), GetParam().Parcelas);
    EXPECT_EQ(backend.count("GET", "/historico-recebimento/42"), 1u);
    EXPECT_TRUE(dialogs.messages().empty());
}

// Instalment 1 is due today, so it counts as open but not as overdue.
const TFiltroCaso kFiltros[] = {
    { "Open", TFormSubViewHistoricoRecebimento::fcAbertas, { 1, 2 } },
    { "OverdueLeavesOutTodays", TFormSubViewHistoricoRecebimento::fcAtrasadas, { 2 } },
    { "Settled", TFormSubViewHistoricoRecebimento::fcBaixadas, { 3 } },
    { "Bonified", TFormSubViewHistoricoRecebimento::fcBonificadas, { 4 } },
    { "Cancelled", TFormSubViewHistoricoRecebimento::fcCanceladas, { 5 } },
    { "Renegotiated", TFormSubViewHistoricoRecebimento::fcRenegociadas, { 6 } },
};

INSTANTIATE_TEST_SUITE_P(Filtros,
                         FiltroCobrancaTest,
                         ::testing::ValuesIn(kFiltros),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

TEST_F(SubViewHistoricoRecebimentoTest, UntickingTheOrderListsTheOldestFirstWithoutARequest)
{
    // The rows are due -30, +30 and 0 days away, so newest first gives 2, 3, 1 and unticking the
    // order box reverses it.
    abrir({ aberta(1, -30), aberta(2, 30), aberta(3, 0) });
    EXPECT_EQ(parcelas(), (std::vector<std::int64_t> { 2, 3, 1 }));
    form->CheckBoxOrdenacaoDecrescente->click();
    EXPECT_EQ(parcelas(), (std::vector<std::int64_t> { 1, 3, 2 }));
    EXPECT_EQ(backend.count("GET", "/historico-recebimento/42"), 1u);
}

TEST_F(SubViewHistoricoRecebimentoTest, SearchFiltersThePageLoadedAndWarnsWhenNothingMatches)
{
    abrir({ paga(1, -40, "PIX", 50), paga(2, -70, "DINHEIRO", 20), aberta(3, 10, 15) });

    form->EditPesquisaHistoricoRecebimento->setText(QStringLiteral("ZZZ"));
    // The text changed: the rows and totals go until the next search.
    EXPECT_TRUE(linhas().empty());
    EXPECT_TRUE(totais().isEmpty());
    form->SearchEditButtonPesquisarHistorico->click();
    // The search over the loaded page finds "ZZZ" nowhere, so it warns.
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kNaoLocalizadas });
    EXPECT_TRUE(linhas().empty());

    // Typed and Enter, as the person searches.
    form->EditPesquisaHistoricoRecebimento->clear();
    // Lowercase "pix" still finds the "PIX" row, so the match ignores case.
    typeText(form->EditPesquisaHistoricoRecebimento, QStringLiteral("pix"));
    pressKey(form->EditPesquisaHistoricoRecebimento, Qt::Key_Return);
    EXPECT_EQ(parcelas(), std::vector<std::int64_t> { 1 });
    // The totals cover only the match: 50,00 paid in one month.
    EXPECT_EQ(totais(), (QStringList { "50,00", "0,00", "0,00", "0,00", "0001" }));
    // The status narrows the search: nothing paid by PIX is open.
    form->ComboBoxFiltroCobranca->setItemIndex(TFormSubViewHistoricoRecebimento::fcAbertas);
    EXPECT_TRUE(linhas().empty());
    // Clearing the text also empties the rows and totals until the next search.
    form->ClearEditButtonLimparHistorico->click();
    EXPECT_TRUE(linhas().empty());
    EXPECT_TRUE(totais().isEmpty());
    // An empty search under the open filter lists the one open row. The message list still holds
    // only the earlier warning, so this search raised none.
    form->SearchEditButtonPesquisarHistorico->click();
    EXPECT_EQ(parcelas(), std::vector<std::int64_t> { 3 });
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kNaoLocalizadas });
    EXPECT_EQ(backend.count("GET", "/historico-recebimento/42"), 1u);
}

// The search reads an amount as the rows write it ("1.500,00") and a day typed without a time as
// the whole day: a settlement made at 14:32 is found by its date.
TEST_F(SubViewHistoricoRecebimentoTest, SearchFindsAmountsAndDaysAsTheRowsShowThem)
{
    QJsonObject tarde = paga(3, -10, "BOLETO", 20);
    // The receipt time 14:32 lets the date-only case prove that a typed day covers the whole day.
    tarde["dataRecebimento"] = QStringLiteral("2024-01-10T14:32:00");
    abrir({ paga(1, -40, "PIX", 1500), paga(2, -70, "DINHEIRO", 1.5), tarde });
    ASSERT_EQ(linhas().size(), 3u);
    // "1,50" finds only instalment 2, since instalment 1 shows "1.500,00", which does not contain
    // that text.
    const std::pair<const char *, std::vector<std::int64_t>> casos[] = {
        { "1.500,00", { 1 } },
        { "1.500", { 1 } },
        { "1,50", { 2 } },
        { "10/01/2024", { 3 } },
        { "10/01/2024 14:32", { 3 } },
    };
    for (const auto &[texto, esperadas] : casos) {
        SCOPED_TRACE(texto);
        // Messages are cleared for each case, so the texts printed on failure belong to that case.
        dialogs.clearMessages();
        form->EditPesquisaHistoricoRecebimento->setText(QString::fromUtf8(texto));
        form->SearchEditButtonPesquisarHistorico->click();
        waitIdle();
        EXPECT_EQ(parcelas(), esperadas) << dialogs.messageTexts().join(u'|').toStdString();
    }
}

// A history that cannot be shown, read once the window shows, is told and leaves no row.
TEST_F(SubViewHistoricoRecebimentoTest, AHistoryThatCannotBeShownIsToldAndListsNothing)
{
    // A 304, a null list and an empty page all warn, while a refused read shows its own body text.
    const std::pair<const char *, FakeReply> respostas[] = {
        { "not modified", FakeReply::empty(304) },
        { "null list", FakeReply::json(R"({"listHelper":null})") },
        { "empty page", FakeReply::json(R"({"listHelper":[],"total":0,"pages":0})") },
        { "refused", FakeReply::text("ERROR:Contrato bloqueado para consulta.", 400) },
    };
    for (const auto &[nome, resposta] : respostas) {
        SCOPED_TRACE(nome);
        dialogs.clearMessages();
        backend.on("GET", "/historico-recebimento/42", resposta);
        // Resetting destroys the previous form before a new one opens, so each case starts fresh.
        form.reset(TFormBase::Create<TFormSubViewHistoricoRecebimento>());
        form->SetIdContrato(42);
        form->Execute();
        form->AwaitOpening();
        EXPECT_EQ(dialogs.messageTexts(),
                  QStringList { resposta.status == 400
                                    ? QStringLiteral("ERROR:Contrato bloqueado para consulta.")
                                    : kNaoLocalizadas });
        EXPECT_TRUE(linhas().empty());
    }
}

// What the row of one instalment shows: its status word, colour and plan line.
struct TLinhaCaso
{
    // This name is the generated test's name.
    const char *Nome;
    // The single record served for the case.
    QJsonObject Linha;
    // The status word expected in the row.
    const char *FormaBaixa;
    TAlphaColor TColorFinanceiroApp::*Cor; // null: the plain bar of a settled row
    // The title expected above the plan.
    const char *TituloPlano;
    // The plan line expected in the row.
    const char *Plano;
    const char *ValorPagar; // empty: hidden
};

class LinhaHistoricoTest : public SubViewHistoricoRecebimentoTest,
                           public ::testing::WithParamInterface<TLinhaCaso>
{
};

TEST_P(LinhaHistoricoTest, ShowsTheInstalmentsState)
{
    const TLinhaCaso &caso = GetParam();
    abrir({ caso.Linha });
    ASSERT_EQ(linhas().size(), 1u);
    THistoricoRecebimentoFrameAdapter *row = linhas().front();
    EXPECT_EQ(row->LabelFormaBaixa->text(), QString::fromUtf8(caso.FormaBaixa));
    // The expected colour is the theme member chosen by the member pointer, or Slategray when the
    // pointer is null.
    EXPECT_EQ(row->RectangleColorStatus->fillColor(),
              caso.Cor ? TThemeApp::Instance().ColorFinanceiro().*caso.Cor
                       : TAlphaColor(TAlphaColors::Slategray));
    EXPECT_EQ(row->LabelTitlePlano->text(), QString::fromUtf8(caso.TituloPlano));
    EXPECT_EQ(row->LabelPlano->text(), QString::fromUtf8(caso.Plano));
    // The amount to pay is visible exactly when the case gives a text for it.
    EXPECT_EQ(row->LabelValorPagar->isVisibleTo(row), *caso.ValorPagar != 0);
    if (*caso.ValorPagar) {
        EXPECT_EQ(row->LabelValorPagar->text(), QString::fromUtf8(caso.ValorPagar));
    }
    // The balance label is hidden for every case.
    EXPECT_FALSE(row->LabelValorSaldo->isVisibleTo(row));
    // The row's id comes from idParcelaTitulo.
    EXPECT_EQ(row->IdParcela, caso.Linha.value("idParcelaTitulo").toInt());
}

// The row is taken by value, so the row a helper built stays unchanged and a copy with one member
// set is returned.
QJsonObject com(QJsonObject ARow, const char *AMember, const QJsonValue &AValue)
{
    ARow[QLatin1String(AMember)] = AValue;
    return ARow;
}

// Cases to note: a row due today gets the overdue colour, and a payment of 55 shows 50,00 because
// the label reads valorPagar. When bonification and cancellation are both set, the cancellation
// wins. A renegotiation title and a contract service replace the plan line and its title.
const TLinhaCaso kLinhas[] = {
    { "OpenShowsItsBalanceToPay",
      aberta(7, 5, 80),
      "",
      &TColorFinanceiroApp::EmAberto,
      "Plano",
      "PLANO OURO",
      "80,00" },
    { "DueTodayIsAlreadyOverdue",
      aberta(7, 0, 80),
      "",
      &TColorFinanceiroApp::EmAtraso,
      "Plano",
      "PLANO OURO",
      "80,00" },
    { "Paid",
      com(paga(7, -5, "PIX", 55), "valorPagar", 50),
      "PIX",
      nullptr,
      "Plano",
      "PLANO OURO",
      "50,00" },
    { "BonifiedAndCancelledShowsTheCancellation",
      com(marcada(7, -5, "isBonificacao", 10), "isCancelamento", true),
      "CANCELAMENTO",
      &TColorFinanceiroApp::CancelamentoParcela,
      "Plano",
      "PLANO OURO",
      "" },
    { "Renegotiated",
      marcada(7, -5, "isRenegociado", 0),
      "RENEGOCIADO",
      &TColorFinanceiroApp::RenegociadaParcela,
      "Plano",
      "PLANO OURO",
      "" },
    { "OfARenegotiationTitle",
      com(paga(7, -5, "PIX", 10), "isTituloRenegociacao", true),
      "PIX",
      &TColorFinanceiroApp::RenegociadaParcela,
      "Serviço",
      "RENEGOCIAÇÃO",
      "10,00" },
    { "ImportedBalanceShowsItsDescription",
      com(paga(7, -5, "SALDO", 10), "descricaoTitulo", "SALDO IMPORTADO EM CREDITO"),
      "SALDO",
      nullptr,
      "Serviço",
      "SALDO IMPORTADO EM CREDITO",
      "10,00" },
    { "ContractServiceInPlaceOfThePlan",
      com(aberta(7, 5, 20), "servicoContrato", "TAXA DE ADESÃO"),
      "",
      &TColorFinanceiroApp::EmAberto,
      "Serviço",
      "TAXA DE ADESÃO",
      "20,00" },
};

INSTANTIATE_TEST_SUITE_P(Linhas,
                         LinhaHistoricoTest,
                         ::testing::ValuesIn(kLinhas),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

TEST_F(SubViewHistoricoRecebimentoTest, ALongPlanMakesItsRowTaller)
{
    // A 30-character plan gives a row 117 high, while 18 characters keeps the standard height.
    abrir({ com(aberta(1, 5), "plano", QString(30, u'P')),
            com(aberta(2, 4), "plano", QString(18, u'P')) });
    ASSERT_EQ(linhas().size(), 2u);
    EXPECT_EQ(linhas().at(0)->height(), 117);
    EXPECT_EQ(linhas().at(1)->height(), THistoricoRecebimentoFrameAdapter::kAltura);
}

// Paging on the list's worker ------------------------------------------------------------------

// A page is read while the window takes input: its buttons are off meanwhile, so a second click
// on "next" during a slow read turns no second page.
TEST_F(SubViewHistoricoRecebimentoTest, AClickGivenWhileAPageIsReadTurnsNoFurtherPage)
{
    // Builds page n of 250 one-day-apart open rows, capped at id 250.
    const auto paginaDe = [](int APage) {
        QJsonArray rows;
        for (int id = (APage - 1) * 100 + 1; id <= std::min(250, APage * 100); ++id)
            rows.append(aberta(id, id, 1));
        return pagina(rows, 250, 3);
    };
    backend.on("GET", "/historico-recebimento/42", FakeReply::json(paginaDe(1)));
    form->SetIdContrato(42);
    form->Execute();
    form->AwaitOpening();
    ASSERT_EQ(form->LabelPaginacao->text(), QStringLiteral("0001/0003"));

    // The reply to the next read is held until release is called, which keeps that page's read in
    // progress.
    HeldReply lenta(backend, "GET", "/historico-recebimento/42", FakeReply::json(paginaDe(2)));
    // A read that held the window would wait forever for the test: it is let go all the same,
    // and the test fails.
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(&limite, &QTimer::timeout, [&lenta] {
        ADD_FAILURE() << "the page's read held the window";
        lenta.release();
    });
    // One second is allowed before the timer frees the held reply and records the failure.
    limite.start(1000);

    form->SpeedButtonNext->click();
    // While the page is read, the paging buttons and the search edit are disabled.
    EXPECT_FALSE(form->SpeedButtonNext->isEnabled());
    EXPECT_FALSE(form->SpeedButtonLast->isEnabled());
    EXPECT_FALSE(form->EditPesquisaHistoricoRecebimento->isEnabled());
    // This second click lands on a disabled button and must start no read.
    form->SpeedButtonNext->click();
    // The clicks are back: the window did not wait for the read.
    limite.stop();
    lenta.release();
    waitIdle();

    // Only two reads were made: the opening and the one page turned.
    EXPECT_EQ(backend.count("GET", "/historico-recebimento/42"), 2u);
    EXPECT_EQ(backend.last("GET", "/historico-recebimento/42")->param("page"), "2");
    EXPECT_EQ(form->LabelPaginacao->text(), QStringLiteral("0002/0003"));
    EXPECT_TRUE(form->SpeedButtonNext->isEnabled());
    EXPECT_TRUE(form->EditPesquisaHistoricoRecebimento->isEnabled());
    ASSERT_FALSE(linhas().empty());
    EXPECT_EQ(linhas().front()->IdParcela, 200);
    EXPECT_TRUE(dialogs.messages().empty());
}

} // namespace
} // namespace receipts_app_view_sub_historicorecebimento
