#include "App.Form.Cadastro.Contrato.h"

#include "App.Adapter.Frame.Contrato.h"
#include "App.Form.SubCadastro.DependenteContrato.h"
#include "App.Form.SubCadastro.PeriodoContrato.h"
#include "App.Form.SubCadastro.PlanoPeriodoContrato.h"
#include "App.Form.SubCadastro.ServicoContrato.h"
#include "App.Adapter.Frame.ServicoContrato.h"
#include "App.Lib.ItemControl.h"
#include "DateEdit.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Lib.Message.Form.Alert.h"
#include "App.Lib.Theme.h"
#include "Common.Lib.Utils.h"
#include "App.Form.SubCadastro.Endereco.h"

#include "DateTime.h"
#include "RestRequest.h"
#include "Edit.h"
#include "Label.h"
#include "Memo.h"
#include "MemTable.h"
#include "Shapes.h"
#include "SpeedButton.h"
#include "TabControl.h"

#include "support/CallsAfterTheClose.h"
#include "support/HeldUntilRead.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <ostream>
#include <vector>

namespace {

class FormCadastroContratoTest
    : public RegistrationWindowFixture<TFormCadastroContrato, TContratoFrameAdapter>
{
protected:
    FormCadastroContratoTest()
        : RegistrationWindowFixture("TFormCadastroContrato", "/contrato/complex")
    { }

    // A member row typed into the members group: person, kinship code and joining date.
    void membro(std::int64_t AIdPessoa,
                const QString &ANome,
                const QString &AParentesco,
                TDateTime AFiliacao = Date())
    {
        TMemTable &dependentes = form->FormDependenteContrato->DataSetSubCadastro();
        dependentes.Append();
        dependentes.FieldByName(QStringLiteral("ID_PESSOA"))->SetAsLargeInt(AIdPessoa);
        dependentes.FieldByName(QStringLiteral("PESSOA"))->SetAsString(ANome);
        dependentes.FieldByName(QStringLiteral("CODIGO_PARENTESCO"))->SetAsString(AParentesco);
        // The seed's kinship rows: 124 the holder ("01"), 1551 the spouse ("03").
        dependentes.FieldByName(QStringLiteral("LISTA_PARENTESCO"))
            ->SetAsLargeInt(AParentesco == QStringLiteral("01") ? 124 : 1551);
        dependentes.FieldByName(QStringLiteral("DATA_FILIACAO"))->SetAsDateTime(AFiliacao);
        dependentes.Post();
    }

    // A new contract, the stored addresses of person 1561 (portfolio 650) and 1560 (portfolio
    // 651) at hand.
    void novoComEnderecos()
    {
        demo.store().seed(QStringLiteral("/endereco"),
                          QJsonArray { QJsonObject { { "id", 1600 },
                                                     { "idPessoa", 1561 },
                                                     { "idLogradouro", 1 },
                                                     { "numero", "9" },
                                                     { "idCarteira", 650 } },
                                       QJsonObject { { "id", 1601 },
                                                     { "idPessoa", 1560 },
                                                     { "idLogradouro", 2 },
                                                     { "numero", "77" },
                                                     { "idCarteira", 651 } } });
        form->SpeedButtonNovo->click();
        waitIdle();
    }

    // The blank member a new contract opens with is left for the members' list, as the clerk
    // does with "Retornar" once the members are in.
    void deixarMembroEmBranco()
    {
        if (form->FormDependenteContrato->TabControlCadastro->activeTab()
            == form->FormDependenteContrato->TabItemEdicao)
            form->FormDependenteContrato->SpeedButtonRetornar->click();
        waitIdle();
    }

    // Opens contract 7 as a click on its row does, the contract answered by ARecord.
    void abrirContrato7(const char *ARecord)
    {
        demo.backend().on("GET", "/contrato/7", FakeReply::json(ARecord));
        form->SetIdRegistro(7);
        form->fillCadastroOfBuscarRegistro(true, nullptr);
        waitIdle();
    }

    // The alert windows shown while the work runs: their text is kept and each is closed at
    // once, as the person does.
    QStringList alertasDurante(const std::function<void()> &AWork)
    {
        QStringList textos;
        QTimer vigia;
        vigia.setInterval(0);
        QObject::connect(&vigia, &QTimer::timeout, [&textos] {
            for (QWidget *widget : QApplication::allWidgets())
                if (auto *alerta = dynamic_cast<TFormAlert *>(widget);
                    alerta && alerta->ProcCloseForm) {
                    textos << alerta->MemoAviso->toPlainText().remove(u'\r');
                    alerta->ExecuteProcCloseForm();
                }
        });
        vigia.start();
        AWork();
        vigia.stop();
        return textos;
    }
};

TEST_F(FormCadastroContratoTest, NewContractProposesTodayAndRefusesASaveWithoutPortfolio)
{
    form->SpeedButtonNovo->click();
    waitIdle();

    EXPECT_TRUE(recordTabActive());
    EXPECT_EQ(form->EditDiaVencimento->text(), QDate::currentDate().toString(QStringLiteral("dd")));
    EXPECT_EQ(form->EditHorarioCobranca->text(), QStringLiteral("08:00"));
    EXPECT_EQ(form->LabelTotalizadorContrato->text(), QStringLiteral("R$ 0,00"));
    ASSERT_NE(form->ActiveMenuGrupo(), nullptr);
    EXPECT_EQ(form->ActiveMenuGrupo()->Text(), QStringLiteral("Informações Iniciais"));
    EXPECT_TRUE(form->EditCodigo->isEnabled());

    deixarMembroEmBranco();
    form->SpeedButtonSalvar->click();
    waitIdle();

    EXPECT_EQ(
        dialogs.messageTexts(),
        QStringList { QStringLiteral("WARNING:O campo Carteira não possui um valor válido.\r\n") });
    EXPECT_EQ(demo.backend().count("POST", "/contrato/complex"), 0u);
}

TEST_F(FormCadastroContratoTest, OccurrencesGroupShowsTheContractsTextReadOnly)
{
    form->SpeedButtonNovo->click();
    waitIdle();
    form->MemoOcorrencias->setPlainText(QStringLiteral("ANTIGA"));
    showGroup(form, QStringLiteral("Ocorrências"));

    EXPECT_TRUE(form->MemoOcorrencias->isReadOnly());
    EXPECT_NE(form->MemoOcorrencias->toPlainText(), QStringLiteral("ANTIGA"));
    EXPECT_EQ(form->ActiveMenuGrupo()->Text(), QStringLiteral("Ocorrências"));
}

} // namespace

