/*
 * Checks the presenter that loads a contract's open instalments into a table, pre-selects part of
 * them and writes or cancels rows. Each test scripts a page from the fake back end with pageOf,
 * calls findByFilterToDataSet and reads the table back through rows(). A load goes either by
 * contract, through IdContrato, or by the ids behind ListIdsParcela. The pre-selection uses
 * ValorCobranca and QuantidadeMeses, set before the load, and leaves both at 0 whether the read
 * succeeds or fails. Other tests post a row's amounts, cancel instalments and read totals, and
 * count ProcReloadDados calls to see when the caller is told to reload.
 */
#include "App.Presenter.ParcelaBaixa.h"

#include "MemTable.h"

#include "support/FailureOf.h"
#include "support/FakeConnection.h"
#include "support/ScriptedDialogs.h"
#include "support/TestTexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace receipts_app_presenter_parcelabaixa {
namespace {

// An open instalment as the back end lists it.
struct Parcela
{
    int id;
    double valor;
    const char *vencimento; // "yyyy-mm-dd"
    // Interest above zero also gives the row a fine and a discount in pageOf.
    double juros = 0;
};

// Builds one page as the back end lists it. An instalment with interest gets a fine of 1 and a
// discount of 0,5, so its total is value + interest + 0,5; for 40 with interest 2 that is 42,50.
// The cobrança id is 9000000000 plus the id, above 32 bits.
std::string pageOf(const std::vector<Parcela> &AParcelas)
{
    QJsonArray rows;
    for (const Parcela &parcela : AParcelas)
        rows.append(QJsonObject {
            { "id", parcela.id },
            { "valorParcela", parcela.valor },
            { "valorJuros", parcela.juros },
            { "valorMulta", parcela.juros > 0 ? 1.0 : 0.0 },
            { "valorDescontos", parcela.juros > 0 ? 0.5 : 0.0 },
            { "totalBaixa", parcela.valor + parcela.juros + 0.5 * (parcela.juros > 0) },
            { "vencimento", QString::fromLatin1(parcela.vencimento) + "T00:00:00" },
            { "numeroDocumento", QStringLiteral("DOC-%1").arg(parcela.id) },
            { "idParcelaCobrancaApi", 9000000000LL + parcela.id },
            { "idContrato", 77 } });
    return QJsonDocument(QJsonObject { { "total", int(rows.size()) },
                                       { "pages", 1 },
                                       { "listHelper", rows } })
        .toJson(QJsonDocument::Compact)
        .toStdString();
}

// Four instalments of 40 due a month apart, 160 in all.
const std::vector<Parcela> kQuatroDe40 = { { 1, 40, "2025-03-05" },
                                           { 2, 40, "2025-04-05" },
                                           { 3, 40, "2025-05-05" },
                                           { 4, 40, "2025-06-05" } };

class ParcelaBaixaPresenterTest : public ::testing::Test
{
protected:
    // The rows of the table as "id total juros/multa/descontos", in order.
    QStringList rows()
    {
        QStringList result;
        TMemTable &table = presenter->DataSetInfo();
        for (table.First(); !table.Eof(); table.Next()) {
            const auto text = [&table](const char *AColumn) {
                return table.FieldByName(QLatin1String(AColumn))->DisplayText();
            };
            // DisplayText gives the amounts with two decimals and a comma, as the expected row
            // strings are written.
            result << QStringLiteral("%1 %2 %3/%4/%5")
                          .arg(table.FieldByName("ID")->AsLargeInt())
                          .arg(text("TOTAL_BAIXA"),
                               text("VALOR_JUROS"),
                               text("VALOR_MULTA"),
                               text("VALOR_DESCONTOS"));
        }
        return result;
    }
    // Contract 77 is the path the reply is registered under, and the id the presenter reads by.
    void load(const std::vector<Parcela> &AParcelas)
    {
        backend.on("GET", "/parcela-titulo/parcela-baixa/77", FakeReply::json(pageOf(AParcelas)));
        presenter->IdContrato = 77;
        presenter->findByFilterToDataSet();
    }

