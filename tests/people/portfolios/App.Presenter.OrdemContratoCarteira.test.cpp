/*
 * Tests the rules that renumber contracts within a portfolio, and the presenter that applies them
 * to a row frame. The parameterized cases build a small in-memory contract table, type an order or
 * step a row with an arrow, and compare each row's ORDEM_COBRANCA with the expected list. Each
 * case then checks that sorting the table afresh keeps the same row walk. Separate tests cover a
 * row id that is not in the table and the numbering of contracts that have no order yet. The
 * presenter tests check that Enter moves the row and rebuilds once, that leaving the edit puts the
 * stored order back, and that an update on an empty table raises a warning.
 */
#include "App.Presenter.OrdemContratoCarteira.h"

#include "App.Adapter.Frame.OrdemContratoCarteira.h"
#include "Edit.h"
#include "MemTable.h"
#include "SysUtils.h"

#include "support/WidgetInput.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A contract table of the columns the order rules read; row i has ID_REGISTRO i + 1.
void fillContratos(TMemTable &ATable,
                   const std::vector<int> &AOrdens,
                   const std::vector<QString> &ALogradouros = {})
{
    ATable.AddField(QStringLiteral("ID_REGISTRO"), TFieldType::LargeInt);
    ATable.AddField(QStringLiteral("ORDEM_COBRANCA"), TFieldType::Integer);
    ATable.AddField(QStringLiteral("LOGRADOURO"), TFieldType::String, 100);
    ATable.AddField(QStringLiteral("TITULAR"), TFieldType::String, 100);
    // Every field is added before CreateDataSet, and rows are appended only after it.
    ATable.CreateDataSet();
    for (std::size_t i = 0; i < AOrdens.size(); ++i) {
        ATable.Append();
        ATable.FieldByName(QStringLiteral("ID_REGISTRO"))->SetAsLargeInt(std::int64_t(i + 1));
        ATable.FieldByName(QStringLiteral("ORDEM_COBRANCA"))->SetAsInteger(AOrdens[i]);
        // A row past the end of ALogradouros gets an empty street, so by default every row ties on
        // street and the index falls through to TITULAR.
        ATable.FieldByName(QStringLiteral("LOGRADOURO"))
            ->SetAsString(i < ALogradouros.size() ? ALogradouros[i] : QString());
        // TITULAR holds the row number as text, so rows with the same order and street walk by id
        // as long as there are fewer than ten rows.
        ATable.FieldByName(QStringLiteral("TITULAR"))->SetAsString(QString::number(i + 1));
        ATable.Post();
    }
    // The index is set only after every row is posted; idsNaVista and the re-sort check in
    // RenumberTest read the rows in this index order.
    ATable.SetIndexFieldNames(QStringLiteral("ORDEM_COBRANCA;LOGRADOURO;TITULAR"));
}

// The orders by ID_REGISTRO (index 0 is row 1).
std::vector<int> ordens(TMemTable &ATable)
{
    // The vector has one slot per row, and each row writes to slot ID_REGISTRO - 1. The ids must
    // therefore run from 1 to RecordCount with no gaps, as fillContratos makes them.
    std::vector<int> list(ATable.RecordCount());
    for (ATable.First(); !ATable.Eof(); ATable.Next())
        list[ATable.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt() - 1]
            = ATable.FieldByName(QStringLiteral("ORDEM_COBRANCA"))->AsInteger();
    return list;
}

// The ids in the order the view walks them.
std::vector<std::int64_t> idsNaVista(TMemTable &ATable)
{
    // The ids come out in index order, meaning by order, then street, then holder, rather than by
    // id.
    std::vector<std::int64_t> list;
    for (ATable.First(); !ATable.Eof(); ATable.Next())
        list.push_back(ATable.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt());
    return list;
}

// Digitar sends the value to AlterarOrdemContratoCarteira; Subir and Descer call
// MoverOrdemContratoCarteira with a step of -1 and +1.
enum class Gesto { Digitar, Subir, Descer };

struct RenumberCase
{
    const char *name;
    // The starting order of each row, indexed by ID_REGISTRO - 1; depois uses the same layout for
    // the expected result.
    std::vector<int> antes;
    Gesto gesto;
    std::int64_t idRegistro;
    int valor; // typed: the new order; a step: the order the row's edit shows
    std::vector<int> depois;
    // For a typed case this is true only when the call returns TOrdemAlterada::Alterada; for a
    // step it is the call's own bool.
    bool alterou;
};

class RenumberTest : public testing::TestWithParam<RenumberCase>
{
};

