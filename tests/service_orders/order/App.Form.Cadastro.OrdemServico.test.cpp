#include "App.Form.Cadastro.OrdemServico.h"

#include "App.Adapter.Frame.OrdemServico.h"
#include "App.Form.SubCadastro.ObitoOrdemServico.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Lib.Theme.h"

#include "CheckBox.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"
#include "Memo.h"

#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"

#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace {

struct CorCase
{
    const char *name;
    TOrdemServicoSituacao situacao;
    TAlphaColor TColorFinanceiroApp::*cor;
};

const CorCase kCorCases[] = {
    { "OpenKeepsTheRowsOwn", { QStringLiteral("A") }, nullptr },
    { "DeceasedHolder", { QStringLiteral("A"), true }, &TColorFinanceiroApp::TitularFalecido },
    { "Concluded", { QStringLiteral("C"), true }, &TColorFinanceiroApp::CobrancaEletronica },
    { "OpenInstalments",
      { QStringLiteral("C"), true, true },
      &TColorFinanceiroApp::CadastroEmCarencia },
    { "AllPaid",
      { QStringLiteral("C"), false, true, true },
      &TColorFinanceiroApp::CadastroQuitado },
    { "CancelledWinsOverADeceasedHolderAndAllPaid",
      { QStringLiteral("X"), true, false, true },
      &TColorFinanceiroApp::CadastroDesativado },
};

class OrdemServicoCorTest : public ::testing::TestWithParam<CorCase>
{
};

TEST_P(OrdemServicoCorTest, FollowsTheLastRuleThatHolds)
{
    EXPECT_EQ(OrdemServicoCor(GetParam().situacao), GetParam().cor);
}

INSTANTIATE_TEST_SUITE_P(Situacao,
                         OrdemServicoCorTest,
                         ::testing::ValuesIn(kCorCases),
                         [](const auto &info) { return std::string(info.param.name); });

class FormCadastroOrdemServicoTest
    : public RegistrationWindowFixture<TFormCadastroOrdemServico, TOrdemServicoFrameAdapter>
{
protected:
    FormCadastroOrdemServicoTest()
        : RegistrationWindowFixture("TFormCadastroOrdemServico", "/ordem-servico/complex")
    {
        // Reports asked at the stand-in's report base, as the client run against it does.
        demo.backend().writeConfig(fake.folder(), "/", "/", "/report");
    }

    TItemControl &item(QWidget *AControl) const
    {
        return *form->Presenter()->FindItemControl(AControl->objectName());
    }
    TButtonGrupoMenu *grupo(const QString &ATitulo) const
    {
        for (const auto &button : form->ListMenuGrupo())
            if (button->Text() == ATitulo)
                return button.get();
        return nullptr;
    }
    // A new order with every required header control filled: a burial for MARIA, her kinship
    // and the seed's staff member as attendant.
    void novaOrdem()
    {
        form->SpeedButtonNovo->click();
        waitIdle();
        item(form->EditListaTipoOrdemServico).SetValueControl(QStringLiteral("8611"));
        item(form->EditPessoaContratante).SetValueControl(QStringLiteral("2"));
        item(form->EditListaParentescoContratante).SetValueControl(QStringLiteral("124"));
        if (form->EditColaborador->isEnabled())
            item(form->EditColaborador).SetValueControl(QStringLiteral("500"));
        waitIdle();
    }
    // A death record of the seed's deceased (person 1570, a member of contract 751) in the order.
    void registrarObito()
    {
        showGroup(form, QStringLiteral("Informações do Óbito"));
        form->FormObito->SpeedButtonNovo->click();
        waitIdle();
        form->FormObito->Presenter()
            ->FindItemControl(QStringLiteral("EditPessoaFalecido"))
            ->SetValueControl(QStringLiteral("1570"));
        waitIdle();
        form->FormObito->SpeedButtonSalvar->click();
        waitIdle();
    }
    int linhasObito() const
    {
        TMemTable &table = form->FormObito->DataSetSubCadastro();
        return table.Active() ? table.RecordCount() : 0;
    }
    void salvar()
    {
        dialogs.clearMessages();
        form->SpeedButtonSalvar->click();
        waitIdle();
    }
};