namespace {

TEST_F(FormCadastroContratoTest, OpenedContractReadsItsListsAndLocksItsNumber)
{
    demo.backend().on("GET", "/contrato/7", FakeReply::json(R"({"id":7,"codigo":123})"));
    form->SetIdRegistro(7);
    form->fillCadastroOfBuscarRegistro(true, nullptr);
    waitIdle();

    ASSERT_TRUE(recordTabActive()) << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(demo.backend().count("GET", "/dependente-contrato/contrato/7"), 1u);
    EXPECT_EQ(demo.backend().count("GET", "/periodo-contrato/contrato/7"), 1u);
    EXPECT_EQ(demo.backend().count("GET", "/plano-dependente-contrato/contrato/7"), 1u);
    EXPECT_FALSE(form->EditCodigo->isEnabled());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
}

// A list of the contract that cannot be read as it opens (a group's list, the contract's
// services, its members' plan links): the contract does not open and the back end's message is
// shown, so it is never saved as if it had none of them (a plan's add-ons posted again, stored
// links left behind by a removed member).
struct TCasoLeituraFalha
{
    const char *Nome;
    const char *Leitura;
};

void PrintTo(const TCasoLeituraFalha &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

class FormCadastroContratoLeituraFalhaTest : public FormCadastroContratoTest,
                                             public ::testing::WithParamInterface<TCasoLeituraFalha>
{
};

TEST_P(FormCadastroContratoLeituraFalhaTest, AListThatCannotBeReadKeepsTheContractFromOpening)
{
    demo.backend().on("GET", GetParam().Leitura, FakeReply::text("ERROR:Falha interna.", 500));
    abrirContrato7(R"({"id":7,"codigo":123})");

    EXPECT_EQ(demo.backend().count("GET", GetParam().Leitura), 1u);
    EXPECT_FALSE(recordTabActive());
    EXPECT_EQ(dialogs.messageTexts(), QStringList { QStringLiteral("ERROR:Falha interna.") });
    EXPECT_EQ(demo.backend().count("POST", "/contrato/complex"), 0u);
}

const TCasoLeituraFalha kCasosLeituraFalha[] = {
    { "Periods", "/periodo-contrato/contrato/7" },
    { "ContractServices", "/servico-contrato/contrato/7" },
    { "MemberPlanLinks", "/plano-dependente-contrato/contrato/7" },
};

INSTANTIATE_TEST_SUITE_P(Leituras,
                         FormCadastroContratoLeituraFalhaTest,
                         ::testing::ValuesIn(kCasosLeituraFalha),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

} // namespace

namespace {

TEST_F(FormCadastroContratoTest, OpeningShowsTheNoticeWithTheDeathInformationAndTheTotal)
{
    demo.backend().on("GET",
                      "/contrato/informacoes-obito/7",
                      FakeReply::json(R"({"listHelper":[{"pessoaFalecido":"JOSÉ DA SILVA",)"
                                      R"("idOrdemServico":12,"parentesco":"PAI"}]})"));
    demo.backend().on("GET", "/simulador-calculo", FakeReply::json(R"({"valorPlano":1234.5})"));

    const QStringList alertas = alertasDurante(
        [this] { abrirContrato7(R"({"id":7,"codigo":123,"aviso":"PAGA EM DINHEIRO"})"); });

    ASSERT_TRUE(recordTabActive()) << dialogs.messageTexts().join(u'|').toStdString();
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_EQ(alertas.first(),
              QStringLiteral("PAGA EM DINHEIRO\n\nALERTA SOBRE ORDEM DE SERVIÇO VINCULADA:\n"
                             "JOSÉ DA SILVA - PAI: está como falecido na ordem de serviço em "
                             "aberto: 12"));
    EXPECT_EQ(form->LabelTotalizadorContrato->text(), QStringLiteral("R$ 1.234,50"));
}

// What the opened contract shows besides its lists needs nothing but its id: the death
// information, the waiting-period text and the members' plan links go out with the record (none
// is answered before all four are in) and are shown as before.
TEST_F(FormCadastroContratoTest, DeathInformationWaitingTextAndPlanLinksAreReadBesideTheRecord)
{
    demo.backend().on("GET",
                      "/contrato/informacoes-obito/7",
                      FakeReply::json(R"({"listHelper":[{"pessoaFalecido":"JOSÉ DA SILVA",)"
                                      R"("idOrdemServico":12,"parentesco":"PAI"}]})"));
    demo.backend().on("GET",
                      "/carencia/texto-carencia/7",
                      FakeReply::json(R"({"texto":"CARÊNCIA ATÉ 15/03/2026"})"));
    demo.backend().on("GET",
                      "/plano-dependente-contrato/contrato/7",
                      FakeReply::json(R"({"total":1,"pages":1,"listHelper":[)"
                                      R"({"id":90,"idPessoa":2,"idPlano":700}]})"));
    demo.backend().answerInOrder({ "/plano-dependente-contrato/contrato/7",
                                   "/carencia/texto-carencia/7",
                                   "/contrato/informacoes-obito/7",
                                   "/contrato/7" });
    demo.backend().clearRequests();

    const QStringList alertas
        = alertasDurante([this] { abrirContrato7(R"({"id":7,"codigo":123,"aviso":""})"); });

    ASSERT_TRUE(recordTabActive()) << dialogs.messageTexts().join(u'|').toStdString();
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas.first().contains(QStringLiteral("JOSÉ DA SILVA - PAI")));
    EXPECT_EQ(form->LabelInformacaoCarencia->text(), QStringLiteral("CARÊNCIA ATÉ 15/03/2026"));
    EXPECT_EQ(form->PlanoDependentePresenter()->DataSetInfo().RecordCount(), 1);
    for (const char *path : { "/contrato/informacoes-obito/7",
                              "/carencia/texto-carencia/7",
                              "/plano-dependente-contrato/contrato/7" })
        EXPECT_EQ(demo.backend().count("GET", path), 1u) << path;
}

// Contract 1001 (id 750) opened from its row on a link whose replies the test holds: what each
// read waits for. The reads that need nothing but the contract's id are all on their way at once,
// beside the record's, none waiting for another's reply; the price, which needs only the plans,
// goes out while the record's reply is held; the holder's lists and the names its lookups hold
// wait for the record; the holder's lists and the price do not wait for the names.
class FormCadastroContratoAberturaTest : public FormCadastroContratoTest
{
protected:
    // The contract's reads by its id.
    static constexpr const char *kPeloId[] = {
        "/dependente-contrato/contrato/750",    "/periodo-contrato/contrato/750",
        "/servico-contrato/contrato/750",       "/assinatura-contrato-integracao/contrato/750",
        "/servico-dependente/contrato/750",     "/beneficiario-dependente-contrato/contrato/750",
        "/plano-periodo-contrato/contrato/750", "/contrato/informacoes-obito/750",
        "/carencia/texto-carencia/750",         "/plano-dependente-contrato/contrato/750",
    };
    // The same and the price.
    static constexpr const char *kPeloIdEPreco[] = {
        "/dependente-contrato/contrato/750",
        "/periodo-contrato/contrato/750",
        "/servico-contrato/contrato/750",
        "/assinatura-contrato-integracao/contrato/750",
        "/servico-dependente/contrato/750",
        "/beneficiario-dependente-contrato/contrato/750",
        "/plano-periodo-contrato/contrato/750",
        "/contrato/informacoes-obito/750",
        "/carencia/texto-carencia/750",
        "/plano-dependente-contrato/contrato/750",
        "/simulador-calculo",
    };
    // The holder's lists (person 2, whom the row names).
    static constexpr const char *kDoTitular[] = {
        "/pessoa-integracao-api/pessoa/2",
        "/endereco/pessoa/2",
        "/contato/pessoa/2",
    };
    // The names the record's lookups hold: its portfolio and its form of receipt.
    static constexpr const char *kNomes[]
        = { "/carteira/pesquisa/650", "/lista-sistema/pesquisa/559" };

    void SetUp() override
    {
        FormCadastroContratoTest::SetUp();
        // The price of the plan still running (700), told apart from any other.
        demo.backend().on("GET", "/simulador-calculo", [](const RecordedRequest &ARequest) {
            const QJsonObject filtro
                = QJsonDocument::fromJson(QByteArray::fromStdString(ARequest.body)).object();
            const bool plano = filtro.value(QStringLiteral("idContrato")).toInteger() == 750
                && filtro.value(QStringLiteral("idPlano")).toInteger() == 700;
            return FakeReply::json(plano ? R"({"valorPlano":1234.5})" : R"({"valorPlano":1})");
        });
        demo.backend().on(
            "GET", "/carencia/texto-carencia/750", FakeReply::json(R"({"texto":"EM CARÊNCIA"})"));
        // The holder has no payment-API link: the back end answers 304.
        demo.store().replace(QStringLiteral("/pessoa-integracao-api"), QJsonArray());
        search(QStringLiteral("MARIA"));
        for (TContratoFrameAdapter *row : frames())
            if (row->TagString == QStringLiteral("750"))
                linha = row;
        ASSERT_NE(linha, nullptr);
        demo.backend().clearRequests();
    }

    // Every one of those reads has reached the back end (any thread).
    template<std::size_t N>
    bool lidos(const char *const (&ACaminhos)[N])
    {
        for (const char *caminho : ACaminhos)
            if (demo.backend().count("GET", caminho) == 0)
                return false;
        return true;
    }
    template<std::size_t N>
    bool algumLido(const char *const (&ACaminhos)[N])
    {
        for (const char *caminho : ACaminhos)
            if (demo.backend().count("GET", caminho) > 0)
                return true;
        return false;
    }

    // The reply to that path (the stand-in's, or the one this fixture gives), held until AAte
    // holds (HeldUntilRead).
    std::unique_ptr<HeldUntilRead>
    reterAte(const char *ACaminho, std::function<bool()> AAte, std::function<bool()> AAntes = {})
    {
        const bool carencia
            = QLatin1String(ACaminho) == QLatin1String("/carencia/texto-carencia/750");
        return std::make_unique<HeldUntilRead>(
            demo.backend(),
            "GET",
            ACaminho,
            [this, carencia](const RecordedRequest &ARequest) {
                return carencia ? FakeReply::json(R"({"texto":"EM CARÊNCIA"})")
                                : *demo.answer(ARequest);
            },
            std::move(AAte),
            std::move(AAntes));
    }

    TContratoFrameAdapter *linha = nullptr;
};

TEST_F(FormCadastroContratoAberturaTest, EachReadWaitsOnlyForWhatItNeedsAndGoesOnce)
{
    const std::unique_ptr<HeldUntilRead> registro = reterAte(
        "/contrato/750",
        [this] { return lidos(kPeloIdEPreco); },
        [this] { return algumLido(kDoTitular) || algumLido(kNomes); });
    // Each read by the contract's id answered only once all of them and the record's are on
    // their way: none of them waits for another's reply, nor for a connection another one holds.
    std::vector<std::unique_ptr<HeldUntilRead>> peloId;
    for (const char *caminho : kPeloId)
        peloId.push_back(reterAte(caminho, [this] {
            return lidos(kPeloId) && demo.backend().count("GET", "/contrato/750") > 0;
        }));
    std::vector<std::unique_ptr<HeldUntilRead>> nomes;
    for (const char *nome : kNomes)
        nomes.push_back(reterAte(nome, [this] { return lidos(kDoTitular); }));

    linha->SpeedButtonEdit->click();
    ASSERT_TRUE(waitFor([this] { return !form->IsLoadingRegistro(); }));
    waitIdle();

    for (const std::unique_ptr<HeldUntilRead> &leitura : peloId)
        EXPECT_FALSE(leitura->RanOut())
            << "a read by the contract's id waited for another one's reply or connection";
    EXPECT_FALSE(registro->RanOut()) << "a read by the contract's id, or the price, waited for "
                                        "the record";
    EXPECT_FALSE(registro->CameBefore())
        << "a holder's list or a lookup's name went out before the record was in";
    for (const std::unique_ptr<HeldUntilRead> &nome : nomes)
        EXPECT_FALSE(nome->RanOut()) << "a holder's list waited for the names of the lookups";
    ASSERT_TRUE(recordTabActive()) << dialogs.messageTexts().join(u'|').toStdString();
    std::set<std::string> vistos;
    for (const RecordedRequest &pedido : demo.backend().requests()) {
        std::string leitura = pedido.method + ' ' + pedido.path;
        for (const auto &[nome, valor] : pedido.query)
            leitura += ' ' + nome + '=' + valor;
        EXPECT_TRUE(vistos.insert(leitura).second) << "read twice: " << leitura;
    }
    EXPECT_EQ(form->LabelTotalizadorContrato->text(), QStringLiteral("R$ 1.234,50"));
    EXPECT_EQ(form->LabelInformacaoCarencia->text(), QStringLiteral("EM CARÊNCIA"));
    EXPECT_EQ(form->EditListaFormaRecebimento->text(), QStringLiteral("BOLETO"));
    EXPECT_FALSE(form->EditCarteira->text().isEmpty());
    EXPECT_EQ(form->IdPessoaTitular(), 2);
    EXPECT_EQ(form->FormEndereco->DataSetSubCadastro().RecordCount(), 1);
    EXPECT_EQ(form->FormContato->DataSetSubCadastro().RecordCount(), 1);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
}

// Closed while its record is read, the window does not read the holder's lists, which wait for
// the record, when the record comes in.
TEST_F(FormCadastroContratoAberturaTest,
       AContractClosedWhileItsRecordIsReadLeavesItsHoldersListsUnread)
{
    std::atomic<bool> fechada { false };
    const std::unique_ptr<HeldUntilRead> registro
        = reterAte("/contrato/750", [&fechada] { return fechada.load(); });
    linha->SpeedButtonEdit->click();
    ASSERT_TRUE(waitFor([this] { return lidos(kPeloIdEPreco); }));

    const QPointer<TFormCadastroContrato> janela = form;
    form->SpeedButtonClose->click();
    form = nullptr;
    const std::size_t antes = demo.backend().requests().size();
    // The record comes in while the closed window is still there.
    fechada = true;
    waitIdle();
    EXPECT_TRUE(waitFor([&janela] {
        FlushDeletes();
        return !janela;
    }));

    const std::vector<RecordedRequest> pedidos = demo.backend().requests();
    for (std::size_t at = antes; at < pedidos.size(); ++at)
        for (const char *lista : kDoTitular)
            EXPECT_NE(pedidos[at].path, lista) << "read after the close";
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
}

// Closed while the reads sent with its record are held on a slow link, the holder's lists among
// them waiting for a connection: nothing is sent after the close, whenever the held replies come.
TEST_F(FormCadastroContratoAberturaTest, AContractClosedWhileItsReadsAreHeldSendsNothingMore)
{
    const auto solta = std::make_shared<std::atomic<bool>>(false);
    const auto reter = [this, solta](const char *ACaminho) {
        demo.backend().on("GET", ACaminho, [this, solta](const RecordedRequest &ARequest) {
            FakeReply resposta = *demo.answer(ARequest);
            resposta.waitWhile = [solta] { return !solta->load(); };
            return resposta;
        });
    };
    for (const char *caminho : kPeloIdEPreco)
        reter(caminho);
    for (const char *caminho : kDoTitular)
        reter(caminho);
    CallsAfterTheClose depois([solta] { *solta = true; });
    // The close comes while the window waits for them, once a holder's list is on its way.
    const QPointer<TFormCadastroContrato> janela = form;
    QTimer vigia;
    vigia.setInterval(1);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (!janela || solta->load() || !algumLido(kDoTitular))
            return;
        // What started before the close goes on; what is sent once it has been taken is not.
        janela->SpeedButtonClose->click();
        depois.Closed();
        *solta = true;
    });
    vigia.start();

