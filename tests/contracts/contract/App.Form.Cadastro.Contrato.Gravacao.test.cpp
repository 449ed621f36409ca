#include "App.Form.Cadastro.Contrato.h"

#include "App.Adapter.Frame.Contrato.h"
#include "App.Adapter.Frame.DependenteContrato.h"
#include "App.Adapter.Frame.PeriodoContrato.h"
#include "App.Adapter.Frame.PlanoPeriodoContrato.h"
#include "App.Adapter.Frame.ServicoContrato.h"
#include "App.Form.SubCadastro.ServicoContrato.h"
#include "App.Interf.Service.GeradorCobranca.h"
#include "ScrollBox.h"
#include "DateEdit.h"
#include "FormatSettings.h"
#include "CheckBox.h"
#include "App.Form.SubCadastro.PessoaIntegracaoApi.h"
#include "App.Form.SubCadastro.Endereco.h"
#include "App.Form.SubCadastro.Contato.h"
#include "App.Form.SubCadastro.AssinaturaContratoIntegracao.h"
#include "Common.Lib.Crypt.h"
#include "App.Adapter.Frame.PlanoDependenteContrato.h"
#include "App.Base.Form.SubCadastro.VinculoPlano.h"

#include "App.Base.Service.h"
#include "App.Lib.Button.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FormMenuPrint.h"
#include "Common.Base.ClassInfo.h"
#include "Common.Lib.Utils.h"

#include "App.Base.Presenter.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.TableWalk.h"
#include "App.Form.SubCadastro.DependenteContrato.h"
#include "App.Form.SubCadastro.PeriodoContrato.h"
#include "App.Form.SubCadastro.PlanoPeriodoContrato.h"
#include "App.Presenter.Contrato.h"
#include "App.View.Sub.OcorrenciaManual.h"
#include "App.View.Sub.DependenteContratoContato.h"
#include "App.Adapter.Frame.DependenteContratoContato.h"
#include "App.Lib.FormContainer.h"
#include "DateTime.h"
#include "Edit.h"
#include "MemTable.h"
#include "Memo.h"

#include "Label.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "support/HeldReply.h"
#include "support/HeldUntilRead.h"
#include "support/MenuPrintChoice.h"
#include "support/ModalScript.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WidgetInput.h"
#include "support/WaitFor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The contracts the stand-in charge-generation service was asked to forecast.
std::vector<std::int64_t> &previsoesPedidas()
{
    static std::vector<std::int64_t> contratos;
    return contratos;
}
std::mutex &previsoesMutex()
{
    static std::mutex mutex;
    return mutex;
}

class TGeradorCobrancaGravacaoTesteService final : public TBaseService,
                                                   public IGeradorCobrancaPrevisao
{
public:
    TGeradorCobrancaGravacaoTesteService()
        : TBaseService(QStringLiteral("TGeradorCobrancaService"))
    { }
    void gerarCobrancasPrevisaoCalculoCarteira(std::int64_t AIdContrato) override
    {
        const std::lock_guard<std::mutex> lock(previsoesMutex());
        previsoesPedidas().push_back(AIdContrato);
    }
};

const QString kPerguntaValor = QStringLiteral(
    "QUESTION:Verificamos que o valor do contrato foi alterado.\r\nDeseja atualizar os valores "
    "das próximas cobranças em aberto?\r\nCaso haja assinatura de cartão de crédito vinculada, "
    "somente serão afetadas mensalidades futuras.");

class FormCadastroContratoGravacaoTest
    : public RegistrationWindowFixture<TFormCadastroContrato, TContratoFrameAdapter>
{
protected:
    FormCadastroContratoGravacaoTest()
        : RegistrationWindowFixture("TFormCadastroContrato", "/contrato/complex")
    { }
    void SetUp() override
    {
        previsoesPedidas().clear();
        RegistrationWindowFixture::SetUp();
    }
    void TearDown() override
    {
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        RegistrationWindowFixture::TearDown();
        previsoesPedidas().clear();
    }

    // Opens contract 750 from its row, with the back end pricing it at AValor. Its validity
    // periods are APeriodos, or one period, without which a contract is not saved.
    void abrir750(double AValor, const QJsonArray &APeriodos = {})
    {
        precificar(AValor);
        demo.store().seed(
            QStringLiteral("/periodo-contrato"),
            !APeriodos.isEmpty()
                ? APeriodos
                : QJsonArray { QJsonObject { { "id", 1650 },
                                             { "idContrato", 750 },
                                             { "idPessoa", 2 },
                                             { "dataContrato", "2024-03-15T00:00:00.000Z" } } });
        abrirLinha750();
    }
    // Opens contract 750 from its row, as the back end answers it now.
    void abrirLinha750()
    {
        search(QStringLiteral("MARIA"));
        TContratoFrameAdapter *row
            = frameOf(&TContratoFrameAdapter::LabelTitular, "MARIA APARECIDA SOUZA");
        ASSERT_NE(row, nullptr);
        row->SpeedButtonEdit->click();
        waitIdle();
        // The stand-in's contract lacks its portfolio and way of receipt.
        form->Presenter()
            ->FindItemControl(QStringLiteral("EditCarteira"))
            ->SetValueControl(QStringLiteral("650"));
        form->Presenter()
            ->FindItemControl(QStringLiteral("EditListaFormaRecebimento"))
            ->SetValueControl(QStringLiteral("559"));
        waitIdle();
        dialogs.clearMessages();
    }
    void precificar(double AValor)
    {
        demo.backend().on(
            "GET",
            "/simulador-calculo",
            FakeReply::json(QStringLiteral(R"({"valorPlano":%1})").arg(AValor).toStdString()));
    }
    // Fills the blank contract the window shows: holder, one period, portfolio; the member's
    // blank edit page is left as the clerk does with "Retornar".
    void preencherNovo(std::int64_t AIdPessoa, const QString &ANome)
    {
        TMemTable &dependentes = form->FormDependenteContrato->DataSetSubCadastro();
        dependentes.Append();
        dependentes.FieldByName(QStringLiteral("ID_PESSOA"))->SetAsLargeInt(AIdPessoa);
        dependentes.FieldByName(QStringLiteral("PESSOA"))->SetAsString(ANome);
        dependentes.FieldByName(QStringLiteral("CODIGO_PARENTESCO"))
            ->SetAsString(QStringLiteral("01"));
        dependentes.FieldByName(QStringLiteral("LISTA_PARENTESCO"))->SetAsLargeInt(1551);
        dependentes.FieldByName(QStringLiteral("DATA_FILIACAO"))->SetAsDateTime(Date());
        dependentes.Post();
        TMemTable &periodos = form->FormPeriodoContrato->DataSetSubCadastro();
        periodos.Append();
        periodos.FieldByName(QStringLiteral("DATA_CONTRATO"))->SetAsDateTime(Date());
        periodos.Post();
        typeText(form->EditCarteira, QStringLiteral("650"));
        pressKey(form->EditCarteira, Qt::Key_Return);
        waitIdle();
        if (form->FormDependenteContrato->TabControlCadastro->activeTab()
            == form->FormDependenteContrato->TabItemEdicao)
            form->FormDependenteContrato->SpeedButtonRetornar->click();
        waitIdle();
    }
    void salvar()
    {
        form->SpeedButtonSalvar->click();
        waitIdle();
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    }
};

// A save of the opened contract priced anew, the answer to the value question, and what follows.
struct TCasoValor
{
    const char *Nome;
    double ValorNaGravacao;
    int Resposta;
    bool Perguntado;
    bool AtualizaValores;
};

void PrintTo(const TCasoValor &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

class FormCadastroContratoValorTest : public FormCadastroContratoGravacaoTest,
                                      public ::testing::WithParamInterface<TCasoValor>
{
};

TEST_P(FormCadastroContratoValorTest, ValueChangeIsAskedOnceAndTheForecastFollowsTheSave)
{
    const TClassRegistration servico(
        QStringLiteral("TGeradorCobrancaService"),
        TServiceFactory([]() -> std::unique_ptr<TBaseService> {
            return std::make_unique<TGeradorCobrancaGravacaoTesteService>();
        }));
    abrir750(100);
    precificar(GetParam().ValorNaGravacao);
    dialogs.answerQuestion(GetParam().Resposta);
    salvar();

    const QStringList esperadas = GetParam().Perguntado ? QStringList { kPerguntaValor, kSuccess }
                                                        : QStringList { kSuccess };
    EXPECT_EQ(dialogs.messageTexts(), esperadas);
    const QJsonObject body = lastPost();
    ASSERT_FALSE(body.isEmpty());
    EXPECT_EQ(body.value("isAtualizaValoresContrato").toBool(), GetParam().AtualizaValores);
    EXPECT_FALSE(body.value("isAtualizaDataFinalDependentes").toBool(true));
    EXPECT_EQ(body.value("ocorrenciaManual").toString(QStringLiteral("absent")), QString());
    // One forecast per save, for the contract saved.
    const std::lock_guard<std::mutex> lock(previsoesMutex());
    EXPECT_EQ(previsoesPedidas(), (std::vector<std::int64_t> { 750 }));
}

const TCasoValor kCasosValor[] = {
    { "Unchanged", 100, kYes, false, false },
    { "ChangedYes", 120, kYes, true, true },
    { "ChangedNo", 120, kNo, true, false },
};

INSTANTIATE_TEST_SUITE_P(Valores,
                         FormCadastroContratoValorTest,
                         ::testing::ValuesIn(kCasosValor),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// The price read again at the save could not be read: the save is refused with the failure, not
// taken for a price of 0 that would ask whether to update the instalments, and nothing is sent.
// The holder's three lists a new contract's save carries are read side by side (the contacts'
// reply waits until the other two are asked for), each once. The new contract that follows the
// save takes the price of a contract with nothing in it as the window read it at its first
// "Novo": the save's end waits for no read of it.
TEST_F(FormCadastroContratoGravacaoTest, ANewContractsSaveReadsTheHoldersListsSideBySideOnce)
{
    form->SpeedButtonNovo->click();
    waitIdle();
    preencherNovo(1560, QStringLiteral("ROBERTO ALVES MOREIRA"));
    const HeldUntilRead contatos(
        demo.backend(),
        "GET",
        "/contato/pessoa/1560",
        [this](const RecordedRequest &ARequest) { return *demo.answer(ARequest); },
        [this] {
            return demo.backend().count("GET", "/endereco/pessoa/1560") > 0
                && demo.backend().count("GET", "/pessoa-integracao-api/pessoa/1560") > 0;
        });

    dialogs.answerQuestion(kNo);
    salvar();

    EXPECT_FALSE(contatos.RanOut()) << "the holder's lists were read one after the other";
    EXPECT_EQ(demo.backend().count("POST", "/contrato/complex"), 1u)
        << dialogs.messageTexts().join(u'|').toStdString();
    for (const char *lista :
         { "/contato/pessoa/1560", "/endereco/pessoa/1560", "/pessoa-integracao-api/pessoa/1560" })
        EXPECT_EQ(demo.backend().count("GET", lista), 1u) << lista;
    int precosSemNada = 0;
    for (const RecordedRequest &preco : demo.backend().requests("GET", "/simulador-calculo")) {
        const QJsonObject filtro
            = QJsonDocument::fromJson(QByteArray::fromStdString(preco.body)).object();
        precosSemNada += filtro.value(QStringLiteral("idContrato")).toInteger() == 0
            && filtro.value(QStringLiteral("idPlano")).toInteger() == 0;
    }
    EXPECT_EQ(precosSemNada, 1);
}

TEST_F(FormCadastroContratoGravacaoTest, APriceThatCouldNotBeReadRefusesTheSave)
{
    abrir750(100);
    demo.backend().on(
        "GET", "/simulador-calculo", FakeReply::text("ERROR:Falha ao consultar o banco.", 500));
    salvar();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("ERROR:Falha ao consultar o banco.") });
    EXPECT_TRUE(lastPost().isEmpty());
}

// The price the contract opened with could not be read (told as it opened): the save compares
// with the price of the plan it opened with, read then, not with none. Its plan left as it was,
// the save asks nothing; another plan priced otherwise, it asks as it would have.
struct TCasoValorNaoLido
{
    const char *Nome;
    std::int64_t PlanoNaGravacao;
    bool Perguntado;
};

void PrintTo(const TCasoValorNaoLido &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

class FormCadastroContratoValorNaoLidoTest : public FormCadastroContratoGravacaoTest,
                                             public ::testing::WithParamInterface<TCasoValorNaoLido>
{
};

TEST_P(FormCadastroContratoValorNaoLidoTest, TheSaveComparesWithThePriceOfThePlanItOpenedWith)
{
    // The back end fails the price as the contract opens and answers it from then on: plan 700,
    // the one running, at 100, any other at 120.
    const auto lidos = std::make_shared<std::atomic<int>>(0);
    demo.backend().on("GET", "/simulador-calculo", [lidos](const RecordedRequest &ARequest) {
        if ((*lidos)++ == 0)
            return FakeReply::text("ERROR:Falha ao consultar o banco.", 500);
        const QJsonObject filtro
            = QJsonDocument::fromJson(QByteArray::fromStdString(ARequest.body)).object();
        const bool plano = filtro.value(QStringLiteral("idPlano")).toInteger() == 700;
        return FakeReply::json(plano ? R"({"valorPlano":100})" : R"({"valorPlano":120})");
    });
    abrirLinha750();
    ASSERT_TRUE(recordTabActive());
    // No price shown: its read failed as the contract opened.
    ASSERT_EQ(form->LabelTotalizadorContrato->text(), QString());
    if (const std::int64_t plano = GetParam().PlanoNaGravacao) {
        TMemTable &planos = form->FormPlanoPeriodoContrato->DataSetSubCadastro();
        ASSERT_TRUE(planos.Locate(QStringLiteral("ID_PLANO"), TFieldValue(std::int64_t(700))));
        planos.Edit();
        planos.FieldByName(QStringLiteral("ID_PLANO"))->SetAsLargeInt(plano);
        planos.Post();
    }
    if (GetParam().Perguntado)
        dialogs.answerQuestion(kNo);
    salvar();

    const QStringList esperadas = GetParam().Perguntado ? QStringList { kPerguntaValor, kSuccess }
                                                        : QStringList { kSuccess };
    EXPECT_EQ(dialogs.messageTexts(), esperadas);
    EXPECT_FALSE(lastPost().value("isAtualizaValoresContrato").toBool(true));
}

const TCasoValorNaoLido kCasosValorNaoLido[] = {
    { "SamePlan", 0, false },
    { "OtherPlan", 701, true },
};

INSTANTIATE_TEST_SUITE_P(Valores,
                         FormCadastroContratoValorNaoLidoTest,
                         ::testing::ValuesIn(kCasosValorNaoLido),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

TEST_F(FormCadastroContratoGravacaoTest, CancelledPlanAsksForTheOccurrenceAndKeepsItToThatSave)
{
    abrir750(100);
    // A plan of the contract given a cancellation reason, as its sub-form's save marks it.
    form->FormPlanoPeriodoContrato->EditMotivo->setText(QStringLiteral("CANCELAMENTO A PEDIDO"));
    form->FormPlanoPeriodoContrato->beforeSave();
    ASSERT_TRUE(form->FormPlanoPeriodoContrato->IsMotivoCancelamento());

    // Answers the occurrence view with the text (none: closes it empty), keeping its title.
    QStringList titulos;
    QString resposta;
    QTimer responder;
    QObject::connect(&responder, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::allWidgets()) {
            auto *view = dynamic_cast<TFormSubViewOcorrenciaManual *>(widget);
            if (!view || !view->MemoOcorrencia->isVisible())
                continue;
            titulos << view->LabelTitleOcorrencia->text();
            if (resposta.isEmpty()) {
                view->ExecuteProcCloseForm();
            } else {
                view->MemoOcorrencia->setPlainText(resposta);
                view->RectangleGravarClick();
            }
            return;
        }
    });
    responder.start(5);

    salvar();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { "WARNING:É necessário preencher o campo ocorrência manual para "
                            "prosseguir." });
    EXPECT_EQ(demo.backend().count("POST", "/contrato/complex"), 0u);

    dialogs.clearMessages();
    resposta = QStringLiteral("DESISTIU DO PLANO");
    salvar();
    EXPECT_EQ(titulos,
              QStringList(2,
                          QStringLiteral("PARA PROSSEGUIR É NECESSÁRIO INCLUIR A OCORRÊNCIA "
                                         "MANUAL DO MOTIVO DE CANCELAMENTO DO PLANO")));
    EXPECT_EQ(dialogs.messageTexts().value(0), kSuccess);
    EXPECT_EQ(lastPost().value("ocorrenciaManual").toString(),
              QStringLiteral("DESISTIU DO PLANO\r\n"));
    // Nothing of it is left for the next save, and the plan's mark went with the save.
    EXPECT_TRUE(static_cast<TContratoPresenter *>(form->Presenter())->OcorrenciaManual.isEmpty());
    EXPECT_FALSE(form->FormPlanoPeriodoContrato->IsMotivoCancelamento());
}

// A new contract given a cancelled plan offers the cancellation print, then the print options;
// the next new contract carries no occurrence and asks only about the print options.
TEST_F(FormCadastroContratoGravacaoTest, NewCancelledContractOffersItsPrintsAndForgetsTheOccurrence)
{
    const QString kPerguntaOpcoes = QStringLiteral("QUESTION:Deseja mostrar opções de impressão?");

    form->SpeedButtonNovo->click();
    waitIdle();
    preencherNovo(1560, QStringLiteral("ROBERTO ALVES MOREIRA"));
    form->FormPlanoPeriodoContrato->EditMotivo->setText(QStringLiteral("CANCELAMENTO A PEDIDO"));
    form->FormPlanoPeriodoContrato->beforeSave();
    ASSERT_TRUE(form->FormPlanoPeriodoContrato->IsMotivoCancelamento());

    QTimer responder;
    QObject::connect(&responder, &QTimer::timeout, [] {
        for (QWidget *widget : QApplication::allWidgets())
            if (auto *view = dynamic_cast<TFormSubViewOcorrenciaManual *>(widget);
                view && view->MemoOcorrencia->isVisible()) {
                view->MemoOcorrencia->setPlainText(QStringLiteral("DESISTIU DO PLANO"));
                view->RectangleGravarClick();
                return;
            }
    });
    responder.start(5);
    dialogs.clearMessages();
    dialogs.answerQuestions({ kNo, kNo });
    salvar();
    responder.stop();

    ASSERT_EQ(demo.backend().count("POST", "/contrato/complex"), 1u)
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(lastPost().value("ocorrenciaManual").toString(),
              QStringLiteral("DESISTIU DO PLANO\r\n"));
    // The occurrence view's own success, the save's, then the two print questions.
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { kSuccess,
                             kSuccess,
                             QStringLiteral("QUESTION:Deseja imprimir o Cancelamento do Contrato?"),
                             kPerguntaOpcoes }));

    dialogs.clearMessages();
    dialogs.answerQuestions({ kNo });
    preencherNovo(1561, QStringLiteral("LUCIA ALVES MOREIRA"));
    salvar();

    ASSERT_EQ(demo.backend().count("POST", "/contrato/complex"), 2u)
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(lastPost().value("ocorrenciaManual").toString(QStringLiteral("absent")), QString());
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kSuccess, kPerguntaOpcoes }));
}

// The query of a request, as one text.
std::string queryOf(const RecordedRequest &ARequest)
{
    std::string text;
    for (const auto &[name, value] : ARequest.query)
        text += name + '=' + value + '&';
    return text;
}

// A new contract's defaults (the way of receipt, the services' charging, the plan's status, the
// holder's kinship) are read side by side, each once, while the back end holds its replies: every
// read has arrived before any is answered. Saved, the contract asks its print question with no
// default read again, and the blank contract that follows has them all the same.
TEST_F(FormCadastroContratoGravacaoTest,
       ANewContractsDefaultsAreReadTogetherOnceAndNotAgainAfterItsSave)
{
    const std::string kListas = "/lista-sistema/pesquisa/0";
    demo.backend().clearRequests();
    HeldReply held(
        demo.backend(),
        "GET",
        kListas,
        [this](const RecordedRequest &ARequest) {
            return demo.answer(ARequest).value_or(FakeReply::empty(404));
        },
        HeldReply::TOthers::Answered);
    // The window's four defaults: the way of receipt, the services' charging, the plan's status
    // and the holder's kinship.
    constexpr std::size_t kPadroes = 4;
    // Let go once every default has come, or once no further read has come for a while: a read
    // sent only after another's answer cannot have come by then.
    std::optional<std::size_t> recebidasAntes;
    std::size_t vistas = 0;
    QElapsedTimer parado;
    parado.start();
    QTimer soltar;
    QObject::connect(&soltar, &QTimer::timeout, [&] {
        const std::size_t recebidas = demo.backend().count("GET", kListas);
        if (recebidas != vistas) {
            vistas = recebidas;
            parado.restart();
        }
        if (!recebidasAntes && vistas > 0 && (vistas >= kPadroes || parado.elapsed() > 500)) {
            recebidasAntes = vistas;
            held.release();
        }
    });
    soltar.start(10);
    form->SpeedButtonNovo->click();
    waitIdle();
    soltar.stop();
    held.release();

    const std::vector<RecordedRequest> leituras = demo.backend().requests("GET", kListas);
    ASSERT_TRUE(recebidasAntes.has_value());
    EXPECT_EQ(*recebidasAntes, leituras.size()) << "a default was read after another's answer";
    std::set<std::string> consultas;
    for (const RecordedRequest &leitura : leituras)
        EXPECT_TRUE(consultas.insert(queryOf(leitura)).second)
            << "read twice: " << queryOf(leitura);
    EXPECT_EQ(consultas.size(), kPadroes);
    const auto aplicados = [this] {
        EXPECT_NE(
            form->Presenter()->FindItemControl(QStringLiteral("EditListaFormaRecebimento"))->Id, 0);
        EXPECT_NE(form->FormDependenteContrato->Presenter()
                      ->FindItemControl(QStringLiteral("EditListaParentesco"))
                      ->Id,
                  0);
    };
    aplicados();

    preencherNovo(1560, QStringLiteral("ROBERTO ALVES MOREIRA"));
    demo.backend().clearRequests();
    dialogs.clearMessages();
    dialogs.answerQuestions({ kNo });
    salvar();

    ASSERT_EQ(demo.backend().count("POST", "/contrato/complex"), 1u)
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(
        dialogs.messageTexts(),
        (QStringList { kSuccess, QStringLiteral("QUESTION:Deseja mostrar opções de impressão?") }));
    EXPECT_EQ(demo.backend().count("GET", kListas), 0u);
    aplicados();
}

// A new contract whose defaults cannot be read: a back end that fails tells its failure once for
// the whole step; one that has no row of a default's code tells, for each lookup of it, that
// nothing was found, and the next new contract looks it up again.
TEST_F(FormCadastroContratoGravacaoTest, ANewContractsDefaultsThatFailAreToldAsEver)
{
    const std::string kListas = "/lista-sistema/pesquisa/0";
    demo.backend().on("GET", kListas, FakeReply::text("ERROR:Serviço indisponível.", 500));
    dialogs.clearMessages();
    form->SpeedButtonNovo->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts().filter(QStringLiteral("Serviço indisponível")).size(), 1)
        << dialogs.messageTexts().join(u'|').toStdString();

    dialogs.answerQuestions({ kNo });
    form->SpeedButtonRetornar->click();
    waitIdle();
    demo.backend().on("GET", kListas, FakeReply::json("{}", 404));
    demo.backend().clearRequests();
    dialogs.clearMessages();
    form->SpeedButtonNovo->click();
    waitIdle();
    const std::size_t lidas = demo.backend().count("GET", kListas);
    EXPECT_EQ(
        std::size_t(
            dialogs.messageTexts().filter(QStringLiteral("Informações não localizadas")).size()),
        lidas)
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_GT(lidas, 4u);
}

// What the clerk removes from an opened contract whose two members are linked to the plans of
// its two periods, and the member-plan links that go with it.
enum class TRemocao { Membro, Plano, Periodo };

struct TCasoVinculos
{
    const char *Nome;
    TRemocao Remocao;
    QList<qint64> LinksRemovidos;
    QList<qint64> LinksEnviados;
};

