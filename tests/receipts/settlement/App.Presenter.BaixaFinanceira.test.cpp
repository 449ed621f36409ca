/*
 * Tests the settlement presenter's request body, its refusals and its dialogs. The fixture creates
 * the presenters for the instalment, payment-line, bonus, cancellation and renegotiation tables,
 * and the connector wires them to one settlement presenter. Helpers load open instalments through
 * a faked GET, add payment lines through the line presenter's save sequence, and read back the
 * last POST body. A table of cases checks chosen members of that body by path, or the text of the
 * refusal. Single tests cover renegotiation, the API question, moves between tables, card details,
 * a back-end refusal and voucher printing.
 */
#include "App.Base.Form.h"
#include "App.Connector.RecebimentoContrato.h"
#include "App.Interf.Form.CobrancaFilterReport.h"
#include "App.Presenter.BaixaFinanceira.h"
#include "App.Presenter.BonificacaoFinanceira.h"
#include "App.Presenter.CancelamentoParcela.h"
#include "App.Presenter.FormaBaixaFinanceira.h"
#include "App.Presenter.ParcelaBaixa.h"
#include "Common.FilterClass.Cobranca.h"

#include "DateTime.h"
#include "FormatSettings.h"
#include "MemTable.h"

#include "support/FailureOf.h"
#include "support/ReportStandIn.h"
#include "support/FakeConnection.h"
#include "support/ScriptedDialogs.h"
#include "support/TestTexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace receipts_app_presenter_baixafinanceira {
namespace {

// Question the settlement asks before a renegotiation is sent; answering no sends gerarBoletos as
// false.
const QString kPerguntaBoletos
    = QStringLiteral("QUESTION:Confirma gerar os boletos de cobrança da renegociação?");
// Question asked only when the contract has an integration; the answer becomes removerParcelasApi.
const QString kPerguntaApi = QStringLiteral(
    "QUESTION:Caso as parcelas selecionadas tenham cobrança API, deseja removê-las na API?");

// An open instalment as the back end lists it.
struct Aberta
{
    std::int64_t id;
    double valor;
    // Sent as valorJuros.
    double juros = 0;
    // A value below zero makes abertas send value plus interest as totalBaixa; for example {10,
    // 50, 2} lists totalBaixa 52.
    double total = -1; // the value when not given
};

// A payment line as the dialog adds it.
struct Linha
{
    const char *codigo;
    int lista;
    int dia; // of March 2025
    double valor;
    // Cheque number for an issued cheque.
    const char *chequePagamento = "";
    // Goes into the received-cheque details; a case shows a non-numeric value sent as 0.
    const char *agencia = "";
    const char *numeroRecebimento = "";
    // Account of the line; it appears in the body as idContaEntrada or idContaSaida, depending on
    // the title type.
    std::int64_t conta = 3;
};

// The receipt screen's tables, wired to a settlement presenter by the connector.
class BaixaFinanceiraTest : public ::testing::Test
{
public:
    BaixaFinanceiraTest()
    {
        // Wires the five tables to the settlement presenter. Renegotiation uses the cancellation
        // presenter type, because the two lists share columns.
        TRecebimentoContratoConnector::New()
            ->SetPresenterBaixaFinanceira(baixa.get())
            .SetDataSetParcela(&parcelas->DataSetInfo())
            .SetDataSetFormaBaixa(&linhas->DataSetInfo())
            .SetDataSetBonificacaoFinanceira(&bonus->DataSetInfo())
            .SetDataSetCancelamentoParcela(&cancelamentos->DataSetInfo())
            .SetDataSetRenegociacaoParcela(&renegociacoes->DataSetInfo());
        // Must match the contract id in the GET path that abertas registers and in the instalment
        // presenter's filter.
        baixa->IdContrato = 77;
        baixa->TipoTitulo = QStringLiteral("R");
        // Default success reply for every settlement; a test can register its own reply to replace
        // it.
        backend.on("POST", "/baixa-financeira", FakeReply::empty(200));
    }

