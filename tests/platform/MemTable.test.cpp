/*
 * Exercises TMemTable, an in-memory dataset with typed fields, a cursor, an edit buffer, a filter,
 * an index order and change marks, along with TField's reads, writes and display text. The fixture
 * defines one table with a hidden auto-increment key and a parent-key column, opens it, and adds
 * rows by Append, field setters and Post. Most tests then move the cursor and compare one column
 * over the visible rows. Parameter suites cover change marks, display formats and text conversion
 * per column type. Fields must be added before Open, and values can be written only while a record
 * is being appended or edited.
 */
#include "FormatSettings.h"
#include "MemTable.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using namespace Qt::StringLiterals;

// A child list table as every presenter declares it: the server id, the client-side key, the
// parent key, then its own columns.
class MemTableTest : public ::testing::Test
{
protected:
    // The column order is fixed, so Fields(2) is ID_REGISTRO_FK and row vectors index 0 ID, 1
    // ID_REGISTRO, 2 ID_REGISTRO_FK, 3 NOME, 4 VENCIMENTO, 5 ORDEM.
    MemTableTest()
    {
        table.AddField(u"ID"_s, TFieldType::LargeInt)->SetDisplayFormat(u"0000000000"_s);
        // The AutoInc column is filled by the table itself with negative keys on each Append, as
        // the first test traces.
        TField *key = table.AddField(u"ID_REGISTRO"_s, TFieldType::AutoInc);
        key->SetVisible(false);
        table.AddField(u"ID_REGISTRO_FK"_s, TFieldType::LargeInt);
        table.AddField(u"NOME"_s, TFieldType::String, 100);
        table.AddField(u"VENCIMENTO"_s, TFieldType::DateTime)->SetDisplayFormat(u"dd/mm/yyyy"_s);
        table.AddField(u"ORDEM"_s, TFieldType::Integer);
        // The definition is closed off here; adding a field after Open raises EDatabaseError.
        table.Open();
    }

    // A parent of 0 is not written, so the parent key stays null; this is why the filters test for
    // "= 0 or = null".
    void add(std::int64_t id, const QString &nome, std::int64_t parent = 0, int ordem = 0)
    {
        table.Append();
        table.FieldByName(u"ID"_s)->SetAsLargeInt(id);
        table.FieldByName(u"NOME"_s)->SetAsString(nome);
        if (parent != 0)
            table.FieldByName(u"ID_REGISTRO_FK"_s)->SetAsLargeInt(parent);
        table.FieldByName(u"ORDEM"_s)->SetAsInteger(ordem);
        table.Post();
    }

    // The values of one column over the view, from the first record.
    QStringList column(const QString &name)
    {
        QStringList values;
        // The walk ends with the cursor at Eof, so a caller that needs a current record must move
        // it again.
        for (table.First(); !table.Eof(); table.Next())
            values << table.FieldByName(name)->AsString();
        return values;
    }

    // The table name prefixes error messages, as in "dependente_plano: Field 'ID_PESSOA' not
    // found".
    TMemTable table { u"dependente_plano"_s };
};

TEST_F(MemTableTest, GivesAppendedRowsNegativeKeysThatAreNeverReused)
{
    table.Append();
    // The key exists as soon as Append starts.
    EXPECT_EQ(table.FieldByName(u"ID_REGISTRO"_s)->AsLargeInt(), -1); // readable before Post
    table.FieldByName(u"NOME"_s)->SetAsString(u"A"_s);
    table.Post();
    add(0, u"B"_s);
    table.Append(); // abandoned: its key is spent
    table.Cancel();
    add(0, u"C"_s);
    // A took -1 and B -2, the cancelled append spent -3, so C got -4.
    EXPECT_EQ(column(u"ID_REGISTRO"_s), (QStringList { u"-1"_s, u"-2"_s, u"-4"_s }));

    // EmptyDataSet removes the rows but keeps the key counter, so the next append gets -5.
    table.EmptyDataSet();
    add(0, u"D"_s);
    EXPECT_EQ(table.FieldByName(u"ID_REGISTRO"_s)->AsLargeInt(), -5);
    // The lookup ignores case, and the hidden flag set in the fixture survives the emptying.
    EXPECT_FALSE(table.FieldByName(u"id_registro"_s)->Visible());

    // The counter does not survive here, so the next append starts again at -1.
    table.CreateDataSet(); // a table opened anew counts from -1 again
    add(0, u"E"_s);
    EXPECT_EQ(table.FieldByName(u"ID_REGISTRO"_s)->AsLargeInt(), -1);
}

