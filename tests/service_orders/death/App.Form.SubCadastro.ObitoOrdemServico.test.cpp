/*
 * Tests the deceased sub-window of a service order. Choosing the deceased by id fetches the
 * person, then the person's waiting-period (carência) text and the contract's automatic services,
 * which fill the labels and add items to the order. Before each test the fixture logs in company
 * 1, registers replies for person 777, opens a new order, shows the "Informações do Óbito" group
 * and starts a new death record. escolher registers the person reply and sets the person control,
 * and itens counts the rows of the items sub-record table. Other tests cover the busy sign while
 * the carência read is held back, failed or empty carência replies, a failed services read, a
 * stored record and the attachment lists in the saved body.
 */
#include "App.Form.SubCadastro.ObitoOrdemServico.h"

#include "App.Form.SubCadastro.ItemOrdemServico.h"
#include "App.Lib.Application.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Presenter.ObitoOrdemServico.h"
#include "Common.Dto.Empresa.h"
#include "Common.Dto.ObitoOrdemServico.h"
#include "Common.Dto.Pessoa.h"
#include "Common.Dto.TextoCarencia.h"
#include "DateTime.h"
#include "Edit.h"
#include "Label.h"
#include "Layouts.h"
#include "MemTable.h"
#include "AniIndicator.h"
#include "SpeedButton.h"

#include "OrdemServicoTeste.h"
#include "support/PresenterContract.h"
#include "support/HeldReply.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Runs the shared presenter contract suite against the death-record presenter.
INSTANTIATE_TYPED_TEST_SUITE_P(ObitoOrdemServico, PresenterContract, TObitoOrdemServicoPresenter);

// The person the deceased lookup finds: 40 years old (and a few days), contract 1234 unless
// told otherwise.
std::string falecido(int AContrato, int AParcelasContrato, int AParcelasAvulsas, bool ATitulos)
{
    // Counting back 40 years and 3 more days gives an age of 40 on any current date, so the label
    // reads "40 ANO(S)".
    const QDate nascimento = QDate::currentDate().addYears(-40).addDays(-3);
    // The placeholders %1 to %5 are filled in order by the arg calls; the titles flag becomes the
    // JSON literal true or false.
    return QStringLiteral(R"({"id":777,"nome":"JOÃO FALECIDO","numeroContrato":%1,
        "quantidadeParcelasAbertasContrato":%2,"quantidadeParcelasAbertasAvulsas":%3,
        "existeTitulosVinculados":%4,"plano":"PLANO OURO","parentesco":"TITULAR",
        "baseCalculoCarencia":1500,"dataNascimento":"%5T00:00:00.000Z"})")
        .arg(AContrato)
        .arg(AParcelasContrato)
        .arg(AParcelasAvulsas)
        .arg(ATitulos ? "true" : "false")
        .arg(nascimento.toString(Qt::ISODate))
        .toStdString();
}

