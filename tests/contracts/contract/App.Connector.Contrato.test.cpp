/*
 * Drives TContratoConnector::Connect over the contract window's ten sub-registration forms and
 * checks what the wiring delivers: removal lists on the contract presenter that reach the POST
 * /contrato/complex body, link removals from the members and plans windows once saved, and total
 * callbacks that go through the window. A back end seeded from a demo file answers the requests
 * and records them, so each test reads the last posted body or counts calls. The fixture builds
 * the forms in dependency order, opens their tables, and destroys the dependent forms before the
 * ones they were given.
 */
#include "App.Connector.Contrato.h"
#include "App.Adapter.Frame.PlanoDependenteContrato.h"
#include "App.Form.SubCadastro.AssinaturaContratoIntegracao.h"
#include "App.Form.SubCadastro.BeneficiarioDependenteContrato.h"
#include "App.Form.SubCadastro.Contato.h"
#include "App.Form.SubCadastro.DependenteContrato.h"
#include "App.Form.SubCadastro.Endereco.h"
#include "App.Form.SubCadastro.PeriodoContrato.h"
#include "App.Form.SubCadastro.PessoaIntegracaoApi.h"
#include "App.Form.SubCadastro.PlanoPeriodoContrato.h"
#include "App.Form.SubCadastro.ServicoContrato.h"
#include "App.Form.SubCadastro.ServicoDependente.h"
#include "App.Interf.Form.CadastroContrato.h"
#include "App.Lib.ForcaSenha.h"
#include "App.Lib.ManagerControls.h"
#include "App.Presenter.Contrato.h"
#include "App.Presenter.DependenteContrato.h"
#include "App.Presenter.PlanoDependenteContrato.h"

#include "DateTime.h"
#include "Edit.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "SpeedButton.h"

#include "support/ApplicationGuard.h"
#include "DemoBackend.h"
#include "support/FakeConnection.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitIdle.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The contract window as its sub-registrations see it: its total asks the back end through the
// contract presenter; the other steps are only counted.
class TJanelaContratoTeste final : public QWidget, public IFormCadastroContrato
{
public:
    // Holds the presenter by reference, so the presenter must outlive this window; the fixture
    // declares it earlier.
    explicit TJanelaContratoTeste(TContratoPresenter &APresenter)
        : m_presenter(APresenter)
    { }

    QWidget *asWidget() override { return this; }
    // Records the step, then asks the presenter for the total, which hits the stubbed GET
    // /simulador-calculo; tests count that call to see whether a callback reached the window.
    void totalizarValorContrato() override
    {
        Passos << QStringLiteral("total");
        m_presenter.TotalizarValorContrato();
    }
    // The other steps are only recorded in Passos, in call order.
    void adicionarServicosContrato() override { Passos << QStringLiteral("adicionar"); }
    void changeInfoEndereco() override { Passos << QStringLiteral("endereco"); }
    void changeInfoContato() override { Passos << QStringLiteral("contato"); }
    void changeInfoPessoaIntegracaoApi() override { Passos << QStringLiteral("integracao"); }

    QStringList Passos;

private:
    TContratoPresenter &m_presenter;
};

