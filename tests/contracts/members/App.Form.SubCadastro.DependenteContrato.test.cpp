/*
 * Drives the contract members window through its public actions over a seeded demo backend:
 * defaults for a new member, refusal of another contract's person, side-menu actions, plan links,
 * holder procedures and kept fields. The fixture wires it as the contract window would. A contract
 * presenter's child tables belong to the member, period, plan-period and link presenters,
 * alongside a contract-number edit, a removal list and a totals procedure. Helpers append rows
 * straight into those tables, rebuild the list and click menu entries, each step followed by
 * waitIdle. A recording window class captures prints, and a parameterised suite checks
 * dependenteContratoCor alone.
 */
#include "App.Form.SubCadastro.DependenteContrato.h"

#include "App.Adapter.Frame.DependenteContrato.h"
#include "App.Adapter.Frame.DependenteContratoContato.h"
#include "App.Adapter.Frame.PlanoDependenteContrato.h"
#include "App.Form.SubCadastro.BeneficiarioDependenteContrato.h"
#include "App.Form.SubCadastro.ServicoDependente.h"
#include "App.Interf.Form.CobrancaFilterReport.h"
#include "App.Lib.Button.h"
#include "App.Lib.ForcaSenha.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Lib.FormMenuPrint.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Theme.h"
#include "App.Presenter.Contrato.h"
#include "App.Presenter.DependenteContrato.h"
#include "App.Presenter.PeriodoContrato.h"
#include "App.Presenter.PlanoDependenteContrato.h"
#include "App.Presenter.PlanoPeriodoContrato.h"
#include "App.View.Sub.DependenteContratoContato.h"
#include "Common.FilterClass.Contrato.h"

#include "CheckBox.h"
#include "Align.h"
#include "AniIndicator.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "support/ApplicationGuard.h"
#include "DemoBackend.h"
#include "support/FakeConnection.h"
#include "FakeStore.h"
#include "support/ModalScript.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>