class ObitoOrdemServicoTest : public RegistrationWindowFixture<TFormCadastroOrdemServicoTeste,
                                                               TOrdemServicoTesteFrameAdapter>
{
protected:
    ObitoOrdemServicoTest()
        : RegistrationWindowFixture("TFormCadastroOrdemServicoTeste",
                                    "/ordem-servico-teste/complex")
    { }

    void SetUp() override
    {
        // The logged company is set before the base setup, so the window opens with company 1
        // logged in.
        TApplicationZunta::GetInstance().EmpresaLogado().Id = 1;
        RegistrationWindowFixture::SetUp();
        // When the base setup created no form, setup stops here and nothing below touches a null
        // form.
        if (!form)
            return;
        obito = form->Obito;
        demo.backend().on("GET",
                          "/carencia/texto-carencia/777",
                          FakeReply::json(R"({"id":1,"texto":"CARÊNCIA DE 90 DIAS",
                                              "porcentagem":50,"idItemCarencia":7,
                                              "nomeCarenciaAplicada":"PADRÃO"})"));
        // The services reply holds one item, so choosing the deceased leaves itens() at 1.
        demo.backend().on("GET",
                          "/servico-ordem-servico/falecido/777",
                          FakeReply::json(R"({"total":1,"pages":1,"listHelper":[
                              {"idServico":402,"nomeServico":"A","valorAplicado":120,
                               "porcentagemAplicada":60,"idItemCarencia":0}]})"));
        form->SpeedButtonNovo->click();
        waitIdle();
        showGroup(form, QStringLiteral("Informações do Óbito"));
        // The death record's own new button is pressed so each test starts on a blank record.
        obito->SpeedButtonNovo->click();
        waitIdle();
    }
    void escolher(const std::string &APessoa)
    {
        demo.backend().on("GET", "/pessoa/pesquisa/777", FakeReply::json(APessoa));
        // The value is set through the item control instead of typed, which still starts the
        // person lookup and everything that follows it.
        obito->Presenter()
            ->FindItemControl(QStringLiteral("EditPessoaFalecido"))
            ->SetValueControl(QStringLiteral("777"));
        waitIdle();
    }
    int itens() const
    {
        TMemTable &table = form->Itens->DataSetSubCadastro();
        // An inactive table counts as no items.
        return table.Active() ? table.RecordCount() : 0;
    }

    TFormSubCadastroObitoOrdemServico *obito = nullptr;
};

TEST_F(ObitoOrdemServicoTest, ChosenDeceasedShowsContractAgeChargesAndAddsItsServices)
{
    escolher(falecido(1234, 2, 1, false));
    EXPECT_TRUE(obito->LayoutInformacoesFalecido->isVisibleTo(obito));
    EXPECT_EQ(obito->LabelNumeroContrato->text(), QStringLiteral("1234"));
    EXPECT_EQ(obito->LabelParentesco->text(), QStringLiteral("TITULAR"));
    EXPECT_EQ(obito->LabelPlano->text(), QStringLiteral("PLANO OURO"));
    EXPECT_EQ(obito->LabelIdade->text(), QStringLiteral("40 ANO(S)"));
    // Contract charges and loose charges each get their own line, joined by CRLF.
    EXPECT_EQ(obito->LabelQuantidadeParcelasAbertas->text(),
              QStringLiteral("Há 2 cobrança(s) de contrato em aberto no sistema.\r\n"
                             "Há 1 cobrança(s) avulsa(s) em aberto no sistema."));
    // The carência text, asked by person, reaches the items.
    const auto carencia = demo.backend().last("GET", "/carencia/texto-carencia/777");
    ASSERT_TRUE(carencia);
    // value_or("") makes a missing "is-by-pessoa" parameter fail the comparison instead of
    // throwing.
    EXPECT_EQ(carencia->param("is-by-pessoa").value_or(""), "-1");
    EXPECT_EQ(obito->LabelInformacaoCarencia->text(), QStringLiteral("CARÊNCIA DE 90 DIAS"));
    ASSERT_NE(obito->TextoCarencia(), nullptr);
    EXPECT_EQ(obito->TextoCarencia()->Porcentagem, 50.0);
    // The user's choice adds the contract's services.
    EXPECT_EQ(demo.backend().count("GET", "/servico-ordem-servico/falecido/777"), 1u);
    EXPECT_EQ(itens(), 1);
    EXPECT_EQ(obito->BaseCalculoCarencia(), 1500.0);

    // Cleared: everything hidden, the automatic items stay.
    obito->Presenter()->FindItemControl(QStringLiteral("EditPessoaFalecido"))->Clear();
    EXPECT_FALSE(obito->LayoutInformacoesFalecido->isVisibleTo(obito));
    EXPECT_FALSE(obito->LabelQuantidadeParcelasAbertas->isVisibleTo(obito));
    EXPECT_EQ(obito->BaseCalculoCarencia(), 0.0);
    EXPECT_EQ(itens(), 1);
}

