#include "App.Form.Cadastro.OrdemServico.h"

#include "App.Adapter.Frame.ItemOrdemServico.h"
#include "App.Adapter.Frame.OrdemServico.h"
#include "App.Base.Presenter.SubCadastro.h"
#include "App.Form.SubCadastro.DeslocamentoOrdemServico.h"
#include "App.Form.SubCadastro.FinanceiroOrdemServico.h"
#include "App.Form.SubCadastro.ItemOrdemServico.h"
#include "App.Form.SubCadastro.ObitoOrdemServico.h"
#include "App.Form.SubCadastro.ServicoOrdemServico.h"
#include "App.Lib.Application.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Lib.Service.Connection.h"
#include "App.Lib.TableWalk.h"
#include "App.Lib.Theme.h"
#include "App.Presenter.ItemOrdemServico.h"
#include "App.View.ResumoOrdemServico.h"
#include "App.View.Sub.FinanceiroOrdemServico.GeradorParcela.h"
#include "Common.Dto.Empresa.h"
#include "SpeedButton.h"

#include "CheckBox.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"
#include "Memo.h"
#include "RestRequest.h"
#include "Shapes.h"
#include "TabControl.h"

#include "support/CallsAfterTheClose.h"
#include "support/ClerkInput.h"
#include "support/HeldUntilRead.h"
#include "support/ModalScript.h"
#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QMap>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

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
        // Logged in to the seed's company: new items propose it.
        TApplicationZunta::GetInstance().EmpresaLogado().Id = 1;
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
    // The seed's open order 8700 opened from its row: the death of person 1570 (record 8710), a
    // services block (8720) with one item, an urn of 850,00.
    void reabrirOrdemSemeada()
    {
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
    }
    // The death record of the order opened, its stored row opened when the group lists it.
    void abrirObitoGuardado()
    {
        showGroup(form, QStringLiteral("Informações do Óbito"));
        TFormBaseMetodoCadastro *obito = form->FormObito;
        if (!obito->IsListTabActive())
            return;
        auto *row = obito->VertScrollBoxDados->findChild<TFrameBaseAdapterCadastro *>();
        ASSERT_NE(row, nullptr);
        row->SpeedButtonEdit->click();
        waitIdle();
    }
    // The seed's urn (item 8730) stored as added with the deceased's services.
    void urnaAutomatica()
    {
        storeMember(QStringLiteral("/item-ordem-servico"),
                    8730,
                    QStringLiteral("isAdicionadoAutomaticamente"),
                    true);
    }
    // The deceased of the order opened corrected to person 778, who has no contract: the items
    // added automatically with the former one's services go.
    void falecidoSemContrato()
    {
        demo.backend().on(
            "GET",
            "/pessoa/pesquisa/778",
            FakeReply::json(R"({"id":778,"nome":"PEDRO SEM CONTRATO","numeroContrato":0})"));
        ASSERT_NO_FATAL_FAILURE(abrirObitoGuardado());
        form->FormObito->Presenter()
            ->FindItemControl(QStringLiteral("EditPessoaFalecido"))
            ->SetValueControl(QStringLiteral("778"));
        waitIdle();
    }
    // The rows of order 8700 stored under that resource, as the back end holds them now.
    QJsonArray guardados(const char *AResource)
    {
        QJsonArray rows;
        for (const QJsonValue &row : demo.store().rows(QLatin1String(AResource)))
            if (row.toObject().value(QStringLiteral("idOrdemServico")).toDouble() == 8700)
                rows << row;
        return rows;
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

TEST_F(FormCadastroOrdemServicoTest, GroupsShowInTheirOrderAndEachChildWindowInItsMode)
{
    QStringList titulos;
    for (const auto &button : form->ListMenuGrupo())
        titulos << button->Text();
    EXPECT_EQ(titulos,
              QStringList({ QStringLiteral("Informações Gerais"),
                            QStringLiteral("Informações do Óbito"),
                            QStringLiteral("Serviços"),
                            QStringLiteral("Inspeção"),
                            QStringLiteral("Financeiro"),
                            QStringLiteral("Resumo da O.S") }));
    EXPECT_EQ(grupo(QStringLiteral("Inspeção"))->FormSubCadastro, nullptr);
    EXPECT_EQ(grupo(QStringLiteral("Financeiro"))->FormSubCadastro, form->FormFinanceiro);
    // The death record and the services block show one record at a time, the payment lines a
    // list; only the services block starts a row when it has none.
    EXPECT_TRUE(form->FormObito->IsOnlyRecno());
    EXPECT_TRUE(form->FormServicos->IsOnlyRecno());
    EXPECT_FALSE(form->FormFinanceiro->IsOnlyRecno());
    EXPECT_FALSE(grupo(QStringLiteral("Informações do Óbito"))->ChildExecuteNewWhileNoRecords);
    EXPECT_TRUE(grupo(QStringLiteral("Serviços"))->ChildExecuteNewWhileNoRecords);
    EXPECT_FALSE(grupo(QStringLiteral("Financeiro"))->ChildExecuteNewWhileNoRecords);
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

// The totals computed once the order was read back changed the services block after what it
// showed was kept: the order just saved asked to be saved again on return.
TEST_F(FormCadastroOrdemServicoTest, AnOrderWithItemsSavedAndReadBackReturnsWithoutAskingToSave)
{
    reabrirOrdemSemeada();
    dialogs.answerQuestions({ kNo, kNo });
    salvar();
    ASSERT_EQ(form->LabelTotalizador->text(), QStringLiteral("R$ 850,00"));
    dialogs.clearMessages();
    dialogs.answerQuestion(kNo);
    form->SpeedButtonRetornar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("QUESTION:Deseja atualizar as informações da "
                                           "listagem?") });
    EXPECT_FALSE(recordTabActive());
}

// The list had no legend of its colours.
TEST_F(FormCadastroOrdemServicoTest, TheLegendShowsTheSixStatusColoursWhileThePointerIsOverIt)
{
    EXPECT_EQ(form->RectangleAbreLegenda->parentWidget(), form->RectangleFooter);
    EXPECT_TRUE(form->RectangleAbreLegenda->isVisibleTo(form));
    EXPECT_FALSE(form->RectangleHelpLegenda->isVisibleTo(form));
    hoverPointer(form->RectangleAbreLegenda, true);
    ASSERT_TRUE(form->RectangleHelpLegenda->isVisibleTo(form));
    EXPECT_TRUE(form->TabItemPesquisa->rect().contains(form->RectangleHelpLegenda->geometry()));
    const TColorFinanceiroApp &cores = TThemeApp::Instance().ColorFinanceiro();
    const std::pair<const char *, TAlphaColor> amostras[] = {
        { "O.S aberta", cores.CadastroSemPendencias },
        { "O.S concluída", cores.CobrancaEletronica },
        { "O.S cancelada", cores.CadastroDesativado },
        { "O.S com titular falecido", cores.TitularFalecido },
        { "Financeiro com parcelas em aberto", cores.CadastroEmCarencia },
        { "Financeiro com todas as parcelas pagas", cores.CadastroQuitado },
    };
    const QList<TLabel *> textos = form->RectangleHelpLegenda->findChildren<TLabel *>();
    ASSERT_EQ(textos.size(), 6);
    for (int i = 0; i < 6; ++i) {
        TLabel *texto = textos.at(i);
        EXPECT_EQ(texto->text(), QString::fromUtf8(amostras[i].first));
        const QString quadro
            = QStringLiteral("Rectangle") + texto->objectName().mid(int(qstrlen("Label")));
        auto *amostra = form->RectangleHelpLegenda->findChild<TRectangle *>(quadro);
        ASSERT_NE(amostra, nullptr) << quadro.toStdString();
        EXPECT_EQ(amostra->fillColor(), amostras[i].second) << amostras[i].first;
    }
    hoverPointer(form->RectangleAbreLegenda, false);
    EXPECT_FALSE(form->RectangleHelpLegenda->isVisibleTo(form));
}

} // namespace

namespace {

// The demo user as a staff member of the seed (500, CARLOS EDUARDO LIMA), whose window opened at
// 23:58:30 on the last day of the year and stays open while the clock moves on.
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

    TFixedClock relogio { EncodeDateTime(2030, 12, 31, 23, 58, 30, 0) };
};

TEST_F(FormCadastroOrdemServicoAtendenteTest, ANewOrderIsAttendedNowByTheUsersStaffMemberLocked)
{
    relogio.Set(EncodeDateTime(2030, 12, 31, 23, 59, 10, 0));
    form->SpeedButtonNovo->click();
    waitIdle();
    EXPECT_EQ(item(form->EditColaborador).Id, 500);
    EXPECT_FALSE(form->EditColaborador->isEnabled());
    EXPECT_EQ(form->EditHorarioAtendimento->text(), QStringLiteral("23:59"));
}

// The order's date and time, and its payment line's due date, were those of the window's opening:
// an order started after midnight was saved as of the day before.
TEST_F(FormCadastroOrdemServicoAtendenteTest, AnOrderStartedPastMidnightIsOfTheNewDay)
{
    relogio.Set(EncodeDateTime(2031, 1, 1, 0, 1, 0, 0));
    novaOrdem();
    EXPECT_EQ(form->DateEditData->date(), EncodeDate(2031, 1, 1));
    EXPECT_EQ(form->EditHorarioAtendimento->text(), QStringLiteral("00:01"));
    showGroup(form, QStringLiteral("Financeiro"));
    TFormSubCadastroFinanceiroOrdemServico *financeiro = form->FormFinanceiro;
    financeiro->SpeedButtonNovo->click();
    waitIdle();
    EXPECT_EQ(financeiro->DateEditVencimento->date(), EncodeDate(2031, 1, 1));
    financeiro->EditValor->setText(QStringLiteral("100"));
    financeiro->SpeedButtonSalvar->click();
    waitIdle();
    dialogs.answerQuestions({ kNo, kNo });
    salvar();
    const QJsonObject corpo = lastPost();
    ASSERT_FALSE(corpo.isEmpty()) << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(corpo.value("data").toString(), QStringLiteral("2031-01-01T00:00:00.000Z"));
    EXPECT_EQ(corpo.value("horarioAtendimento").toString(),
              QStringLiteral("1899-12-30T00:01:00.000Z"));
    const QJsonArray linhas = listOf(corpo, "financeiroOrdemServicos");
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_EQ(linhas.first().toObject().value("vencimento").toString(),
              QStringLiteral("2031-01-01T00:00:00.000Z"));
}

// A clerk who is not the administrator, opening the window from its menu: his permissions come
// in after the controls were bound. The order's date and time are his to change only with the
// first extra permission.
class FormCadastroOrdemServicoPermissaoTest : public FormCadastroOrdemServicoTest
{
protected:
    FormCadastroOrdemServicoPermissaoTest()
    {
        m_login = QStringLiteral("atendente");
        m_senha = QStringLiteral("atendente1234");
        demo.backend().on("GET", "/form-permission", FakeReply::json(permissao(true)));
    }
    static std::string permissao(bool AExtra1)
    {
        return std::string(R"({"id":0,"inserir":true,"editar":true,"remover":true,)"
                           R"("movimentar":true,"visualizar":true,"permissaoExtra1":)")
            + (AExtra1 ? "true" : "false") + R"(,"permissaoExtra2":false,"permissaoExtra3":false})";
    }
};

