/*
 * Tests an order's services block. The first tests are pure checks: distance from two odometer
 * readings, the total before carência, and the deceased's services read without a server. A
 * fixture then opens a new test order with its services form open and drives discounts, carência
 * items, kits whose members come from the back end, the deceased's automatic rows and removals.
 * addRow and addTrip fill the item and trip tables directly. rows() flattens every item row,
 * filter off and sorted, into one text, so whole tables compare at once. Replies are set per route
 * on demo.backend(), and the presenter's removal lists record the ids of stored rows taken away.
 */
#include "App.Form.SubCadastro.DeslocamentoOrdemServico.h"
#include "App.Form.SubCadastro.ItemOrdemServico.h"
#include "App.Form.SubCadastro.ServicoOrdemServico.h"

#include "App.Adapter.Frame.ItemOrdemServico.h"
#include "App.Lib.Application.h"
#include "App.Lib.ItemControl.h"
#include "Common.Dto.Empresa.h"
#include "App.Presenter.DeslocamentoOrdemServico.h"
#include "App.Presenter.ItemOrdemServico.h"
#include "App.Presenter.ServicoOrdemServico.h"
#include "App.Service.ServicoOrdemServico.h"
#include "CheckBox.h"
#include "Common.Dto.Servico.ItemFalecido.h"
#include "Common.Dto.TextoCarencia.h"
#include "DateTime.h"
#include "Edit.h"
#include "Label.h"
#include "MemTable.h"
#include "SpeedButton.h"

#include "OrdemServicoTeste.h"
#include "support/FailureOf.h"
#include "support/FakeConnection.h"
#include "support/HeldReply.h"
#include "support/PresenterContract.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WidgetInput.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

// Each services presenter runs the same shared contract suite.
INSTANTIATE_TYPED_TEST_SUITE_P(ServicoOrdemServico,
                               PresenterContract,
                               TServicoOrdemServicoPresenter);
INSTANTIATE_TYPED_TEST_SUITE_P(ItemOrdemServico, PresenterContract, TItemOrdemServicoPresenter);
INSTANTIATE_TYPED_TEST_SUITE_P(DeslocamentoOrdemServico,
                               PresenterContract,
                               TDeslocamentoOrdemServicoPresenter);

struct DistanciaCase
{
    const char *name;
    double saida;
    double retorno;
    // nullopt means QuilometragemRodada returns no value at all, which differs from a present 0.
    std::optional<double> distancia; // none: the distance stays as shown
};

// 10390 − 10250 gives 140. A missing departure gives 0, and a return below departure also gives 0
// rather than −140. With no return reading there is no value.
const DistanciaCase kDistanciaCases[] = {
    { "BothReadings", 10250, 10390, 140.0 },
    { "OnlyTheReturn", 0, 10390, 0.0 },
    { "OnlyTheDeparture", 10250, 0, std::nullopt },
    { "ReturnBelowDeparture", 10390, 10250, 0.0 },
};

class QuilometragemRodadaTest : public ::testing::TestWithParam<DistanciaCase>
{
};

TEST_P(QuilometragemRodadaTest, FollowsTheTwoReadings)
{
    // Compares the optionals whole, so 0.0 and nullopt are told apart.
    EXPECT_EQ(QuilometragemRodada(GetParam().saida, GetParam().retorno), GetParam().distancia);
}