// The contract window's ten sub-registrations, created as the window creates them, and the
// member-plan links presenter of the window.
class ContratoConnectorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Logs in first so the presenters' requests go through the connection; the calculator
        // route answers with a plan value of 100 so total requests get a reply.
        fake.connection().Logar(QStringLiteral("demo"), DigestSenha(QStringLiteral("demo1234")));
        demo.backend().on("GET", "/simulador-calculo", FakeReply::json(R"({"valorPlano":100})"));
        servicosDependente.reset(TFormBase::Create<TFormSubCadastroServicoDependente>());
        beneficiarios.reset(TFormBase::Create<TFormSubCadastroBeneficiarioDependenteContrato>());
        // The members form is created with the member services and beneficiaries forms, and the
        // periods form with the plans form, so those must exist first.
        dependentes.reset(TFormBase::Create<TFormSubCadastroDependenteContrato>(
            servicosDependente.get(), beneficiarios.get()));
        planos.reset(TFormBase::Create<TFormSubCadastroPlanoPeriodoContrato>());
        periodos.reset(TFormBase::Create<TFormSubCadastroPeriodoContrato>(planos.get()));
        servicosContrato.reset(TFormBase::Create<TFormSubCadastroServicoContrato>());
        assinaturas.reset(TFormBase::Create<TFormSubCadastroAssinaturaContratoIntegracao>());
        enderecos.reset(TFormBase::Create<TFormSubCadastroEndereco>());
        contatos.reset(TFormBase::Create<TFormSubCadastroContato>());
        integracoes.reset(TFormBase::Create<TFormSubCadastroPessoaIntegracaoApi>());
        // The three member forms get all four permissions; the plans and periods forms get them
        // only in the test that edits through them.
        for (TFormBase *each : { static_cast<TFormBase *>(dependentes.get()),
                                 static_cast<TFormBase *>(servicosDependente.get()),
                                 static_cast<TFormBase *>(beneficiarios.get()) })
            for (bool TFormBase::*permission : { &TFormBase::FPermissionInserir,
                                                 &TFormBase::FPermissionEditar,
                                                 &TFormBase::FPermissionRemover,
                                                 &TFormBase::FPermissionVisualizar })
                each->*permission = true;
        // Binds the code edit to the contract presenter's controls under the label Código.
        contrato->ManagerControls().Bind(&editCodigo, QStringLiteral("Código"));
        for (TFormBaseSubCadastro *form : subCadastros())
            form->DataSetSubCadastro().Open();
        // Every sub-registration table and the links table are opened before any test appends rows
        // to them.
        links->DataSetInfo().Open();
    }

    void TearDown() override
    {
        // Lets queued work finish, then destroys the window and the forms created with pointers to
        // others before those others; FlushDeletes runs after all explicit resets, and the
        // remaining forms go with the members in reverse declaration order.
        waitIdle();
        janela.reset();
        dependentes.reset();
        beneficiarios.reset();
        servicosDependente.reset();
        periodos.reset();
        planos.reset();
        FlushDeletes();
    }

    // Same order as the list handed to Connect.
    std::vector<TFormBaseSubCadastro *> subCadastros() const
    {
        return { dependentes.get(), servicosDependente.get(), beneficiarios.get(), periodos.get(),
                 planos.get(),      servicosContrato.get(),   assinaturas.get(),   enderecos.get(),
                 contatos.get(),    integracoes.get() };
    }

    // The wiring as the contract window makes it; the connector is gone on return.
    void conectar(TContratoPresenter *APresenter, IFormCadastroContrato *AJanela)
    {
        // The ten forms go in a fixed order, followed by the presenter, the links table and the
        // window; the presenter or the window may be null in the tests below.
        TContratoConnector::Connect({ dependentes.get(),
                                      servicosDependente.get(),
                                      beneficiarios.get(),
                                      periodos.get(),
                                      planos.get(),
                                      servicosContrato.get(),
                                      assinaturas.get(),
                                      enderecos.get(),
                                      contatos.get(),
                                      integracoes.get() },
                                    APresenter,
                                    &links->DataSetInfo(),
                                    AJanela);
    }

    // A row in a sub-registration's table: its ID_REGISTRO.
    static std::int64_t linha(TMemTable &ATable,
                              std::int64_t AId,
                              std::int64_t AIdRegistroFK = 0,
                              std::int64_t AIdPessoa = 0)
    {
        // Sets ID and ID_REGISTRO_FK, and ID_PESSOA only where the table has that column, leaving
        // ID_REGISTRO to the table; that returned key is what child rows use as their foreign key
        // and what Delete takes. Example: the holder's key becomes the FK of beneficiary 41.
        ATable.Append();
        ATable.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(AId);
        ATable.FieldByName(QStringLiteral("ID_REGISTRO_FK"))->SetAsLargeInt(AIdRegistroFK);
        if (TField *pessoa = ATable.FindField(QStringLiteral("ID_PESSOA")))
            pessoa->SetAsLargeInt(AIdPessoa);
        ATable.Post();
        return ATable.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt();
    }

    QJsonObject corpo()
    {
        // Empty object when no POST was recorded, so a missing call shows up as failed field
        // checks rather than a crash.
        const auto request = demo.backend().last("POST", "/contrato/complex");
        return request ? QJsonDocument::fromJson(QByteArray::fromStdString(request->body)).object()
                       : QJsonObject();
    }

    // Declared first so it outlives every widget and presenter below; janela is declared last and
    // is built from contrato.
    ApplicationGuard application;
    DemoBackend demo { QStringLiteral(ZUNTA_SOURCE_DIR "/fake-backend/seed.json") };
    FakeConnection fake { demo.backend() };
    ScriptedDialogs dialogs;
    TEdit editCodigo { nullptr, QStringLiteral("EditCodigo") };
    std::unique_ptr<TContratoPresenter> contrato = TBasePresenter::Create<TContratoPresenter>();
    std::unique_ptr<TPlanoDependenteContratoPresenter> links
        = TBasePresenter::Create<TPlanoDependenteContratoPresenter>();
    std::unique_ptr<TFormSubCadastroServicoDependente> servicosDependente;
    std::unique_ptr<TFormSubCadastroBeneficiarioDependenteContrato> beneficiarios;
    std::unique_ptr<TFormSubCadastroDependenteContrato> dependentes;
    std::unique_ptr<TFormSubCadastroPlanoPeriodoContrato> planos;
    std::unique_ptr<TFormSubCadastroPeriodoContrato> periodos;
    std::unique_ptr<TFormSubCadastroServicoContrato> servicosContrato;
    std::unique_ptr<TFormSubCadastroAssinaturaContratoIntegracao> assinaturas;
    std::unique_ptr<TFormSubCadastroEndereco> enderecos;
    std::unique_ptr<TFormSubCadastroContato> contatos;
    std::unique_ptr<TFormSubCadastroPessoaIntegracaoApi> integracoes;
    std::unique_ptr<TJanelaContratoTeste> janela
        = std::make_unique<TJanelaContratoTeste>(*contrato);
};