    void abertas(const std::vector<Aberta> &AAbertas)
    {
        QJsonArray rows;
        // Every row gets the same due date, so row order in the list follows the order given.
        for (const Aberta &aberta : AAbertas)
            rows.append(QJsonObject {
                { "id", qint64(aberta.id) },
                { "valorParcela", aberta.valor },
                { "valorJuros", aberta.juros },
                { "totalBaixa", aberta.total < 0 ? aberta.valor + aberta.juros : aberta.total },
                { "vencimento", "2025-03-10T00:00:00" } });
        backend.on("GET",
                   "/parcela-titulo/parcela-baixa/77",
                   FakeReply::json(QJsonDocument(QJsonObject { { "listHelper", rows } })
                                       .toJson(QJsonDocument::Compact)
                                       .toStdString()));
        // Loads the faked list into the instalment table through the presenter's own filter query.
        parcelas->IdContrato = 77;
        parcelas->findByFilterToDataSet();
    }
    void linha(const Linha &ALinha)
    {
        // Each line goes through BeginSave, the three detail posts and EndSave. Every line carries
        // cheque and card details whatever its code, and the cases show which of them reach the
        // body.
        linhas->BeginSave(EncodeDate(2025, 3, ALinha.dia),
                          ALinha.conta,
                          ALinha.lista,
                          QLatin1String(ALinha.codigo),
                          QStringLiteral("FORMA"),
                          QStringLiteral("CAIXA"),
                          ALinha.valor);
        linhas->PostChequePegamento(
            QLatin1String(ALinha.chequePagamento), EncodeDate(2025, 4, 1), QStringLiteral("X"));
        linhas->PostChequeRecebimento(9,
                                      QLatin1String(ALinha.agencia),
                                      QStringLiteral("55-1"),
                                      QLatin1String(ALinha.numeroRecebimento),
                                      EncodeDate(2025, 3, 2),
                                      EncodeDate(2025, 4, 2),
                                      QStringLiteral("DONO"));
        linhas->PostCartao(QStringLiteral("4111111111111111"),
                           QStringLiteral("NOME"),
                           QStringLiteral("52998224725"),
                           QStringLiteral("12/30"),
                           QStringLiteral("123"));
        linhas->EndSave();
    }
    // The new instalments of a renegotiation: every row of contract 77 and holder 501.
    void novasParcelas(int AQuantidade)
    {
        novas.AddField(QStringLiteral("ID_CONTRATO"), TFieldType::LargeInt);
        novas.AddField(QStringLiteral("ID_PESSOA"), TFieldType::LargeInt);
        novas.AddField(QStringLiteral("VALOR"), TFieldType::Float);
        novas.AddField(QStringLiteral("VENCIMENTO"), TFieldType::DateTime);
        // The table is created only after all columns are added, and rows are appended after it
        // exists.
        novas.CreateDataSet();
        for (int i = 1; i <= AQuantidade; ++i) {
            novas.Append();
            novas.FieldByName(QStringLiteral("ID_CONTRATO"))->SetAsLargeInt(77);
            novas.FieldByName(QStringLiteral("ID_PESSOA"))->SetAsLargeInt(501);
            // Values and due dates grow with i: for 3 rows the values are 34.3, 35.3 and 36.3, and
            // each due date is one month after the last.
            novas.FieldByName(QStringLiteral("VALOR"))->SetAsFloat(33.3 + i);
            novas.FieldByName(QStringLiteral("VENCIMENTO"))
                ->SetAsDateTime(EncodeDate(2025, 4 + i, 10));
            novas.Post();
        }
        // novas is a fixture member, so the pointer stays valid for the whole test.
        baixa->Tabelas.RenegociacaoRecebimentoParcela = &novas;
    }
    // Decides on this thread and settles; the failure's text, empty on success.
    QString settle()
    {
        return FailureOf([this] { baixa->BaixaFinanceira(baixa->Decidir()); });
    }
    QJsonObject sent() const
    {
        // Returns an empty object when nothing was posted; the parameterized test reports that
        // case as "nothing posted".
        const auto request = backend.last("POST", "/baixa-financeira");
        return request ? QJsonDocument::fromJson(QByteArray::fromStdString(request->body)).object()
                       : QJsonObject();
    }

    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    std::unique_ptr<TParcelaBaixaPresenter> parcelas
        = TBasePresenter::Create<TParcelaBaixaPresenter>();
    std::unique_ptr<TFormaBaixaFinanceiraPresenter> linhas
        = TBasePresenter::Create<TFormaBaixaFinanceiraPresenter>();
    std::unique_ptr<TBonificacaoFinanceiraPresenter> bonus
        = TBasePresenter::Create<TBonificacaoFinanceiraPresenter>();
    std::unique_ptr<TCancelamentoParcelaPresenter> cancelamentos
        = TBasePresenter::Create<TCancelamentoParcelaPresenter>();
    // The renegotiation list has the same columns as the other two.
    std::unique_ptr<TCancelamentoParcelaPresenter> renegociacoes
        = TBasePresenter::Create<TCancelamentoParcelaPresenter>();
    std::unique_ptr<TBaixaFinanceiraPresenter> baixa
        = TBasePresenter::Create<TBaixaFinanceiraPresenter>();
    TMemTable novas;
};

// The value at a path of members and list positions ("formaBaixaFinanceiras/0/valor"): lists
// are read through their "listHelper".
QJsonValue at(QJsonValue AValue, const QString &APath)
{
    // A step made only of digits is an index into the current value's listHelper array, and any
    // other step is a member name. For "formaBaixaFinanceiras/0/valor" it reads the member, then
    // listHelper element 0, then valor. A missing step yields an undefined value.
    for (const QString &step : APath.split(u'/')) {
        bool index = false;
        const int position = step.toInt(&index);
        if (index) {
            AValue = AValue.toObject().value(QStringLiteral("listHelper")).toArray().at(position);
        } else {
            AValue = AValue.toObject().value(step);
        }
    }
    return AValue;
}

QString compact(const QJsonValue &AValue)
{
    if (AValue.isUndefined())
        return QStringLiteral("(missing)");
    // Wraps the value in an array so a bare number or string can be serialized, then strips the
    // brackets. A string keeps its quotes, so the text "x" becomes "x" with quotes.
    return QString::fromUtf8(QJsonDocument(QJsonArray { AValue }).toJson(QJsonDocument::Compact))
        .mid(1)
        .chopped(1);
}

struct BuilderCase
{
    const char *name;
    std::function<void(BaixaFinanceiraTest &)> setup;
    // Members of the body sent, each "path=json".
    std::vector<const char *> golden;
    // Empty means the settlement must succeed and post.
    QString failure = {};
};

// Names a failing case by its name instead of a byte dump.
void PrintTo(const BuilderCase &row, std::ostream *out)
{
    *out << row.name;
}

class BaixaFinanceiraBuilderTest : public BaixaFinanceiraTest,
                                   public ::testing::WithParamInterface<BuilderCase>
{
};

TEST_P(BaixaFinanceiraBuilderTest, SendsTheSettlementOfTheTables)
{
    // Runs the case's setup, then settles; the failure text must match exactly, with empty meaning
    // success.
    GetParam().setup(*this);
    EXPECT_EQ(settle(), GetParam().failure);
    if (!GetParam().failure.isEmpty()) {
        // A refused settlement must not reach the back end at all.
        EXPECT_EQ(backend.count("POST", "/baixa-financeira"), 0u);
        return;
    }
    const QJsonObject body = sent();
    ASSERT_FALSE(body.isEmpty()) << "nothing posted";
    for (const char *golden : GetParam().golden) {
        const QString line = QString::fromUtf8(golden);
        // Splits each golden line at its first '=': the path is on the left, and the expected
        // compact JSON is on the right, which may contain more '='.
        const qsizetype equals = line.indexOf(u'=');
        EXPECT_EQ(compact(at(body, line.left(equals))), line.mid(equals + 1)) << golden;
    }
}

// "RN-" and this month as "mmyyyy", then "." and the contract.
QString documentoRenegociacao()
{
    // Built from the current date, so the expected text matches whatever day the test runs.
    return QStringLiteral("RN-") + FormatDateTime(QStringLiteral("mmyyyy"), Date())
        + QStringLiteral(".77");
}

const BuilderCase builderCases[] = {
    { "InterestSendsTheInstalmentValueAndTheInterest",
      [](BaixaFinanceiraTest &t) {
          // Instalment 50 plus interest 2 lists a total of 52, which the single line of 52
          // matches.
          t.abertas({ { 10, 50, 2 } });
          t.linha({ "01", 21, 1, 52 });
      },
      { "idContrato=77",
        "movimentacaoFinanceiras/0/idParcelaTitulo=10",
        "movimentacaoFinanceiras/0/valor=50",
        "movimentacaoFinanceiras/0/valorJuros=2",
        "movimentacaoFinanceiras/0/data=\"2025-03-01T00:00:00.000Z\"",
        "formaBaixaFinanceiras/0/idContaEntrada=3",
        "formaBaixaFinanceiras/0/idContaSaida=0",
        "formaBaixaFinanceiras/0/listaFormaPagamento=21",
        "formaBaixaFinanceiras/0/valor=52",
        "chequeRecebimentos={\"listHelper\":[]}",
        "removerParcelasApi=false" } },
    { "PartPaymentSendsTheSettledAmount",
      [](BaixaFinanceiraTest &t) {
          // A given total of 30 below the value of 50 is sent as the settled value.
          t.abertas({ { 10, 50, 0, 30 } });
          t.linha({ "01", 21, 1, 30 });
      },
      { "movimentacaoFinanceiras/0/valor=30", "movimentacaoFinanceiras/0/valorJuros=0" } },
    { "EveryInstalmentIsDatedWithTheFirstLine",
      [](BaixaFinanceiraTest &t) {
          // Both instalments take the first line's day, while the second line keeps its own.
          t.abertas({ { 10, 50 }, { 11, 40 } });
          t.linha({ "01", 21, 1, 50 });
          t.linha({ "01", 21, 5, 40 });
      },
      { "movimentacaoFinanceiras/0/data=\"2025-03-01T00:00:00.000Z\"",
        "movimentacaoFinanceiras/1/data=\"2025-03-01T00:00:00.000Z\"",
        "formaBaixaFinanceiras/1/data=\"2025-03-05T00:00:00.000Z\"" } },
    { "LinesGoPlainThenPixThenCardsWithoutTheCard",
      [](BaixaFinanceiraTest &t) {
          // Lines added with codes 03, 05 and 01 go out as lists 21, 25 and 23, whatever order
          // they were added in. The card line's token is empty, and no fourth line exists.
          t.abertas({ { 10, 90 } });
          t.linha({ "03", 23, 1, 30 });
          t.linha({ "05", 25, 1, 30 });
          t.linha({ "01", 21, 1, 30 });
      },
      { "formaBaixaFinanceiras/0/listaFormaPagamento=21",
        "formaBaixaFinanceiras/1/listaFormaPagamento=25",
        "formaBaixaFinanceiras/2/listaFormaPagamento=23",
        "formaBaixaFinanceiras/2/tokenCartao=\"\"",
        "formaBaixaFinanceiras/3=(missing)" } },
    { "ReceivableChequeIsAReceivedChequeWithNumbersAsIntegers",
      [](BaixaFinanceiraTest &t) {
          t.abertas({ { 10, 80 } });
          // A cheque line on a receivable title goes into chequeRecebimentos instead of the plain
          // line list. Agency "12A" is sent as 0, and the number "345" is sent as the integer 345.
          t.linha({ "02", 22, 1, 80, "777", "12A", "345" });
      },
      { "chequeRecebimentos/0/chequeRecebimento/idBanco=9",
        "chequeRecebimentos/0/chequeRecebimento/agencia=0",
        "chequeRecebimentos/0/chequeRecebimento/numero=345",
        "chequeRecebimentos/0/chequeRecebimento/conta=\"55-1\"",
        "chequeRecebimentos/0/chequeRecebimento/data=\"2025-03-01T00:00:00.000Z\"",
        "chequeRecebimentos/0/chequeRecebimento/vencimento=\"2025-04-02T00:00:00.000Z\"",
        "chequeRecebimentos/0/formaBaixaFinanceira/idContaEntrada=3",
        "chequeRecebimentos/0/formaBaixaFinanceira/valor=80",
        "chequeRecebimentos/0/nameClass=(missing)",
        "chequePagamentos={\"listHelper\":[]}",
        "formaBaixaFinanceiras={\"listHelper\":[]}" } },
    { "PayableChequeIsAnIssuedCheque",
      [](BaixaFinanceiraTest &t) {
          // On a title of type "D", the account is the outgoing one and the cheque becomes an
          // issued cheque numbered 777.
          t.baixa->TipoTitulo = QStringLiteral("D");
          t.abertas({ { 10, 80 } });
          t.linha({ "02", 22, 1, 80, "777" });
      },
      { "chequePagamentos/0/chequePagamento/idConta=3",
        "chequePagamentos/0/chequePagamento/numero=777",
        "chequePagamentos/0/chequePagamento/vencimento=\"2025-04-01T00:00:00.000Z\"",
        "chequePagamentos/0/formaBaixaFinanceira/idContaSaida=3",
        "chequePagamentos/0/formaBaixaFinanceira/idContaEntrada=0",
        "chequeRecebimentos={\"listHelper\":[]}" } },
    { "PayableChequeWithoutNumberIsRefused",
      [](BaixaFinanceiraTest &t) {
          t.baixa->TipoTitulo = QStringLiteral("D");
          t.abertas({ { 10, 80 } });
          // The same line without a cheque number.
          t.linha({ "02", 22, 1, 80 });
      },
      {},
      QStringLiteral("WARNING:Campo Número Cheque não está preenchido corretamente.") },
    { "PayableCardLineIsRefused",
      [](BaixaFinanceiraTest &t) {
          t.baixa->TipoTitulo = QStringLiteral("D");
          t.abertas({ { 10, 80 } });
          t.linha({ "04", 24, 1, 80 });
      },
      {},
      QStringLiteral("WARNING:Preencha corretamente as informações.") },
    { "InstalmentsWithoutPaymentLineAreRefused",
      [](BaixaFinanceiraTest &t) {
          // Instalments exist but no payment line was added.
          t.abertas({ { 10, 80 } });
      },
      {},
      QStringLiteral("WARNING:Para gravar o registro, é necessário que exista\r\npelo menos uma "
                     "informação de forma de baixa.") },
    { "IdsAbove32BitsTravelWhole",
      [](BaixaFinanceiraTest &t) {
          // These ids exceed 32 bits, and each table's id must arrive unchanged.
          t.abertas({ { 5000000010, 50 }, { 5000000011, 20 }, { 5000000012, 30 } });
          t.baixa->CopyDataSetToBonificacaoFinanceira(5000000011);
          t.baixa->CopyDataSetToCancelamentoParcela(5000000012);
          t.linha({ "01", 21, 1, 50 });
      },
      { "movimentacaoFinanceiras/0/idParcelaTitulo=5000000010",
        "bonificacaoFinanceiras/0/movimentacaoFinanceira/idParcelaTitulo=5000000011",
        "cancelamentoParcelas/0/movimentacaoFinanceira/idParcelaTitulo=5000000012" } },
    { "NothingToSettleIsRefused",
      [](BaixaFinanceiraTest &t) {
          // A payment line exists but no instalment was loaded.
          t.linha({ "01", 21, 1, 50 });
      },
      {},
      QStringLiteral("WARNING:Para gravar o registro, é necessário que exista\r\npelo menos uma "
                     "informação de parcela.") },
    // An instalment as the back end may list it: its amounts below zero are never settled.
    { "InterestBelowZeroIsRefused",
      [](BaixaFinanceiraTest &t) {
          // The total of 45 matches the line, so only the negative interest causes the refusal.
          t.abertas({ { 10, 50, -5 } });
          t.linha({ "01", 21, 1, 45 });
      },
      {},
      QStringLiteral("WARNING:Não é permitido valor negativo no campo juros.") },
    { "InterestTheTotalLeavesOutIsRefused",
      [](BaixaFinanceiraTest &t) {
          // The total is given as 50, but the message sets the lines' 50,00 against 52,00 for the
          // instalment, its value plus interest.
          t.abertas({ { 10, 50, 2, 50 } });
          t.linha({ "01", 21, 1, 50 });
      },
      {},
      QStringLiteral("WARNING:O Total das Formas de Baixa (50,00) é diferente do valor baixado "
                     "nas parcelas (52,00).") },
    { "LineBelowZeroIsRefused",
      [](BaixaFinanceiraTest &t) {
          t.abertas({ { 10, 50 } });
          // The lines add up to 50, matching the instalment, so only the negative line causes the
          // refusal.
          t.linha({ "01", 21, 1, 60 });
          t.linha({ "01", 21, 1, -10 });
      },
      {},
      QStringLiteral("WARNING:Não é permitido valor negativo no campo valor.") },
    { "LineWithoutAccountIsRefused",
      [](BaixaFinanceiraTest &t) {
          t.abertas({ { 10, 50 } });
          // Account 0 counts as no account.
          t.linha({ "05", 25, 1, 50, "", "", "", 0 });
      },
      {},
      QStringLiteral("WARNING:Campo Conta Movimentação não preenchido.") },
    { "LooseTitlePlainLineIsRefused",
      [](BaixaFinanceiraTest &t) {
          // On a title of type "A", a line with code "01" is refused.
          t.baixa->TipoTitulo = QStringLiteral("A");
          t.abertas({ { 10, 50 } });
          t.linha({ "01", 21, 1, 50 });
      },
      {},
      QStringLiteral("WARNING:A forma da movimentação FORMA não pode ser lançada em conta em um "
                     "título do tipo A.") },
    { "PayableTitlePlainLineGoesOut",
      [](BaixaFinanceiraTest &t) {
          t.baixa->TipoTitulo = QStringLiteral("D");
          t.abertas({ { 10, 50 } });
          t.linha({ "01", 21, 1, 50 });
      },
      { "formaBaixaFinanceiras/0/idContaSaida=3", "formaBaixaFinanceiras/0/idContaEntrada=0" } },
    { "RenegotiationWithoutNewInstalmentsIsRefused",
      [](BaixaFinanceiraTest &t) {
          // An instalment moved to renegotiation while no table of new instalments was set.
          t.abertas({ { 10, 80 } });
          t.baixa->CopyDataSetToRenegociacaoParcela(10);
      },
      {},
      QStringLiteral("WARNING:Para gravar o registro, é necessário que exista\r\npelo menos uma "
                     "informação de renegociação de parcelas.") },
};

// Each case's name becomes its test name, so names must be unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(Bodies,
                         BaixaFinanceiraBuilderTest,
                         ::testing::ValuesIn(builderCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(BaixaFinanceiraTest, ARenegotiationMakesOneNewTitleInTheFirstPart)
{
    // All three instalments move to renegotiation, so the list of plain settlements ends up empty.
    abertas({ { 10, 40 }, { 11, 40 }, { 12, 40 } });
    for (const std::int64_t id : { 10, 11, 12 })
        baixa->CopyDataSetToRenegociacaoParcela(id);
    novasParcelas(3);
    // Answering no to the invoice question makes the title carry gerarBoletos false.
    dialogs.answerQuestion(kNo);

    EXPECT_EQ(settle(), QString());
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kPerguntaBoletos });
    const QJsonObject body = sent();
    const QJsonValue titulo = at(body, QStringLiteral("renegociacaoParcelas/0/tituloComplexPost"));
    EXPECT_EQ(at(titulo, "gerarBoletos"), QJsonValue(false));
    EXPECT_EQ(at(titulo, "idPessoa"), QJsonValue(501));
    EXPECT_EQ(at(titulo, "descricao"), QJsonValue("RENEGOCIAÇÃO DE PARCELAS"));
    EXPECT_EQ(at(titulo, "numeroDocumento").toString(), documentoRenegociacao());
    // The title's value is the sum of the new rows: 34.3 + 35.3 + 36.3 = 105.9.
    EXPECT_DOUBLE_EQ(at(titulo, "valor").toDouble(), 34.3 + 35.3 + 36.3);
    for (int i = 0; i < 3; ++i) {
        const QJsonValue parcela = at(titulo, QStringLiteral("parcelaTitulos/%1").arg(i));
        // The parts are numbered from 1, and each document number is the renegotiation document
        // plus "/n".
        EXPECT_EQ(at(parcela, "parcela"), QJsonValue(i + 1));
        EXPECT_EQ(at(parcela, "numeroDocumento").toString(),
                  documentoRenegociacao() + u'/' + QString::number(i + 1));
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(
            at(body,
               QStringLiteral("renegociacaoParcelas/%1/movimentacaoFinanceira/idParcelaTitulo")
                   .arg(i)),
            QJsonValue(10 + i));
    // Only the first part carries the title.
    EXPECT_EQ(at(body, "renegociacaoParcelas/1/tituloComplexPost/numeroDocumento"), QJsonValue(""));
    EXPECT_EQ(at(body, "renegociacaoParcelas/2/tituloComplexPost/parcelaTitulos"),
              QJsonValue(QJsonObject { { "listHelper", QJsonArray() } }));
    // Nothing remains to settle directly, so this list is sent empty.
    EXPECT_EQ(at(body, "movimentacaoFinanceiras"),
              QJsonValue(QJsonObject { { "listHelper", QJsonArray() } }));
}

TEST_F(BaixaFinanceiraTest, TheApiQuestionIsAskedOnlyForALinkedContract)
{
    abertas({ { 10, 50 } });
    linha({ "01", 21, 1, 50 });
    // The first settlement has no integration, so no question is asked.
    EXPECT_EQ(settle(), QString());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    EXPECT_EQ(sent().value("removerParcelasApi"), QJsonValue(false));

    baixa->ContemIntegracao = true;
    dialogs.answerQuestion(kYes);
    // sent() reads the last POST, so these checks see the second request only.
    EXPECT_EQ(settle(), QString());
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kPerguntaApi });
    EXPECT_EQ(sent().value("removerParcelasApi"), QJsonValue(true));
}