    linha->SpeedButtonEdit->click();
    form = nullptr;
    ASSERT_TRUE(waitFor([&solta] { return solta->load(); }));
    waitIdle();
    EXPECT_TRUE(waitFor([&janela] {
        FlushDeletes();
        return !janela;
    }));

    EXPECT_TRUE(depois.Made().isEmpty()) << depois.Told();
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
}

// The death information, the price and the waiting-period text that could not be read are told
// as the failure, once, never taken for none: the contract opens, its own notice is still shown,
// and no price of 0 is shown for it.
struct TCompletaNaoLida
{
    const char *Nome;
    std::vector<const char *> Caminhos; // the reads that fail
};

void PrintTo(const TCompletaNaoLida &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

class FormCadastroContratoCompletaNaoLidaTest
    : public FormCadastroContratoTest,
      public ::testing::WithParamInterface<TCompletaNaoLida>
{
};

TEST_P(FormCadastroContratoCompletaNaoLidaTest, IsToldOnceAndTheContractOpens)
{
    for (const char *caminho : GetParam().Caminhos)
        demo.backend().on(
            "GET", caminho, FakeReply::text("ERROR:Falha ao consultar o banco.", 500));

    const QStringList alertas = alertasDurante(
        [this] { abrirContrato7(R"({"id":7,"codigo":123,"aviso":"PAGA EM DINHEIRO"})"); });

    ASSERT_TRUE(recordTabActive()) << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(alertas, QStringList { QStringLiteral("PAGA EM DINHEIRO") });
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("ERROR:Falha ao consultar o banco.") });
    for (const char *caminho : GetParam().Caminhos) {
        if (QLatin1String(caminho) == QLatin1String("/simulador-calculo"))
            EXPECT_TRUE(form->LabelTotalizadorContrato->text().isEmpty());
        if (QLatin1String(caminho) == QLatin1String("/carencia/texto-carencia/7"))
            EXPECT_TRUE(form->LabelInformacaoCarencia->text().isEmpty());
    }
}