const QString kPerguntaImpressao
    = QStringLiteral("QUESTION:Deseja realizar a impressão do contrato da O.S?");
const QString kPerguntaFechamento = QStringLiteral("QUESTION:Deseja fechar a ordem de serviço?");
const QString kPerguntaBoletos = QStringLiteral("QUESTION:Deseja gerar os boletos de cobrança?");
const char *const kRelatorioContrato = "/report/ordem-servico/contrato-prestacao-servico";

TEST_F(FormCadastroOrdemServicoTest, ANewOrderIsOpenTodayAndInspectionFollowsItsType)
{
    form->SpeedButtonNovo->click();
    waitIdle();
    EXPECT_EQ(form->EditListaStatus->text(), QStringLiteral("ABERTA"));
    EXPECT_FALSE(form->EditListaStatus->isEnabled());
    EXPECT_EQ(form->DateEditData->date(), Date());
    EXPECT_FALSE(form->EditHorarioAtendimento->text().isEmpty());
    EXPECT_EQ(form->LabelTotalizador->text(), QStringLiteral("R$ 0,00"));
    ASSERT_NE(grupo(QStringLiteral("Inspeção")), nullptr);
    EXPECT_FALSE(grupo(QStringLiteral("Inspeção"))->Enabled());

    item(form->EditListaTipoOrdemServico).SetValueControl(QStringLiteral("8611"));
    waitIdle();
    EXPECT_TRUE(grupo(QStringLiteral("Inspeção"))->Enabled());
    item(form->EditListaTipoOrdemServico).SetValueControl(QStringLiteral("8613"));
    waitIdle();
    EXPECT_FALSE(grupo(QStringLiteral("Inspeção"))->Enabled());
}

TEST_F(FormCadastroOrdemServicoTest, TodayOnlyLocksBothPeriodDatesOnToday)
{
    form->CheckBoxFilterApenasOrdensDiaAtual->setChecked(false);
    EXPECT_TRUE(form->DateEditFilterPeriodoDataInicial->isEnabled());
    form->DateEditFilterPeriodoDataInicial->setDate(EncodeDate(2025, 1, 1));
    form->CheckBoxFilterApenasOrdensDiaAtual->setChecked(true);
    EXPECT_FALSE(form->DateEditFilterPeriodoDataInicial->isEnabled());
    EXPECT_FALSE(form->DateEditFilterPeriodoDataFinal->isEnabled());
    EXPECT_EQ(form->DateEditFilterPeriodoDataInicial->date(), Date());
    EXPECT_EQ(form->DateEditFilterPeriodoDataFinal->date(), Date());
}

TEST_F(FormCadastroOrdemServicoTest, RowsSayWhetherTheOrderIsPrivateAndHideAMissingDeceased)
{
    demo.backend().on(
        "GET",
        "/ordem-servico",
        FakeReply::json(
            R"({"total":2,"pages":1,"listHelper":[)"
            R"({"id":42,"contratante":"ANA LIMA","codigoStatus":"X","status":"CANCELADA",)"
            R"("valorTotal":1250.5,"falecido":"","isTitularFalecido":true,)"
            R"("isTodasParcelasPagas":true,"justificativaCancelamento":"DUPLICADA"},)"
            R"({"id":43,"contratante":"JOSÉ","codigoStatus":"A","falecido":"JOÃO",)"
            R"("isSocial":true}]})"));
    search();
    TOrdemServicoFrameAdapter *cancelada
        = frameOf(&TOrdemServicoFrameAdapter::LabelContratante, QStringLiteral("ANA LIMA"));
    ASSERT_NE(cancelada, nullptr);
    EXPECT_EQ(cancelada->LabelIsParticular->text(), QStringLiteral("Sim"));
    EXPECT_TRUE(cancelada->LabelFalecido->isHidden());
    EXPECT_TRUE(cancelada->LabelTitleFalecido->isHidden());
    EXPECT_EQ(cancelada->LabelValorTotalFinanceiro->text(), QStringLiteral("R$ 1.250,50"));
    EXPECT_EQ(cancelada->JustificativaCancelamento, QStringLiteral("DUPLICADA"));
    EXPECT_EQ(cancelada->RectangleColorStatus->fillColor(),
              TThemeApp::Instance().ColorFinanceiro().CadastroDesativado);
    TOrdemServicoFrameAdapter *social
        = frameOf(&TOrdemServicoFrameAdapter::LabelContratante, QStringLiteral("JOSÉ"));
    ASSERT_NE(social, nullptr);
    EXPECT_EQ(social->LabelIsParticular->text(), QStringLiteral("Não"));
    EXPECT_EQ(social->LabelIsSocial->text(), QStringLiteral("Sim"));
    EXPECT_FALSE(social->LabelFalecido->isHidden());
}

} // namespace