TEST_F(ContratoConnectorTest, RemovalsInTheSubFormsReachTheNextBody)
{
    conectar(contrato.get(), janela.get());
    TMemTable &membros = dependentes->DataSetSubCadastro();
    // Member 31 is the holder, with kinship 01 and a join date; member 32 owns beneficiary 42 and
    // service 52, while beneficiary 41 hangs under the holder.
    const std::int64_t titular = linha(membros, 31, 0, 500);
    membros.Edit();
    membros.FieldByName(QStringLiteral("CODIGO_PARENTESCO"))->SetAsString(QStringLiteral("01"));
    membros.FieldByName(QStringLiteral("DATA_FILIACAO"))->SetAsDateTime(EncodeDate(2020, 1, 10));
    membros.Post();
    const std::int64_t outro = linha(membros, 32, 0, 501);
    const std::int64_t sozinho = linha(beneficiarios->DataSetSubCadastro(), 41, titular);
    linha(beneficiarios->DataSetSubCadastro(), 42, outro);
    linha(servicosDependente->DataSetSubCadastro(), 52, outro);
    linha(periodos->DataSetSubCadastro(), 60);

    // A beneficiary removed alone, then a member with its beneficiary and service.
    EXPECT_TRUE(beneficiarios->PresenterSubCadastro()->Delete(sozinho));
    // Deleting the member by its ID_REGISTRO also puts its beneficiary 42 and service 52 into the
    // removal lists, as the body checks show.
    EXPECT_TRUE(dependentes->PresenterSubCadastro()->Delete(outro));

    ASSERT_NO_THROW(contrato->PostComplex());
    const QJsonObject body = corpo();
    // Only member 31 remains; both beneficiary ids, 41 then 42, arrive under it along with service
    // 52, while member 32 goes to the contract-level list.
    const QJsonArray membrosBody = listOf(body, "dependenteContratos");
    ASSERT_EQ(membrosBody.size(), 1);
    const QJsonObject primeiro = membrosBody[0].toObject();
    QStringList beneficiariosRemovidos;
    for (const auto &id : listOf(primeiro, "removeBeneficiarioDependenteContratos"))
        beneficiariosRemovidos << QString::number(id.toInteger());
    EXPECT_EQ(beneficiariosRemovidos, (QStringList { "41", "42" }));
    EXPECT_EQ(listOf(primeiro, "removeServicoDependentes").toVariantList(), QVariantList { 52 });
    EXPECT_EQ(listOf(body, "removeDependenteContratos").toVariantList(), QVariantList { 32 });
    // 41 was deleted, so the holder has no beneficiary left to send.
    EXPECT_EQ(listOf(primeiro, "beneficiarioDependenteContratos").size(), 0);
}