const TCompletaNaoLida kCompletasNaoLidas[] = {
    { "DeathInformation", { "/contrato/informacoes-obito/7" } },
    { "Price", { "/simulador-calculo" } },
    { "WaitingPeriodText", { "/carencia/texto-carencia/7" } },
    { "AllOfThem",
      { "/contrato/informacoes-obito/7", "/carencia/texto-carencia/7", "/simulador-calculo" } },
};

INSTANTIATE_TEST_SUITE_P(Leituras,
                         FormCadastroContratoCompletaNaoLidaTest,
                         ::testing::ValuesIn(kCompletasNaoLidas),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// The death information is read ahead for the contract asked for; the record the back end gives
// may be another one (its id says which): the alert is that record's, never the other's.
TEST_F(FormCadastroContratoTest, TheDeathAlertReadAheadForAnotherContractIsNotShownOnThisOne)
{
    demo.backend().on("GET",
                      "/contrato/informacoes-obito/7",
                      FakeReply::json(R"({"listHelper":[{"pessoaFalecido":"JOSÉ DA SILVA",)"
                                      R"("idOrdemServico":12,"parentesco":"PAI"}]})"));
    demo.backend().on(
        "GET", "/contrato/informacoes-obito/8", FakeReply::json(R"({"listHelper":[]})"));

    const QStringList alertas = alertasDurante(
        [this] { abrirContrato7(R"({"id":8,"codigo":124,"aviso":"PAGA EM DINHEIRO"})"); });

    ASSERT_TRUE(recordTabActive()) << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(form->EditID->text(), QStringLiteral("8"));
    EXPECT_EQ(alertas, QStringList { QStringLiteral("PAGA EM DINHEIRO") });
    EXPECT_EQ(demo.backend().count("GET", "/contrato/informacoes-obito/8"), 1u);
}

// A contract about to be read does not first look up the form of receipt a blank contract
// proposes: the record sets it. A new contract still proposes it.
TEST_F(FormCadastroContratoTest, AnOpenedContractLooksUpNoDefaultItsRecordSetsAndANewOneStillDoes)
{
    const auto defaultLookups = [this] {
        std::size_t count = 0;
        for (const RecordedRequest &request : demo.backend().requests())
            if (request.path == "/lista-sistema/pesquisa/0"
                && request.param("search").value_or("") == "00"
                && request.param("fix-filter").value_or("").find("FORMA_RECEBIMENTO")
                    != std::string::npos)
                ++count;
        return count;
    };
    TItemControl *formaRecebimento
        = form->Presenter()->FindItemControl(QStringLiteral("EditListaFormaRecebimento"));
    ASSERT_NE(formaRecebimento, nullptr);
    demo.backend().clearRequests();

    abrirContrato7(R"({"id":7,"codigo":123,"listaFormaRecebimento":559})");

    ASSERT_TRUE(recordTabActive()) << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(defaultLookups(), 0u);
    EXPECT_EQ(formaRecebimento->Id, 559);
    EXPECT_EQ(form->EditListaFormaRecebimento->text(), QStringLiteral("BOLETO"));

    dialogs.answerQuestion(mrNo);
    form->SpeedButtonRetornar->click();
    waitIdle();
    form->SpeedButtonNovo->click();
    waitIdle();

    EXPECT_EQ(defaultLookups(), 1u);
    EXPECT_EQ(form->EditListaFormaRecebimento->text(), QStringLiteral("CARNÊ"));
    EXPECT_EQ(formaRecebimento->Id, 1550);
}

// The records the contract's own lookups name go out together (neither is answered before both
// are in) and each is shown in its own edit, whatever order the answers come in.
TEST_F(FormCadastroContratoTest, TheRecordsItsLookupsNameAreReadSideBySideEachShownInItsOwnEdit)
{
    demo.backend().answerInOrder({ "/carteira/pesquisa/650", "/lista-sistema/pesquisa/559" });
    demo.backend().clearRequests();

    abrirContrato7(R"({"id":7,"codigo":123,"listaFormaRecebimento":559,"idCarteira":650})");

    ASSERT_TRUE(recordTabActive()) << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(form->EditListaFormaRecebimento->text(), QStringLiteral("BOLETO"));
    EXPECT_EQ(form->EditCarteira->text(), QStringLiteral("CARTEIRA CENTRO"));
    EXPECT_EQ(form->Presenter()->FindItemControl(QStringLiteral("EditCarteira"))->Id, 650);
    for (const char *path : { "/carteira/pesquisa/650", "/lista-sistema/pesquisa/559" })
        EXPECT_EQ(demo.backend().count("GET", path), 1u) << path;
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
}

// A lookup whose record the back end refuses is told as before, once, and read once; the other
// lookups are filled.
TEST_F(FormCadastroContratoTest, ALookupReadAheadThatFailsIsToldOnceAndNotSentAgain)
{
    demo.backend().on(
        "GET", "/carteira/pesquisa/650", FakeReply::text("ERROR:Falha interna.", 500));
    demo.backend().clearRequests();

    abrirContrato7(R"({"id":7,"codigo":123,"listaFormaRecebimento":559,"idCarteira":650})");

    EXPECT_EQ(demo.backend().count("GET", "/carteira/pesquisa/650"), 1u);
    EXPECT_EQ(form->EditListaFormaRecebimento->text(), QStringLiteral("BOLETO"));
    EXPECT_EQ(dialogs.messageTexts().filter(QStringLiteral("Falha interna")).size(), 1)
        << dialogs.messageTexts().join(u'|').toStdString();
}

TEST_F(FormCadastroContratoTest, OpeningWithoutNoticeOrDeathShowsNoAlert)
{
    demo.backend().on(
        "GET", "/contrato/informacoes-obito/7", FakeReply::json(R"({"listHelper":[]})"));

    const QStringList alertas
        = alertasDurante([this] { abrirContrato7(R"({"id":7,"codigo":123,"aviso":""})"); });

    EXPECT_TRUE(recordTabActive());
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(u'|').toStdString();
}

// The holder's lists of a new contract come from the member of kinship "01", even when a
// dependent was typed first; its address lends the portfolio.
TEST_F(FormCadastroContratoTest, NewContractTakesTheHoldersAddressesAndPortfolioNeverADependents)
{
    novoComEnderecos();
    membro(1561, QStringLiteral("LUCIA ALVES MOREIRA"), QStringLiteral("03"));
    membro(1560, QStringLiteral("ROBERTO ALVES MOREIRA"), QStringLiteral("01"));

    showGroup(form, QStringLiteral("Endereços"));

    EXPECT_EQ(demo.backend().count("GET", "/endereco/pessoa/1560"), 1u);
    EXPECT_EQ(demo.backend().count("GET", "/endereco/pessoa/1561"), 0u);
    EXPECT_EQ(form->IdPessoaTitular(), 1560);
    TMemTable &enderecos = form->FormEndereco->DataSetSubCadastro();
    ASSERT_EQ(enderecos.RecordCount(), 1);
    EXPECT_EQ(enderecos.FieldByName(QStringLiteral("ID"))->AsLargeInt(), 1601);
    EXPECT_FALSE(form->EditCarteira->text().isEmpty());
    EXPECT_EQ(form->NomeTitular(), QStringLiteral("ROBERTO ALVES MOREIRA"));
}

// A portfolio the clerk typed and has not confirmed yet is his: the holder's address lends none
// over it.
TEST_F(FormCadastroContratoTest, APortfolioTypedWithoutEnterIsNotReplacedByTheHolders)
{
    novoComEnderecos();
    typeText(form->EditCarteira, QStringLiteral("CARTEIRA SUL"));
    membro(1560, QStringLiteral("ROBERTO ALVES MOREIRA"), QStringLiteral("01"));

    showGroup(form, QStringLiteral("Endereços"));

    ASSERT_EQ(form->FormEndereco->DataSetSubCadastro().RecordCount(), 1);
    EXPECT_EQ(form->EditCarteira->text(), QStringLiteral("CARTEIRA SUL"));
    EXPECT_EQ(form->Presenter()->FindItemControl(QStringLiteral("EditCarteira"))->Id, 0);
}

TEST_F(FormCadastroContratoTest, TopTextNamesTheHolderOrNobody)
{
    demo.backend().on(
        "GET",
        "/dependente-contrato/contrato/7",
        FakeReply::json(R"({"total":2,"pages":1,"listHelper":[)"
                        R"({"id":1,"idContrato":7,"idPessoa":21,"pessoa":"FILHA",)"
                        R"("codigoParentesco":"02","dataFiliacao":"2024-01-01T00:00:00.000Z"},)"
                        R"({"id":2,"idContrato":7,"idPessoa":20,"pessoa":"TITULAR ANA",)"
                        R"("codigoParentesco":"01","dataFiliacao":"2024-01-01T00:00:00.000Z"}]})"));
    abrirContrato7(R"({"id":7,"codigo":123})");
    showGroup(form, QStringLiteral("Observações/Avisos"));
    EXPECT_EQ(form->LabelTopText->text(), QStringLiteral("123 - TITULAR ANA"));
    EXPECT_EQ(form->IdPessoaTitular(), 20);

    demo.backend().on(
        "GET",
        "/dependente-contrato/contrato/7",
        FakeReply::json(R"({"total":1,"pages":1,"listHelper":[)"
                        R"({"id":1,"idContrato":7,"idPessoa":21,"pessoa":"FILHA",)"
                        R"("codigoParentesco":"02","dataFiliacao":"2024-01-01T00:00:00.000Z"}]})"));
    abrirContrato7(R"({"id":7,"codigo":123})");
    showGroup(form, QStringLiteral("Observações/Avisos"));
    EXPECT_EQ(form->LabelTopText->text(), QStringLiteral("123 - "));
}

// An opened contract reads the holder's addresses once; showing them again reads nothing. Opened
// with no holder known before its members are in, it reads no list of a person 0.
TEST_F(FormCadastroContratoTest, OpenedContractReadsTheHoldersAddressesOnce)
{
    demo.backend().on(
        "GET",
        "/dependente-contrato/contrato/7",
        FakeReply::json(R"({"total":1,"pages":1,"listHelper":[)"
                        R"({"id":2,"idContrato":7,"idPessoa":2,"pessoa":"MARIA",)"
                        R"("codigoParentesco":"01","dataFiliacao":"2024-01-01T00:00:00.000Z"}]})"));
    abrirContrato7(R"({"id":7,"codigo":123})");
    ASSERT_EQ(form->IdPessoaTitular(), 2);
    EXPECT_EQ(demo.backend().count("GET", "/endereco/pessoa/2"), 1u);
    EXPECT_EQ(form->FormEndereco->DataSetSubCadastro().RecordCount(), 1);
    for (const char *lista :
         { "/endereco/pessoa/0", "/contato/pessoa/0", "/pessoa-integracao-api/pessoa/0" })
        EXPECT_EQ(demo.backend().count("GET", lista), 0u) << lista;

    showGroup(form, QStringLiteral("Endereços"));

    EXPECT_EQ(demo.backend().count("GET", "/endereco/pessoa/2"), 1u);
    EXPECT_EQ(form->FormEndereco->DataSetSubCadastro().RecordCount(), 1);
}

// A new contract starts its first member by itself, and "Planos Vigentes", shown without a
// period, starts the first period; shown again with one, it starts nothing more.
TEST_F(FormCadastroContratoTest, ANewContractsGroupsStartTheirFirstRows)
{
    form->SpeedButtonNovo->click();
    waitIdle();
    EXPECT_FALSE(form->FormDependenteContrato->IsListTabActive());
    showGroup(form, QStringLiteral("Planos Vigentes"));
    TFormSubCadastroPeriodoContrato *periodos = form->FormPeriodoContrato;
    ASSERT_FALSE(periodos->IsListTabActive());
    periodos->DateEditDataContrato->setDate(Date());
    periodos->SpeedButtonSalvar->click();
    waitIdle();
    if (!periodos->IsListTabActive())
        periodos->SpeedButtonRetornar->click();
    waitIdle();
    ASSERT_TRUE(periodos->IsListTabActive());
    showGroup(form, QStringLiteral("Endereços"));
    showGroup(form, QStringLiteral("Planos Vigentes"));
    EXPECT_TRUE(periodos->IsListTabActive());
    EXPECT_EQ(periodos->DataSetSubCadastro().RecordCount(), 1);
}

// A new contract with a holder, a period and a portfolio goes out as one aggregate body; the
// window then stands on a blank contract and the stand-in lists it under its holder.
// The blank member a new contract opens by itself, left untouched, is no member: the contract's
// save passes it by instead of refusing the contract for its empty fields.
TEST_F(FormCadastroContratoTest, TheBlankMemberItOpenedByItselfIsLeftOutOfTheSave)
{
    form->SpeedButtonNovo->click();
    waitIdle();
    ASSERT_FALSE(form->FormDependenteContrato->IsListTabActive());
    membro(1560, QStringLiteral("ROBERTO ALVES MOREIRA"), QStringLiteral("01"));
    TMemTable &periodos = form->FormPeriodoContrato->DataSetSubCadastro();
    periodos.Append();
    periodos.FieldByName(QStringLiteral("DATA_CONTRATO"))->SetAsDateTime(Date());
    periodos.Post();
    typeText(form->EditCarteira, QStringLiteral("650"));
    pressKey(form->EditCarteira, Qt::Key_Return);
    waitIdle();

    dialogs.answerQuestion(kNo);
    form->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(demo.backend().count("POST", "/contrato/complex"), 1u)
        << dialogs.messageTexts().join(u'|').toStdString();
    const QJsonArray membros
        = lastPost().value("dependenteContratos").toObject().value("listHelper").toArray();
    ASSERT_EQ(membros.size(), 1);
    EXPECT_EQ(membros.first().toObject().value("idPessoa").toInteger(), 1560);
}

TEST_F(FormCadastroContratoTest, NewContractSavedEndToEndPostsOneBodyThenShowsABlankContract)
{
    form->SpeedButtonNovo->click();
    waitIdle();
    membro(1560, QStringLiteral("ROBERTO ALVES MOREIRA"), QStringLiteral("01"));
    TMemTable &periodos = form->FormPeriodoContrato->DataSetSubCadastro();
    periodos.Append();
    periodos.FieldByName(QStringLiteral("DATA_CONTRATO"))->SetAsDateTime(Date());
    periodos.Post();
    typeText(form->EditCarteira, QStringLiteral("650"));
    pressKey(form->EditCarteira, Qt::Key_Return);
    waitIdle();
    EXPECT_EQ(form->EditCarteira->text(), QStringLiteral("CARTEIRA CENTRO"));
    deixarMembroEmBranco();

    // A new contract's save ends offering the print options.
    dialogs.answerQuestion(kNo);
    form->SpeedButtonSalvar->click();
    waitIdle();

    EXPECT_EQ(demo.backend().count("POST", "/contrato/complex"), 1u)
        << dialogs.messageTexts().join(u'|').toStdString();
    const QJsonObject body = lastPost();
    EXPECT_EQ(body.value("idCarteira").toInteger(), 650);
    const QJsonArray membros
        = body.value("dependenteContratos").toObject().value("listHelper").toArray();
    ASSERT_EQ(membros.size(), 1);
    EXPECT_EQ(membros.first().toObject().value("idPessoa").toInteger(), 1560);
    EXPECT_TRUE(form->EditID->text().isEmpty() || form->EditID->text() == QStringLiteral("0"));
    EXPECT_TRUE(form->EditCarteira->text().isEmpty());
    EXPECT_EQ(form->FormDependenteContrato->DataSetSubCadastro().RecordCount(), 0);

    // The stand-in filed the member under the new contract and lists it by its holder.
    const QJsonObject linha = demo.store().rows(QStringLiteral("/contrato")).last().toObject();
    EXPECT_EQ(linha.value("titular").toString(), QStringLiteral("ROBERTO ALVES MOREIRA"));
    EXPECT_EQ(linha.value("idTitular").toInteger(), 1560);
    const QJsonObject membroSalvo
        = demo.store().rows(QStringLiteral("/dependente-contrato")).last().toObject();
    EXPECT_EQ(membroSalvo.value("idContrato").toInteger(), linha.value("id").toInteger());
}

} // namespace