namespace {

// What the stand-in contract report window was asked to print.
struct TTermoImpresso
{
    // The report resource name passed to the print call.
    QString Resource;
    // The member filter text held when the print was asked, such as "31#31".
    QString IdDependenteContrato;
};

// A function-local static, so prints recorded by any window instance stay until SetUp or TearDown
// clears them.
std::vector<TTermoImpresso> &termosImpressos()
{
    static std::vector<TTermoImpresso> printed;
    return printed;
}

// Answers to the contract report window's class name and records each print request rather than
// printing; the term test registers it under that name.
class TFormContratoFilterReportTeste final : public TFormBase, public IFormCobrancaFilterReport
{
public:
    explicit TFormContratoFilterReportTeste(QWidget *AParent)
        : TFormBase(QStringLiteral("TFormContratoFilterReport"), AParent)
    { }
    bool IgnorePermission() override { return true; }
    TBaseFilterClass &ReportFilter() override { return m_filter; }
    void PrintReportByResource(const QString &AResource) override
    {
        // Records the resource with the filter's member id text as it stands at the print call.
        termosImpressos().push_back({ AResource, m_filter.IdDependenteContrato });
    }

private:
    TContratoFilterClass m_filter;
};

// The members window of a contract as the contract window leaves it: the contract presenter with
// its tables, the member presenter wired to them, the contract's number in "EditCodigo" and two
// plans of one period (the second an insurer's when a test says so).
class DependenteContratoFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Cleared first so a test sees only its own prints, even after a failed test.
        termosImpressos().clear();
        // Logs in with a digest of the password rather than the plain text.
        fake.connection().Logar(QStringLiteral("demo"), DigestSenha(QStringLiteral("demo1234")));
        // The leave reasons by code within their list type.
        demo.backend().on("GET", "/lista-sistema/", [](const RecordedRequest &ARequest) {
            // Only the leave-reason list type is answered here; any other list request gets an
            // empty reply with status 304.
            if (ARequest.param("fix-filter") != "BAIXA_CONTRATO")
                return FakeReply::empty(304);
            // Search "04" gives id 801 and any other code gives 800. The tests expect 800 after a
            // search for "01" and 801 when a member is marked deceased.
            return FakeReply::json(ARequest.param("search") == "04"
                                       ? R"({"listHelper":[{"id":801,"codigo":"04"}]})"
                                       : R"({"listHelper":[{"id":800,"codigo":"01"}]})");
        });
        // The service and beneficiary windows are built first because the member window is created
        // with them.
        servicos.reset(TFormBase::Create<TFormSubCadastroServicoDependente>());
        beneficiarios.reset(TFormBase::Create<TFormSubCadastroBeneficiarioDependenteContrato>());
        form.reset(TFormBase::Create<TFormSubCadastroDependenteContrato>(servicos.get(),
                                                                         beneficiarios.get()));
        // All three windows get insert, edit, remove and view rights, so no permission check
        // blocks a test.
        for (TFormBase *each : { static_cast<TFormBase *>(form.get()),
                                 static_cast<TFormBase *>(servicos.get()),
                                 static_cast<TFormBase *>(beneficiarios.get()) })
            for (bool TFormBase::*permission : { &TFormBase::FPermissionInserir,
                                                 &TFormBase::FPermissionEditar,
                                                 &TFormBase::FPermissionRemover,
                                                 &TFormBase::FPermissionVisualizar })
                each->*permission = true;
        dependentes = form->PresenterDependente();
        // Both targets are fixture members; TearDown resets the window before the fixture members
        // are destroyed.
        dependentes->PeriodoContratoPresenter = periodos.get();
        dependentes->ListResetarSenhasWebContatos = &resetarSenhas;
        // The contract presenter finds each child table by presenter type; these are the same
        // tables the helpers below fill.
        contrato->SetChildDataSet<TDependenteContratoPresenter>(&dependentes->DataSetInfo());
        contrato->SetChildDataSet<TPeriodoContratoPresenter>(&periodos->DataSetInfo());
        contrato->SetChildDataSet<TPlanoPeriodoContratoPresenter>(&planos->DataSetInfo());
        contrato->SetChildDataSet<TPlanoDependenteContratoPresenter>(&links->DataSetInfo());
        // The edit bound as "Código" carries the contract number the person check compares
        // against, such as 1520.
        contrato->ManagerControls().Bind(&editCodigo, QStringLiteral("Código"));
        form->SetContratoPresenter(contrato.get());
        form->SetListPlanoDependenteContratoRemove(&removidos);
        // Each call of the totals procedure adds "total"; tests that check call order drop those
        // entries.
        form->SetProcTotalizadorContrato([this] { chamadas << QStringLiteral("total"); });
        form->show();
        // The member table is opened here once; addDependente appends without opening, unlike the
        // period and plan helpers.
        dependentes->DataSetInfo().Open();
        waitIdle();
    }
    void TearDown() override
    {
        // Queued work finishes first. The window goes before the two windows it was created with,
        // and FlushDeletes runs the deferred deletions so none reaches the next test.
        waitIdle();
        form.reset();
        beneficiarios.reset();
        servicos.reset();
        FlushDeletes();
        termosImpressos().clear();
    }

    // Every period gets id 701; only its contract date differs between calls.
    void addPeriodo(TDateTime AData)
    {
        TMemTable &table = periodos->DataSetInfo();
        if (!table.Active())
            table.Open();
        table.Append();
        table.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(701);
        table.FieldByName(QStringLiteral("DATA_CONTRATO"))->SetAsDateTime(AData);
        table.Post();
    }
    // The first due date is fixed; IS_PLANO_SEGURADORA decides whether a new member is proposed a
    // leave date.
    void addPlano(std::int64_t AId, std::int64_t AIdPlano, const QString &APlano, bool ASeguradora)
    {
        TMemTable &table = planos->DataSetInfo();
        if (!table.Active())
            table.Open();
        table.Append();
        table.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(AId);
        table.FieldByName(QStringLiteral("ID_PLANO"))->SetAsLargeInt(AIdPlano);
        table.FieldByName(QStringLiteral("PLANO"))->SetAsString(APlano);
        table.FieldByName(QStringLiteral("PRIMEIRO_VENCIMENTO"))
            ->SetAsDateTime(EncodeDate(2024, 4, 15));
        table.FieldByName(QStringLiteral("IS_PLANO_SEGURADORA"))->SetAsBoolean(ASeguradora);
        table.Post();
    }
    // Every member gets kinship 2 and the same affiliation date; the table must already be open,
    // as SetUp leaves it.
    void addDependente(std::int64_t AId, std::int64_t AIdPessoa, const QString &ANome)
    {
        TMemTable &table = dependentes->DataSetInfo();
        table.Append();
        table.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(AId);
        table.FieldByName(QStringLiteral("ID_PESSOA"))->SetAsLargeInt(AIdPessoa);
        table.FieldByName(QStringLiteral("PESSOA"))->SetAsString(ANome);
        table.FieldByName(QStringLiteral("LISTA_PARENTESCO"))->SetAsLargeInt(2);
        table.FieldByName(QStringLiteral("DATA_FILIACAO"))->SetAsDateTime(EncodeDate(2020, 1, 10));
        table.Post();
    }
    void listar()
    {
        // Rebuilds the list rows from the member table, so rows appended by addDependente appear
        // in linhas().
        form->executeFillDadosSubCadastro(true);
        waitIdle();
    }
    // Opens the row's side menu and clicks the entry of that caption, as the clerk does; the
    // menu closes itself after the click.
    void escolherNoMenu(TDependenteContratoFrameAdapter &ARow, const QString &ACaption)
    {
        ARow.SpeedButtonMenuLateralClick();
        waitIdle();
        // The last print menu among the top-level windows is taken as the one just opened.
        TFormMenuPrint *menu = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *found = dynamic_cast<TFormMenuPrint *>(widget))
                menu = found;
        ASSERT_NE(menu, nullptr);
        TSimpleButton *escolhido = nullptr;
        for (TSimpleButton *button : menu->Buttons())
            if (button->Text() == ACaption)
                escolhido = button;
        ASSERT_NE(escolhido, nullptr) << ACaption.toStdString();
        // RealignAll lays the menu out before the click, so the button's rectangle has the
        // geometry clickAt aims at.
        RealignAll(escolhido->Layout()->window());
        clickAt(escolhido->Rectangle(), escolhido->Rectangle()->rect().center());
        waitIdle();
        // FlushDeletes removes the closed menu, so the next call's search finds only a newly
        // opened one.
        FlushDeletes();
    }
    QList<TDependenteContratoFrameAdapter *> linhas() const
    {
        QList<TDependenteContratoFrameAdapter *> rows;
        // Only member row adapters count; other controls in the scroll box are skipped.
        for (QWidget *control : form->VertScrollBoxDados->controls())
            if (auto *row = qobject_cast<TDependenteContratoFrameAdapter *>(control))
                rows << row;
        return rows;
    }
    QList<TPlanoDependenteContratoFrameAdapter *> linhasPlanos() const
    {
        QList<TPlanoDependenteContratoFrameAdapter *> rows;
        for (QWidget *control : form->VertScrollBoxPlanoDependenteContrato->controls())
            if (auto *row = qobject_cast<TPlanoDependenteContratoFrameAdapter *>(control))
                rows << row;
        return rows;
    }
    TItemControl &item(const char *AControl) const
    {
        // The presenter's binding for that edit, which carries the chosen Id beside the shown
        // text.
        return *dependentes->FindItemControl(QLatin1String(AControl));
    }
    void choose(const char *AControl, const QString &AId)
    {
        // SetValueControl with an id text acts as choosing that row, so the same checks run as on
        // the clerk's choice.
        item(AControl).SetValueControl(AId);
        waitIdle();
    }
    void novo()
    {
        form->executeNovo(form->SpeedButtonNovo);
        waitIdle();
        // A new record must switch away from the list tab; a failed assert here ends only this
        // helper.
        ASSERT_FALSE(form->IsListTabActive());
    }
    void salvar()
    {
        form->SpeedButtonSalvar->click();
        waitIdle();
    }
    // The member row of the person, located in the member table.
    TMemTable &dependenteDaPessoa(std::int64_t AIdPessoa) const
    {
        TMemTable &table = dependentes->DataSetInfo();
        // The filter is turned off so Locate searches every row; the table comes back with its
        // cursor on the person's row.
        table.SetFiltered(false);
        EXPECT_TRUE(table.Locate(QStringLiteral("ID_PESSOA"), TFieldValue(AIdPessoa)));
        return table;
    }

    ApplicationGuard application;
    // The seed holds the persons, contracts and kinship rows the tests name, such as person 2 of
    // contract 1520.
    DemoBackend demo { QStringLiteral(ZUNTA_SOURCE_DIR "/fake-backend/seed.json") };
    FakeConnection fake { demo.backend() };
    ScriptedDialogs dialogs;
    // Never shown in a window; only its text and its binding are used.
    TEdit editCodigo { nullptr, QStringLiteral("EditCodigo") };
    // The presenters are fixture members, so their tables exist before SetUp wires them into the
    // contract presenter.
    std::unique_ptr<TContratoPresenter> contrato = TBasePresenter::Create<TContratoPresenter>();
    std::unique_ptr<TPeriodoContratoPresenter> periodos
        = TBasePresenter::Create<TPeriodoContratoPresenter>();
    std::unique_ptr<TPlanoPeriodoContratoPresenter> planos
        = TBasePresenter::Create<TPlanoPeriodoContratoPresenter>();
    std::unique_ptr<TPlanoDependenteContratoPresenter> links
        = TBasePresenter::Create<TPlanoDependenteContratoPresenter>();
    std::unique_ptr<TFormSubCadastroServicoDependente> servicos;
    std::unique_ptr<TFormSubCadastroBeneficiarioDependenteContrato> beneficiarios;
    std::unique_ptr<TFormSubCadastroDependenteContrato> form;
    TDependenteContratoPresenter *dependentes = nullptr;
    // Receives the whole id texts of saved plan links that are unticked when a member is saved.
    QStringList removidos;
    TListInt64 resetarSenhas;
    // The log written by the procedures the tests install, in call order.
    QStringList chamadas;
};

