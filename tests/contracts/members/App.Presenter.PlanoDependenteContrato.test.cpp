/*
 * Checks the presenter for the plan links of contract members, along with the check-list row frame
 * that edits those links. The shared presenter contract suite runs against this presenter. A
 * parameterized test shows that the two filter flags pick one of three routes for a single read
 * and are cleared after it. Two service tests read links in pages of 400 until the announced pages
 * or an empty page end the read. The frame tests cover the activity tick box, the status colour
 * and the selection callback, and the write tests show how a row finds its own stored link or
 * appends a new one.
 */
#include "App.Presenter.PlanoDependenteContrato.h"

#include "App.Adapter.Frame.PlanoDependenteContrato.h"
#include "App.Lib.Application.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Theme.h"

#include "CheckBox.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "MemTable.h"
#include "Shapes.h"

#include "support/ApplicationGuard.h"
#include "support/FakeConnection.h"
#include "support/PresenterContract.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <string>

INSTANTIATE_TYPED_TEST_SUITE_P(PlanoDependenteContrato,
                               PresenterContract,
                               TPlanoDependenteContratoPresenter);

namespace {

// A page of links with ids from AFirst, announcing APages pages of 450 links in all.
std::string linkPage(int AFirst, int ACount, int APages)
{
    // Each row gets a comma before it except the first, so ACount 0 yields an empty listHelper
    // array; the empty-page test depends on that.
    std::string rows;
    for (int id = AFirst; id < AFirst + ACount; ++id) {
        if (!rows.empty())
            rows += ',';
        rows += R"({"id":)" + std::to_string(id) + R"(,"idPlano":25,"idPessoa":40})";
    }
    return R"({"total":450,"pages":)" + std::to_string(APages) + R"(,"listHelper":[)" + rows + "]}";
}

// One route case: the values of the two filter flags before a read, and the path that read must
// hit. The name becomes the test's suffix.
struct LinkRoute
{
    const char *name;
    bool byContrato;
    bool byPlanoPeriodo;
    const char *path;
};

class PlanoDependenteContratoRouteTest : public ::testing::TestWithParam<LinkRoute>
{
protected:
    FakeBackend backend;
    FakeConnection fake { backend };
    std::unique_ptr<TPlanoDependenteContratoPresenter> presenter
        = TBasePresenter::Create<TPlanoDependenteContratoPresenter>();
};

// The flags choose the route once: after the read, also a failed one, both are false again.
TEST_P(PlanoDependenteContratoRouteTest, FlagsChooseTheRouteForOneReadOnly)
{
    const LinkRoute &route = GetParam();
    // One page holding links 1 and 2, so a successful read leaves two records.
    backend.on("GET", route.path, FakeReply::json(linkPage(1, 2, 1)));
    presenter->IdPrincipal = 7;
    presenter->FilterIdContrato = route.byContrato;
    presenter->FilterIdPlanoPeriodo = route.byPlanoPeriodo;
    presenter->findByFilterToDataSet();
    const auto request = backend.last("GET", route.path);
    ASSERT_TRUE(request);
    // Every route reads pages of 400 and starts at page 1.
    EXPECT_EQ(request->param("limit"), "400");
    EXPECT_EQ(request->param("page"), "1");
    EXPECT_EQ(presenter->DataSetInfo().RecordCount(), 2);
    // A successful read clears both flags, so the next read goes by member unless they are set
    // again.
    EXPECT_FALSE(presenter->FilterIdContrato);
    EXPECT_FALSE(presenter->FilterIdPlanoPeriodo);

    presenter->FilterIdContrato = route.byContrato;
    presenter->FilterIdPlanoPeriodo = route.byPlanoPeriodo;
    // Registering the route again replaces its reply with a 500 error. The read must raise, and it
    // must still clear both flags.
    backend.on("GET", route.path, FakeReply::json(R"({"message":"ERROR:Falhou."})", 500));
    EXPECT_THROW(presenter->findByFilterToDataSet(), Exception);
    EXPECT_FALSE(presenter->FilterIdContrato);
    EXPECT_FALSE(presenter->FilterIdPlanoPeriodo);
}

// With both flags set, the contract route wins over the plan-period route. With neither flag set,
// the read goes by member id.
INSTANTIATE_TEST_SUITE_P(
    Routes,
    PlanoDependenteContratoRouteTest,
    ::testing::Values(
        LinkRoute { "ByContractWinsOverPlan", true, true, "/plano-dependente-contrato/contrato/7" },
        LinkRoute {
            "ByPlanOfPeriod", false, true, "/plano-dependente-contrato/plano-periodo-contrato/7" },
        LinkRoute { "ByMember", false, false, "/plano-dependente-contrato/dependente-contrato/7" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PlanoDependenteContratoServiceTest, ContractOfMoreLinksThanAPageReadsEveryPage)
{
    FakeBackend backend;
    FakeConnection fake { backend };
    // Page 1 answers links 1 to 400 and announces 2 pages; any other page answers links 401 to
    // 450. Together they make the 450 records the total announces.
    backend.on("GET", "/plano-dependente-contrato/contrato/7", [](const RecordedRequest &request) {
        return FakeReply::json(request.param("page") == "1" ? linkPage(1, 400, 2)
                                                            : linkPage(401, 50, 2));
    });
    auto presenter = TBasePresenter::Create<TPlanoDependenteContratoPresenter>();
    presenter->IdPrincipal = 7;
    presenter->FilterIdContrato = true;
    presenter->findByFilterToDataSet();
    const auto reads = backend.requests("GET", "/plano-dependente-contrato/contrato/7");
    // Exactly two reads, page 1 and then page 2, with the same limit.
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[1].param("page"), "2");
    EXPECT_EQ(reads[1].param("limit"), "400");
    TMemTable &table = presenter->DataSetInfo();
    EXPECT_EQ(table.RecordCount(), 450);
    // Link 450 comes only from page 2, so finding it shows that page 2 was appended to page 1 and
    // did not replace it.
    EXPECT_TRUE(table.Locate(QStringLiteral("ID"), TFieldValue(std::int64_t(450))));
}

// A back end announcing far more pages than it has: the read ends at its first empty page, and
// the contract opens with the links of the pages before it.
TEST(PlanoDependenteContratoServiceTest, ContractsLinksEndAtTheFirstEmptyPage)
{
    FakeBackend backend;
    FakeConnection fake { backend };
    backend.on("GET", "/plano-dependente-contrato/contrato/7", [](const RecordedRequest &request) {
        // A request without a page parameter counts as page 1.
        const int page = std::stoi(request.param("page").value_or("1"));
        // Pages 1 and 2 give two links each, with ids from page × 1000. Page 3 gives none. Every
        // page claims 2147483647 pages, so only the empty page can end the read.
        return FakeReply::json(linkPage(page * 1000, page < 3 ? 2 : 0, 2147483647));
    });
    auto presenter = TBasePresenter::Create<TPlanoDependenteContratoPresenter>();
    presenter->IdPrincipal = 7;
    presenter->FilterIdContrato = true;
    EXPECT_NO_THROW(presenter->findByFilterToDataSet());
    // Three requests: the two filled pages and the empty page that stops the loop. Only the four
    // links of the first two pages are kept.
    EXPECT_EQ(backend.count("GET", "/plano-dependente-contrato/contrato/7"), 3u);
    EXPECT_EQ(presenter->DataSetInfo().RecordCount(), 4);
}

class PlanoDependenteContratoFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The row is a child of host, which deletes it. The callback checks that it is told about
        // this very row and counts each call.
        row = new TPlanoDependenteContratoFrameAdapter(&host);
        row->ProcSelectParcela = [this](TFrameBaseAdapter *AFrame) {
            EXPECT_EQ(AFrame, row);
            ++selections;
        };
    }
    // The theme's expense colour; an unticked row's status rectangle must show it.
    TAlphaColor despesa() const
    {
        return TApplicationZunta::GetInstance().ThemeApp().ColorFinanceiro().TipoDespesa;
    }