    FakeBackend backend;
    // Built from backend, which must stay declared above it.
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    std::unique_ptr<TParcelaBaixaPresenter> presenter
        = TBasePresenter::Create<TParcelaBaixaPresenter>();
};

TEST_F(ParcelaBaixaPresenterTest, LoadsTheContractsOpenInstalmentsWithEveryColumn)
{
    // Asks only up to the current month, which the request carries as "-1".
    presenter->SomenteAteMesVigente = true;
    load({ { 1, 40, "2025-03-05", 2 }, { 2, 35.5, "2025-03-20" } });

    const auto request = backend.last("GET", "/parcela-titulo/parcela-baixa/77");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->param("somente-ate-o-mes-vigente"), "-1");
    EXPECT_EQ(rows(), (QStringList { "1 42,50 2,00/1,00/0,50", "2 35,50 0,00/0,00/0,00" }));
    TMemTable &table = presenter->DataSetInfo();
    table.First();
    EXPECT_EQ(table.FieldByName("VENCIMENTO")->DisplayText(), QStringLiteral("05/03/2025"));
    EXPECT_EQ(table.FieldByName("ID_PARCELA_COBRANCA_API")->AsLargeInt(), 9000000001LL);
    EXPECT_EQ(table.FieldByName("NUMERO_DOCUMENTO")->AsString(), QStringLiteral("DOC-1"));
    EXPECT_TRUE(table.FieldByName("DATA")->IsNull());
    EXPECT_TRUE(table.FieldByName("PARCELA_SELECIONADA")->IsNull());
    // 42,50 + 35,50 = 78.
    EXPECT_DOUBLE_EQ(presenter->GetTotalBaixa(), 78);
    // Two due dates of one month are one month.
    EXPECT_EQ(presenter->GetTotalQuantidade(), 1);
}

TEST_F(ParcelaBaixaPresenterTest, AnIdListReadsExactlyThoseInstalments)
{
    TListInt64 ids { 5, 6 };
    // The presenter holds a pointer to ids, which is why Retirar below changes ids itself.
    presenter->ListIdsParcela = &ids;
    backend.on("GET",
               "/parcela-titulo/parcela-baixa",
               FakeReply::json(pageOf({ { 5, 10, "2025-03-05" }, { 6, 10, "2025-04-05" } })));

    // With an id list, the read goes to the path without the contract and sends the ids in its
    // body.
    presenter->findByFilterToDataSet();

    const auto request = backend.last("GET", "/parcela-titulo/parcela-baixa");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->body, R"({"listHelper":[5,6]})");
    EXPECT_EQ(presenter->DataSetInfo().RecordCount(), 2);
    // Due dates in March and April make two months.
    EXPECT_EQ(presenter->GetTotalQuantidade(), 2);

    // Withdrawn from the list, the instalment leaves the ids too; the back end hears nothing.
    backend.clearRequests();
    // Retirar takes the ids as text.
    presenter->Retirar({ "5" });
    EXPECT_EQ(ids, TListInt64 { 6 });
    EXPECT_EQ(rows(), QStringList { "6 10,00 0,00/0,00/0,00" });
    EXPECT_TRUE(backend.requests().empty());
}

TEST_F(ParcelaBaixaPresenterTest, AFailedReadStillEndsThePreSelection)
{
    load(kQuatroDe40);
    backend.on(
        "GET", "/parcela-titulo/parcela-baixa/77", FakeReply::text("ERROR:Falha interna.", 500));
    // Set after the first load, so only the failing read has them to apply.
    presenter->ValorCobranca = 50;
    presenter->QuantidadeMeses = 2;

    // FailureOf gives the text of the failure the call raised.
    EXPECT_EQ(FailureOf([&] { presenter->findByFilterToDataSet(); }),
              QStringLiteral("ERROR:Falha interna."));
    // Both are back at 0 even though the read failed.
    EXPECT_EQ(presenter->ValorCobranca, 0);
    EXPECT_EQ(presenter->QuantidadeMeses, 0);
    // The four rows of the earlier load remain.
    EXPECT_EQ(presenter->DataSetInfo().RecordCount(), 4);
}

