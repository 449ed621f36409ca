#include "App.Adapter.Frame.FormaBaixaFinanceira.h"
#include "App.Adapter.Frame.ParcelaLista.h"
#include "App.Adapter.Frame.ParcelaBaixa.h"
#include "App.Lib.Exception.h"
#include "App.Presenter.FormaBaixaFinanceira.h"
#include "App.View.CancelamentoFinanceiro.h"
#include "App.View.RecebimentoContrato.h"
#include "App.View.Sub.AlteracaoTituloCarteira.h"
#include "App.View.Sub.BaixaFinanceira.h"
#include "App.View.Sub.FormaBaixaFinanceira.h"
#include "App.View.Sub.OcorrenciaManual.h"
#include "App.View.Sub.RecebimentoContrato.RenegociacaoParcela.h"
#include "DateEdit.h"

#include "CheckBox.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "Memo.h"
#include "SpeedButton.h"
#include "TabControl.h"

#include "App.Lib.TableWalk.h"

#include "receipts/screen/RecebimentoContrato.Teste.h"
#include "support/ClerkInput.h"
#include "support/HeldReply.h"
#include "support/MenuPrintChoice.h"
#include "support/TestTexts.h"
#include "support/WidgetInput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>

namespace receipts_row_amounts_kept_through_a_rebuild {
namespace {

using namespace receipts_screen_teste;

enum class TJanela { Recebimento, BaixaTitulo };

// What the clerk does to instalment 22's row once 21's amount is typed: its ✓, its withdrawal,
// or (the receipt screen) its move to the cancellations.
enum class TPasso { GravarOutra, RetirarOutra, CancelarOutra };

struct TCaso
{
    const char *Nome;
    TJanela Janela;
    TEdit *TParcelaBaixaFrameAdapter::*Campo;
    const char *Digitado;
    // The amount as the row shows it once the clerk has left it.
    const char *Mostrado;
    // Enter pressed after typing; else the amount is left typed in part, as the clerk goes to the
    // other row.
    bool Enter;
    TPasso Passo;
    // Instalment 21 (1.000,00) as the clerk left it: its total, whether the total and the other
    // three amounts take input.
    const char *Total;
    bool TotalHabilitado;
    bool AcrescimosHabilitados;
    // What its movement settles: interest, fine, discount, and the whole in cents.
    double Juros;
    double Multa;
    double Desconto;
    std::int64_t Centavos;
};

void PrintTo(const TCaso &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

const TCaso kCasos[] = {
    { "ReceiptScreenDiscountInPartThenAnotherRowsSave",
      TJanela::Recebimento,
      &TParcelaBaixaFrameAdapter::EditValorDesconto,
      "3",
      "3,00",
      false,
      TPasso::GravarOutra,
      "997,00",
      false,
      true,
      0,
      0,
      3,
      99700 },
    { "ReceiptScreenInterestThenAnotherRowWithdrawn",
      TJanela::Recebimento,
      &TParcelaBaixaFrameAdapter::EditValorJuros,
      "5",
      "5,00",
      true,
      TPasso::RetirarOutra,
      "1.005,00",
      false,
      true,
      5,
      0,
      0,
      100500 },
    { "ReceiptScreenFineThenAnotherRowCancelled",
      TJanela::Recebimento,
      &TParcelaBaixaFrameAdapter::EditValorMulta,
      "2,5",
      "2,50",
      true,
      TPasso::CancelarOutra,
      "1.002,50",
      false,
      true,
      0,
      2.5,
      0,
      100250 },
    { "ReceiptScreenPartPaymentThenAnotherRowsSave",
      TJanela::Recebimento,
      &TParcelaBaixaFrameAdapter::EditTotalBaixa,
      "600",
      "600,00",
      true,
      TPasso::GravarOutra,
      nullptr,
      true,
      false,
      0,
      0,
      0,
      60000 },
    { "TitleSettlementDiscountInPartThenAnotherRowsSave",
      TJanela::BaixaTitulo,
      &TParcelaBaixaFrameAdapter::EditValorDesconto,
      "3",
      "3,00",
      false,
      TPasso::GravarOutra,
      "997,00",
      false,
      true,
      0,
      0,
      3,
      99700 },
    { "TitleSettlementFineThenAnotherRowWithdrawn",
      TJanela::BaixaTitulo,
      &TParcelaBaixaFrameAdapter::EditValorMulta,
      "2,5",
      "2,50",
      true,
      TPasso::RetirarOutra,
      "1.002,50",
      false,
      true,
      0,
      2.5,
      0,
      100250 },
    { "TitleSettlementPartPaymentThenAnotherRowWithdrawn",
      TJanela::BaixaTitulo,
      &TParcelaBaixaFrameAdapter::EditTotalBaixa,
      "600",
      "600,00",
      true,
      TPasso::RetirarOutra,
      nullptr,
      true,
      false,
      0,
      0,
      0,
      60000 },
    { "TitleSettlementInterestThenAnotherRowsSave",
      TJanela::BaixaTitulo,
      &TParcelaBaixaFrameAdapter::EditValorJuros,
      "5",
      "5,00",
      true,
      TPasso::GravarOutra,
      "1.005,00",
      false,
      true,
      5,
      0,
      0,
      100500 },
};

std::int64_t centavos(const QJsonValue &AValor)
{
    return std::llround(AValor.toDouble() * 100);
}

// Instalments 21 (1.000,00) and 22 (234,56) in the receipt screen of contract 750 or in the
// title settlement.
class LinhasDaBaixaTest : public RecebimentoContratoTest
{
protected:
    void TearDown() override
    {
        baixaTitulo.reset();
        RecebimentoContratoTest::TearDown();
    }

    void abrir(TJanela AJanela)
    {
        backend.on("POST", "/baixa-financeira", FakeReply::empty(200));
        if (AJanela == TJanela::Recebimento) {
            create();
            view->show();
            escolher();
            return;
        }
        backend.on("GET", "/parcela-titulo/parcela-baixa", FakeReply::json(kParcelasAbertas));
        baixaTitulo.reset(TFormBase::Create<TFormSubViewBaixaFinanceira>());
        baixaTitulo->show();
        baixaTitulo->SetParcelasBaixa({ 21, 22 }, QStringLiteral("R"));
        baixaTitulo->PrepararBaixa();
        ASSERT_TRUE(waitFor([this] { return linhas().size() == 2; }));
        waitIdle();
    }
    QList<TParcelaBaixaFrameAdapter *> linhas() const
    {
        if (view)
            return view->ParcelaRows();
        QList<TParcelaBaixaFrameAdapter *> rows;
        for (QWidget *control : baixaTitulo->VertScrollBoxParcelasBaixa->controls())
            if (auto *row = qobject_cast<TParcelaBaixaFrameAdapter *>(control))
                rows << row;
        return rows;
    }
    TParcelaBaixaFrameAdapter *linha(std::int64_t AId) const
    {
        for (TParcelaBaixaFrameAdapter *row : linhas())
            if (!row->isHidden() && row->TagString == QString::number(AId))
                return row;
        return nullptr;
    }
    void passo(TPasso APasso)
    {
        TParcelaBaixaFrameAdapter *outra = linha(22);
        ASSERT_NE(outra, nullptr);
        switch (APasso) {
        case TPasso::GravarOutra:
            outra->SpeedButtonGravar->click();
            break;
        case TPasso::RetirarOutra:
            // The clerk clicks into the other row first, then withdraws it.
            outra->EditValorJuros->setFocus(Qt::MouseFocusReason);
            dialogs.answerQuestion(kYes);
            outra->SpeedButtonRetirar->click();
            break;
        case TPasso::CancelarOutra:
            outra->EditValorJuros->setFocus(Qt::MouseFocusReason);
            outra->SpeedButtonMenuLateral->click();
            chooseInMenuPrint(QStringLiteral("Cancelamento"));
            break;
        }
        waitIdle();
    }
    // The clerk clicks into the edit and types over what it shows, then presses Enter or not.
    static void digitar(TEdit *ACampo, const char *ATexto, bool AEnter)
    {
        ACampo->setFocus(Qt::MouseFocusReason);
        ACampo->selectAll();
        typeText(ACampo, QString::fromUtf8(ATexto));
        if (AEnter)
            pressKey(ACampo, Qt::Key_Return);
    }
    // The title settlement's payment line of "Total para Baixa".
    void linhaDoTotal()
    {
        const double total
            = baixaTitulo->LabelTotalParcela->text().remove(u'.').replace(u',', u'.').toDouble();
        baixaTitulo->FormaBaixaPresenter().BeginSave(
            EncodeDate(2025, 3, 1), 7, 50, QStringLiteral("01"), "DINHEIRO", "CAIXA", total);
        baixaTitulo->FormaBaixaPresenter().EndSave();
    }
    // Instalment 21's movement in a settlement's body; none when it was not settled.
    static std::optional<QJsonObject> movimentoDa21(const QJsonObject &ABody)
    {
        for (const QJsonValue &item : ABody.value(QStringLiteral("movimentacaoFinanceiras"))
                                          .toObject()
                                          .value(QStringLiteral("listHelper"))
                                          .toArray())
            if (item.toObject().value(QStringLiteral("idParcelaTitulo")).toInteger() == 21)
                return item.toObject();
        return std::nullopt;
    }
    // Settled with the lines proposed ("Gerar Baixas" of the receipt screen, pressed as the clerk
    // presses it) or one line of the total (the title settlement), the questions answered yes and
    // then no to each print; the body posted.
    QJsonObject baixar()
    {
        const std::size_t antes = backend.count("POST", "/baixa-financeira");
        if (view) {
            dialogs.answerQuestions({ kYes, kNo, kNo, kNo });
            clickAsTheClerk(view->RectangleGerarBaixa);
        } else {
            linhaDoTotal();
            dialogs.answerQuestion(kYes);
            baixaTitulo->RectangleBotaoGerarBaixaClick();
        }
        EXPECT_TRUE(waitFor([&] {
            return backend.count("POST", "/baixa-financeira") > antes
                && TUtils::RunningThreadCount() == 0;
        })) << dialogs.messageTexts().join(u'|').toStdString();
        waitIdle();
        const auto post = backend.last("POST", "/baixa-financeira");
        return post ? QJsonDocument::fromJson(QByteArray::fromStdString(post->body)).object()
                    : QJsonObject();
    }

    std::unique_ptr<TFormSubViewBaixaFinanceira> baixaTitulo;
};

class RowAmountsKeptThroughARebuildTest : public LinhasDaBaixaTest,
                                          public ::testing::WithParamInterface<TCaso>
{
};

// Amounts typed into instalment 21's row and not confirmed with its ✓ stay in the row when the
// other row's ✓, withdrawal or move builds the rows again from the table: the row shows them as
// the clerk left them (its edits enabled as they were), its ✓ confirms them, and the settlement
// carries them.
TEST_P(RowAmountsKeptThroughARebuildTest, StayInTheRowAndItsSaveConfirmsThem)
{
    const TCaso &c = GetParam();
    abrir(c.Janela);
    TParcelaBaixaFrameAdapter *row = linha(21);
    ASSERT_NE(row, nullptr);
    TEdit *campo = row->*c.Campo;
    digitar(campo, c.Digitado, c.Enter);
    const QString mostrado = QString::fromUtf8(c.Mostrado);
    passo(c.Passo);

    row = linha(21);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ((row->*c.Campo)->text(), mostrado);
    EXPECT_EQ(row->EditTotalBaixa->text(), c.Total ? QString::fromUtf8(c.Total) : mostrado);
    EXPECT_EQ(row->EditTotalBaixa->isEnabled(), c.TotalHabilitado);
    for (TEdit *acrescimo : { row->EditValorJuros, row->EditValorMulta, row->EditValorDesconto })
        EXPECT_EQ(acrescimo->isEnabled(), c.AcrescimosHabilitados)
            << acrescimo->objectName().toStdString();

    row->SpeedButtonGravar->click();
    waitIdle();
    row = linha(21);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ((row->*c.Campo)->text(), mostrado);

    const QJsonObject body = baixar();
    ASSERT_FALSE(body.isEmpty()) << dialogs.messageTexts().join(u'|').toStdString();
    const std::optional<QJsonObject> movimento = movimentoDa21(body);
    ASSERT_TRUE(movimento) << "instalment 21 was not settled";
    EXPECT_DOUBLE_EQ(movimento->value(QStringLiteral("valorJuros")).toDouble(), c.Juros);
    EXPECT_DOUBLE_EQ(movimento->value(QStringLiteral("valorMulta")).toDouble(), c.Multa);
    EXPECT_DOUBLE_EQ(movimento->value(QStringLiteral("valorDesconto")).toDouble(), c.Desconto);
    EXPECT_EQ(centavos(movimento->value(QStringLiteral("valor")))
                  + centavos(movimento->value(QStringLiteral("valorJuros")))
                  + centavos(movimento->value(QStringLiteral("valorMulta")))
                  - centavos(movimento->value(QStringLiteral("valorDesconto"))),
              c.Centavos);
}

INSTANTIATE_TEST_SUITE_P(Windows,
                         RowAmountsKeptThroughARebuildTest,
                         ::testing::ValuesIn(kCasos),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

class UnconfirmedRowAmountsTest : public LinhasDaBaixaTest,
                                  public ::testing::WithParamInterface<TJanela>
{
};

// A discount typed into instalment 21's row and not confirmed with its ✓ is not in the table the
// settlement carries: the settlement, its lines paying the table's total, is refused, naming the
// row, before anything is asked or sent, and the row keeps it. Confirmed, it is settled.
TEST_P(UnconfirmedRowAmountsTest, RefuseTheSettlementUntilTheRowsSaveConfirmsThem)
{
    abrir(GetParam());
    if (baixaTitulo)
        linhaDoTotal();
    TParcelaBaixaFrameAdapter *row = linha(21);
    ASSERT_NE(row, nullptr);
    row->EditValorDesconto->setFocus(Qt::MouseFocusReason);
    row->EditValorDesconto->selectAll();
    typeText(row->EditValorDesconto, QStringLiteral("3"));
    dialogs.clearMessages();
    // Asked, the settlement is declined.
    dialogs.onMessage([](const TMessageRequest &AMessage) {
        return AMessage.Message.startsWith(QLatin1String("QUESTION:")) ? kNo : 0;
    });
    TDravikHandleException::Guard([this] {
        if (view)
            view->RectangleGerarBaixa->click();
        else
            baixaTitulo->RectangleBotaoGerarBaixaClick();
    });
    waitIdle();
    dialogs.onMessage([](const TMessageRequest &) { return 0; });
    EXPECT_EQ(
        dialogs.messageTexts(),
        QStringList {
            QStringLiteral(
                "WARNING:Os valores digitados na parcela de vencimento %1 não foram gravados: "
                "grave-os antes de gerar a baixa.")
                .arg(row->LabelVencimento->text()) });
    EXPECT_EQ(backend.count("POST", "/baixa-financeira"), 0u);
    ASSERT_EQ(linha(21), row);
    EXPECT_EQ(row->EditValorDesconto->text(), QStringLiteral("3"));

    // The receipt screen proposes its line again for the confirmed amounts.
    if (!view)
        return;
    row->SpeedButtonGravar->click();
    waitIdle();
    const QJsonObject body = baixar();
    ASSERT_FALSE(body.isEmpty()) << dialogs.messageTexts().join(u'|').toStdString();
    const std::optional<QJsonObject> movimento = movimentoDa21(body);
    ASSERT_TRUE(movimento) << "instalment 21 was not settled";
    EXPECT_DOUBLE_EQ(movimento->value(QStringLiteral("valorDesconto")).toDouble(), 3);
}

INSTANTIATE_TEST_SUITE_P(Windows,
                         UnconfirmedRowAmountsTest,
                         ::testing::Values(TJanela::Recebimento, TJanela::BaixaTitulo),
                         [](const auto &AInfo) {
                             return std::string(AInfo.param == TJanela::Recebimento
                                                    ? "ReceiptScreen"
                                                    : "TitleSettlement");
                         });

// A move of instalment 21 to a side list, from its row's menu or from the screen's (the rows
// selected), after an amount was typed into its row.
struct TMovimento
{
    const char *Nome;
    const char *Escolha;
    bool MenuDaLinha;
    TEdit *TParcelaBaixaFrameAdapter::*Campo;
    const char *Digitado;
    bool Enter;
    // The end of the warning that refuses it; none: the amount is the one stored, and it moves.
    const char *Recusa;
    // The instalment whose row the amount is typed into: 21 itself, or 22 billed on the same
    // electronic charge as 21, which the move then takes with it.
    std::int64_t Digitada = 21;
    bool MesmaCobranca = false;
};

void PrintTo(const TMovimento &AMovimento, std::ostream *AOut)
{
    *AOut << AMovimento.Nome;
}

const TMovimento kMovimentos[] = {
    { "DiscountThenBonus",
      "Bonificação",
      true,
      &TParcelaBaixaFrameAdapter::EditValorDesconto,
      "3",
      false,
      "bonificá-la" },
    { "FineThenCancellation",
      "Cancelamento",
      true,
      &TParcelaBaixaFrameAdapter::EditValorMulta,
      "2,5",
      true,
      "cancelá-la" },
    { "InterestThenRenegotiation",
      "Renegociação",
      true,
      &TParcelaBaixaFrameAdapter::EditValorJuros,
      "5",
      true,
      "renegociá-la" },
    { "InterestThenSelectedRowsToBonus",
      "Bonificação",
      false,
      &TParcelaBaixaFrameAdapter::EditValorJuros,
      "5",
      false,
      "bonificá-la" },
    { "StoredInterestRetypedThenRenegotiation",
      "Renegociação",
      true,
      &TParcelaBaixaFrameAdapter::EditValorJuros,
      "0",
      true,
      nullptr },
    { "InterestInTheRowBilledWithItThenBonus",
      "Bonificação",
      true,
      &TParcelaBaixaFrameAdapter::EditValorJuros,
      "5",
      false,
      "bonificá-la",
      22,
      true },
    { "DiscountInTheRowBilledWithItThenCancellation",
      "Cancelamento",
      true,
      &TParcelaBaixaFrameAdapter::EditValorDesconto,
      "3",
      true,
      "cancelá-la",
      22,
      true },
};

// Instalment 21 of kParcelasAbertas alone: 22 no longer open.
const QString kRenegociacaoDe22Mudou
    = QStringLiteral("WARNING:A parcela de vencimento 05/04/2025 da renegociação não está mais "
                     "como quando as renegociações foram geradas: elas foram descartadas. Gere-as "
                     "novamente.");

const char *const kSoA21 = R"({"listHelper":[{"id":21,"valorParcela":1000,"totalBaixa":1000,)"
                           R"("vencimento":"2025-03-05T00:00:00"}],"total":1,"pages":1})";

// Instalments 21 and 22 of kParcelasAbertas billed on one electronic charge.
const char *const kParcelasNaMesmaCobranca
    = R"({"listHelper":[{"id":21,"valorParcela":1000,"totalBaixa":1000,)"
      R"("vencimento":"2025-03-05T00:00:00","idParcelaCobrancaApi":9},)"
      R"({"id":22,"valorParcela":234.56,"totalBaixa":234.56,)"
      R"("vencimento":"2025-04-05T00:00:00","idParcelaCobrancaApi":9}],"total":2,"pages":1})";

class RowAmountsBeforeAMoveTest : public LinhasDaBaixaTest,
                                  public ::testing::WithParamInterface<TMovimento>
{
protected:
    TMemTable &lista(const char *AEscolha) const
    {
        const QString escolha = QString::fromUtf8(AEscolha);
        if (escolha == u"Bonificação")
            return view->BonificacaoPresenter().DataSetInfo();
        if (escolha == u"Cancelamento")
            return view->CancelamentoPresenter().DataSetInfo();
        return view->RenegociacaoPresenter().DataSetInfo();
    }
};

// A side list takes the instalment with the amounts of the table, and the instalments billed on
// its charge with it: amounts typed into one of their rows and not confirmed with its ✓ refuse the
// move, naming the row, before anything is asked or moves, and the row keeps them. An amount
// typed as it is stored ("0" over "0,00") refuses nothing.
TEST_P(RowAmountsBeforeAMoveTest, RefusedNamingTheRowUntilConfirmed)
{
    const TMovimento &c = GetParam();
    if (c.MesmaCobranca)
        backend.on("GET", kParcelas, FakeReply::json(kParcelasNaMesmaCobranca));
    abrir(TJanela::Recebimento);
    TParcelaBaixaFrameAdapter *row = linha(c.Digitada);
    ASSERT_NE(row, nullptr);
    TEdit *campo = row->*c.Campo;
    digitar(campo, c.Digitado, c.Enter);
    const QString mostrado = campo->text();
    const QString vencimento = row->LabelVencimento->text();
    dialogs.clearMessages();
    // Asked about the instalments billed with it, the clerk takes them too.
    dialogs.onMessage([](const TMessageRequest &AMessage) {
        return AMessage.Message.startsWith(QLatin1String("QUESTION:")) ? kYes : 0;
    });
    (c.MenuDaLinha ? linha(21)->SpeedButtonMenuLateral : view->SpeedButtonMenuLateral)->click();
    chooseInMenuPrint(QString::fromUtf8(c.Escolha));
    dialogs.onMessage([](const TMessageRequest &) { return 0; });

    TMemTable &destino = lista(c.Escolha);
    const bool movida
        = destino.Active() && destino.Locate(QStringLiteral("ID"), TFieldValue(std::int64_t(21)));
    if (!c.Recusa) {
        EXPECT_EQ(dialogs.messageTexts(), QStringList());
        EXPECT_TRUE(movida);
        EXPECT_EQ(linha(21), nullptr);
        return;
    }
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Os valores digitados na parcela de "
                                           "vencimento %1 não foram gravados: grave-os antes "
                                           "de %2.")
                                .arg(vencimento, QString::fromUtf8(c.Recusa)) });
    EXPECT_FALSE(movida);
    EXPECT_TRUE(!destino.Active() || destino.RecordCount() == 0);
    ASSERT_EQ(linha(c.Digitada), row);
    EXPECT_EQ((row->*c.Campo)->text(), mostrado);
    ASSERT_NE(linha(21), nullptr);
    ASSERT_NE(linha(22), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Windows,
                         RowAmountsBeforeAMoveTest,
                         ::testing::ValuesIn(kMovimentos),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// A step of the receipt screen over instalment 22 that ends by reading the instalments again;
// "Remover" on the rows ticked, fees by value ("1284,56") and the month switch are the screen's.
// The switch clicked three times: off, on (where the stand-in hides an instalment due after this
// month), off again.
enum class TReleitura {
    LixeiraDaOutra,
    RemoverSoA22,
    CarteiraDaOutra,
    ExclusaoPorPeriodo,
    Taxas,
    RemoverMarcadas,
    TaxasPorValor,
    MesVigente,
    MesVigenteEscondeEMostra,
};

struct TPassoQueRele
{
    const char *Nome;
    TReleitura Passo;
    // The discount confirmed with the row's ✓ before the step; else left typed (Enter).
    bool Confirmado;
};

void PrintTo(const TPassoQueRele &APasso, std::ostream *AOut)
{
    *AOut << APasso.Nome;
}

const TPassoQueRele kPassosQueReleem[] = {
    { "TypedThenTheOtherRowsTrashButton", TReleitura::LixeiraDaOutra, false },
    { "ConfirmedThenTheOtherRowsTrashButton", TReleitura::LixeiraDaOutra, true },
    { "TypedThenRemoverWithTheOtherRowAloneSelected", TReleitura::RemoverSoA22, false },
    { "ConfirmedThenRemoverWithTheOtherRowAloneSelected", TReleitura::RemoverSoA22, true },
    { "TypedThenTheOtherRowsPortfolioChangeClosedUnchanged", TReleitura::CarteiraDaOutra, false },
    { "ConfirmedThenTheOtherRowsPortfolioChangeClosedUnchanged",
      TReleitura::CarteiraDaOutra,
      true },
    { "TypedThenThePeriodRemovalClosedUnchanged", TReleitura::ExclusaoPorPeriodo, false },
    { "ConfirmedThenThePeriodRemovalClosedUnchanged", TReleitura::ExclusaoPorPeriodo, true },
    { "TypedThenFeesByMonths", TReleitura::Taxas, false },
    { "ConfirmedThenFeesByMonths", TReleitura::Taxas, true },
    { "TypedThenFeesByValue", TReleitura::TaxasPorValor, false },
    { "ConfirmedThenFeesByValue", TReleitura::TaxasPorValor, true },
    { "TypedThenTheMonthSwitch", TReleitura::MesVigente, false },
    { "ConfirmedThenTheMonthSwitch", TReleitura::MesVigente, true },
};

// The receipt screen, with the steps that read its instalments again.
class ReleituraTest : public LinhasDaBaixaTest
{
protected:
    void TearDown() override
    {
        m_janelas.stop();
        LinhasDaBaixaTest::TearDown();
    }
    // Plays the clerk at every window of class V the step shows over the screen.
    template<class V>
    void naJanela(std::function<void(V &)> AJogar)
    {
        QObject::disconnect(&m_janelas, nullptr, nullptr, nullptr);
        QObject::connect(&m_janelas, &QTimer::timeout, [AJogar] {
            for (QWidget *widget : QApplication::allWidgets())
                if (auto *janela = dynamic_cast<V *>(widget);
                    janela && janela->LayoutBackground && janela->LayoutBackground->isVisible()) {
                    AJogar(*janela);
                    return;
                }
        });
        m_janelas.start(10);
    }
    // The receipt screen of contract 750, active, with the removals and the fees its steps send
    // answered.
    void abrirParaReler()
    {
        backend.on("POST", "/cancelamento-financeiro/complex", FakeReply::empty(200));
        backend.on("POST", "/gerador-cobranca/simplificada", FakeReply::empty(200));
        abrir(TJanela::Recebimento);
        QApplication::setActiveWindow(view.get());
    }
    // The step over instalment AOutra; the screen's "Remover" pressed at APonto of it (two
    // presses at one spot within the double-click time are one click).
    void reler(TReleitura APasso, std::int64_t AOutra = 22, QPoint APonto = QPoint(-1, -1))
    {
        // The period question as the step has it; every other question answered yes.
        dialogs.onMessage([APasso](const TMessageRequest &AMessage) {
            if (!AMessage.Message.startsWith(QLatin1String("QUESTION:")))
                return 0;
            if (AMessage.Message.contains(QStringLiteral("por período")))
                return APasso == TReleitura::ExclusaoPorPeriodo ? kYes : kNo;
            return kYes;
        });
        const auto motivo = [](TFormSubViewOcorrenciaManual &AJanela) {
            AJanela.MemoOcorrencia->setText(QStringLiteral("PAGO EM DUPLICIDADE"));
            AJanela.RectangleGravarClick();
        };
        TParcelaBaixaFrameAdapter *outra = linha(AOutra);
        ASSERT_NE(outra, nullptr);
        switch (APasso) {
        case TReleitura::LixeiraDaOutra:
            naJanela<TFormSubViewOcorrenciaManual>(motivo);
            clickAsTheClerk(outra->SpeedButtonRemover);
            break;
        case TReleitura::RemoverSoA22:
            naJanela<TFormSubViewOcorrenciaManual>(motivo);
            ASSERT_EQ(AOutra, 22);
            clickAsTheClerk(linha(21)->CheckBoxSelectParcela);
            ASSERT_TRUE(waitFor(
                [this] { return linha(21) && !linha(21)->CheckBoxSelectParcela->isChecked(); }));
            clickAsTheClerk(view->SpeedButtonRemover, 1, APonto);
            break;
        case TReleitura::CarteiraDaOutra:
            naJanela<TFormSubViewAlteracaoTituloCarteira>(
                [](TFormSubViewAlteracaoTituloCarteira &AJanela) {
                    AJanela.SpeedButtonClose->click();
                });
            clickAsTheClerk(outra->SpeedButtonMenuLateral);
            ASSERT_TRUE(waitFor([] { return openMenuPrint() != nullptr; }));
            chooseInMenuPrint(QStringLiteral("Alterar Carteira"));
            break;
        case TReleitura::ExclusaoPorPeriodo:
            naJanela<TFormViewCancelamentoFinanceiro>([](TFormViewCancelamentoFinanceiro &AJanela) {
                AJanela.AwaitOpening();
                AJanela.SpeedButtonClose->click();
            });
            clickAsTheClerk(view->SpeedButtonRemover, 1, APonto);
            break;
        case TReleitura::Taxas:
        case TReleitura::TaxasPorValor: {
            TEdit *campo
                = APasso == TReleitura::Taxas ? view->EditQuantidadeMeses : view->EditValor;
            campo->setFocus(Qt::MouseFocusReason);
            ASSERT_TRUE(waitFor([campo] { return QApplication::focusWidget() == campo; }));
            typeTextAsTheClerk(view.get(),
                               APasso == TReleitura::Taxas ? QStringLiteral("2")
                                                           : QStringLiteral("1284,56"));
            clickAsTheClerk(view->SpeedButtonGerarCobrancaSimplificada);
            break;
        }
        case TReleitura::RemoverMarcadas:
            naJanela<TFormSubViewOcorrenciaManual>(motivo);
            clickAsTheClerk(view->SpeedButtonRemover, 1, APonto);
            break;
        case TReleitura::MesVigente:
            clickAsTheClerk(view->CheckBoxSomenteAteMesVigente);
            break;
        case TReleitura::MesVigenteEscondeEMostra:
            // Each reading drawn before the next click, each click at a spot of its own.
            for (const QPoint ponto : { QPoint(8, 8), QPoint(12, 8), QPoint(16, 8) }) {
                const std::size_t leituras = backend.count("GET", kParcelas);
                clickAsTheClerk(view->CheckBoxSomenteAteMesVigente, 1, ponto);
                ASSERT_TRUE(waitFor([&] {
                    return backend.count("GET", kParcelas) > leituras
                        && TUtils::RunningThreadCount() == 0 && linha(21) != nullptr;
                }));
                waitIdle();
            }
            break;
        }
    }

    // The step over instalment AOutra, until the instalments it read are drawn.
    void relerAteOFim(TReleitura APasso, std::int64_t AOutra = 22, QPoint APonto = QPoint(-1, -1))
    {
        const std::size_t leituras = backend.count("GET", kParcelas);
        reler(APasso, AOutra, APonto);
        ASSERT_TRUE(waitFor([&] {
            return backend.count("GET", kParcelas) > leituras && TUtils::RunningThreadCount() == 0
                && linha(21) != nullptr;
        })) << dialogs.messageTexts().join(u'|').toStdString();
        m_janelas.stop();
        waitIdle();
        dialogs.onMessage([](const TMessageRequest &) { return 0; });
    }
    // Instalment AId moved to the side list AEscolha through its row's menu.
    void moverPeloMenu(std::int64_t AId, const QString &AEscolha)
    {
        TParcelaBaixaFrameAdapter *row = linha(AId);
        ASSERT_NE(row, nullptr);
        clickAsTheClerk(row->SpeedButtonMenuLateral);
        ASSERT_TRUE(waitFor([] { return openMenuPrint() != nullptr; }));
        chooseInMenuPrint(AEscolha);
        ASSERT_TRUE(waitFor([this, AId] { return linha(AId) == nullptr; }));
        waitIdle();
    }
    // From now on the readings list instalments 21 (1.000,00, due in March), 22 (234,56, due in
    // April) and, with A23, 23 (50,00, a fee of March); with AEscondida, "Até o Mês Vigente" hides
    // 22.
    void lerComOMes(bool A23, bool AEscondida)
    {
        backend.on("GET", kParcelas, [A23, AEscondida](const RecordedRequest &ARequest) {
            QStringList linhas { QStringLiteral(R"({"id":21,"valorParcela":1000,)"
                                                R"("totalBaixa":1000,"vencimento":)"
                                                R"("2025-03-05T00:00:00"})") };
            if (!AEscondida || ARequest.param("somente-ate-o-mes-vigente") != "-1")
                linhas << QStringLiteral(R"({"id":22,"valorParcela":234.56,"totalBaixa":234.56,)"
                                         R"("vencimento":"2025-04-05T00:00:00"})");
            if (A23)
                linhas << QStringLiteral(R"({"id":23,"valorParcela":50,"totalBaixa":50,)"
                                         R"("vencimento":"2025-03-05T00:00:00"})");
            return FakeReply::json(QStringLiteral(R"({"listHelper":[%1],"total":%2,"pages":1})")
                                       .arg(linhas.join(u','))
                                       .arg(linhas.size())
                                       .toStdString());
        });
    }
    // From now on the readings list instalment 21 and 22 at these values.
    void lerAosValores(const char *AValor21, const char *AValor22)
    {
        backend.on("GET",
                   kParcelas,
                   FakeReply::json(QStringLiteral(R"({"listHelper":[{"id":21,"valorParcela":%1,)"
                                                  R"("totalBaixa":%1,"vencimento":)"
                                                  R"("2025-03-05T00:00:00"},{"id":22,)"
                                                  R"("valorParcela":%2,"totalBaixa":%2,)"
                                                  R"("vencimento":"2025-04-05T00:00:00"}],)"
                                                  R"("total":2,"pages":1})")
                                       .arg(QLatin1String(AValor21), QLatin1String(AValor22))
                                       .toStdString()));
    }
    // "Gerar Baixas" pressed: refused, naming the row of AVencimento that holds amounts typed and
    // not confirmed, before anything is asked or sent.
    void baixaRecusadaPelaLinha(const QString &AVencimento)
    {
        dialogs.clearMessages();
        clickAsTheClerk(view->RectangleGerarBaixa);
        ASSERT_TRUE(waitFor([this] { return !dialogs.messageTexts().isEmpty(); }));
        waitIdle();
        EXPECT_EQ(dialogs.messageTexts(),
                  QStringList { QStringLiteral("WARNING:Os valores digitados na parcela de "
                                               "vencimento %1 não foram gravados: grave-os antes "
                                               "de gerar a baixa.")
                                    .arg(AVencimento) });
        EXPECT_EQ(backend.count("POST", "/baixa-financeira"), 0u);
    }
    // Instalment 22 in the renegotiation list: the renegotiation dialog opened over it, one new
    // instalment of 234,56 generated and saved with the description "ACORDO".
    void gerarRenegociacao()
    {
        naJanela<TFormSubViewRenegociacaoParcela>([](TFormSubViewRenegociacaoParcela &ADialogo) {
            ADialogo.EditValor->setText(QStringLiteral("234,56"));
            ADialogo.DateEditVencimento->setDate(EncodeDate(2025, 6, 10));
            ADialogo.SpeedButtonSalvarClick();
            ADialogo.EditDescricao->setText(QStringLiteral("ACORDO"));
            ADialogo.RectangleGravarClick();
        });
        clickAsTheClerk(view->RectangleRenegociacao);
        ASSERT_TRUE(waitFor([this] {
            return view->SubViewRenegociacaoParcela()
                && view->SubViewRenegociacaoParcela()->Salvo();
        }));
        m_janelas.stop();
        waitIdle();
        ASSERT_TRUE(view->SubViewRenegociacaoParcela()->ExistsRenegociacoesGeradas());
    }
    // The renegotiation a settlement's body carries, "|"-joined: the instalments renegotiated,
    // then the new title's description and value in cents.
    static QString renegociacaoDa(const QJsonObject &ABody)
    {
        QStringList out;
        const QJsonArray partes = ABody.value(QStringLiteral("renegociacaoParcelas"))
                                      .toObject()
                                      .value(QStringLiteral("listHelper"))
                                      .toArray();
        for (const QJsonValue &parte : partes)
            out << QString::number(parte.toObject()
                                       .value(QStringLiteral("movimentacaoFinanceira"))
                                       .toObject()
                                       .value(QStringLiteral("idParcelaTitulo"))
                                       .toInteger());
        if (!partes.isEmpty()) {
            const QJsonObject titulo
                = partes.first().toObject().value(QStringLiteral("tituloComplexPost")).toObject();
            out << titulo.value(QStringLiteral("descricao")).toString()
                << QString::number(centavos(titulo.value(QStringLiteral("valor"))));
        }
        return out.join(u'|');
    }
    QTimer m_janelas;
};

class RowAmountsKeptThroughAReadingTest : public ReleituraTest,
                                          public ::testing::WithParamInterface<TPassoQueRele>
{
};

// A discount typed into instalment 21's row (Enter), or typed and confirmed with its ✓, then a
// step over another instalment that reads the instalments again: the row read again shows the
// discount as the clerk left it. Left typed, the settlement is still refused naming the row until
// its ✓ confirms it; confirmed, the settlement carries it.
TEST_P(RowAmountsKeptThroughAReadingTest,
       TheRowReadAgainKeepsThemAndTheSettlementTakesThemConfirmed)
{
    const TPassoQueRele &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(abrirParaReler());
    TParcelaBaixaFrameAdapter *row = linha(21);
    ASSERT_NE(row, nullptr);
    const QString vencimento = row->LabelVencimento->text();
    row->EditValorDesconto->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(waitFor([row] { return QApplication::focusWidget() == row->EditValorDesconto; }));
    row->EditValorDesconto->selectAll();
    typeAsTheClerk(view.get(), Qt::Key_3, QStringLiteral("3"));
    typeAsTheClerk(view.get(), Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_TRUE(waitFor([row] { return row->EditTotalBaixa->text() == u"997,00"; }));
    if (c.Confirmado) {
        dialogs.clearMessages();
        clickAsTheClerk(row->SpeedButtonGravar);
        ASSERT_TRUE(waitFor([this] {
            return dialogs.messageTexts().contains(kSuccess) && TUtils::RunningThreadCount() == 0;
        })) << dialogs.messageTexts().join(u'|').toStdString();
        waitIdle();
        ASSERT_EQ(view->LabelTotalBaixa->text(), QStringLiteral("1.231,56"));
    }

    ASSERT_NO_FATAL_FAILURE(relerAteOFim(c.Passo));

    row = linha(21);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->EditValorDesconto->text(), QStringLiteral("3,00"));
    EXPECT_EQ(row->EditTotalBaixa->text(), QStringLiteral("997,00"));

    dialogs.clearMessages();
    if (c.Confirmado) {
        // The proposed line pays the total with the discount: the settlement, its questions
        // answered, carries it to the cent.
        EXPECT_EQ(view->LabelTotalBaixa->text(), QStringLiteral("1.231,56"));
        EXPECT_EQ(view->LabelTotalFormaBaixa->text(), view->LabelTotalBaixa->text());
        const std::optional<QJsonObject> movimento = movimentoDa21(baixar());
        ASSERT_TRUE(movimento) << "instalment 21 was not settled";
        EXPECT_EQ(centavos(movimento->value(QStringLiteral("valorDesconto"))), 300);
        EXPECT_EQ(centavos(movimento->value(QStringLiteral("valor")))
                      - centavos(movimento->value(QStringLiteral("valorDesconto"))),
                  99700);
        return;
    }
    baixaRecusadaPelaLinha(vencimento);
}

INSTANTIATE_TEST_SUITE_P(ReceiptScreen,
                         RowAmountsKeptThroughAReadingTest,
                         ::testing::ValuesIn(kPassosQueReleem),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// Instalment 22 unticked, then a step over instalment 21 (or the screen's) reads the instalments
// again, now with 23 (50,00, a fee of March) among them: 22 comes back unticked, 23 ticked as
// every instalment read anew, and "Remover" on the rows ticked cancels 21 and 23 alone. 22 is due
// in April: where the row says so, "Até o Mês Vigente" hides it, and it comes back unticked when
// the switch shows it again.
struct TMarcaCase
{
    const char *Nome;
    TReleitura Passo;
};

void PrintTo(const TMarcaCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.Nome;
}

const TMarcaCase kMarcas[] = {
    { "TheOtherRowsTrashButton", TReleitura::LixeiraDaOutra },
    { "RemoverOnTheRowsTicked", TReleitura::RemoverMarcadas },
    { "TheOtherRowsPortfolioChangeClosedUnchanged", TReleitura::CarteiraDaOutra },
    { "ThePeriodRemovalClosedUnchanged", TReleitura::ExclusaoPorPeriodo },
    { "FeesByMonths", TReleitura::Taxas },
    { "FeesByValue", TReleitura::TaxasPorValor },
    { "TheMonthSwitch", TReleitura::MesVigente },
    { "TheMonthSwitchHidingItAndShowingItAgain", TReleitura::MesVigenteEscondeEMostra },
};

class TicksKeptThroughAReadingTest : public ReleituraTest,
                                     public ::testing::WithParamInterface<TMarcaCase>
{
};

TEST_P(TicksKeptThroughAReadingTest, StayAsTheClerkLeftThemAndTheRemovalTakesTheTickedAlone)
{
    const TMarcaCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(abrirParaReler());
    clickAsTheClerk(linha(22)->CheckBoxSelectParcela);
    ASSERT_TRUE(waitFor([this] { return !linha(22)->CheckBoxSelectParcela->isChecked(); }));
    lerComOMes(true, c.Passo == TReleitura::MesVigenteEscondeEMostra);

    ASSERT_NO_FATAL_FAILURE(relerAteOFim(c.Passo, 21));

    QStringList marcas;
    for (const std::int64_t id : { 21, 22, 23 }) {
        TParcelaBaixaFrameAdapter *row = linha(id);
        ASSERT_NE(row, nullptr) << id;
        marcas << QStringLiteral("%1:%2").arg(id).arg(row->CheckBoxSelectParcela->isChecked());
    }
    EXPECT_EQ(marcas.join(u' '), QStringLiteral("21:1 22:0 23:1"));

    const std::size_t cancelamentos = backend.count("POST", "/cancelamento-financeiro/complex");
    ASSERT_NO_FATAL_FAILURE(relerAteOFim(TReleitura::RemoverMarcadas, 21, QPoint(6, 6)));
    ASSERT_EQ(backend.count("POST", "/cancelamento-financeiro/complex"), cancelamentos + 1);
    const QJsonValue ids = QJsonDocument::fromJson(
                               QByteArray::fromStdString(
                                   backend.last("POST", "/cancelamento-financeiro/complex")->body))
                               .object()
                               .value(QStringLiteral("parcelaTitulos"));
    QStringList canceladas;
    for (const QJsonValue &id : ids.isObject()
             ? ids.toObject().value(QStringLiteral("listHelper")).toArray()
             : ids.toArray())
        canceladas << QString::number(id.toInteger());
    EXPECT_EQ(canceladas.join(u'|'), QStringLiteral("21|23"));
    ASSERT_NE(linha(22), nullptr);
    EXPECT_FALSE(linha(22)->CheckBoxSelectParcela->isChecked());
}

INSTANTIATE_TEST_SUITE_P(ReceiptScreen,
                         TicksKeptThroughAReadingTest,
                         ::testing::ValuesIn(kMarcas),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// What the clerk confirms on instalment 21's row (1.000,00) before another instalment's step reads
// 21 at 1.010,00.
struct TConfirmadoCase
{
    const char *Nome;
    // The amount typed before the row's ✓; none: the ✓ alone.
    TEdit *TParcelaBaixaFrameAdapter::*Campo;
    const char *Digitado;
    // The row read again: its discount and total; whether the settlement then waits for its ✓.
    const char *Desconto;
    const char *Total;
    bool Recusada;
    // What its movement settles, in cents: the value and the discount.
    std::int64_t Valor;
    std::int64_t ValorDesconto;
};

void PrintTo(const TConfirmadoCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.Nome;
}

const TConfirmadoCase kConfirmados[] = {
    { "Discount",
      &TParcelaBaixaFrameAdapter::EditValorDesconto,
      "3",
      "3,00",
      "1.007,00",
      true,
      101000,
      300 },
    { "PartPayment",
      &TParcelaBaixaFrameAdapter::EditTotalBaixa,
      "600",
      "0,00",
      "600,00",
      true,
      60000,
      0 },
    { "TheWholeInstalment", nullptr, nullptr, "0,00", "1.010,00", false, 101000, 0 },
};

class ConfirmedAtAnotherValueTest : public ReleituraTest,
                                    public ::testing::WithParamInterface<TConfirmadoCase>
{
};

// Amounts confirmed with instalment 21's ✓, then another instalment's step reads 21 at another
// value: the row read again shows the amounts the clerk set over the value read, to be confirmed
// again for it; the settlement is refused naming the row until its ✓ confirms them, and then
// carries them to the cent. The whole instalment confirmed is the whole instalment read.
TEST_P(ConfirmedAtAnotherValueTest, ComeBackTypedToBeConfirmedForTheValueRead)
{
    const TConfirmadoCase &c = GetParam();
    backend.on("POST", "/cancelamento-financeiro/complex", FakeReply::empty(200));
    abrir(TJanela::Recebimento);
    QApplication::setActiveWindow(view.get());
    TParcelaBaixaFrameAdapter *row = linha(21);
    ASSERT_NE(row, nullptr);
    const QString vencimento = row->LabelVencimento->text();
    if (c.Campo) {
        TEdit *campo = row->*c.Campo;
        campo->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(waitFor([campo] { return QApplication::focusWidget() == campo; }));
        campo->selectAll();
        typeTextAsTheClerk(view.get(), QString::fromUtf8(c.Digitado) + QChar(0x23CE));
        waitIdle();
    }
    const auto gravar = [this](TParcelaBaixaFrameAdapter *ARow) {
        dialogs.clearMessages();
        clickAsTheClerk(ARow->SpeedButtonGravar);
        ASSERT_TRUE(waitFor([this] {
            return dialogs.messageTexts().contains(kSuccess) && TUtils::RunningThreadCount() == 0;
        })) << dialogs.messageTexts().join(u'|').toStdString();
        waitIdle();
    };
    ASSERT_NO_FATAL_FAILURE(gravar(row));
    lerAosValores("1010", "234.56");

    ASSERT_NO_FATAL_FAILURE(relerAteOFim(TReleitura::LixeiraDaOutra));

    row = linha(21);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->EditValorDesconto->text(), QString::fromUtf8(c.Desconto));
    EXPECT_EQ(row->EditTotalBaixa->text(), QString::fromUtf8(c.Total));
    if (c.Recusada) {
        ASSERT_NO_FATAL_FAILURE(baixaRecusadaPelaLinha(vencimento));
        ASSERT_NO_FATAL_FAILURE(gravar(row));
    }
    const std::optional<QJsonObject> movimento = movimentoDa21(baixar());
    ASSERT_TRUE(movimento) << "instalment 21 was not settled";
    EXPECT_EQ(centavos(movimento->value(QStringLiteral("valor"))), c.Valor);
    EXPECT_EQ(centavos(movimento->value(QStringLiteral("valorDesconto"))), c.ValorDesconto);
}

INSTANTIATE_TEST_SUITE_P(ReceiptScreen,
                         ConfirmedAtAnotherValueTest,
                         ::testing::ValuesIn(kConfirmados),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// What the clerk chose over instalment 22 before another instalment's step reads the instalments
// again: 22 withdrawn from the receipt, moved to the bonus list, or the payment lines made by hand
// (the proposal removed, 1.000,00 and then 234,56 added).
enum class TEscolha { Retirada, Bonificada, DuasLinhas };

struct TEscolhaCase
{
    const char *Nome;
    TEscolha Escolha;
    // The step, over instalment 21.
    TReleitura Passo;
    // The step cancelled instalment 22: the reading no longer lists it.
    bool Cancelou22;
    // After the reading, "|"-joined: the open rows, the bonus list, the payment lines; then what
    // the settlement carries: the instalments settled and those bonified.
    const char *Abertas;
    const char *Bonificadas;
    const char *Linhas;
    const char *Baixadas;
    const char *BonificadasNaBaixa;
};

void PrintTo(const TEscolhaCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.Nome;
}

const TEscolhaCase kEscolhas[] = {
    { "WithdrawnThenAnotherRowsPortfolioChange",
      TEscolha::Retirada,
      TReleitura::CarteiraDaOutra,
      false,
      "21",
      "",
      "1.000,00",
      "21",
      "" },
    { "BonifiedThenAnotherRowsPortfolioChange",
      TEscolha::Bonificada,
      TReleitura::CarteiraDaOutra,
      false,
      "21",
      "22",
      "1.000,00",
      "21",
      "22" },
    { "LinesByHandThenAnotherRowsPortfolioChange",
      TEscolha::DuasLinhas,
      TReleitura::CarteiraDaOutra,
      false,
      "21|22",
      "",
      "1.000,00|234,56",
      "21|22",
      "" },
    { "BonifiedThenCancelledByThePeriodRemoval",
      TEscolha::Bonificada,
      TReleitura::ExclusaoPorPeriodo,
      true,
      "21",
      "",
      "1.000,00",
      "21",
      "" },
    { "BonifiedThenTheMonthSwitch",
      TEscolha::Bonificada,
      TReleitura::MesVigente,
      false,
      "21",
      "22",
      "1.000,00",
      "21",
      "22" },
    { "LinesByHandThenTheMonthSwitch",
      TEscolha::DuasLinhas,
      TReleitura::MesVigente,
      false,
      "21|22",
      "",
      "1.000,00|234,56",
      "21|22",
      "" },
    { "BonifiedThenNoLongerListedUnderTheMonthSwitch",
      TEscolha::Bonificada,
      TReleitura::MesVigente,
      true,
      "21",
      "",
      "1.000,00",
      "21",
      "" },
    // 22, due in April, hidden by the switch and shown again: back in the bonus list.
    { "BonifiedThenTheMonthSwitchHidingItAndShowingItAgain",
      TEscolha::Bonificada,
      TReleitura::MesVigenteEscondeEMostra,
      false,
      "21",
      "22",
      "1.000,00",
      "21",
      "22" },
};

class ChoicesKeptThroughAReadingTest : public ReleituraTest,
                                       public ::testing::WithParamInterface<TEscolhaCase>
{
protected:
    static QString juntos(TMemTable &ATable, const char *AColuna, bool AValor)
    {
        QStringList out;
        ForEachWholeRow(ATable, [&] {
            const TField *field = ATable.FieldByName(QLatin1String(AColuna));
            out << (AValor ? FormatFloat(QStringLiteral(",0.00"), field->AsFloat())
                           : QString::number(field->AsLargeInt()));
        });
        return out.join(u'|');
    }
    static QString idsDe(const QJsonObject &ABody, const char *ALista, bool AMovimento)
    {
        QStringList out;
        for (const QJsonValue &item :
             ABody.value(QLatin1String(ALista)).toObject().value("listHelper").toArray()) {
            const QJsonObject movimento = AMovimento
                ? item.toObject().value("movimentacaoFinanceira").toObject()
                : item.toObject();
            out << QString::number(movimento.value("idParcelaTitulo").toInteger());
        }
        return out.join(u'|');
    }
    void escolher(TEscolha AEscolha)
    {
        TParcelaBaixaFrameAdapter *row = linha(22);
        ASSERT_NE(row, nullptr);
        switch (AEscolha) {
        case TEscolha::Retirada:
            dialogs.answerQuestion(kYes);
            clickAsTheClerk(row->SpeedButtonRetirar);
            ASSERT_TRUE(waitFor([this] { return linha(22) == nullptr; }));
            break;
        case TEscolha::Bonificada:
            ASSERT_NO_FATAL_FAILURE(moverPeloMenu(22, QStringLiteral("Bonificação")));
            break;
        case TEscolha::DuasLinhas: {
            auto *proposta
                = view->VertScrollBoxFormaBaixa->findChild<TFormaBaixaFinanceiraFrameAdapter *>();
            ASSERT_NE(proposta, nullptr);
            dialogs.answerQuestion(kYes);
            clickAsTheClerk(proposta->SpeedButtonRemover);
            ASSERT_TRUE(waitFor([this] { return view->LabelTotalFormaBaixa->text() == u"0,00"; }));
            // The second "+" at another spot of the button: two presses at one spot within
            // the double-click time are one click.
            for (const auto &[valor, ponto] :
                 { std::pair("1.000,00", QPoint(-1, -1)), std::pair("", QPoint(6, 6)) }) {
                naJanela<TFormSubViewFormaBaixaFinanceira>(
                    [valor = valor](TFormSubViewFormaBaixaFinanceira &ADialogo) {
                        if (*valor)
                            ADialogo.EditValor->setText(QString::fromUtf8(valor));
                        ADialogo.RectangleButtonGravarClick();
                    });
                const QString antes = view->LabelTotalFormaBaixa->text();
                clickAsTheClerk(view->SpeedButtonAddFormaBaixa, 1, ponto);
                ASSERT_TRUE(waitFor([&] {
                    return view->LabelTotalFormaBaixa->text() != antes
                        && TUtils::RunningThreadCount() == 0;
                })) << dialogs.messageTexts().join(u'|').toStdString();
                m_janelas.stop();
                waitIdle();
            }
            break;
        }
        }
        waitIdle();
    }
};

// Another instalment's step reads the instalments again: what the clerk chose stays as he left it
// (an instalment the step cancelled leaves the bonus list), and the settlement carries it.
TEST_P(ChoicesKeptThroughAReadingTest, StayAsTheClerkLeftThemAndTheSettlementCarriesThem)
{
    const TEscolhaCase &c = GetParam();
    backend.on("POST", "/cancelamento-financeiro/complex", FakeReply::empty(200));
    abrir(TJanela::Recebimento);
    QApplication::setActiveWindow(view.get());
    escolher(c.Escolha);
    if (c.Cancelou22)
        backend.on("GET", kParcelas, FakeReply::json(kSoA21));
    else if (c.Passo == TReleitura::MesVigenteEscondeEMostra)
        lerComOMes(false, true);
    ASSERT_NO_FATAL_FAILURE(relerAteOFim(c.Passo, 21));

    EXPECT_EQ(juntos(view->ParcelaBaixaPresenter().DataSetInfo(), "ID", false),
              QString::fromUtf8(c.Abertas));
    EXPECT_EQ(juntos(view->BonificacaoPresenter().DataSetInfo(), "ID", false),
              QString::fromUtf8(c.Bonificadas));
    EXPECT_EQ(juntos(view->FormaBaixaPresenter().DataSetInfo(), "VALOR", true),
              QString::fromUtf8(c.Linhas));

    const QJsonObject body = baixar();
    ASSERT_FALSE(body.isEmpty());
    EXPECT_EQ(idsDe(body, "movimentacaoFinanceiras", false), QString::fromUtf8(c.Baixadas));
    EXPECT_EQ(idsDe(body, "bonificacaoFinanceiras", true), QString::fromUtf8(c.BonificadasNaBaixa));
}

INSTANTIATE_TEST_SUITE_P(ReceiptScreen,
                         ChoicesKeptThroughAReadingTest,
                         ::testing::ValuesIn(kEscolhas),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// Instalment 22 moved to a side list, then a step over 21 reads 22 at another value (240,00): the
// list takes the instalment as it now stands, and the settlement carries it at that value. The new
// instalments of a renegotiation were generated for the value it had: they no longer stand, the
// clerk is told so, naming 22, and the settlement is refused until the renegotiation is made
// again.
struct TListaOutroValorCase
{
    const char *Nome;
    const char *Lista;
};

void PrintTo(const TListaOutroValorCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.Nome;
}

class SideListReadAtAnotherValueTest : public ReleituraTest,
                                       public ::testing::WithParamInterface<TListaOutroValorCase>
{
};

TEST_P(SideListReadAtAnotherValueTest, TakesTheInstalmentAsItNowStands)
{
    const TListaOutroValorCase &c = GetParam();
    const bool renegociada = QString::fromUtf8(c.Lista) == u"Renegociação";
    backend.on("POST", "/cancelamento-financeiro/complex", FakeReply::empty(200));
    abrir(TJanela::Recebimento);
    QApplication::setActiveWindow(view.get());
    ASSERT_NO_FATAL_FAILURE(moverPeloMenu(22, QString::fromUtf8(c.Lista)));
    if (renegociada)
        ASSERT_NO_FATAL_FAILURE(gerarRenegociacao());
    lerAosValores("1000", "240");
    dialogs.clearMessages();

    ASSERT_NO_FATAL_FAILURE(relerAteOFim(TReleitura::CarteiraDaOutra, 21));

    EXPECT_EQ(
        (renegociada ? view->LabelTotalRenegociacaoParcela : view->LabelTotalBonificacaoFinanceira)
            ->text(),
        QStringLiteral("240,00"));
    if (renegociada) {
        EXPECT_EQ(view->SubViewRenegociacaoParcela(), nullptr);
        EXPECT_TRUE(dialogs.messageTexts().contains(kRenegociacaoDe22Mudou))
            << dialogs.messageTexts().join(u'|').toStdString();
        dialogs.clearMessages();
        clickAsTheClerk(view->RectangleGerarBaixa);
        ASSERT_TRUE(waitFor([this] { return !dialogs.messageTexts().isEmpty(); }));
        waitIdle();
        ASSERT_EQ(dialogs.messageTexts().size(), 1);
        EXPECT_TRUE(dialogs.messageTexts().first().contains(u"renegociação de parcelas"))
            << dialogs.messageTexts().first().toStdString();
        EXPECT_EQ(backend.count("POST", "/baixa-financeira"), 0u);
        return;
    }
    const QJsonArray bonificadas = baixar()
                                       .value(QStringLiteral("bonificacaoFinanceiras"))
                                       .toObject()
                                       .value(QStringLiteral("listHelper"))
                                       .toArray();
    ASSERT_EQ(bonificadas.size(), 1);
    const QJsonObject movimento
        = bonificadas.first().toObject().value(QStringLiteral("movimentacaoFinanceira")).toObject();
    EXPECT_EQ(movimento.value(QStringLiteral("idParcelaTitulo")).toInteger(), 22);
    EXPECT_EQ(centavos(movimento.value(QStringLiteral("valor"))), 24000);
}

INSTANTIATE_TEST_SUITE_P(ReceiptScreen,
                         SideListReadAtAnotherValueTest,
                         ::testing::Values(TListaOutroValorCase { "Bonus", "Bonificação" },
                                           TListaOutroValorCase { "Renegotiation",
                                                                  "Renegociação" }),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// Instalment 22 bonified, then a step over 21 reads the instalments again, and while they are
// read the clerk takes 22 back from the bonus list: the instalments read are waited for, and 22
// then stands where the same script leaves it with the reply at once: back among the open ones
// and settled, or, when the step cancelled it (the reading no longer lists it), in no list and
// never settled. The rows shown are the table's.
struct TDevolucaoCase
{
    const char *Nome;
    TReleitura Passo;
    bool Cancelou22;
};

void PrintTo(const TDevolucaoCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.Nome;
}

class ReturnedFromASideListWhileReadTest : public ReleituraTest,
                                           public ::testing::WithParamInterface<TDevolucaoCase>
{
};

TEST_P(ReturnedFromASideListWhileReadTest, StandsAsWithTheReplyAtOnce)
{
    const TDevolucaoCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(abrirParaReler());
    ASSERT_NO_FATAL_FAILURE(moverPeloMenu(22, QStringLiteral("Bonificação")));
    view->TabControlListas->setActiveTab(view->TabItemBonificacao);
    waitIdle();

    HeldReply leitura(backend,
                      "GET",
                      kParcelas,
                      FakeReply::json(c.Cancelou22 ? kSoA21 : kParcelasAbertas),
                      HeldReply::TOthers::Answered);
    const std::size_t leituras = backend.count("GET", kParcelas);
    ASSERT_NO_FATAL_FAILURE(reler(c.Passo, 21));
    ASSERT_TRUE(waitFor([&] { return backend.count("GET", kParcelas) > leituras; }));
    m_janelas.stop();
    auto *bonificada = view->VertScrollBoxBonificacao->findChild<TParcelaListaFrameAdapter *>();
    ASSERT_NE(bonificada, nullptr);
    // The reply comes once the clerk's press is under way.
    QObject::connect(bonificada->SpeedButtonRemove, &QAbstractButton::pressed, [&leitura] {
        QTimer::singleShot(0, [&leitura] { leitura.release(); });
    });
    clickAsTheClerk(bonificada->SpeedButtonRemove);
    ASSERT_TRUE(waitFor([&] {
        return backend.count("GET", kParcelas) > leituras && TUtils::RunningThreadCount() == 0
            && linha(21) != nullptr;
    }));
    waitIdle();
    leitura.release();

    EXPECT_EQ(view->BonificacaoPresenter().DataSetInfo().RecordCount(), 0);
    QStringList mostradas;
    for (TParcelaBaixaFrameAdapter *row : linhas())
        if (!row->isHidden())
            mostradas << row->TagString;
    mostradas.sort();
    EXPECT_EQ(mostradas.join(u'|'), c.Cancelou22 ? QStringLiteral("21") : QStringLiteral("21|22"));
    dialogs.onMessage([](const TMessageRequest &) { return 0; });
    const QJsonObject body = baixar();
    QStringList baixadas;
    for (const QJsonValue &item : body.value(QStringLiteral("movimentacaoFinanceiras"))
                                      .toObject()
                                      .value(QStringLiteral("listHelper"))
                                      .toArray())
        baixadas << QString::number(item.toObject().value("idParcelaTitulo").toInteger());
    baixadas.sort();
    EXPECT_EQ(baixadas.join(u'|'), c.Cancelou22 ? QStringLiteral("21") : QStringLiteral("21|22"));
}

INSTANTIATE_TEST_SUITE_P(
    ReceiptScreen,
    ReturnedFromASideListWhileReadTest,
    ::testing::Values(TDevolucaoCase { "StillOpenAfterFees", TReleitura::Taxas, false },
                      TDevolucaoCase {
                          "CancelledByThePeriodRemoval", TReleitura::ExclusaoPorPeriodo, true }),
    [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// The month switch reads the same contract's instalments again: an amount typed into a row and
// not confirmed, the clerk then clicking the switch, comes back in the row read again.
class InstalmentsReadAgainTest : public RecebimentoContratoTest
{
};

TEST_F(InstalmentsReadAgainTest, AmountsTypedBeforeTheSwitchStay)
{
    create();
    view->show();
    escolher();
    TParcelaBaixaFrameAdapter *row = nullptr;
    for (TParcelaBaixaFrameAdapter *candidata : view->ParcelaRows())
        if (candidata->TagString == u"21")
            row = candidata;
    ASSERT_NE(row, nullptr);
    row->EditValorJuros->setFocus(Qt::MouseFocusReason);
    row->EditValorJuros->selectAll();
    typeText(row->EditValorJuros, QStringLiteral("5"));
    const std::size_t antes = backend.count("GET", kParcelas);
    const bool ligado = view->CheckBoxSomenteAteMesVigente->isChecked();
    clickAsTheClerk(view->CheckBoxSomenteAteMesVigente);
    ASSERT_TRUE(waitFor([&] {
        return backend.count("GET", kParcelas) > antes && TUtils::RunningThreadCount() == 0
            && view->ParcelaRows().size() == 2;
    }));
    waitIdle();
    ASSERT_NE(view->CheckBoxSomenteAteMesVigente->isChecked(), ligado);
    int lidas = 0;
    for (TParcelaBaixaFrameAdapter *lida : view->ParcelaRows())
        if (lida->TagString == u"21") {
            ++lidas;
            EXPECT_EQ(lida->EditValorJuros->text(), QStringLiteral("5,00"));
            EXPECT_EQ(lida->EditTotalBaixa->text(), QStringLiteral("1.005,00"));
        }
    EXPECT_EQ(lidas, 1);
}

// Instalment 22 moved to the renegotiation list and a new instalment generated for it, then a
// step reads the instalments again. Read as it was, 22 stays in the list, what the clerk generated
// stands, and the settlement carries it. No longer open (the step cancelled it), 22 leaves the
// list, and the generated instalments cannot stand: the clerk is told, naming 22, and the
// settlement carries 21 alone.
struct TRenegociacaoCase
{
    const char *Nome;
    TReleitura Passo;
    bool Cancelou22;
};

void PrintTo(const TRenegociacaoCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.Nome;
}

class GeneratedRenegotiationThroughAReadingTest
    : public ReleituraTest,
      public ::testing::WithParamInterface<TRenegociacaoCase>
{
};

TEST_P(GeneratedRenegotiationThroughAReadingTest, StandsFor22AsItWasAndIsToldWhen22Changed)
{
    const TRenegociacaoCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(abrirParaReler());
    ASSERT_NO_FATAL_FAILURE(moverPeloMenu(22, QStringLiteral("Renegociação")));
    ASSERT_NO_FATAL_FAILURE(gerarRenegociacao());
    if (c.Cancelou22)
        backend.on("GET", kParcelas, FakeReply::json(kSoA21));
    dialogs.clearMessages();

    ASSERT_NO_FATAL_FAILURE(relerAteOFim(c.Passo, 21));

    const QStringList avisos = dialogs.messageTexts().filter(QStringLiteral("WARNING:"));
    if (c.Cancelou22) {
        EXPECT_EQ(avisos, QStringList { kRenegociacaoDe22Mudou });
        EXPECT_EQ(view->SubViewRenegociacaoParcela(), nullptr);
        EXPECT_EQ(view->RenegociacaoPresenter().DataSetInfo().RecordCount(), 0);
    } else {
        EXPECT_EQ(avisos, QStringList());
        EXPECT_EQ(view->RenegociacaoPresenter().DataSetInfo().RecordCount(), 1);
        EXPECT_EQ(linha(22), nullptr);
        // The settlement asks about the renegotiation's bank slips besides its usual questions.
        dialogs.onMessage([](const TMessageRequest &AMessage) {
            return AMessage.Message.contains(QStringLiteral("boletos")) ? kNo : 0;
        });
    }
    const QJsonObject body = baixar();
    ASSERT_FALSE(body.isEmpty());
    EXPECT_EQ(renegociacaoDa(body), c.Cancelou22 ? QString() : QStringLiteral("22|ACORDO|23456"));
    EXPECT_EQ(movimentoDa21(body).has_value(), true);
}

INSTANTIATE_TEST_SUITE_P(
    ReceiptScreen,
    GeneratedRenegotiationThroughAReadingTest,
    ::testing::Values(
        TRenegociacaoCase { "TheMonthSwitchReads22AsItWas", TReleitura::MesVigente, false },
        TRenegociacaoCase {
            "AnotherRowsPortfolioChangeReads22AsItWas", TReleitura::CarteiraDaOutra, false },
        TRenegociacaoCase { "ThePeriodRemovalCancelled22", TReleitura::ExclusaoPorPeriodo, true }),
    [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// Instalment 22 moved to the renegotiation list and a new instalment generated for it; the clerk
// takes 22 back from the list. The generated instalment was made for 22: he is asked first. No
// leaves everything as it was, and the settlement carries the renegotiation; yes brings 22 back
// among the open instalments, the generated instalment goes, and the settlement carries 21 and 22
// alone.
class RenegotiatedInstalmentTakenBackTest : public ReleituraTest
{
};

TEST_F(RenegotiatedInstalmentTakenBackTest, AsksFirstAndTheGeneratedInstalmentsGoOnYes)
{
    abrir(TJanela::Recebimento);
    QApplication::setActiveWindow(view.get());
    ASSERT_NO_FATAL_FAILURE(moverPeloMenu(22, QStringLiteral("Renegociação")));
    ASSERT_NO_FATAL_FAILURE(gerarRenegociacao());
    view->TabControlListas->setActiveTab(view->TabItemRenegociacao);
    waitIdle();
    auto *renegociada = view->VertScrollBoxRenegociacao->findChild<TParcelaListaFrameAdapter *>();
    ASSERT_NE(renegociada, nullptr);
    const QString pergunta = QStringLiteral("QUESTION:Após a confirmação, as renegociações "
                                            "geradas serão perdidas.\r\nDeseja continuar?");

    // The row's own question, then the one for the generated instalments.
    const QStringList perguntas { QStringLiteral("QUESTION:Remover registro?"), pergunta };

    dialogs.clearMessages();
    dialogs.answerQuestions({ kYes, kNo });
    clickAsTheClerk(renegociada->SpeedButtonRemove);
    ASSERT_TRUE(waitFor([this] { return dialogs.messageTexts().size() == 2; }))
        << dialogs.messageTexts().join(u'|').toStdString();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), perguntas);
    EXPECT_EQ(view->RenegociacaoPresenter().DataSetInfo().RecordCount(), 1);
    EXPECT_EQ(linha(22), nullptr);
    ASSERT_NE(view->SubViewRenegociacaoParcela(), nullptr);

    dialogs.clearMessages();
    dialogs.answerQuestions({ kYes, kYes });
    // At another spot: two presses at one spot within the double-click time are one click.
    clickAsTheClerk(renegociada->SpeedButtonRemove, 1, QPoint(4, 4));
    ASSERT_TRUE(waitFor([this] { return linha(22) != nullptr; }))
        << dialogs.messageTexts().join(u'|').toStdString();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), perguntas);
    EXPECT_EQ(view->RenegociacaoPresenter().DataSetInfo().RecordCount(), 0);
    EXPECT_EQ(view->SubViewRenegociacaoParcela(), nullptr);
    const QJsonObject body = baixar();
    ASSERT_FALSE(body.isEmpty());
    EXPECT_EQ(renegociacaoDa(body), QString());
    EXPECT_EQ(body.value(QStringLiteral("movimentacaoFinanceiras"))
                  .toObject()
                  .value(QStringLiteral("listHelper"))
                  .toArray()
                  .size(),
              2);
}

} // namespace
} // namespace receipts_row_amounts_kept_through_a_rebuild
