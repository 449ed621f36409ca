/*
 * Exercises the contract-plan sub-form inside a new contract period against a fake back end, with
 * scripted dialogs answering its questions and recording its messages. A shared fixture logs in
 * and serves one stored plan for contract 9. It builds the plan form and a period form that takes
 * the plan form, grants every permission on both, and wires the presenters and the callbacks that
 * record totals and added or removed services. It then seeds an insurer plan and three members
 * before pressing the period's "new" button. Tests drive the form through helpers that each wait
 * for the event loop to settle. They read results from the member table, the recorded messages and
 * the back end's recorded requests. Derived fixtures cover the member check-list and the signature
 * view, whose writes are held and released to probe its busy state and closing.
 */
#include "App.Form.SubCadastro.PeriodoContrato.h"
#include "App.Form.SubCadastro.PlanoPeriodoContrato.h"

#include "App.Adapter.Frame.PlanoPeriodoContrato.h"
#include "App.Lib.ForcaSenha.h"
#include "App.Lib.ItemControl.h"
#include "App.Presenter.Contrato.h"
#include "App.Presenter.DependenteContrato.h"
#include "App.Presenter.PeriodoContrato.h"
#include "App.Presenter.PlanoDependenteContrato.h"
#include "App.Adapter.Frame.PlanoDependenteContrato.h"
#include "App.View.Sub.PlanoPeriodoContrato.Assinatura.h"
#include "Image.h"
#include "Common.Lib.PictureText.h"
#include "CheckBox.h"
#include "App.Presenter.PlanoPeriodoContrato.h"

#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "support/ApplicationGuard.h"
#include "DemoBackend.h"
#include "support/FakeConnection.h"
#include "support/HeldReply.h"
#include "FakeStore.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitIdle.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

// One stored plan: id 811 in period 701, with plan 700 and collaborator 500, returned as the only
// page of contract 9's plans. SetUp serves it, and several tests open it through its single list
// row.
const char *const kPlanoUnicoContrato9
    = R"({"total":1,"pages":1,"listHelper":[)"
      R"({"id":811,"idPeriodoContrato":701,"idPlano":700,"plano":"PLANO FAMILIAR OURO",)"
      R"("primeiroVencimento":"2024-04-15T00:00:00.000Z","parcelaInicial":1,"idColaborador":500}]})";

// Exact text looked for among the recorded messages when an edited plan's end date is offered to
// members without one. Tests assert the presence or absence of each of the two questions to tell
// which path a save took.
const QString kPerguntaDataFinal = QStringLiteral(
    "QUESTION:Verificamos que a data final do(s) dependente(s) está sem data final\r\n"
    "Deseja atualizar a data final do(s) dependente(s) com a data final do plano?");
// Expected only when a new plan is saved on a contract that has an id; the tests answer it with
// yes through the scripted dialogs.
const QString kPerguntaPlanoNovo
    = QStringLiteral("QUESTION:Verificamos que um novo plano foi inserido.\r\nDeseja atualizar a "
                     "data final dos dependentes com a data do plano inserida?");