    ApplicationGuard application;
    QWidget host;
    TPlanoDependenteContratoFrameAdapter *row = nullptr;
    int selections = 0;
};

TEST_F(PlanoDependenteContratoFrameTest, StartsTickedWithoutButtons)
{
    EXPECT_TRUE(row->CheckBoxIsAtivo->isChecked());
    EXPECT_TRUE(row->LayoutButtons->isHidden());
    // A ticked row shows this fixed colour, and ticking the box again brings the same colour back.
    EXPECT_EQ(row->RectangleColorStatus->fillColor(), TAlphaColor(0xFF708090));
    ASSERT_NE(row->FindItemControl(QStringLiteral("EditMotivo")), nullptr);
    // The reason edit carries the fixed filter value "09" from the moment it is created.
    EXPECT_EQ(row->FindItemControl(QStringLiteral("EditMotivo"))->ValueFixFilter,
              QStringLiteral("09"));
}

TEST_F(PlanoDependenteContratoFrameTest, UntickingClearsAndDisablesDatesAndReason)
{
    row->DateEditDataInicial->setText(QStringLiteral("01/02/2026"));
    row->DateEditDataFinal->setText(QStringLiteral("01/03/2026"));
    row->EditMotivo->setText(QStringLiteral("FINAL DE CONTRATO"));
    // Unticking calls the selection callback once, empties both dates and the reason, and disables
    // all three.
    row->CheckBoxIsAtivo->setChecked(false);
    EXPECT_EQ(selections, 1);
    EXPECT_TRUE(row->DateEditDataInicial->isEmpty());
    EXPECT_TRUE(row->DateEditDataFinal->isEmpty());
    EXPECT_TRUE(row->EditMotivo->text().isEmpty());
    EXPECT_FALSE(row->DateEditDataInicial->isEnabled());
    EXPECT_FALSE(row->DateEditDataFinal->isEnabled());
    EXPECT_FALSE(row->EditMotivo->isEnabled());
    EXPECT_EQ(row->RectangleColorStatus->fillColor(), despesa());

    row->CheckBoxIsAtivo->setChecked(true);
    EXPECT_EQ(selections, 2);
    EXPECT_EQ(row->RectangleColorStatus->fillColor(), TAlphaColor(0xFF708090));
    EXPECT_TRUE(row->DateEditDataInicial->isEnabled());
    EXPECT_TRUE(row->EditMotivo->isEnabled());
    EXPECT_TRUE(row->DateEditDataInicial->isEmpty()) << "ticking again brings no dates back";
}