INSTANTIATE_TEST_SUITE_P(Distancia,
                         QuilometragemRodadaTest,
                         ::testing::ValuesIn(kDistanciaCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(TotalSemCarenciaTest, IsTheValueBeforeThePercentageAndTheValueItselfForZero)
{
    // The value is the percentage's share of the full price, so 120 × 100 / 60 = 200; a zero
    // percentage returns the value unchanged instead of dividing by it.
    EXPECT_EQ(TItemOrdemServicoPresenter::TotalSemCarencia(120, 60), 200.0);
    EXPECT_EQ(TItemOrdemServicoPresenter::TotalSemCarencia(120, 0), 120.0);
}

TEST(ServicoOrdemServicoServiceTest, DeceasedServicesWithoutAServerGiveItsMessage)
{
    // The backend is destroyed when this block ends while the connection outlives it, so the
    // service's request finds no server.
    std::unique_ptr<FakeConnection> gone;
    {
        FakeBackend closed;
        gone = std::make_unique<FakeConnection>(closed);
    }
    TServicoOrdemServicoService service;
    // Only the start of the failure text is checked.
    EXPECT_TRUE(FailureOf([&service] {
                    service.fillServicosByFalecido(3, EncodeDate(2025, 1, 10));
                }).startsWith(QStringLiteral("ERROR:Servidor indisponível no momento.")));
}

// A page of rows as the back end lists them.
std::string pagina(const char *ARows)
{
    // The envelope's total and pages stay fixed whatever rows are passed; only listHelper varies.
    return std::string(R"({"total":9,"pages":1,"listHelper":)") + ARows + "}";
}

// The small order window with a new order and its services block open; the seed's services 402
// (TRANSLADO ATÉ 100 KM, 300,00) and 403 (ORNAMENTAÇÃO DE URNA, 100,00).
class ServicosOrdemServicoTest : public RegistrationWindowFixture<TFormCadastroOrdemServicoTeste,
                                                                  TOrdemServicoTesteFrameAdapter>
{
protected:
    ServicosOrdemServicoTest()
        : RegistrationWindowFixture("TFormCadastroOrdemServicoTeste",
                                    "/ordem-servico-teste/complex")
    { }

    void SetUp() override
    {
        // The items propose the logged company.
        TApplicationZunta::GetInstance().EmpresaLogado().Id = 1;
        // The company id is set before the base SetUp so the items form already sees it.
        RegistrationWindowFixture::SetUp();
        if (!form)
            return;
        form->SpeedButtonNovo->click();
        waitIdle();
        showGroup(form, QStringLiteral("Serviços"));
        form->Servicos->SpeedButtonNovo->click();
        waitIdle();
    }

    TMemTable &itens() const { return form->Itens->DataSetSubCadastro(); }
    TMemTable &deslocamentos() const { return form->Deslocamentos->DataSetSubCadastro(); }
    TItemOrdemServicoPresenter &itemPresenter() const
    {
        return *static_cast<TItemOrdemServicoPresenter *>(form->Itens->Presenter());
    }
    // Appends an item row as the list holds it; returns its ID_REGISTRO.
    std::int64_t
    addRow(double AQuantidade, double AValor, bool AAutomatico = false, std::int64_t AId = 0)
    {
        TMemTable &table = itens();
        // A new order's table may not be open yet; Append needs it active.
        if (!table.Active())
            table.Open();
        table.Append();
        // An id of 0 leaves ID unset, as for a row never stored. Only rows with an ID appear in
        // the presenter's removal lists below.
        if (AId)
            table.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(AId);
        // Every row uses service 403 named MANUAL, whatever its quantity and value. TOTAL is never
        // set here, so such rows show a total of 0.
        table.FieldByName(QStringLiteral("ID_SERVICO"))->SetAsLargeInt(403);
        table.FieldByName(QStringLiteral("SERVICO"))->SetAsString(QStringLiteral("MANUAL"));
        table.FieldByName(QStringLiteral("QUANTIDADE"))->SetAsFloat(AQuantidade);
        table.FieldByName(QStringLiteral("VALOR"))->SetAsFloat(AValor);
        table.FieldByName(QStringLiteral("IS_ADICIONADO_AUTOMATICAMENTE"))
            ->SetAsBoolean(AAutomatico);
        table.Post();
        // After Post the appended row is current, so its ID_REGISTRO is the key a trip stores in
        // ID_REGISTRO_FK.
        return table.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt();
    }
    void addTrip(std::int64_t AIdRegistroItem, std::int64_t AId)
    {
        TMemTable &table = deslocamentos();
        if (!table.Active())
            table.Open();
        table.Append();
        table.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(AId);
        table.FieldByName(QStringLiteral("ID_REGISTRO_FK"))->SetAsLargeInt(AIdRegistroItem);
        table.Post();
    }
    static void choose(TFormBaseMetodoCadastro *AForm, const char *AControl, std::int64_t AId)
    {
        // Sets the control by the id's text as if the clerk picked it; waitIdle lets the lookup
        // and its effects finish.
        AForm->Presenter()
            ->FindItemControl(QLatin1String(AControl))
            ->SetValueControl(QString::number(AId));
        waitIdle();
    }
    // The item rows as "service|quantity|value|total|total without carência|automatic".
    QStringList rows() const
    {
        TMemTable &table = itens();
        QStringList texts;
        if (!table.Active())
            return texts;
        // The keeper restores the table's filter when it leaves scope; filtering is turned off so
        // hidden rows are listed too.
        const TDataSetFilterKeeper keeper(table);
        table.SetFiltered(false);
        for (table.First(); !table.Eof(); table.Next()) {
            const auto f
                = [&table](const char *AName) { return table.FieldByName(QLatin1String(AName)); };
            // QString::arg on a double writes its shortest form with a point, so 150,00 appears as
            // 150 and 0,125 rounded as 0.13.
            texts << QStringLiteral("%1|%2|%3|%4|%5|%6")
                         .arg(f("SERVICO")->AsString())
                         .arg(f("QUANTIDADE")->AsFloat())
                         .arg(f("VALOR")->AsFloat())
                         .arg(f("TOTAL")->AsFloat())
                         .arg(f("TOTAL_SEM_CARENCIA")->AsFloat())
                         .arg(f("IS_ADICIONADO_AUTOMATICAMENTE")->AsBoolean() ? "A" : "M");
        }
        // Sorting makes the comparison independent of insertion order.
        texts.sort();
        return texts;
    }
    QString net() const { return form->Servicos->EditValorTotalLiquido->text(); }
    // A discount typed over the edit's text and confirmed with Enter.
    static void typeDiscount(TEdit *AEdit, const QString &AText)
    {
        AEdit->setFocus();
        // Selecting all makes the typed text replace the old one. Enter then confirms it and
        // triggers the recalculation.
        AEdit->selectAll();
        typeText(AEdit, AText);
        pressKey(AEdit, Qt::Key_Return);
        waitIdle();
    }
};

struct DescontoCase
{
    const char *name;
    bool percentual; // typed into the percentage, else into the value
    const char *typed;
    // For a refused discount this is left unchecked; the value edit is checked to read 0,00
    // instead.
    const char *outro; // what the other edit shows afterwards
    const char *liquido;
    bool warning;
};

// The gross is 2 × 100 + 1 × 50 = 250. A value of 25 is 10% and leaves 225; 20% is 50 and leaves
// 200. A value of 300 or 150% exceeds the gross and is refused, so the net stays 250.
const DescontoCase kDescontoCases[] = {
    { "ValueGivesThePercentage", false, "25", "10,00", "225,00", false },
    { "PercentageGivesTheValue", true, "20", "50,00", "200,00", false },
    { "ValueAboveTheGrossIsRefused", false, "300", "0,00", "250,00", true },
    { "PercentageAboveAHundredIsRefused", true, "150", "0,00", "250,00", true },
};

class DescontoServicosTest : public ServicosOrdemServicoTest,
                             public ::testing::WithParamInterface<DescontoCase>
{
};

TEST_P(DescontoServicosTest, DiscountAgainstTheItemsGrossTotal)
{
    const DescontoCase &c = GetParam();
    addRow(2, 100);
    addRow(1, 50);
    TFormSubCadastroServicoOrdemServico *servicos = form->Servicos;
    // Rows added with addRow bypass the form, so the totals are computed here before reading them.
    servicos->calcularValorTotal(false);
    EXPECT_EQ(servicos->EditValorTotalBruto->text(), QStringLiteral("250,00"));
    EXPECT_EQ(net(), QStringLiteral("250,00"));
    dialogs.clearMessages();
    TEdit *typed = c.percentual ? servicos->EditPercentualDesconto : servicos->EditValorDesconto;
    TEdit *outro = c.percentual ? servicos->EditValorDesconto : servicos->EditPercentualDesconto;
    typeDiscount(typed, QString::fromUtf8(c.typed));
    if (c.warning) {
        EXPECT_EQ(dialogs.messageTexts(),
                  QStringList { QStringLiteral("WARNING:Não pode ser inserido um desconto maior "
                                               "que o valor total bruto.") });
        EXPECT_EQ(servicos->EditValorDesconto->text(), QStringLiteral("0,00"));
    } else {
        EXPECT_EQ(dialogs.messageTexts(), QStringList());
        EXPECT_EQ(outro->text(), QString::fromUtf8(c.outro));
    }
    EXPECT_EQ(net(), QString::fromUtf8(c.liquido));
    // The net the block reports must match what its edit shows.
    EXPECT_EQ(servicos->ValorTotalLiquido(), TUtils::StrEmptyToFloat(net()));
}

INSTANTIATE_TEST_SUITE_P(Desconto,
                         DescontoServicosTest,
                         ::testing::ValuesIn(kDescontoCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ServicosOrdemServicoTest, WithoutItemsTotalsAreZeroAndTheTotalizerStillRuns)
{
    // Totalizacoes counts the form's totaliser runs; a discount must trigger one even with no
    // items.
    const int antes = form->Totalizacoes;
    typeDiscount(form->Servicos->EditValorDesconto, QStringLiteral("10"));
    EXPECT_EQ(form->Servicos->EditValorTotalBruto->text(), QStringLiteral("0,00"));
    EXPECT_EQ(net(), QStringLiteral("0,00"));
    EXPECT_GT(form->Totalizacoes, antes);
}

TEST_F(ServicosOrdemServicoTest, DeceasedServicesAreReadWithTheOrdersDateAsUtc)
{
    TServicoOrdemServicoService service;
    demo.backend().on("GET", "/servico-ordem-servico/falecido/3", FakeReply::empty(304));
    // A 304 with no body means no services, so the call returns false.
    EXPECT_FALSE(service.fillServicosByFalecido(3, EncodeDate(2025, 1, 10)));
    const auto request = demo.backend().last("GET", "/servico-ordem-servico/falecido/3");
    ASSERT_TRUE(request);
    // The order's date is sent as UTC with milliseconds, asking for the first page of up to 100
    // rows.
    EXPECT_EQ(request->param("date").value_or(""), "2025-01-10T00:00:00.000Z");
    EXPECT_EQ(request->param("page").value_or(""), "1");
    EXPECT_EQ(request->param("limit").value_or(""), "100");
}

TEST_F(ServicosOrdemServicoTest, ItemWithTheDeceasedsCarenciaTakesItsShareAndShowsIt)
{
    TTextoCarenciaDto carencia;
    carencia.Porcentagem = 50;
    carencia.IdItemCarencia = 7;
    carencia.NomeCarenciaAplicada = QStringLiteral("CARÊNCIA PADRÃO");
    form->Itens->SetTextoCarencia(&carencia);
    showGroup(form->Servicos, QStringLiteral("Itens do Serviço"));
    form->Itens->SpeedButtonNovo->click();
    waitIdle();
    dialogs.clearMessages();
    choose(form->Itens, "EditServico", 402);
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Será aplicado a carência vigente do falecido "
                                           "no serviço selecionado em 50% de seu valor.") });
    // Service 402 costs 300; at 50% the item takes 150.
    EXPECT_EQ(form->Itens->EditValor->text(), QStringLiteral("150,00"));
    form->Itens->SpeedButtonSalvar->click();
    waitIdle();
    // A quantity of 1 at 150 gives a total of 150, and 300 before carência; the row is manual.
    EXPECT_EQ(rows(), QStringList { QStringLiteral("TRANSLADO ATÉ 100 KM|1|150|150|300|M") });
    TMemTable &table = itens();
    table.First();
    EXPECT_EQ(table.FieldByName(QStringLiteral("NOME_CARENCIA"))->AsString(),
              QStringLiteral("CARÊNCIA PADRÃO"));
    EXPECT_EQ(table.FieldByName(QStringLiteral("PORCENTAGEM_CARENCIA"))->AsFloat(), 50.0);
    const auto listed = rowsOf<TItemOrdemServicoFrameAdapter>(form->Itens);
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed.first()->LabelContemCarencia->text(), QStringLiteral("Sim"));
    // isVisibleTo checks the label's visibility within its frame, independent of whether the frame
    // is on screen.
    EXPECT_TRUE(listed.first()->LabelTotalSemCarencia->isVisibleTo(listed.first()));
    EXPECT_EQ(listed.first()->LabelTotalSemCarencia->text(), QStringLiteral("300,00"));
    EXPECT_EQ(net(), QStringLiteral("150,00"));
}