// One pre-selection case: the instalments listed, ValorCobranca, QuantidadeMeses, and the rows
// expected afterwards.
struct PreSelecaoCase
{
    const char *name;
    std::vector<Parcela> parcelas;
    double valor;
    int meses;
    QStringList rows;
};

void PrintTo(const PreSelecaoCase &row, std::ostream *out)
{
    *out << row.name;
}

class ParcelaBaixaPreSelecaoTest : public ParcelaBaixaPresenterTest,
                                   public ::testing::WithParamInterface<PreSelecaoCase>
{
};

TEST_P(ParcelaBaixaPreSelecaoTest, KeepsTheFirstRowsInTheServersOrder)
{
    // Set before load, since the load is what applies them.
    presenter->ValorCobranca = GetParam().valor;
    presenter->QuantidadeMeses = GetParam().meses;
    load(GetParam().parcelas);
    EXPECT_EQ(rows(), GetParam().rows);
    EXPECT_EQ(presenter->ValorCobranca, 0);
    EXPECT_EQ(presenter->QuantidadeMeses, 0);
}

// The amount is spent against each instalment's value in the server's order, not against its
// total. With 70 over two instalments of 50 carrying interest, the first is covered whole and
// keeps 55,50. That leaves 20 for the second, whose extras drop as a part row. With
// QuantidadeMeses 1, the rows kept are those of the first due date listed, even when a later row
// falls in the same month. When both are set, the amount decides: 40 keeps one row although 3
// months were asked.
const PreSelecaoCase preSelecaoCases[] = {
    { "AmountEndsInsideTheThirdInstalment",
      kQuatroDe40,
      100,
      0,
      { "1 40,00 0,00/0,00/0,00", "2 40,00 0,00/0,00/0,00", "3 20,00 0,00/0,00/0,00" } },
    { "AmountOfTwoWholeInstalments",
      kQuatroDe40,
      80,
      0,
      { "1 40,00 0,00/0,00/0,00", "2 40,00 0,00/0,00/0,00" } },
    { "AmountAboveTheSumKeepsEveryRow",
      kQuatroDe40,
      500,
      0,
      { "1 40,00 0,00/0,00/0,00",
        "2 40,00 0,00/0,00/0,00",
        "3 40,00 0,00/0,00/0,00",
        "4 40,00 0,00/0,00/0,00" } },
    // The part payment settles the value only: interest, fine and discount go to 0, so the
    // settlement does not post the whole instalment.
    { "PartialRowDropsItsInterest",
      { { 1, 50, "2025-03-05", 5 }, { 2, 50, "2025-04-05", 5 } },
      30,
      0,
      { "1 30,00 0,00/0,00/0,00" } },
    { "WholeRowKeepsItsInterest",
      { { 1, 50, "2025-03-05", 5 }, { 2, 50, "2025-04-05", 5 } },
      70,
      0,
      { "1 55,50 5,00/1,00/0,50", "2 20,00 0,00/0,00/0,00" } },
    // An instalment the amount covers to the cent is a whole one: its interest, fine and
    // discount stay.
    { "AmountEndingExactlyOnAnInstalmentKeepsItsInterest",
      { { 1, 50, "2025-03-05", 5 }, { 2, 50, "2025-04-05", 5 } },
      50,
      0,
      { "1 55,50 5,00/1,00/0,50" } },
    // 1,15 is 114.999... times 100: the amount is 115 cents, which covers both.
    { "AmountsAreComparedInRoundedCents",
      { { 1, 0.15, "2025-03-05" }, { 2, 1, "2025-04-05" } },
      1.15,
      0,
      { "1 0,15 0,00/0,00/0,00", "2 1,00 0,00/0,00/0,00" } },
    { "OneDueDateKeepsBothInstalmentsOfThatDay",
      { { 1, 10, "2025-03-05" }, { 2, 10, "2025-03-05" }, { 3, 10, "2025-03-20" } },
      0,
      1,
      { "1 10,00 0,00/0,00/0,00", "2 10,00 0,00/0,00/0,00" } },
    { "DueDatesCountInTheServersOrder",
      { { 1, 10, "2025-03-20" }, { 2, 10, "2025-03-05" }, { 3, 10, "2025-03-20" } },
      0,
      1,
      { "1 10,00 0,00/0,00/0,00", "3 10,00 0,00/0,00/0,00" } },
    { "AmountComesBeforeDueDates", kQuatroDe40, 40, 3, { "1 40,00 0,00/0,00/0,00" } },
};