TEST_F(FormCadastroOrdemServicoPermissaoTest, TheOrdersDateAndTimeFollowTheFirstExtraPermission)
{
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    const QString nome = QStringLiteral("TFormCadastroOrdemServico");
    for (const bool extra1 : { true, false }) {
        SCOPED_TRACE(extra1);
        if (!extra1) {
            demo.backend().on("GET", "/form-permission", FakeReply::json(permissao(false)));
            form->ExecuteProcCloseForm();
            waitIdle();
            FlushDeletes();
            application.OpenForm(nullptr, nome);
            form = dynamic_cast<TFormCadastroOrdemServico *>(application.FormOpened(nome));
            ASSERT_TRUE(form);
            ASSERT_TRUE(waitFor([this] { return !form->IsOpening(); }));
        }
        form->SpeedButtonNovo->click();
        waitIdle();
        EXPECT_EQ(form->DateEditData->isEnabled(), extra1);
        EXPECT_EQ(form->EditHorarioAtendimento->isEnabled(), extra1);
    }
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// The stand-in searched the stored rows before it joined their names: a name the list shows
// found nothing. The seed's two orders (the open one and the cancelled one) share their people
// and type.
TEST_F(FormCadastroOrdemServicoTest, TheListIsSearchedByTheNamesItShows)
{
    for (const auto &[texto, linhas] : { std::pair { "SANTOS", 2 },
                                         std::pair { "Pereira", 2 },
                                         std::pair { "CARLOS EDUARDO", 2 },
                                         std::pair { "SEPULTAMENTO", 2 },
                                         std::pair { "CREMAÇÃO", 0 } }) {
        search(QString::fromUtf8(texto));
        EXPECT_EQ(frames().size(), linhas) << texto;
        for (const auto *frame : frames())
            EXPECT_EQ(frame->LabelContratante->text(), QStringLiteral("JOSÉ CARLOS DOS SANTOS"));
    }
}

// The authorising person follows each contracting person chosen, the one proposed before
// replaced, and the order is sent with it; once the clerk chooses the authorising person himself,
// it stays.
TEST_F(FormCadastroOrdemServicoTest, TheContractingPersonAuthorisesWhenNobodyElseDoes)
{
    const auto escolher = [](TEdit *AEdit, const QString &ACodigo) {
        AEdit->setFocus();
        AEdit->selectAll();
        typeText(AEdit, ACodigo);
        pressKey(AEdit, Qt::Key_Return);
        waitIdle();
    };
    novaOrdem();
    EXPECT_EQ(item(form->EditPessoaAutorizante).Id, 2);
    EXPECT_EQ(form->EditCpfCnpjContratante->text(), QStringLiteral("529.982.247-25"));
    // The kinship follows while both are the same person, and not once they differ.
    EXPECT_EQ(item(form->EditListaParentescoAutorizante).Id, 124);
    // Another contracting person chosen by the clerk: the authorising person proposed follows.
    escolher(form->EditPessoaContratante, QStringLiteral("3"));
    ASSERT_EQ(item(form->EditPessoaContratante).Id, 3);
    EXPECT_EQ(item(form->EditPessoaAutorizante).Id, 3);
    // Sent with it (the back end refuses the order, which stays as it is).
    const QString recusa = QStringLiteral("WARNING:Informe o atendimento.");
    demo.backend().on("POST", "/ordem-servico/complex", FakeReply::text(recusa.toStdString(), 400));
    salvar();
    ASSERT_EQ(dialogs.messageTexts(), QStringList { recusa });
    EXPECT_EQ(lastPost().value(QStringLiteral("idPessoaAutorizante")).toInteger(), 3);

    // The clerk's own choice of the authorising person: typed and Enter.
    escolher(form->EditPessoaAutorizante, QStringLiteral("2"));
    ASSERT_EQ(item(form->EditPessoaAutorizante).Id, 2);
    item(form->EditListaParentescoContratante).SetValueControl(QStringLiteral("1551"));
    waitIdle();
    EXPECT_EQ(item(form->EditListaParentescoAutorizante).Id, 124);
    // A contracting person changed later leaves the authorising person chosen.
    item(form->EditPessoaContratante).SetValueControl(QStringLiteral("501"));
    waitIdle();
    EXPECT_EQ(item(form->EditPessoaAutorizante).Id, 2);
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

// What the clerk does with the type of the seed's burial order 8700 (death record 8710) before
// saving it.
struct TipoObitoCase
{
    const char *name;
    const char *letras; // typed into the type box first, if any
    std::vector<qint64> tipos; // then chosen, in turn
    bool removido; // the death record goes with the save
    qint64 idObito = 8710; // the stored death record's id
};

void PrintTo(const TipoObitoCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.name;
}

class TipoObitoTest : public FormCadastroOrdemServicoTest,
                      public ::testing::WithParamInterface<TipoObitoCase>
{
};

// The lookup is cleared on every key typed and before every choice: the stored death record was
// removed whenever the type was touched, also for a burial saved as a cremation. Only the type
// saved decides: a sales order ("03") removes it, and one type chosen on the way does not.
TEST_P(TipoObitoTest, OnlyAnOrderSavedAsASalesOrderRemovesItsStoredDeathRecord)
{
    const TipoObitoCase &c = GetParam();
    if (c.idObito != 8710) {
        QJsonArray obitos = demo.store().rows(QStringLiteral("/obito-ordem-servico"));
        bool trocado = false;
        for (QJsonValueRef value : obitos) {
            QJsonObject obito = value.toObject();
            if (obito.value(QStringLiteral("id")).toInteger() != 8710)
                continue;
            obito.insert(QStringLiteral("id"), c.idObito);
            value = obito;
            trocado = true;
        }
        ASSERT_TRUE(trocado);
        demo.store().replace(QStringLiteral("/obito-ordem-servico"), obitos);
    }
    reabrirOrdemSemeada();
    ASSERT_EQ(linhasObito(), 1);
    if (c.letras) {
        form->EditListaTipoOrdemServico->setFocus();
        typeText(form->EditListaTipoOrdemServico, QString::fromUtf8(c.letras));
        waitIdle();
        EXPECT_EQ(item(form->EditListaTipoOrdemServico).Id, 0);
        EXPECT_EQ(linhasObito(), 1);
    }
    for (const qint64 tipo : c.tipos) {
        item(form->EditListaTipoOrdemServico).SetValueControl(QString::number(tipo));
        waitIdle();
    }
    dialogs.answerQuestions({ kNo, kNo });
    salvar();
    const QJsonObject corpo = lastPost();
    ASSERT_FALSE(corpo.isEmpty()) << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(qint64(corpo.value(QStringLiteral("listaTipoOrdemServico")).toDouble()),
              c.tipos.back());
    EXPECT_EQ(listOf(corpo, "removeObitoOrdemServicos"),
              c.removido ? QJsonArray { c.idObito } : QJsonArray());
    EXPECT_EQ(listOf(corpo, "obitoOrdemServicos").size(), c.removido ? 0 : 1);
    EXPECT_EQ(guardados("/obito-ordem-servico").size(), c.removido ? 0 : 1);
    // Read back as the back end holds it.
    EXPECT_EQ(linhasObito(), c.removido ? 0 : 1);
}

const TipoObitoCase kTipoObitoCases[] = {
    { "LettersTypedThenTheBurialChosenAgain", "CRE", { 8611 }, false },
    { "ACremation", nullptr, { 8612 }, false },
    { "ASalesOrderThenACremation", nullptr, { 8613, 8612 }, false },
    { "LettersTypedThenASalesOrder", "VEN", { 8613 }, true },
    // Past 32 bits, the id a narrowed reading refused.
    { "ASalesOrderWhoseDeathRecordIdIsPast32Bits", nullptr, { 8613 }, true, 4294975006 },
};

INSTANTIATE_TEST_SUITE_P(Tipo,
                         TipoObitoTest,
                         ::testing::ValuesIn(kTipoObitoCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The order saved as a sales order has lost its deceased: its closing names none, so no change
// of holder is asked for.
TEST_F(FormCadastroOrdemServicoTest, ABurialSavedAsASalesOrderIsClosedWithoutItsDeceased)
{
    reabrirOrdemSemeada();
    item(form->EditListaTipoOrdemServico).SetValueControl(QStringLiteral("8613"));
    waitIdle();
    dialogs.answerQuestions({ kNo, kYes, kNo });
    salvar();
    EXPECT_EQ(listOf(lastPost(), "removeObitoOrdemServicos"), QJsonArray { 8710 });
    const auto fechamento = demo.backend().last("POST", "/ordem-servico/fechamento");
    ASSERT_TRUE(fechamento) << dialogs.messageTexts().join(u'|').toStdString();
    const QJsonObject corpo
        = QJsonDocument::fromJson(QByteArray::fromStdString(fechamento->body)).object();
    EXPECT_EQ(corpo.value(QStringLiteral("idOrdemServico")).toDouble(), 8700);
    EXPECT_EQ(corpo.value(QStringLiteral("idPessoaFalecido")).toDouble(), 0);
}

TEST_F(FormCadastroOrdemServicoTest, ANewSalesOrderIsSavedWithoutADeathRecord)
{
    novaOrdem();
    item(form->EditListaTipoOrdemServico).SetValueControl(QStringLiteral("8613"));
    waitIdle();
    dialogs.answerQuestions({ kNo, kNo });
    salvar();
    const QJsonObject corpo = lastPost();
    ASSERT_FALSE(corpo.isEmpty()) << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(listOf(corpo, "obitoOrdemServicos"), QJsonArray());
    EXPECT_EQ(listOf(corpo, "removeObitoOrdemServicos"), QJsonArray());
}

// The group opened a blank item as well as the block, and its empty "Serviço" refused the order.
TEST_F(FormCadastroOrdemServicoTest, ServicesShownOnAnOrderWithoutItemsDoNotBlockItsSave)
{
    novaOrdem();
    showGroup(form, QStringLiteral("Serviços"));
    EXPECT_TRUE(form->FormItens->IsListTabActive());
    // The deceased's contract services come in automatically.
    registrarObito();
    dialogs.answerQuestions({ kNo, kNo });
    salvar();
    ASSERT_FALSE(dialogs.messageTexts().isEmpty());
    EXPECT_EQ(dialogs.messageTexts().first(), kSuccess)
        << dialogs.messageTexts().join(u'|').toStdString();
    const QJsonArray blocos = listOf(lastPost(), "servicoOrdemServicos");
    ASSERT_EQ(blocos.size(), 1);
    EXPECT_FALSE(listOf(blocos.first().toObject(), "itemOrdemServicos").isEmpty());
}

// The warning before the deceased is searched says the services added for the former one go:
// another deceased, with no contract of their own, takes them away, and the total with them.
TEST_F(FormCadastroOrdemServicoTest, ADeceasedChangedToOneWithoutAContractTakesTheAutomaticItems)
{
    novaOrdem();
    showGroup(form, QStringLiteral("Informações do Óbito"));
    form->FormObito->SpeedButtonNovo->click();
    waitIdle();
    TItemControl &falecido
        = *form->FormObito->Presenter()->FindItemControl(QStringLiteral("EditPessoaFalecido"));
    falecido.SetValueControl(QStringLiteral("1570"));
    waitIdle();
    TMemTable &itens = form->FormItens->DataSetSubCadastro();
    ASSERT_TRUE(itens.Active());
    ASSERT_GT(itens.RecordCount(), 0);
    ASSERT_NE(form->FormServicos->EditValorTotalLiquido->text(), QStringLiteral("0,00"));

    demo.backend().on(
        "GET",
        "/pessoa/pesquisa/778",
        FakeReply::json(R"({"id":778,"nome":"PEDRO SEM CONTRATO","numeroContrato":0})"));
    dialogs.clearMessages();
    falecido.SetValueControl(QStringLiteral("778"));
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral(
                  "WARNING:Ao alterar o falecido, será deletado todos os serviços do contrato e "
                  "adicionais que foram incluídos automaticamente.") });
    EXPECT_EQ(itens.RecordCount(), 0);
    EXPECT_TRUE(rowsOf<TItemOrdemServicoFrameAdapter>(form->FormItens).isEmpty());
    EXPECT_EQ(form->FormServicos->EditValorTotalLiquido->text(), QStringLiteral("0,00"));
}

// The cheque block, hidden, keeps its controls' defaults: a cash line posted today's date as its
// cheque's date, and a line switched from cheque to cash posted the cheque typed.
TEST_F(FormCadastroOrdemServicoTest, OnlyAChequeLineCarriesChequeData)
{
    novaOrdem();
    showGroup(form, QStringLiteral("Financeiro"));
    TFormSubCadastroFinanceiroOrdemServico *financeiro = form->FormFinanceiro;
    const auto forma = [financeiro](const char *ACodigo) {
        financeiro->Presenter()
            ->FindItemControl(QStringLiteral("EditListaFormaPagamento"))
            ->SetValueTyped(QLatin1String(ACodigo));
        waitIdle();
    };
    const auto linha = [&](const char *AValor, std::initializer_list<const char *> AFormas) {
        financeiro->SpeedButtonNovo->click();
        waitIdle();
        financeiro->EditValor->setText(QLatin1String(AValor));
        for (const char *codigo : AFormas) {
            forma(codigo);
            if (!financeiro->RectangleChequeRecebimento->isVisible())
                continue;
            financeiro->Presenter()
                ->FindItemControl(QStringLiteral("EditBancoChequeRecebimento"))
                ->SetValueControl(QStringLiteral("1050"));
            financeiro->EditAgenciaChequeRecebimento->setText(QStringLiteral("1234"));
            financeiro->EditContaChequeRecebimento->setText(QStringLiteral("55555"));
            financeiro->EditNumeroChequeRecebimento->setText(QStringLiteral("987"));
            financeiro->EditNomeChequeRecebimento->setText(QStringLiteral("ANA LIMA"));
            financeiro->DateEditVencimentoChequeRecebimento->setDate(EncodeDate(2027, 1, 10));
            waitIdle();
        }
        financeiro->SpeedButtonSalvar->click();
        waitIdle();
    };
    linha("100", {});
    linha("200", { "02", "01" });
    linha("300", { "02" });
    dialogs.answerQuestions({ kNo, kNo });
    salvar();
    QMap<double, QJsonObject> linhas;
    for (const QJsonValue &value : listOf(lastPost(), "financeiroOrdemServicos"))
        linhas.insert(value.toObject().value("valor").toDouble(), value.toObject());
    ASSERT_EQ(linhas.keys(), (QList<double> { 100, 200, 300 }))
        << dialogs.messageTexts().join(u'|').toStdString();
    const QString semData = QStringLiteral("1899-12-30T00:00:00.000Z");
    for (const double valor : { 100.0, 200.0 }) {
        const QJsonObject dinheiro = linhas.value(valor);
        EXPECT_EQ(dinheiro.value("dataChequeRecebimento").toString(), semData) << valor;
        EXPECT_EQ(dinheiro.value("vencimentoChequeRecebimento").toString(), semData) << valor;
        EXPECT_EQ(dinheiro.value("idBancoChequeRecebimento").toDouble(), 0) << valor;
        EXPECT_EQ(dinheiro.value("numeroChequeRecebimento").toDouble(), 0) << valor;
        EXPECT_EQ(dinheiro.value("nomeChequeRecebimento").toString(), QString()) << valor;
    }
    const QJsonObject cheque = linhas.value(300);
    EXPECT_EQ(cheque.value("dataChequeRecebimento").toString(),
              QDate::currentDate().toString(Qt::ISODate) + QStringLiteral("T00:00:00.000Z"));
    EXPECT_EQ(cheque.value("idBancoChequeRecebimento").toDouble(), 1050);
    EXPECT_EQ(cheque.value("numeroChequeRecebimento").toDouble(), 987);
    EXPECT_EQ(cheque.value("nomeChequeRecebimento").toString(), QStringLiteral("ANA LIMA"));
}

// The order's children were stored into their tables before the refused post: saved again, the
// block and the death record were added a second time, and the one-block rule dropped the new
// block with the items typed after the refusal (and the death record as changed since).
TEST_F(FormCadastroOrdemServicoTest, WhatIsTypedAfterARefusedSaveGoesWithTheNextSave)
{
    novaOrdem();
    showGroup(form, QStringLiteral("Informações do Óbito"));
    form->FormObito->EditLocalObito->setText(QStringLiteral("HOSPITAL"));
    showGroup(form, QStringLiteral("Serviços"));
    showGroup(form->FormServicos, QStringLiteral("Itens do Serviço"));
    const auto adicionar = [this](const char *AServico) {
        form->FormItens->SpeedButtonNovo->click();
        waitIdle();
        form->FormItens->Presenter()
            ->FindItemControl(QStringLiteral("EditServico"))
            ->SetValueControl(QLatin1String(AServico));
        waitIdle();
        form->FormItens->SpeedButtonSalvar->click();
        waitIdle();
    };
    adicionar("402");
    bool recusar = true;
    demo.backend().on(
        "POST", "/ordem-servico/complex", [this, &recusar](const RecordedRequest &ARequest) {
            if (recusar)
                return FakeReply::text("WARNING:Informe o autorizante.", 400);
            return *demo.store().answer(ARequest);
        });
    salvar();
    ASSERT_EQ(dialogs.messageTexts(), QStringList { "WARNING:Informe o autorizante." });

    adicionar("403");
    EXPECT_EQ(rowsOf<TItemOrdemServicoFrameAdapter>(form->FormItens).size(), 2);
    EXPECT_EQ(form->LabelTotalizador->text(), QStringLiteral("R$ 400,00"));
    form->FormObito->EditLocalObito->setText(QStringLiteral("DOMICÍLIO"));
    recusar = false;
    dialogs.answerQuestions({ kNo, kNo });
    salvar();
    const QJsonObject corpo = lastPost();
    const QJsonArray blocos = listOf(corpo, "servicoOrdemServicos");
    ASSERT_EQ(blocos.size(), 1) << dialogs.messageTexts().join(u'|').toStdString();
    QList<qint64> servicos;
    for (const QJsonValue &item : listOf(blocos.first().toObject(), "itemOrdemServicos"))
        servicos << qint64(item.toObject().value("idServico").toDouble());
    EXPECT_EQ(servicos, (QList<qint64> { 402, 403 }));
    const QJsonArray obitos = listOf(corpo, "obitoOrdemServicos");
    ASSERT_EQ(obitos.size(), 1);
    EXPECT_EQ(obitos.first().toObject().value("localObito").toString(),
              QStringLiteral("DOMICÍLIO"));
}

// A discount as the clerk finished typing it -------------------------------------------------

// How the discount reaches the save: finished with Enter (then the order's "Salvar"), or still
// being typed when the order's "Salvar", or the services block's ✓ and then "Salvar", is pressed.
// A mouse press moves the focus to the window (its scroll box takes it), which finishes the
// discount as leaving its edit does; a save reached with it still typed (a press replayed once a
// wait ends, a close that saves) is the button's own click.
enum class TFimDesconto { Enter, SalvarDigitando, GravarBlocoDigitando };

struct DescontoAteOFimCase
{
    const char *Name;
    bool Percentual; // typed in "(%) Desconto", else in "Valor do Desconto"
    const char *Digitado;
    TFimDesconto Fim;
    // An item typed in "Itens do Serviço" before the discount and left open there: "403⏎" an urn
    // ornament chosen with Enter, "401" the kit typed without Enter; none when null.
    const char *ItemAberto;
    // The order's gross total with that item.
    const char *Bruto;
    // The discount the order is saved with, in cents; -1: refused.
    std::int64_t Salvo;
};

void PrintTo(const DescontoAteOFimCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.Name;
}

// A discount is decided on the gross the block showed as it was typed (850,00): an item the save
// stores then leaves its value as it stands.
const DescontoAteOFimCase kDescontosAteOFim[] = {
    { "Value", false, "1000", TFimDesconto::Enter, nullptr, "850,00", -1 },
    { "Percentage", true, "150", TFimDesconto::Enter, nullptr, "850,00", -1 },
    { "ValueSavedWhileTyped", false, "1000", TFimDesconto::SalvarDigitando, nullptr, "850,00", -1 },
    { "PercentageAboveAHundredSavedWhileTypedWithAnItemLeftOpen",
      true,
      "150",
      TFimDesconto::SalvarDigitando,
      "403\u23CE",
      "950,00",
      -1 },
    { "PercentageFinishedThenSavedWithAnItemLeftOpen",
      true,
      "10",
      TFimDesconto::Enter,
      "403\u23CE",
      "950,00",
      8500 },
    { "PercentageSavedWhileTypedWithAnItemLeftOpen",
      true,
      "10",
      TFimDesconto::SalvarDigitando,
      "403\u23CE",
      "950,00",
      8500 },
    { "PercentageTypedThenTheBlocksSaveWithAnItemLeftOpen",
      true,
      "10",
      TFimDesconto::GravarBlocoDigitando,
      "403\u23CE",
      "950,00",
      8500 },
    { "PercentageFinishedThenSavedWithAKitTypedWithoutEnter",
      true,
      "10",
      TFimDesconto::Enter,
      "401",
      "1.250,00",
      8500 },
    { "PercentageSavedWhileTypedWithAKitTypedWithoutEnter",
      true,
      "10",
      TFimDesconto::SalvarDigitando,
      "401",
      "1.250,00",
      8500 },
};

class DescontoTest : public FormCadastroOrdemServicoTest
{
protected:
    // ATyped typed as the clerk types it into AEdit, which takes the focus first.
    static void digitar(TEdit *AEdit, const QString &ATyped)
    {
        QApplication::setActiveWindow(AEdit->window());
        AEdit->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(waitFor([AEdit] { return QApplication::focusWidget() == AEdit; }));
        AEdit->selectAll();
        typeTextAsTheClerk(AEdit, ATyped);
        waitIdle();
    }
    // The gross of a services block posted, in cents.
    static std::int64_t brutoDe(const QJsonValue &ABloco)
    {
        std::int64_t centavos = 0;
        for (const QJsonValue &item : listOf(ABloco.toObject(), "itemOrdemServicos"))
            centavos += std::llround(item.toObject().value("quantidade").toDouble()
                                     * item.toObject().value("valor").toDouble() * 100);
        return centavos;
    }
};

class DescontoDigitadoAteOFimTest : public DescontoTest,
                                    public ::testing::WithParamInterface<DescontoAteOFimCase>
{
};

// Order 8700 (gross 850,00), sometimes with an item typed and left open: a discount typed
// keystroke by keystroke ("1000" passes through "100", "150" through "15") is decided on what the
// clerk finished typing, whatever the save stores before it (the item left open, which makes the
// gross the percentage is of). Above the gross it is refused, and the net total, the totaliser
// and the amount a payment line proposes are the gross again; saved, the order's payment lines sum
// to its net total. Otherwise the order goes with it, to the cent.
TEST_P(DescontoDigitadoAteOFimTest, TheOrderTakesTheDiscountTheClerkFinishedTyping)
{
    const DescontoAteOFimCase &c = GetParam();
    const QString recusa = QStringLiteral(
        "WARNING:Não pode ser inserido um desconto maior que o valor total bruto.");
    const QString bruto = QString::fromUtf8(c.Bruto);
    reabrirOrdemSemeada();
    showGroup(form, QStringLiteral("Serviços"));
    TFormSubCadastroServicoOrdemServico *servicos = form->FormServicos;
    if (c.ItemAberto) {
        showGroup(servicos, QStringLiteral("Itens do Serviço"));
        form->FormItens->SpeedButtonNovo->click();
        waitIdle();
        digitar(form->FormItens->EditServico, QString::fromUtf8(c.ItemAberto));
        showGroup(servicos, QStringLiteral("Serviços"));
        ASSERT_FALSE(form->FormItens->IsListTabActive());
    }
    TEdit *edit = c.Percentual ? servicos->EditPercentualDesconto : servicos->EditValorDesconto;
    ASSERT_EQ(servicos->EditValorTotalLiquido->text(), QStringLiteral("850,00"));
    dialogs.clearMessages();
    digitar(edit, QString::fromLatin1(c.Digitado));
    // Nothing is decided on the figures passed through while typing.
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(servicos->EditValorTotalLiquido->text(), QStringLiteral("850,00"));
    if (c.Salvo >= 0)
        dialogs.answerQuestions({ kNo, kNo });
    switch (c.Fim) {
    case TFimDesconto::Enter:
        typeAsTheClerk(edit, Qt::Key_Return, QStringLiteral("\r"));
        waitIdle();
        if (c.Salvo >= 0) {
            clickAsTheClerk(form->SpeedButtonSalvar);
            waitIdle();
        }
        break;
    case TFimDesconto::GravarBlocoDigitando:
        servicos->SpeedButtonSalvar->click();
        waitIdle();
        ASSERT_TRUE(servicos->IsListTabActive()) << dialogs.messageTexts().join(u'|').toStdString();
        clickAsTheClerk(form->SpeedButtonSalvar);
        waitIdle();
        break;
    case TFimDesconto::SalvarDigitando:
        form->SpeedButtonSalvar->click();
        waitIdle();
        break;
    }
    if (c.Salvo >= 0) {
        const QJsonArray blocos = listOf(lastPost(), "servicoOrdemServicos");
        ASSERT_EQ(blocos.size(), 1) << dialogs.messageTexts().join(u'|').toStdString();
        EXPECT_TRUE(dialogs.messageTexts().contains(kSuccess))
            << dialogs.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(FormatFloat(QStringLiteral(",0.00"), double(brutoDe(blocos.first())) / 100),
                  bruto);
        EXPECT_EQ(std::llround(blocos.first().toObject().value("valorDesconto").toDouble() * 100),
                  c.Salvo);
        EXPECT_EQ(servicos->EditValorDesconto->text(),
                  FormatFloat(QStringLiteral(",0.00"), double(c.Salvo) / 100));
        return;
    }
    if (c.Fim == TFimDesconto::SalvarDigitando) {
        EXPECT_EQ(demo.backend().count("POST", "/ordem-servico/complex"), 0u);
        // Refused before anything of the order is stored: the item stays open as typed.
        if (c.ItemAberto)
            EXPECT_FALSE(form->FormItens->IsListTabActive());
    }
    ASSERT_FALSE(dialogs.messageTexts().isEmpty());
    EXPECT_TRUE(dialogs.messageTexts().last().endsWith(recusa))
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(dialogs.messageTexts().filter(recusa).size(), 1)
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(servicos->EditValorDesconto->text(), QStringLiteral("0,00"));
    EXPECT_EQ(servicos->EditValorTotalLiquido->text(), QStringLiteral("850,00"));
    EXPECT_EQ(form->LabelTotalizador->text(), QStringLiteral("R$ 850,00"));
    if (c.ItemAberto) {
        showGroup(servicos, QStringLiteral("Itens do Serviço"));
        form->FormItens->SpeedButtonSalvar->click();
        waitIdle();
        ASSERT_TRUE(form->FormItens->IsListTabActive())
            << dialogs.messageTexts().join(u'|').toStdString();
        EXPECT_EQ(servicos->EditValorTotalLiquido->text(), bruto);
    }

    // The line a new payment line proposes is the whole net total.
    showGroup(form, QStringLiteral("Financeiro"));
    TFormSubCadastroFinanceiroOrdemServico *financeiro = form->FormFinanceiro;
    financeiro->SpeedButtonNovo->click();
    waitIdle();
    EXPECT_EQ(financeiro->EditValor->text(), bruto);
    financeiro->SpeedButtonSalvar->click();
    waitIdle();

    dialogs.clearMessages();
    dialogs.answerQuestions({ kNo, kNo });
    salvar();
    const QJsonObject corpo = lastPost();
    ASSERT_FALSE(corpo.isEmpty()) << dialogs.messageTexts().join(u'|').toStdString();
    const QJsonArray blocos = listOf(corpo, "servicoOrdemServicos");
    ASSERT_EQ(blocos.size(), 1);
    const QJsonObject bloco = blocos.first().toObject();
    const std::int64_t itens = brutoDe(bloco);
    std::int64_t linhas = 0;
    for (const QJsonValue &linha : listOf(corpo, "financeiroOrdemServicos"))
        linhas += std::llround(linha.toObject().value("valor").toDouble() * 100);
    EXPECT_EQ(FormatFloat(QStringLiteral(",0.00"), double(itens) / 100), bruto);
    EXPECT_EQ(std::llround(bloco.value("valorDesconto").toDouble() * 100), 0);
    EXPECT_EQ(linhas, itens);
}

INSTANTIATE_TEST_SUITE_P(Descontos,
                         DescontoDigitadoAteOFimTest,
                         ::testing::ValuesIn(kDescontosAteOFim),
                         [](const auto &info) { return std::string(info.param.Name); });

// A discount above the gross typed over what the block shows: by percentage or by value, over no
// discount or over one that stands (10 % typed, or 85,00).
struct DescontoRecusadoCase
{
    const char *Name;
    // The discount that stands before, finished with Enter in "(%) Desconto" or "Valor do
    // Desconto"; none when null.
    const char *Antes;
    bool AntesPercentual;
    const char *Recusado;
    bool RecusadoPercentual;
    // The net total and the discount saved, in cents, once refused.
    const char *Liquido;
    std::int64_t Salvo;
};

void PrintTo(const DescontoRecusadoCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.Name;
}

const DescontoRecusadoCase kDescontosRecusados[] = {
    { "PercentageOverNone", nullptr, false, "150", true, "850,00", 0 },
    { "PercentageOverAPercentage", "10", true, "150", true, "765,00", 8500 },
    { "PercentageOverAValue", "85", false, "150", true, "765,00", 8500 },
    { "ValueOverAPercentage", "10", true, "1000", false, "765,00", 8500 },
};

class DescontoRecusadoTest : public DescontoTest,
                             public ::testing::WithParamInterface<DescontoRecusadoCase>
{
protected:
    TEdit *campo(bool APercentual) const
    {
        return APercentual ? form->FormServicos->EditPercentualDesconto
                           : form->FormServicos->EditValorDesconto;
    }
    static double valorDe(const TEdit *AEdit)
    {
        return AEdit->text().remove(u'.').replace(u',', u'.').toDouble();
    }
};

// Refused with its warning, the discount changes nothing: both fields show what they showed before
// it was typed, the net total stays, and the order is saved with the discount that stood.
TEST_P(DescontoRecusadoTest, LeavesTheFieldsAsTheyWere)
{
    const DescontoRecusadoCase &c = GetParam();
    reabrirOrdemSemeada();
    showGroup(form, QStringLiteral("Serviços"));
    TFormSubCadastroServicoOrdemServico *servicos = form->FormServicos;
    if (c.Antes) {
        digitar(campo(c.AntesPercentual), QString::fromLatin1(c.Antes) + QChar(0x23CE));
        ASSERT_EQ(valorDe(servicos->EditValorDesconto), 85);
    }
    const double percentual = valorDe(servicos->EditPercentualDesconto);
    const double desconto = valorDe(servicos->EditValorDesconto);
    dialogs.clearMessages();
    digitar(campo(c.RecusadoPercentual), QString::fromLatin1(c.Recusado) + QChar(0x23CE));

    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral(
                  "WARNING:Não pode ser inserido um desconto maior que o valor total bruto.") });
    EXPECT_EQ(valorDe(servicos->EditPercentualDesconto), percentual)
        << servicos->EditPercentualDesconto->text().toStdString();
    EXPECT_EQ(valorDe(servicos->EditValorDesconto), desconto)
        << servicos->EditValorDesconto->text().toStdString();
    EXPECT_EQ(servicos->EditValorTotalLiquido->text(), QString::fromLatin1(c.Liquido));

    dialogs.clearMessages();
    dialogs.answerQuestions({ kNo, kNo });
    clickAsTheClerk(form->SpeedButtonSalvar);
    waitIdle();
    const QJsonArray blocos = listOf(lastPost(), "servicoOrdemServicos");
    ASSERT_EQ(blocos.size(), 1) << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(std::llround(blocos.first().toObject().value("valorDesconto").toDouble() * 100),
              c.Salvo);
}