// The plan window inside a new period of contract 9, with the contract's three members: 31
// without end date, 32 ended on 10/10/2024 and 33 deceased without end date.
class PlanoPeriodoContratoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Logs in on the fake connection with a digest of the password before any form or
        // presenter request is made.
        fake.connection().Logar(QStringLiteral("demo"), DigestSenha(QStringLiteral("demo1234")));
        // Registered before any test reads contract 9's plans, so loadContrato finds row 811.
        // StoredInsurerPlanKeepsItsOwnEmptyEnd registers the same route again to serve a different
        // row.
        demo.backend().on(
            "GET", "/plano-periodo-contrato/contrato/9", FakeReply::json(kPlanoUnicoContrato9));
        // The plan form is built first and handed to the period form's creation; TearDown releases
        // them in the reverse order.
        form.reset(TFormBase::Create<TFormSubCadastroPlanoPeriodoContrato>());
        periodo.reset(TFormBase::Create<TFormSubCadastroPeriodoContrato>(form.get()));
        // Both forms get insert, edit, remove and view rights so no permission warning mixes into
        // the recorded messages; one removal test turns removal off on purpose.
        for (TFormBase *each :
             { static_cast<TFormBase *>(form.get()), static_cast<TFormBase *>(periodo.get()) })
            for (bool TFormBase::*permission : { &TFormBase::FPermissionInserir,
                                                 &TFormBase::FPermissionEditar,
                                                 &TFormBase::FPermissionRemover,
                                                 &TFormBase::FPermissionVisualizar })
                each->*permission = true;
        // planos is the form's own presenter, borrowed and not owned. It receives the list that
        // collects removed plan ids, the period's presenter and the fixture's member presenter.
        planos = form->PresenterPlano();
        planos->SetListRemove(&removidos);
        planos->PeriodoContratoPresenter = periodo->PresenterSubCadastro();
        planos->DependenteContratoPresenter = dependentes.get();
        form->SetContratoPresenter(contrato.get());
        form->SetListPlanoDependenteContratoRemove(&removidosLinks);
        // The member and link tables are registered as child datasets of the contract presenter,
        // each keyed by its presenter type.
        contrato->SetChildDataSet<TDependenteContratoPresenter>(&dependentes->DataSetInfo());
        contrato->SetChildDataSet<TPlanoDependenteContratoPresenter>(&links->DataSetInfo());
        // Each callback records a side effect: the totaliser only counts, and the two service
        // callbacks store the form's plan id as it stands when they are called.
        form->SetProcTotalizadorContrato([this] { ++totais; });
        form->SetProcAdicionarServicosContrato([this] { adicionados << form->IdPlano(); });
        form->SetProcExcluirServicosContrato([this] { excluidos << form->IdPlano(); });
        // The insurer plan and the members are in place before the period window shows and its
        // "new" button is pressed, so every test starts with the plan form inside a new period.
        seedPlanoSeguradora();
        fillDependentes();
        periodo->show();
        periodo->executeNovo(periodo->SpeedButtonNovo);
        waitIdle();
    }
    void TearDown() override
    {
        // Pending work finishes before the forms go. The period form is destroyed before the plan
        // form it was given, and deferred deletions are then run so no widget outlives the test.
        waitIdle();
        periodo.reset();
        form.reset();
        FlushDeletes();
    }

    // Plan 1150, an insurer's plan, beside the demo plans.
    void seedPlanoSeguradora()
    {
        // For each of the two resources, reads the current rows, appends one record and seeds the
        // result back, so the demo rows stay beside plan 1150.
        FakeStore &store = demo.store();
        for (const char *resource : { "/plano", "/valor-plano" }) {
            QJsonArray rows = store.rows(QLatin1String(resource));
            // The ternary picks the record by resource path. The plan row is flagged as an
            // insurer's plan; its price row is dated 2026-01-01 with value 1200.0 and instalment
            // 100.0.
            rows.append(QString::fromLatin1(resource) == QLatin1String("/plano")
                            ? QJsonObject { { "id", 1150 },
                                            { "descricao", "PLANO SEGURADORA VIDA" },
                                            { "isPlanoSeguradora", true } }
                            : QJsonObject { { "id", 1150 },
                                            { "idPlano", 1150 },
                                            { "data", "2026-01-01T00:00:00.000Z" },
                                            { "valor", 1200.0 },
                                            { "valorParcela", 100.0 } });
            store.seed(QLatin1String(resource), rows);
        }
    }
    void fillDependentes()
    {
        TMemTable &table = dependentes->DataSetInfo();
        // The member table is opened only when it is not yet active, then three posted rows are
        // appended.
        if (!table.Active())
            table.Open();
        // Each member's person id is its own id plus 10, and its name is "MEMBRO" plus that person
        // id. So member 31 is person 41, "MEMBRO 41", which is why the check-list tests expect
        // persons 41, 42 and 43.
        const auto add = [&table](std::int64_t AId, TDateTime ABaixa, bool AFalecido) {
            table.Append();
            table.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(AId);
            table.FieldByName(QStringLiteral("ID_PESSOA"))->SetAsLargeInt(AId + 10);
            table.FieldByName(QStringLiteral("PESSOA"))
                ->SetAsString(QStringLiteral("MEMBRO %1").arg(AId + 10));
            table.FieldByName(QStringLiteral("DATA_BAIXA"))->SetAsDateTime(ABaixa);
            table.FieldByName(QStringLiteral("IS_FALECIDO"))->SetAsBoolean(AFalecido);
            table.Post();
        };
        // A zero date is what the tests later read back as an open member; member 33 is deceased
        // and also open.
        add(31, TDateTime(0), false);
        add(32, EncodeDate(2024, 10, 10), false);
        add(33, TDateTime(0), true);
    }
    TDateTime dataBaixa(std::int64_t AId, std::int64_t *ABaixa = nullptr) const
    {
        TMemTable &table = dependentes->DataSetInfo();
        // Filtering is turned off so every member row can be located, whatever filter the form
        // left on the shared table.
        table.SetFiltered(false);
        // An id that cannot be located is recorded as a test failure.
        EXPECT_TRUE(table.Locate(QStringLiteral("ID"), TFieldValue(AId)));
        if (ABaixa)
            *ABaixa = table.FieldByName(QStringLiteral("LISTA_BAIXA_CONTRATO"))->AsLargeInt();
        return table.FieldByName(QStringLiteral("DATA_BAIXA"))->AsDateTime();
    }
    void setPeriodoData(const QString &AData)
    {
        // The period's contract date is typed as dd/MM/yyyy text, and the wait lets any handlers
        // that react to it run before the next step.
        periodo->DateEditDataContrato->setText(AData);
        waitIdle();
    }
    void novoPlano()
    {
        // Presses the plan form's "new" button. The assertion checks that the form left its list
        // tab; as an ASSERT inside a helper, it ends only this helper.
        form->executeNovo(form->SpeedButtonNovo);
        waitIdle();
        ASSERT_FALSE(form->IsListTabActive());
    }
    void choose(const char *AControl, const QString &AId)
    {
        // Finds the presenter's item control by name and sets its value as if picked. The id is
        // passed as text, and "0" clears the choice.
        planos->FindItemControl(QLatin1String(AControl))->SetValueControl(AId);
        waitIdle();
    }
    void salvar()
    {
        // Messages are cleared first, so tests read only what this save produced.
        dialogs.clearMessages();
        form->SpeedButtonSalvar->click();
        waitIdle();
    }
    void loadContrato()
    {
        // Points the presenter at contract 9, loads its plans into the dataset from the route
        // registered in SetUp, then fills the form's list of rows.
        planos->IdPrincipal = 9;
        planos->findByFilterToDataSet();
        form->executeFillDadosSubCadastro(true);
        waitIdle();
    }

    // Declared first, so it is constructed before and destroyed after every presenter and form
    // below; members are destroyed in reverse declaration order.
    ApplicationGuard application;
    DemoBackend demo { QStringLiteral(ZUNTA_SOURCE_DIR "/fake-backend/seed.json") };
    // Initialised from demo's back end, which works because demo is declared, and so constructed,
    // earlier.
    FakeConnection fake { demo.backend() };
    ScriptedDialogs dialogs;
    // The contract, member and link presenters are owned here. They are declared before the forms
    // and so outlive them, even without TearDown's explicit resets.
    std::unique_ptr<TContratoPresenter> contrato = TBasePresenter::Create<TContratoPresenter>();
    std::unique_ptr<TDependenteContratoPresenter> dependentes
        = TBasePresenter::Create<TDependenteContratoPresenter>();
    std::unique_ptr<TPlanoDependenteContratoPresenter> links
        = TBasePresenter::Create<TPlanoDependenteContratoPresenter>();
    std::unique_ptr<TFormSubCadastroPlanoPeriodoContrato> form;
    std::unique_ptr<TFormSubCadastroPeriodoContrato> periodo;
    // Ids of saved member links that the form lists for removal, as text such as "801".
    QStringList removidosLinks;
    TPlanoPeriodoContratoPresenter *planos = nullptr;
    // Ids of removed plans as text, such as "811", filled through the presenter's removal list.
    QStringList removidos;
    QList<std::int64_t> adicionados;
    QList<std::int64_t> excluidos;
    // Counts calls of the contract totaliser callback.
    int totais = 0;
};