TEST_F(MemTableTest, RowEditedOutOfTheFilterLeavesTheView)
{
    add(10, u"A"_s);
    add(11, u"B"_s, 7);
    add(12, u"C"_s);
    add(13, u"D"_s);

    // Linking the unlinked rows to parent -9, as a child presenter does after its parent's save.
    table.SetFilter(u"ID_REGISTRO_FK = 0 or ID_REGISTRO_FK = null"_s);
    table.SetFiltered(true);
    // Rows 10, 12 and 13 have a null parent key, while 11 has 7, so 3 rows pass the filter.
    EXPECT_EQ(table.RecordCount(), 3);
    int rounds = 0;
    // The loop always takes the first row: each Post moves the row out of the view, so the next
    // unlinked row becomes first. The cap of 10 stops a row that stays in view from looping
    // forever.
    while (table.RecordCount() > 0 && rounds++ < 10) {
        table.First();
        table.Edit();
        table.FieldByName(u"ID_REGISTRO_FK"_s)->SetAsLargeInt(-9);
        table.Post();
    }
    // One round per unlinked row, proving each Post removed exactly one row from the view.
    EXPECT_EQ(rounds, 3);
    EXPECT_TRUE(table.Eof());

    // Changing the filter text while filtered applies it at once, without toggling.
    table.SetFilter(u"ID_REGISTRO_FK = -9"_s);
    EXPECT_EQ(column(u"ID"_s), (QStringList { u"10"_s, u"12"_s, u"13"_s }));

    // A row appended outside the filter is stored but not shown; one inside is shown.
    add(14, u"E"_s);
    // Row 14 has a null parent key, which is outside "= -9", so it is stored but the view still
    // holds 3 rows.
    EXPECT_EQ(table.RecordCount(), 3);
    add(15, u"F"_s, -9);
    EXPECT_EQ(table.RecordCount(), 4);
    // The appended row lies inside the filter and stays current after Post.
    EXPECT_EQ(table.FieldByName(u"ID"_s)->AsLargeInt(), 15);

    // Editing the middle row out of the view makes the row after it current.
    table.First();
    // The view is 10, 12, 13, 15, so the second row is 12; once it is edited out of the view, 13
    // becomes current.
    table.Next();
    table.Edit();
    table.FieldByName(u"ID_REGISTRO_FK"_s)->SetAsLargeInt(1);
    table.Post();
    EXPECT_EQ(table.FieldByName(u"ID"_s)->AsLargeInt(), 13);

    table.SetFiltered(false);
    // Unfiltered, all six rows 10 to 15 are back.
    EXPECT_EQ(table.RecordCount(), 6);
}

TEST_F(MemTableTest, DeletesWhileIterating)
{
    // Ids 1 to 6: odd ids get parent 3 and even ids get parent 4.
    for (int i = 1; i <= 6; ++i)
        add(i, QString::number(i), i % 2 ? 3 : 4);

    // Every other row, the last one included: "delete or next" until the end.
    table.First();
    // Delete already makes the next row current, so Next runs only when a row is kept; deleting
    // the last row, 6, lands on Eof.
    while (!table.Eof()) {
        if (table.FieldByName(u"ID"_s)->AsLargeInt() % 2 == 0)
            table.Delete();
        else
            table.Next();
    }
    EXPECT_EQ(column(u"ID"_s), (QStringList { u"1"_s, u"3"_s, u"5"_s }));

    // Under a filter, "first and delete while rows remain", as removing a parent's children does.
    add(7, u"7"_s, 4);
    table.SetFilter(u"ID_REGISTRO_FK = 3"_s);
    table.SetFiltered(true);
    QStringList removed;
    while (table.RecordCount() > 0) {
        table.First();
        removed << table.FieldByName(u"ID"_s)->AsString();
        table.Delete();
    }
    EXPECT_EQ(removed, (QStringList { u"1"_s, u"3"_s, u"5"_s }));
    table.SetFiltered(false);
    EXPECT_EQ(column(u"ID"_s), (QStringList { u"7"_s }));

    table.EmptyDataSet();
    // Delete with no record raises instead of doing nothing.
    EXPECT_THROW(table.Delete(), EDatabaseError);
}