namespace {

// The seed's plan 700 sells the add-on "TELEMEDICINA FAMILIAR" (service 405) with the contract.
TEST_F(FormCadastroContratoTest, ChoosingAPlanWithAddOnsAddsThemToTheContractAndItsSave)
{
    form->SpeedButtonNovo->click();
    waitIdle();
    membro(1560, QStringLiteral("ROBERTO ALVES MOREIRA"), QStringLiteral("01"));
    deixarMembroEmBranco();
    showGroup(form, QStringLiteral("Planos Vigentes"));
    TFormSubCadastroPeriodoContrato *periodos = form->FormPeriodoContrato;
    periodos->SpeedButtonNovo->click();
    waitIdle();
    periodos->DateEditDataContrato->setDate(Date());
    TFormSubCadastroPlanoPeriodoContrato *planos = form->FormPlanoPeriodoContrato;
    planos->SpeedButtonNovo->click();
    waitIdle();
    TBasePresenter *presenterPlanos = planos->PresenterSubCadastro();
    presenterPlanos->FindItemControl(QStringLiteral("EditPlano"))
        ->SetValueControl(QStringLiteral("700"));
    presenterPlanos->FindItemControl(QStringLiteral("EditColaborador"))
        ->SetValueControl(QStringLiteral("500"));
    waitIdle();
    ASSERT_EQ(planos->EditPlano->text(), QStringLiteral("PLANO FAMILIAR OURO"));
    dialogs.answerQuestions({ kNo, kNo });
    planos->SpeedButtonSalvar->click();
    waitIdle();
    periodos->SpeedButtonSalvar->click();
    waitIdle();

    showGroup(form, QStringLiteral("Adicionais do Contrato"));
    const auto adicionais = rowsOf<TServicoContratoFrameAdapter>(form->FormServicoContrato);
    ASSERT_EQ(adicionais.size(), 1) << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(adicionais.first()->LabelServico->text(), QStringLiteral("TELEMEDICINA FAMILIAR"));

    typeText(form->EditCarteira, QStringLiteral("650"));
    pressKey(form->EditCarteira, Qt::Key_Return);
    waitIdle();
    dialogs.clearMessages();
    dialogs.answerQuestions({ kNo, kNo });
    form->SpeedButtonSalvar->click();
    waitIdle();

    ASSERT_EQ(demo.backend().count("POST", "/contrato/complex"), 1u)
        << dialogs.messageTexts().join(u'|').toStdString();
    const QJsonArray servicos
        = lastPost().value("servicoContratos").toObject().value("listHelper").toArray();
    ASSERT_EQ(servicos.size(), 1);
    EXPECT_EQ(servicos.first().toObject().value("idServico").toInteger(), 405);
    EXPECT_EQ(servicos.first().toObject().value("idAdicionalContratoPlano").toInteger(), 700);
}

TEST_F(FormCadastroContratoTest, RemovingAListedContractTakesItOffTheList)
{
    search(QStringLiteral("MARIA"));
    ASSERT_FALSE(frames().isEmpty());
    TContratoFrameAdapter *row = frames().first();
    const QString id = row->TagString;
    dialogs.answerQuestion(kYes);
    row->SpeedButtonRemove->click();
    waitIdle();
    const auto removal = demo.backend().last("DELETE", "/contrato");
    ASSERT_TRUE(removal);
    EXPECT_NE(removal->body.find(id.toStdString()), std::string::npos) << removal->body;
    // Searched again, the back end finds nothing (304): the removed contract is not kept.
    search(QStringLiteral("MARIA"));
    for (TContratoFrameAdapter *frame : frames())
        EXPECT_NE(frame->TagString, id);
}

// The legend in the list's footer explains the stripe colours: the first six texts in the
// theme's secondary font, the last two in their own.
TEST_F(FormCadastroContratoTest, TheLegendShowsTheEightStatusColoursWhileThePointerIsOverIt)
{
    EXPECT_EQ(form->RectangleAbreLegenda->parentWidget(), form->RectangleFooter);
    EXPECT_TRUE(form->RectangleAbreLegenda->isVisibleTo(form));
    EXPECT_FALSE(form->RectangleHelpLegenda->isVisibleTo(form));
    hoverPointer(form->RectangleAbreLegenda, true);
    ASSERT_TRUE(form->RectangleHelpLegenda->isVisibleTo(form));
    EXPECT_TRUE(form->TabItemPesquisa->rect().contains(form->RectangleHelpLegenda->geometry()));
    const TThemeApp &theme = TThemeApp::Instance();
    const TColorFinanceiroApp &cores = theme.ColorFinanceiro();
    const struct
    {
        const char *Texto;
        TAlphaColor Cor;
        bool FonteSecundaria;
    } amostras[] = {
        { "Contrato Ativo", cores.CadastroSemPendencias, true },
        { "Contrato Cancelado", cores.CadastroDesativado, true },
        { "Contrato em Carência", cores.CadastroEmCarencia, true },
        { "Contrato com Titular Falecido", cores.TitularFalecido, true },
        { "Contrato com parcelas em aberto a mais de 90 dias",
          cores.SessentaDiasParcelasAbertas,
          true },
        { "Contrato com parcelas em aberto de 60 a 89 dias",
          cores.QuarentaCincoDiasParcelasAbertas,
          true },
        { "Contrato Paralisado (Inativo)", cores.CadastroSuspenso, false },
        { "Contrato Suspenso (Quitado)", cores.CadastroQuitado, false },
    };
    const QList<TLabel *> textos = form->RectangleHelpLegenda->findChildren<TLabel *>();
    ASSERT_EQ(textos.size(), std::size(amostras));
    for (std::size_t i = 0; i < std::size(amostras); ++i) {
        TLabel *texto = textos.at(qsizetype(i));
        EXPECT_EQ(texto->text(), QString::fromUtf8(amostras[i].Texto));
        EXPECT_EQ(texto->font() == theme.FontApp().SecondaryFont(), amostras[i].FonteSecundaria)
            << amostras[i].Texto;
        const QString quadro
            = QStringLiteral("Rectangle") + texto->objectName().mid(int(qstrlen("Label")));
        auto *amostra = form->RectangleHelpLegenda->findChild<TRectangle *>(quadro);
        ASSERT_NE(amostra, nullptr) << quadro.toStdString();
        EXPECT_EQ(amostra->fillColor(), amostras[i].Cor) << amostras[i].Texto;
    }
    hoverPointer(form->RectangleAbreLegenda, false);
    EXPECT_FALSE(form->RectangleHelpLegenda->isVisibleTo(form));
}

} // namespace

