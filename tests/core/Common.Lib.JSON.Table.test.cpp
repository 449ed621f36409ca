// A page of JSON rows read straight into a list table gives the table that reading every row into
// an object and copying the objects into the table gives: the same values, keys, current record
// and errors, and a table left as it was by a page that does not read.

#include "Common.Lib.JSON.Table.h"

#include "Common.Base.ClassInfo.Build.h"
#include "Common.Base.Dto.h"
#include "Common.Lib.JSON.h"
#include "Common.Lib.Utils.h"
#include "MemTable.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// Described so that its values are read from and written to JSON by their identifiers; "Outro" in
// a page is no identifier and fails it.
enum class TSituacaoDiretaTeste { Ativo, Suspenso, Cancelado };
BOOST_DESCRIBE_ENUM(TSituacaoDiretaTeste, Ativo, Suspenso, Cancelado)

class TItemDiretaTesteDto final : public TBaseDto
{
    ZUNTA_CLASS(TItemDiretaTesteDto)

    QString Descricao;
};
BOOST_DESCRIBE_STRUCT(TItemDiretaTesteDto, (TBaseDto), (Descricao))
ZUNTA_DEFINE_CLASS(TItemDiretaTesteDto)

// A list row with a member of every kind, most of them not zero when the row is new, and
// members that reach no column.
class TLinhaDiretaTesteDto final : public TBaseDto
{
    ZUNTA_CLASS(TLinhaDiretaTesteDto)

    std::int32_t Quantidade = 3;
    std::int64_t IdPessoa = 0;
    double Valor = 1.5;
    bool IsAtivo = true;
    QString Nome = QStringLiteral("sem nome");
    TSString Foto;
    TDateTime DataVencimento = EncodeDateTime(2024, 1, 2, 3, 4, 5, 600);
    TSituacaoDiretaTeste Situacao = TSituacaoDiretaTeste::Suspenso;
    // Principal, ListItem and ListIds reach no column in any shape, yet a wrong value in them must
    // still fail the page.
    std::unique_ptr<TItemDiretaTesteDto> Principal;
    std::unique_ptr<TObjectList<TItemDiretaTesteDto>> ListItem;
    std::unique_ptr<TListInt64> ListIds;
};
BOOST_DESCRIBE_STRUCT(TLinhaDiretaTesteDto,
                      (TBaseDto),
                      (Quantidade,
                       IdPessoa,
                       Valor,
                       IsAtivo,
                       Nome,
                       Foto,
                       DataVencimento,
                       Situacao,
                       Principal,
                       ListItem,
                       ListIds))
ZUNTA_DEFINE_CLASS(TLinhaDiretaTesteDto)

using TRow = TLinhaDiretaTesteDto;

// The list tables a presenter may declare for these rows: columns of the members' own kinds; of
// other kinds, so that values travel as text (and some are refused); and one with a column only
// an object can give (NAME_CLASS), which the map reads through objects.
void typedColumns(TMemTable &table)
{
    // AutoInc columns are filled by the table; describeTable reports the next value they give, so
    // both roads must have appended the same number of records.
    table.AddField("ID_REGISTRO", TFieldType::AutoInc);
    table.AddField("ID", TFieldType::LargeInt);
    table.AddField("QUANTIDADE", TFieldType::Integer);
    table.AddField("ID_PESSOA", TFieldType::LargeInt);
    table.AddField("VALOR", TFieldType::Float);
    table.AddField("IS_ATIVO", TFieldType::Boolean);
    table.AddField("NOME", TFieldType::String, 100);
    table.AddField("FOTO", TFieldType::Memo);
    table.AddField("DATA_VENCIMENTO", TFieldType::DateTime);
    table.AddField("SITUACAO", TFieldType::String, 20);
    // No member feeds this column, so it stays null on both roads.
    table.AddField("OBSERVACAO", TFieldType::String, 20); // no member
}