TEST_F(MemTableTest, OrdersByColumnsAndKeepsTheOrderOnPost)
{
    add(1, u"Bruno"_s, 0, 2);
    add(2, u"Álvaro"_s, 0, 1);
    add(3, u"carla"_s, 0, 2);
    add(4, u"Zé"_s, 0, 0);
    table.Append(); // no order: null sorts first
    table.FieldByName(u"ID"_s)->SetAsLargeInt(5);
    table.Post();

    // Row 3 is made current before the reorder, to show the cursor follows the record and not its
    // position.
    table.Locate(u"ID"_s, std::int64_t(3));
    table.SetIndexFieldNames(u"ORDEM;NOME"_s);
    EXPECT_EQ(table.FieldByName(u"ID"_s)->AsLargeInt(), 3); // the current record stays current
    // A null ORDEM sorts first (5), then 0 (4), then 1 (2); the ORDEM 2 tie is broken by name
    // without regard to case, Bruno before carla.
    EXPECT_EQ(column(u"ID"_s), (QStringList { u"5"_s, u"4"_s, u"2"_s, u"1"_s, u"3"_s }));

    // pt-BR order of texts: accents and letter case do not push a name to the end.
    table.SetIndexFieldNames(u"nome:D"_s);
    // ":D" sorts descending and the column name is matched without regard to case; "Álvaro" sorts
    // as an A. Row 5's null name sorts first ascending, so it comes last here.
    EXPECT_EQ(column(u"NOME"_s),
              (QStringList { u"Zé"_s, u"carla"_s, u"Bruno"_s, u"Álvaro"_s, u""_s }));

    // A posted row takes its place in the order, appended or edited.
    add(6, u"Davi"_s);
    // Davi falls between Zé and carla: 4, 6, 3, 1, 2, 5.
    EXPECT_EQ(column(u"ID"_s), (QStringList { u"4"_s, u"6"_s, u"3"_s, u"1"_s, u"2"_s, u"5"_s }));
    ASSERT_TRUE(table.Locate(u"ID"_s, std::int64_t(4)));
    table.Edit();
    table.FieldByName(u"NOME"_s)->SetAsString(u"Ana"_s);
    table.Post();
    EXPECT_EQ(table.FieldByName(u"ID"_s)->AsLargeInt(), 4);
    // Renamed "Ana", row 4 moves between Bruno and Álvaro and stays current.
    EXPECT_EQ(column(u"ID"_s), (QStringList { u"6"_s, u"3"_s, u"1"_s, u"4"_s, u"2"_s, u"5"_s }));

    table.SetIndexFieldNames(QString());
    // With no index, rows come back in insertion order.
    EXPECT_EQ(column(u"ID"_s), (QStringList { u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s }));
    EXPECT_THROW(table.SetIndexFieldNames(u"SEM_COLUNA"_s), EDatabaseError);
}

TEST_F(MemTableTest, LocatesInTheViewByOneOrSeveralColumns)
{
    // The keys -1, -2 and -3 go to ids 57, 58 and 59 in that order.
    add(57, u"A"_s, 3);
    add(58, u"B"_s, 4);
    add(59, u"B"_s, 3);
    table.First();

    EXPECT_TRUE(table.Locate(u"ID_REGISTRO"_s, std::int64_t(-2)));
    // The key -2 belongs to the second row added, id 58.
    EXPECT_EQ(table.FieldByName(u"ID"_s)->AsLargeInt(), 58);
    // The values match the named columns in order, and the text "3" is converted to the parent
    // key's type; this matches 59 (B, 3), not 58 (B, 4).
    EXPECT_TRUE(table.Locate(u"NOME;ID_REGISTRO_FK"_s, { u"B"_s, u"3"_s })); // text converted
    EXPECT_EQ(table.FieldByName(u"ID"_s)->AsLargeInt(), 59);
    EXPECT_FALSE(table.Locate(u"ID"_s, std::int64_t(99)));
    EXPECT_EQ(table.FieldByName(u"ID"_s)->AsLargeInt(), 59); // not found: the cursor stays

    table.SetFilter(u"ID_REGISTRO_FK = 3"_s);
    table.SetFiltered(true);
    // Locate searches only the view, and 58 has parent 4.
    EXPECT_FALSE(table.Locate(u"ID"_s, std::int64_t(58))); // filtered out
    EXPECT_THROW(table.Locate(u"SEM_COLUNA"_s, std::int64_t(1)), EDatabaseError);
}

TEST_F(MemTableTest, EditsThroughABufferThatPostOrCancelSettles)
{
    add(1, u"ORIGINAL"_s);
    // In browse state the field refuses writes instead of changing the stored row.
    EXPECT_THROW(table.FieldByName(u"NOME"_s)->SetAsString(u"X"_s), EDatabaseError);

    table.Edit();
    table.FieldByName(u"NOME"_s)->SetAsString(u"CHANGED"_s);
    table.Cancel();
    // Cancel restores the buffer to the stored value.
    EXPECT_EQ(table.FieldByName(u"NOME"_s)->AsString(), u"ORIGINAL"_s);

    // Moving away posts a changed record and drops an untouched new one.
    table.Edit();
    table.FieldByName(u"NOME"_s)->SetAsString(u"CHANGED"_s);
    // Moving the cursor posts the pending edit and returns to browse state.
    table.First();
    EXPECT_EQ(table.State(), TDataSetState::Browse);
    EXPECT_EQ(table.FieldByName(u"NOME"_s)->AsString(), u"CHANGED"_s);
    table.Append();
    table.First();
    // An append with nothing written is dropped on moving, so the count stays 1.
    EXPECT_EQ(table.RecordCount(), 1);

    // A failed copy can leave no half-written record behind: cancel drops the append.
    table.Append();
    table.FieldByName(u"NOME"_s)->SetAsString(u"HALF"_s);
    // The failed conversion leaves the record in append state, so the Cancel that follows discards
    // the NOME already written too.
    EXPECT_THROW(table.FieldByName(u"ORDEM"_s)->SetAsString(u"abc"_s), EConvertError);
    table.Cancel();
    EXPECT_EQ(table.RecordCount(), 1);
}