TEST_F(PlanoDependenteContratoFrameTest, NaoVerificarSelecaoSilencesOneChangeOnly)
{
    // The flag silences the callback for the next change only and is reset by that change, so the
    // following change reports again.
    row->NaoVerificarSelecao = true;
    row->CheckBoxIsAtivo->setChecked(false);
    EXPECT_EQ(selections, 0);
    EXPECT_FALSE(row->NaoVerificarSelecao);
    row->CheckBoxIsAtivo->setChecked(true);
    EXPECT_EQ(selections, 1);
}

// A check-list row writing its link into the contract's links, which hold one link of the same
// member: the plans of a period are told apart by their saved ids where both sides have one,
// else by plan and first due date (two unsaved periods of one plan keep their own links).
struct TCasoGravarVinculo
{
    const char *Nome;
    std::int64_t IdPlanoPeriodoGuardado; // of the stored link; 0: not saved
    int DiaGuardado; // the stored link's first due day of April 2024
    std::int64_t IdPlanoPeriodoEscrito; // of the row writing; 0: not saved
    // The plan of the row doing the write; the stored link's plan is always 25.
    std::int64_t IdPlanoEscrito;
    int DiaEscrito;
    // True when the write must land on the stored link and leave one record; false when it must
    // append a second one.
    bool NoMesmoVinculo;
};