TEST_F(ContratoConnectorTest, ALinkUntickedInTheMembersWindowReachesTheNextBodyOnceSaved)
{
    conectar(contrato.get(), janela.get());
    TMemTable &planosTabela = planos->DataSetSubCadastro();
    planosTabela.Append();
    planosTabela.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(811);
    planosTabela.FieldByName(QStringLiteral("ID_PLANO"))->SetAsLargeInt(700);
    planosTabela.FieldByName(QStringLiteral("PLANO"))->SetAsString(QStringLiteral("PLANO OURO"));
    planosTabela.FieldByName(QStringLiteral("PRIMEIRO_VENCIMENTO"))
        ->SetAsDateTime(EncodeDate(2024, 4, 15));
    planosTabela.Post();
    linha(periodos->DataSetSubCadastro(), 60);
    TMemTable &membros = dependentes->DataSetSubCadastro();
    linha(membros, 31, 0, 500);
    membros.Edit();
    membros.FieldByName(QStringLiteral("CODIGO_PARENTESCO"))->SetAsString(QStringLiteral("01"));
    // The seed's kinship row of the holder: the member's save asks for it.
    membros.FieldByName(QStringLiteral("LISTA_PARENTESCO"))->SetAsLargeInt(124);
    membros.FieldByName(QStringLiteral("DATA_FILIACAO"))->SetAsDateTime(EncodeDate(2020, 1, 10));
    membros.Post();
    TMemTable &tabela = links->DataSetInfo();
    tabela.Append();
    tabela.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(801);
    tabela.FieldByName(QStringLiteral("ID_PESSOA"))->SetAsLargeInt(500);
    tabela.FieldByName(QStringLiteral("ID_PLANO"))->SetAsLargeInt(700);
    tabela.FieldByName(QStringLiteral("PLANO"))->SetAsString(QStringLiteral("PLANO OURO"));
    tabela.FieldByName(QStringLiteral("PRIMEIRO_VENCIMENTO"))
        ->SetAsDateTime(EncodeDate(2024, 4, 15));
    tabela.FieldByName(QStringLiteral("DATA_INICIAL"))->SetAsDateTime(EncodeDate(2024, 3, 15));
    tabela.Post();

    // The window must be shown and filled before its rows exist as frames.
    dependentes->show();
    dependentes->executeFillDadosSubCadastro(true);
    waitIdle();
    const auto rows = dependentes->findChildren<TFrameBaseAdapter *>();
    TFrameBaseAdapter *membro = nullptr;
    // Link rows are frames too, so they are skipped; the member row is the last other frame found.
    for (TFrameBaseAdapter *row : rows)
        if (!qobject_cast<TPlanoDependenteContratoFrameAdapter *>(row))
            membro = row;
    ASSERT_NE(membro, nullptr);
    dependentes->executeEditar(membro);
    waitIdle();
    dependentes->prepararPlanoDependenteContrato();
    waitIdle();
    // Unticking only marks the link in the window; the check below shows that nothing reaches the
    // presenter until the member is saved.
    dependentes->ButtonDesmarcarClick();
    EXPECT_TRUE(contrato->ListRemovePlanoDependenteContrato.isEmpty())
        << "nothing before the member is saved";
    dependentes->SpeedButtonSalvar->click();
    waitIdle();
    // The save must produce exactly one success message, and only then does link 801 appear, as a
    // string id.
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    EXPECT_EQ(contrato->ListRemovePlanoDependenteContrato, QStringList { QStringLiteral("801") });

    ASSERT_NO_THROW(contrato->PostComplex());
    // The string id 801 reaches the body as the number 801.
    EXPECT_EQ(listOf(corpo(), "removePlanoDependenteContratos").toVariantList(),
              QVariantList { 801 });
}