TEST_F(MemTableTest, FindsColumnsWithoutRegardToCase)
{
    // FindField returns nullptr for a miss, while FieldByName raises with the table's name.
    EXPECT_EQ(table.FindField(u"id_registro_fk"_s), table.Fields(2));
    EXPECT_EQ(table.FieldByName(u"Nome"_s)->Size(), 100);
    EXPECT_EQ(table.FindField(u"IDPESSOA"_s), nullptr);
    try {
        table.FieldByName(u"ID_PESSOA"_s);
        FAIL() << "no error";
    } catch (const EDatabaseError &error) {
        EXPECT_EQ(error.Message(), u"dependente_plano: Field 'ID_PESSOA' not found"_s);
    }
    EXPECT_THROW(table.AddField(u"EXTRA"_s, TFieldType::String), EDatabaseError); // open
    table.Close();
    // Closed or not, the duplicate check ignores case, so "nome" clashes with "NOME".
    EXPECT_THROW(table.AddField(u"nome"_s, TFieldType::String), EDatabaseError); // duplicate
    EXPECT_EQ(table.RecordCount(), 0);
    // A closed table reports 0 records, but navigation raises.
    EXPECT_THROW(table.First(), EDatabaseError);
}

// Rows made aside land as if each were appended, written and posted: the same keys (a column
// the maker fills still spends its key), the filter and order applied, the last one current.
TEST_F(MemTableTest, TakesRowsMadeAsideAsAppendedAndPostedOnes)
{
    // A second table with the same columns by name and type, filled the ordinary way for
    // comparison.
    TMemTable posted;
    for (int i = 0; i < table.FieldCount(); ++i)
        posted.AddField(table.Fields(i)->FieldName(), table.Fields(i)->DataType());
    posted.Open();
    // Both tables get the same filter, order and pending empty append, so every key and cursor
    // step can be compared.
    for (TMemTable *target : { &table, &posted }) {
        target->SetFilter(u"ID_REGISTRO_FK <> 9"_s);
        target->SetFiltered(true);
        target->SetIndexFieldNames(u"NOME"_s);
        target->Append(); // an append in progress with nothing written is cancelled first
    }

    struct TLine
    {
        std::int64_t Id;
        const char16_t *Nome;
        std::int64_t Parent;
    };
    const std::vector<TLine> lines { { 1, u"C", 0 }, { 2, u"A", 9 }, { 3, u"B", 0 } };
    // Each row is a vector with one slot per field in field order; slot 1, the key, is left unset
    // so the table assigns it.
    TMemTableRows rows(table.FieldCount());
    for (const TLine &line : lines) {
        std::vector<TFieldValue> &row = rows.Add();
        row[0] = line.Id;
        row[2] = line.Parent;
        row[3] = QString::fromUtf16(line.Nome);
        posted.Append();
        posted.FieldByName(u"ID"_s)->SetAsLargeInt(line.Id);
        posted.FieldByName(u"ID_REGISTRO_FK"_s)->SetAsLargeInt(line.Parent);
        posted.FieldByName(u"NOME"_s)->SetAsString(QString::fromUtf16(line.Nome));
        posted.Post();
    }
    // The key counter was at -1 from the pending append, so C, A and B get -2, -3 and -4.
    EXPECT_EQ(table.AppendRows(rows), 3u);
    // The taken rows are moved out, leaving their vectors empty.
    EXPECT_TRUE(rows.Row(0).empty()) << "a row taken keeps nothing";

    // Describes a table as its RecNo, then each visible row as name plus key, then the key that a
    // new append would get.
    auto describe = [](TMemTable &t) {
        QStringList lines { QString::number(t.RecNo()) };
        for (t.First(); !t.Eof(); t.Next())
            lines << t.FieldByName(u"NOME"_s)->AsString()
                    + t.FieldByName(u"ID_REGISTRO"_s)->AsString();
        t.Append();
        lines << t.FieldByName(u"ID_REGISTRO"_s)->AsString();
        t.Cancel();
        return lines.join(u' ');
    };
    const QString taken = describe(table);
    // A (parent 9) is filtered out, and the NOME order puts B-4 before C-2. B was taken last and
    // is first, so RecNo is 1; the next key is -5.
    EXPECT_EQ(taken, u"1 B-4 C-2 -5"_s);
    EXPECT_EQ(taken, describe(posted));

    TMemTableRows filled(table.FieldCount());
    // Column 1 is marked as filled by the maker, so its value 77 is kept, yet the row still spends
    // key -6; the next append gets -7.
    filled.SetFilled(1, true);
    std::vector<TFieldValue> &row = filled.Add();
    row[1] = std::int64_t(77);
    row[2] = std::int64_t(0);
    row[3] = u"D"_s;
    table.AppendRows(filled);
    EXPECT_EQ(table.FieldByName(u"ID_REGISTRO"_s)->AsLargeInt(), 77);
    table.Append();
    EXPECT_EQ(table.FieldByName(u"ID_REGISTRO"_s)->AsLargeInt(), -7);
    table.Cancel();

    TMemTableRows narrow(2);
    narrow.Add();
    // A row of 2 slots does not fit 6 fields, so it raises and leaves the rows untaken.
    EXPECT_THROW(table.AppendRows(narrow), EDatabaseError);
    EXPECT_EQ(narrow.Row(0).size(), 2u);
}