// Lets gtest print a case by its name in parameter and failure output.
void PrintTo(const TCasoGravarVinculo &ACaso, std::ostream *AOut)
{
    *AOut << ACaso.Nome;
}

class PlanoDependenteContratoGravarVinculoTest : public ::testing::TestWithParam<TCasoGravarVinculo>
{
protected:
    ApplicationGuard application;
    QWidget host;
    std::unique_ptr<TPlanoDependenteContratoPresenter> contrato
        = TBasePresenter::Create<TPlanoDependenteContratoPresenter>();
};

TEST_P(PlanoDependenteContratoGravarVinculoTest, RowFindsItsOwnLinkOrAddsOne)
{
    const TCasoGravarVinculo &caso = GetParam();
    // The contract's links get one stored link: id 77, person 40, plan 25, and the case's period
    // id and first due day.
    TMemTable &links = contrato->DataSetInfo();
    links.Open();
    links.Append();
    links.FieldByName(QStringLiteral("ID"))->SetAsLargeInt(77);
    links.FieldByName(QStringLiteral("ID_PESSOA"))->SetAsLargeInt(40);
    links.FieldByName(QStringLiteral("ID_PLANO"))->SetAsLargeInt(25);
    links.FieldByName(QStringLiteral("ID_PLANO_PERIODO_CONTRATO"))
        ->SetAsLargeInt(caso.IdPlanoPeriodoGuardado);
    links.FieldByName(QStringLiteral("PRIMEIRO_VENCIMENTO"))
        ->SetAsDateTime(EncodeDate(2024, 4, caso.DiaGuardado));
    links.Post();

    auto *row = new TPlanoDependenteContratoFrameAdapter(&host);
    // The row's Tag equals the stored link's ID.
    row->Tag = 77;
    // The values written are the person, the person's name, the row's plan, the plan's name, the
    // first due date and the period id, in that order.
    row->gravarVinculo(links,
                       { 40,
                         QStringLiteral("ANA"),
                         caso.IdPlanoEscrito,
                         QStringLiteral("PLANO"),
                         // Late in the day: the due date counts by its day.
                         TDateTime(double(EncodeDate(2024, 4, caso.DiaEscrito)) + 0.75),
                         caso.IdPlanoPeriodoEscrito });
    // One record means the row updated the stored link; two means it appended its own.
    EXPECT_EQ(links.RecordCount(), caso.NoMesmoVinculo ? 1 : 2);
}

// Traced: BothSavedSameId matches although the days differ (15 and 20), because both period ids
// are 1660. BothSavedOtherId does not match although plan and day agree. When either side has id
// 0, plan 25 and day 15 decide the match, so a day of 16 or plan 26 adds a link.
const TCasoGravarVinculo kCasosGravarVinculo[] = {
    { "BothSavedSameId", 1660, 15, 1660, 25, 20, true },
    { "BothSavedOtherId", 1660, 15, 1661, 25, 15, false },
    { "OnlyTheStoredLinkSaved", 1660, 15, 0, 25, 15, true },
    { "OnlyTheWriterSaved", 0, 15, 1660, 25, 15, true },
    { "NeitherSavedSamePlanAndDueDay", 0, 15, 0, 25, 15, true },
    { "NeitherSavedOtherDueDay", 0, 15, 0, 25, 16, false },
    { "NeitherSavedOtherPlan", 0, 15, 0, 26, 15, false },
};

// Each instance is named after its case, for example Vinculos/…/NeitherSavedOtherDueDay.
INSTANTIATE_TEST_SUITE_P(Vinculos,
                         PlanoDependenteContratoGravarVinculoTest,
                         ::testing::ValuesIn(kCasosGravarVinculo),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

} // namespace