TEST_F(ServicosOrdemServicoTest, EditedCarenciaItemShowsItsCarenciaAndKeepsItWhenSavedAgain)
{
    TTextoCarenciaDto carencia;
    carencia.Porcentagem = 50;
    carencia.IdItemCarencia = 7;
    carencia.NomeCarenciaAplicada = QStringLiteral("CARÊNCIA PADRÃO");
    form->Itens->SetTextoCarencia(&carencia);
    showGroup(form->Servicos, QStringLiteral("Itens do Serviço"));
    form->Itens->SpeedButtonNovo->click();
    waitIdle();
    choose(form->Itens, "EditServico", 402);
    form->Itens->SpeedButtonSalvar->click();
    waitIdle();
    // The deceased's carência is gone meanwhile: the edited row keeps its own.
    form->Itens->SetTextoCarencia(nullptr);

    const auto listed = rowsOf<TItemOrdemServicoFrameAdapter>(form->Itens);
    ASSERT_EQ(listed.size(), 1);
    listed.first()->SpeedButtonEdit->click();
    waitIdle();
    // With the deceased's carência cleared, the label can only come from the edited row's own
    // stored carência.
    EXPECT_EQ(form->Itens->LabelInformacoesSuperiorDireito->text(),
              QStringLiteral("CARÊNCIA PADRÃO aplicada em 50,00%."));
    form->Itens->EditQuantidade->setText(QStringLiteral("2"));
    form->Itens->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(rows(), QStringList { QStringLiteral("TRANSLADO ATÉ 100 KM|2|150|300|300|M") });
    TMemTable &table = itens();
    table.First();
    EXPECT_EQ(table.FieldByName(QStringLiteral("NOME_CARENCIA"))->AsString(),
              QStringLiteral("CARÊNCIA PADRÃO"));
    EXPECT_EQ(table.FieldByName(QStringLiteral("ID_ITEM_CARENCIA"))->AsLargeInt(), 7);
    EXPECT_EQ(table.FieldByName(QStringLiteral("PORCENTAGEM_CARENCIA"))->AsFloat(), 50.0);
}