TEST_F(DependenteContratoFormTest, FirstMemberIsProposedAsHolderAndTheSecondIsNot)
{
    // The seed's kinship "01" is row 124, not row 1: the default is looked up by its code.
    novo();
    EXPECT_EQ(item("EditListaParentesco").Id, 124);
    EXPECT_EQ(form->EditListaParentesco->text(), QStringLiteral("TITULAR"));
    EXPECT_FALSE(form->LabelListaParentesco->text().contains(QStringLiteral("NÃO LOCALIZADA")));
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(form->DateEditDataBaixa->text().trimmed().isEmpty()) << "a new contract";

    // With one member in the table, the next new member gets no kinship proposal.
    addDependente(31, 500, QStringLiteral("CARLOS EDUARDO LIMA"));
    form->SpeedButtonRetornar->click();
    waitIdle();
    novo();
    EXPECT_EQ(item("EditListaParentesco").Id, 0);
    EXPECT_TRUE(form->EditListaParentesco->text().isEmpty());
}

struct TCasoBaixaProposta
{
    const char *Nome;
    TDateTime UltimoPeriodo;
    const char *DataBaixa;
};

// Lets gtest print a case by its name in failure messages.
std::ostream &operator<<(std::ostream &AOut, const TCasoBaixaProposta &ACaso)
{
    return AOut << ACaso.Nome;
}

