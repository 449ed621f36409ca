#include "App.Form.Cadastro.Contrato.h"

#include "App.Adapter.Frame.Contrato.h"
#include "App.Adapter.Frame.DependenteContrato.h"
#include "App.Adapter.Frame.PeriodoContrato.h"
#include "App.Adapter.Frame.PlanoPeriodoContrato.h"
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

#include "support/MenuPrintChoice.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WidgetInput.h"
#include "support/WaitFor.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

#include <algorithm>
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

class FormCadastroContratoVinculosTest : public FormCadastroContratoGravacaoTest,
                                         public ::testing::WithParamInterface<TCasoVinculos>
{
protected:
    // Contract 750: period 1650 with plan 700 (row 1660), period 1651 with plan 701 (row 1661);
    // members 1100 (person 2) and 1101 (person 4) linked to both plans.
    void abrirComVinculos()
    {
        const auto plano = [](int AId, int APeriodo, int APlano, const char *AVencimento) {
            return QJsonObject { { "id", AId },
                                 { "idContrato", 750 },
                                 { "idPeriodoContrato", APeriodo },
                                 { "idPlano", APlano },
                                 { "primeiroVencimento", AVencimento },
                                 { "parcelaInicial", 1 },
                                 { "idColaborador", 500 } };
        };
        demo.store().seed(QStringLiteral("/plano-periodo-contrato"),
                          QJsonArray { plano(1660, 1650, 700, "2024-04-15T00:00:00.000Z"),
                                       plano(1661, 1651, 701, "2025-04-15T00:00:00.000Z") });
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
        demo.store().seed(
            QStringLiteral("/plano-dependente-contrato"),
            QJsonArray { link(1670, 1660, 1100, 2, 700, "2024-04-15T00:00:00.000Z"),
                         link(1671, 1660, 1101, 4, 700, "2024-04-15T00:00:00.000Z"),
                         link(1672, 1661, 1101, 4, 701, "2025-04-15T00:00:00.000Z"),
                         link(1673, 1661, 1100, 2, 701, "2025-04-15T00:00:00.000Z") });
        const auto periodo = [](int AId, const char *AData) {
            return QJsonObject {
                { "id", AId }, { "idContrato", 750 }, { "idPessoa", 2 }, { "dataContrato", AData }
            };
        };
        abrir750(100,
                 QJsonArray { periodo(1650, "2024-03-15T00:00:00.000Z"),
                              periodo(1651, "2025-03-15T00:00:00.000Z") });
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

} // namespace