// On a slow link the kit's members are read under the items form's busy sign.
TEST_F(ServicosOrdemServicoTest, KitChosenInTheFormAddsItsMembersWithoutTrips)
{
    // Holds the kit's reply until release() is called, so the save's wait can be watched.
    HeldReply kit(demo.backend(),
                  "GET",
                  "/servico/servico-kit/401",
                  FakeReply::json(pagina(R"([{"id":402,"descricao":"TRANSLADO","valor":300},
                                             {"id":403,"descricao":"ORNAMENTAÇÃO","valor":100}])")),
                  HeldReply::TOthers::Answered);
    const std::int64_t outro = addRow(1, 10);
    // Trip 55 belongs to the other item, so the test can verify it is not copied to the kit's
    // members.
    addTrip(outro, 55);
    showGroup(form->Servicos, QStringLiteral("Itens do Serviço"));
    form->Itens->SpeedButtonNovo->click();
    waitIdle();
    dialogs.clearMessages();
    choose(form->Itens, "EditServico", 401);
    EXPECT_EQ(dialogs.messageTexts(), QStringList());
    form->Itens->EditQuantidade->setText(QStringLiteral("2"));
    bool ocupada = false;
    QElapsedTimer desde;
    QTimer vigia;
    // Played inside the save's wait: the kit is let go once the sign shows (on the order's window,
    // whose close the clerk can press), or after a bound.
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        // Until the kit request has been made there is nothing to watch.
        if (!demo.backend().last("GET", "/servico/servico-kit/401"))
            return;
        if (!desde.isValid())
            desde.start();
        // Keeps polling every 10 ms until the busy sign shows or 2000 ms pass after the request,
        // then records which happened.
        if (!form->IsBusyIndicatorShown() && desde.elapsed() < 2000)
            return;
        vigia.stop();
        ocupada = form->IsBusyIndicatorShown();
        kit.release();
    });
    vigia.start(10);
    // The click returns only after the save's wait ends; the timer's ticks run inside that wait.
    form->Itens->SpeedButtonSalvar->click();
    vigia.stop();
    // Stops polling and releases again in case the timer never reached its release.
    kit.release();
    waitIdle();
    EXPECT_TRUE(ocupada) << "no busy sign while the kit's members were read";
    EXPECT_EQ(demo.backend().count("GET", "/servico/servico-kit/401"), 1u);
    // Quantity 2 applies to each member: 2 × 100 = 200 and 2 × 300 = 600. The kit 401 itself
    // becomes no row.
    EXPECT_EQ(rows(),
              (QStringList {
                  "MANUAL|1|10|0|0|M", "ORNAMENTAÇÃO|2|100|200|0|M", "TRANSLADO|2|300|600|0|M" }));
    EXPECT_EQ(deslocamentos().RecordCount(), 1) << "the other item's trip is not copied";
}