TEST_F(ContratoConnectorTest, ALinkUntickedInThePlansWindowReachesTheNextBodyOnceSaved)
{
    conectar(contrato.get(), janela.get());
    // This test edits through the periods and plans windows, so it grants them the permissions the
    // fixture gave only to the member forms.
    for (bool TFormBase::*permission : { &TFormBase::FPermissionInserir,
                                         &TFormBase::FPermissionEditar,
                                         &TFormBase::FPermissionRemover,
                                         &TFormBase::FPermissionVisualizar }) {
        planos.get()->*permission = true;
        periodos.get()->*permission = true;
    }
    // The plans window loads a plan's links from this route keyed by plan-period id 811; it
    // returns one link, 801, for person 500 and plan 700.
    demo.backend().on("GET",
                      "/plano-dependente-contrato/plano-periodo-contrato/811",
                      FakeReply::json(R"({"total":1,"pages":1,"listHelper":[)"
                                      R"({"id":801,"idPlanoPeriodoContrato":811,"idPessoa":500,)"
                                      R"("dependente":"ANA","idPlano":700,)"
                                      R"("primeiroVencimento":"2024-04-15T00:00:00.000Z",)"
                                      R"("dataInicial":"2024-03-15T00:00:00.000Z"}]})"));
    TMemTable &membros = dependentes->DataSetSubCadastro();
    linha(membros, 31, 0, 500);
    membros.Edit();
    membros.FieldByName(QStringLiteral("CODIGO_PARENTESCO"))->SetAsString(QStringLiteral("01"));
    membros.FieldByName(QStringLiteral("DATA_FILIACAO"))->SetAsDateTime(EncodeDate(2020, 1, 10));
    membros.Post();
    const std::int64_t periodo = linha(periodos->DataSetSubCadastro(), 60);
    TMemTable &planosTabela = planos->DataSetSubCadastro();
    // Plan 811 hangs under period 60 through the period's ID_REGISTRO, so editing that period
    // lists it.
    linha(planosTabela, 811, periodo);
    planosTabela.Edit();
    planosTabela.FieldByName(QStringLiteral("ID_PLANO"))->SetAsLargeInt(700);
    planosTabela.FieldByName(QStringLiteral("PLANO"))->SetAsString(QStringLiteral("PLANO OURO"));
    // The seed's seller: the plan's save asks for one.
    planosTabela.FieldByName(QStringLiteral("ID_COLABORADOR"))->SetAsLargeInt(500);
    planosTabela.FieldByName(QStringLiteral("PRIMEIRO_VENCIMENTO"))
        ->SetAsDateTime(EncodeDate(2024, 4, 15));
    planosTabela.Post();

    periodos->show();
    periodos->executeFillDadosSubCadastro(true);
    waitIdle();
    TFrameBaseAdapter *rowPeriodo = nullptr;
    // Takes the first frame found in the periods scroll box content.
    for (auto *row : periodos->VertScrollBoxDados->content()->findChildren<TFrameBaseAdapter *>())
        if (row->parent() && !rowPeriodo)
            rowPeriodo = row;
    ASSERT_NE(rowPeriodo, nullptr);
    periodos->executeEditar(rowPeriodo);
    waitIdle();
    const auto rows = planos->VertScrollBoxDados->content()->findChildren<TFrameBaseAdapter *>();
    ASSERT_FALSE(rows.isEmpty());
    // Editing the period filled the plans window, whose first row is plan 811.
    planos->executeEditar(rows.first());
    waitIdle();
    planos->prepararPlanoDependenteContrato();
    waitIdle();
    planos->ButtonDesmarcarClick();
    EXPECT_TRUE(contrato->ListRemovePlanoDependenteContrato.isEmpty())
        << "nothing before the plan is saved";
    planos->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    EXPECT_EQ(contrato->ListRemovePlanoDependenteContrato, QStringList { QStringLiteral("801") });

    ASSERT_NO_THROW(contrato->PostComplex());
    EXPECT_EQ(listOf(corpo(), "removePlanoDependenteContratos").toVariantList(),
              QVariantList { 801 });
}