// Choosing an insurer's plan proposes the end one year after the period's contract date and
// the end-of-contract reason; another plan leaves both.
struct SeguradoraCase
{
    const char *name;
    const char *plano;
    // Dates are dd/MM/yyyy as the date edits show them; an empty dataFinal or motivo means that
    // field is expected to stay empty.
    const char *dataContrato;
    const char *dataFinal;
    const char *motivo;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const SeguradoraCase &row, std::ostream *out)
{
    *out << row.name;
}

const SeguradoraCase kSeguradoraCases[] = {
    { "InsurerPlanEndsAYearOn", "1150", "15/03/2024", "15/03/2025", "FINAL DE CONTRATO" },
    { "LeapDayEndsOnTheLastOfFebruary", "1150", "29/02/2024", "28/02/2025", "FINAL DE CONTRATO" },
    { "OtherPlanLeavesBoth", "700", "15/03/2024", "", "" },
};

class SeguradoraTest : public PlanoPeriodoContratoTest,
                       public ::testing::WithParamInterface<SeguradoraCase>
{
};

TEST_P(SeguradoraTest, ChosenPlanFillsValuesAndInsurerDefaults)
{
    const SeguradoraCase &c = GetParam();
    // The period date is set before the plan is chosen, because the proposed end date is counted
    // from it.
    setPeriodoData(QString::fromUtf8(c.dataContrato));
    novoPlano();
    choose("EditPlano", QString::fromUtf8(c.plano));
    EXPECT_EQ(form->IdPlano(), QString::fromUtf8(c.plano).toLongLong());
    EXPECT_FALSE(form->EditValorPlano->text().isEmpty());
    EXPECT_EQ(form->DateEditDataFinal->text(), QString::fromUtf8(c.dataFinal));
    EXPECT_EQ(form->EditMotivo->text(), QString::fromUtf8(c.motivo));

    // Second half: emptying the edit and choosing id "0" must reset the plan id and its value.
    form->EditPlano->clear();
    choose("EditPlano", QStringLiteral("0"));
    EXPECT_EQ(form->IdPlano(), 0);
    EXPECT_EQ(form->EditValorPlano->text(), QString());
}

// Test names come from each case's name, for example LeapDayEndsOnTheLastOfFebruary.
INSTANTIATE_TEST_SUITE_P(Plano,
                         SeguradoraTest,
                         ::testing::ValuesIn(kSeguradoraCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The insurer's plan chosen while the end-of-contract reason cannot be read: the failure is told as
// itself, and the plan is chosen with its values and end date, without a reason.
TEST_F(PlanoPeriodoContratoTest, AReasonThatCouldNotBeReadIsToldAndThePlanStillChosen)
{
    // Reading reasons now fails with status 500 and this body. Messages are cleared after
    // novoPlano so that the error is expected as the only message the choice produced.
    demo.backend().on("GET", "/motivo", FakeReply::text("ERROR:Falha ao consultar o banco.", 500));
    setPeriodoData(QStringLiteral("15/03/2024"));
    novoPlano();
    dialogs.clearMessages();
    choose("EditPlano", QStringLiteral("1150"));
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("ERROR:Falha ao consultar o banco.") });
    EXPECT_EQ(form->IdPlano(), 1150);
    EXPECT_FALSE(form->EditValorPlano->text().isEmpty());
    // The end date is still counted from 15/03/2024, so the failed read affects only the reason.
    EXPECT_EQ(form->DateEditDataFinal->text(), QStringLiteral("15/03/2025"));
    EXPECT_TRUE(form->EditMotivo->text().isEmpty());
}

// Opening a stored insurer's plan shows its own end date and reason: an open plan stays open.
TEST_F(PlanoPeriodoContratoTest, StoredInsurerPlanKeepsItsOwnEmptyEnd)
{
    // Serves row 811 with insurer plan 1150 and neither end date nor reason, so that opening it
    // can be told apart from the one-year default a fresh choice applies.
    demo.backend().on(
        "GET",
        "/plano-periodo-contrato/contrato/9",
        FakeReply::json(R"({"total":1,"pages":1,"listHelper":[)"
                        R"({"id":811,"idPeriodoContrato":701,"idPlano":1150,)"
                        R"("plano":"PLANO SEGURADORA VIDA","isPlanoSeguradora":true,)"
                        R"("primeiroVencimento":"2024-04-15T00:00:00.000Z","parcelaInicial":1,)"
                        R"("idColaborador":500}]})"));
    setPeriodoData(QStringLiteral("15/03/2024"));
    loadContrato();
    const auto rows
        = form->VertScrollBoxDados->content()->findChildren<TPlanoPeriodoContratoFrameAdapter *>();
    ASSERT_EQ(rows.size(), 1);
    rows.first()->SpeedButtonEdit->click();
    waitIdle();
    EXPECT_EQ(form->IdPlano(), 1150);
    // A fresh choice would propose 15/03/2025 here; a stored row keeps its own empty end.
    EXPECT_EQ(form->DateEditDataFinal->text(), QString());
    EXPECT_EQ(form->EditMotivo->text(), QString());
}