// Quantity and value typed with a point and saved at once are read as typed; a kit's member line
// is rounded as a row's total is shown (0,5 × 0,25 is 0,125: 0,13, as the summary sums it).
TEST_F(ServicosOrdemServicoTest, ItemsTypedWithPointsAreReadAsTypedAndKitLinesRoundAsShown)
{
    demo.backend().on(
        "GET",
        "/servico/servico-kit/401",
        FakeReply::json(pagina(R"([{"id":402,"descricao":"TRANSLADO","valor":0.25}])")));
    showGroup(form->Servicos, QStringLiteral("Itens do Serviço"));
    const auto digitar = [](TEdit *AEdit, const QString &AText) {
        AEdit->clear();
        AEdit->setFocus();
        typeText(AEdit, AText);
    };
    form->Itens->SpeedButtonNovo->click();
    waitIdle();
    choose(form->Itens, "EditServico", 403);
    digitar(form->Itens->EditQuantidade, QStringLiteral("1.5"));
    digitar(form->Itens->EditValor, QStringLiteral("10.50"));
    // 1.5 × 10.50 = 15.75, so the point is read as a decimal separator.
    EXPECT_EQ(form->Itens->EditTotal->text(), QStringLiteral("15,75"));
    form->Itens->SpeedButtonSalvar->click();
    waitIdle();

    form->Itens->SpeedButtonNovo->click();
    waitIdle();
    choose(form->Itens, "EditServico", 401);
    digitar(form->Itens->EditQuantidade, QStringLiteral("0.5"));
    form->Itens->SpeedButtonSalvar->click();
    waitIdle();
    QStringList linhas = rows();
    linhas.sort();
    EXPECT_EQ(
        linhas,
        (QStringList { "ORNAMENTAÇÃO DE URNA|1.5|10.5|15.75|0|M", "TRANSLADO|0.5|0.25|0.13|0|M" }));
}