namespace {

// The demo user as a staff member of the seed (500, CARLOS EDUARDO LIMA).
class FormCadastroOrdemServicoAtendenteTest : public FormCadastroOrdemServicoTest
{
protected:
    FormCadastroOrdemServicoAtendenteTest()
    {
        demo.backend().on("GET",
                          "/acesso",
                          FakeReply::json(R"({"id":1,"nome":"USUÁRIO DEMONSTRAÇÃO",)"
                                          R"("login":"demo","idConta":0,"idColaborador":500})"));
    }
};

TEST_F(FormCadastroOrdemServicoAtendenteTest, ANewOrderIsAttendedNowByTheUsersStaffMemberLocked)
{
    const QString antes = FormatDateTime(QStringLiteral("hh:mm"), Now());
    form->SpeedButtonNovo->click();
    waitIdle();
    const QString depois = FormatDateTime(QStringLiteral("hh:mm"), Now());
    EXPECT_EQ(item(form->EditColaborador).Id, 500);
    EXPECT_FALSE(form->EditColaborador->isEnabled());
    const QString horario = form->EditHorarioAtendimento->text();
    EXPECT_TRUE(horario == antes || horario == depois) << horario.toStdString();
}

TEST_F(FormCadastroOrdemServicoTest, TheContractingPersonAuthorisesWhenNobodyElseDoes)
{
    novaOrdem();
    EXPECT_EQ(item(form->EditPessoaAutorizante).Id, 2);
    EXPECT_EQ(form->EditCpfCnpjContratante->text(), QStringLiteral("529.982.247-25"));
    // The kinship follows while both are the same person, and not once they differ.
    EXPECT_EQ(item(form->EditListaParentescoAutorizante).Id, 124);
    item(form->EditPessoaAutorizante).SetValueControl(QStringLiteral("3"));
    item(form->EditListaParentescoContratante).SetValueControl(QStringLiteral("1551"));
    waitIdle();
    EXPECT_EQ(item(form->EditListaParentescoAutorizante).Id, 124);
    // A contracting person changed later leaves the authorising person chosen.
    item(form->EditPessoaContratante).SetValueControl(QStringLiteral("501"));
    waitIdle();
    EXPECT_EQ(item(form->EditPessoaAutorizante).Id, 3);
}

TEST_F(FormCadastroOrdemServicoTest, ASalesOrderChosenAfterADeathRecordClearsItAndTheInspection)
{
    novaOrdem();
    EXPECT_TRUE(grupo(QStringLiteral("Inspeção"))->Enabled());
    registrarObito();
    ASSERT_EQ(linhasObito(), 1);
    item(form->EditListaTipoOrdemServico).SetValueControl(QStringLiteral("8613"));
    waitIdle();
    EXPECT_EQ(linhasObito(), 0);
    EXPECT_FALSE(grupo(QStringLiteral("Inspeção"))->Enabled());
}

struct FechadaCase
{
    const char *name;
    const char *codigo;
    const char *status;
};

class OrdemFechadaTest : public FormCadastroOrdemServicoTest,
                         public ::testing::WithParamInterface<FechadaCase>
{
};

TEST_P(OrdemFechadaTest, OpensReadOnlyFromItsEditButtonAndReturnsWithoutAsking)
{
    demo.backend().on(
        "GET",
        "/ordem-servico",
        FakeReply::json(
            QStringLiteral(R"({"total":1,"pages":1,"listHelper":[{"id":8700,)"
                           R"("contratante":"JOSÉ CARLOS DOS SANTOS",)"
                           R"("codigoStatus":"%1","status":"%2",)"
                           R"("justificativaCancelamento":"FALECIMENTO"}]})")
                .arg(QLatin1String(GetParam().codigo), QString::fromUtf8(GetParam().status))
                .toStdString()));
    search();
    ASSERT_EQ(frames().size(), 1);
    frames().first()->SpeedButtonEdit->click();
    waitIdle();
    ASSERT_TRUE(recordTabActive());
    EXPECT_EQ(item(form->EditPessoaContratante).Id, 3);
    for (QWidget *control : std::initializer_list<QWidget *> { form->EditListaTipoOrdemServico,
                                                               form->EditPessoaContratante,
                                                               form->EditPessoaAutorizante,
                                                               form->MemoInspecaoExterna })
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_TRUE(form->MemoJustificativaCancelamento->isVisibleTo(form));
    EXPECT_EQ(form->MemoJustificativaCancelamento->text(), QStringLiteral("FALECIMENTO"));

    dialogs.clearMessages();
    form->SpeedButtonRetornar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList());
    EXPECT_FALSE(recordTabActive());
}