TEST_F(MemTableTest, CopiesAWholeTable)
{
    add(1, u"A"_s, 3);
    add(2, u"B"_s, 4);
    table.FieldByName(u"VENCIMENTO"_s)->SetZeroDateAsEmpty(true);

    TMemTable copy(u"copia"_s);
    // The copy takes the field definitions, including visibility, size, display format and the
    // zero-date flag, as well as the rows, and opens on the first one.
    copy.CopyDataSet(table);
    ASSERT_EQ(copy.FieldCount(), table.FieldCount());
    EXPECT_FALSE(copy.FieldByName(u"ID_REGISTRO"_s)->Visible());
    EXPECT_EQ(copy.FieldByName(u"NOME"_s)->Size(), 100);
    EXPECT_EQ(copy.FieldByName(u"ID"_s)->DisplayFormat(), u"0000000000"_s);
    EXPECT_TRUE(copy.FieldByName(u"VENCIMENTO"_s)->ZeroDateAsEmpty());
    EXPECT_EQ(copy.RecordCount(), 2);
    EXPECT_EQ(copy.FieldByName(u"NOME"_s)->AsString(), u"A"_s);
    EXPECT_EQ(copy.FieldByName(u"ID_REGISTRO"_s)->AsLargeInt(), -1);

    copy.Append(); // continues the source's keys
    copy.Post();
    // The source spent -1 and -2, so the copy's append gets -3; the source still holds 2 rows.
    EXPECT_EQ(copy.FieldByName(u"ID_REGISTRO"_s)->AsLargeInt(), -3);
    EXPECT_EQ(table.RecordCount(), 2);
}

// Display formats and text reading per column type.
// What is done to a marked table of two rows (A and B, B hidden by the filter), and whether the
// table tells it changed since the mark.
struct MarkCase
{
    // Each case names a change made after the mark and whether the table should count it as
    // changed.
    const char *name;
    void (*change)(TMemTable &);
    bool changed;
};

void PrintTo(const MarkCase &row, std::ostream *out)
{
    *out << row.name;
}

class MemTableMarkTest : public MemTableTest, public ::testing::WithParamInterface<MarkCase>
{
};

TEST_P(MemTableMarkTest, TellsARowChangedSinceTheMarkWhateverTheFilterShows)
{
    // A table never marked reports no change, unlike the per-record check at its first call.
    EXPECT_FALSE(table.ChangedSinceMark()) << "never marked";
    add(1, u"A"_s);
    add(2, u"B"_s);
    table.SetFilter(u"NOME = 'A'"_s);
    table.SetFiltered(true);
    // The mark covers both rows even though the filter shows only A.
    table.MarkUnchanged();
    GetParam().change(table);
    EXPECT_EQ(table.ChangedSinceMark(), GetParam().changed);
    // Marked again, the rows as they stand are unchanged.
    table.MarkUnchanged();
    EXPECT_FALSE(table.ChangedSinceMark());
}