void crossedColumns(TMemTable &table)
{
    // 3000000000 exceeds 2147483647, the largest 32-bit value, so this column refuses it and the
    // page stops there.
    table.AddField("ID", TFieldType::Integer); // a 64-bit id may not fit
    table.AddField("QUANTIDADE", TFieldType::String, 10);
    table.AddField("ID_PESSOA", TFieldType::Float);
    table.AddField("VALOR", TFieldType::String, 20);
    table.AddField("IS_ATIVO", TFieldType::String, 5);
    table.AddField("NOME", TFieldType::Memo);
    table.AddField("DATA_VENCIMENTO", TFieldType::String, 20);
    // A text identifier such as "Cancelado" cannot go into a number column.
    table.AddField("SITUACAO", TFieldType::LargeInt); // an identifier is no number
    table.AddField("CHAVE", TFieldType::AutoInc);
}

void objectColumns(TMemTable &table)
{
    table.AddField("ID", TFieldType::LargeInt);
    table.AddField("NOME", TFieldType::String, 100);
    // Only an object can fill this column, so the map for this shape reports Direct() false.
    table.AddField("NAME_CLASS", TFieldType::String, 40);
    table.AddField("ID_REGISTRO", TFieldType::AutoInc);
}

// Built once on first call; each page case runs against all three shapes.
const std::vector<std::pair<const char *, void (*)(TMemTable &)>> &shapes()
{
    static const std::vector<std::pair<const char *, void (*)(TMemTable &)>> list {
        { "typed", typedColumns }, { "crossed", crossedColumns }, { "object", objectColumns }
    };
    return list;
}

// The road through objects, as a list load takes it: every row read, then the table emptied
// and each object appended, copied and posted (a row whose copy fails cancelled).
void fillThroughObjects(const TJsonValue &rows, TMemTable &table)
{
    // Every row is read before the table is touched, so a row that fails to read throws while the
    // earlier page is still in the table.
    const TObjectList<TRow> objects = TDravikJson::JsonToList<TRow>(rows);
    // The table stays open between fills, so it is created only the first time.
    if (!table.Active())
        table.CreateDataSet();
    table.EmptyDataSet();
    const TObjectToRecordMap map(TRow::StaticClassInfo(), table);
    for (const auto &object : objects) {
        table.Append();
        try {
            map.copyObject(*object);
        } catch (...) {
            // The half-copied record is dropped before rethrowing; rows posted before it stay,
            // after the earlier page was already emptied.
            table.Cancel();
            throw;
        }
        table.Post();
    }
}

// Returns the exception's message, or "(none)" when the fill succeeds; other exceptions pass
// through and fail the test.
QString failureOf(const std::function<void()> &fill)
{
    try {
        fill();
    } catch (const Exception &e) {
        return e.Message();
    }
    return QStringLiteral("(none)");
}

// Everything a reader of the table can tell: each record's values, the current record and the
// keys the next record gets.
QString describeTable(TMemTable &table)
{
    QStringList lines;
    lines << QStringLiteral("records %1, current %2").arg(table.RecordCount()).arg(table.RecNo());
    // Kept before the loop moves the cursor, and restored after it.
    const int current = table.RecNo();
    for (table.First(); !table.Eof(); table.Next()) {
        QStringList values;
        for (int i = 0; i < table.FieldCount(); ++i) {
            const TFieldValue &value = table.Fields(i)->Value();
            // The variant index is printed too, so a value of another kind with the same text
            // still differs.
            QString text = value.index() == NullKind ? QStringLiteral("null") : VarToStr(value);
            // Seventeen significant digits are enough to tell any two different doubles apart.
            if (const auto *number = std::get_if<double>(&value))
                text = QString::number(*number, 'g', 17);
            if (const auto *date = std::get_if<TDateTime>(&value))
                text = QString::number(date->Value(), 'g', 17);
            values << QStringLiteral("%1=%2:%3")
                          .arg(table.Fields(i)->FieldName())
                          .arg(value.index())
                          .arg(text);
        }
        lines << values.join(u' ');
    }
    // A RecNo of zero or less means no current record, so there is none to restore.
    if (current > 0)
        table.SetRecNo(current);
    // An appended record shows the keys the next record would get; it is then cancelled.
    table.Append();
    QStringList keys;
    for (int i = 0; i < table.FieldCount(); ++i) {
        if (table.Fields(i)->DataType() == TFieldType::AutoInc)
            keys << table.Fields(i)->AsString();
    }
    table.Cancel();
    lines << QStringLiteral("next keys ") + keys.join(u',');
    return lines.join(u'\n');
}