// The reason text of a plan save marks the occurrence the contract save must register.
struct MotivoCase
{
    const char *name;
    const char *inicial; // the reason shown when the row was loaded
    const char *motivo; // the reason at the save
    // The marks expected after the second save; the first save always leaves cancellation on and
    // suspension off.
    bool cancelamento;
    bool suspensao;
};

void PrintTo(const MotivoCase &row, std::ostream *out)
{
    *out << row.name;
}

// Before each case a first save with "CANCELAMENTO A PEDIDO" left cancellation set.
const MotivoCase kMotivoCases[] = {
    { "CancellationOnly", "", "CANCELAMENTO POR INADIMPLÊNCIA", true, false },
    { "SuspensionOnly", "", "PARALISAÇÃO TEMPORÁRIA", false, true },
    { "Both", "", "CANCELAMENTO APÓS PARALISAÇÃO", true, true },
    { "FinalChangesNeither", "", "FINAL DE CONTRATO SEM CANCELAMENTO", true, false },
    { "UnchangedKeepsThem", "PARALISAÇÃO TEMPORÁRIA", "PARALISAÇÃO TEMPORÁRIA", true, false },
    { "EmptiedKeepsThem", "PARALISAÇÃO TEMPORÁRIA", "", true, false },
};

class MotivoTest : public PlanoPeriodoContratoTest, public ::testing::WithParamInterface<MotivoCase>
{
};

TEST_P(MotivoTest, ReasonTextSetsTheOccurrenceMarks)
{
    const MotivoCase &c = GetParam();
    novoPlano();
    // First save: this reason must set cancellation and leave suspension off, as the asserts check
    // before the case runs.
    form->EditMotivo->setText(QStringLiteral("CANCELAMENTO A PEDIDO"));
    form->beforeSave();
    ASSERT_TRUE(form->IsMotivoCancelamento());
    ASSERT_FALSE(form->IsMotivoSuspensao());

    // The case's initial reason is put in the field before afterFillForm, as a loaded row would
    // show it, and is then replaced by the reason to save.
    form->EditMotivo->setText(QString::fromUtf8(c.inicial));
    form->afterFillForm();
    form->EditMotivo->setText(QString::fromUtf8(c.motivo));
    form->beforeSave();
    EXPECT_EQ(form->IsMotivoCancelamento(), c.cancelamento);
    EXPECT_EQ(form->IsMotivoSuspensao(), c.suspensao);
}