const FechadaCase kFechadaCases[] = {
    { "Concluded", "C", "CONCLUÍDA" },
    { "Cancelled", "X", "CANCELADA" },
};

INSTANTIATE_TEST_SUITE_P(Status,
                         OrdemFechadaTest,
                         ::testing::ValuesIn(kFechadaCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FormCadastroOrdemServicoTest, AnOrderClosedAfterItsSaveIsReadBackReadOnly)
{
    // The seed's open order 8700, whose death record is of person 1570.
    demo.backend().on("GET",
                      "/ordem-servico",
                      FakeReply::json(R"({"total":1,"pages":1,"listHelper":[{"id":8700,)"
                                      R"("contratante":"JOSÉ CARLOS DOS SANTOS",)"
                                      R"("codigoStatus":"A","status":"ABERTA"}]})"));
    search();
    ASSERT_EQ(frames().size(), 1);
    frames().first()->SpeedButtonEdit->click();
    waitIdle();
    ASSERT_TRUE(recordTabActive());
    ASSERT_TRUE(form->EditListaTipoOrdemServico->isEnabled());
    ASSERT_TRUE(form->SpeedButtonSalvar->isVisibleTo(form));

    // No print; the order closed, without charges.
    dialogs.answerQuestions({ kNo, kYes, kNo });
    salvar();
    ASSERT_TRUE(demo.backend().last("POST", "/ordem-servico/fechamento"))
        << dialogs.messageTexts().join(u'|').toStdString();

    ASSERT_TRUE(recordTabActive());
    EXPECT_EQ(form->EditID->text(), QStringLiteral("8700"));
    EXPECT_EQ(form->EditListaStatus->text(), QStringLiteral("CONCLUÍDA"));
    for (QWidget *control : std::initializer_list<QWidget *> { form->EditListaTipoOrdemServico,
                                                               form->DateEditData,
                                                               form->EditPessoaContratante,
                                                               form->EditPessoaAutorizante,
                                                               form->MemoInspecaoExterna })
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_FALSE(form->SpeedButtonSalvar->isVisibleTo(form));
    EXPECT_FALSE(form->SpeedButtonEditar->isVisibleTo(form));

    // Another order opened afterwards is editable again.
    dialogs.answerAllQuestions(kNo);
    form->SpeedButtonRetornar->click();
    waitIdle();
    form->SpeedButtonNovo->click();
    waitIdle();
    EXPECT_TRUE(form->EditListaTipoOrdemServico->isEnabled());
    EXPECT_TRUE(form->SpeedButtonSalvar->isVisibleTo(form));
}

TEST_F(FormCadastroOrdemServicoTest, ASavedOrderPrintsItsContractAndClosesOnYes)
{
    novaOrdem();
    dialogs.answerQuestions({ kYes, kYes, kNo });
    salvar();
    const QJsonObject salva = lastPost();
    ASSERT_FALSE(salva.isEmpty());
    const auto fechamento = demo.backend().last("POST", "/ordem-servico/fechamento");
    ASSERT_TRUE(fechamento);
    const QJsonObject corpo
        = QJsonDocument::fromJson(QByteArray::fromStdString(fechamento->body)).object();
    const qint64 id = qint64(corpo.value(QStringLiteral("idOrdemServico")).toDouble());
    EXPECT_GT(id, 0);
    EXPECT_EQ(corpo.value(QStringLiteral("idPessoaFalecido")).toDouble(), 0);
    EXPECT_FALSE(corpo.value(QStringLiteral("gerarBoletos")).toBool());

    const auto relatorio = demo.backend().last("GET", kRelatorioContrato);
    ASSERT_TRUE(relatorio) << dialogs.messageTexts().join(u'|').toStdString();
    const QJsonObject filtro
        = QJsonDocument::fromJson(QByteArray::fromStdString(relatorio->body)).object();
    EXPECT_EQ(filtro.value(QStringLiteral("idOrdemServico")).toString(),
              QStringLiteral("%1#%1").arg(id));
    EXPECT_EQ(filtro.value(QStringLiteral("mostrarServicos")).toString(), QStringLiteral("-1#-1"));
    EXPECT_EQ(dialogs.openedUrls().size(), 1);
    const QStringList textos = dialogs.messageTexts();
    ASSERT_EQ(textos.size(), 6) << textos.join(u'|').toStdString();
    EXPECT_EQ(textos.at(0), kSuccess);
    EXPECT_EQ(textos.at(1), kPerguntaImpressao);
    EXPECT_EQ(textos.at(3), kPerguntaFechamento);
    EXPECT_EQ(textos.at(4), kPerguntaBoletos);
    EXPECT_EQ(textos.at(5), kSuccess);

    // Saved as new: a blank order follows; the list shows the order concluded, with its names.
    EXPECT_TRUE(form->EditID->text().isEmpty());
    dialogs.answerQuestion(kYes); // the list read again
    form->SpeedButtonRetornar->click();
    waitIdle();
    TOrdemServicoFrameAdapter *linha = frameOf(&TOrdemServicoFrameAdapter::LabelContratante,
                                               QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    ASSERT_NE(linha, nullptr);
    EXPECT_EQ(linha->LabelStatus->text(), QStringLiteral("CONCLUÍDA"));
    EXPECT_EQ(linha->LabelAtendente->text(), QStringLiteral("CARLOS EDUARDO LIMA"));
    EXPECT_EQ(linha->LabelTipoOrdemServico->text(), QStringLiteral("SEPULTAMENTO"));
}

TEST_F(FormCadastroOrdemServicoTest, NoToPrintingAndToClosingLeavesTheOrderOpenAndPrintsNothing)
{
    novaOrdem();
    dialogs.answerQuestions({ kNo, kNo });
    salvar();
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { kSuccess, kPerguntaImpressao, kPerguntaFechamento }));
    EXPECT_FALSE(lastPost().isEmpty());
    EXPECT_FALSE(demo.backend().last("GET", kRelatorioContrato));
    EXPECT_FALSE(demo.backend().last("POST", "/ordem-servico/fechamento"));
    EXPECT_TRUE(dialogs.openedUrls().isEmpty());
    dialogs.answerQuestion(kYes); // the list read again
    form->SpeedButtonRetornar->click();
    waitIdle();
    TOrdemServicoFrameAdapter *linha = frameOf(&TOrdemServicoFrameAdapter::LabelContratante,
                                               QStringLiteral("MARIA APARECIDA DOS SANTOS"));
    ASSERT_NE(linha, nullptr);
    EXPECT_EQ(linha->LabelStatus->text(), QStringLiteral("ABERTA"));
}