struct TPageCase
{
    const char *Name;
    const char *Json;
};

void PrintTo(const TPageCase &page, std::ostream *out)
{
    *out << page.Name;
}

class JsonToTableTest : public testing::TestWithParam<TPageCase>
{
};

TEST_P(JsonToTableTest, GivesTheTableThatTheObjectsGive)
{
    const TJsonValue rows = TJsonValue::Parse(QByteArray(GetParam().Json));
    // An earlier page of one row, id 70 and nome "antes", which a failing page must leave in both
    // tables.
    const TJsonValue previous = TJsonValue::Parse(QByteArray(R"([{"id":70,"nome":"antes"}])"));
    for (const auto &[shape, addColumns] : shapes()) {
        SCOPED_TRACE(shape);
        TMemTable throughObjects, direct;
        addColumns(throughObjects);
        addColumns(direct);
        // Both hold an earlier page, which a page that does not read must leave.
        try {
            // Failures of the earlier page are ignored; whatever it leaves, both tables must
            // match.
            fillThroughObjects(previous, throughObjects);
        } catch (const Exception &) { }
        const TJsonToRecordMap map(TRow::StaticClassInfo(), direct);
        // Only the shape with NAME_CLASS forces the map onto the road through objects.
        EXPECT_EQ(map.Direct(), std::string_view(shape) != "object");
        try {
            map.ReadIntoTable(previous, direct);
        } catch (const Exception &) { }

        // The object road gives the expected message, or "(none)" when it reads.
        const QString expectedFailure
            = failureOf([&] { fillThroughObjects(rows, throughObjects); });
        EXPECT_EQ(failureOf([&] { map.ReadIntoTable(rows, direct); }), expectedFailure);
        // Values, their kinds, the current record and the next keys must all agree.
        EXPECT_EQ(describeTable(direct), describeTable(throughObjects));
    }
}