// Filter, order, and an Edit and Post that change nothing do not count; a value changed and then
// changed back compares equal to the mark. A change to the hidden row B, an append, a delete or
// emptying the table counts; a cancelled append does not.
const MarkCase kMarkCases[] = {
    { "NothingDone", [](TMemTable &) {}, false },
    { "FilterAndOrderChanged",
      [](TMemTable &ATable) {
          ATable.SetFiltered(false);
          ATable.SetIndexFieldNames(u"NOME:D"_s);
      },
      false },
    { "EditedWithoutAChange",
      [](TMemTable &ATable) {
          ATable.First();
          ATable.Edit();
          ATable.Post();
      },
      false },
    { "ValueChanged",
      [](TMemTable &ATable) {
          ATable.First();
          ATable.Edit();
          ATable.FieldByName(u"NOME"_s)->SetAsString(u"Z"_s);
          ATable.Post();
      },
      true },
    { "ValueChangedBack",
      [](TMemTable &ATable) {
          ATable.SetFiltered(false);
          for (const QString &nome : { u"Z"_s, u"A"_s }) {
              ASSERT_TRUE(ATable.Locate(u"ID"_s, TFieldValue(std::int64_t(1))));
              ATable.Edit();
              ATable.FieldByName(u"NOME"_s)->SetAsString(nome);
              ATable.Post();
          }
      },
      false },
    { "HiddenRowChanged",
      [](TMemTable &ATable) {
          ATable.SetFiltered(false);
          ASSERT_TRUE(ATable.Locate(u"ID"_s, TFieldValue(std::int64_t(2))));
          ATable.Edit();
          ATable.FieldByName(u"ORDEM"_s)->SetAsInteger(7);
          ATable.Post();
      },
      true },
    { "RowAppended",
      [](TMemTable &ATable) {
          ATable.Append();
          ATable.FieldByName(u"NOME"_s)->SetAsString(u"C"_s);
          ATable.Post();
      },
      true },
    { "AppendCancelled",
      [](TMemTable &ATable) {
          ATable.Append();
          ATable.Cancel();
      },
      false },
    { "RowDeleted",
      [](TMemTable &ATable) {
          ATable.First();
          ATable.Delete();
      },
      true },
    { "Emptied", [](TMemTable &ATable) { ATable.EmptyDataSet(); }, true },
};