TEST_F(FormCadastroOrdemServicoTest, ARefusedSaveShowsItsTextAsksNothingAndKeepsTheOrder)
{
    novaOrdem();
    demo.backend().on(
        "POST", "/ordem-servico/complex", FakeReply::text("WARNING:Informe o falecido.", 400));
    salvar();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Informe o falecido.") });
    EXPECT_TRUE(recordTabActive());
    EXPECT_TRUE(form->EditID->text().isEmpty());
    EXPECT_EQ(item(form->EditPessoaContratante).Id, 2);
    EXPECT_EQ(item(form->EditListaTipoOrdemServico).Id, 8611);
    EXPECT_FALSE(demo.backend().last("POST", "/ordem-servico/fechamento"));
}

TEST_F(FormCadastroOrdemServicoTest, TheClosingsHolderCheckRunsOnAWorkerAfterBothQuestions)
{
    novaOrdem();
    registrarObito();
    ASSERT_EQ(linhasObito(), 1);
    // The holder check is answered only once the window has served its event loop while
    // waiting for it (bounded, so a check run on the main thread fails instead of hanging).
    auto liberada = std::make_shared<std::promise<void>>();
    std::shared_future<void> liberacao = liberada->get_future().share();
    demo.backend().on(
        "GET", "/dependente-contrato/is-titular/1570", [liberacao](const RecordedRequest &) {
            liberacao.wait_for(std::chrono::seconds(10));
            return FakeReply::json(
                R"({"idContratoTitular":751,"isFalecidoTitular":false,)"
                R"("isFalecidoDependente":true,"quantidadeDependentesAtivos":1})");
        });
    bool atendeuEsperando = false;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (!atendeuEsperando
            && demo.backend().count("GET", "/dependente-contrato/is-titular/1570") == 1) {
            atendeuEsperando = true;
            liberada->set_value();
        }
    });
    vigia.start(5);
    dialogs.answerQuestions({ kNo, kYes, kYes });
    salvar();
    vigia.stop();
    EXPECT_TRUE(atendeuEsperando);
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList {
                  kSuccess, kPerguntaImpressao, kPerguntaFechamento, kPerguntaBoletos, kSuccess }));
    const auto fechamento = demo.backend().last("POST", "/ordem-servico/fechamento");
    ASSERT_TRUE(fechamento);
    const QJsonObject corpo
        = QJsonDocument::fromJson(QByteArray::fromStdString(fechamento->body)).object();
    EXPECT_EQ(corpo.value(QStringLiteral("idPessoaFalecido")).toDouble(), 1570);
    EXPECT_EQ(corpo.value(QStringLiteral("idContratoTitular")).toDouble(), 751);
    EXPECT_TRUE(corpo.value(QStringLiteral("isFalecidoDependente")).toBool());
    EXPECT_TRUE(corpo.value(QStringLiteral("gerarBoletos")).toBool());
    if (!atendeuEsperando)
        liberada->set_value();
}