INSTANTIATE_TEST_SUITE_P(Descontos,
                         DescontoRecusadoTest,
                         ::testing::ValuesIn(kDescontosRecusados),
                         [](const auto &info) { return std::string(info.param.Name); });

// A discount that stood (100,00 finished with Enter, net 750,00) no longer fits once the items
// change under it: the urn's value lowered to 50,00 with its row's ✓, the urn removed, or, with
// the block closed with its ✓, the urn added automatically replaced by the services of a deceased
// without a contract. The order was saved with 100,00 of discount over a gross of 50,00 or of
// nothing. The discount stays as the clerk set it and the save is refused with the warning,
// sending nothing; with another discount typed, the order goes with it.
enum class TMudancaItens { ValorBaixado, Removido, FalecidoTrocado };

struct BrutoAbaixoDoDescontoCase
{
    const char *Name;
    TMudancaItens Mudanca;
    const char *Bruto;
    const char *Depois; // the discount typed after the refusal
    std::int64_t Salvo; // and saved, in cents
};

void PrintTo(const BrutoAbaixoDoDescontoCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.Name;
}

class BrutoAbaixoDoDescontoTest : public DescontoTest,
                                  public ::testing::WithParamInterface<BrutoAbaixoDoDescontoCase>
{
protected:
    void mudarItens(TMudancaItens AMudanca)
    {
        TFormSubCadastroServicoOrdemServico *servicos = form->FormServicos;
        if (AMudanca == TMudancaItens::FalecidoTrocado) {
            servicos->SpeedButtonSalvar->click();
            waitIdle();
            ASSERT_TRUE(servicos->IsListTabActive())
                << dialogs.messageTexts().join(u'|').toStdString();
            ASSERT_NO_FATAL_FAILURE(falecidoSemContrato());
            return;
        }
        showGroup(servicos, QStringLiteral("Itens do Serviço"));
        const auto itens = rowsOf<TItemOrdemServicoFrameAdapter>(form->FormItens);
        ASSERT_EQ(itens.size(), 1);
        if (AMudanca == TMudancaItens::Removido) {
            dialogs.answerAllQuestions(kYes);
            itens.first()->SpeedButtonRemove->click();
        } else {
            itens.first()->SpeedButtonEdit->click();
            waitIdle();
            digitar(form->FormItens->EditValor, QStringLiteral("50"));
            form->FormItens->SpeedButtonSalvar->click();
        }
        waitIdle();
        ASSERT_TRUE(form->FormItens->IsListTabActive())
            << dialogs.messageTexts().join(u'|').toStdString();
        showGroup(servicos, QStringLiteral("Serviços"));
    }
};