void PrintTo(const TCasoVinculos &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

// The two check-lists of member-plan links: the plans of member 1101 and the members of plan
// 1660.
enum class TCheckList { PlanosDoMembro, MembrosDoPlano };

// A check-list shown in its group: the sub-form, its rows' box, its select buttons and the
// sub-forms to save, innermost first.
struct TCheckListAberta
{
    TFormBaseMetodoCadastro *Sub = nullptr;
    TVertScrollBox *Box = nullptr;
    QString Grupo;
    TSpeedButton *Marcar = nullptr;
    TSpeedButton *Desmarcar = nullptr;
    std::vector<TFormBaseMetodoCadastro *> Salvos;
};

// Contract 750 with two periods, each selling a plan, and its members linked to both plans.
class FormCadastroContrato750Test : public FormCadastroContratoGravacaoTest
{
protected:
    // Contract 750: period 1650 with plan APlanoPrimeiroPeriodo (row 1660, first due
    // 15/04/2024), period 1651 with plan APlanoSegundoPeriodo (row 1661, first due 15/04/2025);
    // members 1100 (person 2) and 1101 (person 4) linked to both plans, member 1102 (person 5)
    // to neither. AServicos: the contract's additional services. ASemVinculos: links of those
    // ids the back end does not hold.
    void abrirComVinculos(int APlanoSegundoPeriodo = 701,
                          const QJsonArray &AServicos = {},
                          int APlanoPrimeiroPeriodo = 700,
                          const QList<qint64> &ASemVinculos = {})
    {
        if (!AServicos.isEmpty())
            demo.store().seed(QStringLiteral("/servico-contrato"), AServicos);
        const auto plano = [](int AId, int APeriodo, int APlano, const char *AVencimento) {
            return QJsonObject { { "id", AId },
                                 { "idContrato", 750 },
                                 { "idPeriodoContrato", APeriodo },
                                 { "idPlano", APlano },
                                 { "primeiroVencimento", AVencimento },
                                 { "parcelaInicial", 1 },
                                 { "idColaborador", 500 } };
        };
        // The seed's own plan of contract 750 gives way to these.
        demo.store().replace(
            QStringLiteral("/plano-periodo-contrato"),
            QJsonArray { plano(1660, 1650, APlanoPrimeiroPeriodo, "2024-04-15T00:00:00.000Z"),
                         plano(1661, 1651, APlanoSegundoPeriodo, "2025-04-15T00:00:00.000Z") });
        const auto link = [](int AId,
                             int APlanoPeriodo,
                             int ADependente,
                             int APessoa,
                             int APlano,
                             const char *AVencimento) {
            return QJsonObject { { "id", AId },
                                 { "idContrato", 750 },
                                 { "idPlanoPeriodoContrato", APlanoPeriodo },
                                 { "idDependenteContrato", ADependente },
                                 { "idPessoa", APessoa },
                                 { "idPlano", APlano },
                                 { "primeiroVencimento", AVencimento },
                                 { "dataInicial", "2024-03-15T00:00:00.000Z" } };
        };
        QJsonArray links;
        for (const QJsonObject &row :
             { link(1670, 1660, 1100, 2, APlanoPrimeiroPeriodo, "2024-04-15T00:00:00.000Z"),
               link(1671, 1660, 1101, 4, APlanoPrimeiroPeriodo, "2024-04-15T00:00:00.000Z"),
               link(1672, 1661, 1101, 4, APlanoSegundoPeriodo, "2025-04-15T00:00:00.000Z"),
               link(1673, 1661, 1100, 2, APlanoSegundoPeriodo, "2025-04-15T00:00:00.000Z") })
            if (!ASemVinculos.contains(row.value("id").toInteger()))
                links << row;
        demo.store().seed(QStringLiteral("/plano-dependente-contrato"), links);
        const auto periodo = [](int AId, const char *AData) {
            return QJsonObject {
                { "id", AId }, { "idContrato", 750 }, { "idPessoa", 2 }, { "dataContrato", AData }
            };
        };
        abrir750(100,
                 QJsonArray { periodo(1650, "2024-03-15T00:00:00.000Z"),
                              periodo(1651, "2025-03-15T00:00:00.000Z") });
    }
    // A contract service row of contract 750: the service, sold as an add-on of the plan.
    static QJsonObject servicoContrato(int AId, int AIdServico, int AIdPlano)
    {
        return QJsonObject { { "id", AId },
                             { "idContrato", 750 },
                             { "idServico", AIdServico },
                             { "idPlano", AIdPlano },
                             { "indice", 1 },
                             { "data", "2024-03-15T00:00:00.000Z" },
                             { "primeiroVencimento", "2024-04-15T00:00:00.000Z" } };
    }
    // The contract's read of its member-plan links answers the stored links but those named, as
    // a read that brings not all of a contract's links (past its first 400).
    void leituraDosVinculosSem(const QList<qint64> &AIds)
    {
        demo.backend().on("GET",
                          "/plano-dependente-contrato/contrato/750",
                          [this, AIds](const RecordedRequest &) {
                              QJsonArray lidos;
                              for (const QJsonValue &link :
                                   demo.store().rows(QStringLiteral("/plano-dependente-contrato")))
                                  if (!AIds.contains(link.toObject().value("id").toInteger()))
                                      lidos.append(link);
                              const QJsonObject page { { "total", lidos.size() },
                                                       { "pages", 1 },
                                                       { "listHelper", lidos } };
                              return FakeReply::json(QJsonDocument(page).toJson().toStdString());
                          });
    }
    // What ties a link: its id, member, person, plan of a period and start.
    static QString amarra(const QJsonObject &ALink)
    {
        return QStringLiteral("%1:%2:%3:%4:%5")
            .arg(ALink.value("id").toInteger())
            .arg(ALink.value("idDependenteContrato").toInteger())
            .arg(ALink.value("idPessoa").toInteger())
            .arg(ALink.value("idPlanoPeriodoContrato").toInteger())
            .arg(ALink.value("dataInicial").toString().left(10));
    }
    // The stored links of those ids, as the back end holds them now.
    QStringList guardados(const QList<qint64> &AIds)
    {
        QStringList lista;
        for (const QJsonValue &link :
             demo.store().rows(QStringLiteral("/plano-dependente-contrato")))
            if (AIds.contains(link.toObject().value("id").toInteger()))
                lista << amarra(link.toObject());
        lista.sort();
        return lista;
    }
    // The body's links of those ids.
    static QStringList enviados(const QJsonObject &ABody, const QList<qint64> &AIds)
    {
        QStringList lista;
        for (const qint64 id : AIds)
            if (const QJsonObject link = vinculo(ABody, id); !link.isEmpty())
                lista << amarra(link);
        lista.sort();
        return lista;
    }
    // The listed row of the sub-form whose tag text is the id.
    template<class TAnyRow>
    TAnyRow *linha(const TFormBaseMetodoCadastro *AForm, const QString &AId)
    {
        for (TAnyRow *row : rowsOf<TAnyRow>(AForm))
            if (row->TagString == AId)
                return row;
        return nullptr;
    }
    static QList<qint64> ids(const QJsonValue &ALista, const char *AMember = nullptr)
    {
        QList<qint64> lista;
        for (const QJsonValue &item : ALista.toObject().value("listHelper").toArray())
            lista << (AMember ? item.toObject().value(QLatin1String(AMember)) : item).toInteger();
        std::sort(lista.begin(), lista.end());
        return lista;
    }
    // The ids of the table's rows, whatever its list shows.
    static QList<qint64> ids(TMemTable &ATabela)
    {
        QList<qint64> lista;
        ForEachWholeRow(ATabela,
                        [&] { lista << ATabela.FieldByName(QStringLiteral("ID"))->AsLargeInt(); });
        std::sort(lista.begin(), lista.end());
        return lista;
    }
    // The ids of the plans of a period the body links to the person.
    static QList<qint64> planosDaPessoa(const QJsonObject &ABody, qint64 AIdPessoa)
    {
        QList<qint64> planos;
        for (const QJsonValue &item :
             ABody.value("planoDependenteContratos").toObject().value("listHelper").toArray())
            if (item.toObject().value("idPessoa").toInteger() == AIdPessoa)
                planos << item.toObject().value("idPlanoPeriodoContrato").toInteger();
        std::sort(planos.begin(), planos.end());
        return planos;
    }
    // The body's link of that id; empty when it carries none.
    static QJsonObject vinculo(const QJsonObject &ABody, qint64 AId)
    {
        for (const QJsonValue &item :
             ABody.value("planoDependenteContratos").toObject().value("listHelper").toArray())
            if (item.toObject().value("id").toInteger() == AId)
                return item.toObject();
        return {};
    }
    // The period's record opened from its row in "Planos Vigentes", its plans below it.
    void abrirPeriodo(const QString &AId)
    {
        showGroup(form, QStringLiteral("Planos Vigentes"));
        auto *row = linha<TPeriodoContratoFrameAdapter>(form->FormPeriodoContrato, AId);
        ASSERT_NE(row, nullptr) << AId.toStdString();
        row->SpeedButtonEdit->click();
        waitIdle();
    }
    void abrirPlano(const QString &AId)
    {
        auto *row = linha<TPlanoPeriodoContratoFrameAdapter>(form->FormPlanoPeriodoContrato, AId);
        ASSERT_NE(row, nullptr) << AId.toStdString();
        row->SpeedButtonEdit->click();
        waitIdle();
    }
    // A new member of the person, kinship 2, typed in the members' record tab.
    void novoMembro(std::int64_t AIdPessoa)
    {
        showGroup(form, QStringLiteral("Informações Iniciais"));
        TFormSubCadastroDependenteContrato *membros = form->FormDependenteContrato;
        if (!membros->IsListTabActive())
            membros->SpeedButtonRetornar->click();
        waitIdle();
        membros->SpeedButtonNovo->click();
        waitIdle();
        TBasePresenter *presenter = membros->PresenterSubCadastro();
        presenter->FindItemControl(QStringLiteral("EditPessoa"))
            ->SetValueControl(QString::number(AIdPessoa));
        presenter->FindItemControl(QStringLiteral("EditListaParentesco"))
            ->SetValueControl(QStringLiteral("2"));
        waitIdle();
    }
    static QList<TPlanoDependenteContratoFrameAdapter *> linhasVinculo(TVertScrollBox *ABox)
    {
        FlushDeletes();
        return TPlanoDependenteContratoFrameAdapter::RowsOf(ABox);
    }
    static TPlanoDependenteContratoFrameAdapter *linhaVinculo(TVertScrollBox *ABox, qint64 ATag)
    {
        for (TPlanoDependenteContratoFrameAdapter *row : linhasVinculo(ABox))
            if (row->Tag == ATag)
                return row;
        return nullptr;
    }
    // The check-list's rows as "person or plan of a period:link id:ticked", sorted.
    static QStringList linhasMarcadas(const TCheckListAberta &ALista, bool APorPessoa)
    {
        QStringList list;
        for (TPlanoDependenteContratoFrameAdapter *row : linhasVinculo(ALista.Box))
            list << QStringLiteral("%1:%2:%3")
                        .arg(APorPessoa ? row->IdPessoa : row->IdPlanoPeriodoContrato)
                        .arg(row->Tag)
                        .arg(row->CheckBoxIsAtivo->isChecked());
        list.sort();
        return list;
    }
    // Member 1101 or plan 1660 opened, its check-list's group shown.
    TCheckListAberta abrirCheckList(TCheckList ALista)
    {
        TCheckListAberta lista = abrirRegistroCheckList(ALista);
        if (lista.Sub)
            showGroup(lista.Sub, lista.Grupo);
        return lista;
    }
    // Member 1101 or plan 1660 opened, its check-list's group not shown yet.
    TCheckListAberta abrirRegistroCheckList(TCheckList ALista)
    {
        TCheckListAberta lista;
        if (ALista == TCheckList::PlanosDoMembro) {
            TFormSubCadastroDependenteContrato *membros = form->FormDependenteContrato;
            auto *membro = linha<TDependenteContratoFrameAdapter>(membros, "1101");
            if (!membro) {
                ADD_FAILURE() << "no member 1101";
                return lista;
            }
            membro->SpeedButtonEdit->click();
            waitIdle();
            lista = { membros,
                      membros->VertScrollBoxPlanoDependenteContrato,
                      QStringLiteral("Vincular Planos"),
                      membros->ButtonMarcar,
                      membros->ButtonDesmarcar,
                      { membros } };
        } else {
            abrirPeriodo(QStringLiteral("1650"));
            abrirPlano(QStringLiteral("1660"));
            TFormSubCadastroPlanoPeriodoContrato *planos = form->FormPlanoPeriodoContrato;
            lista = { planos,
                      planos->VertScrollBoxPlanoDependenteContrato,
                      QStringLiteral("Vincular Dependentes"),
                      planos->ButtonMarcar,
                      planos->ButtonDesmarcar,
                      { planos, form->FormPeriodoContrato } };
        }
        EXPECT_FALSE(lista.Desmarcar->isVisible());
        return lista;
    }
    // The sub-forms' saves, innermost first, then the contract's; the contract's answer first.
    void salvarTudo(const std::vector<TFormBaseMetodoCadastro *> &ASubForms)
    {
        for (TFormBaseMetodoCadastro *sub : ASubForms) {
            sub->SpeedButtonSalvar->click();
            waitIdle();
        }
        dialogs.clearMessages();
        salvar();
        EXPECT_EQ(dialogs.messageTexts().value(0), kSuccess)
            << dialogs.messageTexts().join(u'|').toStdString();
    }
};

class FormCadastroContratoVinculosTest : public FormCadastroContrato750Test,
                                         public ::testing::WithParamInterface<TCasoVinculos>
{
};

TEST_P(FormCadastroContratoVinculosTest, RemovedRowsTakeTheirMemberPlanLinksToTheRemoveList)
{
    abrirComVinculos();
    ASSERT_EQ(form->PlanoDependentePresenter()->DataSetInfo().RecordCount(), 4);

    dialogs.answerQuestion(kYes);
    switch (GetParam().Remocao) {
    case TRemocao::Membro: {
        auto *row = linha<TDependenteContratoFrameAdapter>(form->FormDependenteContrato, "1101");
        ASSERT_NE(row, nullptr);
        row->SpeedButtonRemove->click();
        break;
    }
    case TRemocao::Plano: {
        showGroup(form, QStringLiteral("Planos Vigentes"));
        auto *periodo = linha<TPeriodoContratoFrameAdapter>(form->FormPeriodoContrato, "1651");
        ASSERT_NE(periodo, nullptr);
        periodo->SpeedButtonEdit->click();
        waitIdle();
        auto *row
            = linha<TPlanoPeriodoContratoFrameAdapter>(form->FormPlanoPeriodoContrato, "1661");
        ASSERT_NE(row, nullptr);
        row->SpeedButtonRemove->click();
        waitIdle();
        form->FormPeriodoContrato->SpeedButtonRetornar->click();
        break;
    }
    case TRemocao::Periodo: {
        showGroup(form, QStringLiteral("Planos Vigentes"));
        auto *row = linha<TPeriodoContratoFrameAdapter>(form->FormPeriodoContrato, "1651");
        ASSERT_NE(row, nullptr);
        row->SpeedButtonRemove->click();
        break;
    }
    }
    waitIdle();
    ASSERT_EQ(dialogs.messageTexts(), QStringList { QStringLiteral("QUESTION:Remover registro?") });

    dialogs.clearMessages();
    salvar();
    ASSERT_EQ(dialogs.messageTexts().value(0), kSuccess)
        << dialogs.messageTexts().join(u'|').toStdString();
    const QJsonObject body = lastPost();
    EXPECT_EQ(ids(body.value("removePlanoDependenteContratos")), GetParam().LinksRemovidos);
    EXPECT_EQ(ids(body.value("planoDependenteContratos"), "id"), GetParam().LinksEnviados);
}

const TCasoVinculos kCasosVinculos[] = {
    { "Member", TRemocao::Membro, { 1671, 1672 }, { 1670, 1673 } },
    { "PlanOfAPeriod", TRemocao::Plano, { 1672, 1673 }, { 1670, 1671 } },
    { "Period", TRemocao::Periodo, { 1672, 1673 }, { 1670, 1671 } },
};

INSTANTIATE_TEST_SUITE_P(Remocoes,
                         FormCadastroContratoVinculosTest,
                         ::testing::ValuesIn(kCasosVinculos),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// Both periods sell plan 700: a new member is offered the plans of every period, whichever
// period the clerk opened last, and the contract sends one link of it to each.
TEST_F(FormCadastroContrato750Test, NewMemberIsOfferedThePlansOfEveryPeriodAndLinkedToEachOnce)
{
    abrirComVinculos(700);
    abrirPeriodo(QStringLiteral("1651"));
    form->FormPeriodoContrato->SpeedButtonRetornar->click();
    waitIdle();

    novoMembro(500);
    showGroup(form->FormDependenteContrato, QStringLiteral("Vincular Planos"));
    QList<qint64> oferecidos;
    for (TPlanoDependenteContratoFrameAdapter *row :
         linhasVinculo(form->FormDependenteContrato->VertScrollBoxPlanoDependenteContrato)) {
        EXPECT_TRUE(row->CheckBoxIsAtivo->isChecked());
        oferecidos << row->IdPlanoPeriodoContrato;
    }
    std::sort(oferecidos.begin(), oferecidos.end());
    EXPECT_EQ(oferecidos, (QList<qint64> { 1660, 1661 }));
    // A member not saved yet has no saved links to read.
    EXPECT_EQ(demo.backend().count("GET", "/plano-dependente-contrato/dependente-contrato/0"), 0u);

    // The saved plan opened and saved after the member finds the member's link, not a second.
    form->FormDependenteContrato->SpeedButtonSalvar->click();
    waitIdle();
    abrirPeriodo(QStringLiteral("1650"));
    abrirPlano(QStringLiteral("1660"));
    salvarTudo({ form->FormPlanoPeriodoContrato, form->FormPeriodoContrato });
    const QJsonObject body = lastPost();
    EXPECT_EQ(planosDaPessoa(body, 500), (QList<qint64> { 1660, 1661 }));
    EXPECT_EQ(planosDaPessoa(body, 4), (QList<qint64> { 1660, 1661 }));
    EXPECT_TRUE(body.value("removePlanoDependenteContratos")
                    .toObject()
                    .value("listHelper")
                    .toArray()
                    .isEmpty());
}

// A new plan covers every member of the contract, also those the members' search hides.
TEST_F(FormCadastroContrato750Test, NewPlanCoversEveryMemberWhateverTheMembersSearchShows)
{
    abrirComVinculos();
    TFormSubCadastroDependenteContrato *membros = form->FormDependenteContrato;
    membros->EditPesquisar->setText(QStringLiteral("CARLOS"));
    membros->SearchEditButtonPesquisar->click();
    waitIdle();
    ASSERT_EQ(rowsOf<TDependenteContratoFrameAdapter>(membros).size(), 1);

    abrirPeriodo(QStringLiteral("1650"));
    TFormSubCadastroPlanoPeriodoContrato *planos = form->FormPlanoPeriodoContrato;
    planos->SpeedButtonNovo->click();
    waitIdle();
    planos->PresenterSubCadastro()
        ->FindItemControl(QStringLiteral("EditPlano"))
        ->SetValueControl(QStringLiteral("702"));
    planos->PresenterSubCadastro()
        ->FindItemControl(QStringLiteral("EditColaborador"))
        ->SetValueControl(QStringLiteral("500"));
    waitIdle();
    showGroup(planos, QStringLiteral("Vincular Dependentes"));
    QStringList cobertos;
    for (TPlanoDependenteContratoFrameAdapter *row :
         linhasVinculo(planos->VertScrollBoxPlanoDependenteContrato))
        if (row->CheckBoxIsAtivo->isChecked())
            cobertos << QString::number(row->IdPessoa);
    cobertos.sort();
    EXPECT_EQ(cobertos, (QStringList { "2", "4", "5" }));
    EXPECT_EQ(demo.backend().count("GET", "/plano-dependente-contrato/plano-periodo-contrato/0"),
              0u);

    // "Verificamos que um novo plano foi inserido" is answered no.
    dialogs.answerQuestions({ kNo });
    salvarTudo({ planos, form->FormPeriodoContrato });
    const QJsonObject body = lastPost();
    for (const qint64 pessoa : { 2, 4, 5 }) {
        int novos = 0;
        for (const QJsonValue &item :
             body.value("planoDependenteContratos").toObject().value("listHelper").toArray())
            novos += item.toObject().value("idPessoa").toInteger() == pessoa
                && item.toObject().value("idPlano").toInteger() == 702;
        EXPECT_EQ(novos, 1) << "person " << pessoa;
    }
}

// Every plan a body names, wherever it stands (a period's plans, the members' links).
void planosNomeados(const QJsonValue &AValue, QList<qint64> &APlanos)
{
    if (AValue.isArray()) {
        for (const QJsonValue &item : AValue.toArray())
            planosNomeados(item, APlanos);
    } else if (AValue.isObject()) {
        const QJsonObject object = AValue.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key() == QLatin1String("idPlano"))
                APlanos << it.value().toInteger();
            else
                planosNomeados(it.value(), APlanos);
        }
    }
}

// The seed's plan 702 ended on 31/12/2024: typed by its id into a period's "Plano" it is refused
// as the plan search leaves it out, and the contract saved afterwards carries no such plan.
TEST_F(FormCadastroContrato750Test, AnEndedPlanTypedIntoAPeriodIsRefusedAndNeverSaved)
{
    abrirComVinculos();
    abrirPeriodo(QStringLiteral("1650"));
    TFormSubCadastroPlanoPeriodoContrato *planos = form->FormPlanoPeriodoContrato;
    planos->SpeedButtonNovo->click();
    waitIdle();
    const auto digitar = [](TEdit *AEdit, const QString &AText) {
        AEdit->setFocus();
        AEdit->clear();
        typeText(AEdit, AText);
        pressKey(AEdit, Qt::Key_Return);
        waitIdle();
    };
    dialogs.clearMessages();

    digitar(planos->EditPlano, QStringLiteral("702"));
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Informações não localizadas.") });
    EXPECT_EQ(planos->IdPlano(), 0);
    EXPECT_EQ(planos->EditValorPlano->text(), QString());

    // The clerk types a plan still sold instead.
    digitar(planos->EditPlano, QStringLiteral("701"));
    EXPECT_EQ(planos->IdPlano(), 701);
    planos->PresenterSubCadastro()
        ->FindItemControl(QStringLiteral("EditColaborador"))
        ->SetValueControl(QStringLiteral("500"));
    waitIdle();
    dialogs.answerQuestions({ kNo });
    salvarTudo({ planos, form->FormPeriodoContrato });
    QList<qint64> nomeados;
    planosNomeados(lastPost(), nomeados);
    EXPECT_TRUE(nomeados.contains(701));
    EXPECT_FALSE(nomeados.contains(702));
}

// A period sold on plan 702 before it ended keeps it: the plan opened, another of its fields
// changed and saved, the contract is saved with plan 702 as stored.
TEST_F(FormCadastroContrato750Test, AStoredPlanThatHasEndedIsSavedAgainWithAnotherFieldChanged)
{
    abrirComVinculos(702);
    abrirPeriodo(QStringLiteral("1651"));
    abrirPlano(QStringLiteral("1661"));
    TFormSubCadastroPlanoPeriodoContrato *planos = form->FormPlanoPeriodoContrato;
    ASSERT_EQ(planos->IdPlano(), 702);
    dialogs.clearMessages();
    planos->EditParcelaInicial->setFocus();
    planos->EditParcelaInicial->clear();
    typeText(planos->EditParcelaInicial, QStringLiteral("2"));
    pressKey(planos->EditParcelaInicial, Qt::Key_Tab);
    waitIdle();
    dialogs.answerAllQuestions(kNo);
    salvarTudo({ planos, form->FormPeriodoContrato });
    QList<qint64> nomeados;
    planosNomeados(lastPost(), nomeados);
    EXPECT_TRUE(nomeados.contains(702));
    EXPECT_FALSE(
        dialogs.messageTexts().contains(QStringLiteral("WARNING:Informações não localizadas.")));
}

// The check-lists of a saved plan ("Vincular Dependentes") and of a saved member ("Vincular
// Planos"): the links ticked, what is not linked offered unticked, the select buttons above the
// rows while the group shows; "Desmarcar Todos" ends every saved link of the list.
struct TCasoCheckList
{
    const char *Nome;
    TCheckList Lista;
    QStringList Linhas; // "what the row ties:link id:ticked"
    QList<qint64> LinksRemovidos;
    QList<qint64> LinksEnviados;
};