namespace {

// A contract whose record read fails lets go of the reads it sent beside it, their replies still
// on the way; the next contract opened at once reads through the same presenters: it shows its
// own members and links, never the other's, whenever the old replies come in.
TEST_F(FormCadastroContratoTest, ReadsLetGoByAFailedOpeningNeverReachTheNextContract)
{
    std::atomic<bool> soltar { false };
    const auto retida = [&soltar](const char *ABody) {
        FakeReply reply = FakeReply::json(ABody);
        reply.waitWhile = [&soltar] { return !soltar.load(); };
        return reply;
    };
    demo.backend().on("GET", "/contrato/7", FakeReply::text("ERROR:Falha interna.", 500));
    demo.backend().on(
        "GET",
        "/dependente-contrato/contrato/7",
        retida(
            R"({"total":1,"pages":1,"listHelper":[{"id":71,"idPessoa":2,"pessoa":"DE SETE"}]})"));
    demo.backend().on("GET",
                      "/plano-dependente-contrato/contrato/7",
                      retida(R"({"total":1,"pages":1,"listHelper":[)"
                             R"({"id":97,"idPessoa":2,"idPlano":700}]})"));
    demo.backend().on("GET", "/contrato/8", FakeReply::json(R"({"id":8,"codigo":124})"));
    demo.backend().on(
        "GET",
        "/dependente-contrato/contrato/8",
        FakeReply::json(
            R"({"total":1,"pages":1,"listHelper":[{"id":81,"idPessoa":500,"pessoa":"DE OITO"}]})"));
    demo.backend().on("GET",
                      "/plano-dependente-contrato/contrato/8",
                      FakeReply::json(R"({"total":1,"pages":1,"listHelper":[)"
                                      R"({"id":98,"idPessoa":500,"idPlano":700}]})"));

    form->SetIdRegistro(7);
    form->fillCadastroOfBuscarRegistro(true, nullptr);
    ASSERT_TRUE(waitFor([this] { return !form->IsLoadingRegistro(); }));
    ASSERT_FALSE(recordTabActive());
    dialogs.clearMessages();
    // The old replies come while the next contract is being read.
    QTimer::singleShot(50, [&soltar] { soltar = true; });
    form->SetIdRegistro(8);
    form->fillCadastroOfBuscarRegistro(true, nullptr);
    ASSERT_TRUE(waitFor([this] { return !form->IsLoadingRegistro(); }));
    soltar = true;
    waitIdle();

    ASSERT_TRUE(recordTabActive()) << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(form->EditID->text(), QStringLiteral("8"));
    TMemTable &membros = form->FormDependenteContrato->DataSetSubCadastro();
    QStringList nomes;
    for (membros.First(); !membros.Eof(); membros.Next())
        nomes << membros.FieldByName(QStringLiteral("PESSOA"))->AsString();
    EXPECT_EQ(nomes, QStringList { QStringLiteral("DE OITO") });
    TMemTable &links = form->PlanoDependentePresenter()->DataSetInfo();
    QList<qint64> idsLinks;
    for (links.First(); !links.Eof(); links.Next())
        idsLinks << links.FieldByName(QStringLiteral("ID"))->AsLargeInt();
    EXPECT_EQ(idsLinks, QList<qint64> { 98 });
}

// The same with the links read at their turn, nothing read ahead for them (a contract read with
// no id asked ahead): the read of the links waits until the one let go by the failed opening has
// ended, so two reads never go through the presenter at once and the old reply never reaches the
// contract shown.
TEST_F(FormCadastroContratoTest, LinksReadAtTheirTurnWaitForTheReadLetGoByAFailedOpening)
{
    std::atomic<bool> soltar { false };
    std::atomic<bool> seteRespondido { false };
    std::atomic<bool> lidosComOutroFora { false };
    // The record's failure comes once the links' read has gone out beside it, as on a link where
    // the record takes longer: the read let go is still waiting for its reply.
    demo.backend().on("GET", "/contrato/7", [this](const RecordedRequest &) {
        FakeReply reply = FakeReply::text("ERROR:Falha interna.", 500);
        reply.waitWhile = [this] {
            return demo.backend().count("GET", "/plano-dependente-contrato/contrato/7") == 0;
        };
        return reply;
    });
    demo.backend().on("GET",
                      "/dependente-contrato/contrato/7",
                      FakeReply::json(R"({"total":1,"pages":1,"listHelper":[)"
                                      R"({"id":71,"idPessoa":2,"pessoa":"DE SETE"}]})"));
    demo.backend().on("GET", "/plano-dependente-contrato/contrato/7", [&](const RecordedRequest &) {
        FakeReply reply = FakeReply::json(R"({"total":1,"pages":1,"listHelper":[)"
                                          R"({"id":97,"idPessoa":2,"idPlano":700}]})");
        reply.waitWhile = [&] {
            if (!soltar)
                return true;
            seteRespondido = true;
            return false;
        };
        return reply;
    });
    demo.backend().on("GET", "/contrato/0", FakeReply::json(R"({"id":8,"codigo":124})"));
    demo.backend().on(
        "GET", "/carencia/texto-carencia/8", FakeReply::json(R"({"texto":"CARÊNCIA DE OITO"})"));
    demo.backend().on(
        "GET",
        "/dependente-contrato/contrato/8",
        FakeReply::json(
            R"({"total":1,"pages":1,"listHelper":[{"id":81,"idPessoa":500,"pessoa":"DE OITO"}]})"));
    demo.backend().on("GET", "/plano-dependente-contrato/contrato/8", [&](const RecordedRequest &) {
        // A read let go before its worker could start sends nothing, and has nothing to wait for.
        lidosComOutroFora = demo.backend().count("GET", "/plano-dependente-contrato/contrato/7") > 0
            && !seteRespondido;
        soltar = true;
        return FakeReply::json(R"({"total":1,"pages":1,"listHelper":[)"
                               R"({"id":98,"idPessoa":500,"idPlano":700}]})");
    });

    form->SetIdRegistro(7);
    form->fillCadastroOfBuscarRegistro(true, nullptr);
    ASSERT_TRUE(waitFor([this] { return !form->IsLoadingRegistro(); }));
    ASSERT_FALSE(recordTabActive());
    ASSERT_EQ(demo.backend().count("GET", "/plano-dependente-contrato/contrato/7"), 1u);
    ASSERT_FALSE(seteRespondido);
    dialogs.clearMessages();
    // The old reply comes once the contract's text of waiting periods is shown and its links are
    // still to be read: the only moment the window serves its events there is the wait for the
    // read let go. Links read without waiting have their presenter set for contract 8 by then,
    // and their own read lets the old reply go.
    TPlanoDependenteContratoPresenter *links = form->PlanoDependentePresenter();
    QTimer vigia;
    vigia.setInterval(0);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (form->LabelInformacaoCarencia->text() == QStringLiteral("CARÊNCIA DE OITO")
            && links->IdPrincipal != 8)
            soltar = true;
    });
    vigia.start();
    form->SetIdRegistro(0);
    form->fillCadastroOfBuscarRegistro(true, nullptr);
    ASSERT_TRUE(waitFor([this] { return !form->IsLoadingRegistro(); }));
    vigia.stop();
    soltar = true;
    waitIdle();

    ASSERT_TRUE(recordTabActive()) << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(form->EditID->text(), QStringLiteral("8"));
    EXPECT_FALSE(lidosComOutroFora) << "the links were read while the read let go was out";
    TMemTable &tabela = links->DataSetInfo();
    QList<qint64> idsLinks;
    for (tabela.First(); !tabela.Eof(); tabela.Next())
        idsLinks << tabela.FieldByName(QStringLiteral("ID"))->AsLargeInt();
    EXPECT_EQ(idsLinks, QList<qint64> { 98 });
}

} // namespace

