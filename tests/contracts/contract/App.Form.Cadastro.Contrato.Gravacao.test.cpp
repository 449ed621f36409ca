#include "App.Form.Cadastro.Contrato.h"

#include "App.Adapter.Frame.Contrato.h"
#include "App.Interf.Service.GeradorCobranca.h"

#include "App.Base.Service.h"
#include "App.Lib.Button.h"
#include "App.Lib.FormMenuPrint.h"
#include "Common.Base.ClassInfo.h"
#include "Common.Lib.Utils.h"

#include "App.Base.Presenter.h"
#include "App.Lib.ItemControl.h"
#include "App.Form.SubCadastro.DependenteContrato.h"
#include "App.Form.SubCadastro.PeriodoContrato.h"
#include "App.Form.SubCadastro.PlanoPeriodoContrato.h"
#include "App.Presenter.Contrato.h"
#include "App.View.Sub.OcorrenciaManual.h"
#include "DateTime.h"
#include "Edit.h"
#include "MemTable.h"
#include "Memo.h"

#include "Label.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WidgetInput.h"
#include "support/WaitFor.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

#include <mutex>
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

    // Opens contract 750 from its row, with the back end pricing it at AValor.
    void abrir750(double AValor)
    {
        precificar(AValor);
        // A validity period, without which a contract is not saved.
        demo.store().seed(
            QStringLiteral("/periodo-contrato"),
            QJsonArray { QJsonObject { { "id", 1650 },
                                       { "idContrato", 750 },
                                       { "idPessoa", 2 },
                                       { "dataContrato", "2024-03-15T00:00:00.000Z" } } });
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
    // Fills the blank contract the window shows: holder, one period, portfolio; the member's
    // blank edit page is left as the clerk does with "Retornar".
    const auto preencherNovo = [this](std::int64_t AIdPessoa, const QString &ANome) {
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
    };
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
    TFormMenuPrint *menu = nullptr;
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *found = dynamic_cast<TFormMenuPrint *>(widget))
            menu = found;
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->LabelTitleForm->text(), QStringLiteral("MARIA APARECIDA SOUZA"));
    EXPECT_EQ(menu->Buttons().size(), 30);
    menu->CloseForm();
    FlushDeletes();
}

} // namespace