TEST_P(BrutoAbaixoDoDescontoTest, RefusesTheSaveAndKeepsTheDiscount)
{
    const BrutoAbaixoDoDescontoCase &c = GetParam();
    // The urn added with the stored deceased's services goes with them.
    if (c.Mudanca == TMudancaItens::FalecidoTrocado)
        urnaAutomatica();
    reabrirOrdemSemeada();
    showGroup(form, QStringLiteral("Serviços"));
    TFormSubCadastroServicoOrdemServico *servicos = form->FormServicos;
    digitar(servicos->EditValorDesconto, QStringLiteral("100\u23CE"));
    ASSERT_EQ(servicos->EditValorTotalLiquido->text(), QStringLiteral("750,00"));
    ASSERT_NO_FATAL_FAILURE(mudarItens(c.Mudanca));
    EXPECT_EQ(servicos->EditValorTotalBruto->text(), QString::fromLatin1(c.Bruto));

    dialogs.clearMessages();
    dialogs.answerAllQuestions(kNo);
    clickAsTheClerk(form->SpeedButtonSalvar);
    waitIdle();
    EXPECT_EQ(demo.backend().count("POST", "/ordem-servico/complex"), 0u);
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral(
                  "WARNING:Não pode ser inserido um desconto maior que o valor total bruto.") });
    if (servicos->IsListTabActive()) {
        showGroup(form, QStringLiteral("Serviços"));
        auto *linha = servicos->VertScrollBoxDados->findChild<TFrameBaseAdapterCadastro *>();
        ASSERT_NE(linha, nullptr);
        linha->SpeedButtonEdit->click();
        waitIdle();
    }
    EXPECT_EQ(servicos->EditValorDesconto->text(), QStringLiteral("100,00"));

    digitar(servicos->EditValorDesconto, QString::fromLatin1(c.Depois) + QChar(0x23CE));
    dialogs.answerAllQuestions(kNo);
    salvar();
    const QJsonArray blocos = listOf(lastPost(), "servicoOrdemServicos");
    ASSERT_EQ(blocos.size(), 1) << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(std::llround(blocos.first().toObject().value("valorDesconto").toDouble() * 100),
              c.Salvo);
}

INSTANTIATE_TEST_SUITE_P(
    Descontos,
    BrutoAbaixoDoDescontoTest,
    ::testing::Values(
        BrutoAbaixoDoDescontoCase {
            "TheUrnsValueLowered", TMudancaItens::ValorBaixado, "50,00", "40", 4000 },
        BrutoAbaixoDoDescontoCase { "TheUrnRemoved", TMudancaItens::Removido, "0,00", "0", 0 },
        BrutoAbaixoDoDescontoCase { "TheDeceasedsServicesReplacedWithTheBlockClosed",
                                    TMudancaItens::FalecidoTrocado,
                                    "0,00",
                                    "0",
                                    0 }),
    [](const auto &info) { return std::string(info.param.Name); });

// Order 8700 (gross 850,00, no discount stored) with a discount of 100 typed into its services
// block: its percentage shows rounded (11,76).
class DescontoDigitadoTest : public FormCadastroOrdemServicoTest
{
protected:
    TFormSubCadastroServicoOrdemServico *digitarDesconto()
    {
        showGroup(form, QStringLiteral("Serviços"));
        TFormSubCadastroServicoOrdemServico *servicos = form->FormServicos;
        EXPECT_FALSE(servicos->IsListTabActive());
        servicos->EditValorDesconto->setFocus();
        servicos->EditValorDesconto->selectAll();
        typeText(servicos->EditValorDesconto, QStringLiteral("100"));
        pressKey(servicos->EditValorDesconto, Qt::Key_Tab);
        waitIdle();
        EXPECT_EQ(servicos->EditPercentualDesconto->text(), QStringLiteral("11,76"));
        return servicos;
    }
    // Saved without printing or closing: the discount the services block went with.
    double descontoSalvo()
    {
        dialogs.answerQuestions({ kNo, kNo });
        salvar();
        const QJsonArray blocos = listOf(lastPost(), "servicoOrdemServicos");
        EXPECT_EQ(blocos.size(), 1) << dialogs.messageTexts().join(u'|').toStdString();
        return blocos.isEmpty() ? -1 : blocos.first().toObject().value("valorDesconto").toDouble();
    }
};

// The attendant left empty: the save is refused for it before anything of the window changes,
// the services block still shows the discount typed, and once the attendant is given the order
// goes with the discount typed, not one worked back from its rounded percentage.
TEST_F(DescontoDigitadoTest, ASaveRefusedForTheHeaderKeepsTheDiscountTypedInItsBlock)
{
    reabrirOrdemSemeada();
    for (TEditButton *button : form->EditColaborador->buttons())
        if (button->kind() == TEditButtonKind::Clear)
            button->click();
    waitIdle();
    ASSERT_TRUE(form->EditColaborador->text().isEmpty());
    TFormSubCadastroServicoOrdemServico *servicos = digitarDesconto();

    salvar();
    EXPECT_EQ(dialogs.messageTexts().join(u'|').trimmed(),
              QStringLiteral("WARNING:O campo Atendente não possui um valor válido."));
    EXPECT_EQ(demo.backend().count("POST", "/ordem-servico/complex"), 0u);
    EXPECT_FALSE(servicos->IsListTabActive());
    EXPECT_EQ(servicos->EditValorDesconto->text(), QStringLiteral("100,00"));
    EXPECT_EQ(servicos->EditValorTotalLiquido->text(), QStringLiteral("750,00"));

    item(form->EditColaborador).SetValueControl(QStringLiteral("500"));
    waitIdle();
    EXPECT_DOUBLE_EQ(descontoSalvo(), 100);
}

// The block stored into its row and reopened from its list: the percentage shown again (11,7600,
// the edit's own format) is no discount typed, and the block keeps the 100,00 it holds.
TEST_F(DescontoDigitadoTest, APercentageOnlyShownAgainLeavesTheDiscountTyped)
{
    reabrirOrdemSemeada();
    TFormSubCadastroServicoOrdemServico *servicos = digitarDesconto();
    servicos->SpeedButtonSalvar->click();
    waitIdle();
    ASSERT_TRUE(servicos->IsListTabActive()) << dialogs.messageTexts().join(u'|').toStdString();
    auto *linha = servicos->VertScrollBoxDados->findChild<TFrameBaseAdapterCadastro *>();
    ASSERT_NE(linha, nullptr);
    linha->SpeedButtonEdit->click();
    waitIdle();
    ASSERT_FALSE(servicos->IsListTabActive());
    servicos->EditPercentualDesconto->setFocus();
    servicos->EditValorDesconto->setFocus();
    waitIdle();
    EXPECT_EQ(servicos->EditValorDesconto->text(), QStringLiteral("100,00"));
    EXPECT_EQ(servicos->EditValorTotalLiquido->text(), QStringLiteral("750,00"));
    EXPECT_DOUBLE_EQ(descontoSalvo(), 100);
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

// How an order was last seen only: opened with its row's view button, or a concluded order
// opened from its edit button (read-only); and what the clerk opens next.
struct VistaAntesCase
{
    const char *name;
    const char *codigoStatus;
    TSpeedButton *TFrameBaseAdapterCadastro::*botao;
    // The next order: a new one (0) or stored order 8701, which has no death record.
    qint64 proxima;
    // 8701 viewed first and then "Editar" on its record tab, instead of its row's edit button.
    bool editarNaFicha = false;
};

class OrdemVistaAntesTest : public FormCadastroOrdemServicoTest,
                            public ::testing::WithParamInterface<VistaAntesCase>
{
};

TEST_P(OrdemVistaAntesTest, TheNextOrderTakesItsDeathRecordAndDiscount)
{
    // Order 8701 is stored without a death record or a services block.
    QJsonArray ordens = demo.store().rows(QStringLiteral("/ordem-servico"));
    QJsonObject semObito = ordens.first().toObject();
    semObito.insert(QStringLiteral("id"), 8701);
    ordens << semObito;
    demo.store().replace(QStringLiteral("/ordem-servico"), ordens);
    demo.backend().on(
        "GET",
        "/ordem-servico",
        FakeReply::json(QStringLiteral(R"({"total":2,"pages":1,"listHelper":[)"
                                       R"({"id":8700,"contratante":"JOSÉ CARLOS DOS SANTOS",)"
                                       R"("codigoStatus":"%1","status":"X"},)"
                                       R"({"id":8701,"contratante":"JOSÉ CARLOS DOS SANTOS",)"
                                       R"("codigoStatus":"A","status":"ABERTA"}]})")
                            .arg(QLatin1String(GetParam().codigoStatus))
                            .toStdString()));
    search();
    ASSERT_EQ(frames().size(), 2);
    (frames().first()->*GetParam().botao)->click();
    waitIdle();
    ASSERT_TRUE(recordTabActive());
    showGroup(form, QStringLiteral("Informações do Óbito"));
    showGroup(form, QStringLiteral("Serviços"));
    ASSERT_FALSE(form->FormObito->EditPessoaFalecido->isEnabled());
    form->SpeedButtonRetornar->click();
    waitIdle();
    ASSERT_FALSE(recordTabActive());

    if (GetParam().proxima == 0) {
        novaOrdem();
    } else {
        search();
        if (GetParam().editarNaFicha) {
            frames().last()->SpeedButtonView->click();
            waitIdle();
            ASSERT_FALSE(form->FormObito->EditPessoaFalecido->isEnabled());
            form->SpeedButtonEditar->click();
        } else {
            frames().last()->SpeedButtonEdit->click();
        }
        waitIdle();
        ASSERT_EQ(form->EditID->text(), QStringLiteral("8701"));
        ASSERT_FALSE(form->IsReadOnly());
    }
    showGroup(form, QStringLiteral("Informações do Óbito"));
    QStringList desabilitados;
    for (const auto &binding : form->FormObito->Presenter()->ManagerControls().ListControlsFill())
        if (binding->Control() && !binding->DesactiveEnabled() && !binding->Control()->isEnabled())
            desabilitados << binding->Control()->objectName();
    showGroup(form, QStringLiteral("Serviços"));
    for (QWidget *control : std::initializer_list<QWidget *> {
             form->FormServicos->EditValorDesconto, form->FormServicos->EditPercentualDesconto })
        if (!control->isEnabled())
            desabilitados << control->objectName();
    EXPECT_EQ(desabilitados, QStringList());

    // The death record typed goes with the order's save.
    registrarObito();
    dialogs.answerAllQuestions(kNo);
    salvar();
    const QJsonArray obitos = listOf(lastPost(), "obitoOrdemServicos");
    ASSERT_EQ(obitos.size(), 1) << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(obitos.first().toObject().value(QStringLiteral("idPessoaFalecido")).toInt(), 1570);
}

const VistaAntesCase kVistaAntesCases[] = {
    { "ViewedThenNew", "A", &TFrameBaseAdapterCadastro::SpeedButtonView, 0 },
    { "ViewedThenStoredWithoutDeathRecord",
      "A",
      &TFrameBaseAdapterCadastro::SpeedButtonView,
      8701 },
    { "ConcludedThenNew", "C", &TFrameBaseAdapterCadastro::SpeedButtonEdit, 0 },
    { "ConcludedThenStoredWithoutDeathRecord",
      "C",
      &TFrameBaseAdapterCadastro::SpeedButtonEdit,
      8701 },
    { "ViewedThenEditarOverAViewedOneWithoutDeathRecord",
      "A",
      &TFrameBaseAdapterCadastro::SpeedButtonView,
      8701,
      true },
};

INSTANTIATE_TEST_SUITE_P(Ordens,
                         OrdemVistaAntesTest,
                         ::testing::ValuesIn(kVistaAntesCases),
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
    // Its death record and services block are read-only too, and its items start no row.
    QStringList habilitados;
    for (TFormBaseMetodoCadastro *filho :
         std::initializer_list<TFormBaseMetodoCadastro *> { form->FormObito, form->FormServicos })
        for (const auto &binding : filho->Presenter()->ManagerControls().ListControlsFill())
            if (binding->Control() && binding->Control()->isEnabled())
                habilitados << binding->Control()->objectName();
    EXPECT_EQ(habilitados, QStringList());
    showGroup(form, QStringLiteral("Serviços"));
    showGroup(form->FormServicos, QStringLiteral("Itens do Serviço"));
    EXPECT_TRUE(form->FormItens->SpeedButtonNovo->isHidden());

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

// The same window with the report base address at the back end's root, as the other windows'
// tests have it.
class OrdemServicoImpressaoNaRaizTest : public FormCadastroOrdemServicoTest
{
protected:
    OrdemServicoImpressaoNaRaizTest() { demo.backend().writeConfig(fake.folder()); }
};

// The contract printed after a save comes from the stand-in wherever its report base is; a
// refusal shows the reply's message, never its JSON.
TEST_F(OrdemServicoImpressaoNaRaizTest, TheContractPrintsAndARefusalShowsItsMessage)
{
    const char *const contrato = "/ordem-servico/contrato-prestacao-servico";
    novaOrdem();
    dialogs.answerQuestions({ kYes, kYes, kNo });
    salvar();
    ASSERT_TRUE(demo.backend().last("GET", contrato))
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(dialogs.openedUrls().size(), 1) << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(dialogs.messageTexts().value(1), kPerguntaImpressao);
    EXPECT_FALSE(dialogs.messageTexts().join(u'|').contains(u'{'))
        << dialogs.messageTexts().join(u'|').toStdString();

    demo.backend().on("GET",
                      contrato,
                      FakeReply::json(R"({"message":"ERROR:Recurso não encontrado: GET )"
                                          + std::string(contrato) + R"("})",
                                      404));
    dialogs.clearMessages();
    novaOrdem();
    dialogs.answerQuestions({ kYes, kNo });
    salvar();
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { kSuccess,
                             kPerguntaImpressao,
                             QStringLiteral("ERROR:Recurso não encontrado: GET ")
                                 + QLatin1String(contrato),
                             kPerguntaFechamento }));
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