namespace {

// The edit buttons of two rows clicked one after the other, the second before the first
// contract's opening has begun (a quick double click): one contract opens, the first, with its
// own holder, and the second click reads nothing beside it.
TEST_F(FormCadastroContratoTest, ASecondRowClickedWhileAContractOpensIsLeftAlone)
{
    search(QStringLiteral("SOUZA"));
    const QList<TContratoFrameAdapter *> linhas = frames();
    ASSERT_GE(linhas.size(), 2);
    TContratoFrameAdapter *primeira = linhas[0];
    TContratoFrameAdapter *segunda = nullptr;
    for (TContratoFrameAdapter *linha : linhas)
        if (linha->IdPessoaTitular != primeira->IdPessoaTitular)
            segunda = linha;
    ASSERT_NE(segunda, nullptr);
    const std::string idPrimeira = primeira->TagString.toStdString();
    const std::string idSegunda = segunda->TagString.toStdString();
    demo.backend().clearRequests();

    primeira->SpeedButtonEdit->click();
    segunda->SpeedButtonEdit->click();
    ASSERT_TRUE(waitFor([this] { return !form->IsLoadingRegistro(); }));
    ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    waitIdle();

    ASSERT_TRUE(recordTabActive()) << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(form->EditID->text().toStdString(), idPrimeira);
    EXPECT_EQ(form->IdRegistro(), primeira->TagString.toLongLong());
    EXPECT_EQ(demo.backend().count("GET", "/contrato/" + idSegunda), 0u);
    EXPECT_EQ(demo.backend().count("GET", "/dependente-contrato/contrato/" + idSegunda), 0u);
    const QString holderB = QString::number(segunda->IdPessoaTitular);
    for (const RecordedRequest &pedido : demo.backend().requests())
        EXPECT_FALSE(
            QString::fromStdString(pedido.path).endsWith(QStringLiteral("/pessoa/") + holderB))
            << pedido.path;
}

} // namespace