// A kit whose members read gives no list is a kit without members: nothing is added and
// nothing is shown; a failed read shows its message and adds nothing either.
TEST_F(ServicosOrdemServicoTest, KitReadWithoutAListAddsNoMembersAndAFailedOneSaysWhy)
{
    struct Case
    {
        const char *name;
        FakeReply reply;
        QStringList messages;
    };
    // An empty body, plain text and a 304 all add nothing silently; only the 500 shows its
    // message.
    const Case cases[] = {
        { "EmptyBody", FakeReply::empty(200), {} },
        { "PlainText", FakeReply::text("OK"), {} },
        { "NotModified", FakeReply::empty(304), {} },
        { "ServerError",
          FakeReply::json(R"({"message":"ERROR:Falha ao ler o kit."})", 500),
          { QStringLiteral("ERROR:Falha ao ler o kit.") } },
    };
    addRow(1, 10);
    showGroup(form->Servicos, QStringLiteral("Itens do Serviço"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        demo.backend().on("GET", "/servico/servico-kit/401", c.reply);
        form->Itens->SpeedButtonNovo->click();
        waitIdle();
        choose(form->Itens, "EditServico", 401);
        dialogs.clearMessages();
        form->Itens->SpeedButtonSalvar->click();
        waitIdle();
        EXPECT_EQ(dialogs.messageTexts(), c.messages);
        // Each case leaves only the manual row added before the loop.
        EXPECT_EQ(rows(), QStringList { "MANUAL|1|10|0|0|M" });
        // Without members the kit form goes back to its list; a failure keeps it open (the
        // last case).
        EXPECT_EQ(form->Itens->IsListTabActive(), c.messages.isEmpty());
    }
}

TEST_F(ServicosOrdemServicoTest, DeceasedServicesReplaceOnlyTheAutomaticRows)
{
    demo.backend().on(
        "GET",
        "/servico-ordem-servico/falecido/3",
        FakeReply::json(pagina(
            R"([{"idServico":402,"nomeServico":"A","valorAplicado":120,"porcentagemAplicada":60,
                 "idItemCarencia":0,"isServicoKit":false},
                {"idServico":9001,"nomeServico":"K","valorAplicado":0,"porcentagemAplicada":40,
                 "idItemCarencia":7,"nomeCarenciaAplicada":"PADRÃO","isServicoKit":true}])")));
    demo.backend().on("GET",
                      "/servico/servico-kit/9001",
                      FakeReply::json(pagina(R"([{"id":911,"descricao":"K1","valor":100},
                                                 {"id":912,"descricao":"K2","valor":50}])")));
    addRow(1, 10);
    // The automatic rows are the logged company's, by id and by the name the summary lists.
    TEmpresaDto &empresa = TApplicationZunta::GetInstance().EmpresaLogado();
    // std::exchange sets the company name for the automatic rows and keeps the old name, restored
    // right after.
    const QString nomeAntes = std::exchange(empresa.Empresa, QStringLiteral("FUNERÁRIA SÃO JOSÉ"));
    EXPECT_TRUE(form->Itens->inserirServicosPeloFalecido(3, EncodeDate(2025, 1, 10)));
    empresa.Empresa = nomeAntes;
    // A is 120 at 60%, so 200 before carência. Kit K's members take 40%: K1 100 becomes 40, K2 50
    // becomes 20. The kit row itself is not listed.
    EXPECT_EQ(
        rows(),
        (QStringList {
            "A|1|120|120|200|A", "K1|1|40|40|100|A", "K2|1|20|20|50|A", "MANUAL|1|10|0|0|M" }));
    EXPECT_TRUE(form->Itens->existemServicosFalecido());
    {
        const TDataSetFilterKeeper keeper(itens());
        itens().SetFiltered(false);
        for (itens().First(); !itens().Eof(); itens().Next())
            if (itens().FieldByName(QStringLiteral("IS_ADICIONADO_AUTOMATICAMENTE"))->AsBoolean())
                EXPECT_EQ(itens().FieldByName(QStringLiteral("EMPRESA"))->AsString(),
                          QStringLiteral("FUNERÁRIA SÃO JOSÉ"));
    }

    // A stored automatic row with a stored trip, then another deceased without services.
    const std::int64_t salvo = addRow(1, 5, true, 777);
    addTrip(salvo, 888);
    demo.backend().on("GET", "/servico-ordem-servico/falecido/4", FakeReply::empty(304));
    // Deceased 4 has no services, so the call returns false. Every automatic row goes, and only
    // the stored row 777 and its trip 888 are queued for removal.
    EXPECT_FALSE(form->Itens->inserirServicosPeloFalecido(4, EncodeDate(2025, 1, 10)));
    EXPECT_EQ(rows(), QStringList { "MANUAL|1|10|0|0|M" });
    auto &presenter = *static_cast<TOrdemServicoTestePresenter *>(form->Presenter());
    EXPECT_EQ(presenter.ListRemoveItemOrdemServico, QStringList { "777" });
    EXPECT_EQ(presenter.ListRemoveDeslocamentoOrdemServico, QStringList { "888" });
    // The stored trip goes with its item.
    EXPECT_EQ(deslocamentos().RecordCount(), 0);
}

TEST_F(ServicosOrdemServicoTest, FailedReadOfTheDeceasedsServicesKeepsEveryRow)
{
    addRow(1, 10);
    addRow(1, 5, true, 777);
    demo.backend().on("GET",
                      "/servico-ordem-servico/falecido/3",
                      FakeReply::text("ERROR:Falha ao ler os serviços.", 500));
    // The read's failure text comes through unchanged.
    EXPECT_EQ(
        FailureOf([&] { form->Itens->inserirServicosPeloFalecido(3, EncodeDate(2025, 1, 10)); }),
        QStringLiteral("ERROR:Falha ao ler os serviços."));
    // Both rows survive, including the stored automatic one, and nothing is queued for removal.
    EXPECT_EQ(rows(), (QStringList { "MANUAL|1|10|0|0|M", "MANUAL|1|5|0|0|A" }));
    auto &presenter = *static_cast<TOrdemServicoTestePresenter *>(form->Presenter());
    EXPECT_TRUE(presenter.ListRemoveItemOrdemServico.isEmpty());
}

TEST_F(ServicosOrdemServicoTest, BonusZeroesTheValueAndRemovingAnItemTakesItsTripsAndRecomputes)
{
    showGroup(form->Servicos, QStringLiteral("Itens do Serviço"));
    form->Itens->SpeedButtonNovo->click();
    waitIdle();
    choose(form->Itens, "EditServico", 402);
    EXPECT_EQ(form->Itens->EditValor->text(), QStringLiteral("300,00"));
    form->Itens->CheckBoxIsServicoBonificado->click();
    waitIdle();
    // Ticking the bonus zeroes the value, and so the total, then locks the value edit.
    EXPECT_EQ(form->Itens->EditValor->text(), QStringLiteral("0,00"));
    EXPECT_EQ(form->Itens->EditTotal->text(), QStringLiteral("0,00"));
    EXPECT_FALSE(form->Itens->EditValor->isEnabled());
    // Unticked, the value takes typing again; ticked again, it does not.
    form->Itens->CheckBoxIsServicoBonificado->click();
    waitIdle();
    EXPECT_TRUE(form->Itens->EditValor->isEnabled());
    form->Itens->CheckBoxIsServicoBonificado->click();
    waitIdle();
    EXPECT_FALSE(form->Itens->EditValor->isEnabled());
    form->Itens->SpeedButtonRetornar->click();
    waitIdle();
    // A new item after a bonus one starts with its value open to typing.
    form->Itens->SpeedButtonNovo->click();
    waitIdle();
    EXPECT_FALSE(form->Itens->CheckBoxIsServicoBonificado->isChecked());
    EXPECT_TRUE(form->Itens->EditValor->isEnabled());
    EXPECT_TRUE(form->Itens->EditQuantidade->isEnabled());
    form->Itens->SpeedButtonRetornar->click();
    waitIdle();

    const std::int64_t item = addRow(1, 100, false, 321);
    addTrip(item, 654);
    // Reloading makes the list show the row added straight to the table.
    form->Itens->reloadDados();
    waitIdle();
    const int antes = form->Totalizacoes;
    const auto listed = rowsOf<TItemOrdemServicoFrameAdapter>(form->Itens);
    ASSERT_EQ(listed.size(), 1);
    // Answers yes to the removal's confirmation question before it is asked.
    dialogs.answerQuestion(kYes);
    listed.first()->SpeedButtonRemove->click();
    waitIdle();
    EXPECT_EQ(rows(), QStringList());
    EXPECT_EQ(deslocamentos().RecordCount(), 0);
    auto &presenter = *static_cast<TOrdemServicoTestePresenter *>(form->Presenter());
    // The stored item 321 and its trip 654 are queued for removal, and the totals are recomputed.
    EXPECT_EQ(presenter.ListRemoveItemOrdemServico, QStringList { "321" });
    EXPECT_EQ(presenter.ListRemoveDeslocamentoOrdemServico, QStringList { "654" });
    EXPECT_GT(form->Totalizacoes, antes);
}

} // namespace
