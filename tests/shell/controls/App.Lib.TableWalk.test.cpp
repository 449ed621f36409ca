/*
 * Tests helpers that count and walk the rows of a filtered TMemTable. The Whole helpers see every
 * row, ignoring the filter. The View helpers see only the rows the filter lets through. Every
 * count and walk must leave the table as it found it: the same filter, the same number of rows
 * shown and the same current row. This holds when a callback stops the walk by returning false and
 * when it throws. The fixture holds five rows, three of them shown, with the cursor on ANDRE.
 */
#include "App.Lib.TableWalk.h"

#include "MemTable.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Qt::StringLiterals;

// A child list of two parents showing the rows of parent 7 that its search lets through, with
// the cursor on the second row shown.
class TableWalkTest : public ::testing::Test
{
protected:
    TableWalkTest()
    {
        table.AddField(u"ID"_s, TFieldType::LargeInt);
        table.AddField(u"ID_REGISTRO"_s, TFieldType::AutoInc);
        table.AddField(u"ID_REGISTRO_FK"_s, TFieldType::LargeInt);
        table.AddField(u"NOME"_s, TFieldType::String, 100);
        table.Open();
        // Gives the five rows IDs 1 to 5 in the order they are appended.
        int id = 0;
        for (const auto &[parent, nome] : { std::pair { 7, u"ANA"_s },
                                            std::pair { 8, u"BRUNO"_s },
                                            std::pair { 7, u"ANDRE"_s },
                                            std::pair { 7, u"CARLA"_s },
                                            std::pair { 7, u"ANTONIO"_s } }) {
            table.Append();
            table.FieldByName(u"ID"_s)->SetAsLargeInt(++id);
            table.FieldByName(u"ID_REGISTRO_FK"_s)->SetAsLargeInt(parent);
            table.FieldByName(u"NOME"_s)->SetAsString(nome);
            table.Post();
        }
        // The filter is applied only after the rows are posted, so all five rows are in the table
        // while three are shown.
        table.SetFilter(filter);
        table.SetFiltered(true);
        table.First();
        // First then Next puts the cursor on the second row shown, ANDRE.
        table.Next();
    }

    QString current() const { return table.FieldByName(u"NOME"_s)->AsString(); }
    // The list is shown as it was: the same rows, the same current one.
    void expectListAsItWas()
    {
        EXPECT_TRUE(table.Filtered());
        EXPECT_EQ(table.Filter(), filter);
        EXPECT_EQ(table.RecordCount(), 3);
        EXPECT_EQ(current(), u"ANDRE"_s);
    }

    // Keeps ANA, ANDRE and ANTONIO. BRUNO fails on its parent, and CARLA fails on its name.
    const QString filter = u"ID_REGISTRO_FK = 7 and NOME like 'AN%'"_s;
    TMemTable table { u"dependente"_s };
};

TEST_F(TableWalkTest, WholeCountsAndWalksHiddenRowsAndPutsTheListBack)
{
    EXPECT_EQ(WholeRecordCount(table), 5);
    expectListAsItWas();
    EXPECT_EQ(ViewRecordCount(table), 3);

    QStringList whole;
    // A whole walk visits rows in the order they were appended, hidden ones included.
    ForEachWholeRow(table, [&] { whole << current(); });
    EXPECT_EQ(whole, (QStringList { "ANA", "BRUNO", "ANDRE", "CARLA", "ANTONIO" }));
    expectListAsItWas();

    QStringList view;
    ForEachViewRow(table, [&] { view << current(); });
    EXPECT_EQ(view, (QStringList { "ANA", "ANDRE", "ANTONIO" }));
    expectListAsItWas();
}

TEST_F(TableWalkTest, APredicateStopsTheWalkAndAFailurePutsTheListBack)
{
    QStringList seen;
    // A callback that returns bool stops the walk at the first false, here on BRUNO, the second
    // row.
    ForEachWholeRow(table, [&] {
        seen << current();
        return current() != u"BRUNO"_s;
    });
    EXPECT_EQ(seen, (QStringList { "ANA", "BRUNO" }));
    expectListAsItWas();

    // A row edited on the way keeps its change.
    EXPECT_THROW(ForEachWholeRow(table,
                                 [&] {
                                     if (current() == u"CARLA"_s)
                                         throw std::runtime_error("falhou");
                                     table.Edit();
                                     table.FieldByName(u"ID"_s)->SetAsLargeInt(0);
                                     table.Post();
                                 }),
                 std::runtime_error);
    expectListAsItWas();
    // The current row, ANDRE, was edited before the throw, so its ID reads 0.
    EXPECT_EQ(table.FieldByName(u"ID"_s)->AsLargeInt(), 0);
}

// The cursor at either end of the rows shown, where a walk leaves the table past its last row or
// before its first: each count and walk still leaves it on the same row.
TEST_F(TableWalkTest, TheCursorOnTheFirstOrLastRowShownStaysThere)
{
    // ANA is the first row shown and ANTONIO the last, the two positions where a walk leaves the
    // cursor off the shown rows.
    for (const QString &start : { u"ANA"_s, u"ANTONIO"_s }) {
        SCOPED_TRACE(start.toStdString());
        ASSERT_TRUE(table.Locate(u"NOME"_s, TFieldValue(start)));
        const int recNo = table.RecNo();
        const auto expectStill = [&](const char *after) {
            EXPECT_EQ(current(), start) << after;
            EXPECT_EQ(table.RecNo(), recNo) << after;
            EXPECT_EQ(table.RecordCount(), 3) << after;
        };
        EXPECT_EQ(WholeRecordCount(table), 5);
        expectStill("whole count");
        int rows = 0;
        ForEachWholeRow(table, [&] { ++rows; });
        expectStill("whole walk");
        ForEachViewRow(table, [&] { ++rows; });
        expectStill("view walk");
        // Eight rows are visited: five by the whole walk and three by the view walk.
        EXPECT_EQ(rows, 8);
        // Stops on BRUNO, a row the filter hides, so the walk ends away from any shown row.
        ForEachWholeRow(table, [&] { return current() != u"BRUNO"_s; });
        expectStill("whole walk stopped on a hidden row");
    }
}

// The table has a field but was never opened, so every count is 0 and no callback runs.
TEST(TableWalkClosedTest, AClosedTableHasNoRows)
{
    TMemTable table;
    table.AddField(u"ID"_s, TFieldType::LargeInt);
    EXPECT_EQ(WholeRecordCount(table), 0);
    EXPECT_EQ(ViewRecordCount(table), 0);
    int rows = 0;
    ForEachWholeRow(table, [&] { ++rows; });
    ForEachViewRow(table, [&] { ++rows; });
    EXPECT_EQ(rows, 0);
}

} // namespace