TEST_F(FormCadastroOrdemServicoTest, AFailedClosingAfterTheSaveIsShownAndTheSaveStillEnds)
{
    novaOrdem();
    registrarObito();
    demo.backend().on("GET", "/dependente-contrato/is-titular/1570", FakeReply::json("[1,2]"));
    dialogs.answerQuestions({ kNo, kYes, kNo });
    salvar();
    const QStringList textos = dialogs.messageTexts();
    ASSERT_EQ(textos.size(), 5) << textos.join(u'|').toStdString();
    EXPECT_EQ(textos.at(3), kPerguntaBoletos);
    EXPECT_TRUE(textos.at(4).startsWith(QStringLiteral("ERROR:"))) << textos.at(4).toStdString();
    EXPECT_FALSE(demo.backend().last("POST", "/ordem-servico/fechamento"));
    // The saved order is left as after any save: a blank order follows, so nothing of the
    // saved one can be posted again as new.
    EXPECT_TRUE(recordTabActive());
    EXPECT_TRUE(form->EditID->text().isEmpty());
    EXPECT_EQ(item(form->EditPessoaContratante).Id, 0);
    EXPECT_EQ(linhasObito(), 0);
}

TEST_F(FormCadastroOrdemServicoTest, InspectionAndSummaryFillTheAreaTheHeaderFills)
{
    novaOrdem();
    const QSize cabecalho = form->VertScrollBoxControls->size();
    for (const auto &[grupo, area] :
         { std::pair { QStringLiteral("Inspeção"), form->VertScrollBoxInspecao },
           std::pair { QStringLiteral("Resumo da O.S"), form->VertScrollBoxResumoOrdemServico } }) {
        showGroup(form, grupo);
        EXPECT_EQ(area->size(), cabecalho) << grupo.toStdString();
    }
}

} // namespace