void PrintTo(const TCasoCheckList &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

class FormCadastroContratoCheckListTest : public FormCadastroContrato750Test,
                                          public ::testing::WithParamInterface<TCasoCheckList>
{
};

TEST_P(FormCadastroContratoCheckListTest, SelectButtonsStandAboveTheRowsAndEndEveryLink)
{
    principal->resize(1366, 768);
    abrirComVinculos();
    const TCheckListAberta lista = abrirCheckList(GetParam().Lista);
    ASSERT_TRUE(lista.Sub);
    QApplication::processEvents();

    QStringList linhas;
    for (TPlanoDependenteContratoFrameAdapter *row : linhasVinculo(lista.Box))
        linhas << QStringLiteral("%1:%2:%3")
                      .arg(GetParam().Lista == TCheckList::MembrosDoPlano
                               ? row->IdPessoa
                               : row->IdPlanoPeriodoContrato)
                      .arg(row->Tag)
                      .arg(row->CheckBoxIsAtivo->isChecked());
    linhas.sort();
    EXPECT_EQ(linhas, GetParam().Linhas);
    const QRect janela = principal->rect();
    QRect anterior;
    for (TSpeedButton *button : { lista.Marcar, lista.Desmarcar }) {
        ASSERT_TRUE(button->isVisible() && button->isEnabled())
            << button->objectName().toStdString();
        const QRect onde(button->mapTo(principal.get(), QPoint(0, 0)), button->size());
        EXPECT_TRUE(janela.contains(onde)) << button->objectName().toStdString();
        EXPECT_FALSE(onde.intersects(anterior));
        anterior = onde;
    }

    lista.Desmarcar->click();
    showGroup(lista.Sub, QStringLiteral("Informações Iniciais"));
    EXPECT_FALSE(lista.Desmarcar->isVisible());
    salvarTudo(lista.Salvos);
    const QJsonObject body = lastPost();
    EXPECT_EQ(ids(body.value("removePlanoDependenteContratos")), GetParam().LinksRemovidos);
    EXPECT_EQ(ids(body.value("planoDependenteContratos"), "id"), GetParam().LinksEnviados);
}

const TCasoCheckList kCasosCheckList[] = {
    { "MembersOfASavedPlan",
      TCheckList::MembrosDoPlano,
      { "2:1670:1", "4:1671:1", "5:0:0" },
      { 1670, 1671 },
      { 1672, 1673 } },
    { "PlansOfASavedMember",
      TCheckList::PlanosDoMembro,
      { "1660:1671:1", "1661:1672:1" },
      { 1671, 1672 },
      { 1670, 1673 } },
};

INSTANTIATE_TEST_SUITE_P(Listas,
                         FormCadastroContratoCheckListTest,
                         ::testing::ValuesIn(kCasosCheckList),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// A saved plan opened shows its values as money.
TEST_F(FormCadastroContrato750Test, OpenedPlanShowsItsValuesAsMoney)
{
    abrirComVinculos();
    abrirPeriodo(QStringLiteral("1650"));
    abrirPlano(QStringLiteral("1660"));
    EXPECT_EQ(form->FormPlanoPeriodoContrato->EditValorPlano->text(), QStringLiteral("150,00"));
    EXPECT_EQ(form->FormPlanoPeriodoContrato->EditValorParcela->text(), QStringLiteral("79,90"));
}

// Removing the plan of the second period: the contract services of a plan the first period
// still sells stay; those of a plan no other period sells go.
struct TCasoAdicionais
{
    const char *Nome;
    int PlanoSegundoPeriodo;
    QList<qint64> Removidos;
    QList<qint64> Enviados;
};

void PrintTo(const TCasoAdicionais &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

class FormCadastroContratoAdicionaisTest : public FormCadastroContrato750Test,
                                           public ::testing::WithParamInterface<TCasoAdicionais>
{
};

TEST_P(FormCadastroContratoAdicionaisTest, RemovedPlanTakesOnlyTheAddOnsNoOtherPeriodSells)
{
    abrirComVinculos(
        GetParam().PlanoSegundoPeriodo,
        QJsonArray { servicoContrato(1680, 405, 700), servicoContrato(1681, 1000, 701) });
    abrirPeriodo(QStringLiteral("1651"));
    auto *row = linha<TPlanoPeriodoContratoFrameAdapter>(form->FormPlanoPeriodoContrato, "1661");
    ASSERT_NE(row, nullptr);
    dialogs.answerQuestion(kYes);
    row->SpeedButtonRemove->click();
    waitIdle();
    salvarTudo({ form->FormPeriodoContrato });
    const QJsonObject body = lastPost();
    EXPECT_EQ(ids(body.value("removeServicoContratos")), GetParam().Removidos);
    EXPECT_EQ(ids(body.value("servicoContratos"), "id"), GetParam().Enviados);
}

const TCasoAdicionais kCasosAdicionais[] = {
    { "PlanAlsoSoldByTheFirstPeriod", 700, {}, { 1680, 1681 } },
    { "PlanSoldByNoOtherPeriod", 701, { 1681 }, { 1680 } },
};

INSTANTIATE_TEST_SUITE_P(Planos,
                         FormCadastroContratoAdicionaisTest,
                         ::testing::ValuesIn(kCasosAdicionais),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// The plan of period 1650 (plan 700, whose add-on service 405 the contract holds as 1680) saved
// again untouched: the contract's services go as they were read, also once the clerk removed
// 1680 on purpose. A plan already in the contract brings none of its add-ons back.
struct TCasoAdicionalDoPlano
{
    const char *Nome;
    bool RemoveAntes;
    QList<qint64> Removidos;
    QStringList Enviados; // "id:service"
};

void PrintTo(const TCasoAdicionalDoPlano &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

class FormCadastroContratoAdicionalDoPlanoTest
    : public FormCadastroContrato750Test,
      public ::testing::WithParamInterface<TCasoAdicionalDoPlano>
{
};

TEST_P(FormCadastroContratoAdicionalDoPlanoTest, AStoredPlanSavedAgainBringsNoAddOnBack)
{
    abrirComVinculos(701, QJsonArray { servicoContrato(1680, 405, 700) });
    if (GetParam().RemoveAntes) {
        showGroup(form, QStringLiteral("Adicionais do Contrato"));
        auto *row = linha<TServicoContratoFrameAdapter>(form->FormServicoContrato, "1680");
        ASSERT_NE(row, nullptr);
        dialogs.answerQuestion(kYes);
        row->SpeedButtonRemove->click();
        waitIdle();
    }
    abrirPeriodo(QStringLiteral("1650"));
    abrirPlano(QStringLiteral("1660"));
    salvarTudo({ form->FormPlanoPeriodoContrato, form->FormPeriodoContrato });

    const QJsonObject body = lastPost();
    EXPECT_EQ(ids(body.value("removeServicoContratos")), GetParam().Removidos);
    QStringList servicos;
    for (const QJsonValue &item :
         body.value("servicoContratos").toObject().value("listHelper").toArray())
        servicos << QStringLiteral("%1:%2")
                        .arg(item.toObject().value("id").toInteger())
                        .arg(item.toObject().value("idServico").toInteger());
    EXPECT_EQ(servicos, GetParam().Enviados);
}

const TCasoAdicionalDoPlano kCasosAdicionalDoPlano[] = {
    { "AddOnKept", false, {}, { "1680:405" } },
    { "AddOnRemovedOnPurpose", true, { 1680 }, {} },
};

INSTANTIATE_TEST_SUITE_P(Adicionais,
                         FormCadastroContratoAdicionalDoPlanoTest,
                         ::testing::ValuesIn(kCasosAdicionalDoPlano),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// Stored link 1671 unticked in member 1101's "Vincular Planos", or in plan 1660's "Vincular
// Dependentes": an edit left with "Retornar" removes nothing (opened again it shows the link
// ticked, and the contract sends it as it was read); an edit saved moves it into the contract's
// removed links.
struct TCasoDesmarcado
{
    const char *Nome;
    TCheckList Lista;
    bool Salva;
};

void PrintTo(const TCasoDesmarcado &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

class FormCadastroContratoDesmarcadoTest : public FormCadastroContrato750Test,
                                           public ::testing::WithParamInterface<TCasoDesmarcado>
{
};

TEST_P(FormCadastroContratoDesmarcadoTest, OnlyASavedEditRemovesTheLinkItUnticked)
{
    abrirComVinculos();
    const QStringList lido = guardados({ 1671 });
    TCheckListAberta lista = abrirCheckList(GetParam().Lista);
    ASSERT_TRUE(lista.Sub);
    TPlanoDependenteContratoFrameAdapter *row = linhaVinculo(lista.Box, 1671);
    ASSERT_NE(row, nullptr);
    row->CheckBoxIsAtivo->setChecked(false);
    auto *contrato = static_cast<TContratoPresenter *>(form->Presenter());
    EXPECT_TRUE(contrato->ListRemovePlanoDependenteContrato.isEmpty());

    if (!GetParam().Salva) {
        lista.Sub->SpeedButtonRetornar->click();
        waitIdle();
        EXPECT_TRUE(dialogs.messageTexts().isEmpty())
            << dialogs.messageTexts().join(u'|').toStdString();
        // Opened again: the stored link as it was.
        if (GetParam().Lista == TCheckList::PlanosDoMembro)
            abrirRegistroCheckList(GetParam().Lista);
        else
            abrirPlano(QStringLiteral("1660"));
        showGroup(lista.Sub, lista.Grupo);
        row = linhaVinculo(lista.Box, 1671);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->CheckBoxIsAtivo->isChecked());
        lista.Sub->SpeedButtonRetornar->click();
        waitIdle();
        // Left to save: the period the plan was opened in.
        lista.Salvos.erase(lista.Salvos.begin());
    }
    salvarTudo(lista.Salvos);

    const QJsonObject body = lastPost();
    if (GetParam().Salva) {
        EXPECT_EQ(ids(body.value("removePlanoDependenteContratos")), QList<qint64> { 1671 });
        EXPECT_TRUE(vinculo(body, 1671).isEmpty());
    } else {
        EXPECT_TRUE(ids(body.value("removePlanoDependenteContratos")).isEmpty());
        EXPECT_EQ(enviados(body, { 1671 }), lido);
    }
}

const TCasoDesmarcado kCasosDesmarcado[] = {
    { "MemberLeft", TCheckList::PlanosDoMembro, false },
    { "PlanLeft", TCheckList::MembrosDoPlano, false },
    { "MemberSaved", TCheckList::PlanosDoMembro, true },
    { "PlanSaved", TCheckList::MembrosDoPlano, true },
};

INSTANTIATE_TEST_SUITE_P(Desmarcados,
                         FormCadastroContratoDesmarcadoTest,
                         ::testing::ValuesIn(kCasosDesmarcado),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// Member 1101's check-list shown, then plan 1660 removed from its period: the member's save, done
// by the contract's, does not bring the removed plan's link back.
TEST_F(FormCadastroContrato750Test, AnOpenMembersCheckListDoesNotBringBackARemovedPlansLink)
{
    abrirComVinculos();
    const TCheckListAberta membro = abrirCheckList(TCheckList::PlanosDoMembro);
    ASSERT_TRUE(membro.Sub);
    ASSERT_NE(linhaVinculo(membro.Box, 1671), nullptr);
    abrirPeriodo(QStringLiteral("1650"));
    auto *plano = linha<TPlanoPeriodoContratoFrameAdapter>(form->FormPlanoPeriodoContrato, "1660");
    ASSERT_NE(plano, nullptr);
    dialogs.answerQuestion(kYes);
    plano->SpeedButtonRemove->click();
    waitIdle();

    salvarTudo({});
    const QJsonObject body = lastPost();
    EXPECT_EQ(ids(body.value("removePlanoDependenteContratos")), (QList<qint64> { 1670, 1671 }));
    EXPECT_EQ(ids(body.value("planoDependenteContratos"), "id"), (QList<qint64> { 1672, 1673 }));
}

// The end date and reason typed in a link row of either check-list outlive a switch of group
// and reach the contract's save. A row writes into its own line of the check-list's whole work
// table, whatever filter that table holds, and leaves the filter as it found it.

struct TCasoDatasVinculo
{
    const char *Nome;
    TCheckList Lista;
};

void PrintTo(const TCasoDatasVinculo &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

class FormCadastroContratoDatasVinculoTest : public FormCadastroContrato750Test,
                                             public ::testing::WithParamInterface<TCasoDatasVinculo>
{
};

TEST_P(FormCadastroContratoDatasVinculoTest, TypedEndAndReasonOutliveASwitchOfGroup)
{
    abrirComVinculos();
    const TCheckListAberta lista = abrirCheckList(GetParam().Lista);
    ASSERT_TRUE(lista.Sub);
    TPlanoDependenteContratoFrameAdapter *row = linhaVinculo(lista.Box, 1671);
    ASSERT_NE(row, nullptr);
    auto *checkList = dynamic_cast<TFormBaseSubCadastroVinculoPlano *>(lista.Sub);
    ASSERT_NE(checkList, nullptr);
    TMemTable &trabalho = checkList->PlanoDependenteContratoPresenter()->DataSetInfo();
    const QString semLinhas = QStringLiteral("ID_PESSOA = -1");
    trabalho.SetFilter(semLinhas);
    trabalho.SetFiltered(true);
    row->FindItemControl(QStringLiteral("DateEditDataFinal"))
        ->SetValueControl(QStringLiteral("31/12/2025"));
    row->FindItemControl(QStringLiteral("EditMotivo"))->SetValueControl(QStringLiteral("4"));
    waitIdle();
    ASSERT_EQ(row->EditMotivo->text(), QStringLiteral("FINAL DE CONTRATO"));
    EXPECT_EQ(trabalho.Filter(), semLinhas);
    EXPECT_TRUE(trabalho.Filtered());
    QStringList finais;
    ForEachWholeRow(trabalho, [&] {
        if (trabalho.FieldByName(QStringLiteral("ID"))->AsLargeInt() == 1671)
            finais << trabalho.FieldByName(QStringLiteral("DATA_FINAL"))->DisplayText();
    });
    EXPECT_EQ(finais, QStringList { QStringLiteral("31/12/2025") });
    trabalho.SetFilter(QString());
    trabalho.SetFiltered(false);

    showGroup(lista.Sub, QStringLiteral("Informações Iniciais"));
    showGroup(lista.Sub, lista.Grupo);
    row = linhaVinculo(lista.Box, 1671);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->DateEditDataFinal->text(), QStringLiteral("31/12/2025"));
    EXPECT_EQ(row->EditMotivo->text(), QStringLiteral("FINAL DE CONTRATO"));

    salvarTudo(lista.Salvos);
    const QJsonObject link = vinculo(lastPost(), 1671);
    EXPECT_EQ(link.value("dataFinal").toString(), QStringLiteral("2025-12-31T00:00:00.000Z"));
    EXPECT_EQ(link.value("idMotivo").toInteger(), 4);
    EXPECT_EQ(link.value("dataInicial").toString(), QStringLiteral("2024-03-15T00:00:00.000Z"));
}

// A link row's reason typed without Enter is looked up by the save before any link is written:
// the link goes with the reason, never with none beside its text.
TEST_P(FormCadastroContratoDatasVinculoTest, AReasonTypedWithoutEnterGoesWithItsLink)
{
    abrirComVinculos();
    const TCheckListAberta lista = abrirCheckList(GetParam().Lista);
    ASSERT_TRUE(lista.Sub);
    TPlanoDependenteContratoFrameAdapter *row = linhaVinculo(lista.Box, 1671);
    ASSERT_NE(row, nullptr);
    row->FindItemControl(QStringLiteral("DateEditDataFinal"))
        ->SetValueControl(QStringLiteral("31/12/2025"));
    row->EditMotivo->setFocus();
    row->EditMotivo->clear();
    typeText(row->EditMotivo, QStringLiteral("4"));
    ASSERT_EQ(row->FindItemControl(QStringLiteral("EditMotivo"))->Id, 0);

    salvarTudo(lista.Salvos);
    const QJsonObject link = vinculo(lastPost(), 1671);
    EXPECT_EQ(link.value("idMotivo").toInteger(), 4);
    EXPECT_EQ(link.value("dataFinal").toString(), QStringLiteral("2025-12-31T00:00:00.000Z"));
}

// The start date of a link row typed in part ("05/10" of it), then its end date typed whole: the
// row writes the end into its link while the start is still being typed, without a word, and
// the end outlives a switch of group.
TEST_P(FormCadastroContratoDatasVinculoTest,
       AnEndTypedBesideAStartTypedInPartOutlivesASwitchOfGroup)
{
    abrirComVinculos();
    const TCheckListAberta lista = abrirCheckList(GetParam().Lista);
    ASSERT_TRUE(lista.Sub);
    TPlanoDependenteContratoFrameAdapter *row = linhaVinculo(lista.Box, 1671);
    ASSERT_NE(row, nullptr);
    dialogs.clearMessages();

    const auto digitar = [](TDateEdit *AData, const QString &ADigitos) {
        AData->setIsEmpty(true);
        AData->setFocus();
        AData->setCursorPosition(0);
        typeText(AData, ADigitos);
    };
    digitar(row->DateEditDataInicial, QStringLiteral("0510"));
    ASSERT_EQ(row->DateEditDataInicial->displayText(), QStringLiteral("05/10/____"));
    digitar(row->DateEditDataFinal, QStringLiteral("31122025"));
    waitIdle();
    ASSERT_EQ(row->DateEditDataFinal->text(), QStringLiteral("31/12/2025"));
    EXPECT_EQ(dialogs.messageTexts(), QStringList());

    showGroup(lista.Sub, QStringLiteral("Informações Iniciais"));
    showGroup(lista.Sub, lista.Grupo);
    row = linhaVinculo(lista.Box, 1671);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->DateEditDataFinal->text(), QStringLiteral("31/12/2025"));
    EXPECT_EQ(dialogs.messageTexts(), QStringList());
}

// A date typed in part in a link row is no end of the link: the row's save and the contract's
// refuse it naming the field, and the contract is not sent.
TEST_P(FormCadastroContratoDatasVinculoTest, ADateTypedInPartIsRefusedAndTheContractIsNotSent)
{
    abrirComVinculos();
    const TCheckListAberta lista = abrirCheckList(GetParam().Lista);
    ASSERT_TRUE(lista.Sub);
    for (const bool final : { true, false }) {
        TPlanoDependenteContratoFrameAdapter *row = linhaVinculo(lista.Box, 1671);
        ASSERT_NE(row, nullptr);
        TDateEdit *data = final ? row->DateEditDataFinal : row->DateEditDataInicial;
        const QString antes = data->text();
        data->setIsEmpty(true);
        data->setFocus();
        data->setCursorPosition(0);
        typeText(data, QStringLiteral("311220"));
        ASSERT_EQ(data->displayText(), QStringLiteral("31/12/20__"));
        const QString mensagem = final
            ? QStringLiteral("WARNING:O campo Data Final não possui um valor válido.")
            : QStringLiteral("WARNING:O campo Data Inicial não possui um valor válido.");

        // The row's own save first, or the contract's at once.
        if (!final) {
            dialogs.clearMessages();
            lista.Sub->SpeedButtonSalvar->click();
            waitIdle();
            EXPECT_TRUE(dialogs.messageTexts().contains(mensagem))
                << dialogs.messageTexts().join(u'|').toStdString();
        }

        dialogs.clearMessages();
        salvar();
        EXPECT_TRUE(dialogs.messageTexts().contains(mensagem))
            << dialogs.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(demo.backend().count("POST", "/contrato/complex"), 0u);
        if (antes.isEmpty())
            data->setIsEmpty(true);
        else
            data->setDate(StrToDate(antes));
    }
}

const TCasoDatasVinculo kCasosDatasVinculo[] = {
    { "PlansOfAMember", TCheckList::PlanosDoMembro },
    { "MembersOfAPlan", TCheckList::MembrosDoPlano },
};

INSTANTIATE_TEST_SUITE_P(Listas,
                         FormCadastroContratoDatasVinculoTest,
                         ::testing::ValuesIn(kCasosDatasVinculo),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// A plan's save refused for a link's date typed in part leaves no mark behind: once the clerk
// undoes what was typed and saves the plan and the contract, no member is given an end date the
// plan never saved, and no occurrence is demanded for a reason the plan never saved.
struct TCasoPlanoRecusado
{
    const char *Nome;
    // What the clerk types in plan 1660 before the refused save, and how it is undone after.
    void (*Digitar)(TFormSubCadastroPlanoPeriodoContrato &);
    void (*Desfazer)(TFormSubCadastroPlanoPeriodoContrato &);
};

void PrintTo(const TCasoPlanoRecusado &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

class FormCadastroContratoPlanoRecusadoTest
    : public FormCadastroContrato750Test,
      public ::testing::WithParamInterface<TCasoPlanoRecusado>
{
};

TEST_P(FormCadastroContratoPlanoRecusadoTest, ARefusedPlanSaveLeavesNoMarkForTheContract)
{
    // A closing reason of plans whose text asks for a cancellation occurrence.
    QJsonArray motivos = demo.store().rows(QStringLiteral("/motivo"));
    motivos.append(QJsonObject { { "id", 905 },
                                 { "listaTipoMotivo", 16 },
                                 { "descricao", "CANCELAMENTO A PEDIDO" },
                                 { "codigoTipoMotivo", "09" } });
    demo.store().seed(QStringLiteral("/motivo"), motivos);
    abrirComVinculos();
    const TCheckListAberta lista = abrirCheckList(TCheckList::MembrosDoPlano);
    ASSERT_TRUE(lista.Sub);
    TFormSubCadastroPlanoPeriodoContrato &plano = *form->FormPlanoPeriodoContrato;
    GetParam().Digitar(plano);
    TPlanoDependenteContratoFrameAdapter *row = linhaVinculo(lista.Box, 1671);
    ASSERT_NE(row, nullptr);
    row->DateEditDataFinal->setIsEmpty(true);
    row->DateEditDataFinal->setFocus();
    row->DateEditDataFinal->setCursorPosition(0);
    typeText(row->DateEditDataFinal, QStringLiteral("311220"));
    dialogs.clearMessages();
    dialogs.answerAllQuestions(kYes);
    plano.SpeedButtonSalvar->click();
    waitIdle();
    ASSERT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:O campo Data Final não possui um valor "
                                           "válido.") });

    // Undone, the plan saved, then the period and the contract.
    GetParam().Desfazer(plano);
    row = linhaVinculo(lista.Box, 1671);
    ASSERT_NE(row, nullptr);
    row->DateEditDataFinal->setIsEmpty(true);
    dialogs.clearMessages();
    // An occurrence view shown is closed empty: the save then says it is missing.
    bool ocorrenciaPedida = false;
    QTimer responder;
    QObject::connect(&responder, &QTimer::timeout, [&ocorrenciaPedida] {
        for (QWidget *widget : QApplication::allWidgets())
            if (auto *view = dynamic_cast<TFormSubViewOcorrenciaManual *>(widget);
                view && view->MemoOcorrencia->isVisible()) {
                ocorrenciaPedida = true;
                view->ExecuteProcCloseForm();
                return;
            }
    });
    responder.start(5);
    salvarTudo(lista.Salvos);
    responder.stop();
    EXPECT_FALSE(ocorrenciaPedida);
    EXPECT_FALSE(dialogs.messageTexts().contains(QStringLiteral(
        "QUESTION:Verificamos que a data final do(s) dependente(s) está sem data final\r\n"
        "Deseja atualizar a data final do(s) dependente(s) com a data final do plano?")))
        << dialogs.messageTexts().join(u'|').toStdString();
    const QJsonObject body = lastPost();
    ASSERT_FALSE(body.isEmpty());
    QStringList baixas;
    for (const QJsonValue &membro : listOf(body, "dependenteContratos"))
        baixas << QString::number(membro.toObject().value("id").toInteger()) + u':'
                + membro.toObject().value("dataBaixa").toString();
    EXPECT_FALSE(baixas.join(u'|').contains(QStringLiteral("2027-12-31")))
        << baixas.join(u'|').toStdString();
    EXPECT_EQ(body.value("ocorrenciaManual").toString(), QString());
}

const TCasoPlanoRecusado kCasosPlanoRecusado[] = {
    { "EndDateTyped",
      [](TFormSubCadastroPlanoPeriodoContrato &APlano) {
          APlano.DateEditDataFinal->setDate(EncodeDate(2027, 12, 31));
      },
      [](TFormSubCadastroPlanoPeriodoContrato &APlano) {
          APlano.DateEditDataFinal->setIsEmpty(true);
      } },
    { "CancellationReasonChosen",
      [](TFormSubCadastroPlanoPeriodoContrato &APlano) {
          APlano.Presenter()
              ->FindItemControl(QStringLiteral("EditMotivo"))
              ->SetValueControl(QStringLiteral("905"));
          waitIdle();
          ASSERT_EQ(APlano.EditMotivo->text(), QStringLiteral("CANCELAMENTO A PEDIDO"));
      },
      [](TFormSubCadastroPlanoPeriodoContrato &APlano) {
          APlano.Presenter()->FindItemControl(QStringLiteral("EditMotivo"))->Clear();
      } },
};

INSTANTIATE_TEST_SUITE_P(Casos,
                         FormCadastroContratoPlanoRecusadoTest,
                         ::testing::ValuesIn(kCasosPlanoRecusado),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// A clerk who may change a contract but not start one: "Novo" over contract 750 is refused and
// changes nothing of it, so its save still asks about the value the back end now prices, and
// the members still belong to a stored contract.
class FormCadastroContratoSemInclusaoTest : public FormCadastroContratoGravacaoTest
{
protected:
    FormCadastroContratoSemInclusaoTest()
    {
        m_login = QStringLiteral("atendente");
        m_senha = QStringLiteral("atendente1234");
        // The clerk's profile (2) on the contract window (752): everything but "Inserir".
        QJsonArray linhas = demo.store().rows(QStringLiteral("/formulario-perfil-permissao"));
        linhas.append(QJsonObject { { "id", 90 },
                                    { "idPerfilPermissao", 2 },
                                    { "idFormulario", 752 },
                                    { "editar", true },
                                    { "inserir", false },
                                    { "remover", true },
                                    { "movimentar", true },
                                    { "visualizar", true },
                                    { "permissaoExtra1", true },
                                    { "permissaoExtra2", true },
                                    { "permissaoExtra3", true } });
        demo.store().seed(QStringLiteral("/formulario-perfil-permissao"), linhas);
    }
};

TEST_F(FormCadastroContratoSemInclusaoTest, ARefusedNovoChangesNothingOfTheOpenedContract)
{
    abrir750(100);
    ASSERT_EQ(form->EditID->text(), QStringLiteral("750"));
    precificar(150);
    dialogs.clearMessages();
    dialogs.answerAllQuestions(kYes);
    form->SpeedButtonNovoEdicao->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Seu usuário não possui permissão neste "
                                           "recurso.") });
    EXPECT_EQ(form->EditID->text(), QStringLiteral("750"));
    EXPECT_FALSE(form->FormDependenteContrato->PresenterDependente()->IsNewContrato);

    dialogs.clearMessages();
    salvar();
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kPerguntaValor, kSuccess }));
    EXPECT_TRUE(lastPost().value("isAtualizaValoresContrato").toBool());
}