// The chosen deceased's waiting-period text is read before the order goes on: the order window's
// busy sign (whose close the clerk can press) shows meanwhile, and goes once it is in; each read of
// the choice is made once.
TEST_F(ObitoOrdemServicoTest, ChoosingTheDeceasedShowsTheBusySignWhileItsWaitingPeriodIsRead)
{
    const char *const texto = "/carencia/texto-carencia/777";
    // The carência reply is held back until release() is called, so the busy sign can be seen
    // while the read is pending.
    HeldReply held(demo.backend(),
                   "GET",
                   texto,
                   FakeReply::json(R"({"id":1,"texto":"CARÊNCIA DE 90 DIAS"})"),
                   HeldReply::TOthers::Answered);
    bool ocupada = false;
    QElapsedTimer relogio;
    relogio.start();
    QTimer vigia;
    // The timer fires every 5 ms and does nothing until the carência request has been made. It
    // then samples the busy sign, and stops and releases the reply once the sign is seen or 3
    // seconds have passed, so the test cannot hang.
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (demo.backend().count("GET", texto) == 0)
            return;
        ocupada = form->IsBusyIndicatorShown();
        if (ocupada || relogio.elapsed() > 3000) {
            vigia.stop();
            held.release();
        }
    });
    vigia.start(5);
    // The request log is cleared so the counts below cover only this choice.
    demo.backend().clearRequests();
    escolher(falecido(1234, 0, 0, false));
    // Releases the reply in case the watcher has not already done so.
    held.release();
    waitIdle();

    EXPECT_TRUE(ocupada);
    EXPECT_FALSE(form->IsBusyIndicatorShown());
    EXPECT_EQ(obito->LabelInformacaoCarencia->text(), QStringLiteral("CARÊNCIA DE 90 DIAS"));
    // Each read of the choice once: the person, the waiting period, the automatic services.
    EXPECT_EQ(demo.backend().count("GET", "/pessoa/pesquisa/777"), 1u);
    EXPECT_EQ(demo.backend().count("GET", texto), 1u);
    EXPECT_EQ(demo.backend().count("GET", "/servico-ordem-servico/falecido/777"), 1u);
    EXPECT_EQ(itens(), 1);
}

TEST_F(ObitoOrdemServicoTest, WithoutChargesOrContractTheLabelSaysSoAndNothingIsAdded)
{
    // Zero charges of both kinds produce the single "no open charges" sentence.
    escolher(falecido(1234, 0, 0, true));
    EXPECT_EQ(obito->LabelQuantidadeParcelasAbertas->text(),
              QStringLiteral("Não há parcelas em aberto do falecido no sistema."));

    demo.backend().clearRequests();
    // Contract 0 hides the details and empties the charges label while leaving it visible, and no
    // carência or services request is made.
    escolher(falecido(0, 0, 0, false));
    EXPECT_FALSE(obito->LayoutInformacoesFalecido->isVisibleTo(obito));
    EXPECT_TRUE(obito->LabelQuantidadeParcelasAbertas->isVisibleTo(obito));
    EXPECT_EQ(obito->LabelQuantidadeParcelasAbertas->text(), QString());
    EXPECT_EQ(demo.backend().count("GET", "/carencia/texto-carencia/777"), 0u);
    EXPECT_EQ(demo.backend().count("GET", "/servico-ordem-servico/falecido/777"), 0u);
}

struct CarenciaFalhaCase
{
    const char *name;
    int status;
    const char *body;
    const char *told; // null: nothing to tell
};

// An empty text with 200 and a bodiless 304 both mean "no text" and are silent; a 500 shows the
// server's message; a non-JSON body shows the JSON structure error.
const CarenciaFalhaCase kCarenciaFalhaCases[] = {
    { "EmptyText", 200, R"({"id":1,"texto":"","porcentagem":50,"idItemCarencia":7})", nullptr },
    { "NoText", 304, "", nullptr },
    { "ServerError", 500, R"({"message":"ERROR:Falha."})", "ERROR:Falha." },
    { "NotJson", 200, "<html>", "ERROR:Estrutura do JSON não obedece os requisitos." },
};