TEST_P(RenumberTest, RenumbersTheTableAsTheRowMoves)
{
    const RenumberCase &c = GetParam();
    TMemTable table;
    fillContratos(table, c.antes);
    bool alterou = false;
    switch (c.gesto) {
    case Gesto::Digitar:
        alterou = AlterarOrdemContratoCarteira(table, c.idRegistro, c.valor)
            == TOrdemAlterada::Alterada;
        break;
    case Gesto::Subir:
        alterou = MoverOrdemContratoCarteira(table, c.idRegistro, c.valor, -1);
        break;
    case Gesto::Descer:
        alterou = MoverOrdemContratoCarteira(table, c.idRegistro, c.valor, +1);
        break;
    }
    EXPECT_EQ(ordens(table), c.depois);
    EXPECT_EQ(alterou, c.alterou);
    // The rows were written with the table kept in order: sorting it afresh changes nothing.
    const std::vector<std::int64_t> vista = idsNaVista(table);
    const QString index = table.IndexFieldNames();
    // The index names are cleared and then set to the same value, so the table is sorted again
    // before its walk is compared with the one taken earlier.
    table.SetIndexFieldNames(QString());
    table.SetIndexFieldNames(index);
    EXPECT_EQ(vista, idsNaVista(table));
}

// In LastTypedSecondPushesTheMiddleDown, row 5 (order 5) is typed 2 and takes order 2, while the
// rows holding 2, 3 and 4 each move down one place, giving {1,3,4,5,2}. In GapsAreKept, row 4
// (order 7) is typed 2, and each row in between takes the next order held: 3 becomes 4 and 4
// becomes 7. In UpWithoutTheOrderBeforeMovesOnlyThisRow, row 2 (order 3) steps to 2, which no row
// holds, so only that row changes.
INSTANTIATE_TEST_SUITE_P(
    OrdemContratoCarteira,
    RenumberTest,
    testing::Values(
        RenumberCase { "LastTypedSecondPushesTheMiddleDown",
                       { 1, 2, 3, 4, 5 },
                       Gesto::Digitar,
                       5,
                       2,
                       { 1, 3, 4, 5, 2 },
                       true },
        RenumberCase { "SecondTypedLastPullsTheRestUp",
                       { 1, 2, 3, 4, 5 },
                       Gesto::Digitar,
                       2,
                       5,
                       { 1, 5, 2, 3, 4 },
                       true },
        RenumberCase { "GapsAreKeptWhenMovingTowardsTheBeginning",
                       { 1, 3, 4, 7 },
                       Gesto::Digitar,
                       4,
                       2,
                       { 1, 4, 7, 2 },
                       true },
        RenumberCase { "MiddleTypedFirstLeavesTheTailAlone",
                       { 1, 2, 3, 4, 5 },
                       Gesto::Digitar,
                       3,
                       1,
                       { 2, 3, 1, 4, 5 },
                       true },
        RenumberCase {
            "ZeroTypedChangesNothing", { 1, 2, 3 }, Gesto::Digitar, 2, 0, { 1, 2, 3 }, false },
        RenumberCase {
            "OwnOrderTypedChangesNothing", { 1, 2, 3 }, Gesto::Digitar, 2, 2, { 1, 2, 3 }, false },
        RenumberCase {
            "UpSwapsWithThePreviousOrder", { 1, 2, 3 }, Gesto::Subir, 3, 3, { 1, 3, 2 }, true },
        RenumberCase {
            "DownSwapsWithTheNextOrder", { 1, 2, 3 }, Gesto::Descer, 1, 1, { 2, 1, 3 }, true },
        RenumberCase {
            "UpOnTheFirstDoesNothing", { 1, 2, 3 }, Gesto::Subir, 1, 1, { 1, 2, 3 }, false },
        RenumberCase {
            "DownOnTheLastDoesNothing", { 1, 2, 3 }, Gesto::Descer, 3, 3, { 1, 2, 3 }, false },
        RenumberCase { "UpWithoutTheOrderBeforeMovesOnlyThisRow",
                       { 1, 3, 4 },
                       Gesto::Subir,
                       2,
                       3,
                       { 1, 2, 4 },
                       true }),
    [](const testing::TestParamInfo<RenumberCase> &info) { return info.param.name; });

TEST(OrdemContratoCarteira, RowOutsideTheTableOnlyRebuilds)
{
    TMemTable table;
    fillContratos(table, { 1, 2 });
    // Id 99 matches no row, so the call reports LinhaAusente and leaves both orders as they were.
    EXPECT_EQ(AlterarOrdemContratoCarteira(table, 99, 1), TOrdemAlterada::LinhaAusente);
    EXPECT_EQ(ordens(table), (std::vector<int> { 1, 2 }));
}