TEST_F(BaixaFinanceiraTest, MovesKeepTheRowAndListTheSettledInstalmentsInOrder)
{
    abertas({ { 10, 50 }, { 11, 20 }, { 12, 30 }, { 13, 40 } });
    // Cancels 12, gives a bonus on 11, ignores the absent 99, and moves 13 to bonus and back.
    // Instalments 10 and 13 remain, with 13 now last.
    baixa->CopyDataSetToCancelamentoParcela(12);
    baixa->CopyDataSetToBonificacaoFinanceira(11);
    baixa->CopyDataSetToBonificacaoFinanceira(99); // not there: nothing happens
    baixa->CopyDataSetToBonificacaoFinanceira(13);
    baixa->CopyBonificacaoToParcelaBaixa(13);
    EXPECT_EQ(parcelas->DataSetInfo().RecordCount(), 2);
    EXPECT_EQ(bonus->DataSetInfo().RecordCount(), 1);
    bonus->DataSetInfo().First();
    // A row moved to the bonus table is dated today.
    EXPECT_EQ(bonus->DataSetInfo().FieldByName("DATA")->AsDateTime(), Date());
    EXPECT_EQ(bonus->DataSetInfo().FieldByName("VALOR_PARCELA")->AsFloat(), 20);
    parcelas->DataSetInfo().Last();
    EXPECT_EQ(parcelas->DataSetInfo().FieldByName("ID")->AsLargeInt(), 13);
    EXPECT_EQ(parcelas->DataSetInfo().FieldByName("VALOR_PARCELA")->AsFloat(), 40);
    // The line covers only the instalments still listed: 50 + 40 = 90.
    linha({ "01", 21, 1, 90 });

    EXPECT_EQ(settle(), QString());
    // Settled ids come out as remaining instalments first, then bonuses, then cancellations.
    EXPECT_EQ(baixa->ListaParcelaTitulo, (QStringList { "10", "13", "11", "12" }));
    const QJsonObject body = sent();
    EXPECT_EQ(at(body, "bonificacaoFinanceiras/0/movimentacaoFinanceira/valor"), QJsonValue(20));
    EXPECT_EQ(at(body, "cancelamentoParcelas/0/movimentacaoFinanceira/idParcelaTitulo"),
              QJsonValue(12));
    // No cancellation reason was set, so idMotivo is 0.
    EXPECT_EQ(at(body, "cancelamentoParcelas/0/idMotivo"), QJsonValue(0));
}