namespace {

// The seed's open order 8700 reopened, its items shown. The seed's kit 401 holds a transfer of
// 300,00 (402) and an urn ornament of 100,00 (403).
class OrdemServicoReabertaTest : public FormCadastroOrdemServicoTest
{
protected:
    void SetUp() override
    {
        FormCadastroOrdemServicoTest::SetUp();
        if (HasFatalFailure())
            return;
        antesDeReabrir();
        reabrirOrdemSemeada();
        if (HasFatalFailure())
            return;
        mostrarItens();
    }
    // What the back end holds for order 8700 besides the seed, before it is opened.
    virtual void antesDeReabrir() { }
    void mostrarItens()
    {
        showGroup(form, QStringLiteral("Serviços"));
        showGroup(form->FormServicos, QStringLiteral("Itens do Serviço"));
    }

    QList<TItemOrdemServicoFrameAdapter *> itensListados() const
    {
        return rowsOf<TItemOrdemServicoFrameAdapter>(form->FormItens);
    }
    // A new item of that service, chosen in the items form and left open there.
    void escolherServicoNovo(std::int64_t AIdServico)
    {
        form->FormItens->SpeedButtonNovo->click();
        waitIdle();
        form->FormItens->Presenter()
            ->FindItemControl(QStringLiteral("EditServico"))
            ->SetValueControl(QString::number(AIdServico));
        waitIdle();
    }
    // A trip of the seed's driver today, typed for the item open in the items form and saved
    // there (ASalvar), or left open.
    void digitarDeslocamento(bool ASalvar = true)
    {
        TFormSubCadastroDeslocamentoOrdemServico *deslocamentos = form->FormDeslocamentos;
        showGroup(form->FormItens, QStringLiteral("Deslocamento"));
        deslocamentos->SpeedButtonNovo->click();
        waitIdle();
        deslocamentos->DateEditData->setDate(Date());
        deslocamentos->Presenter()
            ->FindItemControl(QStringLiteral("EditColaborador"))
            ->SetValueControl(QStringLiteral("500"));
        waitIdle();
        if (!ASalvar)
            return;
        deslocamentos->SpeedButtonSalvar->click();
        waitIdle();
    }
    // Saved without printing or closing; the items of the body's services block.
    QJsonArray salvarItens()
    {
        dialogs.answerQuestions({ kNo, kNo });
        salvar();
        const QJsonArray blocos = listOf(lastPost(), "servicoOrdemServicos");
        return blocos.size() == 1 ? listOf(blocos.first().toObject(), "itemOrdemServicos")
                                  : QJsonArray();
    }
    static QList<qint64> servicos(const QJsonArray &AItens)
    {
        QList<qint64> ids;
        for (const QJsonValue &item : AItens)
            ids << qint64(item.toObject().value(QStringLiteral("idServico")).toDouble());
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

// Kit members were appended without their block: the reopened order listed and counted only the
// urn, and a clerk who added the kit again saved its members twice.
TEST_F(OrdemServicoReabertaTest, AKitAddedToAReopenedOrderIsListedCountedAndSavedOnce)
{
    ASSERT_EQ(itensListados().size(), 1);
    EXPECT_EQ(form->LabelTotalizador->text(), QStringLiteral("R$ 850,00"));
    escolherServicoNovo(401);
    form->FormItens->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(itensListados().size(), 3);
    EXPECT_EQ(form->LabelTotalizador->text(), QStringLiteral("R$ 1.250,00"));
    EXPECT_EQ(form->FormServicos->EditValorTotalBruto->text(), QStringLiteral("1.250,00"));

    EXPECT_EQ(servicos(salvarItens()), (QList<qint64> { 402, 403, 404 }));
    EXPECT_EQ(guardados("/item-ordem-servico").size(), 3);
    EXPECT_EQ(form->LabelTotalizador->text(), QStringLiteral("R$ 1.250,00"));
}

// A kit's members are stored on the kit's "Data do Serviço": emptied, it is refused naming the
// field, and no member is added.
TEST_F(OrdemServicoReabertaTest, AKitWithItsServiceDateEmptiedAddsNoMember)
{
    escolherServicoNovo(401);
    form->FormItens->DateEditDataServico->setFocus();
    form->FormItens->DateEditDataServico->selectAll();
    pressKey(form->FormItens->DateEditDataServico, Qt::Key_Backspace);
    ASSERT_TRUE(form->FormItens->DateEditDataServico->isEmpty());
    dialogs.clearMessages();
    form->FormItens->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList {
                  QStringLiteral("WARNING:O campo Data do Serviço não possui um valor válido.") });
    EXPECT_EQ(itensListados().size(), 1);
    EXPECT_EQ(form->LabelTotalizador->text(), QStringLiteral("R$ 850,00"));
}

// A service added by hand to a reopened order belongs to its open block: it was listed and
// counted only once the order's save had linked it.
TEST_F(OrdemServicoReabertaTest, AServiceAddedToAReopenedOrderJoinsItsOpenBlock)
{
    escolherServicoNovo(910);
    form->FormItens->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(itensListados().size(), 2);
    EXPECT_EQ(form->LabelTotalizador->text(), QStringLiteral("R$ 1.030,00"));

    EXPECT_EQ(servicos(salvarItens()), (QList<qint64> { 404, 910 }));
    const QJsonArray guardadosItens = guardados("/item-ordem-servico");
    ASSERT_EQ(guardadosItens.size(), 2);
    for (const QJsonValue &item : guardadosItens)
        EXPECT_EQ(item.toObject().value(QStringLiteral("idServicoOrdemServico")).toDouble(), 8720);
}

// The block's totals sum every item of the order, whatever the items list shows: searched for
// "URNA", the list shows two of the four, and the net total and the plan it proposes stay the
// order's.
TEST_F(OrdemServicoReabertaTest, ASearchOnTheItemsListLowersNeitherTheTotalNorTheProposedPlan)
{
    escolherServicoNovo(401);
    form->FormItens->SpeedButtonSalvar->click();
    waitIdle();
    ASSERT_EQ(form->LabelTotalizador->text(), QStringLiteral("R$ 1.250,00"));
    form->FormItens->EditPesquisar->setText(QStringLiteral("URNA"));
    form->FormItens->SearchEditButtonPesquisar->click();
    waitIdle();
    ASSERT_EQ(itensListados().size(), 2);

    // A discount typed recomputes the totals.
    TEdit *desconto = form->FormServicos->EditValorDesconto;
    desconto->setFocus();
    desconto->selectAll();
    typeText(desconto, QStringLiteral("50"));
    pressKey(desconto, Qt::Key_Return);
    waitIdle();
    EXPECT_EQ(form->FormServicos->EditValorTotalBruto->text(), QStringLiteral("1.250,00"));
    EXPECT_EQ(form->FormServicos->EditValorTotalLiquido->text(), QStringLiteral("1.200,00"));
    EXPECT_EQ(form->LabelTotalizador->text(), QStringLiteral("R$ 1.200,00"));

    showGroup(form, QStringLiteral("Financeiro"));
    QString proposto;
    ModalScript script;
    script.thenView<TFormSubViewFinanceiroOrdemServicoGeradorParcela>(
        [&proposto](TFormSubViewFinanceiroOrdemServicoGeradorParcela &AView, TFormContainer &) {
            proposto = AView.EditValorTotal->text();
            AView.SpeedButtonClose->click();
        });
    form->FormFinanceiro->SpeedButtonGerarParcelas->click();
    waitIdle();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(proposto, QStringLiteral("1.200,00"));
}

// The kit item itself is never stored, also when the order's save finds it still open in the
// items form.
TEST_F(OrdemServicoReabertaTest, AKitLeftOpenInTheItemsFormIsSavedAsItsMembers)
{
    escolherServicoNovo(401);
    const QJsonArray itens = salvarItens();
    EXPECT_EQ(servicos(itens), (QList<qint64> { 402, 403, 404 }))
        << dialogs.messageTexts().join(u'|').toStdString();
    for (const QJsonValue &item : itens)
        if (item.toObject().value(QStringLiteral("idServico")).toDouble() == 402)
            EXPECT_EQ(item.toObject().value(QStringLiteral("valor")).toDouble(), 300.0);
}

// The kit's own trips were dropped when its members were added: "SUCCESS" and no trip stored.
// The items form's own save of a kit also dropped a trip still open in its group.
struct ViagemKitCase
{
    const char *name;
    bool salvoNoFormulario; // the items form's own save, else the order's
    bool viagemSalva; // the trip saved in its group, else left open there
};

void PrintTo(const ViagemKitCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.name;
}

class ViagemKitTest : public OrdemServicoReabertaTest,
                      public ::testing::WithParamInterface<ViagemKitCase>
{
};

TEST_P(ViagemKitTest, TripsTypedForAKitGoWithEachOfItsMembers)
{
    escolherServicoNovo(401);
    digitarDeslocamento(GetParam().viagemSalva);
    if (GetParam().salvoNoFormulario) {
        form->FormItens->SpeedButtonSalvar->click();
        waitIdle();
    }
    const QJsonArray itens = salvarItens();
    ASSERT_EQ(servicos(itens), (QList<qint64> { 402, 403, 404 }));
    for (const QJsonValue &item : itens) {
        const QJsonArray deslocamentos = listOf(item.toObject(), "deslocamentoOrdemServicos");
        const qint64 servico = qint64(item.toObject().value("idServico").toDouble());
        ASSERT_EQ(deslocamentos.size(), servico == 404 ? 0 : 1) << servico;
        for (const QJsonValue &deslocamento : deslocamentos)
            EXPECT_EQ(deslocamento.toObject().value("idColaborador").toDouble(), 500);
    }
    EXPECT_EQ(guardados("/deslocamento-ordem-servico").size(), 2);
}

const ViagemKitCase kViagemKitCases[] = {
    { "SavedInTheItemsForm", true, true },
    { "SavedWithTheOrder", false, true },
    { "SavedInTheItemsFormWithTheTripOpen", true, false },
    { "SavedWithTheOrderWithTheTripOpen", false, false },
};

INSTANTIATE_TEST_SUITE_P(Salvamento,
                         ViagemKitTest,
                         ::testing::ValuesIn(kViagemKitCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A kit's members take what the clerk set on the kit's row. A ticked "Serviço Bonificado?" was
// dropped: the members went at their full price, 400,00 more than the clerk gave the family.
struct KitLinhaCase
{
    const char *name;
    bool bonificado; // "Serviço Bonificado?" ticked on the kit's row
    bool salvoNoFormulario; // the items form's own save, else the order's with the kit left open
    std::int64_t valor402; // each member's unit value, in cents
    std::int64_t valor403;
    const char *totalizador; // the order's total once saved
};

void PrintTo(const KitLinhaCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.name;
}

class KitLinhaTest : public OrdemServicoReabertaTest,
                     public ::testing::WithParamInterface<KitLinhaCase>
{
protected:
    // ATyped typed as the clerk types it into AControl, which takes the focus first.
    void digitar(QWidget *AControl, const QString &ATyped)
    {
        QApplication::setActiveWindow(AControl->window());
        AControl->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(waitFor([AControl] { return QApplication::focusWidget() == AControl; }));
        typeTextAsTheClerk(AControl, ATyped);
        waitIdle();
    }
};

TEST_P(KitLinhaTest, TheKitsMembersTakeWhatTheClerkSetOnItsRow)
{
    const KitLinhaCase &c = GetParam();
    TFormSubCadastroItemOrdemServico *itens = form->FormItens;
    itens->SpeedButtonNovo->click();
    waitIdle();
    // The kit typed without Enter, then its row's values.
    digitar(itens->EditServico, QStringLiteral("401"));
    if (c.bonificado) {
        // Ticked with the space bar: the box lies past the right edge of the test's narrow window.
        digitar(itens->CheckBoxIsServicoBonificado, QStringLiteral(" "));
        ASSERT_TRUE(waitFor([itens] { return itens->CheckBoxIsServicoBonificado->isChecked(); }));
    }
    itens->EditQuantidade->selectAll();
    digitar(itens->EditQuantidade, QStringLiteral("2"));
    digitar(itens->MemoDescricaoExterna, QStringLiteral("capela"));
    digitar(itens->MemoDescricaoInterna, QStringLiteral("sala dois"));
    ASSERT_EQ(itens->MemoDescricaoExterna->text(), QStringLiteral("CAPELA"));
    if (c.salvoNoFormulario) {
        clickAsTheClerk(itens->SpeedButtonSalvar);
        waitIdle();
        ASSERT_TRUE(itens->IsListTabActive()) << dialogs.messageTexts().join(u'|').toStdString();
    }
    const QJsonArray corpo = salvarItens();
    EXPECT_TRUE(dialogs.messageTexts().contains(kSuccess))
        << dialogs.messageTexts().join(u'|').toStdString();
    ASSERT_EQ(servicos(corpo), (QList<qint64> { 402, 403, 404 }));
    for (const QJsonValue &value : corpo) {
        const QJsonObject item = value.toObject();
        const qint64 servico = qint64(item.value("idServico").toDouble());
        if (servico == 404)
            continue;
        SCOPED_TRACE(servico);
        EXPECT_EQ(std::llround(item.value("valor").toDouble() * 100),
                  servico == 402 ? c.valor402 : c.valor403);
        EXPECT_EQ(item.value("quantidade").toDouble(), 2.0);
        EXPECT_EQ(item.value("isServicoBonificado").toBool(), c.bonificado);
        EXPECT_EQ(item.value("descricaoExterna").toString(), QStringLiteral("CAPELA"));
        EXPECT_EQ(item.value("descricaoInterna").toString(), QStringLiteral("SALA DOIS"));
    }
    EXPECT_EQ(form->LabelTotalizador->text(), QString::fromUtf8(c.totalizador));
}

const KitLinhaCase kKitLinhaCases[] = {
    { "BonifiedSavedInTheItemsForm", true, true, 0, 0, "R$ 850,00" },
    { "BonifiedLeftOpenAndSavedWithTheOrder", true, false, 0, 0, "R$ 850,00" },
    { "FullPriceSavedInTheItemsForm", false, true, 30000, 10000, "R$ 1.650,00" },
    { "FullPriceLeftOpenAndSavedWithTheOrder", false, false, 30000, 10000, "R$ 1.650,00" },
};

INSTANTIATE_TEST_SUITE_P(LinhaDoKit,
                         KitLinhaTest,
                         ::testing::ValuesIn(kKitLinhaCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The summary listed the company, the staff, the companion and the vehicle as the back end last
// sent them: none for an item or trip typed in the window, the former ones for one changed there.
// An item of service 403, or the kit 401 whose members take the window's values, with a trip.
class ResumoNomesTest : public OrdemServicoReabertaTest, public ::testing::WithParamInterface<int>
{
protected:
    void escolher(TFormBaseMetodoCadastro *AForm, const char *AControl, int AId)
    {
        AForm->Presenter()
            ->FindItemControl(QLatin1String(AControl))
            ->SetValueControl(QString::number(AId));
        waitIdle();
    }
    // The summary's services block, one map of "title: value" per item, by its service.
    QMap<QString, QMap<QString, QString>> resumoDosServicos()
    {
        showGroup(form, QStringLiteral("Resumo da O.S"));
        QMap<QString, QMap<QString, QString>> itens;
        QString servico;
        for (QObject *child : form->VertScrollBoxResumoOrdemServico->findChildren<QObject *>())
            if (auto *bloco = dynamic_cast<TItemResumoOrdemServico *>(child)) {
                servico.clear();
                for (const QString &linha : bloco->Informacao()->lines()) {
                    const qsizetype dois = linha.indexOf(QStringLiteral(": "));
                    if (dois < 0)
                        continue;
                    const QString titulo = linha.left(dois).trimmed();
                    const QString valor = linha.mid(dois + 2);
                    if (titulo == QStringLiteral("Serviço"))
                        servico = valor;
                    itens[servico][titulo] = valor;
                }
            }
        return itens;
    }
};

TEST_P(ResumoNomesTest, ItemsAndTripsTypedShowTheNamesTheirLookupsChose)
{
    escolherServicoNovo(GetParam());
    TFormSubCadastroItemOrdemServico *itens = form->FormItens;
    escolher(itens, "EditPessoaTecnico", 2);
    escolher(itens, "EditPessoaAuxiliarTecnico", 3);
    digitarDeslocamento(false);
    TFormSubCadastroDeslocamentoOrdemServico *deslocamentos = form->FormDeslocamentos;
    escolher(deslocamentos, "EditVeiculo", 8510);
    escolher(deslocamentos, "EditPessoaAcompanhante", 2);
    const QMap<QString, QString> esperado {
        { QStringLiteral("Empresa"), itens->EditEmpresa->text() },
        { QStringLiteral("Técnico"), itens->EditPessoaTecnico->text() },
        { QStringLiteral("Aux. Técnico"), itens->EditPessoaAuxiliarTecnico->text() },
        { QStringLiteral("Acompanhante"), deslocamentos->EditPessoaAcompanhante->text() },
        { QStringLiteral("Veículo"), deslocamentos->EditVeiculo->text() },
    };
    for (const QString &nome : esperado)
        ASSERT_FALSE(nome.isEmpty());
    deslocamentos->SpeedButtonSalvar->click();
    waitIdle();
    itens->SpeedButtonSalvar->click();
    waitIdle();

    const QMap<QString, QMap<QString, QString>> resumo = resumoDosServicos();
    const QStringList novos = GetParam() == 401
        ? QStringList { QStringLiteral("TRANSLADO ATÉ 100 KM"),
                        QStringLiteral("ORNAMENTAÇÃO DE URNA") }
        : QStringList { QStringLiteral("ORNAMENTAÇÃO DE URNA") };
    for (const QString &servico : novos) {
        ASSERT_TRUE(resumo.contains(servico)) << servico.toStdString();
        for (auto it = esperado.cbegin(); it != esperado.cend(); ++it)
            EXPECT_EQ(resumo[servico].value(it.key()), it.value())
                << servico.toStdString() << " " << it.key().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Servico, ResumoNomesTest, ::testing::Values(403, 401), [](const auto &info) {
        return info.param == 401 ? std::string("AKitsMembers") : std::string("AnItem");
    });

// The stored item 8730 (service 404) opened and given the kit 401, a trip typed for it: the kit is
// never stored, so the edited item is replaced by the kit's members, each with a copy of the
// item's trip, and goes as a removed item does. It was left unchanged beside the members.
class ItemGuardadoKitTest : public OrdemServicoReabertaTest,
                            public ::testing::WithParamInterface<bool>
{
};

TEST_P(ItemGuardadoKitTest, AStoredItemGivenAKitIsReplacedByItsMembers)
{
    QList<TItemOrdemServicoFrameAdapter *> linhas = itensListados();
    ASSERT_EQ(linhas.size(), 1);
    linhas.first()->SpeedButtonEdit->click();
    waitIdle();
    ASSERT_FALSE(form->FormItens->IsListTabActive());
    form->FormItens->Presenter()
        ->FindItemControl(QStringLiteral("EditServico"))
        ->SetValueControl(QStringLiteral("401"));
    waitIdle();
    digitarDeslocamento();
    if (GetParam()) {
        form->FormItens->SpeedButtonSalvar->click();
        waitIdle();
        EXPECT_EQ(itensListados().size(), 2);
        EXPECT_EQ(form->LabelTotalizador->text(), QStringLiteral("R$ 400,00"));
    }

    const QJsonArray itens = salvarItens();
    EXPECT_EQ(servicos(itens), (QList<qint64> { 402, 403 }))
        << dialogs.messageTexts().join(u'|').toStdString();
    for (const QJsonValue &item : itens) {
        EXPECT_EQ(item.toObject().value(QStringLiteral("id")).toDouble(), 0);
        EXPECT_EQ(listOf(item.toObject(), "deslocamentoOrdemServicos").size(), 1);
    }
    QList<qint64> guardadosItens;
    for (const QJsonValue &item : guardados("/item-ordem-servico"))
        guardadosItens << qint64(item.toObject().value(QStringLiteral("idServico")).toDouble());
    std::sort(guardadosItens.begin(), guardadosItens.end());
    EXPECT_EQ(guardadosItens, (QList<qint64> { 402, 403 }));
}

INSTANTIATE_TEST_SUITE_P(Salvamento, ItemGuardadoKitTest, ::testing::Bool(), [](const auto &info) {
    return std::string(info.param ? "SavedInTheItemsForm" : "SavedWithTheOrder");
});

// The stored item 8730 opened and given the kit 401 while another road of the order removes the
// item: the items form's own save writes back neither the item nor the kit's members, and the
// order's save removes the item and stores no member.
TEST_F(OrdemServicoReabertaTest, AKitGivenToAnItemRemovedMeanwhileWritesNoMember)
{
    QList<TItemOrdemServicoFrameAdapter *> linhas = itensListados();
    ASSERT_EQ(linhas.size(), 1);
    linhas.first()->SpeedButtonEdit->click();
    waitIdle();
    TFormSubCadastroItemOrdemServico *itens = form->FormItens;
    ASSERT_FALSE(itens->IsListTabActive());
    itens->Presenter()
        ->FindItemControl(QStringLiteral("EditServico"))
        ->SetValueControl(QStringLiteral("401"));
    waitIdle();
    ASSERT_TRUE(itens->PresenterSubCadastro()->Delete(itens->IdRegistro()));

    itens->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_TRUE(itensListados().isEmpty());
    EXPECT_TRUE(servicos(salvarItens()).isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(guardados("/item-ordem-servico").isEmpty());
}

// The stored item 8730 with its stored trip 8740, given the kit 401: the body removes both, and
// each member's copy of the trip is a new trip of that member, with neither the stored trip's id
// nor its item's. It was sent as a new trip of item 8730, the item the same body removes.
// A body's object as its text, so a failure shows what differs.
std::string jsonTexto(const QJsonObject &AObject)
{
    return QJsonDocument(AObject).toJson(QJsonDocument::Compact).toStdString();
}

class ViagemGuardadaKitTest : public OrdemServicoReabertaTest,
                              public ::testing::WithParamInterface<bool>
{
protected:
    void antesDeReabrir() override
    {
        demo.store().seed(QStringLiteral("/deslocamento-ordem-servico"),
                          QJsonArray { QJsonObject { { "id", 8740 },
                                                     { "idOrdemServico", 8700 },
                                                     { "idItemOrdemServico", 8730 },
                                                     { "idColaborador", 500 },
                                                     { "data", "2026-12-11T00:00:00.000Z" },
                                                     { "velocimetroSaida", 10250 },
                                                     { "velocimetroRetorno", 10390 },
                                                     { "quilometragemRodada", 140 } } });
    }
    static QJsonArray deslocamentosDe(const QJsonArray &AItens, qint64 AIdServico)
    {
        for (const QJsonValue &item : AItens)
            if (qint64(item.toObject().value(QStringLiteral("idServico")).toDouble()) == AIdServico)
                return listOf(item.toObject(), "deslocamentoOrdemServicos");
        return {};
    }
    static QList<qint64> removidos(const QJsonArray &AItens, const char *AMember)
    {
        QList<qint64> ids;
        for (const QJsonValue &item : AItens)
            for (const QJsonValue &id : listOf(item.toObject(), AMember))
                ids << qint64(id.toDouble());
        return ids;
    }
};

TEST_P(ViagemGuardadaKitTest, EachMemberTakesTheStoredTripAsANewTripOfItsOwn)
{
    // The trip as the loaded order sends it, saved unchanged: the golden copy.
    const QJsonArray lidos = deslocamentosDe(salvarItens(), 404);
    ASSERT_EQ(lidos.size(), 1);
    QJsonObject copia = lidos.first().toObject();
    ASSERT_EQ(copia.value(QStringLiteral("id")).toDouble(), 8740);
    ASSERT_EQ(copia.value(QStringLiteral("idItemOrdemServico")).toDouble(), 8730);
    copia.insert(QStringLiteral("id"), 0);
    copia.insert(QStringLiteral("idItemOrdemServico"), 0);

    mostrarItens();
    QList<TItemOrdemServicoFrameAdapter *> linhas = itensListados();
    ASSERT_EQ(linhas.size(), 1);
    linhas.first()->SpeedButtonEdit->click();
    waitIdle();
    form->FormItens->Presenter()
        ->FindItemControl(QStringLiteral("EditServico"))
        ->SetValueControl(QStringLiteral("401"));
    waitIdle();
    if (GetParam()) {
        form->FormItens->SpeedButtonSalvar->click();
        waitIdle();
    }
    const QJsonObject corpo = lastPost();
    const QJsonArray itens = salvarItens();
    ASSERT_NE(lastPost(), corpo) << dialogs.messageTexts().join(u'|').toStdString();
    ASSERT_EQ(servicos(itens), (QList<qint64> { 402, 403 }));
    for (const qint64 membro : { 402, 403 }) {
        const QJsonArray deslocamentos = deslocamentosDe(itens, membro);
        ASSERT_EQ(deslocamentos.size(), 1) << membro;
        EXPECT_EQ(jsonTexto(deslocamentos.first().toObject()), jsonTexto(copia)) << membro;
    }
    const QJsonArray blocos = listOf(lastPost(), "servicoOrdemServicos");
    ASSERT_EQ(blocos.size(), 1);
    EXPECT_EQ(listOf(blocos.first().toObject(), "removeItemOrdemServicos"), (QJsonArray { 8730 }));
    EXPECT_EQ(removidos(itens, "removeDeslocamentoOrdemServicos"), QList<qint64> { 8740 });
}

INSTANTIATE_TEST_SUITE_P(
    Salvamento, ViagemGuardadaKitTest, ::testing::Bool(), [](const auto &info) {
        return std::string(info.param ? "SavedInTheItemsForm" : "SavedWithTheOrder");
    });

// The deceased of the loaded order corrected to 777, whose contract gives a 50 % waiting period,
// and then to 778, without a contract, or to nobody: an item then added by hand takes its
// service's value, no warning and no waiting-period item, as on the order never given 777.
struct FalecidoCorrigidoCase
{
    const char *name;
    const char *corrigidoPara; // nullptr: the lookup cleared
};

void PrintTo(const FalecidoCorrigidoCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.name;
}

class FalecidoCorrigidoTest : public OrdemServicoReabertaTest,
                              public ::testing::WithParamInterface<FalecidoCorrigidoCase>
{
protected:
    // Item 910 (180,00) added by hand and the order saved: the body's items.
    QJsonArray adicionarCafe()
    {
        mostrarItens();
        dialogs.clearMessages();
        escolherServicoNovo(910);
        avisos = dialogs.messageTexts();
        valorProposto = form->FormItens->EditValor->text();
        form->FormItens->SpeedButtonSalvar->click();
        waitIdle();
        return salvarItens();
    }
    QStringList avisos;
    QString valorProposto;
};

TEST_P(FalecidoCorrigidoTest, AnItemAddedByHandTakesNothingOfTheFormerDeceased)
{
    const FalecidoCorrigidoCase &c = GetParam();
    const QJsonArray golden = adicionarCafe();
    ASSERT_EQ(servicos(golden), (QList<qint64> { 404, 910 }));
    ASSERT_EQ(valorProposto, QStringLiteral("180,00"));

    // The order read back after its save: the deceased corrected there.
    demo.backend().on("GET",
                      "/pessoa/pesquisa/777",
                      FakeReply::json(R"({"id":777,"nome":"JOÃO FALECIDO","numeroContrato":1234,
                                          "plano":"PLANO OURO","parentesco":"TITULAR",
                                          "baseCalculoCarencia":1500})"));
    demo.backend().on("GET",
                      "/carencia/texto-carencia/777",
                      FakeReply::json(R"({"id":1,"texto":"CARÊNCIA DE 90 DIAS","porcentagem":50,
                                          "idItemCarencia":7,"nomeCarenciaAplicada":"PADRÃO"})"));
    demo.backend().on("GET",
                      "/servico-ordem-servico/falecido/777",
                      FakeReply::json(R"({"total":1,"pages":1,"listHelper":[
                          {"idServico":402,"nomeServico":"TRANSLADO","valorAplicado":150,
                           "porcentagemAplicada":50,"idItemCarencia":7,
                           "nomeCarenciaAplicada":"PADRÃO"}]})"));
    demo.backend().on(
        "GET",
        "/pessoa/pesquisa/778",
        FakeReply::json(R"({"id":778,"nome":"PEDRO SEM CONTRATO","numeroContrato":0})"));
    showGroup(form, QStringLiteral("Informações do Óbito"));
    TItemControl &falecido
        = *form->FormObito->Presenter()->FindItemControl(QStringLiteral("EditPessoaFalecido"));
    falecido.SetValueControl(QStringLiteral("777"));
    waitIdle();
    ASSERT_NE(form->FormObito->TextoCarencia(), nullptr);
    if (c.corrigidoPara)
        falecido.SetValueControl(QLatin1String(c.corrigidoPara));
    else
        falecido.Clear();
    waitIdle();
    EXPECT_EQ(form->FormObito->TextoCarencia(), nullptr);
    EXPECT_EQ(form->FormObito->LabelInformacaoCarencia->text(), QString());

    const QJsonArray itens = adicionarCafe();
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join(u'|').toStdString();
    EXPECT_EQ(valorProposto, QStringLiteral("180,00"));
    const auto cafe = [](const QJsonArray &AItens) {
        QJsonObject item;
        for (const QJsonValue &linha : AItens)
            if (linha.toObject().value(QStringLiteral("idServico")).toDouble() == 910
                && linha.toObject().value(QStringLiteral("id")).toDouble() == 0)
                item = linha.toObject();
        return item;
    };
    ASSERT_FALSE(cafe(golden).isEmpty());
    EXPECT_EQ(jsonTexto(cafe(itens)), jsonTexto(cafe(golden)));
    // Only an item 777's contract added (kept when the lookup is cleared) has its waiting period.
    for (const QJsonValue &item : itens)
        if (!item.toObject().value(QStringLiteral("isAdicionadoAutomaticamente")).toBool())
            EXPECT_EQ(item.toObject().value(QStringLiteral("idItemCarencia")).toDouble(), 0)
                << item.toObject().value(QStringLiteral("idServico")).toDouble();
}

const FalecidoCorrigidoCase kFalecidoCorrigidoCases[] = {
    { "CorrectedToAPersonWithoutAContract", "778" },
    { "Cleared", nullptr },
};

INSTANTIATE_TEST_SUITE_P(Falecido,
                         FalecidoCorrigidoTest,
                         ::testing::ValuesIn(kFalecidoCorrigidoCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The trips typed for a kit move to its members as the kit is expanded (by the items form's save
// or the order's, both through the presenter): none stays in the table as a trip of no item,
// which the next item linked or kit expanded would take again.
TEST_F(OrdemServicoReabertaTest, AnExpandedKitLeavesNoTripOfNoItem)
{
    escolherServicoNovo(401);
    digitarDeslocamento();
    auto *itens = dynamic_cast<TItemOrdemServicoPresenter *>(form->FormItens->Presenter());
    ASSERT_NE(itens, nullptr);
    TItemOrdemServicoValores valores;
    valores.DataServico = Date();
    valores.IdEmpresa = 1;
    ASSERT_TRUE(itens->salvarKit(401, valores));

    TMemTable &deslocamentos = form->FormDeslocamentos->DataSetSubCadastro();
    TMemTable &tabelaItens = form->FormItens->DataSetSubCadastro();
    QList<qint64> servicosComViagem;
    ForEachWholeRow(deslocamentos, [&] {
        const qint64 item
            = deslocamentos.FieldByName(QStringLiteral("ID_REGISTRO_FK"))->AsLargeInt();
        const TDataSetFilterKeeper filtro(tabelaItens);
        tabelaItens.SetFiltered(false);
        servicosComViagem
            << (tabelaItens.Locate(QStringLiteral("ID_REGISTRO"), TFieldValue(item))
                    ? tabelaItens.FieldByName(QStringLiteral("ID_SERVICO"))->AsLargeInt()
                    : 0);
    });
    std::sort(servicosComViagem.begin(), servicosComViagem.end());
    EXPECT_EQ(servicosComViagem, (QList<qint64> { 402, 403 }));
}

} // namespace

namespace {

// A stored item that the window keeps from being typed over: a bonus item (its value is 0 and
// stays so) or one the order added by itself from the deceased's contract (value and quantity
// are the contract's). How the clerk reaches it: the order opened with its row's edit button, or
// viewed first and then "Editar" on its record tab.
struct ItemTravadoCase
{
    const char *name;
    const char *membro;
    bool viaVisualizar;
    // Kept disabled once the item is open to edit.
    std::vector<TEdit * TFormSubCadastroItemOrdemServico::*> travados;
};

void PrintTo(const ItemTravadoCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.name;
}

class ItemTravadoTest : public FormCadastroOrdemServicoTest,
                        public ::testing::WithParamInterface<ItemTravadoCase>
{
};

TEST_P(ItemTravadoTest, AnItemOpenedToEditKeepsWhatItsRuleDisables)
{
    const ItemTravadoCase &c = GetParam();
    storeMember(QStringLiteral("/item-ordem-servico"), 8730, QLatin1String(c.membro), true);
    if (std::string_view(c.membro) == "isServicoBonificado")
        storeMember(QStringLiteral("/item-ordem-servico"), 8730, QStringLiteral("valor"), 0);
    demo.backend().on("GET",
                      "/ordem-servico",
                      FakeReply::json(R"({"total":1,"pages":1,"listHelper":[{"id":8700,)"
                                      R"("contratante":"JOSÉ CARLOS DOS SANTOS",)"
                                      R"("codigoStatus":"A","status":"ABERTA"}]})"));
    search();
    ASSERT_EQ(frames().size(), 1);
    if (c.viaVisualizar) {
        frames().first()->SpeedButtonView->click();
        waitIdle();
        ASSERT_TRUE(recordTabActive());
        form->SpeedButtonEditar->click();
    } else {
        frames().first()->SpeedButtonEdit->click();
    }
    waitIdle();
    ASSERT_TRUE(recordTabActive());
    ASSERT_FALSE(form->IsReadOnly());
    showGroup(form, QStringLiteral("Serviços"));
    showGroup(form->FormServicos, QStringLiteral("Itens do Serviço"));
    const auto itens = rowsOf<TItemOrdemServicoFrameAdapter>(form->FormItens);
    ASSERT_EQ(itens.size(), 1);
    itens.first()->SpeedButtonEdit->click();
    waitIdle();
    ASSERT_FALSE(form->FormItens->IsListTabActive());
    ASSERT_FALSE(form->FormItens->IsReadOnly());
    QStringList habilitados;
    for (TEdit *TFormSubCadastroItemOrdemServico::*travado : c.travados)
        if ((form->FormItens->*travado)->isEnabled())
            habilitados << (form->FormItens->*travado)->objectName();
    EXPECT_EQ(habilitados, QStringList());
    // The service can still be changed: the item is open to edit.
    EXPECT_TRUE(form->FormItens->EditServico->isEnabled());
}

const ItemTravadoCase kItemTravadoCases[] = {
    { "BonusFromItsRow",
      "isServicoBonificado",
      false,
      { &TFormSubCadastroItemOrdemServico::EditValor } },
    { "AddedByTheOrderAfterEditarOverAViewedOrder",
      "isAdicionadoAutomaticamente",
      true,
      { &TFormSubCadastroItemOrdemServico::EditValor,
        &TFormSubCadastroItemOrdemServico::EditQuantidade } },
};

INSTANTIATE_TEST_SUITE_P(Itens,
                         ItemTravadoTest,
                         ::testing::ValuesIn(kItemTravadoCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

namespace {

// The death record maximised over a viewed order shows it read-only there too; after the order's
// "Editar" the maximised record takes typing, and back in its group it is the same record.
TEST_F(FormCadastroOrdemServicoTest, AMaximisedDeathRecordFollowsTheOrdersMode)
{
    demo.backend().on("GET",
                      "/ordem-servico",
                      FakeReply::json(R"({"total":1,"pages":1,"listHelper":[{"id":8700,)"
                                      R"("contratante":"JOSÉ CARLOS DOS SANTOS",)"
                                      R"("codigoStatus":"A","status":"ABERTA"}]})"));
    search();
    ASSERT_EQ(frames().size(), 1);
    frames().first()->SpeedButtonView->click();
    waitIdle();
    ASSERT_TRUE(form->IsReadOnly());
    showGroup(form, QStringLiteral("Informações do Óbito"));
    const auto maximizado = [this] {
        std::optional<bool> digitavel;
        ModalScript script;
        script.thenView<TFormSubCadastroObitoOrdemServico>(
            [&digitavel](TFormSubCadastroObitoOrdemServico &AObito, TFormContainer &AContainer) {
                digitavel
                    = AObito.EditPessoaFalecido->isEnabled() && AObito.MemoObservacao->isEnabled();
                AContainer.CloseForm();
            });
        form->FormObito->SpeedButtonMaximizar->click();
        waitIdle();
        EXPECT_TRUE(script.done());
        return digitavel;
    };
    EXPECT_EQ(maximizado(), std::optional<bool>(false));
    EXPECT_FALSE(form->FormObito->EditPessoaFalecido->isEnabled());

    form->SpeedButtonEditar->click();
    waitIdle();
    ASSERT_FALSE(form->IsReadOnly());
    showGroup(form, QStringLiteral("Informações do Óbito"));
    EXPECT_EQ(maximizado(), std::optional<bool>(true));
    EXPECT_TRUE(form->FormObito->EditPessoaFalecido->isEnabled());
    EXPECT_EQ(form->FormObito->EditPessoaFalecido->text(), QStringLiteral("ANTÔNIO PEREIRA LIMA"));
}

// The ids of the body's rows kept (in a list of rows) and removed (in a "remove..." list), at any
// depth, as "kept:id" and "removed:id".
void idsDoCorpo(const QJsonValue &AValue, const QString &AMember, QStringList &AIds)
{
    if (AValue.isObject()) {
        const QJsonObject object = AValue.toObject();
        // A list travels as {"listHelper": [...]} under its member's name.
        for (auto it = object.begin(); it != object.end(); ++it)
            idsDoCorpo(it.value(), it.key() == u"listHelper" ? AMember : it.key(), AIds);
        return;
    }
    if (!AValue.isArray())
        return;
    for (const QJsonValue &item : AValue.toArray()) {
        if (item.isDouble() && AMember.startsWith(QStringLiteral("remove")))
            AIds << QStringLiteral("removed:%1").arg(item.toInteger());
        else if (item.isObject() && item.toObject().value("id").toInteger() > 0)
            AIds << QStringLiteral("kept:%1").arg(item.toObject().value("id").toInteger());
        idsDoCorpo(item, AMember, AIds);
    }
}

// The automatic item 8730 left open in "Itens do Serviço" while the deceased is corrected to a
// person without a contract: the correction removes the automatic items, and the order's save
// sends 8730 only as removed, never kept, whatever the open item held.
TEST_F(FormCadastroOrdemServicoTest, AnAutomaticItemLeftOpenGoesWithTheDeceasedCorrected)
{
    urnaAutomatica();
    reabrirOrdemSemeada();
    showGroup(form, QStringLiteral("Serviços"));
    showGroup(form->FormServicos, QStringLiteral("Itens do Serviço"));
    const auto itens = rowsOf<TItemOrdemServicoFrameAdapter>(form->FormItens);
    ASSERT_EQ(itens.size(), 1);
    itens.first()->SpeedButtonEdit->click();
    waitIdle();
    ASSERT_FALSE(form->FormItens->IsListTabActive());

    ASSERT_NO_FATAL_FAILURE(falecidoSemContrato());
    ASSERT_EQ(form->FormItens->DataSetSubCadastro().RecordCount(), 0);
    dialogs.answerAllQuestions(kNo);
    salvar();

    QStringList ids;
    idsDoCorpo(lastPost(), QString(), ids);
    EXPECT_TRUE(ids.contains(QStringLiteral("removed:8730"))) << ids.join(u',').toStdString();
    EXPECT_FALSE(ids.contains(QStringLiteral("kept:8730"))) << ids.join(u',').toStdString();
}

// The deceased chosen with Enter whose contract services cannot be read: the failure is told as
// it happens, the stored order's automatic urn (made for its stored deceased) stays, and the save
// refuses, saying that the services of the deceased chosen could not be read, without changing
// the order. Chosen again once the read works, or with the urn removed by hand, the order saves.
struct FalecidoSemServicosCase
{
    const char *name;
    FakeReply (*falha)();
    const char *told; // the start of the failure told when the deceased is chosen
    bool escolherDeNovo; // otherwise the automatic urn is removed by hand
    // The waiting-period read beside it fails alike (a back end that is down): told once.
    bool carenciaTambem;
};

void PrintTo(const FalecidoSemServicosCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.name;
}

FakeReply erroDoServidor()
{
    return FakeReply::json(R"({"message":"ERROR:Serviços do contrato indisponíveis."})", 500);
}

FakeReply conexaoCaida()
{
    FakeReply caida;
    caida.dropConnection = true;
    return caida;
}

const QString kServicosNaoLidos = QStringLiteral(
    "WARNING:Os serviços do contrato do falecido escolhido não puderam ser lidos: os serviços "
    "incluídos automaticamente ainda são do falecido anterior. Escolha o falecido novamente ou "
    "remova esses serviços.");

class FalecidoSemServicosTest : public FormCadastroOrdemServicoTest,
                                public ::testing::WithParamInterface<FalecidoSemServicosCase>
{
protected:
    // The order's items as "service:id", the automatic ones marked.
    QStringList itensDaOrdem() const
    {
        QStringList itens;
        TMemTable &table = form->FormItens->DataSetSubCadastro();
        if (!table.Active())
            return itens;
        ForEachWholeRow(table, [&] {
            itens << QStringLiteral("%1:%2%3")
                         .arg(table.FieldByName(QStringLiteral("ID_SERVICO"))->AsLargeInt())
                         .arg(table.FieldByName(QStringLiteral("ID"))->AsLargeInt())
                         .arg(table.FieldByName(QStringLiteral("IS_ADICIONADO_AUTOMATICAMENTE"))
                                      ->AsBoolean()
                                  ? QStringLiteral(" auto")
                                  : QString());
        });
        itens.sort();
        return itens;
    }
    // Typed into "Falecido" and chosen with Enter, as the clerk chooses.
    void escolherFalecido()
    {
        TEdit *edit = form->FormObito->EditPessoaFalecido;
        edit->setFocus();
        edit->selectAll();
        edit->clear();
        typeText(edit, QStringLiteral("777"));
        pressKey(edit, Qt::Key_Return);
        waitIdle();
    }
};

TEST_P(FalecidoSemServicosTest, TheFailureIsToldAndTheSaveRefusesWithWhatIsTrueChangingNothing)
{
    const FalecidoSemServicosCase &c = GetParam();
    urnaAutomatica();
    reabrirOrdemSemeada();
    demo.backend().on("GET",
                      "/pessoa/pesquisa/777",
                      FakeReply::json(R"({"id":777,"nome":"JOÃO FALECIDO","numeroContrato":1234,
                                          "plano":"PLANO OURO","parentesco":"TITULAR"})"));
    demo.backend().on("GET",
                      "/carencia/texto-carencia/777",
                      c.carenciaTambem
                          ? c.falha()
                          : FakeReply::json(R"({"id":1,"texto":"SEM CARÊNCIA","porcentagem":100,
                                                "idItemCarencia":0})"));
    demo.backend().on("GET", "/servico-ordem-servico/falecido/777", c.falha());
    ASSERT_NO_FATAL_FAILURE(abrirObitoGuardado());
    const QStringList guardados = itensDaOrdem();
    ASSERT_EQ(guardados, QStringList { QStringLiteral("404:8730 auto") });

    dialogs.clearMessages();
    escolherFalecido();
    // The warning before the search, then the failure, told once.
    QStringList avisos = dialogs.messageTexts();
    ASSERT_EQ(avisos.size(), 2) << avisos.join(u'|').toStdString();
    EXPECT_TRUE(avisos.last().startsWith(QString::fromUtf8(c.told))) << avisos.last().toStdString();
    EXPECT_EQ(itensDaOrdem(), guardados);
    const QString total = form->LabelTotalizador->text();

    dialogs.answerAllQuestions(kNo);
    salvar();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kServicosNaoLidos });
    EXPECT_EQ(demo.backend().count("POST", "/ordem-servico/complex"), 0u);
    EXPECT_EQ(itensDaOrdem(), guardados);
    EXPECT_EQ(form->LabelTotalizador->text(), total);
    EXPECT_EQ(form->FormObito->EditPessoaFalecido->text(), QStringLiteral("JOÃO FALECIDO"));
    EXPECT_TRUE(recordTabActive());

    if (c.escolherDeNovo) {
        demo.backend().on("GET",
                          "/servico-ordem-servico/falecido/777",
                          FakeReply::json(R"({"total":1,"pages":1,"listHelper":[
                              {"idServico":402,"nomeServico":"TRANSLADO","valorAplicado":150,
                               "porcentagemAplicada":100,"idItemCarencia":0}]})"));
        escolherFalecido();
        EXPECT_EQ(itensDaOrdem(), QStringList { QStringLiteral("402:0 auto") });
    } else {
        showGroup(form, QStringLiteral("Serviços"));
        showGroup(form->FormServicos, QStringLiteral("Itens do Serviço"));
        const auto linhas = rowsOf<TItemOrdemServicoFrameAdapter>(form->FormItens);
        ASSERT_EQ(linhas.size(), 1);
        dialogs.answerAllQuestions(kYes);
        linhas.first()->SpeedButtonRemove->click();
        waitIdle();
        EXPECT_EQ(itensDaOrdem(), QStringList());
    }
    dialogs.answerAllQuestions(kNo);
    salvar();
    ASSERT_FALSE(dialogs.messageTexts().isEmpty());
    EXPECT_EQ(dialogs.messageTexts().first(), kSuccess)
        << dialogs.messageTexts().join(u'|').toStdString();
    QStringList ids;
    idsDoCorpo(lastPost(), QString(), ids);
    EXPECT_TRUE(ids.contains(QStringLiteral("removed:8730"))) << ids.join(u',').toStdString();
}

const FalecidoSemServicosCase kFalecidoSemServicosCases[] = {
    { "ServerErrorThenChosenAgain",
      &erroDoServidor,
      "ERROR:Serviços do contrato indisponíveis.",
      true,
      false },
    { "ConnectionLostThenItsItemsRemoved",
      &conexaoCaida,
      "ERROR:Servidor indisponível no momento.",
      false,
      true },
};

INSTANTIATE_TEST_SUITE_P(Leitura,
                         FalecidoSemServicosTest,
                         ::testing::ValuesIn(kFalecidoSemServicosCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The marks the window keeps for the order it shows end with that order. A sales order ("03")
// saved in the window left the next orders taken as sales orders by the save's checks: a burial
// whose deceased was typed over without Enter was posted with the former deceased's services,
// and the seed's order 8700, refused once by the back end, was refused for a deceased nobody
// touched when saved again. Each case runs in a fresh window and after a sales order was saved in
// it: the outcome is the same.
struct MarcaDaOrdemCase
{
    const char *name;
    bool vendaAntes; // a sales order saved in the window first
};

void PrintTo(const MarcaDaOrdemCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.name;
}

class MarcaDaOrdemTest : public FormCadastroOrdemServicoTest,
                         public ::testing::WithParamInterface<MarcaDaOrdemCase>
{
protected:
    void SetUp() override
    {
        FormCadastroOrdemServicoTest::SetUp();
        if (HasFatalFailure())
            return;
        QApplication::setActiveWindow(principal.get());
        if (GetParam().vendaAntes)
            ASSERT_NO_FATAL_FAILURE(salvarVenda());
    }

    // A new sales order saved, and the window back at its list.
    void salvarVenda()
    {
        novaOrdem();
        item(form->EditListaTipoOrdemServico).SetValueControl(QStringLiteral("8613"));
        waitIdle();
        dialogs.answerQuestions({ kNo, kNo });
        salvar();
        ASSERT_EQ(dialogs.messageTexts().value(0), kSuccess)
            << dialogs.messageTexts().join(u'|').toStdString();
        dialogs.answerAllQuestions(kNo);
        if (!form->IsListTabActive()) {
            form->SpeedButtonRetornar->click();
            waitIdle();
        }
        dialogs.clearMessages();
        ASSERT_TRUE(form->IsListTabActive());
    }
    // The text typed into the edit by the clerk's keys, then AFim (Enter or Tab).
    static void digitar(TEdit *AEdit, const QString &ATexto, Qt::Key AFim)
    {
        AEdit->setFocus();
        AEdit->selectAll();
        for (const QChar c : ATexto)
            typeAsTheClerk(AEdit, Qt::Key(c.toUpper().unicode()), QString(c));
        ASSERT_TRUE(waitFor([AEdit, ATexto] { return AEdit->text() == ATexto; }))
            << AEdit->text().toStdString();
        typeAsTheClerk(
            AEdit, AFim, AFim == Qt::Key_Tab ? QStringLiteral("\t") : QStringLiteral("\r"));
        ASSERT_TRUE(waitFor([AEdit, AFim] {
            return AFim == Qt::Key_Tab ? !AEdit->hasFocus() : TItemControl::Of(AEdit)->Id != 0;
        }));
        waitIdle();
    }
};

TEST_P(MarcaDaOrdemTest, ABurialWhoseDeceasedIsTypedOverWithoutEnterIsRefused)
{
    demo.backend().on(
        "GET",
        "/pessoa/pesquisa/778",
        FakeReply::json(R"({"id":778,"nome":"PEDRO SEM CONTRATO","numeroContrato":0})"));
    novaOrdem();
    showGroup(form, QStringLiteral("Informações do Óbito"));
    form->FormObito->SpeedButtonNovo->click();
    waitIdle();
    ASSERT_NO_FATAL_FAILURE(
        digitar(form->FormObito->EditPessoaFalecido, QStringLiteral("1570"), Qt::Key_Return));
    ASSERT_TRUE(form->FormItens->existemServicosFalecido());
    ASSERT_NO_FATAL_FAILURE(
        digitar(form->FormObito->EditPessoaFalecido, QStringLiteral("778"), Qt::Key_Tab));
    demo.backend().clearRequests();
    dialogs.answerAllQuestions(kNo);
    salvar();
    EXPECT_TRUE(dialogs.messageTexts().contains(QStringLiteral(
        "WARNING:O falecido foi alterado sem ser escolhido: os serviços incluídos "
        "automaticamente ainda são do falecido anterior. Escolha o falecido com Enter para que "
        "os serviços o acompanhem.")))
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(demo.backend().requests("POST", "/ordem-servico/complex").empty());
}

TEST_P(MarcaDaOrdemTest, AStoredOrderRefusedByTheBackEndIsSavedAgainUntouched)
{
    urnaAutomatica();
    auto recusas = std::make_shared<std::atomic<int>>(1);
    demo.backend().on(
        "POST", "/ordem-servico/complex", [this, recusas](const RecordedRequest &ARequest) {
            if (recusas->fetch_sub(1) > 0)
                return FakeReply::text("WARNING:Recusada pelo teste.", 400);
            return *demo.answer(ARequest);
        });
    reabrirOrdemSemeada();
    ASSERT_TRUE(form->FormItens->existemServicosFalecido());
    demo.backend().clearRequests();
    dialogs.answerAllQuestions(kNo);
    salvar();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Recusada pelo teste.") });
    salvar();
    EXPECT_EQ(dialogs.messageTexts().value(0), kSuccess)
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(demo.backend().requests("POST", "/ordem-servico/complex").size(), 2u);
}

const MarcaDaOrdemCase kMarcaDaOrdemCases[] = {
    { "AFreshWindow", false },
    { "AfterASalesOrderSaved", true },
};

INSTANTIATE_TEST_SUITE_P(Janela,
                         MarcaDaOrdemTest,
                         ::testing::ValuesIn(kMarcaDaOrdemCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace

namespace {

// The seed's order 8700 opened from its row on a link whose replies the test holds: what each
// read waits for. Its death record (8710) names the deceased (person 1570, with a contract): the
// deceased's record and the deceased's carência text go out as soon as the death record is in,
// side by side, waiting neither for the order's record nor for the names the order's lookups
// hold; nothing is read twice.
class OrdemServicoAberturaTest : public FormCadastroOrdemServicoTest
{
protected:
    static constexpr const char *kRegistro = "/ordem-servico/8700";
    static constexpr const char *kObito = "/obito-ordem-servico/ordem-servico/8700";
    static constexpr const char *kFalecido = "/pessoa/pesquisa/1570";
    static constexpr const char *kCarencia = "/carencia/texto-carencia/1570";

    void SetUp() override
    {
        FormCadastroOrdemServicoTest::SetUp();
        demo.backend().on("GET",
                          "/ordem-servico",
                          FakeReply::json(R"({"total":1,"pages":1,"listHelper":[{"id":8700,)"
                                          R"("contratante":"JOSÉ CARLOS DOS SANTOS",)"
                                          R"("codigoStatus":"A","status":"ABERTA"}]})"));
        search();
        ASSERT_EQ(frames().size(), 1);
        demo.backend().clearRequests();
    }
    bool lido(const char *ACaminho) { return demo.backend().count("GET", ACaminho) > 0; }
    // The stand-in's reply to that path, held until AAte holds (HeldUntilRead).
    std::unique_ptr<HeldUntilRead> reterAte(const char *ACaminho, std::function<bool()> AAte)
    {
        return std::make_unique<HeldUntilRead>(
            demo.backend(),
            "GET",
            ACaminho,
            [this](const RecordedRequest &ARequest) { return *demo.answer(ARequest); },
            std::move(AAte));
    }
};

TEST_F(OrdemServicoAberturaTest, EachReadWaitsOnlyForWhatItNeedsAndGoesOnce)
{
    const auto falecidoECarencia = [this] { return lido(kFalecido) && lido(kCarencia); };
    const std::unique_ptr<HeldUntilRead> registro = reterAte(kRegistro, falecidoECarencia);
    const std::unique_ptr<HeldUntilRead> falecido
        = reterAte(kFalecido, [this] { return lido(kCarencia); });
    const std::unique_ptr<HeldUntilRead> carencia
        = reterAte(kCarencia, [this] { return lido(kFalecido); });

    frames().first()->SpeedButtonEdit->click();
    ASSERT_TRUE(waitFor([this] { return !form->IsLoadingRegistro(); }));
    waitIdle();

    EXPECT_FALSE(registro->RanOut())
        << "the deceased's record or carência waited for the order's record";
    EXPECT_FALSE(falecido->RanOut()) << "the carência waited for the deceased's record";
    EXPECT_FALSE(carencia->RanOut()) << "the deceased's record waited for the carência";
    ASSERT_TRUE(recordTabActive()) << dialogs.messageTexts().join(u'|').toStdString();
    std::set<std::string> vistos;
    for (const RecordedRequest &pedido : demo.backend().requests()) {
        std::string leitura = pedido.method + ' ' + pedido.path;
        for (const auto &[nome, valor] : pedido.query)
            leitura += ' ' + nome + '=' + valor;
        EXPECT_TRUE(vistos.insert(leitura).second) << "read twice: " << leitura;
    }
    EXPECT_EQ(form->FormObito->IdPessoaFalecido(), 1570);
    EXPECT_FALSE(form->FormObito->LabelNumeroContrato->text().isEmpty());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
}

// Closed while one request of the opening is held on a slow link: nothing is sent once the close
// has been taken, whenever the held reply comes (what started before goes on). The token renewed
// as the opening begins holds every read behind it.
struct TOrdemRetidaCase
{
    const char *Name;
    const char *Metodo;
    const char *Caminho;
};

void PrintTo(const TOrdemRetidaCase &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Name;
}

class OrdemFechadaComLeituraRetidaTest : public OrdemServicoAberturaTest,
                                         public ::testing::WithParamInterface<TOrdemRetidaCase>
{
};

TEST_P(OrdemFechadaComLeituraRetidaTest, SendsNothingMore)
{
    const char *metodo = GetParam().Metodo;
    const char *caminho = GetParam().Caminho;
    const auto solta = std::make_shared<std::atomic<bool>>(false);
    const bool renovacao = QLatin1String(caminho) == QLatin1String("/auth");
    if (renovacao) {
        FakeReply token = FakeReply::text(
            FakeBackend::makeToken(QDateTime::currentSecsSinceEpoch() + 3600, "demo"));
        token.waitWhile = [solta] { return !solta->load(); };
        demo.backend().setAuthReply(token);
        TDateTime vencido = Now();
        vencido -= 1;
        TServiceConnection::GetInstance().SetTokenValidTime(vencido);
    } else {
        demo.backend().on(metodo, caminho, [this, solta](const RecordedRequest &ARequest) {
            FakeReply resposta = *demo.answer(ARequest);
            resposta.waitWhile = [solta] { return !solta->load(); };
            return resposta;
        });
    }
    const auto semToken = qScopeGuard([this] { demo.backend().setAuthReply(std::nullopt); });
    CallsAfterTheClose depois([solta] { *solta = true; });
    const QPointer<TFormCadastroOrdemServico> janela = form;
    QTimer vigia;
    vigia.setInterval(1);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (!janela || solta->load() || demo.backend().count(metodo, caminho) == 0)
            return;
        // The token's renewal holds the record's read too: closed once the step that starts the
        // load has handed that read to its worker.
        if (renovacao && janela->IsBusy())
            return;
        janela->SpeedButtonClose->click();
        depois.Closed();
        *solta = true;
    });
    vigia.start();

    frames().first()->SpeedButtonEdit->click();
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

const TOrdemRetidaCase kOrdemRetidaCases[] = {
    { "TheTokensRenewal", "POST", "/auth" },
    { "TheRecord", "GET", "/ordem-servico/8700" },
    { "TheDeathRecord", "GET", "/obito-ordem-servico/ordem-servico/8700" },
    { "TheDeceased", "GET", "/pessoa/pesquisa/1570" },
};

INSTANTIATE_TEST_SUITE_P(Leituras,
                         OrdemFechadaComLeituraRetidaTest,
                         ::testing::ValuesIn(kOrdemRetidaCases),
                         [](const auto &info) { return std::string(info.param.Name); });

} // namespace