TEST(OrdemContratoCarteira, ContractsWithoutOrderFollowTheHighestByStreetAndHolder)
{
    TMemTable table;
    fillContratos(table,
                  { 0, 2, 0, 1, 0 },
                  { QStringLiteral("RUA C"),
                    QStringLiteral("RUA Z"),
                    QStringLiteral("RUA A"),
                    QStringLiteral("RUA Y"),
                    QStringLiteral("RUA B") });
    // The rows with order 0 are ids 1, 3 and 5, on RUA C, RUA A and RUA B. They follow the highest
    // order, 2, by street: id 3 gets 3, id 5 gets 4 and id 1 gets 5. The result is {5,2,3,1,4}.
    OrdenarContratosCarteira(table);
    EXPECT_EQ(ordens(table), (std::vector<int> { 5, 2, 3, 1, 4 }));
    // The numbering must not leave the table filtered, and the first row in the walk must be id 4,
    // which holds order 1.
    EXPECT_FALSE(table.Filtered());
    table.First();
    EXPECT_EQ(table.FieldByName(QStringLiteral("ID_REGISTRO"))->AsLargeInt(), 4);
}

class OrdemContratoCarteiraPresenterTest : public testing::Test
{
protected:
    // The presenter is bound to a table ordered 1, 2, 3, with ProcReloadDados counting rebuilds.
    // The frame shows row 3 with "3" in its edit, and its alter and reset hooks call the
    // presenter.
    void SetUp() override
    {
        presenter = TBasePresenter::Create<TOrdemContratoCarteiraPresenter>();
        fillContratos(table, { 1, 2, 3 });
        presenter->DataSetContrato = &table;
        presenter->ProcReloadDados = [this] { ++rebuilds; };
        frame.SetIdRegistro(3);
        frame.SetProcAlterarOrdem(
            [this](TFrameBaseAdapter *AFrame) { presenter->ProcAlterarOrdemClick(AFrame); });
        frame.SetProcResetOrdem(
            [this](TFrameBaseAdapter *AFrame) { presenter->ProcResetOrdem(AFrame); });
        frame.EditOrdem->setText(QStringLiteral("3"));
    }

    TMemTable table;
    std::unique_ptr<TOrdemContratoCarteiraPresenter> presenter;
    TOrdemContratoCarteiraFrameAdapter frame;
    int rebuilds = 0;
};

TEST_F(OrdemContratoCarteiraPresenterTest, EnterInTheOrderEditMovesTheRowAndRebuilds)
{
    frame.EditOrdem->clear();
    typeText(frame.EditOrdem, QStringLiteral("1"));
    pressKey(frame.EditOrdem, Qt::Key_Return);
    // Row 3 is typed 1, so it takes order 1 and rows 1 and 2 move down to 2 and 3.
    EXPECT_EQ(ordens(table), (std::vector<int> { 2, 3, 1 }));
    EXPECT_EQ(rebuilds, 1);

    // The same order again, or nothing typed, leaves the rows as they are.
    presenter->ProcAlterarOrdemClick(&frame);
    frame.EditOrdem->clear();
    presenter->ProcAlterarOrdemClick(&frame);
    presenter->ProcAlterarOrdemClick(nullptr);
    EXPECT_EQ(rebuilds, 1);
}

TEST_F(OrdemContratoCarteiraPresenterTest, LeavingTheEditWithoutEnterRestoresTheOrder)
{
    frame.EditOrdem->clear();
    typeText(frame.EditOrdem, QStringLiteral("1"));
    // The edit text 1 is discarded and the row's stored order 3 is put back, without touching the
    // table or rebuilding.
    presenter->ProcResetOrdem(&frame);
    EXPECT_EQ(frame.EditOrdem->text().toInt(), 3);
    EXPECT_EQ(ordens(table), (std::vector<int> { 1, 2, 3 }));
    EXPECT_EQ(rebuilds, 0);
}

TEST_F(OrdemContratoCarteiraPresenterTest, UpdateWithoutRowsAsksForASearchFirst)
{
    table.EmptyDataSet();
    // AtualizarOrdemContratos must throw; reaching the FAIL means no exception was raised for the
    // empty table.
    try {
        presenter->AtualizarOrdemContratos();
        FAIL() << "no warning";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("WARNING:É necessário realizar a pesquisa para prosseguir."));
    }
}

} // namespace