// A member or a plan added to contract 750 and saved with it: read back, every member-plan link
// names the member and the plan it ties (those just saved by the ids the save gave them), and
// the check-list of the new row shows them.
enum class TNovoVinculado { Membro, Plano };

struct TCasoVinculosLidos
{
    const char *Nome;
    TNovoVinculado Novo;
    QStringList Vinculos; // "member / plan", each tied to the rows it names
    QStringList CheckList; // the texts of the new row's check-list
};

void PrintTo(const TCasoVinculosLidos &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

class FormCadastroContratoVinculosLidosTest
    : public FormCadastroContrato750Test,
      public ::testing::WithParamInterface<TCasoVinculosLidos>
{
protected:
    // The stored row of the contract's resource whose member holds the value.
    QJsonObject guardado(const char *AResource, const char *AMember, qint64 AValue)
    {
        for (const QJsonValue &value : demo.store().rows(QLatin1String(AResource)))
            if (value.toObject().value("idContrato").toInteger() == 750
                && value.toObject().value(QLatin1String(AMember)).toInteger() == AValue)
                return value.toObject();
        return {};
    }
};

TEST_P(FormCadastroContratoVinculosLidosTest, SavedLinksComeBackWithTheirMemberAndPlan)
{
    abrirComVinculos();
    if (GetParam().Novo == TNovoVinculado::Membro) {
        novoMembro(500);
        showGroup(form->FormDependenteContrato, QStringLiteral("Vincular Planos"));
        salvarTudo({ form->FormDependenteContrato });
    } else {
        abrirPeriodo(QStringLiteral("1650"));
        TFormSubCadastroPlanoPeriodoContrato *planos = form->FormPlanoPeriodoContrato;
        planos->SpeedButtonNovo->click();
        waitIdle();
        planos->PresenterSubCadastro()
            ->FindItemControl(QStringLiteral("EditPlano"))
            ->SetValueControl(QStringLiteral("702"));
        planos->PresenterSubCadastro()
            ->FindItemControl(QStringLiteral("EditColaborador"))
            ->SetValueControl(QStringLiteral("500"));
        waitIdle();
        showGroup(planos, QStringLiteral("Vincular Dependentes"));
        // "Verificamos que um novo plano foi inserido" is answered no.
        dialogs.answerQuestions({ kNo });
        salvarTudo({ planos, form->FormPeriodoContrato });
    }

    // Back to the list, read again, and the contract opened again from its row.
    dialogs.answerQuestion(kYes);
    form->SpeedButtonRetornar->click();
    waitIdle();
    TContratoFrameAdapter *row = nullptr;
    for (TContratoFrameAdapter *frame : frames())
        if (frame->TagString == QStringLiteral("750"))
            row = frame;
    ASSERT_NE(row, nullptr);
    row->SpeedButtonEdit->click();
    waitIdle();

    TMemTable &links = form->PlanoDependentePresenter()->DataSetInfo();
    QStringList vinculos;
    ForEachWholeRow(links, [&] {
        const auto coluna
            = [&links](const char *AColumn) { return links.FieldByName(QLatin1String(AColumn)); };
        const std::optional<QJsonObject> membro = demo.store().find(
            QStringLiteral("/dependente-contrato"), coluna("ID_DEPENDENTE_CONTRATO")->AsLargeInt());
        const std::optional<QJsonObject> plano
            = demo.store().find(QStringLiteral("/plano-periodo-contrato"),
                                coluna("ID_PLANO_PERIODO_CONTRATO")->AsLargeInt());
        QString vinculo = coluna("DEPENDENTE")->AsString() + QStringLiteral(" / ")
            + coluna("PLANO")->AsString();
        if (!membro || membro->value("idPessoa").toInteger() != coluna("ID_PESSOA")->AsLargeInt())
            vinculo += QStringLiteral(" (no member)");
        if (!plano || plano->value("idPlano").toInteger() != coluna("ID_PLANO")->AsLargeInt())
            vinculo += QStringLiteral(" (no plan)");
        vinculos << vinculo;
    });
    vinculos.sort();
    EXPECT_EQ(vinculos, GetParam().Vinculos);

    TCheckListAberta lista;
    if (GetParam().Novo == TNovoVinculado::Membro) {
        const QString id = QString::number(
            guardado("/dependente-contrato", "idPessoa", 500).value("id").toInteger());
        auto *membro = linha<TDependenteContratoFrameAdapter>(form->FormDependenteContrato, id);
        ASSERT_NE(membro, nullptr) << id.toStdString();
        membro->SpeedButtonEdit->click();
        waitIdle();
        lista.Sub = form->FormDependenteContrato;
        lista.Box = form->FormDependenteContrato->VertScrollBoxPlanoDependenteContrato;
        lista.Grupo = QStringLiteral("Vincular Planos");
    } else {
        abrirPeriodo(QStringLiteral("1650"));
        abrirPlano(QString::number(
            guardado("/plano-periodo-contrato", "idPlano", 702).value("id").toInteger()));
        lista.Sub = form->FormPlanoPeriodoContrato;
        lista.Box = form->FormPlanoPeriodoContrato->VertScrollBoxPlanoDependenteContrato;
        lista.Grupo = QStringLiteral("Vincular Dependentes");
    }
    showGroup(lista.Sub, lista.Grupo);
    QStringList textos;
    for (TPlanoDependenteContratoFrameAdapter *vinculo : linhasVinculo(lista.Box))
        textos << vinculo->LabelDescricao->text()
                + (vinculo->CheckBoxIsAtivo->isChecked() ? QString() : QStringLiteral(" (off)"));
    textos.sort();
    EXPECT_EQ(textos, GetParam().CheckList);
}

const TCasoVinculosLidos kCasosVinculosLidos[] = {
    { "NewMember",
      TNovoVinculado::Membro,
      { "CARLOS EDUARDO LIMA / PLANO FAMILIAR OURO",
        "CARLOS EDUARDO LIMA / PLANO INDIVIDUAL PRATA",
        "CARLOS SOUZA / PLANO FAMILIAR OURO",
        "CARLOS SOUZA / PLANO INDIVIDUAL PRATA",
        "MARIA APARECIDA DOS SANTOS / PLANO FAMILIAR OURO",
        "MARIA APARECIDA DOS SANTOS / PLANO INDIVIDUAL PRATA" },
      { "PLANO FAMILIAR OURO", "PLANO INDIVIDUAL PRATA" } },
    { "NewPlan",
      TNovoVinculado::Plano,
      { "CARLOS SOUZA / PLANO FAMILIAR BRONZE",
        "CARLOS SOUZA / PLANO FAMILIAR OURO",
        "CARLOS SOUZA / PLANO INDIVIDUAL PRATA",
        "MARIA APARECIDA DOS SANTOS / PLANO FAMILIAR BRONZE",
        "MARIA APARECIDA DOS SANTOS / PLANO FAMILIAR OURO",
        "MARIA APARECIDA DOS SANTOS / PLANO INDIVIDUAL PRATA",
        "SOUZA SERVIÇOS LTDA / PLANO FAMILIAR BRONZE" },
      { "CARLOS SOUZA", "MARIA APARECIDA DOS SANTOS", "SOUZA SERVIÇOS LTDA" } },
};

INSTANTIATE_TEST_SUITE_P(Novos,
                         FormCadastroContratoVinculosLidosTest,
                         ::testing::ValuesIn(kCasosVinculosLidos),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// What the list row shows from elsewhere than the contract's own record (the holder's phone,
// the last receipt) is still there once the contract was saved and the list read again.
TEST_F(FormCadastroContrato750Test, SavedContractsRowKeepsThePhoneAndTheLastReceipt)
{
    abrir750(100);
    salvar();
    ASSERT_EQ(dialogs.messageTexts().value(0), kSuccess)
        << dialogs.messageTexts().join(u'|').toStdString();
    dialogs.answerQuestion(kYes);
    form->SpeedButtonRetornar->click();
    waitIdle();
    TContratoFrameAdapter *row = nullptr;
    for (TContratoFrameAdapter *frame : frames())
        if (frame->TagString == QStringLiteral("750"))
            row = frame;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->LabelTelefone->text(), QStringLiteral("(31) 98888-7777"));
    EXPECT_EQ(row->LabelUltimaDataRecebida->text(), QStringLiteral("10/11/2026"));
    EXPECT_EQ(row->LabelQuantidadeDependenteAtivo->text(), QStringLiteral("003"));
}

// The holder's lists as the clerk left them: a typed address not yet saved, a contact edited
// and the payment-API link removed. A member saved first, or saved by the contract's own save,
// leaves them as they were, and the body carries them so.
struct TCasoListasTitular
{
    const char *Nome;
    bool MembroSalvoAntes;
};

void PrintTo(const TCasoListasTitular &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

class FormCadastroContratoListasTitularTest
    : public FormCadastroContrato750Test,
      public ::testing::WithParamInterface<TCasoListasTitular>
{
};

TEST_P(FormCadastroContratoListasTitularTest, SavingAMemberKeepsTheHoldersUnsavedWork)
{
    abrir750(100);
    // The seed's holder, person 2: address 2, contact 2, payment-API link 1.
    TMemTable &enderecos = form->FormEndereco->DataSetSubCadastro();
    ASSERT_EQ(enderecos.RecordCount(), 1);
    enderecos.Append();
    enderecos.FieldByName(QStringLiteral("ID_LOGRADOURO"))->SetAsLargeInt(1);
    enderecos.FieldByName(QStringLiteral("LISTA_ENDERECO"))->SetAsLargeInt(68);
    enderecos.FieldByName(QStringLiteral("NUMERO"))->SetAsString(QStringLiteral("77"));
    enderecos.Post();

    showGroup(form, QStringLiteral("Contatos"));
    auto *contato = linha<TFrameBaseAdapterCadastro>(form->FormContato, "2");
    ASSERT_NE(contato, nullptr);
    contato->SpeedButtonEdit->click();
    waitIdle();
    form->FormContato->PresenterSubCadastro()
        ->FindItemControl(QStringLiteral("EditDescricao"))
        ->SetValueControl(QStringLiteral("FALAR COM MARIA"));
    form->FormContato->SpeedButtonSalvar->click();
    waitIdle();

    showGroup(form, QStringLiteral("Integração API"));
    auto *integracao = linha<TFrameBaseAdapterCadastro>(form->FormPessoaIntegracaoApi, "1");
    ASSERT_NE(integracao, nullptr);
    dialogs.answerQuestion(kYes);
    integracao->SpeedButtonRemove->click();
    waitIdle();

    novoMembro(500);
    if (GetParam().MembroSalvoAntes) {
        form->FormDependenteContrato->SpeedButtonSalvar->click();
        waitIdle();
    }
    salvarTudo({});
    const QJsonObject body = lastPost();
    QStringList enviados;
    for (const QJsonValue &item : body.value("enderecos").toObject().value("listHelper").toArray())
        enviados << QStringLiteral("%1:%2")
                        .arg(item.toObject().value("id").toInteger())
                        .arg(item.toObject().value("numero").toString());
    enviados.sort();
    EXPECT_EQ(enviados, (QStringList { "0:77", "2:250" }));
    const QJsonArray contatos = body.value("contatos").toObject().value("listHelper").toArray();
    ASSERT_EQ(contatos.size(), 1);
    EXPECT_EQ(contatos.first().toObject().value("id").toInteger(), 2);
    EXPECT_EQ(contatos.first().toObject().value("descricao").toString(),
              QStringLiteral("FALAR COM MARIA"));
    EXPECT_EQ(contatos.first().toObject().value("telefone").toString(),
              QStringLiteral("11988887777"));
    EXPECT_TRUE(ids(body.value("pessoaIntegracaoApis"), "id").isEmpty());
    EXPECT_EQ(ids(body.value("removePessoaIntegracaoApis")), QList<qint64> { 1 });
}

const TCasoListasTitular kCasosListasTitular[] = {
    { "MemberSavedFirst", true },
    { "MemberSavedByTheContractsSave", false },
};

INSTANTIATE_TEST_SUITE_P(Membros,
                         FormCadastroContratoListasTitularTest,
                         ::testing::ValuesIn(kCasosListasTitular),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// With nothing unsaved in them, the holder's lists read after a member is saved show what the
// back end has now: an address added to the person meanwhile joins, one removed there goes, also
// while the address list's search hides the rows; the search stays as the clerk left it.
struct TCasoListaTitularLida
{
    const char *Nome;
    const char *Pesquisa; // typed in the address list's search; empty: none
};

void PrintTo(const TCasoListaTitularLida &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

class FormCadastroContratoListaTitularLidaTest
    : public FormCadastroContrato750Test,
      public ::testing::WithParamInterface<TCasoListaTitularLida>
{
};

TEST_P(FormCadastroContratoListaTitularLidaTest,
       SavingAMemberShowsTheHoldersListsAsTheBackEndHasThem)
{
    abrir750(100);
    TMemTable &enderecos = form->FormEndereco->DataSetSubCadastro();
    ASSERT_EQ(ids(enderecos), QList<qint64> { 2 });
    const QString pesquisa = QString::fromLatin1(GetParam().Pesquisa);
    if (!pesquisa.isEmpty()) {
        showGroup(form, QStringLiteral("Endereços"));
        form->FormEndereco->EditPesquisar->setText(pesquisa);
        form->FormEndereco->SearchEditButtonPesquisar->click();
        waitIdle();
        ASSERT_EQ(enderecos.RecordCount(), 0);
    }
    const QString filtro = enderecos.Filter();
    const bool filtrado = enderecos.Filtered();
    demo.store().replace(QStringLiteral("/endereco"),
                         QJsonArray { QJsonObject { { "id", 1605 },
                                                    { "idPessoa", 2 },
                                                    { "idLogradouro", 1 },
                                                    { "listaEndereco", 68 },
                                                    { "numero", "90" } } });
    novoMembro(500);
    form->FormDependenteContrato->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(ids(enderecos), QList<qint64> { 1605 });
    EXPECT_EQ(enderecos.Filter(), filtro);
    EXPECT_EQ(enderecos.Filtered(), filtrado);
}

const TCasoListaTitularLida kCasosListaTitularLida[] = {
    { "NoSearch", "" },
    { "SearchHidingEveryAddress", "NENHUM LUGAR" },
};

INSTANTIATE_TEST_SUITE_P(Membros,
                         FormCadastroContratoListaTitularLidaTest,
                         ::testing::ValuesIn(kCasosListaTitularLida),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// The holder's row corrected in the person's own window and saved there (the back end holds the
// new value), then a member saved, corrected there again, another member saved, and the contract
// saved: each member's save reads the holder's lists again, and the contract sends the row as the
// back end holds it last, unless the clerk typed in that row here since the contract was read or
// saved, whose typing then goes as typed. The golden row is the one the loaded contract sent in
// its former save.
struct TCasoListaTitularCorrigida
{
    const char *Nome;
    const char *Recurso;
    qint64 Id;
    const char *Membro; // corrected in the person's window
    const char *Antes; // its first correction
    const char *Valor; // its last
    const char *Lista; // the body's list
    const char *Grupo; // the contract's group of the list
    const char *Digitado; // the contact's description typed here; nullptr: nothing typed
    // The contacts' list searched for what no row holds while the lists are read again: the
    // reading reaches every row all the same.
    bool Filtrada = false;
};

void PrintTo(const TCasoListaTitularCorrigida &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

class FormCadastroContratoListaTitularCorrigidaTest
    : public FormCadastroContrato750Test,
      public ::testing::WithParamInterface<TCasoListaTitularCorrigida>
{
protected:
    static QJsonObject linhaEnviada(const QJsonObject &ABody, const char *ALista, qint64 AId)
    {
        for (const QJsonValue &item :
             ABody.value(QLatin1String(ALista)).toObject().value("listHelper").toArray())
            if (item.toObject().value("id").toInteger() == AId)
                return item.toObject();
        return {};
    }
};

TEST_P(FormCadastroContratoListaTitularCorrigidaTest, SendsTheRowAsTheBackEndHoldsItUnlessTypedHere)
{
    const TCasoListaTitularCorrigida &c = GetParam();
    abrir750(100);
    novoMembro(500);
    salvarTudo({ form->FormDependenteContrato });
    QJsonObject esperada = linhaEnviada(lastPost(), c.Lista, c.Id);
    ASSERT_FALSE(esperada.isEmpty());
    const QJsonValue anterior = esperada.value(QLatin1String(c.Membro));
    ASSERT_NE(anterior, QJsonValue(QLatin1String(c.Valor)));

    if (c.Digitado) {
        showGroup(form, QLatin1String(c.Grupo));
        auto *contato = linha<TFrameBaseAdapterCadastro>(form->FormContato, QString::number(c.Id));
        ASSERT_NE(contato, nullptr);
        contato->SpeedButtonEdit->click();
        waitIdle();
        form->FormContato->PresenterSubCadastro()
            ->FindItemControl(QStringLiteral("EditDescricao"))
            ->SetValueControl(QLatin1String(c.Digitado));
        form->FormContato->SpeedButtonSalvar->click();
        waitIdle();
        esperada.insert(QStringLiteral("descricao"), QLatin1String(c.Digitado));
    } else {
        esperada.insert(QLatin1String(c.Membro), QLatin1String(c.Valor));
    }
    // Each reading again finds the contacts searched for what no row holds (the list's own
    // refresh sets its search again after the member's save).
    TMemTable &contatos = form->FormContato->DataSetSubCadastro();
    const auto buscarNada = [&] {
        if (c.Filtrada) {
            contatos.SetFilter(QStringLiteral("ID = -1"));
            contatos.SetFiltered(true);
        }
    };
    // The row taken from the first reading is as read: the second reading takes it again.
    for (const auto &[valor, membro] :
         { std::pair { c.Antes, qint64(1560) }, std::pair { c.Valor, qint64(501) } }) {
        storeMember(QLatin1String(c.Recurso), c.Id, QLatin1String(c.Membro), QLatin1String(valor));
        buscarNada();
        novoMembro(membro);
        form->FormDependenteContrato->SpeedButtonSalvar->click();
        waitIdle();
    }
    buscarNada();
    salvarTudo({});
    const auto texto = [](const QJsonObject &AObject) {
        return QJsonDocument(AObject).toJson(QJsonDocument::Compact).toStdString();
    };
    EXPECT_EQ(texto(linhaEnviada(lastPost(), c.Lista, c.Id)), texto(esperada));
}

const TCasoListaTitularCorrigida kCasosListaTitularCorrigida[] = {
    { "Address", "/endereco", 2, "numero", "998", "999", "enderecos", "Endereços", nullptr },
    { "Contact",
      "/contato",
      2,
      "telefone",
      "11933334444",
      "11911112222",
      "contatos",
      "Contatos",
      nullptr },
    { "PaymentApiLink",
      "/pessoa-integracao-api",
      1,
      "codigoClienteIntegracaoApi",
      "CUS_000998",
      "CUS_000999",
      "pessoaIntegracaoApis",
      "Integração API",
      nullptr },
    { "ContactTypedHere",
      "/contato",
      2,
      "telefone",
      "11933334444",
      "11911112222",
      "contatos",
      "Contatos",
      "FALAR COM MARIA" },
    { "ContactHiddenByTheListsSearch",
      "/contato",
      2,
      "telefone",
      "11933334444",
      "11911112222",
      "contatos",
      "Contatos",
      nullptr,
      true },
};

INSTANTIATE_TEST_SUITE_P(Listas,
                         FormCadastroContratoListaTitularCorrigidaTest,
                         ::testing::ValuesIn(kCasosListaTitularCorrigida),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// An address the back end added to the holder meanwhile joins the holder's list at a member's
// save as it was read: corrected there after, the next member's save takes the correction, and
// the contract sends it.
TEST_F(FormCadastroContrato750Test, AHoldersRowThatJoinedAtAReadingTakesItsLaterCorrection)
{
    abrir750(100);
    TMemTable &enderecos = form->FormEndereco->DataSetSubCadastro();
    demo.store().replace(QStringLiteral("/endereco"),
                         QJsonArray { QJsonObject { { "id", 1605 },
                                                    { "idPessoa", 2 },
                                                    { "idLogradouro", 1 },
                                                    { "listaEndereco", 68 },
                                                    { "numero", "90" } } });
    novoMembro(500);
    form->FormDependenteContrato->SpeedButtonSalvar->click();
    waitIdle();
    ASSERT_EQ(ids(enderecos), QList<qint64> { 1605 });
    storeMember(QStringLiteral("/endereco"), 1605, QStringLiteral("numero"), QStringLiteral("91"));
    novoMembro(1560);
    form->FormDependenteContrato->SpeedButtonSalvar->click();
    waitIdle();
    salvarTudo({});
    QStringList enviados;
    for (const QJsonValue &item :
         lastPost().value("enderecos").toObject().value("listHelper").toArray())
        enviados << QStringLiteral("%1:%2")
                        .arg(item.toObject().value("id").toInteger())
                        .arg(item.toObject().value("numero").toString());
    EXPECT_EQ(enviados, QStringList { "1605:91" });
}

// The holder's addresses read again after a member's save and refused by the back end: the save
// is done all the same (the refusal a warning, the addresses as they were), so the member is
// stored once, saved again it keeps its one row, and the contract sends it once.
TEST_F(FormCadastroContrato750Test, AFailedReadOfTheHoldersListsAfterAMemberSaveStoresItOnce)
{
    abrir750(100);
    TMemTable &enderecos = form->FormEndereco->DataSetSubCadastro();
    ASSERT_EQ(ids(enderecos), QList<qint64> { 2 });
    // The refusal waits until the window has served its events while the read is out (two
    // seconds at most): a read on the main thread would hold them until it ended.
    struct TEspera
    {
        std::atomic<bool> Chegou { false };
        std::atomic<bool> Atendida { false };
        std::atomic<bool> AtendidaAntes { false };
        std::chrono::steady_clock::time_point Inicio;
    };
    const auto espera = std::make_shared<TEspera>();
    FakeReply falha = FakeReply::text("ERROR:Falha interna.", 500);
    falha.waitWhile = [espera] {
        if (!espera->Chegou.exchange(true))
            espera->Inicio = std::chrono::steady_clock::now();
        const bool esperar = !espera->Atendida
            && std::chrono::steady_clock::now() - espera->Inicio < std::chrono::seconds(2);
        if (!esperar)
            espera->AtendidaAntes = espera->Atendida.load();
        return esperar;
    };
    demo.backend().on("GET", "/endereco/pessoa/2", falha);
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [espera] {
        if (espera->Chegou)
            espera->Atendida = true;
    });
    relogio.start(5);
    const std::size_t lidas = demo.backend().count("GET", "/endereco/pessoa/2");
    TFormSubCadastroDependenteContrato *membros = form->FormDependenteContrato;
    TMemTable &tabela = membros->DataSetSubCadastro();
    const auto daPessoa500 = [&tabela] {
        int count = 0;
        ForEachWholeRow(tabela, [&] {
            count += tabela.FieldByName(QStringLiteral("ID_PESSOA"))->AsLargeInt() == 500;
        });
        return count;
    };

    novoMembro(500);
    membros->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(demo.backend().count("GET", "/endereco/pessoa/2"), lidas + 1);
    EXPECT_TRUE(espera->AtendidaAntes) << "the window served its events while the read was out";
    EXPECT_TRUE(dialogs.messageTexts().contains(QStringLiteral("WARNING:Falha interna.")))
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(ids(enderecos), QList<qint64> { 2 });
    ASSERT_TRUE(membros->IsListTabActive()) << "the save ends as any member's save";
    EXPECT_EQ(daPessoa500(), 1);

    // Saved again from its row: the same row, updated.
    TDependenteContratoFrameAdapter *membro = nullptr;
    for (auto *row : rowsOf<TDependenteContratoFrameAdapter>(membros))
        if (row->IdPessoa == 500)
            membro = row;
    ASSERT_NE(membro, nullptr);
    membro->SpeedButtonEdit->click();
    waitIdle();
    ASSERT_FALSE(membros->IsListTabActive());
    membros->CheckBoxIsEnviaEmail->setChecked(!membros->CheckBoxIsEnviaEmail->isChecked());
    dialogs.clearMessages();
    membros->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(daPessoa500(), 1);

    // The contract's save saves the member still open once more, which reads the lists again.
    dialogs.clearMessages();
    salvar();
    EXPECT_TRUE(dialogs.messageTexts().contains(kSuccess))
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(daPessoa500(), 1);
    int enviados = 0;
    for (const QJsonValue &item :
         lastPost().value("dependenteContratos").toObject().value("listHelper").toArray())
        enviados += item.toObject().value("idPessoa").toInteger() == 500;
    EXPECT_EQ(enviados, 1);
}

// The holder's addresses read again after a member's save, known by ids past 2^32: an address
// the back end added meanwhile joins beside one whose id differs from it only above 32 bits, one
// it removed goes, and one the clerk removed is not taken back.
constexpr qint64 kIdEnderecoGrande = (qint64(1) << 32) + 2; // narrowed to 32 bits it reads 2

struct TCasoListaTitularIds
{
    const char *Nome;
    QList<qint64> Abertura; // the holder's addresses when the contract opens
    QList<qint64> Depois; // those the back end has when the member is saved
    qint64 Removido; // removed by the clerk first; 0: none
    QList<qint64> Esperado;
};

void PrintTo(const TCasoListaTitularIds &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

class FormCadastroContratoListaTitularIdsTest
    : public FormCadastroContrato750Test,
      public ::testing::WithParamInterface<TCasoListaTitularIds>
{
protected:
    void guardarEnderecos(const QList<qint64> &AIds)
    {
        QJsonArray rows;
        for (const qint64 id : AIds)
            rows.append(QJsonObject { { "id", id },
                                      { "idPessoa", 2 },
                                      { "idLogradouro", 1 },
                                      { "listaEndereco", 68 },
                                      { "numero", QString::number(id % 1000) } });
        demo.store().replace(QStringLiteral("/endereco"), rows);
    }
};

TEST_P(FormCadastroContratoListaTitularIdsTest, HoldersAddressesReadAgainAreKnownByTheirWholeId)
{
    const TCasoListaTitularIds &caso = GetParam();
    guardarEnderecos(caso.Abertura);
    abrir750(100);
    TMemTable &enderecos = form->FormEndereco->DataSetSubCadastro();
    QList<qint64> abertura = caso.Abertura;
    std::sort(abertura.begin(), abertura.end());
    ASSERT_EQ(ids(enderecos), abertura);
    if (caso.Removido != 0) {
        showGroup(form, QStringLiteral("Endereços"));
        auto *row
            = linha<TFrameBaseAdapterCadastro>(form->FormEndereco, QString::number(caso.Removido));
        ASSERT_NE(row, nullptr);
        dialogs.answerQuestion(kYes);
        row->SpeedButtonRemove->click();
        waitIdle();
    }
    guardarEnderecos(caso.Depois);
    novoMembro(500);
    form->FormDependenteContrato->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(ids(enderecos), caso.Esperado);
}

const TCasoListaTitularIds kCasosListaTitularIds[] = {
    { "AddedBesideALargeId",
      { kIdEnderecoGrande },
      { kIdEnderecoGrande, 2 },
      0,
      { 2, kIdEnderecoGrande } },
    { "RemovedBesideALargeId",
      { kIdEnderecoGrande, 2 },
      { kIdEnderecoGrande },
      0,
      { kIdEnderecoGrande } },
    { "LargeIdRemovedByTheClerk",
      { kIdEnderecoGrande },
      { kIdEnderecoGrande },
      kIdEnderecoGrande,
      {} },
};

INSTANTIATE_TEST_SUITE_P(Membros,
                         FormCadastroContratoListaTitularIdsTest,
                         ::testing::ValuesIn(kCasosListaTitularIds),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// Two members added since the contract was opened: the check-list of a saved plan shows every
// member of the contract, each time its group shows, the new ones covered.
TEST_F(FormCadastroContrato750Test, PlansCheckListShowsEveryMemberAddedSinceOpening)
{
    abrirComVinculos();
    for (const std::int64_t pessoa : { 500, 501 }) {
        novoMembro(pessoa);
        form->FormDependenteContrato->SpeedButtonSalvar->click();
        waitIdle();
    }
    abrirPeriodo(QStringLiteral("1650"));
    abrirPlano(QStringLiteral("1660"));
    TFormSubCadastroPlanoPeriodoContrato *planos = form->FormPlanoPeriodoContrato;
    const QStringList esperado { "2:1", "4:1", "500:1", "501:1", "5:0" }; // as sorted
    for (int vez = 0; vez < 2; ++vez) {
        showGroup(planos, QStringLiteral("Vincular Dependentes"));
        QStringList linhas;
        for (TPlanoDependenteContratoFrameAdapter *row :
             linhasVinculo(planos->VertScrollBoxPlanoDependenteContrato))
            linhas << QStringLiteral("%1:%2")
                          .arg(row->IdPessoa)
                          .arg(row->CheckBoxIsAtivo->isChecked());
        linhas.sort();
        EXPECT_EQ(linhas, esperado) << "showing " << vez + 1;
        showGroup(planos, QStringLiteral("Informações Iniciais"));
    }
}

// A check-list's rows are written into the contract's links whatever rows that table's filter
// shows: a stored link it hides is updated in place, never appended a second time.
TEST_F(FormCadastroContrato750Test, CheckListWritesIntoTheLinksTheTableHides)
{
    abrirComVinculos();
    const TCheckListAberta lista = abrirCheckList(TCheckList::PlanosDoMembro);
    ASSERT_TRUE(lista.Sub);
    ASSERT_EQ(linhasVinculo(lista.Box).size(), 2);
    TMemTable &links = form->PlanoDependentePresenter()->DataSetInfo();
    const QString semLinhas = QStringLiteral("ID_PESSOA = -1");
    links.SetFilter(semLinhas);
    links.SetFiltered(true);
    lista.Sub->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(links.Filter(), semLinhas);
    EXPECT_TRUE(links.Filtered());
    links.SetFilter(QString());
    links.SetFiltered(false);
    EXPECT_EQ(ids(links), (QList<qint64> { 1670, 1671, 1672, 1673 }));

    salvarTudo({});
    EXPECT_EQ(ids(lastPost().value("planoDependenteContratos"), "id"),
              (QList<qint64> { 1670, 1671, 1672, 1673 }));
}

// The contract's read of its links brought none of the record's (as past its first 400), so the
// check-list reads the stored links of its record itself: member 1101's, or plan 1660's.
struct TCasoVinculosProprios
{
    const char *Nome;
    TCheckList Lista;
    const char *Leitura;
    QList<qint64> Links; // the record's stored links, those the contract's read left out
};

void PrintTo(const TCasoVinculosProprios &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

class FormCadastroContratoVinculosPropriosTest
    : public FormCadastroContrato750Test,
      public ::testing::WithParamInterface<TCasoVinculosProprios>
{
};

// Saved untouched, the record's stored links go with the member they were read with, as when the
// contract's read brings them.
TEST_P(FormCadastroContratoVinculosPropriosTest, StoredLinksKeepTheMemberTheyWereReadWith)
{
    leituraDosVinculosSem(GetParam().Links);
    abrirComVinculos();
    const QStringList lidos = guardados(GetParam().Links);
    const TCheckListAberta lista = abrirRegistroCheckList(GetParam().Lista);
    ASSERT_TRUE(lista.Sub);
    salvarTudo(lista.Salvos);
    EXPECT_EQ(demo.backend().count("GET", GetParam().Leitura), 1u);
    EXPECT_EQ(enviados(lastPost(), GetParam().Links), lidos);
}

// The check-list's own read refused too: the check-list is not offered (its stored links would
// all look new and, ticked, be sent again), and no save sends a link of the contract as new.
TEST_P(FormCadastroContratoVinculosPropriosTest, CheckListIsRefusedAndNoStoredLinkIsSentAgain)
{
    const FakeReply falha = FakeReply::text("ERROR:Falha interna.", 500);
    leituraDosVinculosSem({ 1670, 1671, 1672, 1673 });
    demo.backend().on("GET", GetParam().Leitura, falha);
    abrirComVinculos();
    ASSERT_EQ(form->PlanoDependentePresenter()->DataSetInfo().RecordCount(), 0);
    const TCheckListAberta lista = abrirRegistroCheckList(GetParam().Lista);
    ASSERT_TRUE(lista.Sub);
    // The group's button as a click reaches it: its failure is shown.
    for (const auto &button : lista.Sub->ListMenuGrupo())
        if (button->Text() == lista.Grupo)
            TDravikHandleException::Guard([&button] { button->Click(); });
    waitIdle();
    EXPECT_EQ(demo.backend().count("GET", GetParam().Leitura), 1u);
    EXPECT_TRUE(dialogs.messageTexts().join(u'|').contains(QStringLiteral("Falha interna.")))
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(linhasVinculo(lista.Box).isEmpty());

    lista.Marcar->click();
    for (TFormBaseMetodoCadastro *sub : lista.Salvos) {
        sub->SpeedButtonSalvar->click();
        waitIdle();
    }
    salvar();
    for (const RecordedRequest &post : demo.backend().requests("POST", "/contrato/complex")) {
        const QJsonObject body
            = QJsonDocument::fromJson(QByteArray::fromStdString(post.body)).object();
        for (const QJsonValue &item :
             body.value("planoDependenteContratos").toObject().value("listHelper").toArray())
            EXPECT_NE(item.toObject().value("id").toInteger(), 0)
                << "person " << item.toObject().value("idPessoa").toInteger();
    }
}

const TCasoVinculosProprios kCasosVinculosProprios[] = {
    { "PlansOfAMember",
      TCheckList::PlanosDoMembro,
      "/plano-dependente-contrato/dependente-contrato/1101",
      { 1671, 1672 } },
    { "MembersOfAPlan",
      TCheckList::MembrosDoPlano,
      "/plano-dependente-contrato/plano-periodo-contrato/1660",
      { 1670, 1671 } },
};

INSTANTIATE_TEST_SUITE_P(Listas,
                         FormCadastroContratoVinculosPropriosTest,
                         ::testing::ValuesIn(kCasosVinculosProprios),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// A check-list of a stored record the contract holds no link of reads the record's stored links
// as it is built: member 1102's plans, or the members of plan 1661 (stored without links). The
// back end holds that reply; meanwhile the window paints its busy sign and offers no row to tick.
// Once the rows come, the clerk ticks person 5 to plan 1661 or 1660, and the tick outlives the
// roads around it: the other check-list of person 5 and the plan saved meanwhile (its rows
// written into the contract's links, which this one then follows), the groups switched and back,
// and a save the back end refuses, saved again.

struct TCasoCheckListLida
{
    const char *Nome;
    TCheckList Lista;
    const char *Leitura;
    qint64 Marcado; // the row ticked: the plan of a period, or the person
    qint64 PlanoDaPessoa5; // the plan of a period the body then links person 5 to
};

void PrintTo(const TCasoCheckListLida &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

class CheckListLidaComAtrasoTest : public FormCadastroContrato750Test,
                                   public ::testing::WithParamInterface<TCasoCheckListLida>
{
protected:
    // The check-list's record opened, its group not shown yet.
    TCheckListAberta abrirRegistro(TCheckList ALista)
    {
        if (ALista == TCheckList::MembrosDoPlano) {
            abrirPeriodo(QStringLiteral("1651"));
            abrirPlano(QStringLiteral("1661"));
            TFormSubCadastroPlanoPeriodoContrato *planos = form->FormPlanoPeriodoContrato;
            return { planos,
                     planos->VertScrollBoxPlanoDependenteContrato,
                     QStringLiteral("Vincular Dependentes"),
                     planos->ButtonMarcar,
                     planos->ButtonDesmarcar,
                     { planos, form->FormPeriodoContrato } };
        }
        showGroup(form, QStringLiteral("Informações Iniciais"));
        TFormSubCadastroDependenteContrato *membros = form->FormDependenteContrato;
        auto *membro = linha<TDependenteContratoFrameAdapter>(membros, "1102");
        if (!membro)
            return {};
        membro->SpeedButtonEdit->click();
        waitIdle();
        return { membros,
                 membros->VertScrollBoxPlanoDependenteContrato,
                 QStringLiteral("Vincular Planos"),
                 membros->ButtonMarcar,
                 membros->ButtonDesmarcar,
                 { membros } };
    }
    static QStringList marcados(const TCheckListAberta &ALista)
    {
        QStringList list;
        for (TPlanoDependenteContratoFrameAdapter *row : linhasVinculo(ALista.Box))
            if (row->CheckBoxIsAtivo->isChecked())
                list << QStringLiteral("%1:%2").arg(row->IdPessoa).arg(row->IdPlanoPeriodoContrato);
        list.sort();
        return list;
    }
};

TEST_P(CheckListLidaComAtrasoTest, NoRowStandsWhileTheReadIsHeldAndTheTickOutlivesTheRoadsAroundIt)
{
    const TCasoCheckListLida &c = GetParam();
    // Plan 1661 stored without links.
    abrirComVinculos(701, {}, 700, { 1672, 1673 });
    const TCheckListAberta lista = abrirRegistro(c.Lista);
    ASSERT_TRUE(lista.Sub);

    const std::size_t antes = demo.backend().count("GET", c.Leitura);
    HeldReply held(
        demo.backend(),
        "GET",
        c.Leitura,
        [this](const RecordedRequest &ARequest) { return *demo.answer(ARequest); },
        HeldReply::TOthers::Answered);
    bool pedida = false;
    bool ocupada = false;
    bool linhaOferecida = false;
    QElapsedTimer relogio;
    QTimer vez;
    QObject::connect(&vez, &QTimer::timeout, [&] {
        if (demo.backend().count("GET", c.Leitura) == antes)
            return;
        if (!pedida)
            relogio.start();
        pedida = true;
        // The busy sign shows once the wait outlasts its delay, on the contract window whose
        // close the clerk can press.
        ocupada = form->IsBusyIndicatorShown();
        if (!ocupada && relogio.elapsed() < 3000)
            return;
        for (TPlanoDependenteContratoFrameAdapter *row : linhasVinculo(lista.Box))
            linhaOferecida
                = linhaOferecida || (row->isVisible() && row->CheckBoxIsAtivo->isEnabled());
        vez.stop();
        held.release();
    });
    vez.start(5);
    showGroup(lista.Sub, lista.Grupo);
    held.release();
    waitIdle();
    EXPECT_TRUE(pedida) << "the check-list did not read its record's links";
    EXPECT_TRUE(ocupada) << "no busy sign while the read was held";
    EXPECT_FALSE(linhaOferecida) << "a row stood to be ticked while the reply was held";
    EXPECT_FALSE(form->IsBusyIndicatorShown());
    ASSERT_EQ(marcados(lista), QStringList());

    TPlanoDependenteContratoFrameAdapter *linha = nullptr;
    for (TPlanoDependenteContratoFrameAdapter *row : linhasVinculo(lista.Box))
        if ((c.Lista == TCheckList::MembrosDoPlano ? row->IdPessoa : row->IdPlanoPeriodoContrato)
            == c.Marcado)
            linha = row;
    ASSERT_NE(linha, nullptr);
    linha->CheckBoxIsAtivo->click();
    waitIdle();
    const QStringList escolhidos = marcados(lista);
    ASSERT_EQ(escolhidos.size(), 1);

    // The other check-list of person 5 and the plan saved meanwhile writes its rows into the
    // contract's links; this one, shown again, follows them.
    const bool doMembro = c.Lista == TCheckList::PlanosDoMembro;
    const TCheckListAberta outra
        = abrirRegistro(doMembro ? TCheckList::MembrosDoPlano : TCheckList::PlanosDoMembro);
    ASSERT_TRUE(outra.Sub);
    showGroup(outra.Sub, outra.Grupo);
    outra.Sub->SpeedButtonSalvar->click();
    waitIdle();
    showGroup(form,
              doMembro ? QStringLiteral("Informações Iniciais")
                       : QStringLiteral("Planos Vigentes"));
    showGroup(lista.Sub, QStringLiteral("Informações Iniciais"));
    showGroup(lista.Sub, lista.Grupo);
    EXPECT_EQ(marcados(lista), escolhidos);

    demo.backend().on("POST",
                      "/contrato/complex",
                      FakeReply::text("WARNING:Contrato em uso por outro usuário.", 400));
    for (TFormBaseMetodoCadastro *sub : lista.Salvos) {
        sub->SpeedButtonSalvar->click();
        waitIdle();
    }
    dialogs.clearMessages();
    salvar();
    ASSERT_EQ(dialogs.messageTexts().value(0),
              QStringLiteral("WARNING:Contrato em uso por outro usuário."));
    EXPECT_EQ(planosDaPessoa(lastPost(), 5), QList<qint64> { c.PlanoDaPessoa5 });
    demo.backend().on("POST", "/contrato/complex", [this](const RecordedRequest &ARequest) {
        return demo.answer(ARequest).value_or(FakeReply::empty(500));
    });
    salvarTudo(lista.Salvos);
    EXPECT_EQ(planosDaPessoa(lastPost(), 5), QList<qint64> { c.PlanoDaPessoa5 });
}

const TCasoCheckListLida kCasosCheckListLida[] = {
    { "PlansOfAMember",
      TCheckList::PlanosDoMembro,
      "/plano-dependente-contrato/dependente-contrato/1102",
      1660,
      1660 },
    { "MembersOfAPlan",
      TCheckList::MembrosDoPlano,
      "/plano-dependente-contrato/plano-periodo-contrato/1661",
      5,
      1661 },
};

INSTANTIATE_TEST_SUITE_P(Listas,
                         CheckListLidaComAtrasoTest,
                         ::testing::ValuesIn(kCasosCheckListLida),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// The contract's read brought none of member 1101's links, and the member's check-list wrote
// them: a plan's check-list then finds its stored links in the contract's, so another member's
// stored link shows as it is and is sent under its id, never as a new one.
TEST_F(FormCadastroContrato750Test, AfterAMembersCheckListWroteItsLinksAPlansShowsItsStoredOnes)
{
    leituraDosVinculosSem({ 1671, 1672 });
    abrirComVinculos();
    ASSERT_EQ(form->PlanoDependentePresenter()->DataSetInfo().RecordCount(), 2);
    const auto linhas = linhasMarcadas;

    const TCheckListAberta membro = abrirCheckList(TCheckList::PlanosDoMembro);
    ASSERT_TRUE(membro.Sub);
    EXPECT_EQ(linhas(membro, false), (QStringList { "1660:1671:1", "1661:1672:1" }));
    membro.Sub->SpeedButtonSalvar->click();
    waitIdle();

    const TCheckListAberta plano = abrirCheckList(TCheckList::MembrosDoPlano);
    ASSERT_TRUE(plano.Sub);
    EXPECT_EQ(linhas(plano, true), (QStringList { "2:1670:1", "4:1671:1", "5:0:0" }));
    plano.Marcar->click();
    salvarTudo(plano.Salvos);
    const QJsonObject body = lastPost();
    EXPECT_EQ(ids(body.value("planoDependenteContratos"), "id"),
              (QList<qint64> { 0, 1670, 1671, 1672, 1673 }));
    EXPECT_EQ(planosDaPessoa(body, 5), QList<qint64> { 1660 }) << "the one new link";
}

// The other way round: plan 1660's check-list saved untouched writes its unticked rows into the
// contract's links (member 1101, whose stored link the contract's read left out, and person 5,
// never linked). Member 1101's check-list, finding only such a row of its own, still reads its
// stored links, shows them as they are and, all ticked, sends them under their ids: no link goes
// a second time as new.
TEST_F(FormCadastroContrato750Test, AfterAPlansCheckListSavedAMembersShowsItsStoredLinks)
{
    leituraDosVinculosSem({ 1671, 1672 });
    abrirComVinculos();
    const TCheckListAberta plano = abrirCheckList(TCheckList::MembrosDoPlano);
    ASSERT_TRUE(plano.Sub);
    plano.Sub->SpeedButtonSalvar->click();
    waitIdle();

    const TCheckListAberta membro = abrirCheckList(TCheckList::PlanosDoMembro);
    ASSERT_TRUE(membro.Sub);
    EXPECT_EQ(linhasMarcadas(membro, false), (QStringList { "1660:1671:1", "1661:1672:1" }));
    membro.Marcar->click();
    salvarTudo(membro.Salvos);
    const QJsonObject body = lastPost();
    EXPECT_EQ(ids(body.value("planoDependenteContratos"), "id"),
              (QList<qint64> { 1670, 1671, 1672, 1673 }));
}

// The payment API's subscription code and card token go back as they were read when the clerk
// changes only the subscription's status.
TEST_F(FormCadastroContrato750Test, CardSubscriptionKeepsTheApisCodeAndTokenAsRead)
{
    demo.store().seed(QStringLiteral("/assinatura-contrato-integracao"),
                      QJsonArray { QJsonObject { { "id", 1690 },
                                                 { "idContrato", 750 },
                                                 { "idPessoaIntegracaoApi", 1 },
                                                 { "listaStatusGeral", 408 },
                                                 { "statusGeral", "ATIVO" },
                                                 { "codigoStatusGeral", "A" },
                                                 { "codigoAssinaturaIntegracao", "card_AbCd12" },
                                                 { "tokenCartaoCredito", "tok_9xYz" } } });
    abrir750(100);
    showGroup(form, QStringLiteral("Assinatura de Cartão"));
    auto *row = linha<TFrameBaseAdapterCadastro>(form->FormAssinaturaContratoIntegracao, "1690");
    ASSERT_NE(row, nullptr);
    row->SpeedButtonEdit->click();
    waitIdle();
    form->FormAssinaturaContratoIntegracao->PresenterSubCadastro()
        ->FindItemControl(QStringLiteral("EditListaStatusGeral"))
        ->SetValueControl(QStringLiteral("409"));
    waitIdle();
    salvarTudo({ form->FormAssinaturaContratoIntegracao });
    const QJsonArray assinaturas = lastPost()
                                       .value("assinaturaContratoIntegracaos")
                                       .toObject()
                                       .value("listHelper")
                                       .toArray();
    ASSERT_EQ(assinaturas.size(), 1);
    const QJsonObject assinatura = assinaturas.first().toObject();
    EXPECT_EQ(assinatura.value("id").toInteger(), 1690);
    EXPECT_EQ(assinatura.value("listaStatusGeral").toInteger(), 409);
    EXPECT_EQ(assinatura.value("codigoAssinaturaIntegracao").toString(),
              QStringLiteral("card_AbCd12"));
    EXPECT_EQ(assinatura.value("tokenCartaoCredito").toString(), QStringLiteral("tok_9xYz"));
}

// The card typed into a stored subscription travels encoded: a name with "Ç" goes as its
// encoding, one with "€", which the encoding cannot carry, refuses the contract's save, naming
// the character, and nothing is sent.
TEST_F(FormCadastroContrato750Test, CardNameTheEncodingCannotCarryRefusesTheSave)
{
    demo.store().seed(QStringLiteral("/assinatura-contrato-integracao"),
                      QJsonArray { QJsonObject { { "id", 1690 },
                                                 { "idContrato", 750 },
                                                 { "idPessoaIntegracaoApi", 1 },
                                                 { "listaStatusGeral", 408 },
                                                 { "statusGeral", "ATIVO" },
                                                 { "codigoStatusGeral", "I" } } });
    abrir750(100);
    showGroup(form, QStringLiteral("Assinatura de Cartão"));
    TFormSubCadastroAssinaturaContratoIntegracao *cartoes = form->FormAssinaturaContratoIntegracao;
    const auto digitarNome = [this, cartoes](const QString &ANome) {
        auto *row = linha<TFrameBaseAdapterCadastro>(cartoes, "1690");
        ASSERT_NE(row, nullptr);
        row->SpeedButtonEdit->click();
        waitIdle();
        cartoes->EditNomeImpressoCartao->setFocus();
        cartoes->EditNomeImpressoCartao->clear();
        typeText(cartoes->EditNomeImpressoCartao, ANome);
        cartoes->SpeedButtonSalvar->click();
        waitIdle();
    };

    digitarNome(QStringLiteral("JOSÉ €"));
    const std::size_t antes = demo.backend().count("POST", "/contrato/complex");
    dialogs.clearMessages();
    salvar();
    EXPECT_TRUE(dialogs.messageTexts().contains(
        QStringLiteral("WARNING:O caractere \"€\" não é aceito em senhas e credenciais.")))
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(demo.backend().count("POST", "/contrato/complex"), antes);

    digitarNome(QStringLiteral("CONCEIÇÃO"));
    dialogs.clearMessages();
    salvar();
    ASSERT_TRUE(dialogs.messageTexts().contains(kSuccess))
        << dialogs.messageTexts().join(u'|').toStdString();
    const QJsonArray assinaturas = lastPost()
                                       .value("assinaturaContratoIntegracaos")
                                       .toObject()
                                       .value("listHelper")
                                       .toArray();
    ASSERT_EQ(assinaturas.size(), 1);
    const QString enviado = assinaturas.first().toObject().value("nomeImpressoCartao").toString();
    EXPECT_EQ(DecodeText(enviado), QStringLiteral("CONCEIÇÃO")) << enviado.toStdString();
}

// The draw-number button stays hidden; its click asks and, on yes, reaches the back end.
TEST_F(FormCadastroContratoGravacaoTest, HiddenDrawNumberButtonAsksTheBackEnd)
{
    EXPECT_FALSE(form->RectangleGeradorNumeroSorteio->isVisibleTo(form));
    demo.backend().on("POST", "/dependente-contrato/numero-sorteio", FakeReply::json("{}"));
    dialogs.answerQuestions({ kYes });
    form->RectangleGeradorNumeroSorteio->click();
    EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    waitIdle();
    EXPECT_EQ(demo.backend().count("POST", "/dependente-contrato/numero-sorteio"), 1u);
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { QStringLiteral("QUESTION:Deseja realizar a geração de números de "
                                            "sorteio?"),
                             kSuccess }));
}

TEST_F(FormCadastroContratoGravacaoTest, RowSideMenuIsTitledWithTheHolder)
{
    search(QStringLiteral("MARIA"));
    TContratoFrameAdapter *row
        = frameOf(&TContratoFrameAdapter::LabelTitular, "MARIA APARECIDA SOUZA");
    ASSERT_NE(row, nullptr);
    row->SpeedButtonMenuLateral->click();
    waitIdle();
    TFormMenuPrint *menu = openMenuPrint();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->LabelTitleForm->text(), QStringLiteral("MARIA APARECIDA SOUZA"));
    EXPECT_EQ(menu->Buttons().size(), 30);
    menu->CloseForm();
    FlushDeletes();
}

// A child row saved into the open contract, opened again and saved as something else (or removed)
// before the contract's save. What its first save copied into the contract's other tables (the
// member-plan links, the contract's add-ons, the members' end date, the holder's lists) follows
// the row as it is now, or goes, as with the row's removal: the contract sends one copy, of the
// row as it stands.
enum class TLinhaFilha {
    PlanoNovo, // a new plan of period 1650, plan 700 first due 10/06/2026 (for the members' end
               // dates: without end date, "um novo plano foi inserido" answered yes, while member
               // 1102 ended on 31/01/2026)
    PlanoGuardado, // stored plan 1660 (plan 700), its add-on 405 stored as 1680
    MembroNovo, // a new member, person 500
    MembroGuardado, // stored member 1101 (person 4)
    TitularNovo, // the holder of a new contract, person 500
    TitularGuardado, // contract 750's holder 1100 (person 2), its address 2 removed first
};
enum class TCopia { Vinculos, Adicionais, DatasFinais, Enderecos, Contatos, IntegracoesApi };
enum class TCorrecao {
    Plano, // given plan 703
    PrimeiroVencimento, // first due 10/07/2026
    DataFinal, // a plan that ended on 31/12/2026, whose save gave the members that end date,
               // ends on 31/12/2027
    DataFinalDepoisDoMembro, // as DataFinal, once member 1101 (person 4) was given 15/11/2026
                             // by hand
    Pessoa, // given person 501 (a stored holder: person 500)
    Remocao, // the plan row removed from its period
    RemocaoDoPeriodo, // the plan row's period 1650 removed
};

struct TCasoCorrecao
{
    const char *Nome;
    TLinhaFilha Linha;
    TCopia Copia;
    TCorrecao Correcao;
    // What the body carries of the copy: "id:person:plan:first due" links of the row, "id:service"
    // add-ons, "person:end date" members (1899-12-30: none), "id:person" rows of the holder's
    // lists; "-id" its removed ids.
    QStringList Enviado;
};

void PrintTo(const TCasoCorrecao &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

class FormCadastroContratoCorrecaoBase : public FormCadastroContrato750Test
{
protected:
    void SetUp() override
    {
        FormCadastroContrato750Test::SetUp();
        // Plan 703, which brings the contract add-on service 1000.
        demo.store().seed(QStringLiteral("/plano"),
                          QJsonArray { QJsonObject { { "id", 703 },
                                                     { "listaFormaCobranca", 702 },
                                                     { "listaTipoPlano", 700 },
                                                     { "descricao", "PLANO EMPRESARIAL" },
                                                     { "parcelas", 12 } } });
        demo.store().seed(QStringLiteral("/valor-plano"),
                          QJsonArray { QJsonObject { { "id", 703 },
                                                     { "idPlano", 703 },
                                                     { "data", "2026-01-01T00:00:00.000Z" },
                                                     { "valor", 60.0 },
                                                     { "valorParcela", 30.0 } } });
        demo.store().seed(QStringLiteral("/adicional-contrato-plano"),
                          QJsonArray { QJsonObject { { "id", 703 },
                                                     { "idPlano", 703 },
                                                     { "idServico", 1000 },
                                                     { "indice", 1 },
                                                     { "utilizacao", 12 },
                                                     { "listaTipoUtilizacao", 406 },
                                                     { "listaCobrancaServico", 705 },
                                                     { "listaTipoCobranca", 707 } } });
        // What persons 500 and 501 have of their own: an address (with its portfolio), a
        // contact, a payment-API link.
        QJsonArray enderecos;
        QJsonArray contatos;
        QJsonArray integracoes;
        for (const int pessoa : { 500, 501 }) {
            enderecos.append(QJsonObject { { "id", pessoa * 10 + 1 },
                                           { "idPessoa", pessoa },
                                           { "idLogradouro", 1 },
                                           { "listaEndereco", 67 },
                                           { "numero", QString::number(pessoa) },
                                           { "idCarteira", pessoa == 500 ? 650 : 651 } });
            contatos.append(
                QJsonObject { { "id", pessoa * 10 + 2 },
                              { "idPessoa", pessoa },
                              { "listaTipoContato", 69 },
                              { "telefone", QStringLiteral("1190000%1").arg(pessoa) } });
            integracoes.append(QJsonObject {
                { "id", pessoa * 10 + 3 },
                { "idIntegracaoApiFinanceira", 1300 },
                { "idPessoa", pessoa },
                { "codigoClienteIntegracaoApi", QStringLiteral("CUS_%1").arg(pessoa) },
                { "dataInicial", "2026-01-02T00:00:00.000Z" } });
        }
        demo.store().seed(QStringLiteral("/endereco"), enderecos);
        demo.store().seed(QStringLiteral("/contato"), contatos);
        demo.store().seed(QStringLiteral("/pessoa-integracao-api"), integracoes);
    }

    void digitar(TBasePresenter *APresenter, const char *AControl, const QString &AValor)
    {
        APresenter->FindItemControl(QLatin1String(AControl))->SetValueControl(AValor);
        waitIdle();
    }
    // The listed member of the person, opened to edit.
    void abrirMembro(std::int64_t AIdPessoa)
    {
        showGroup(form, QStringLiteral("Informações Iniciais"));
        TFormSubCadastroDependenteContrato *membros = form->FormDependenteContrato;
        if (!membros->IsListTabActive())
            membros->SpeedButtonRetornar->click();
        waitIdle();
        TDependenteContratoFrameAdapter *membro = nullptr;
        for (auto *row : rowsOf<TDependenteContratoFrameAdapter>(membros))
            if (row->IdPessoa == AIdPessoa)
                membro = row;
        ASSERT_NE(membro, nullptr) << AIdPessoa;
        membro->SpeedButtonEdit->click();
        waitIdle();
    }
    // A new contract whose holder, person 500, is saved into it.
    void novoContratoComTitular()
    {
        form->SpeedButtonNovo->click();
        waitIdle();
        TFormSubCadastroDependenteContrato *membros = form->FormDependenteContrato;
        if (membros->IsListTabActive()) {
            membros->SpeedButtonNovo->click();
            waitIdle();
        }
        TBasePresenter *presenter = membros->PresenterSubCadastro();
        digitar(presenter, "EditPessoa", QStringLiteral("500"));
        digitar(presenter, "EditListaParentesco", QStringLiteral("124"));
        membros->SpeedButtonSalvar->click();
        waitIdle();
        TMemTable &periodos = form->FormPeriodoContrato->DataSetSubCadastro();
        periodos.Append();
        periodos.FieldByName(QStringLiteral("DATA_CONTRATO"))->SetAsDateTime(Date());
        periodos.Post();
    }
    // The body's part of the copy, as TCasoCorrecao::Enviado gives it.
    static QStringList enviado(const QJsonObject &ABody, TLinhaFilha ALinha, TCopia ACopia)
    {
        const auto lista = [&ABody](const char *AMember) {
            return ABody.value(QLatin1String(AMember)).toObject().value("listHelper").toArray();
        };
        const auto removidos = [&](const char *AMember, QStringList &AResumo) {
            for (const QJsonValue &id : lista(AMember))
                AResumo << QStringLiteral("-%1").arg(id.toInteger());
        };
        QStringList resumo;
        const auto pessoal = [&](const char *AMember, const char *ARemovidos) {
            for (const QJsonValue &item : lista(AMember))
                resumo << QStringLiteral("%1:%2")
                              .arg(item.toObject().value("id").toInteger())
                              .arg(item.toObject().value("idPessoa").toInteger());
            removidos(ARemovidos, resumo);
        };
        switch (ACopia) {
        case TCopia::Vinculos:
            for (const QJsonValue &item : lista("planoDependenteContratos")) {
                const QJsonObject link = item.toObject();
                const qint64 planoPeriodo = link.value("idPlanoPeriodoContrato").toInteger();
                const qint64 pessoa = link.value("idPessoa").toInteger();
                // The links of the corrected row, or of the people it was and is.
                const bool daLinha = ALinha == TLinhaFilha::PlanoNovo ? planoPeriodo == 0
                    : ALinha == TLinhaFilha::PlanoGuardado            ? planoPeriodo == 1660
                    : ALinha == TLinhaFilha::MembroNovo               ? pessoa >= 500
                                                        : pessoa == 4 || pessoa >= 500;
                if (daLinha)
                    resumo << QStringLiteral("%1:%2:%3:%4")
                                  .arg(link.value("id").toInteger())
                                  .arg(pessoa)
                                  .arg(link.value("idPlano").toInteger())
                                  .arg(link.value("primeiroVencimento").toString().left(10));
            }
            removidos("removePlanoDependenteContratos", resumo);
            break;
        case TCopia::DatasFinais:
            for (const QJsonValue &item : lista("dependenteContratos"))
                resumo << QStringLiteral("%1:%2")
                              .arg(item.toObject().value("idPessoa").toInteger())
                              .arg(item.toObject().value("dataBaixa").toString().left(10));
            break;
        case TCopia::Adicionais:
            for (const QJsonValue &item : lista("servicoContratos"))
                resumo << QStringLiteral("%1:%2")
                              .arg(item.toObject().value("id").toInteger())
                              .arg(item.toObject().value("idServico").toInteger());
            removidos("removeServicoContratos", resumo);
            break;
        case TCopia::Enderecos:
            pessoal("enderecos", "removeEnderecos");
            resumo << QStringLiteral("carteira:%1").arg(ABody.value("idCarteira").toInteger());
            break;
        case TCopia::Contatos:
            pessoal("contatos", "removeContatos");
            break;
        case TCopia::IntegracoesApi:
            pessoal("pessoaIntegracaoApis", "removePessoaIntegracaoApis");
            break;
        }
        resumo.sort();
        return resumo;
    }
    // The person the back end now holds each stored row of the list under: "id:person".
    QStringList guardadosDaLista(const char *AResource)
    {
        QStringList lista;
        for (const QJsonValue &row : demo.store().rows(QLatin1String(AResource)))
            lista << QStringLiteral("%1:%2")
                         .arg(row.toObject().value("id").toInteger())
                         .arg(row.toObject().value("idPessoa").toInteger());
        lista.sort();
        return lista;
    }
};

class FormCadastroContratoCorrecaoTest : public FormCadastroContratoCorrecaoBase,
                                         public ::testing::WithParamInterface<TCasoCorrecao>
{
};

TEST_P(FormCadastroContratoCorrecaoTest, ARowCorrectedBeforeTheContractsSaveSendsOneCopyOfIt)
{
    const TCasoCorrecao &caso = GetParam();
    TFormSubCadastroPlanoPeriodoContrato *planos = form->FormPlanoPeriodoContrato;
    TFormSubCadastroDependenteContrato *membros = form->FormDependenteContrato;
    TBasePresenter *presenterPlanos = planos->PresenterSubCadastro();
    TBasePresenter *presenterMembros = membros->PresenterSubCadastro();
    const char *lista = caso.Copia == TCopia::Enderecos ? "/endereco"
        : caso.Copia == TCopia::Contatos                ? "/contato"
                                                        : "/pessoa-integracao-api";
    const QStringList guardadosAntes = guardadosDaLista(lista);
    // "Verificamos que um novo plano foi inserido" is answered no.
    dialogs.answerAllQuestions(kNo);
    std::vector<TFormBaseMetodoCadastro *> salvos;
    // The row's first save, then the row opened again.
    switch (caso.Linha) {
    case TLinhaFilha::PlanoNovo:
        if (caso.Copia == TCopia::DatasFinais) {
            storeMember(QStringLiteral("/dependente-contrato"),
                        1102,
                        QStringLiteral("dataBaixa"),
                        QStringLiteral("2026-01-31T00:00:00.000Z"));
            storeMember(QStringLiteral("/dependente-contrato"),
                        1102,
                        QStringLiteral("listaBaixaContrato"),
                        800);
        }
        // Neither period sells plan 700 nor 703.
        abrirComVinculos(701, {}, 701);
        abrirPeriodo(QStringLiteral("1650"));
        planos->SpeedButtonNovo->click();
        waitIdle();
        digitar(presenterPlanos, "EditPlano", QStringLiteral("700"));
        digitar(presenterPlanos, "EditColaborador", QStringLiteral("500"));
        digitar(presenterPlanos, "DateEditPrimeiroVencimento", QStringLiteral("10/06/2026"));
        // "Vincular Dependentes" links every member.
        showGroup(planos, QStringLiteral("Vincular Dependentes"));
        if (caso.Copia == TCopia::DatasFinais)
            dialogs.answerQuestion(kYes);
        planos->SpeedButtonSalvar->click();
        waitIdle();
        if (!planos->IsListTabActive())
            planos->SpeedButtonRetornar->click();
        waitIdle();
        for (auto *row : rowsOf<TPlanoPeriodoContratoFrameAdapter>(planos))
            if (row->IdPlano == 700)
                row->SpeedButtonEdit->click();
        waitIdle();
        ASSERT_EQ(planos->IdPlano(), 700);
        salvos = { planos, form->FormPeriodoContrato };
        break;
    case TLinhaFilha::PlanoGuardado:
        abrirComVinculos(701, QJsonArray { servicoContrato(1680, 405, 700) });
        abrirPeriodo(QStringLiteral("1650"));
        abrirPlano(QStringLiteral("1660"));
        if (caso.Copia == TCopia::DatasFinais) {
            digitar(presenterPlanos, "DateEditDataFinal", QStringLiteral("31/12/2026"));
            // "Deseja atualizar a data final do(s) dependente(s)...?" answered yes.
            dialogs.answerQuestion(kYes);
        }
        planos->SpeedButtonSalvar->click();
        waitIdle();
        abrirPlano(QStringLiteral("1660"));
        salvos = { planos, form->FormPeriodoContrato };
        break;
    case TLinhaFilha::MembroNovo:
        abrirComVinculos();
        novoMembro(500);
        showGroup(membros, QStringLiteral("Vincular Planos"));
        membros->SpeedButtonSalvar->click();
        waitIdle();
        abrirMembro(500);
        salvos = { membros };
        break;
    case TLinhaFilha::MembroGuardado:
        abrirComVinculos();
        abrirMembro(4);
        membros->SpeedButtonSalvar->click();
        waitIdle();
        abrirMembro(4);
        salvos = { membros };
        break;
    case TLinhaFilha::TitularNovo:
        novoContratoComTitular();
        abrirMembro(500);
        salvos = { membros };
        break;
    case TLinhaFilha::TitularGuardado: {
        abrirComVinculos();
        // The holder's address removed first: person 2's removal goes with person 2.
        showGroup(form, QStringLiteral("Endereços"));
        auto *endereco = linha<TFrameBaseAdapterCadastro>(form->FormEndereco, "2");
        ASSERT_NE(endereco, nullptr);
        dialogs.answerQuestion(kYes);
        endereco->SpeedButtonRemove->click();
        waitIdle();
        abrirMembro(2);
        salvos = { membros };
        break;
    }
    }
    ASSERT_FALSE(salvos.front()->IsListTabActive());

    // The correction, saved into the contract, then the contract's save.
    switch (caso.Correcao) {
    case TCorrecao::Plano:
        digitar(presenterPlanos, "EditPlano", QStringLiteral("703"));
        ASSERT_EQ(planos->IdPlano(), 703);
        break;
    case TCorrecao::PrimeiroVencimento:
        digitar(presenterPlanos, "DateEditPrimeiroVencimento", QStringLiteral("10/07/2026"));
        break;
    case TCorrecao::DataFinal:
        digitar(presenterPlanos, "DateEditDataFinal", QStringLiteral("31/12/2027"));
        break;
    case TCorrecao::DataFinalDepoisDoMembro:
        abrirMembro(4);
        digitar(presenterMembros, "DateEditDataBaixa", QStringLiteral("15/11/2026"));
        membros->SpeedButtonSalvar->click();
        waitIdle();
        showGroup(form, QStringLiteral("Planos Vigentes"));
        ASSERT_FALSE(planos->IsListTabActive());
        digitar(presenterPlanos, "DateEditDataFinal", QStringLiteral("31/12/2027"));
        break;
    case TCorrecao::Pessoa:
        digitar(presenterMembros,
                "EditPessoa",
                caso.Linha == TLinhaFilha::TitularGuardado ? QStringLiteral("500")
                                                           : QStringLiteral("501"));
        break;
    case TCorrecao::Remocao:
    case TCorrecao::RemocaoDoPeriodo: {
        planos->SpeedButtonRetornar->click();
        waitIdle();
        TFormSubCadastroPeriodoContrato *periodos = form->FormPeriodoContrato;
        TFrameBaseAdapterCadastro *removida = nullptr;
        if (caso.Correcao == TCorrecao::Remocao) {
            for (auto *row : rowsOf<TPlanoPeriodoContratoFrameAdapter>(planos))
                if (row->IdPlano == 700)
                    removida = row;
        } else {
            periodos->SpeedButtonRetornar->click();
            waitIdle();
            removida = linha<TPeriodoContratoFrameAdapter>(periodos, QStringLiteral("1650"));
        }
        ASSERT_NE(removida, nullptr);
        dialogs.clearMessages();
        dialogs.answerQuestion(kYes);
        removida->SpeedButtonRemove->click();
        waitIdle();
        ASSERT_EQ(dialogs.messageTexts(),
                  QStringList { QStringLiteral("QUESTION:Remover registro?") });
        if (!periodos->IsListTabActive())
            periodos->SpeedButtonRetornar->click();
        waitIdle();
        salvos.clear();
        break;
    }
    }
    salvarTudo(salvos);

    EXPECT_EQ(enviado(lastPost(), caso.Linha, caso.Copia), caso.Enviado);
    // The holder's rows the back end holds stay with their own person.
    if (caso.Linha == TLinhaFilha::TitularNovo || caso.Linha == TLinhaFilha::TitularGuardado)
        EXPECT_EQ(guardadosDaLista(lista), guardadosAntes);
}

const TCasoCorrecao kCasosCorrecao[] = {
    { "NewPlanLinksGivenAnotherPlan",
      TLinhaFilha::PlanoNovo,
      TCopia::Vinculos,
      TCorrecao::Plano,
      { "0:2:703:2026-06-10", "0:4:703:2026-06-10", "0:5:703:2026-06-10" } },
    { "NewPlanLinksGivenAnotherFirstDue",
      TLinhaFilha::PlanoNovo,
      TCopia::Vinculos,
      TCorrecao::PrimeiroVencimento,
      { "0:2:700:2026-07-10", "0:4:700:2026-07-10", "0:5:700:2026-07-10" } },
    { "NewPlanAddOnsGivenAnotherPlan",
      TLinhaFilha::PlanoNovo,
      TCopia::Adicionais,
      TCorrecao::Plano,
      { "0:1000" } },
    { "StoredPlanLinksGivenAnotherPlan",
      TLinhaFilha::PlanoGuardado,
      TCopia::Vinculos,
      TCorrecao::Plano,
      { "1670:2:703:2024-04-15", "1671:4:703:2024-04-15" } },
    { "StoredPlanAddOnsGivenAnotherPlan",
      TLinhaFilha::PlanoGuardado,
      TCopia::Adicionais,
      TCorrecao::Plano,
      { "-1680", "0:1000" } },
    { "StoredPlanMembersEndGivenAnotherEnd",
      TLinhaFilha::PlanoGuardado,
      TCopia::DatasFinais,
      TCorrecao::DataFinal,
      { "2:2027-12-31", "4:2027-12-31", "5:2027-12-31" } },
    // A member's end date changed by hand since the row gave it is the clerk's: it stays.
    { "StoredPlanMembersEndGivenAnotherEndButOneChangedByHand",
      TLinhaFilha::PlanoGuardado,
      TCopia::DatasFinais,
      TCorrecao::DataFinalDepoisDoMembro,
      { "2:2027-12-31", "4:2026-11-15", "5:2027-12-31" } },
    { "StoredPlanMembersEndGoesWithTheRow",
      TLinhaFilha::PlanoGuardado,
      TCopia::DatasFinais,
      TCorrecao::Remocao,
      { "2:1899-12-30", "4:1899-12-30", "5:1899-12-30" } },
    { "StoredPlanMembersEndGoesWithItsPeriod",
      TLinhaFilha::PlanoGuardado,
      TCopia::DatasFinais,
      TCorrecao::RemocaoDoPeriodo,
      { "2:1899-12-30", "4:1899-12-30", "5:1899-12-30" } },
    { "NewPlanMembersGetTheirEndBackWithTheRow",
      TLinhaFilha::PlanoNovo,
      TCopia::DatasFinais,
      TCorrecao::Remocao,
      { "2:1899-12-30", "4:1899-12-30", "5:2026-01-31" } },
    { "NewMemberLinksGivenAnotherPerson",
      TLinhaFilha::MembroNovo,
      TCopia::Vinculos,
      TCorrecao::Pessoa,
      { "0:501:700:2024-04-15", "0:501:701:2025-04-15" } },
    { "StoredMemberLinksGivenAnotherPerson",
      TLinhaFilha::MembroGuardado,
      TCopia::Vinculos,
      TCorrecao::Pessoa,
      { "1671:501:700:2024-04-15", "1672:501:701:2025-04-15" } },
    { "NewHoldersAddressesGivenAnotherPerson",
      TLinhaFilha::TitularNovo,
      TCopia::Enderecos,
      TCorrecao::Pessoa,
      { "5011:501", "carteira:651" } },
    { "NewHoldersContactsGivenAnotherPerson",
      TLinhaFilha::TitularNovo,
      TCopia::Contatos,
      TCorrecao::Pessoa,
      { "5012:501" } },
    { "NewHoldersPaymentApiLinksGivenAnotherPerson",
      TLinhaFilha::TitularNovo,
      TCopia::IntegracoesApi,
      TCorrecao::Pessoa,
      { "5013:501" } },
    { "StoredHoldersAddressesGivenAnotherPerson",
      TLinhaFilha::TitularGuardado,
      TCopia::Enderecos,
      TCorrecao::Pessoa,
      { "5001:500", "carteira:650" } },
};

INSTANTIATE_TEST_SUITE_P(Linhas,
                         FormCadastroContratoCorrecaoTest,
                         ::testing::ValuesIn(kCasosCorrecao),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// A clerk's corrections of a child row beyond one: corrected twice, on one of two rows of a plan,
// left with "Retornar", refused, removed afterwards, to another member's person, and the
// contract's save refused before it goes.
class CorrecaoDeLinhaTest : public FormCadastroContratoCorrecaoBase
{
protected:
    TFormSubCadastroPlanoPeriodoContrato *planos() const { return form->FormPlanoPeriodoContrato; }
    TFormSubCadastroDependenteContrato *membros() const { return form->FormDependenteContrato; }
    // The plan's row of the open period given the plan, and saved.
    void corrigirPlano(const QString &ALinha, const QString &APlano)
    {
        abrirPlano(ALinha);
        ASSERT_FALSE(planos()->IsListTabActive());
        digitar(planos()->PresenterSubCadastro(), "EditPlano", APlano);
        ASSERT_EQ(planos()->IdPlano(), APlano.toLongLong());
        planos()->SpeedButtonSalvar->click();
        waitIdle();
        ASSERT_TRUE(planos()->IsListTabActive()) << dialogs.messageTexts().join(u'|').toStdString();
    }
    // The member of the person given another person, and saved.
    void corrigirMembro(std::int64_t AIdPessoa, std::int64_t AOutra)
    {
        abrirMembro(AIdPessoa);
        ASSERT_FALSE(membros()->IsListTabActive());
        digitar(membros()->PresenterSubCadastro(), "EditPessoa", QString::number(AOutra));
        membros()->SpeedButtonSalvar->click();
        waitIdle();
    }
    // Back to the list, what the record tab holds given up when asked.
    void retornar(TFormBaseMetodoCadastro *AForm)
    {
        dialogs.answerAllQuestions(kYes);
        AForm->SpeedButtonRetornar->click();
        waitIdle();
        dialogs.answerAllQuestions(kNo);
    }
    // Every link of the body: "id:member:person:plan of a period:plan:first due".
    static QStringList vinculos(const QJsonObject &ABody)
    {
        QStringList lista;
        for (const QJsonValue &item :
             ABody.value("planoDependenteContratos").toObject().value("listHelper").toArray()) {
            const QJsonObject link = item.toObject();
            lista << QStringLiteral("%1:%2:%3:%4:%5:%6")
                         .arg(link.value("id").toInteger())
                         .arg(link.value("idDependenteContrato").toInteger())
                         .arg(link.value("idPessoa").toInteger())
                         .arg(link.value("idPlanoPeriodoContrato").toInteger())
                         .arg(link.value("idPlano").toInteger())
                         .arg(link.value("primeiroVencimento").toString().left(10));
        }
        for (const QJsonValue &id :
             ABody.value("removePlanoDependenteContratos").toObject().value("listHelper").toArray())
            lista << QStringLiteral("-%1").arg(id.toInteger());
        lista.sort();
        return lista;
    }
};

// Plan 700 of row 1660 corrected to 703, then to 701: the links follow to 701, the stored add-on
// of 700 goes, and 703's add-on, which came with the first correction, goes with it.
TEST_F(CorrecaoDeLinhaTest, APlanCorrectedTwiceSendsWhatItsLastPlanBringsOnly)
{
    dialogs.answerAllQuestions(kNo);
    abrirComVinculos(701, QJsonArray { servicoContrato(1680, 405, 700) });
    abrirPeriodo(QStringLiteral("1650"));
    corrigirPlano(QStringLiteral("1660"), QStringLiteral("703"));
    corrigirPlano(QStringLiteral("1660"), QStringLiteral("701"));
    salvarTudo({ form->FormPeriodoContrato });

    const QJsonObject body = lastPost();
    EXPECT_EQ(enviado(body, TLinhaFilha::PlanoGuardado, TCopia::Vinculos),
              (QStringList { "1670:2:701:2024-04-15", "1671:4:701:2024-04-15" }));
    EXPECT_EQ(enviado(body, TLinhaFilha::PlanoGuardado, TCopia::Adicionais),
              QStringList { "-1680" });
}

// Both periods sell plan 700 (rows 1660 and 1661); row 1661 corrected to 703: its own links
// follow it, row 1660's stay, and the add-on of 700, still sold by row 1660, stays.
TEST_F(CorrecaoDeLinhaTest, OneOfTwoRowsOfAPlanCorrectedLeavesTheOtherRowsLinksAndAddOn)
{
    dialogs.answerAllQuestions(kNo);
    abrirComVinculos(700, QJsonArray { servicoContrato(1680, 405, 700) });
    abrirPeriodo(QStringLiteral("1651"));
    corrigirPlano(QStringLiteral("1661"), QStringLiteral("703"));
    salvarTudo({ form->FormPeriodoContrato });

    const QJsonObject body = lastPost();
    EXPECT_EQ(vinculos(body),
              (QStringList { "1670:1100:2:1660:700:2024-04-15",
                             "1671:1101:4:1660:700:2024-04-15",
                             "1672:1101:4:1661:703:2025-04-15",
                             "1673:1100:2:1661:703:2025-04-15" }));
    EXPECT_EQ(enviado(body, TLinhaFilha::PlanoGuardado, TCopia::Adicionais),
              (QStringList { "0:1000", "1680:405" }));
}

// A plan chosen and given up with "Retornar" changes nothing: the row opened again and saved as
// it was sends the contract as it was.
TEST_F(CorrecaoDeLinhaTest, ACorrectionGivenUpWithRetornarMovesNothing)
{
    dialogs.answerAllQuestions(kNo);
    abrirComVinculos(701, QJsonArray { servicoContrato(1680, 405, 700) });
    abrirPeriodo(QStringLiteral("1650"));
    abrirPlano(QStringLiteral("1660"));
    digitar(planos()->PresenterSubCadastro(), "EditPlano", QStringLiteral("703"));
    ASSERT_EQ(planos()->IdPlano(), 703);
    retornar(planos());
    ASSERT_TRUE(planos()->IsListTabActive());

    abrirPlano(QStringLiteral("1660"));
    EXPECT_EQ(planos()->IdPlano(), 700);
    salvarTudo({ planos(), form->FormPeriodoContrato });

    const QJsonObject body = lastPost();
    EXPECT_EQ(enviado(body, TLinhaFilha::PlanoGuardado, TCopia::Vinculos),
              (QStringList { "1670:2:700:2024-04-15", "1671:4:700:2024-04-15" }));
    EXPECT_EQ(enviado(body, TLinhaFilha::PlanoGuardado, TCopia::Adicionais),
              QStringList { "1680:405" });
}

// Contract 750 with period 1650 selling plan 700 (row 1660) and its add-on 1680, no member link
// stored. The row given plan 703 is saved while the back end cannot answer the read of its
// members' links: the save fails and is told. Given up with "Retornar", the correction leaves
// nothing behind: the contract's save keeps the add-on.
TEST_F(CorrecaoDeLinhaTest, ACorrectionWhoseRowSaveFailsMovesNothing)
{
    dialogs.answerAllQuestions(kNo);
    demo.store().seed(QStringLiteral("/servico-contrato"),
                      QJsonArray { servicoContrato(1680, 405, 700) });
    demo.store().replace(
        QStringLiteral("/plano-periodo-contrato"),
        QJsonArray { QJsonObject { { "id", 1660 },
                                   { "idContrato", 750 },
                                   { "idPeriodoContrato", 1650 },
                                   { "idPlano", 700 },
                                   { "primeiroVencimento", "2024-04-15T00:00:00.000Z" },
                                   { "parcelaInicial", 1 },
                                   { "idColaborador", 500 } } });
    abrir750(100);
    abrirPeriodo(QStringLiteral("1650"));
    abrirPlano(QStringLiteral("1660"));
    digitar(planos()->PresenterSubCadastro(), "EditPlano", QStringLiteral("703"));
    ASSERT_EQ(planos()->IdPlano(), 703);
    demo.backend().on("GET",
                      "/plano-dependente-contrato/plano-periodo-contrato/1660",
                      FakeReply::text("ERROR:Servidor indisponível no momento.", 500));
    dialogs.clearMessages();
    planos()->SpeedButtonSalvar->click();
    waitIdle();
    ASSERT_FALSE(planos()->IsListTabActive()) << "the row's save went through";
    ASSERT_FALSE(dialogs.messageTexts().isEmpty());

    retornar(planos());
    ASSERT_TRUE(planos()->IsListTabActive());
    showGroup(form, QStringLiteral("Adicionais do Contrato"));
    QList<qint64> adicionais;
    ForEachWholeRow(form->FormServicoContrato->DataSetSubCadastro(), [&] {
        adicionais << form->FormServicoContrato->DataSetSubCadastro()
                          .FieldByName(QStringLiteral("ID"))
                          ->AsLargeInt();
    });
    EXPECT_EQ(adicionais, QList<qint64> { 1680 });
    salvarTudo({});
    EXPECT_EQ(enviado(lastPost(), TLinhaFilha::PlanoGuardado, TCopia::Adicionais),
              QStringList { "1680:405" });
}

// Row 1660 corrected to 703, then removed: its links go to the remove list, its stored add-on of
// 700 too, and 703's add-on, not stored, is not sent.
TEST_F(CorrecaoDeLinhaTest, ACorrectedPlanRemovedTakesItsLinksAndAddOnsAlong)
{
    dialogs.answerAllQuestions(kNo);
    abrirComVinculos(701, QJsonArray { servicoContrato(1680, 405, 700) });
    abrirPeriodo(QStringLiteral("1650"));
    corrigirPlano(QStringLiteral("1660"), QStringLiteral("703"));
    auto *row = linha<TPlanoPeriodoContratoFrameAdapter>(planos(), QStringLiteral("1660"));
    ASSERT_NE(row, nullptr);
    dialogs.answerQuestion(kYes);
    row->SpeedButtonRemove->click();
    waitIdle();
    dialogs.answerAllQuestions(kNo);
    salvarTudo({ form->FormPeriodoContrato });

    const QJsonObject body = lastPost();
    EXPECT_EQ(vinculos(body),
              (QStringList { "-1670",
                             "-1671",
                             "1672:1101:4:1661:701:2025-04-15",
                             "1673:1100:2:1661:701:2025-04-15" }));
    EXPECT_EQ(enviado(body, TLinhaFilha::PlanoGuardado, TCopia::Adicionais),
              QStringList { "-1680" });
}

// Member 1101 (person 4) corrected to person 2, who is the holder, member 1100: whatever becomes
// of the correction, the holder's stored links stay the holder's, and no link is sent twice.
TEST_F(CorrecaoDeLinhaTest, AMemberCorrectedToAnotherMembersPersonLeavesThatMembersLinks)
{
    dialogs.answerAllQuestions(kNo);
    abrirComVinculos();
    corrigirMembro(4, 2);
    if (!membros()->IsListTabActive())
        retornar(membros());
    salvar();

    QStringList vinculosDoTitular;
    QStringList ids;
    for (const QString &link : vinculos(lastPost())) {
        ids << link.section(u':', 0, 0);
        if (link.startsWith(QStringLiteral("1670:")) || link.startsWith(QStringLiteral("1673:")))
            vinculosDoTitular << link;
    }
    EXPECT_EQ(
        vinculosDoTitular,
        (QStringList { "1670:1100:2:1660:700:2024-04-15", "1673:1100:2:1661:701:2025-04-15" }));
    EXPECT_EQ(ids, (QStringList { "1670", "1671", "1672", "1673" }));
}

// A new member typed with the holder's person by mistake, saved, then corrected to person 500:
// the holder's stored links stay the holder's, and the new member is linked to both plans.
TEST_F(CorrecaoDeLinhaTest, ANewMemberTypedAsTheHolderAndCorrectedLeavesTheHoldersLinks)
{
    dialogs.answerAllQuestions(kNo);
    // Person 2 as the back end may hold her: in this contract only.
    storeMember(QStringLiteral("/pessoa"), 2, QStringLiteral("numeroContrato"), 1001);
    abrirComVinculos();
    novoMembro(2);
    membros()->SpeedButtonSalvar->click();
    waitIdle();
    if (!membros()->IsListTabActive())
        retornar(membros());
    TDependenteContratoFrameAdapter *novo = nullptr;
    for (auto *row : rowsOf<TDependenteContratoFrameAdapter>(membros()))
        if (row->IdPessoa == 2 && row->TagString != QLatin1String("1100"))
            novo = row;
    ASSERT_NE(novo, nullptr) << dialogs.messageTexts().join(u'|').toStdString();
    novo->SpeedButtonEdit->click();
    waitIdle();
    digitar(membros()->PresenterSubCadastro(), "EditPessoa", QStringLiteral("500"));
    membros()->SpeedButtonSalvar->click();
    waitIdle();
    if (!membros()->IsListTabActive())
        retornar(membros());
    salvar();

    EXPECT_EQ(vinculos(lastPost()),
              (QStringList { "0:0:500:1660:700:2024-04-15",
                             "0:0:500:1661:701:2025-04-15",
                             "1670:1100:2:1660:700:2024-04-15",
                             "1671:1101:4:1660:700:2024-04-15",
                             "1672:1101:4:1661:701:2025-04-15",
                             "1673:1100:2:1661:701:2025-04-15" }));
}

// The same new member removed instead: the holder's stored links stay, none is removed.
TEST_F(CorrecaoDeLinhaTest, ANewMemberTypedAsTheHolderAndRemovedLeavesTheHoldersLinks)
{
    dialogs.answerAllQuestions(kNo);
    storeMember(QStringLiteral("/pessoa"), 2, QStringLiteral("numeroContrato"), 1001);
    abrirComVinculos();
    novoMembro(2);
    membros()->SpeedButtonSalvar->click();
    waitIdle();
    if (!membros()->IsListTabActive())
        retornar(membros());
    TDependenteContratoFrameAdapter *novo = nullptr;
    for (auto *row : rowsOf<TDependenteContratoFrameAdapter>(membros()))
        if (row->IdPessoa == 2 && row->TagString != QLatin1String("1100"))
            novo = row;
    ASSERT_NE(novo, nullptr) << dialogs.messageTexts().join(u'|').toStdString();
    dialogs.answerQuestion(kYes);
    novo->SpeedButtonRemove->click();
    waitIdle();
    dialogs.answerAllQuestions(kNo);
    salvar();

    EXPECT_EQ(vinculos(lastPost()),
              (QStringList { "1670:1100:2:1660:700:2024-04-15",
                             "1671:1101:4:1660:700:2024-04-15",
                             "1672:1101:4:1661:701:2025-04-15",
                             "1673:1100:2:1661:701:2025-04-15" }));
}

// The stored holder (person 2) corrected to person 500, then back to person 2: the contract is
// sent with person 2's own lists, and the back end's rows stay with their persons.
TEST_F(CorrecaoDeLinhaTest, AStoredHolderCorrectedAndBackSendsItsOwnLists)
{
    dialogs.answerAllQuestions(kNo);
    abrirComVinculos();
    // Person 2 as the back end may hold her: in this contract only.
    storeMember(QStringLiteral("/pessoa"), 2, QStringLiteral("numeroContrato"), 1001);
    const QStringList enderecos = guardadosDaLista("/endereco");
    corrigirMembro(2, 500);
    corrigirMembro(500, 2);
    ASSERT_TRUE(membros()->IsListTabActive()) << dialogs.messageTexts().join(u'|').toStdString();
    salvarTudo({});

    const QJsonObject body = lastPost();
    EXPECT_EQ(enviado(body, TLinhaFilha::TitularGuardado, TCopia::Enderecos),
              (QStringList { "2:2", "carteira:650" }));
    EXPECT_EQ(enviado(body, TLinhaFilha::TitularGuardado, TCopia::Contatos), QStringList { "2:2" });
    EXPECT_EQ(enviado(body, TLinhaFilha::TitularGuardado, TCopia::IntegracoesApi),
              QStringList { "1:2" });
    EXPECT_EQ(guardadosDaLista("/endereco"), enderecos);
}

// A new contract's holder, person 500, corrected to 501 and back to 500: person 500's lists and
// the portfolio of its address are sent.
TEST_F(CorrecaoDeLinhaTest, ANewHolderCorrectedAndBackSendsItsOwnLists)
{
    dialogs.answerAllQuestions(kNo);
    novoContratoComTitular();
    corrigirMembro(500, 501);
    corrigirMembro(501, 500);
    salvarTudo({});

    const QJsonObject body = lastPost();
    EXPECT_EQ(enviado(body, TLinhaFilha::TitularNovo, TCopia::Enderecos),
              (QStringList { "5001:500", "carteira:650" }));
    EXPECT_EQ(enviado(body, TLinhaFilha::TitularNovo, TCopia::Contatos),
              QStringList { "5002:500" });
    EXPECT_EQ(enviado(body, TLinhaFilha::TitularNovo, TCopia::IntegracoesApi),
              QStringList { "5003:500" });
}

// Row 1660 corrected to 703, the contract's save refused by the back end, then saved again: the
// second save sends what the first did, and the back end holds the links on plan 703 and 703's
// add-on in place of 700's.
TEST_F(CorrecaoDeLinhaTest, AContractSaveRefusedThenSavedSendsTheCorrectionOnce)
{
    dialogs.answerAllQuestions(kNo);
    abrirComVinculos(701, QJsonArray { servicoContrato(1680, 405, 700) });
    abrirPeriodo(QStringLiteral("1650"));
    corrigirPlano(QStringLiteral("1660"), QStringLiteral("703"));
    form->FormPeriodoContrato->SpeedButtonSalvar->click();
    waitIdle();
    demo.backend().on("POST",
                      "/contrato/complex",
                      FakeReply::text("WARNING:Contrato em uso por outro usuário.", 400));
    dialogs.clearMessages();
    salvar();
    ASSERT_EQ(dialogs.messageTexts().value(0),
              QStringLiteral("WARNING:Contrato em uso por outro usuário."))
        << dialogs.messageTexts().join(u'|').toStdString();
    const QJsonObject recusado = lastPost();
    demo.backend().on("POST", "/contrato/complex", [this](const RecordedRequest &ARequest) {
        return demo.answer(ARequest).value_or(FakeReply::empty(500));
    });
    salvarTudo({});

    const QJsonObject body = lastPost();
    EXPECT_EQ(vinculos(body), vinculos(recusado));
    EXPECT_EQ(vinculos(body),
              (QStringList { "1670:1100:2:1660:703:2024-04-15",
                             "1671:1101:4:1660:703:2024-04-15",
                             "1672:1101:4:1661:701:2025-04-15",
                             "1673:1100:2:1661:701:2025-04-15" }));
    EXPECT_EQ(enviado(body, TLinhaFilha::PlanoGuardado, TCopia::Adicionais),
              (QStringList { "-1680", "0:1000" }));
    QStringList links;
    for (const QJsonValue &link : demo.store().rows(QStringLiteral("/plano-dependente-contrato")))
        links << QStringLiteral("%1:%2")
                     .arg(link.toObject().value("id").toInteger())
                     .arg(link.toObject().value("idPlano").toInteger());
    links.sort();
    EXPECT_EQ(links, (QStringList { "1670:703", "1671:703", "1672:701", "1673:701" }));
    QStringList servicos;
    for (const QJsonValue &servico : demo.store().rows(QStringLiteral("/servico-contrato")))
        if (servico.toObject().value("idContrato").toInteger() == 750)
            servicos << QString::number(servico.toObject().value("idServico").toInteger());
    EXPECT_EQ(servicos, QStringList { "1000" });
}

// A new plan of the contract with no end date: "Deseja atualizar a data final dos dependentes
// com a data do plano inserida?" answered "Sim" leaves the members without one. The row given an
// end date afterwards, "Deseja atualizar a data final do(s) dependente(s) com a data final do
// plano?" answered "Não": the members keep no end date.
TEST_F(CorrecaoDeLinhaTest, MembersLeftWithoutAnEndDateGetNoneTheClerkRefused)
{
    const QString kNovoPlano = QStringLiteral(
        "QUESTION:Verificamos que um novo plano foi inserido.\r\nDeseja atualizar a data final "
        "dos dependentes com a data do plano inserida?");
    abrirComVinculos();
    abrirPeriodo(QStringLiteral("1650"));
    planos()->SpeedButtonNovo->click();
    waitIdle();
    TBasePresenter *presenter = planos()->PresenterSubCadastro();
    digitar(presenter, "EditPlano", QStringLiteral("703"));
    digitar(presenter, "EditColaborador", QStringLiteral("500"));
    digitar(presenter, "DateEditPrimeiroVencimento", QStringLiteral("10/06/2026"));
    dialogs.clearMessages();
    dialogs.answerAllQuestions(kYes);
    planos()->SpeedButtonSalvar->click();
    waitIdle();
    ASSERT_TRUE(dialogs.messageTexts().contains(kNovoPlano))
        << dialogs.messageTexts().join(u'|').toStdString();
    dialogs.answerAllQuestions(kNo);
    if (!planos()->IsListTabActive())
        retornar(planos());
    for (auto *row : rowsOf<TPlanoPeriodoContratoFrameAdapter>(planos()))
        if (row->IdPlano == 703)
            row->SpeedButtonEdit->click();
    waitIdle();
    ASSERT_FALSE(planos()->IsListTabActive());
    digitar(presenter, "DateEditDataFinal", QStringLiteral("31/12/2027"));
    salvarTudo({ planos(), form->FormPeriodoContrato });

    EXPECT_EQ(enviado(lastPost(), TLinhaFilha::PlanoGuardado, TCopia::DatasFinais),
              (QStringList { "2:1899-12-30", "4:1899-12-30", "5:1899-12-30" }));
}

// Stored row 1660 given the end 31/12/2026, which its members took on "Sim", then opened again
// and its end erased: no question offers the old end again, and the members are sent with none.
TEST_F(CorrecaoDeLinhaTest, AStoredPlansEndErasedLeavesTheMembersWithoutTheOldEnd)
{
    const QString kDataFinal = QStringLiteral(
        "QUESTION:Verificamos que a data final do(s) dependente(s) está sem data final\r\n"
        "Deseja atualizar a data final do(s) dependente(s) com a data final do plano?");
    abrirComVinculos();
    abrirPeriodo(QStringLiteral("1650"));
    abrirPlano(QStringLiteral("1660"));
    TBasePresenter *presenter = planos()->PresenterSubCadastro();
    digitar(presenter, "DateEditDataFinal", QStringLiteral("31/12/2026"));
    dialogs.clearMessages();
    dialogs.answerAllQuestions(kYes);
    planos()->SpeedButtonSalvar->click();
    waitIdle();
    ASSERT_TRUE(dialogs.messageTexts().contains(kDataFinal))
        << dialogs.messageTexts().join(u'|').toStdString();
    if (!planos()->IsListTabActive())
        retornar(planos());
    dialogs.answerAllQuestions(kYes);

    abrirPlano(QStringLiteral("1660"));
    digitar(presenter, "DateEditDataFinal", QString());
    ASSERT_TRUE(planos()->DateEditDataFinal->isEmpty());
    dialogs.clearMessages();
    planos()->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_FALSE(dialogs.messageTexts().contains(kDataFinal));
    dialogs.answerAllQuestions(kNo);
    salvarTudo({ form->FormPeriodoContrato });

    EXPECT_EQ(enviado(lastPost(), TLinhaFilha::PlanoGuardado, TCopia::DatasFinais),
              (QStringList { "2:1899-12-30", "4:1899-12-30", "5:1899-12-30" }));
}

// Two new members typed with person 500, each saved into the contract, then the first corrected
// to person 501: only that member's links follow it; the other member keeps its own.
TEST_F(CorrecaoDeLinhaTest, TwoNewMembersOfOnePersonAreToldApartWhenOneIsCorrected)
{
    dialogs.answerAllQuestions(kNo);
    abrirComVinculos();
    for (int vez = 0; vez < 2; ++vez) {
        novoMembro(500);
        showGroup(membros(), QStringLiteral("Vincular Planos"));
        membros()->SpeedButtonSalvar->click();
        waitIdle();
        if (!membros()->IsListTabActive())
            retornar(membros());
    }
    QList<TDependenteContratoFrameAdapter *> novos;
    for (auto *row : rowsOf<TDependenteContratoFrameAdapter>(membros()))
        if (row->IdPessoa == 500)
            novos << row;
    ASSERT_EQ(novos.size(), 2) << dialogs.messageTexts().join(u'|').toStdString();
    novos.first()->SpeedButtonEdit->click();
    waitIdle();
    digitar(membros()->PresenterSubCadastro(), "EditPessoa", QStringLiteral("501"));
    membros()->SpeedButtonSalvar->click();
    waitIdle();
    if (!membros()->IsListTabActive())
        retornar(membros());
    salvarTudo({});

    EXPECT_EQ(vinculos(lastPost()),
              (QStringList { "0:0:500:1660:700:2024-04-15",
                             "0:0:500:1661:701:2025-04-15",
                             "0:0:501:1660:700:2024-04-15",
                             "0:0:501:1661:701:2025-04-15",
                             "1670:1100:2:1660:700:2024-04-15",
                             "1671:1101:4:1660:700:2024-04-15",
                             "1672:1101:4:1661:701:2025-04-15",
                             "1673:1100:2:1661:701:2025-04-15" }));
}

// Two new plan rows of plan 703 first due on 10/06/2026 in period 1650, each covering every member,
// then the first corrected to plan 701: only its links follow it.
TEST_F(CorrecaoDeLinhaTest, TwoNewPlanRowsOfOnePlanAndDateAreToldApartWhenOneIsCorrected)
{
    dialogs.answerAllQuestions(kNo);
    abrirComVinculos();
    abrirPeriodo(QStringLiteral("1650"));
    TBasePresenter *presenter = planos()->PresenterSubCadastro();
    for (int vez = 0; vez < 2; ++vez) {
        planos()->SpeedButtonNovo->click();
        waitIdle();
        digitar(presenter, "EditPlano", QStringLiteral("703"));
        digitar(presenter, "EditColaborador", QStringLiteral("500"));
        digitar(presenter, "DateEditPrimeiroVencimento", QStringLiteral("10/06/2026"));
        showGroup(planos(), QStringLiteral("Vincular Dependentes"));
        planos()->SpeedButtonSalvar->click();
        waitIdle();
        if (!planos()->IsListTabActive())
            retornar(planos());
    }
    QList<TPlanoPeriodoContratoFrameAdapter *> novas;
    for (auto *row : rowsOf<TPlanoPeriodoContratoFrameAdapter>(planos()))
        if (row->IdPlano == 703)
            novas << row;
    ASSERT_EQ(novas.size(), 2) << dialogs.messageTexts().join(u'|').toStdString();
    novas.first()->SpeedButtonEdit->click();
    waitIdle();
    digitar(presenter, "EditPlano", QStringLiteral("701"));
    planos()->SpeedButtonSalvar->click();
    waitIdle();
    if (!planos()->IsListTabActive())
        retornar(planos());
    salvarTudo({ form->FormPeriodoContrato });

    QStringList novos;
    for (const QString &link : vinculos(lastPost()))
        if (link.startsWith(QStringLiteral("0:")))
            novos << link.section(u':', 2, 2) + u':' + link.section(u':', 4, 5);
    EXPECT_EQ(novos,
              (QStringList { "2:701:2026-06-10",
                             "2:703:2026-06-10",
                             "4:701:2026-06-10",
                             "4:703:2026-06-10",
                             "5:701:2026-06-10",
                             "5:703:2026-06-10" }));
}

// A child record left open (its record tab shown, nothing typed) while another road of the
// contract changes or removes what it holds: the contract's save sends what it sends with that
// child closed first, also when the child was saved on its own ("Salvar" of its own) before.
enum class TFilhoAberto {
    CheckListDoMembro, // member 1101's "Vincular Planos"
    CheckListDoPlano, // plan row 1660's "Vincular Dependentes"
    Membro, // member 1101
    Adicional, // add-on 1680 in "Adicionais do Contrato"
    EnderecoDoTitular, // person 2's address 2
};
enum class TOutraVia {
    PlanoCorrigido, // row 1660 given plan 703
    PlanoRemovido, // row 1660 removed
    MembroCorrigido, // member 1101 given person 501
    DataFinalDoPlano, // row 1660 ended on 31/12/2026, "Sim" to the members' end
    TitularCorrigido, // the holder, member 1100, given person 500
};

struct TCasoFilhoAberto
{
    const char *Nome;
    TFilhoAberto Filho;
    TOutraVia Via;
    TCopia Copia;
    // What the body carries of the copy (TCasoCorrecao::Enviado).
    QStringList Enviado;
};

void PrintTo(const TCasoFilhoAberto &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

// How the child is left while the other road is taken.
enum class TModoFilho {
    Fechado, // closed first
    Aberto, // left open
    SalvoSozinho, // left open, then saved on its own
};

void PrintTo(TModoFilho AModo, std::ostream *AOut)
{
    *AOut << (AModo == TModoFilho::Fechado      ? "closed"
                  : AModo == TModoFilho::Aberto ? "left open"
                                                : "saved on its own");
}

class FilhoAbertoTest
    : public CorrecaoDeLinhaTest,
      public ::testing::WithParamInterface<std::tuple<TCasoFilhoAberto, TModoFilho>>
{
protected:
    TFormBaseMetodoCadastro *filho(TFilhoAberto AFilho) const
    {
        switch (AFilho) {
        case TFilhoAberto::CheckListDoMembro:
        case TFilhoAberto::Membro:
            return membros();
        case TFilhoAberto::CheckListDoPlano:
            return planos();
        case TFilhoAberto::Adicional:
            return form->FormServicoContrato;
        case TFilhoAberto::EnderecoDoTitular:
            return form->FormEndereco;
        }
        return nullptr;
    }
    void abrirFilho(TFilhoAberto AFilho)
    {
        switch (AFilho) {
        case TFilhoAberto::CheckListDoMembro:
            abrirMembro(4);
            showGroup(membros(), QStringLiteral("Vincular Planos"));
            ASSERT_FALSE(linhasVinculo(membros()->VertScrollBoxPlanoDependenteContrato).isEmpty());
            break;
        case TFilhoAberto::CheckListDoPlano:
            abrirPeriodo(QStringLiteral("1650"));
            abrirPlano(QStringLiteral("1660"));
            showGroup(planos(), QStringLiteral("Vincular Dependentes"));
            ASSERT_FALSE(linhasVinculo(planos()->VertScrollBoxPlanoDependenteContrato).isEmpty());
            showGroup(form, QStringLiteral("Informações Iniciais"));
            break;
        case TFilhoAberto::Membro:
            abrirMembro(4);
            break;
        case TFilhoAberto::Adicional: {
            showGroup(form, QStringLiteral("Adicionais do Contrato"));
            auto *row = linha<TServicoContratoFrameAdapter>(form->FormServicoContrato, "1680");
            ASSERT_NE(row, nullptr);
            row->SpeedButtonEdit->click();
            waitIdle();
            ASSERT_FALSE(form->FormServicoContrato->IsListTabActive());
            break;
        }
        case TFilhoAberto::EnderecoDoTitular: {
            showGroup(form, QStringLiteral("Endereços"));
            auto *row = linha<TFrameBaseAdapterCadastro>(form->FormEndereco, "2");
            ASSERT_NE(row, nullptr);
            row->SpeedButtonEdit->click();
            waitIdle();
            ASSERT_FALSE(form->FormEndereco->IsListTabActive());
            break;
        }
        }
    }
    void percorrerVia(TOutraVia AVia)
    {
        switch (AVia) {
        case TOutraVia::PlanoCorrigido:
            abrirPeriodo(QStringLiteral("1650"));
            corrigirPlano(QStringLiteral("1660"), QStringLiteral("703"));
            form->FormPeriodoContrato->SpeedButtonSalvar->click();
            waitIdle();
            break;
        case TOutraVia::PlanoRemovido: {
            abrirPeriodo(QStringLiteral("1650"));
            auto *row = linha<TPlanoPeriodoContratoFrameAdapter>(planos(), QStringLiteral("1660"));
            ASSERT_NE(row, nullptr);
            dialogs.answerQuestion(kYes);
            row->SpeedButtonRemove->click();
            waitIdle();
            form->FormPeriodoContrato->SpeedButtonSalvar->click();
            waitIdle();
            break;
        }
        case TOutraVia::MembroCorrigido:
            corrigirMembro(4, 501);
            ASSERT_TRUE(membros()->IsListTabActive())
                << dialogs.messageTexts().join(u'|').toStdString();
            break;
        case TOutraVia::DataFinalDoPlano: {
            abrirPeriodo(QStringLiteral("1650"));
            abrirPlano(QStringLiteral("1660"));
            digitar(planos()->PresenterSubCadastro(),
                    "DateEditDataFinal",
                    QStringLiteral("31/12/2026"));
            dialogs.answerQuestion(kYes);
            planos()->SpeedButtonSalvar->click();
            waitIdle();
            ASSERT_TRUE(planos()->IsListTabActive())
                << dialogs.messageTexts().join(u'|').toStdString();
            form->FormPeriodoContrato->SpeedButtonSalvar->click();
            waitIdle();
            break;
        }
        case TOutraVia::TitularCorrigido:
            corrigirMembro(2, 500);
            ASSERT_TRUE(membros()->IsListTabActive())
                << dialogs.messageTexts().join(u'|').toStdString();
            break;
        }
    }
};

// Each row is run with the child closed first, left open, and left open then saved on its own:
// the body is the same.
TEST_P(FilhoAbertoTest, AChildLeftOpenSendsWhatTheContractsTablesHold)
{
    const auto &[caso, modo] = GetParam();
    dialogs.answerAllQuestions(kNo);
    abrirComVinculos(701, QJsonArray { servicoContrato(1680, 405, 700) });
    storeMember(QStringLiteral("/pessoa"), 2, QStringLiteral("numeroContrato"), 1001);
    if (modo != TModoFilho::Fechado)
        abrirFilho(caso.Filho);
    percorrerVia(caso.Via);
    dialogs.answerAllQuestions(kNo);
    if (modo == TModoFilho::SalvoSozinho && !filho(caso.Filho)->IsListTabActive()) {
        filho(caso.Filho)->SpeedButtonSalvar->click();
        waitIdle();
    }
    salvarTudo({});

    const QJsonObject body = lastPost();
    const TLinhaFilha linha
        = caso.Copia == TCopia::Vinculos && caso.Via == TOutraVia::MembroCorrigido
        ? TLinhaFilha::MembroGuardado
        : caso.Copia == TCopia::Enderecos ? TLinhaFilha::TitularGuardado
                                          : TLinhaFilha::PlanoGuardado;
    EXPECT_EQ(caso.Copia == TCopia::Vinculos ? vinculos(body) : enviado(body, linha, caso.Copia),
              caso.Enviado);
}

const TCasoFilhoAberto kCasosFilhoAberto[] = {
    { "MembersCheckListWhileAPlanRowGetsAnotherPlan",
      TFilhoAberto::CheckListDoMembro,
      TOutraVia::PlanoCorrigido,
      TCopia::Vinculos,
      { "1670:1100:2:1660:703:2024-04-15",
        "1671:1101:4:1660:703:2024-04-15",
        "1672:1101:4:1661:701:2025-04-15",
        "1673:1100:2:1661:701:2025-04-15" } },
    { "MembersCheckListWhileAPlanRowIsRemoved",
      TFilhoAberto::CheckListDoMembro,
      TOutraVia::PlanoRemovido,
      TCopia::Vinculos,
      { "-1670", "-1671", "1672:1101:4:1661:701:2025-04-15", "1673:1100:2:1661:701:2025-04-15" } },
    { "PlansCheckListWhileAMemberGetsAnotherPerson",
      TFilhoAberto::CheckListDoPlano,
      TOutraVia::MembroCorrigido,
      TCopia::Vinculos,
      { "1670:1100:2:1660:700:2024-04-15",
        "1671:1101:501:1660:700:2024-04-15",
        "1672:1101:501:1661:701:2025-04-15",
        "1673:1100:2:1661:701:2025-04-15" } },
    { "MemberLeftOpenWhileAPlanRowGetsAnEndDate",
      TFilhoAberto::Membro,
      TOutraVia::DataFinalDoPlano,
      TCopia::DatasFinais,
      { "2:2026-12-31", "4:2026-12-31", "5:2026-12-31" } },
    { "AddOnLeftOpenWhileItsPlanRowIsRemoved",
      TFilhoAberto::Adicional,
      TOutraVia::PlanoRemovido,
      TCopia::Adicionais,
      { "-1680" } },
    { "AddOnLeftOpenWhileItsPlanRowGetsAnotherPlan",
      TFilhoAberto::Adicional,
      TOutraVia::PlanoCorrigido,
      TCopia::Adicionais,
      { "-1680", "0:1000" } },
    { "HoldersAddressLeftOpenWhileTheHolderIsCorrected",
      TFilhoAberto::EnderecoDoTitular,
      TOutraVia::TitularCorrigido,
      TCopia::Enderecos,
      { "5001:500", "carteira:650" } },
};

INSTANTIATE_TEST_SUITE_P(Linhas,
                         FilhoAbertoTest,
                         ::testing::Combine(::testing::ValuesIn(kCasosFilhoAberto),
                                            ::testing::Values(TModoFilho::Fechado,
                                                              TModoFilho::Aberto,
                                                              TModoFilho::SalvoSozinho)),
                         [](const auto &AInfo) {
                             const TModoFilho modo = std::get<1>(AInfo.param);
                             return std::string(std::get<0>(AInfo.param).Nome)
                                 + (modo == TModoFilho::Fechado      ? "_ChildClosed"
                                        : modo == TModoFilho::Aberto ? "_ChildOpen"
                                                                     : "_ChildSavedOnItsOwn");
                         });

// What the clerk leaves in an open check-list (member 1101's "Vincular Planos", plan 1660's
// "Vincular Dependentes") while another road of the contract changes what the list is built from:
// the contract's save sends what the clerk chose over the contract as it now stands, or refuses a
// date the clerk has not finished typing.
enum class TPendente {
    Nada, // nothing typed in the list
    // 1671 unticked, the other link's end typed whole; in the plan's list member 1102 ticked
    Escolhas,
    // the same with the end typed in part, completed after the refusal
    DataEmParte,
    // 1671 unticked, the other link's start typed in part, completed after the refusal
    InicioEmParte,
};
enum class TViaDoContrato {
    PlanoDoOutroPeriodoCorrigido, // row 1661 given plan 703
    MembroSemVinculosRemovido, // member 1102 removed
    PlanoDesmarcaOMembro, // 1671 unticked in plan 1660's own list, the plan saved
};

struct TCasoEscolhas
{
    const char *Nome;
    TCheckList Lista;
    TPendente Pendente;
    // "Informações Iniciais" shown and the list's group again, before the other road.
    bool TrocaDeGrupo;
    TViaDoContrato Via;
    // The body's links (CorrecaoDeLinhaTest::vinculos).
    QStringList Enviado;
};

void PrintTo(const TCasoEscolhas &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

class EscolhasDaCheckListTest : public CorrecaoDeLinhaTest,
                                public ::testing::WithParamInterface<TCasoEscolhas>
{
protected:
    // The date the case types into the dated link row: its edit, its field's title and its
    // member in the body.
    struct TDataDigitada
    {
        TDateEdit *TPlanoDependenteContratoFrameAdapter::*Edit;
        QString Titulo;
        QLatin1String Membro;
    };
    static TDataDigitada dataDigitada(TPendente APendente)
    {
        if (APendente == TPendente::InicioEmParte)
            return { &TPlanoDependenteContratoFrameAdapter::DateEditDataInicial,
                     QStringLiteral("Data Inicial"),
                     QLatin1String("dataInicial") };
        return { &TPlanoDependenteContratoFrameAdapter::DateEditDataFinal,
                 QStringLiteral("Data Final"),
                 QLatin1String("dataFinal") };
    }
    static void digitarData(TDateEdit *AData, const QString &ADigitos)
    {
        AData->setIsEmpty(true);
        AData->setFocus();
        AData->setCursorPosition(0);
        typeText(AData, ADigitos);
        waitIdle();
    }
    void percorrer(TViaDoContrato AVia)
    {
        switch (AVia) {
        case TViaDoContrato::PlanoDoOutroPeriodoCorrigido:
            abrirPeriodo(QStringLiteral("1651"));
            corrigirPlano(QStringLiteral("1661"), QStringLiteral("703"));
            break;
        case TViaDoContrato::MembroSemVinculosRemovido: {
            showGroup(form, QStringLiteral("Informações Iniciais"));
            TDependenteContratoFrameAdapter *membro = nullptr;
            for (auto *row : rowsOf<TDependenteContratoFrameAdapter>(membros()))
                if (row->IdPessoa == 5)
                    membro = row;
            ASSERT_NE(membro, nullptr);
            dialogs.answerQuestion(kYes);
            membro->SpeedButtonRemove->click();
            waitIdle();
            return;
        }
        case TViaDoContrato::PlanoDesmarcaOMembro: {
            abrirPeriodo(QStringLiteral("1650"));
            abrirPlano(QStringLiteral("1660"));
            showGroup(planos(), QStringLiteral("Vincular Dependentes"));
            TPlanoDependenteContratoFrameAdapter *row
                = linhaVinculo(planos()->VertScrollBoxPlanoDependenteContrato, 1671);
            ASSERT_NE(row, nullptr);
            row->CheckBoxIsAtivo->setChecked(false);
            planos()->SpeedButtonSalvar->click();
            waitIdle();
            ASSERT_TRUE(planos()->IsListTabActive())
                << dialogs.messageTexts().join(u'|').toStdString();
            break;
        }
        }
        form->FormPeriodoContrato->SpeedButtonSalvar->click();
        waitIdle();
    }
};

TEST_P(EscolhasDaCheckListTest, WhatTheClerkLeftInACheckListOutlivesTheContractsOtherRoads)
{
    const TCasoEscolhas &caso = GetParam();
    dialogs.answerAllQuestions(kNo);
    abrirComVinculos();
    const TCheckListAberta lista = abrirCheckList(caso.Lista);
    ASSERT_TRUE(lista.Sub);
    const qint64 datado = caso.Lista == TCheckList::PlanosDoMembro ? 1672 : 1670;
    if (caso.Pendente != TPendente::Nada) {
        TPlanoDependenteContratoFrameAdapter *row = linhaVinculo(lista.Box, 1671);
        ASSERT_NE(row, nullptr);
        row->CheckBoxIsAtivo->setChecked(false);
        row = linhaVinculo(lista.Box, datado);
        ASSERT_NE(row, nullptr);
        digitarData(row->*dataDigitada(caso.Pendente).Edit,
                    caso.Pendente == TPendente::Escolhas ? QStringLiteral("31122025")
                                                         : QStringLiteral("311220"));
        // Member 1102, linked to no plan, ticked in the plan's list.
        for (TPlanoDependenteContratoFrameAdapter *outro : linhasVinculo(lista.Box))
            if (caso.Lista == TCheckList::MembrosDoPlano && outro->IdPessoa == 5)
                outro->CheckBoxIsAtivo->setChecked(true);
    }
    if (caso.TrocaDeGrupo) {
        showGroup(lista.Sub, QStringLiteral("Informações Iniciais"));
        showGroup(lista.Sub, lista.Grupo);
    }
    percorrer(caso.Via);
    // Shown again, the list shows the contract as the other road left it.
    showGroup(form, QStringLiteral("Informações Iniciais"));
    showGroup(lista.Sub, QStringLiteral("Informações Iniciais"));
    showGroup(lista.Sub, lista.Grupo);
    TPlanoDependenteContratoFrameAdapter *row = linhaVinculo(lista.Box, 1671);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->CheckBoxIsAtivo->isChecked());

    if (caso.Pendente == TPendente::DataEmParte || caso.Pendente == TPendente::InicioEmParte) {
        dialogs.clearMessages();
        salvar();
        const TDataDigitada data = dataDigitada(caso.Pendente);
        EXPECT_TRUE(
            dialogs.messageTexts().contains(QStringLiteral("WARNING:O campo ") + data.Titulo
                                            + QStringLiteral(" não possui um valor válido.")))
            << dialogs.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(demo.backend().count("POST", "/contrato/complex"), 0u);
        row = linhaVinculo(lista.Box, datado);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ((row->*data.Edit)->displayText(), QStringLiteral("31/12/20__"));
        digitarData(row->*data.Edit, QStringLiteral("31122025"));
    }
    salvarTudo({});

    const QJsonObject body = lastPost();
    EXPECT_EQ(vinculos(body), caso.Enviado);
    if (caso.Pendente != TPendente::Nada)
        EXPECT_EQ(vinculo(body, datado).value(dataDigitada(caso.Pendente).Membro).toString(),
                  QStringLiteral("2025-12-31T00:00:00.000Z"));
}

const TCasoEscolhas kCasosEscolhas[] = {
    { "MembersListGroupSwitchedThenAPlanCorrected",
      TCheckList::PlanosDoMembro,
      TPendente::Escolhas,
      true,
      TViaDoContrato::PlanoDoOutroPeriodoCorrigido,
      { "-1671",
        "1670:1100:2:1660:700:2024-04-15",
        "1672:1101:4:1661:703:2025-04-15",
        "1673:1100:2:1661:703:2025-04-15" } },
    { "PlansListGroupSwitchedThenAMemberRemoved",
      TCheckList::MembrosDoPlano,
      TPendente::Escolhas,
      true,
      TViaDoContrato::MembroSemVinculosRemovido,
      { "-1671",
        "1670:1100:2:1660:700:2024-04-15",
        "1672:1101:4:1661:701:2025-04-15",
        "1673:1100:2:1661:701:2025-04-15" } },
    { "MembersListDateInPartThenAPlanCorrected",
      TCheckList::PlanosDoMembro,
      TPendente::DataEmParte,
      false,
      TViaDoContrato::PlanoDoOutroPeriodoCorrigido,
      { "-1671",
        "1670:1100:2:1660:700:2024-04-15",
        "1672:1101:4:1661:703:2025-04-15",
        "1673:1100:2:1661:703:2025-04-15" } },
    { "PlansListDateInPartThenAMemberRemoved",
      TCheckList::MembrosDoPlano,
      TPendente::DataEmParte,
      true,
      TViaDoContrato::MembroSemVinculosRemovido,
      { "-1671",
        "1670:1100:2:1660:700:2024-04-15",
        "1672:1101:4:1661:701:2025-04-15",
        "1673:1100:2:1661:701:2025-04-15" } },
    { "MembersListStartInPartThenAMemberRemoved",
      TCheckList::PlanosDoMembro,
      TPendente::InicioEmParte,
      false,
      TViaDoContrato::MembroSemVinculosRemovido,
      { "-1671",
        "1670:1100:2:1660:700:2024-04-15",
        "1672:1101:4:1661:701:2025-04-15",
        "1673:1100:2:1661:701:2025-04-15" } },
    { "MembersListShownAgainAfterThePlanUnticksTheMember",
      TCheckList::PlanosDoMembro,
      TPendente::Nada,
      false,
      TViaDoContrato::PlanoDesmarcaOMembro,
      { "-1671",
        "1670:1100:2:1660:700:2024-04-15",
        "1672:1101:4:1661:701:2025-04-15",
        "1673:1100:2:1661:701:2025-04-15" } },
};

INSTANTIATE_TEST_SUITE_P(Casos,
                         EscolhasDaCheckListTest,
                         ::testing::ValuesIn(kCasosEscolhas),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

// A link row's reason typed without Enter (an end date typed whole beside it), then another road
// of the contract changes what the check-list is built from, and the contract is saved, with or
// without the list's group shown again first. The rebuild that follows the contract takes the
// rows from the work table, which holds the reason's text but no id for a text not yet looked up:
// the rebuilt row shows the "4" as typed, and the save looks it up and sends it with the link, as
// it does without the other road (AReasonTypedWithoutEnterGoesWithItsLink).
class MotivoDigitadoDaCheckListTest : public EscolhasDaCheckListTest
{
protected:
    void motivoDigitadoEOutraVia(bool AMostradaDeNovo)
    {
        dialogs.answerAllQuestions(kNo);
        abrirComVinculos();
        const TCheckListAberta lista = abrirCheckList(TCheckList::PlanosDoMembro);
        ASSERT_TRUE(lista.Sub);
        TPlanoDependenteContratoFrameAdapter *row = linhaVinculo(lista.Box, 1671);
        ASSERT_NE(row, nullptr);
        row->FindItemControl(QStringLiteral("DateEditDataFinal"))
            ->SetValueControl(QStringLiteral("31/12/2025"));
        row->EditMotivo->setFocus();
        row->EditMotivo->clear();
        typeText(row->EditMotivo, QStringLiteral("4"));
        ASSERT_EQ(row->FindItemControl(QStringLiteral("EditMotivo"))->Id, 0);

        percorrer(TViaDoContrato::PlanoDoOutroPeriodoCorrigido);
        if (AMostradaDeNovo) {
            showGroup(form, QStringLiteral("Informações Iniciais"));
            showGroup(lista.Sub, QStringLiteral("Informações Iniciais"));
            showGroup(lista.Sub, lista.Grupo);
            row = linhaVinculo(lista.Box, 1671);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->EditMotivo->text(), QStringLiteral("4"));
        }
        salvarTudo({});
        const QJsonObject link = vinculo(lastPost(), 1671);
        EXPECT_EQ(link.value("idMotivo").toInteger(), 4);
        EXPECT_EQ(link.value("dataFinal").toString(), QStringLiteral("2025-12-31T00:00:00.000Z"));
    }
};

TEST_F(MotivoDigitadoDaCheckListTest, AReasonTypedWithoutEnterOutlivesAnotherRoadAndASave)
{
    motivoDigitadoEOutraVia(false);
}

TEST_F(MotivoDigitadoDaCheckListTest,
       AReasonTypedWithoutEnterOutlivesAnotherRoadAndTheGroupShownAgain)
{
    motivoDigitadoEOutraVia(true);
}

} // namespace

namespace contrato_somente_ver {

// A contract opened to view changes no member: a member's side menu offers its prints but no
// "Falecer Pessoa", and the member's contacts offer no password reset, which only a save of the
// contract could carry.
TEST_F(FormCadastroContratoGravacaoTest, AViewedContractOffersNoMemberChange)
{
    precificar(100);
    search(QStringLiteral("MARIA"));
    TContratoFrameAdapter *contrato
        = frameOf(&TContratoFrameAdapter::LabelTitular, "MARIA APARECIDA SOUZA");
    ASSERT_NE(contrato, nullptr);
    contrato->SpeedButtonView->click();
    waitIdle();
    ASSERT_TRUE(form->IsReadOnly());
    QList<TDependenteContratoFrameAdapter *> membros;
    ASSERT_TRUE(waitFor([&] {
        membros = rowsOf<TDependenteContratoFrameAdapter>(form->FormDependenteContrato);
        return !membros.isEmpty();
    }));
    TDependenteContratoFrameAdapter *membro = membros.first();

    membro->SpeedButtonMenuLateralClick();
    waitIdle();
    TFormMenuPrint *menu = openMenuPrint();
    ASSERT_NE(menu, nullptr);
    QStringList oferecidos;
    for (TSimpleButton *button : menu->Buttons())
        oferecidos << button->Text();
    EXPECT_FALSE(oferecidos.contains(QStringLiteral("Falecer Pessoa")))
        << oferecidos.join(u'|').toStdString();
    EXPECT_TRUE(oferecidos.contains(QStringLiteral("Termo de Alteração/Inclusão")));
    menu->CloseForm();
    FlushDeletes();
    ASSERT_EQ(openMenuPrint(), nullptr);

    int resetOferecido = -1;
    ModalScript script;
    script.thenView<TFormSubViewDependenteContratoContato>(
        [&resetOferecido](TFormSubViewDependenteContratoContato &AView,
                          TFormContainer &AContainer) {
            waitIdle();
            resetOferecido = 0;
            for (auto *linha : AView.findChildren<TDependenteContratoContatoFrameAdapter *>())
                if (!linha->ButtonResetarSenha->isHidden())
                    ++resetOferecido;
            AContainer.CloseForm();
        });
    membro->SpeedButtonAbrirContatosClick();
    waitIdle();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(resetOferecido, 0);
}

} // namespace contrato_somente_ver