class DependenteContratoBaixaPropostaTest : public DependenteContratoFormTest,
                                            public ::testing::WithParamInterface<TCasoBaixaProposta>
{
};

TEST_P(DependenteContratoBaixaPropostaTest, InsurerPlanProposesLeaveOneYearAfterTheLastPeriod)
{
    // The earlier period is ignored; the leave date counts from the period of the case.
    addPeriodo(EncodeDate(2019, 6, 1));
    addPeriodo(GetParam().UltimoPeriodo);
    addPlano(811, 700, QStringLiteral("PLANO SEGURADORA VIDA"), true);
    // IsNewContrato is cleared so the contract counts as existing; the first test, which leaves it
    // as set up, gets no leave date.
    dependentes->IsNewContrato = false;
    novo();
    // 15 March 2021 gives 15/03/2022. From 29 February 2020 the next year has no such day, so the
    // result is 28/02/2021.
    EXPECT_EQ(form->DateEditDataBaixa->text(), QLatin1String(GetParam().DataBaixa));
    EXPECT_EQ(item("EditListaBaixaContrato").Id, 800) << "the end-of-contract reason";
    // The reason came from the backend: the last list request searched code "01" within
    // BAIXA_CONTRATO, which the handler answers with id 800.
    const auto pedido = demo.backend().last("GET", "/lista-sistema/");
    ASSERT_TRUE(pedido);
    EXPECT_EQ(pedido->param("search"), "01");
    EXPECT_EQ(pedido->param("fix-filter"), "BAIXA_CONTRATO");
}