INSTANTIATE_TEST_SUITE_P(Plano,
                         MotivoTest,
                         ::testing::ValuesIn(kMotivoCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A contract opened or started in the same window, or a contract save, starts without the
// last contract's marks and end date.
TEST_F(PlanoPeriodoContratoTest, NextContractStartsWithoutTheMarks)
{
    // Two ways of clearing are checked in turn: clearing the whole sub-form, and resetting the
    // end-date flag. Each must also drop both marks and the updated end date.
    for (const auto &limpar :
         std::vector<std::function<void()>> { [this] { form->ClearSubForm(true, true); },
                                              [this] { form->SetIsDataFinalDiferente(false); } }) {
        novoPlano();
        // This reason sets both marks, and the typed end date sets the flag, so each clearing way
        // has all three states to undo.
        form->EditMotivo->setText(QStringLiteral("CANCELAMENTO APÓS PARALISAÇÃO"));
        form->DateEditDataFinal->setText(QStringLiteral("31/12/2025"));
        form->beforeSave();
        ASSERT_TRUE(form->IsMotivoCancelamento() && form->IsMotivoSuspensao());
        ASSERT_TRUE(form->IsDataFinalDiferente());
        limpar();
        EXPECT_FALSE(form->IsMotivoCancelamento());
        EXPECT_FALSE(form->IsMotivoSuspensao());
        EXPECT_FALSE(form->IsDataFinalDiferente());
        EXPECT_EQ(form->DataFinalAtualizada(), 0);
        // Returning to the list lets the next round's novoPlano start from the same state as the
        // first.
        form->SpeedButtonRetornar->click();
        waitIdle();
    }
}

TEST_F(PlanoPeriodoContratoTest, ChangedEndDateIsOfferedToMembersWithoutOne)
{
    loadContrato();
    auto rows
        = form->VertScrollBoxDados->content()->findChildren<TPlanoPeriodoContratoFrameAdapter *>();
    ASSERT_EQ(rows.size(), 1);
    // Opens stored row 811 for editing; the assert checks the form left its list tab.
    rows.first()->SpeedButtonEdit->click();
    waitIdle();
    ASSERT_FALSE(form->IsListTabActive());
    form->DateEditDataFinal->setText(QStringLiteral("31/12/2025"));
    // The answer is queued before the save, because the question is asked during the click.
    dialogs.answerQuestion(kYes);
    salvar();
    ASSERT_TRUE(dialogs.messageTexts().contains(kPerguntaDataFinal))
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_FALSE(dialogs.messageTexts().contains(kPerguntaPlanoNovo));
    std::int64_t baixa = 0;
    // Member 31, open and alive, takes the plan's end date and the contract-finalisation id from
    // the member presenter. That id must not be zero.
    EXPECT_EQ(dataBaixa(31, &baixa), EncodeDate(2025, 12, 31));
    EXPECT_EQ(baixa, dependentes->findIdBaixaFinalizacaoContrato());
    EXPECT_NE(baixa, 0);
    // Member 32 already had an end date and keeps 10/10/2024.
    EXPECT_EQ(dataBaixa(32), EncodeDate(2024, 10, 10));
    EXPECT_EQ(dataBaixa(33), 0) << "a deceased member is left alone";
    EXPECT_GE(totais, 1);
    // Unlike FidelityDefaultsOnlyWhenEmpty, the fidelity field was empty here and is expected to
    // read "180" after the save.
    EXPECT_EQ(periodo->EditFidelidade->text(), QStringLiteral("180"));
}

// A new plan without end date on a saved contract reopens every living member; on a contract
// never saved nothing is asked.
TEST_F(PlanoPeriodoContratoTest, NewPlanOnSavedContractReopensTheMembers)
{
    // Contract id 0 stands for a contract never saved, and 9 for a saved one. Only the second
    // round must ask the new-plan question; neither round may ask the end-date one.
    for (const std::int64_t idContrato : { 0, 9 }) {
        contrato->IdRegistro = idContrato;
        novoPlano();
        choose("EditPlano", QStringLiteral("700"));
        choose("EditColaborador", QStringLiteral("500"));
        dialogs.answerQuestion(kYes);
        salvar();
        EXPECT_EQ(dialogs.messageTexts().contains(kPerguntaPlanoNovo), idContrato == 9)
            << dialogs.messageTexts().join(u'|').toStdString();
        EXPECT_FALSE(dialogs.messageTexts().contains(kPerguntaDataFinal));
    }
    EXPECT_EQ(dataBaixa(31), 0);
    // Starts at -1 so the check below can only pass when the helper copied a zero from the row.
    std::int64_t baixa = -1;
    // Member 32's end date of 10/10/2024 and its LISTA_BAIXA_CONTRATO are both cleared after the
    // yes answer.
    EXPECT_EQ(dataBaixa(32, &baixa), 0);
    EXPECT_EQ(baixa, 0);
    EXPECT_EQ(dataBaixa(33), 0);
}

TEST_F(PlanoPeriodoContratoTest, FidelityDefaultsOnlyWhenEmpty)
{
    // A fidelity value typed before the save must survive it, unlike the "180" filled into an
    // empty field.
    periodo->EditFidelidade->setText(QStringLiteral("90"));
    novoPlano();
    choose("EditPlano", QStringLiteral("700"));
    choose("EditColaborador", QStringLiteral("500"));
    salvar();
    EXPECT_TRUE(dialogs.messageTexts().contains(kSuccess))
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(periodo->EditFidelidade->text(), QStringLiteral("90"));
}

TEST_F(PlanoPeriodoContratoTest, RemovingAPlanTakesItsContractServices)
{
    loadContrato();
    // Runs deferred deletions before searching, so a removed row's frame is no longer found;
    // returns null when no row is left.
    auto row = [this] {
        FlushDeletes();
        const auto rows = form->VertScrollBoxDados->content()
                              ->findChildren<TPlanoPeriodoContratoFrameAdapter *>();
        return rows.isEmpty() ? nullptr : rows.first();
    };
    // Without the remove right, the warning is expected and neither callback nor removal list may
    // be touched, even with a yes queued.
    form->FPermissionRemover = false;
    dialogs.answerQuestion(kYes);
    row()->SpeedButtonRemove->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts().last(),
              QStringLiteral("WARNING:Seu usuário não possui permissão neste recurso."));
    EXPECT_TRUE(excluidos.isEmpty());
    EXPECT_TRUE(removidos.isEmpty());

    form->FPermissionRemover = true;
    dialogs.answerQuestion(kYes);
    row()->SpeedButtonRemove->click();
    waitIdle();
    // With the right, plan 700's services are dropped through the callback, plan row "811" is
    // listed for removal and its frame disappears.
    EXPECT_EQ(excluidos, QList<std::int64_t> { 700 });
    EXPECT_EQ(removidos, QStringList { "811" });
    EXPECT_EQ(row(), nullptr);
}

// --- Member check-list ------------------------------------------------------------------------

// Links of plan 811 read from the back end: members 41 (link 801) and 42 (link 802).
const char *const kLinksPlano811
    = R"({"total":2,"pages":1,"listHelper":[)"
      R"({"id":801,"idPlanoPeriodoContrato":811,"idPessoa":41,"dependente":"MEMBRO 41",)"
      R"("idPlano":700,"primeiroVencimento":"2024-04-15T00:00:00.000Z",)"
      R"("dataInicial":"2024-03-15T00:00:00.000Z"},)"
      R"({"id":802,"idPlanoPeriodoContrato":811,"idPessoa":42,"dependente":"MEMBRO 42",)"
      R"("idPlano":700,"primeiroVencimento":"2024-04-15T00:00:00.000Z",)"
      R"("dataInicial":"2024-03-15T00:00:00.000Z"}]})";

class PlanoDependenteChecklistTest : public PlanoPeriodoContratoTest
{
protected:
    // Keeps only the plan-member frames among the scroll box's controls, in control order.
    QList<TPlanoDependenteContratoFrameAdapter *> linhas() const
    {
        QList<TPlanoDependenteContratoFrameAdapter *> found;
        for (QWidget *control : form->VertScrollBoxPlanoDependenteContrato->controls())
            if (auto *row = qobject_cast<TPlanoDependenteContratoFrameAdapter *>(control))
                found << row;
        return found;
    }
    TPlanoDependenteContratoFrameAdapter *linha(std::int64_t AIdPessoa) const
    {
        for (auto *row : linhas())
            if (row->IdPessoa == AIdPessoa)
                return row;
        // A missing person is recorded as a failure and null is returned.
        ADD_FAILURE() << "no row for " << AIdPessoa;
        return nullptr;
    }
    // The contract's links of the plan: "<person>:<id>:<off>" sorted.
    QStringList linksContrato() const
    {
        QStringList found;
        TMemTable &table = links->DataSetInfo();
        table.SetFiltered(false);
        // Every link row is read with the filter off. For example, "43:0:1" is person 43 with no
        // saved link id, switched off; the boolean prints as 0 or 1.
        for (table.First(); !table.Eof(); table.Next())
            found << QStringLiteral("%1:%2:%3")
                         .arg(table.FieldByName(QStringLiteral("ID_PESSOA"))->AsLargeInt())
                         .arg(table.FieldByName(QStringLiteral("ID"))->AsLargeInt())
                         .arg(table.FieldByName(QStringLiteral("IS_DESATIVADO"))->AsBoolean());
        // Sorted, so comparisons do not depend on row order.
        found.sort();
        return found;
    }
    // Saves, reopens the first list row and saves again. Tests use it to check that a second save
    // neither duplicates links nor lists a removal twice.
    void salvarDuasVezes()
    {
        salvar();
        ASSERT_TRUE(dialogs.messageTexts().contains(kSuccess))
            << dialogs.messageTexts().join(u'|').toStdString();
        const auto rows = form->VertScrollBoxDados->content()
                              ->findChildren<TPlanoPeriodoContratoFrameAdapter *>();
        ASSERT_FALSE(rows.isEmpty());
        rows.first()->SpeedButtonEdit->click();
        waitIdle();
        salvar();
        ASSERT_TRUE(dialogs.messageTexts().contains(kSuccess))
            << dialogs.messageTexts().join(u'|').toStdString();
    }
};

TEST_F(PlanoDependenteChecklistTest, NewPlanCoversEveryMemberFromToday)
{
    novoPlano();
    choose("EditPlano", QStringLiteral("700"));
    choose("EditColaborador", QStringLiteral("500"));
    // Builds the check-list for the chosen plan; each of the three members must be ticked, with
    // today as the start date.
    form->prepararPlanoDependenteContrato();
    const auto rows = linhas();
    ASSERT_EQ(rows.size(), 3);
    for (auto *row : rows) {
        EXPECT_TRUE(row->CheckBoxIsAtivo->isChecked());
        EXPECT_EQ(row->DateEditDataInicial->date(), Date());
    }
    salvarDuasVezes();
    // After both saves the three links exist for persons 41 to 43, still with id 0 and switched
    // on.
    EXPECT_EQ(linksContrato(), (QStringList { "41:0:0", "42:0:0", "43:0:0" }));
}

TEST_F(PlanoDependenteChecklistTest, SavedPlanOffersTheUncoveredMemberSwitchedOff)
{
    // Serves plan 811's saved links for persons 41 and 42, so person 43 is the only uncovered
    // member.
    demo.backend().on("GET",
                      "/plano-dependente-contrato/plano-periodo-contrato/811",
                      FakeReply::json(kLinksPlano811));
    loadContrato();
    const auto rows
        = form->VertScrollBoxDados->content()->findChildren<TPlanoPeriodoContratoFrameAdapter *>();
    ASSERT_EQ(rows.size(), 1);
    rows.first()->SpeedButtonEdit->click();
    waitIdle();
    form->prepararPlanoDependenteContrato();
    ASSERT_EQ(linhas().size(), 3);
    EXPECT_TRUE(linha(41)->CheckBoxIsAtivo->isChecked());
    EXPECT_TRUE(linha(42)->CheckBoxIsAtivo->isChecked());
    // The uncovered member is offered switched off.
    EXPECT_FALSE(linha(43)->CheckBoxIsAtivo->isChecked());

    // The ticks are the plan's own until it is saved: unticked and ticked back, nothing is removed.
    linha(41)->CheckBoxIsAtivo->setChecked(false);
    // Unticking a row and pressing the untick and tick handlers before the plan is saved must list
    // no saved link for removal.
    form->ButtonDesmarcarClick();
    EXPECT_TRUE(removidosLinks.isEmpty()) << "nothing before the plan is saved";
    form->ButtonMarcarClick();
    // Person 43 is left off, so it is saved as a link with no id, switched off.
    linha(43)->CheckBoxIsAtivo->setChecked(false);
    salvarDuasVezes();
    EXPECT_TRUE(removidosLinks.isEmpty());
    EXPECT_EQ(linksContrato(), (QStringList { "41:801:0", "42:802:0", "43:0:1" }));

    // Unticked and saved (twice), each saved link is listed for removal once.
    const auto rows2
        = form->VertScrollBoxDados->content()->findChildren<TPlanoPeriodoContratoFrameAdapter *>();
    ASSERT_EQ(rows2.size(), 1);
    rows2.first()->SpeedButtonEdit->click();
    waitIdle();
    form->prepararPlanoDependenteContrato();
    // All rows unticked and saved twice must list links 801 and 802 once each, and switch every
    // link off.
    form->ButtonDesmarcarClick();
    salvarDuasVezes();
    // Sorted because the order of removal is not asserted.
    removidosLinks.sort();
    EXPECT_EQ(removidosLinks, (QStringList { "801", "802" })) << "each saved link once";
    EXPECT_EQ(linksContrato(), (QStringList { "41:801:1", "42:802:1", "43:0:1" }));
}

// --- Signature picture ------------------------------------------------------------------------

class AssinaturaPlanoTest : public PlanoPeriodoContratoTest
{
protected:
    void SetUp() override
    {
        // Runs the base SetUp first, so planos exists before the view is bound to it and to plan
        // 811 through the chained setters.
        PlanoPeriodoContratoTest::SetUp();
        view.reset(TFormBase::Create<TFormSubViewPlanoPeriodoContratoAssinatura>());
        view->SetPresenter(planos).SetIdPlanoPeriodoContrato(811);
        // Unhosted, the view's closing is only counted.
        view->ProcCloseForm = [this] { ++fechado; };
    }
    void TearDown() override
    {
        // The view is destroyed before the base fixture releases the forms and the presenter it
        // points at.
        view.reset();
        PlanoPeriodoContratoTest::TearDown();
    }
    QString arquivo(const QString &ANome, bool AImagem)
    {
        // The name alone decides the suffix; AImagem decides whether the content is an 8x4 blue
        // PNG or plain text, so suffix and content can disagree on purpose.
        const QString caminho = pasta.filePath(ANome);
        if (AImagem) {
            QImage picture(8, 4, QImage::Format_RGB32);
            picture.fill(Qt::blue);
            picture.save(caminho, "PNG");
        } else {
            QFile file(caminho);
            file.open(QIODevice::WriteOnly);
            file.write("não é imagem");
        }
        return caminho;
    }
    int posts()
    {
        int count = 0;
        // Each matching recorded request adds one, since the boolean converts to 0 or 1.
        for (const RecordedRequest &request : demo.backend().requests())
            count
                += request.method == "POST" && request.path == "/plano-periodo-contrato/assinatura";
        return count;
    }

    // Temporary folder for the chosen files, removed with them when the fixture ends.
    QTemporaryDir pasta;
    std::unique_ptr<TFormSubViewPlanoPeriodoContratoAssinatura> view;
    // Counts the view's close calls, because the view is not hosted anywhere.
    int fechado = 0;
};

// Plan 811 without a picture, or whose picture cannot be read: the view opens empty (a failed read
// told first), and "Gravar" there sends nothing: no stored signature is wiped by an empty one.
struct TCasoAssinaturaVazia
{
    const char *Nome;
    // HTTP status and body of the signature read; Mensagens lists the expected messages in order.
    int Status;
    const char *Resposta;
    QStringList Mensagens;
};

void PrintTo(const TCasoAssinaturaVazia &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

class AssinaturaVaziaTest : public AssinaturaPlanoTest,
                            public ::testing::WithParamInterface<TCasoAssinaturaVazia>
{
};

TEST_P(AssinaturaVaziaTest, TheViewOpensEmptyAndSendsNoPicture)
{
    demo.backend().on("GET",
                      "/plano-periodo-contrato/assinatura/811",
                      FakeReply::text(GetParam().Resposta, GetParam().Status));
    // Every question is answered yes, so only the empty picture can keep "Gravar" from sending.
    dialogs.answerAllQuestions(kYes);
    form->SetIdPlanoPeriodoContrato(811);
    // The view shows once the read is over: look for it until it does, then press "Gravar".
    bool vista = false;
    // The timers can fire only while abrirAssinatura runs its own event loop; vista is checked
    // after that call returns.
    QTimer procura;
    QObject::connect(&procura, &QTimer::timeout, form.get(), [&vista, &procura] {
        for (QWidget *widget : QApplication::allWidgets()) {
            auto *shown = dynamic_cast<TFormSubViewPlanoPeriodoContratoAssinatura *>(widget);
            // A view that is its own window is skipped, so only a view shown inside a host is
            // driven.
            if (shown && shown->LayoutBackground && shown->LayoutBackground->isVisible()
                && shown->LayoutBackground->window() != shown) {
                procura.stop();
                vista = true;
                // The shown view must hold no picture. "Gravar" is pressed with it empty, then the
                // close handler is called directly.
                EXPECT_TRUE(shown->ImageAssinatura->bitmap().isNull());
                shown->RectangleGravar->click();
                shown->SpeedButtonClose->OnClick(shown->SpeedButtonClose);
                return;
            }
        }
    });
    procura.start(10);
    // If no view is found within 5 seconds, the failure is recorded and every signature view is
    // closed, so abrirAssinatura returns instead of hanging.
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, form.get(), [] {
        ADD_FAILURE() << "the signature view was left open";
        for (QWidget *widget : QApplication::allWidgets())
            if (auto *shown = dynamic_cast<TFormSubViewPlanoPeriodoContratoAssinatura *>(widget))
                shown->SpeedButtonClose->OnClick(shown->SpeedButtonClose);
    });
    safety.start(5000);
    form->abrirAssinatura();
    EXPECT_TRUE(vista);
    // NoPictureStored expects only the warning from "Gravar"; ReadFails expects the read error
    // first, then the same warning.
    EXPECT_EQ(dialogs.messageTexts(), GetParam().Mensagens);
    EXPECT_EQ(posts(), 0);
}

// The warning "Gravar" is expected to give when the picture is empty.
const QString kAssinaturaVazia
    = QStringLiteral("WARNING:O campo Assinatura não possui um valor válido.");

const TCasoAssinaturaVazia kCasosAssinaturaVazia[] = {
    { "NoPictureStored", 200, "", { kAssinaturaVazia } },
    { "ReadFails", 500, "ERROR:Falha interna.", { "ERROR:Falha interna.", kAssinaturaVazia } },
};

INSTANTIATE_TEST_SUITE_P(Leituras,
                         AssinaturaVaziaTest,
                         ::testing::ValuesIn(kCasosAssinaturaVazia),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

TEST_F(AssinaturaPlanoTest, GravarSendsThePictureAndClosesOnlyWhenAccepted)
{
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    view->ImageAssinatura->setBitmap(picture);

    // Each answer is queued for the click that follows. A no must send nothing.
    dialogs.answerQuestion(kNo);
    view->RectangleGravarClick();
    EXPECT_EQ(posts(), 0) << "a no sends nothing";

    // The back end refuses with status 400: one POST is made, the view stays open and shows the
    // refusal.
    demo.backend().on("POST",
                      "/plano-periodo-contrato/assinatura",
                      FakeReply::text("WARNING:Plano não localizado.", 400));
    dialogs.answerQuestion(kYes);
    view->RectangleGravarClick();
    EXPECT_EQ(posts(), 1);
    EXPECT_EQ(fechado, 0) << "a refusal leaves the view open";
    EXPECT_EQ(dialogs.messageTexts().last(), QStringLiteral("WARNING:Plano não localizado."));

    // On success a second POST is made and the view closes once.
    demo.backend().on("POST",
                      "/plano-periodo-contrato/assinatura",
                      FakeReply::text("SUCCESSAssinatura gravada.", 200));
    dialogs.answerQuestion(kYes);
    view->RectangleGravarClick();
    EXPECT_EQ(posts(), 2);
    EXPECT_EQ(fechado, 1);
    const auto request = demo.backend().last("POST", "/plano-periodo-contrato/assinatura");
    ASSERT_TRUE(request);
    const QJsonObject body
        = QJsonDocument::fromJson(QByteArray::fromStdString(request->body)).object();
    EXPECT_EQ(body.value(QStringLiteral("id")).toInteger(), 811);
    // The picture comes back whole from what was sent.
    QImage sent;
    // The sent text is decoded to bytes and loaded as an image; its 8x4 size must match the
    // picture that was set.
    ASSERT_TRUE(sent.loadFromData(TPictureText::ToBytes(
        TPictureText::Decode(body.value(QStringLiteral("assinatura")).toString()))));
    EXPECT_EQ(sent.size(), picture.size());
}

// "Gravar" and "Excluir" write on a worker under the view's busy sign, both held meanwhile. A close
// pressed while the back end holds the write closes the view at once; the write, already sent, is
// not sent again, and its reply reaches nothing: no message, no second close.
TEST_F(AssinaturaPlanoTest, ACloseDuringTheWriteClosesOnceAndItsReplyReachesNothing)
{
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    view->ImageAssinatura->setBitmap(picture);
    struct Caso
    {
        const char *nome;
        const char *metodo;
        const char *caminho;
        TRectangle *botao;
    };
    for (const Caso &c :
         { Caso { "Gravar", "POST", "/plano-periodo-contrato/assinatura", view->RectangleGravar },
           Caso { "Excluir",
                  "DELETE",
                  "/plano-periodo-contrato/assinatura/811",
                  view->RectangleExcluir } }) {
        SCOPED_TRACE(c.nome);
        fechado = 0;
        // Holds the reply to this method and path until release, while other requests are
        // answered, so the write stays pending.
        HeldReply held(demo.backend(),
                       c.metodo,
                       c.caminho,
                       FakeReply::text("SUCCESSAssinatura gravada."),
                       HeldReply::TOthers::Answered);
        bool retida = false;
        QTimer vigia;
        // Polls every 2 ms until the request is recorded. It then notes whether the view is busy
        // with its three buttons disabled, clears messages, presses close and releases the held
        // reply.
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            if (demo.backend().count(c.metodo, c.caminho) == 0)
                return;
            vigia.stop();
            retida = view->IsBusy() && !view->RectangleGravar->isEnabled()
                && !view->RectangleExcluir->isEnabled() && !view->RectangleAssinatura->isEnabled();
            dialogs.clearMessages();
            view->SpeedButtonClose->OnClick(view->SpeedButtonClose);
            held.release();
        });
        vigia.start(2);
        // Requests are cleared before the click so the count starts at zero for each case.
        demo.backend().clearRequests();
        dialogs.answerQuestion(kYes);
        // The click returns only after the write ends, which lets the poll run meanwhile.
        c.botao->click();
        EXPECT_TRUE(retida) << "the view was not busy with its buttons held while it wrote";
        EXPECT_EQ(fechado, 1);
        EXPECT_TRUE(dialogs.messageTexts().isEmpty())
            << dialogs.messageTexts().join(u'|').toStdString();
        // One request exactly: the close did not send the write again.
        EXPECT_EQ(demo.backend().count(c.metodo, c.caminho), 1u);
        EXPECT_FALSE(view->IsBusy());
        // After the write the view is idle and both buttons are enabled again, ready for the next
        // case.
        EXPECT_TRUE(view->RectangleGravar->isEnabled() && view->RectangleExcluir->isEnabled());
    }
}