// The card's number, code and holder stay in the payment-line table: the settlement carries none.
TEST_F(BaixaFinanceiraTest, ACardLineSendsNoCardData)
{
    abertas({ { 10, 50 } });
    linha({ "04", 24, 1, 50 });
    EXPECT_EQ(settle(), QString());
    const auto request = backend.last("POST", "/baixa-financeira");
    ASSERT_TRUE(request);
    // Looks for each detail as raw text in the body; the code is searched with its quotes so that
    // digits elsewhere do not match.
    for (const char *secret : { "4111111111111111", "52998224725", "12/30", "\"123\"", "NOME" })
        EXPECT_EQ(request->body.find(secret), std::string::npos) << secret;
    EXPECT_EQ(at(sent(), "formaBaixaFinanceiras/0/listaFormaPagamento"), QJsonValue(24));
}

TEST_F(BaixaFinanceiraTest, ARefusedSettlementRaisesTheBackEndsText)
{
    abertas({ { 10, 50 } });
    linha({ "01", 21, 1, 50 });
    // Registered after the fixture's success reply, this 400 reply is the one the settlement
    // receives.
    backend.on("POST", "/baixa-financeira", FakeReply::text("WARNING:Parcela já baixada.", 400));
    EXPECT_EQ(settle(), QStringLiteral("WARNING:Parcela já baixada."));
}