TEST_F(ContratoConnectorTest, CallbacksOutliveTheConnectorButNotTheWindow)
{
    conectar(contrato.get(), janela.get());
    // Baseline so that only calculator calls made from here on count.
    const std::size_t antes = demo.backend().count("GET", "/simulador-calculo");
    // A member service stored: the window's total asks the back end.
    servicosDependente->updateAfterSave();
    EXPECT_EQ(demo.backend().count("GET", "/simulador-calculo"), antes + 1);
    // The services form reached the window, which logged total and forwarded to the presenter.
    EXPECT_EQ(janela->Passos, QStringList { QStringLiteral("total") });

    // Connect has long returned, yet both forms still run their total callbacks; the unchanged
    // count shows neither reached the destroyed window.
    janela.reset();
    servicosDependente->ProcTotalizadorContrato();
    servicosContrato->ProcTotalizadorContrato();
    EXPECT_EQ(demo.backend().count("GET", "/simulador-calculo"), antes + 1);
}

TEST_F(ContratoConnectorTest, NoPresenterWiresNothing)
{
    // With no presenter, Connect hands nothing to the forms even though a window is given.
    conectar(nullptr, janela.get());
    const std::int64_t beneficiario = linha(beneficiarios->DataSetSubCadastro(), 41);
    // The beneficiary presenter got no list to note the removal in.
    EXPECT_ANY_THROW(beneficiarios->PresenterSubCadastro()->Delete(beneficiario));
    EXPECT_TRUE(contrato->ListRemoveBeneficiarioDependenteContrato.isEmpty());
    EXPECT_EQ(contrato->DataSetDependenteContrato(), nullptr);
    EXPECT_EQ(dependentes->ContratoPresenter(), nullptr);
    // The total callback does not reach the window either.
    servicosDependente->ProcTotalizadorContrato();
    EXPECT_TRUE(janela->Passos.isEmpty());
}

TEST_F(ContratoConnectorTest, APresenterWithoutWindowGetsTheListsAndTablesOnly)
{
    // Without a window, the removal lists and the members table are still linked both ways between
    // presenter and forms.
    conectar(contrato.get(), nullptr);
    const std::int64_t beneficiario = linha(beneficiarios->DataSetSubCadastro(), 41);
    beneficiarios->PresenterSubCadastro()->Delete(beneficiario);
    EXPECT_EQ(contrato->ListRemoveBeneficiarioDependenteContrato,
              QStringList { QStringLiteral("41") });
    EXPECT_EQ(contrato->DataSetDependenteContrato(), &dependentes->DataSetSubCadastro());
    EXPECT_EQ(dependentes->ContratoPresenter(), contrato.get());
    // The window exists but was not passed to Connect, so the total callback records nothing.
    servicosDependente->ProcTotalizadorContrato();
    EXPECT_TRUE(janela->Passos.isEmpty());
}

} // namespace