namespace {

// The imported balance of a plan row is charged once: a row whose balance was charged already
// keeps it out of reach when it is opened to edit. Contract 1001's plan row 1701, opened from its
// period's row, as the clerk goes to it.
TEST_F(FormCadastroContratoTest, APlanRowWhoseBalanceWasChargedKeepsItsBalanceOutOfReach)
{
    storeMember(QStringLiteral("/plano-periodo-contrato"),
                1701,
                QStringLiteral("saldoImportadoJaCobrado"),
                true);
    storeMember(
        QStringLiteral("/plano-periodo-contrato"), 1701, QStringLiteral("saldoImportado"), 15);
    form->SetIdRegistro(750);
    form->fillCadastroOfBuscarRegistro(true, nullptr);
    waitIdle();
    ASSERT_TRUE(recordTabActive()) << dialogs.messageTexts().join(u'|').toStdString();
    ASSERT_FALSE(form->IsReadOnly());
    showGroup(form, QStringLiteral("Planos Vigentes"));
    const auto periodos = rowsOf<TFrameBaseAdapterCadastro>(form->FormPeriodoContrato);
    ASSERT_EQ(periodos.size(), 1);
    periodos.first()->SpeedButtonEdit->click();
    waitIdle();
    ASSERT_FALSE(form->FormPeriodoContrato->IsListTabActive());
    TFormSubCadastroPlanoPeriodoContrato *planos = form->FormPlanoPeriodoContrato;
    const auto linhas = rowsOf<TFrameBaseAdapterCadastro>(planos);
    ASSERT_EQ(linhas.size(), 1);
    linhas.first()->SpeedButtonEdit->click();
    waitIdle();
    ASSERT_FALSE(planos->IsListTabActive());
    ASSERT_FALSE(planos->IsReadOnly());
    EXPECT_TRUE(planos->DateEditDataFinal->isEnabled());
    EXPECT_FALSE(planos->EditSaldoImportado->isEnabled());
}

} // namespace