// The last three cases mix a refused 32-bit id with other errors and repeated members, and the two
// roads must agree on which failure ends the page and which rows stay.
INSTANTIATE_TEST_SUITE_P(
    Pages,
    JsonToTableTest,
    testing::Values(
        TPageCase { "AnEmptyPage", "[]" },
        TPageCase { "EveryMember",
                    R"([{"quantidade":7,"idPessoa":9000000000,"valor":12.34,"isAtivo":false,
                         "nome":"Ana Lúcia","foto":"iVBOR\/w==","dataVencimento":
                         "2024-03-05T14:07:09.250Z","situacao":"Cancelado","principal":
                         {"id":1,"descricao":"x"},"listItem":{"listHelper":[{"id":2}]},
                         "listIds":{"listHelper":[3,4]},"id":11,"nameClass":"Outra"}])" },
        TPageCase { "MissingMembersKeepWhatANewRowHolds", R"([{"id":1},{}])" },
        TPageCase { "NullEmptiesEveryMember",
                    R"([{"id":null,"quantidade":null,"idPessoa":null,"valor":null,
                         "isAtivo":null,"nome":null,"foto":null,"dataVencimento":null,
                         "situacao":null,"principal":null,"listItem":null,"listIds":null,
                         "nameClass":null}])" },
        TPageCase { "NamesInAnyCaseOutOfOrderUnknownAndRepeated",
                    R"([{"NOME":"a","valor":2,"VALOR":3.25,"desconhecido":[1,{"b":2}],"ID":7,
                         "Id":8,"SITUACAO":"ativo"},{"nome":"b","id":9}])" },
        TPageCase { "NumbersIntoTextAndWholeNumbersWrittenAsFractions",
                    R"([{"nome":12.5,"foto":-3,"quantidade":5.0,"idPessoa":1e3,"id":2.0E2}])" },
        TPageCase { "DatesWithOffsetsMillisecondsAndOutsideTheUsualYears",
                    R"([{"dataVencimento":"2024-03-05T23:30:00-03:00"},
                        {"dataVencimento":"2024-03-05T10:00:00.9996Z"},
                        {"dataVencimento":"1800-01-01T10:00:00.500Z"},
                        {"dataVencimento":"9999-12-31T23:59:59.999Z"},
                        {"dataVencimento":"2024-02-29"}])" },
        TPageCase { "FloatsBeyondFifteenDigits",
                    R"([{"valor":0.1234567890123456789},{"valor":1e300},{"valor":-0.0},
                        {"valor":123456789012345678},{"valor":5e-324},{"valor":0.1}])" },
        TPageCase { "BooleansWrittenAsText", R"([{"isAtivo":"TRUE"},{"isAtivo":"false"}])" },
        TPageCase { "AMemberItsFieldCannotTakeLeavesTheTable",
                    R"([{"id":1},{"id":"2"},{"id":3}])" },
        TPageCase { "AWrongNestedObjectOrListLeavesTheTable",
                    R"([{"id":1},{"listItem":{"listHelper":[5]}}])" },
        TPageCase { "AWrongTextInAMemberWithoutColumnLeavesTheTable",
                    R"([{"id":1,"nameClass":true}])" },
        TPageCase { "AnUnknownIdentifierLeavesTheTable", R"([{"situacao":"Outro"}])" },
        TPageCase { "ARowThatIsNoObjectLeavesTheTable", R"([{"id":1},5])" },
        TPageCase { "NoArrayLeavesTheTable", R"({"listHelper":[]})" },
        TPageCase { "AValueAColumnRefusesEndsThePageAfterTheRowsBefore",
                    R"([{"id":1},{"id":3000000000},{"id":2}])" },
        TPageCase { "AMemberItsFieldCannotTakeAfterARefusedValueStillWins",
                    R"([{"id":1},{"id":3000000000},{"id":2,"valor":"x"}])" },
        TPageCase { "ARepeatedMemberCountsOnlyItsLastValue",
                    R"([{"id":3000000000,"id":1,"situacao":"Ativo","situacao":"Suspenso"}])" }),
    [](const testing::TestParamInfo<TPageCase> &info) { return info.param.Name; });

TEST(JsonToTableTest, ReadsAReplysListObjectAndRefusesOneWithoutRows)
{
    TMemTable table;
    typedColumns(table);
    const TJsonToRecordMap map(TRow::StaticClassInfo(), table);
    // Reading and filling are separate steps: the page holds the rows read from the reply's
    // listHelper array, and Fill puts them into the table.
    TJsonToRecordMap::TPage page
        = map.ReadListObject(R"({"total":2,"pages":1,"listHelper":[{"id":5},{"id":6}]})");
    TJsonToRecordMap::Fill(page, table);
    ASSERT_EQ(table.RecordCount(), 2);
    table.First();
    EXPECT_EQ(table.FieldByName("ID")->AsLargeInt(), 5);
    // The row gave no "nome", so the column holds the new row's default.
    EXPECT_EQ(table.FieldByName("NOME")->AsString(), "sem nome");

    // A reply without a listHelper array, a bare array, text that is not JSON and a listHelper
    // that is an object all fail with the same structure error.
    for (const char *reply : { R"({"total":0})", "[]", "not json", R"({"listHelper":{}})" }) {
        SCOPED_TRACE(reply);
        EXPECT_EQ(failureOf([&] { (void)map.ReadListObject(reply); }),
                  TDravikJson::StructureErrorText());
    }
}

} // namespace