INSTANTIATE_TEST_SUITE_P(Cases,
                         MemTableMarkTest,
                         ::testing::ValuesIn(kMarkCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Each record tells whether it changed since the mark; a record the mark is told to take as it
// stands, or one deleted as the mark's own, no longer counts as a change of the table.
TEST_F(MemTableTest, TellsEachRecordChangedSinceTheMark)
{
    add(1, u"A"_s);
    add(2, u"B"_s);
    // Clears the filter before locating, so any row can be made current.
    const auto at = [this](std::int64_t id) {
        table.SetFiltered(false);
        EXPECT_TRUE(table.Locate(u"ID"_s, TFieldValue(id))) << id;
    };
    const auto rename = [this, &at](std::int64_t id, const QString &nome) {
        at(id);
        table.Edit();
        table.FieldByName(u"NOME"_s)->SetAsString(nome);
        table.Post();
    };
    at(1);
    // A record never marked counts as changed, unlike the table as a whole.
    EXPECT_TRUE(table.RecordChangedSinceMark()) << "never marked";
    table.MarkUnchanged();
    EXPECT_FALSE(table.RecordChangedSinceMark());

    rename(1, u"Z"_s);
    EXPECT_TRUE(table.RecordChangedSinceMark());
    at(2);
    EXPECT_FALSE(table.RecordChangedSinceMark());
    table.Edit();
    table.FieldByName(u"NOME"_s)->SetAsString(u"Y"_s);
    // An unposted edit already counts for the record.
    EXPECT_TRUE(table.RecordChangedSinceMark()) << "being edited";
    table.Cancel();
    rename(1, u"A"_s);
    // Row 1 is back to "A", its marked value, so neither the record nor the table counts as
    // changed.
    EXPECT_FALSE(table.RecordChangedSinceMark()) << "changed back";
    EXPECT_FALSE(table.ChangedSinceMark());

    table.Append();
    EXPECT_TRUE(table.RecordChangedSinceMark()) << "being appended";
    table.FieldByName(u"ID"_s)->SetAsLargeInt(3);
    table.Post();
    EXPECT_TRUE(table.RecordChangedSinceMark());
    // Takes the current record into the mark as it now stands, so the appended row 3 stops
    // counting.
    table.MarkRecordUnchanged();
    EXPECT_FALSE(table.RecordChangedSinceMark());
    rename(2, u"B2"_s);
    table.MarkRecordUnchanged();
    EXPECT_FALSE(table.RecordChangedSinceMark());
    EXPECT_FALSE(table.ChangedSinceMark()) << "both taken as they stand";

    at(1);
    // Deletes the record as part of the mark, so the table is still unchanged; the plain Delete
    // below counts.
    table.DeleteUnchanged();
    EXPECT_FALSE(table.ChangedSinceMark());
    at(2);
    table.Delete();
    EXPECT_TRUE(table.ChangedSinceMark());

    // A table opened again after the mark: its records are new ones, also one of the same values
    // and key as a marked one.
    table.Close();
    // After Close and Open, records are new to the mark even when their values and key match a
    // marked one.
    table.Open();
    add(1, u"A"_s);
    table.MarkUnchanged();
    table.Close();
    table.Open();
    add(1, u"A"_s);
    EXPECT_TRUE(table.RecordChangedSinceMark());
}

// One display case: the column type and display format, the stored value, and the expected
// DisplayText and AsString.
struct DisplayCase
{
    const char *name;
    TFieldType type;
    QString format;
    TFieldValue value;
    QString display;
    QString text;
};

void PrintTo(const DisplayCase &c, std::ostream *os)
{
    *os << c.name;
}

class MemTableDisplayTest : public ::testing::TestWithParam<DisplayCase>
{
};

TEST_P(MemTableDisplayTest, ShowsTheValueInTheColumnsFormat)
{
    const DisplayCase &c = GetParam();
    TMemTable table;
    // Size 20 only matters for the text case, where a longer value is still stored and shown
    // whole.
    TField *field = table.AddField(u"VALOR"_s, c.type, 20);
    field->SetDisplayFormat(c.format);
    table.Open();
    table.Append();
    field->SetValue(c.value);
    table.Post();
    EXPECT_EQ(field->DisplayText(), c.display);
    EXPECT_EQ(field->AsString(), c.text);
}

// DisplayText applies the format while AsString gives plain text, so 42 shows as "0000000042" but
// reads as "42". A float reads with a decimal comma and no grouping, and a date at midnight drops
// its time. TDateTime(0) shows 30/12/1899, and a null shows empty in both.
INSTANTIATE_TEST_SUITE_P(
    Formats,
    MemTableDisplayTest,
    ::testing::Values(
        DisplayCase { "Id",
                      TFieldType::LargeInt,
                      u"0000000000"_s,
                      std::int64_t(42),
                      u"0000000042"_s,
                      u"42"_s },
        DisplayCase { "Code", TFieldType::Integer, u"000"_s, std::int64_t(7), u"007"_s, u"7"_s },
        DisplayCase { "Row", TFieldType::Integer, u"0000"_s, std::int64_t(12), u"0012"_s, u"12"_s },
        DisplayCase { "Money", TFieldType::Float, u",0.00"_s, 1234.5, u"1.234,50"_s, u"1234,5"_s },
        DisplayCase { "PlainFloat", TFieldType::Float, QString(), 0.1, u"0,1"_s, u"0,1"_s },
        DisplayCase { "Date",
                      TFieldType::DateTime,
                      u"dd/mm/yyyy"_s,
                      EncodeDateTime(2024, 3, 5, 14, 7, 9, 0),
                      u"05/03/2024"_s,
                      u"05/03/2024 14:07:09"_s },
        DisplayCase { "DateTime",
                      TFieldType::DateTime,
                      u"dd/mm/yyyy hh:mm:ss"_s,
                      EncodeDateTime(2024, 3, 5, 14, 7, 9, 0),
                      u"05/03/2024 14:07:09"_s,
                      u"05/03/2024 14:07:09"_s },
        DisplayCase { "MidnightWithoutFormat",
                      TFieldType::DateTime,
                      QString(),
                      EncodeDate(2024, 3, 5),
                      u"05/03/2024"_s,
                      u"05/03/2024"_s },
        DisplayCase { "ZeroDate",
                      TFieldType::DateTime,
                      u"dd/mm/yyyy"_s,
                      TDateTime(0),
                      u"30/12/1899"_s,
                      u"30/12/1899"_s },
        DisplayCase { "Boolean", TFieldType::Boolean, QString(), true, u"True"_s, u"True"_s },
        DisplayCase { "LongTextKeptWhole",
                      TFieldType::String,
                      QString(),
                      u"more than twenty characters"_s,
                      u"more than twenty characters"_s,
                      u"more than twenty characters"_s },
        DisplayCase {
            "NullNumber", TFieldType::Float, u",0.00"_s, TFieldValue(), QString(), QString() },
        DisplayCase { "NullDate",
                      TFieldType::DateTime,
                      u"dd/mm/yyyy"_s,
                      TFieldValue(),
                      QString(),
                      QString() }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MemTableDisplay, ZeroDateCanShowEmpty)
{
    TMemTable table;
    TField *date = table.AddField(u"DATA_CADASTRO"_s, TFieldType::DateTime);
    date->SetDisplayFormat(u"dd/mm/yyyy hh:mm:ss"_s);
    date->SetZeroDateAsEmpty(true);
    table.Open();
    table.Append();
    date->SetAsDateTime(0);
    // ZeroDateAsEmpty only blanks DisplayText; AsString still gives 30/12/1899.
    EXPECT_EQ(date->DisplayText(), QString());
    EXPECT_EQ(date->AsString(), u"30/12/1899"_s);
    date->SetAsDateTime(EncodeDate(2024, 1, 2));
    // A nonzero date shows its midnight time because the format asks for it.
    EXPECT_EQ(date->DisplayText(), u"02/01/2024 00:00:00"_s);
}

// Values written as text, as the object copying writes every property, read back typed.
struct TextCase
{
    // One conversion case: text written through SetAsString to a column of `type` must store
    // `stored`.
    const char *name;
    TFieldType type;
    QString written;
    TFieldValue stored;
};

void PrintTo(const TextCase &c, std::ostream *os)
{
    *os << c.name;
}

class MemTableTextTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(MemTableTextTest, ConvertsTextToTheColumnsKind)
{
    const TextCase &c = GetParam();
    TMemTable table;
    TField *field = table.AddField(u"C"_s, c.type);
    table.Open();
    table.Append();
    field->SetAsString(c.written);
    EXPECT_EQ(field->Value(), c.stored);
}

// Empty text becomes null, and floats take a comma and exponent. Dates are day-first with an
// optional time, booleans are read in any case, and a memo keeps its CR LF.
INSTANTIATE_TEST_SUITE_P(
    PtBrRules,
    MemTableTextTest,
    ::testing::Values(
        TextCase { "Int64", TFieldType::LargeInt, u"-9000000000"_s, std::int64_t(-9000000000) },
        TextCase { "EmptyIsNull", TFieldType::LargeInt, QString(), TFieldValue() },
        TextCase { "FloatDecimalComma", TFieldType::Float, u"1,5"_s, 1.5 },
        TextCase { "FloatScientific", TFieldType::Float, u"1,5E-7"_s, 1.5e-7 },
        TextCase { "DateOnly", TFieldType::DateTime, u"30/12/1899"_s, TDateTime(0) },
        TextCase { "DateAndTime",
                   TFieldType::DateTime,
                   u"31/05/2024 13:45:10"_s,
                   EncodeDateTime(2024, 5, 31, 13, 45, 10, 0) },
        TextCase { "BooleanTrue", TFieldType::Boolean, u"True"_s, true },
        TextCase { "BooleanAnyCase", TFieldType::Boolean, u"false"_s, false },
        TextCase { "Memo", TFieldType::Memo, u"linha 1\r\nlinha 2"_s, u"linha 1\r\nlinha 2"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MemTableValues, NullReadsAsZeroAndBadValuesRaise)
{
    TMemTable table;
    TField *number = table.AddField(u"N"_s, TFieldType::Integer);
    TField *id = table.AddField(u"ID"_s, TFieldType::LargeInt);
    TField *flag = table.AddField(u"F"_s, TFieldType::Boolean);
    TField *date = table.AddField(u"D"_s, TFieldType::DateTime);
    table.Open();
    // With no record at all, the field still reads as null.
    EXPECT_TRUE(number->IsNull()); // no record at all
    table.Append();
    EXPECT_TRUE(number->IsNull());
    // A null reads as 0, an empty text, false or a zero date, depending on the read.
    EXPECT_EQ(number->AsInteger(), 0);
    EXPECT_EQ(number->AsString(), QString());
    EXPECT_FALSE(flag->AsBoolean());
    EXPECT_EQ(date->AsDateTime().Value(), 0.0);

    EXPECT_THROW(number->SetAsString(u"12a"_s), EConvertError);
    EXPECT_THROW(flag->SetAsString(u"Sim"_s), EConvertError);
    EXPECT_THROW(date->SetAsString(u"2024-13-01"_s), EConvertError);
    // 3000000000 exceeds the 32-bit Integer column, so it raises rather than storing.
    EXPECT_THROW(number->SetAsLargeInt(3000000000), EConvertError); // 32-bit column
    id->SetAsLargeInt(3000000000);
    EXPECT_THROW(id->AsInteger(), EConvertError); // never wraps
    EXPECT_EQ(id->AsLargeInt(), 3000000000);
    number->SetAsFloat(2.5); // half to even
    EXPECT_EQ(number->AsInteger(), 2);
    // Clear sets the field back to null rather than to 0.
    number->Clear();
    EXPECT_TRUE(number->IsNull());
}

} // namespace