// Names each instance after its case.
INSTANTIATE_TEST_SUITE_P(PreSelections,
                         ParcelaBaixaPreSelecaoTest,
                         ::testing::ValuesIn(preSelecaoCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ParcelaBaixaPresenterTest, PostDataSetWritesTheRowsAmountsOrRefusesAMissingRow)
{
    load(kQuatroDe40);
    int reloads = 0;
    // Counted to check that only a successful post asks the caller to reload.
    presenter->ProcReloadDados = [&reloads] { ++reloads; };
    TParcelaBaixaDto parcela;
    parcela.Id = 2;
    parcela.ValorJuros = 1.5;
    parcela.ValorMulta = 0.8;
    parcela.ValorDescontos = 0.3;
    parcela.TotalBaixa = 42;

    presenter->PostDataSet(&parcela);
    // The second row now carries exactly the amounts given.
    EXPECT_EQ(rows().at(1), QStringLiteral("2 42,00 1,50/0,80/0,30"));
    EXPECT_EQ(reloads, 1);

    parcela.Id = 99;
    // An id absent from the table and a null record give the same warning, and neither reloads.
    EXPECT_EQ(FailureOf([&] { presenter->PostDataSet(&parcela); }),
              QStringLiteral("WARNING:Preencha corretamente as informações."));
    EXPECT_EQ(FailureOf([&] { presenter->PostDataSet(nullptr); }),
              QStringLiteral("WARNING:Preencha corretamente as informações."));
    EXPECT_EQ(reloads, 1);
}

// The body of the last cancellation posted, parsed as JSON; an empty object when none was posted.
QJsonObject cancellationOf(const FakeBackend &ABackend)
{
    const auto request = ABackend.last("POST", "/cancelamento-financeiro/complex");
    return request ? QJsonDocument::fromJson(QByteArray::fromStdString(request->body)).object()
                   : QJsonObject();
}

TEST_F(ParcelaBaixaPresenterTest, RemoveTituloCancelsOneInstalmentAndShowsOrDropsIt)
{
    TListInt64 ids { 1, 2, 3, 4 };
    // ids are given before the read, so removals below can be seen leaving the list.
    presenter->ListIdsParcela = &ids;
    backend.on("GET", "/parcela-titulo/parcela-baixa", FakeReply::json(pageOf(kQuatroDe40)));
    presenter->findByFilterToDataSet();
    backend.on("POST", "/cancelamento-financeiro/complex", FakeReply::empty(200));
    int reloads = 0;
    presenter->ProcReloadDados = [&reloads] { ++reloads; };

    // With the message, the row and the id stay: the caller reads the list again.
    presenter->RemoveTitulo(2, QStringLiteral("Cliente desistiu"), true);
    // The cancellation sends the id inside parcelaTitulos.listHelper and the text as observacao.
    QJsonObject sent = cancellationOf(backend);
    EXPECT_EQ(sent["parcelaTitulos"].toObject()["listHelper"].toArray(), QJsonArray { 2 });
    EXPECT_EQ(sent["observacao"].toString(), QStringLiteral("Cliente desistiu"));
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    EXPECT_EQ(presenter->DataSetInfo().RecordCount(), 4);
    EXPECT_EQ(ids.size(), 4u);
    EXPECT_EQ(reloads, 1);

    // Without the message, the instalment leaves both the table and ids, and nothing is shown.
    presenter->RemoveTitulo(3, QString(), false);
    EXPECT_EQ(dialogs.messageTexts().size(), 1);
    EXPECT_EQ(ids, (TListInt64 { 1, 2, 4 }));
    EXPECT_EQ(presenter->DataSetInfo().RecordCount(), 3);
    EXPECT_EQ(reloads, 2);

    // A batch cancels 1 and 4 in one post, drops both, reloads once and shows nothing.
    presenter->RemoveTitulos({ 1, 4 }, QStringLiteral("Lote"));
    sent = cancellationOf(backend);
    EXPECT_EQ(sent["parcelaTitulos"].toObject()["listHelper"].toArray(), (QJsonArray { 1, 4 }));
    EXPECT_EQ(ids, TListInt64 { 2 });
    EXPECT_EQ(rows(), QStringList { "2 40,00 0,00/0,00/0,00" });
    EXPECT_EQ(reloads, 3);
    EXPECT_EQ(dialogs.messageTexts().size(), 1);
}

TEST_F(ParcelaBaixaPresenterTest, RemovalsThatMustNotReachTheBackEndSendNothing)
{
    load(kQuatroDe40);
    backend.clearRequests();
    int reloads = 0;
    presenter->ProcReloadDados = [&reloads] { ++reloads; };

    // An id of 0 is refused before any request is sent.
    EXPECT_EQ(FailureOf([&] { presenter->RemoveTitulo(0, QString(), true); }),
              QStringLiteral("WARNING:Campo ID não está preenchido corretamente."));
    // An empty list does nothing: no request and no reload.
    presenter->RemoveTitulos({}, QString());
    EXPECT_EQ(reloads, 0);

    // A refused cancellation leaves every row.
    backend.on("POST",
               "/cancelamento-financeiro/complex",
               FakeReply::text("WARNING:Parcela já baixada.", 400));
    EXPECT_EQ(FailureOf([&] {
                  presenter->RemoveTitulos({ 1, 2 }, QString());
              }),
              QStringLiteral("WARNING:Parcela já baixada."));
    EXPECT_EQ(presenter->DataSetInfo().RecordCount(), 4);
    EXPECT_EQ(reloads, 0);

    // Removing a row of the settlement's list withdraws it: nothing is deleted in the back end.
    backend.clearRequests();
    // Delete withdraws the row locally, returns true and reloads once.
    EXPECT_TRUE(presenter->Delete(3));
    EXPECT_TRUE(backend.requests().empty());
    EXPECT_EQ(presenter->DataSetInfo().RecordCount(), 3);
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// The screen's totals are those of every instalment listed, whatever a filter shows; the filter
// stays as it was.
TEST_F(ParcelaBaixaPresenterTest, TotalsCoverEveryRowAndKeepTheFilter)
{
    // 42,50 + 35,50 + 10 = 88 over three months, though the filter shows only one row.
    load({ { 1, 40, "2025-03-05", 2 }, { 2, 35.5, "2025-04-20" }, { 3, 10, "2025-05-20" } });
    TMemTable &table = presenter->DataSetInfo();
    table.SetFilter(QStringLiteral("ID = 2"));
    table.SetFiltered(true);

    EXPECT_DOUBLE_EQ(presenter->GetTotalBaixa(), 42.5 + 35.5 + 10);
    EXPECT_EQ(presenter->GetTotalQuantidade(), 3);
    // The filter and its text are as they were before the totals were read.
    EXPECT_TRUE(table.Filtered());
    EXPECT_EQ(table.Filter(), QStringLiteral("ID = 2"));
    EXPECT_EQ(table.RecordCount(), 1);
}

TEST_F(ParcelaBaixaPresenterTest, TotalsOfAClosedTableAreZero)
{
    // Nothing was loaded, so the table is closed and both totals are 0.
    EXPECT_EQ(presenter->GetTotalBaixa(), 0);
    EXPECT_EQ(presenter->GetTotalQuantidade(), 0);
}

} // namespace
} // namespace receipts_app_presenter_parcelabaixa