TEST_F(BaixaFinanceiraTest, TheVoucherPrintsTheSettledInstalmentsThroughTheBillingWindow)
{
    baixa->ListaParcelaTitulo = QStringList { "10", "11" };
    // With no billing report window available, printing fails with this warning.
    EXPECT_EQ(
        FailureOf([&] { baixa->PrintReportComprovanteRecebimento(true); }),
        QStringLiteral("WARNING:O formulário TFormCobrancaFilterReport não está disponível."));

    const ReportStandIn report(QStringLiteral("TFormCobrancaFilterReport"));
    baixa->PrintReportComprovanteRecebimento(true);
    baixa->PrintReportComprovanteRecebimento(false);
    ASSERT_EQ(report.prints().size(), 2u);
    const QJsonObject &primeiro = report.prints()[0].Filter;
    EXPECT_EQ(report.prints()[0].Resource, QStringLiteral("recibo-cobranca"));
    // The settled ids are joined by commas, and the list appears twice separated by '#'.
    EXPECT_EQ(primeiro.value(QStringLiteral("listaParcelaTitulo")).toString(),
              QStringLiteral("10,11#10,11"));
    EXPECT_EQ(primeiro.value(QStringLiteral("isComprovanteCobranca")).toString(),
              QStringLiteral("TRUE"));
    EXPECT_EQ(primeiro.value(QStringLiteral("isReciboCobrancaByData")).toString(),
              QStringLiteral("-1#-1"));
    EXPECT_EQ(report.prints()[1].Filter.value(QStringLiteral("isReciboCobrancaByData")).toString(),
              QStringLiteral("0#0"));
}

} // namespace
} // namespace receipts_app_presenter_baixafinanceira