class ObitoCarenciaFalhaTest : public ObitoOrdemServicoTest,
                               public ::testing::WithParamInterface<CarenciaFalhaCase>
{
};

// No waiting-period text gives the items none; a text that could not be read gives them none too,
// and is told as the failure, never passed for none.
TEST_P(ObitoCarenciaFalhaTest, GivesTheItemsNoCarenciaAndTellsAFailedRead)
{
    // A body starting with '<' is served as plain text and any other as JSON, so the "NotJson"
    // case really reaches the client as malformed content.
    demo.backend().on("GET",
                      "/carencia/texto-carencia/777",
                      GetParam().body[0] == '<'
                          ? FakeReply::text(GetParam().body, GetParam().status)
                          : FakeReply::json(GetParam().body, GetParam().status));
    dialogs.clearMessages();
    escolher(falecido(1234, 0, 0, false));
    EXPECT_EQ(obito->TextoCarencia(), nullptr);
    EXPECT_EQ(obito->LabelInformacaoCarencia->text(), QString());
    EXPECT_EQ(dialogs.messageTexts(),
              GetParam().told ? QStringList { QString::fromUtf8(GetParam().told) }
                              : QStringList {});
}

INSTANTIATE_TEST_SUITE_P(Carencia,
                         ObitoCarenciaFalhaTest,
                         ::testing::ValuesIn(kCarenciaFalhaCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ObitoOrdemServicoTest, FailedServicesAreShownAndTheOverlayGoes)
{
    demo.backend().on("GET",
                      "/servico-ordem-servico/falecido/777",
                      FakeReply::text("ERROR:Serviços indisponíveis.", 500));
    dialogs.clearMessages();
    escolher(falecido(1234, 0, 0, false));
    EXPECT_TRUE(
        dialogs.messageTexts().join(QString()).contains(QStringLiteral("Serviços indisponíveis.")));
    // The main window is enabled again after the failed services read, so the overlay has gone.
    EXPECT_TRUE(principal->isEnabled());
    EXPECT_EQ(itens(), 0);
}

TEST_F(ObitoOrdemServicoTest, StoredDeceasedShowsItsDataWithoutReplacingTheItems)
{
    demo.backend().on("GET", "/pessoa/pesquisa/777", FakeReply::json(falecido(1234, 0, 0, false)));
    TObitoOrdemServicoDto stored;
    stored.IdPessoaFalecido = 777;
    // A stored record naming person 777 is loaded into the controls. The carência text is read
    // once, but the services are not fetched, so the existing items are not replaced.
    obito->Presenter()->ManagerControls().SetValueControlFromObject(stored, false);
    waitIdle();
    EXPECT_EQ(obito->LabelNumeroContrato->text(), QStringLiteral("1234"));
    EXPECT_EQ(demo.backend().count("GET", "/carencia/texto-carencia/777"), 1u);
    EXPECT_EQ(demo.backend().count("GET", "/servico-ordem-servico/falecido/777"), 0u);
}

TEST_F(ObitoOrdemServicoTest, BodyAlwaysCarriesEmptyAttachmentLists)
{
    // The blank death record is saved into the order first, and then the order itself is saved.
    obito->SpeedButtonSalvar->click();
    waitIdle();
    dialogs.clearMessages();
    form->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    const QJsonArray obitos = listOf(lastPost(), "obitoOrdemServicos");
    ASSERT_EQ(obitos.size(), 1);
    const QJsonObject registro = obitos.at(0).toObject();
    // Both attachment lists are present as empty arrays, not left out of the body.
    EXPECT_EQ(listOf(registro, "anexoOrdemServicos"), QJsonArray());
    EXPECT_EQ(listOf(registro, "removeAnexoOrdemServicos"), QJsonArray());
}

} // namespace