// A file is taken as a signature by its suffix in any case, and only when it is a picture.
TEST_F(AssinaturaPlanoTest, ChosenFileMustBeAJpegOrPngPicture)
{
    const QString aviso = QStringLiteral(
        "WARNING:Extensão de arquivo inválido.\r\nFormatos aceitos: .jpg, .jpeg e .png");
    struct Caso
    {
        const char *nome;
        bool imagem;
        bool aceito;
    };
    // A picture under a .txt suffix, a picture under a double suffix ending in .txt, and a .png
    // holding text are all refused; an upper-case .PNG picture is accepted.
    for (const Caso &c : { Caso { "contrato.txt", true, false },
                           Caso { "a.png.txt", true, false },
                           Caso { "falsa.png", false, false },
                           Caso { "FOTO.PNG", true, true } }) {
        SCOPED_TRACE(c.nome);
        // The picture is emptied each round, so acceptance shows as a non-null bitmap.
        view->ImageAssinatura->setBitmap(QImage());
        dialogs.clearMessages();
        dialogs.chooseOpenFile(arquivo(QString::fromLatin1(c.nome), c.imagem));
        view->ImageAssinaturaClick();
        EXPECT_EQ(!view->ImageAssinatura->bitmap().isNull(), c.aceito);
        EXPECT_EQ(dialogs.messageTexts(), c.aceito ? QStringList() : QStringList { aviso });
    }
    // An empty chosen path acts as a cancelled dialog, which must give no message; choosing files
    // never sends a POST.
    dialogs.chooseOpenFile(QString());
    view->ImageAssinaturaClick();
    EXPECT_TRUE(dialogs.messageTexts().isEmpty()) << "a cancelled dialog says nothing";
    EXPECT_EQ(posts(), 0);
}

} // namespace