// Each case's Nome becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Periodos,
    DependenteContratoBaixaPropostaTest,
    ::testing::Values(TCasoBaixaProposta { "DiaComum", EncodeDate(2021, 3, 15), "15/03/2022" },
                      TCasoBaixaProposta {
                          "VinteENoveDeFevereiro", EncodeDate(2020, 2, 29), "28/02/2021" }),
    [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

TEST_F(DependenteContratoFormTest, NewContractOrOwnPlanProposesNoLeave)
{
    addPeriodo(EncodeDate(2021, 3, 15));
    // An own plan, not an insurer's, on an existing contract with a period: still no leave date
    // and no reason.
    addPlano(811, 700, QStringLiteral("PLANO FAMILIAR OURO"), false);
    dependentes->IsNewContrato = false;
    novo();
    EXPECT_TRUE(form->DateEditDataBaixa->text().trimmed().isEmpty());
    EXPECT_EQ(item("EditListaBaixaContrato").Id, 0);
}

TEST_F(DependenteContratoFormTest, PersonOfAnotherContractIsRefused)
{
    // The contract in EditCodigo is 123 for the first two choices.
    editCodigo.setText(QStringLiteral("123"));
    novo();
    choose("EditPessoa", QStringLiteral("2")); // of contract 1520
    ASSERT_FALSE(dialogs.messages().empty());
    EXPECT_EQ(dialogs.messages().back().Message,
              QStringLiteral("WARNING:Essa pessoa já está como dependente em outro contrato, por "
                             "favor inclua uma pessoa que não esteja em outro contrato."));
    // A refused person is undone: the id, the name and the age are all cleared.
    EXPECT_EQ(item("EditPessoa").Id, 0);
    EXPECT_TRUE(form->EditPessoa->text().isEmpty());
    EXPECT_TRUE(form->EditIdade->text().isEmpty());

    dialogs.clearMessages();
    choose("EditPessoa", QStringLiteral("500")); // of no contract
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(item("EditPessoa").Id, 500);
    EXPECT_TRUE(form->EditIdade->text().endsWith(QStringLiteral(" ANO(S)")))
        << form->EditIdade->text().toStdString();

    // With 1520 in EditCodigo the same person is of this contract, so the check compares against
    // the number in that edit.
    editCodigo.setText(QStringLiteral("1520"));
    choose("EditPessoa", QStringLiteral("2")); // of this contract
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(item("EditPessoa").Id, 2);
}

// The check runs when the clerk chooses a person: a stored member whose person also belongs to
// another contract opens with its person, and choosing that person again is refused.
TEST_F(DependenteContratoFormTest, StoredMemberOfAnotherContractsPersonOpensWithItsPerson)
{
    editCodigo.setText(QStringLiteral("123"));
    addDependente(31, 2, QStringLiteral("MARIA APARECIDA SOUZA")); // person 2: of contract 1520
    listar();
    ASSERT_EQ(linhas().size(), 1);
    // Opening a stored member runs no person check, so there is no warning, and its person and age
    // are shown.
    form->executeEditar(linhas().first());
    waitIdle();
    ASSERT_FALSE(form->IsListTabActive());
    EXPECT_TRUE(dialogs.messages().empty()) << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(item("EditPessoa").Id, 2);
    EXPECT_FALSE(form->EditPessoa->text().isEmpty());
    EXPECT_TRUE(form->EditIdade->text().endsWith(QStringLiteral(" ANO(S)")))
        << form->EditIdade->text().toStdString();

    // Choosing the same person again runs the check, which clears the id.
    choose("EditPessoa", QStringLiteral("2"));
    ASSERT_FALSE(dialogs.messages().empty());
    EXPECT_EQ(dialogs.messages().back().Message,
              QStringLiteral("WARNING:Essa pessoa já está como dependente em outro contrato, por "
                             "favor inclua uma pessoa que não esteja em outro contrato."));
    EXPECT_EQ(item("EditPessoa").Id, 0);
}

// The person window's button stands beside the person edit, clear of the age next to it.
TEST_F(DependenteContratoFormTest, PersonWindowButtonLeavesTheAgeUncovered)
{
    const auto *button
        = form->findChild<QWidget *>(QStringLiteral("SpeedButtonCadastroEditPessoa"));
    ASSERT_NE(button, nullptr);
    // Same parent, so both geometries are in one coordinate space and can be compared.
    ASSERT_EQ(button->parentWidget(), form->EditIdade->parentWidget());
    EXPECT_FALSE(button->geometry().intersects(form->EditIdade->geometry()));
    EXPECT_FALSE(button->geometry().intersects(form->EditPessoa->geometry()));
}

TEST_F(DependenteContratoFormTest, MarkingDeceasedAsksAndGivesTodaysLeaveWithTheDeathReason)
{
    addDependente(31, 500, QStringLiteral("CARLOS EDUARDO LIMA"));
    listar();
    ASSERT_EQ(linhas().size(), 1);
    // Answering No first: the person is still selected, but no leave date is written.
    dialogs.answerQuestion(kNo);
    escolherNoMenu(*linhas().first(), QStringLiteral("Falecer Pessoa"));
    EXPECT_EQ(form->IdPessoaSelecionada(), 500);
    // A DATA_BAIXA of 0 means no leave date.
    EXPECT_EQ(dependenteDaPessoa(500).FieldByName(QStringLiteral("DATA_BAIXA"))->AsDateTime(), 0);
    ASSERT_FALSE(dialogs.messages().empty());
    EXPECT_EQ(dialogs.messages().back().Message,
              QStringLiteral("QUESTION:Confirma gerar a alteração do dependente para falecido?"));

    // Answering Yes gives today as the leave date and 801, the reason the handler returns for code
    // "04".
    dialogs.answerQuestion(kYes);
    escolherNoMenu(*linhas().first(), QStringLiteral("Falecer Pessoa"));
    TMemTable &row = dependenteDaPessoa(500);
    EXPECT_EQ(row.FieldByName(QStringLiteral("DATA_BAIXA"))->AsDateTime(), Date());
    EXPECT_EQ(row.FieldByName(QStringLiteral("LISTA_BAIXA_CONTRATO"))->AsLargeInt(), 801);
    ASSERT_EQ(linhas().size(), 1);
    EXPECT_EQ(linhas().first()->RectangleColorStatus->fillColor(),
              TThemeApp::Instance().ColorFinanceiro().CadastroDesativado)
        << "a leave date of today counts as reached";
}

struct TCasoCor
{
    const char *Nome;
    TDependenteContratoSituacao Situacao;
    // Points at the expected colour member of TColorFinanceiroApp; nullptr is what
    // dependenteContratoCor must return for Ativo and BaixaFutura.
    TAlphaColor TColorFinanceiroApp::*Cor;
};

std::ostream &operator<<(std::ostream &AOut, const TCasoCor &ACaso)
{
    return AOut << ACaso.Nome;
}

class DependenteContratoCorTest : public ::testing::TestWithParam<TCasoCor>
{
};

TEST_P(DependenteContratoCorTest, LaterStatesWinTheStripe)
{
    // Noon on 10 May 2024, so half-day offsets land on midnight.
    const TDateTime agora = EncodeDate(2024, 5, 10) + 0.5;
    TDependenteContratoSituacao situacao = GetParam().Situacao;
    // Dates of the table are given as days before "now".
    if (situacao.DataBaixa != 0)
        situacao.DataBaixa = TDateTime(double(agora) - double(situacao.DataBaixa));
    EXPECT_EQ(dependenteContratoCor(situacao, agora), GetParam().Cor);
}

// The middle value of each situation is the leave offset in days; the last case sets all three and
// expects the deceased colour.
INSTANTIATE_TEST_SUITE_P(
    Situacoes,
    DependenteContratoCorTest,
    ::testing::Values(
        TCasoCor { "Ativo", { false, 0, false }, nullptr },
        TCasoCor { "EmCarencia", { true, 0, false }, &TColorFinanceiroApp::CadastroEmCarencia },
        TCasoCor { "BaixaFutura", { false, -30, false }, nullptr },
        TCasoCor { "Baixado", { true, 0.5, false }, &TColorFinanceiroApp::CadastroDesativado },
        TCasoCor { "Falecido", { false, 0, true }, &TColorFinanceiroApp::TitularFalecido },
        TCasoCor { "TodosOsTres", { true, 3, true }, &TColorFinanceiroApp::TitularFalecido }),
    [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

TEST_F(DependenteContratoFormTest, TermIsPrintedByTheContractReportWindowWith64BitIds)
{
    // Member and person ids past 32 bits, listed beside a member with small ids.
    addDependente(5000000031, 5000000500, QStringLiteral("CARLOS EDUARDO LIMA"));
    addDependente(31, 500, QStringLiteral("ANDREIA SOUZA PRADO"));
    listar();
    ASSERT_EQ(linhas().size(), 2);

    // No class is registered under the report window's name yet, so the print shows a warning
    // instead.
    form->imprimirTermoAlteracao();
    waitIdle();
    ASSERT_FALSE(dialogs.messages().empty()) << "no report window registered";
    EXPECT_EQ(
        dialogs.messages().back().Message,
        QStringLiteral("WARNING:O formulário TFormContratoFilterReport não está disponível."));

    // The factory builds the recording window under the report window's class name, with the
    // parent it is given.
    const TClassRegistration janela(QStringLiteral("TFormContratoFilterReport"),
                                    TFormFactory([](QWidget *AParent) -> TFormBase * {
                                        return TFormBase::Create<TFormContratoFilterReportTeste>(
                                            AParent);
                                    }));
    // Each row's menu entry prints one term.
    for (TDependenteContratoFrameAdapter *row : linhas())
        escolherNoMenu(*row, QStringLiteral("Termo de Alteração/Inclusão"));
    ASSERT_EQ(termosImpressos().size(), 2u);
    QStringList ids;
    for (const TTermoImpresso &termo : termosImpressos()) {
        EXPECT_EQ(termo.Resource, QStringLiteral("alteracao-dependentes"));
        ids << termo.IdDependenteContrato;
    }
    // Sorted because the test does not fix the order of the rows in the list.
    ids.sort();
    EXPECT_EQ(ids,
              (QStringList { QStringLiteral("31#31"), QStringLiteral("5000000031#5000000031") }));
    // Either person may be the selected one, depending on the row order.
    EXPECT_EQ(form->IdPessoaSelecionada() == 500 || form->IdPessoaSelecionada() == 5000000500,
              true);
}

TEST_F(DependenteContratoFormTest, NewMemberIsLinkedToEveryPlanFromTodayEvenWithoutOpeningTheGroup)
{
    addPlano(811, 700, QStringLiteral("PLANO FAMILIAR OURO"), false);
    addPlano(812, 701, QStringLiteral("PLANO PRATA"), false);
    novo();
    choose("EditPessoa", QStringLiteral("500"));
    // Opens the plan links of the new member without going through the group button.
    form->prepararPlanoDependenteContrato();
    waitIdle();
    ASSERT_EQ(linhasPlanos().size(), 2);
    for (TPlanoDependenteContratoFrameAdapter *row : linhasPlanos()) {
        EXPECT_TRUE(row->CheckBoxIsAtivo->isChecked()) << row->LabelDescricao->text().toStdString();
        // Date() is today at midnight; each link starts then.
        EXPECT_EQ(row->DateEditDataInicial->date(), Date());
    }

    // A second member, stored without visiting "Vincular Planos".
    salvar();
    ASSERT_TRUE(form->IsListTabActive()) << "the first member is stored";
    novo();
    choose("EditPessoa", QStringLiteral("501"));
    choose("EditListaParentesco", QStringLiteral("2"));
    salvar();
    ASSERT_TRUE(form->IsListTabActive());
    TMemTable &tabela = links->DataSetInfo();
    tabela.SetFiltered(false);
    // Two members times two plans makes four links; the second member's links count although they
    // were never shown.
    EXPECT_EQ(tabela.RecordCount(), 4);
    tabela.SetFilter(QStringLiteral(" ID_PESSOA = 501"));
    tabela.SetFiltered(true);
    EXPECT_EQ(tabela.RecordCount(), 2);
    for (tabela.First(); !tabela.Eof(); tabela.Next()) {
        EXPECT_FALSE(tabela.FieldByName(QStringLiteral("IS_DESATIVADO"))->AsBoolean());
        EXPECT_EQ(tabela.FieldByName(QStringLiteral("DATA_INICIAL"))->AsDateTime(), Date());
        // Newly made links carry ID 0.
        EXPECT_EQ(tabela.FieldByName(QStringLiteral("ID"))->AsLargeInt(), 0);
    }
    tabela.SetFiltered(false);
}

TEST_F(DependenteContratoFormTest, LinkRowsShownInTheirGroupSpanTheRecordArea)
{
    // A fixed window size so the widths below can be compared.
    form->resize(1100, 700);
    addPlano(811, 700, QStringLiteral("PLANO FAMILIAR OURO"), false);
    novo();
    choose("EditPessoa", QStringLiteral("500"));
    // Clicks the "Vincular Planos" group as the clerk would, unlike the previous test.
    for (const auto &button : form->ListMenuGrupo())
        if (button->Text() == QStringLiteral("Vincular Planos"))
            button->Click();
    waitIdle();
    // processEvents once more for the layout pass after the group is shown.
    QApplication::processEvents();
    ASSERT_EQ(linhasPlanos().size(), 1);
    TVertScrollBox *box = form->VertScrollBoxPlanoDependenteContrato;
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->width(), form->LayoutControls->width());
    // Up to 30 pixels narrower than the box is allowed.
    EXPECT_GE(linhasPlanos().first()->width(), box->width() - 30)
        << "a row as wide as its box, not its first size";
}

// The saved link's id lies past 2^32: the row, the removal list and the link written back keep it
// whole.
TEST_F(DependenteContratoFormTest, AnUntickedSavedLinkIsListedForRemovalWhenTheMemberIsSaved)
{
    const std::int64_t idLink = 5000000801; // narrowed to 32 bits: 705033505
    const QString idTexto = QString::number(idLink);
    addPlano(811, 700, QStringLiteral("PLANO FAMILIAR OURO"), false);
    addDependente(31, 500, QStringLiteral("CARLOS EDUARDO LIMA"));
    TMemTable &tabela = links->DataSetInfo();
    // The link table is opened here since neither helper touched it; the link is stored with its
    // whole id.
    tabela.Open();
    tabela.Append();
    tabela.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(idLink);
    tabela.FieldByName(QStringLiteral("ID_PESSOA"))->SetAsLargeInt(500);
    tabela.FieldByName(QStringLiteral("ID_PLANO"))->SetAsLargeInt(700);
    tabela.FieldByName(QStringLiteral("PLANO"))->SetAsString(QStringLiteral("PLANO FAMILIAR OURO"));
    tabela.FieldByName(QStringLiteral("PRIMEIRO_VENCIMENTO"))
        ->SetAsDateTime(EncodeDate(2024, 4, 15));
    tabela.FieldByName(QStringLiteral("DATA_INICIAL"))->SetAsDateTime(EncodeDate(2024, 3, 15));
    tabela.Post();
    listar();
    ASSERT_EQ(linhas().size(), 1);
    form->executeEditar(linhas().first());
    waitIdle();
    ASSERT_FALSE(form->IsListTabActive());
    form->prepararPlanoDependenteContrato();
    waitIdle();
    ASSERT_EQ(linhasPlanos().size(), 1) << "the saved link, no second row for its plan";
    TPlanoDependenteContratoFrameAdapter *row = linhasPlanos().first();
    // Tag holds the id as a number and TagString holds it as text; both must be 5000000801.
    EXPECT_EQ(row->Tag, idLink);
    EXPECT_EQ(row->TagString, idTexto);
    EXPECT_TRUE(row->CheckBoxIsAtivo->isChecked());

    // The ticks are the member's own until it is saved.
    form->ButtonDesmarcarClick();
    // Untick, tick, then untick twice: the final state is unticked, and the repeated untick must
    // not list the link twice.
    form->ButtonMarcarClick();
    form->ButtonDesmarcarClick();
    form->ButtonDesmarcarClick();
    EXPECT_TRUE(removidos.isEmpty()) << "nothing before the member is saved";

    salvar();
    ASSERT_TRUE(form->IsListTabActive());
    EXPECT_EQ(removidos, QStringList { idTexto }) << "listed once, by its whole id";
    tabela.SetFiltered(false);
    ASSERT_EQ(tabela.RecordCount(), 1) << "the link is updated in place";
    tabela.First();
    // Unticked means IS_DESATIVADO is set, with the whole id kept.
    EXPECT_TRUE(tabela.FieldByName(QStringLiteral("IS_DESATIVADO"))->AsBoolean());
    EXPECT_EQ(tabela.FieldByName(QStringLiteral("ID"))->AsLargeInt(), idLink);
}

TEST_F(DependenteContratoFormTest, StoredMemberRunsHolderProceduresInOrderAndClearsTheMarkOnFailure)
{
    // The address procedure records whether ReloadDadosSubCadastros is set while it runs;
    // "endereco:1" means it is.
    form->SetProcChangeInfoEndereco(
        [this] { chamadas << QStringLiteral("endereco:%1").arg(form->ReloadDadosSubCadastros()); });
    // The contact procedure throws, to check that a failure still leaves the mark cleared
    // afterwards.
    form->SetProcChangeInfoContato([this] {
        chamadas << QStringLiteral("contato");
        throw std::runtime_error("falhou");
    });
    form->SetProcChangeInfoPessoaIntegracaoApi(
        [this] { chamadas << QStringLiteral("integracao"); });
    novo();
    choose("EditPessoa", QStringLiteral("500"));
    chamadas.clear();
    salvar();
    // Totals calls vary in number, so they are dropped before the order is checked.
    chamadas.removeAll(QStringLiteral("total"));
    EXPECT_TRUE(chamadas.startsWith(QStringLiteral("endereco:1")))
        << chamadas.join(u',').toStdString();
    EXPECT_TRUE(chamadas.contains(QStringLiteral("contato")));
    EXPECT_FALSE(form->ReloadDadosSubCadastros());

    // Contact now succeeds; the stored member is edited and saved, so all three procedures must
    // run in order.
    form->SetProcChangeInfoContato([this] { chamadas << QStringLiteral("contato"); });
    form->executeEditar(linhas().first());
    waitIdle();
    chamadas.clear();
    salvar();
    chamadas.removeAll(QStringLiteral("total"));
    const QStringList esperado { QStringLiteral("endereco:1"),
                                 QStringLiteral("contato"),
                                 QStringLiteral("integracao") };
    EXPECT_EQ(chamadas, esperado) << chamadas.join(u',').toStdString();
    EXPECT_FALSE(form->ReloadDadosSubCadastros());
}

TEST_F(DependenteContratoFormTest, StoredMemberEditedAgainKeepsItsCardValidityAndHolderDate)
{
    addDependente(31, 500, QStringLiteral("CARLOS EDUARDO LIMA"));
    TMemTable &table = dependenteDaPessoa(500);
    table.Edit();
    table.FieldByName(QStringLiteral("DATA_VALIDADE_CARTAO"))
        ->SetAsDateTime(EncodeDate(2027, 1, 31));
    table.FieldByName(QStringLiteral("DATA_INCLUSAO_TITULAR"))
        ->SetAsDateTime(EncodeDate(2020, 1, 10));
    table.Post();
    listar();
    // Two edit-and-save rounds with the e-mail box ticked and then unticked; the dates and the ID
    // must hold after each round.
    for (int vez = 0; vez < 2; ++vez) {
        ASSERT_EQ(linhas().size(), 1);
        form->executeEditar(linhas().first());
        waitIdle();
        ASSERT_FALSE(form->IsListTabActive());
        form->CheckBoxIsEnviaEmail->setChecked(vez == 0);
        salvar();
        ASSERT_TRUE(form->IsListTabActive());
        TMemTable &row = dependenteDaPessoa(500);
        EXPECT_EQ(row.FieldByName(QStringLiteral("DATA_VALIDADE_CARTAO"))->AsDateTime(),
                  EncodeDate(2027, 1, 31));
        EXPECT_EQ(row.FieldByName(QStringLiteral("DATA_INCLUSAO_TITULAR"))->AsDateTime(),
                  EncodeDate(2020, 1, 10));
        // The same ID 31, so the edit updated the row rather than adding one.
        EXPECT_EQ(row.FieldByName(QStringLiteral("ID"))->AsLargeInt(), 31);
    }
}

TEST_F(DependenteContratoFormTest, ContactsViewGetsTheRowsMemberAndContract)
{
    addDependente(31, 500, QStringLiteral("CARLOS EDUARDO LIMA"));
    TMemTable &table = dependenteDaPessoa(500);
    table.Edit();
    table.FieldByName(QStringLiteral("CPF_CNPJ"))->SetAsString(QStringLiteral("123.456.789-09"));
    table.Post();
    // Contract id 9 and number 1520 are what the contacts view must receive along with the member.
    contrato->IdRegistro = 9;
    editCodigo.setText(QStringLiteral("1520"));
    listar();
    ASSERT_EQ(linhas().size(), 1);
    bool mostrada = false;
    // The container waits in its own event loop; this closes it once it shows.
    QTimer passo;
    // Each tick looks for a showing container and the contacts view. It returns early while the
    // view's loading indicator is visible and tries again on the next tick.
    QObject::connect(&passo, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::allWidgets()) {
            auto *container = dynamic_cast<TFormContainer *>(widget);
            if (!container || !container->IsShowing())
                continue;
            for (QWidget *other : QApplication::allWidgets())
                if (auto *view = dynamic_cast<TFormSubViewDependenteContratoContato *>(other)) {
                    // Closed only once its contacts are read: the read must not outlive it.
                    if (view->AniIndicatorLoading->isVisible())
                        return;
                    mostrada = true;
                    // A blank contact row is enough: the checked data comes from the member and
                    // the contract, not from the contact.
                    const TDependenteContratoContatoFrameAdapter contato;
                    const TDadosLiberacaoDispositivo dados
                        = view->dadosLiberacaoDispositivo(contato);
                    EXPECT_EQ(dados.NomeAssociado, QStringLiteral("CARLOS EDUARDO LIMA"));
                    EXPECT_EQ(dados.IdAssociado, 31);
                    EXPECT_EQ(dados.CodigoContrato, QStringLiteral("1520"));
                    EXPECT_EQ(dados.IdContrato, 9);
                    EXPECT_EQ(dados.CpfAssociado, QStringLiteral("123.456.789-09"));
                }
            container->CloseForm();
        }
    });
    // Polls every 10 ms while the click below waits on the container.
    passo.start(10);
    linhas().first()->SpeedButtonAbrirContatosClick();
    waitIdle();
    // Proves the checks ran; had the view never shown, none of the expectations above would have
    // run.
    EXPECT_TRUE(mostrada);
}

} // namespace
