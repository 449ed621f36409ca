/*
 * Exercises the JSON conversion layer end to end. Objects described through Boost.Describe are
 * written with AsJson or TDravikJson, then read back through SetAsJson, JsonToObject and the list
 * readers. Test-only classes at the top cover every member kind the writer tells apart: integers,
 * doubles, booleans, text, enums, owned child objects and lists, plus a class that nests itself
 * for depth. Parameterised suites push tables of dates, bad member values, number forms and
 * malformed texts through the same readers. Each case checks the stored value, the value as
 * written again, or the exception's type and message.
 */
#include "Common.Base.ClassInfo.Build.h"
#include "Common.Base.Dto.h"
#include "Common.Base.Entity.h"
#include "Common.Dto.Empresa.h"
#include "Common.Dto.ListaSistema.h"
#include "Common.Dto.Usuario.h"
#include "Common.Entity.ListaSistema.h"
#include "Common.Lib.JSON.h"
#include "Common.Lib.JSON.Table.h"
#include "MemTable.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <ostream>
#include <thread>

namespace {

// Described so that the writer emits the enumerator's name as text, as in "Suspenso". The reader
// matches names without regard to case ("cancelado" reads as Cancelado), and an unlisted name such
// as Perdido raises EConvertError.
enum class TSituacaoTeste { Ativo, Suspenso, Cancelado };
BOOST_DESCRIBE_ENUM(TSituacaoTeste, Ativo, Suspenso, Cancelado)

class TItemTesteDto final : public TBaseDto
{
    ZUNTA_CLASS(TItemTesteDto)

    QString Nome;
    // Written as a plain number with no trailing zeros, so the default 0 appears as "valor":0.
    double Valor = 0;
};
// Only the members listed here are serialized, in this order and before the base class's own. An
// empty item therefore writes as {"nome":"","valor":0,"id":0,"nameClass":"TItemTesteDto"}.
BOOST_DESCRIBE_STRUCT(TItemTesteDto, (TBaseDto), (Nome, Valor))
ZUNTA_DEFINE_CLASS(TItemTesteDto)

// An aggregate body with every kind of member the wire classes use.
class TAgregadoTesteComplexPost final : public TBaseEntity
{
    ZUNTA_CLASS(TAgregadoTesteComplexPost)

    std::int32_t Numero = 0;
    // Written with at most 15 significant digits and an upper-case E for exponents. For example,
    // 1.0/3.0 gives fifteen 3s and 1e20 gives 1E20.
    double Valor = 0;
    // The reader refuses the number 1 here, but accepts the text "TRUE" and writes it back as
    // true.
    bool IsAtivo = false;
    // Written as JSON text with the solidus escaped. A JSON number read into it keeps its text
    // ("3.5"), while a boolean or an array raises EConvertError.
    TSString Foto;
    // Defaults to the first enumerator. A JSON null leaves the value alone, because the null test
    // below never checks it.
    TSituacaoTeste Situacao = TSituacaoTeste::Ativo;
    // A null pointer writes as null. A read builds a fresh object in its place, so members absent
    // from the reply take their defaults instead of keeping the old object's values.
    std::unique_ptr<TItemTesteDto> Principal;
    // Created eagerly, so a new body writes this member as {"listHelper":[]}, not null. Every list
    // goes on the wire wrapped in an object whose listHelper member holds the array.
    std::unique_ptr<TObjectList<TItemTesteDto>> ListItem
        = std::make_unique<TObjectList<TItemTesteDto>>();
    // Entries must be whole numbers: 5.0 and 1e2 read as 5 and 100, while 2.5 or the text "3"
    // raise EConvertError.
    std::unique_ptr<TListInt64> ListRemoveItem = std::make_unique<TListInt64>();
    // Starts as a null pointer, so it writes as null until it is set. Reading ["x",12] gives the
    // texts "x" and "12", and an object entry raises.
    std::unique_ptr<TListString> ListNome;
};
BOOST_DESCRIBE_STRUCT(
    TAgregadoTesteComplexPost,
    (TBaseEntity),
    (Numero, Valor, IsAtivo, Foto, Situacao, Principal, ListItem, ListRemoveItem, ListNome))
ZUNTA_DEFINE_CLASS(TAgregadoTesteComplexPost)

// A class that nests itself, for deeply nested replies.
class TNoTesteDto final : public TBaseDto
{
    // Each node owns at most one child, so a reply nested n levels deep builds a chain of n nodes.
    ZUNTA_CLASS(TNoTesteDto)

    std::unique_ptr<TNoTesteDto> Filho;
};
BOOST_DESCRIBE_STRUCT(TNoTesteDto, (TBaseDto), (Filho))
ZUNTA_DEFINE_CLASS(TNoTesteDto)

const QString StructureError = QStringLiteral("ERROR:Estrutura do JSON não obedece os requisitos.");

// Runs the call and returns the message of any Exception it throws. It returns a fixed marker when
// nothing is thrown, so one EXPECT_EQ checks both that the call threw and what it said. Exceptions
// of other types pass through and fail the test.
template<class F>
QString messageOf(F &&call)
{
    try {
        call();
    } catch (const Exception &e) {
        return e.Message();
    }
    return QStringLiteral("(no exception)");
}

// Sets TZ for the lifetime of the object and restores it afterwards. Each change is followed by
// tzset, because the C time functions read TZ only when it is called; without the call, the new
// zone would not take effect and the old one would not come back for later tests.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char *zone)
        : m_had(qEnvironmentVariableIsSet("TZ"))
        , m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    // Records whether TZ was set at all, since qgetenv returns an empty array both for an unset
    // variable and for one set to an empty value.
    bool m_had;
    QByteArray m_old;
};

// Checks the member order: the entity's own members first, then the inherited ones, with nameClass
// last. A zero TDateTime writes as midnight UTC of 1899-12-30. ToString and ObjectToJsonObject
// must give exactly the same text as AsJson.
TEST(DravikJsonTest, WritesTheSystemListBodyInFieldOrderWithNameClassLast)
{
    TListaSistemaEntity entity;
    entity.Codigo = QStringLiteral("01");
    entity.Descricao = QStringLiteral("Quitado");
    entity.Tipo = QStringLiteral("BAIXA_CONTRATO");
    EXPECT_EQ(
        entity.AsJson(),
        QStringLiteral("{\"codigo\":\"01\",\"descricao\":\"Quitado\",\"tipo\":\"BAIXA_CONTRATO\","
                       "\"isGeral\":false,\"id\":0,\"idOwner\":0,"
                       "\"dataCadastro\":\"1899-12-30T00:00:00.000Z\","
                       "\"nameClass\":\"TListaSistemaEntity\"}"));
    EXPECT_EQ(entity.ToString(), entity.AsJson());
    EXPECT_EQ(TDravikJson::ObjectToJsonObject(&entity), entity.AsJson());
}

TEST(DravikJsonTest, WritesUserCompanyAndRowMembersInTheirOrder)
{
    // Parses the written text again and returns its member names in the order they appear, so each
    // expectation below pins the member order of one DTO.
    const auto members
        = [](const TSerializeObject &object) { return TJsonValue::Parse(object.AsJson()).Names(); };
    EXPECT_EQ(
        members(TUsuarioDto()),
        QStringList({ "nome", "login", "email", "idConta", "idColaborador", "id", "nameClass" }));
    EXPECT_EQ(members(TEmpresaDto()),
              QStringList({ "empresa",
                            "logo",
                            "idPessoa",
                            "cpfCnpj",
                            "corBarra",
                            "layoutCartaoDesconto",
                            "corTelaInicial",
                            "id",
                            "nameClass" }));
    EXPECT_EQ(members(TListaSistemaDto()),
              QStringList({ "codigo", "descricao", "tipo", "id", "nameClass" }));
}

// The same clock time must write identically under UTC and under a zone with an offset. This shows
// that the writer formats the TDateTime as UTC clock time with a Z suffix and does not convert it
// from local time.
TEST(DravikJsonTest, WritesTheClockTimeWhateverTheMachinesTimeZone)
{
    TListaSistemaEntity entity;
    entity.DataCadastro = EncodeDateTime(2024, 3, 5, 14, 7, 9, 250);
    QString utc, saoPaulo;
    {
        ScopedTimeZone zone("UTC");
        utc = entity.AsJson();
    }
    {
        ScopedTimeZone zone("America/Sao_Paulo");
        saoPaulo = entity.AsJson();
    }
    EXPECT_TRUE(utc.contains(QStringLiteral("\"dataCadastro\":\"2024-03-05T14:07:09.250Z\"")))
        << utc.toStdString();
    EXPECT_EQ(utc, saoPaulo);
}

TEST(DravikJsonTest, WritesValuesByTheirKind)
{
    TAgregadoTesteComplexPost body;
    body.Numero = -7;
    body.Valor = 1234.5;
    body.Foto = QStringLiteral("iVBO/w==");
    body.Situacao = TSituacaoTeste::Suspenso;
    // The expectation at the end of this block requires this value to come out digit for digit.
    body.IdOwner = 9007199254740993; // beyond a double's exact range
    const QString json = body.AsJson();
    EXPECT_TRUE(json.startsWith(
        QStringLiteral("{\"numero\":-7,\"valor\":1234.5,\"isAtivo\":false,\"foto\":\"iVBO\\/w==\","
                       "\"situacao\":\"Suspenso\",\"principal\":null,")))
        << json.toStdString();
    EXPECT_TRUE(json.contains(QStringLiteral("\"idOwner\":9007199254740993,")));

    struct Case
    {
        double Value;
        const char *Text;
    };
    // Each pair is a value and the text it must write as. For instance, 0.1 + 0.2 writes as 0.3
    // because only 15 significant digits are kept.
    for (const Case &c : { Case { 0.1 + 0.2, "0.3" },
                           Case { 1.0 / 3.0, "0.333333333333333" },
                           Case { 100.0, "100" },
                           Case { -0.5, "-0.5" },
                           Case { 1e20, "1E20" },
                           Case { 1.5e-7, "1.5E-7" },
                           // Rounded up, these would pass the largest double and not read back.
                           Case { std::numeric_limits<double>::max(), "1.79769313486231E308" },
                           Case { -1.7976931348623155e308, "-1.79769313486231E308" } }) {
        body.Valor = c.Value;
        // Besides the exact text, every written value must parse as JSON and read back without
        // error. This is the part the two largest magnitudes at risk of rounding past the double
        // limit must pass.
        EXPECT_TRUE(TJsonValue::Parse(body.AsJson()).Names().contains("valor"));
        EXPECT_NO_THROW(TDravikJson::JsonToObject<TAgregadoTesteComplexPost>(body.AsJson()));
        EXPECT_TRUE(body.AsJson().contains(QStringLiteral("\"valor\":%1,").arg(c.Text)))
            << c.Text << " in " << body.AsJson().toStdString();
    }
}

TEST(DravikJsonTest, EscapesTextsWithTheSolidusEscaped)
{
    TListaSistemaDto row;
    row.Descricao = QStringLiteral("a/b \"c\" \\ \t\n\x01 ção €𝄞");
    const std::string json = TDravikJson::ObjectToJsonUtf8(row);
    EXPECT_NE(json.find(R"("descricao":"a\/b \"c\" \\ \t\n\u0001 ção €𝄞")"), std::string::npos)
        << json;
    // Read back, both forms of the solidus are the same text.
    const auto read = TDravikJson::JsonToObject<TListaSistemaDto>(QByteArray::fromStdString(json));
    EXPECT_EQ(read->Descricao, row.Descricao);
}

TEST(DravikJsonTest, WritesMissingEmptyAndFilledLists)
{
    TAgregadoTesteComplexPost body;
    // A null list pointer writes null, while the freshly made empty ListRemoveItem writes an empty
    // listHelper array.
    body.ListItem.reset();
    body.ListRemoveItem = std::make_unique<TListInt64>();
    QString json = body.AsJson();
    EXPECT_TRUE(
        json.contains(QStringLiteral("\"listItem\":null,\"listRemoveItem\":{\"listHelper\":[]},"
                                     "\"listNome\":null,")))
        << json.toStdString();

    body.ListRemoveItem = std::make_unique<TListInt64>(TListInt64 { 7, 9 });
    body.ListNome = std::make_unique<TListString>(TListString { "a", "b/c" });
    body.ListItem = std::make_unique<TObjectList<TItemTesteDto>>();
    body.ListItem->push_back(std::make_unique<TItemTesteDto>());
    body.ListItem->back()->Nome = QStringLiteral("x");
    body.Principal = std::make_unique<TItemTesteDto>();
    json = body.AsJson();
    EXPECT_TRUE(json.contains(QStringLiteral(
        "\"principal\":{\"nome\":\"\",\"valor\":0,\"id\":0,\"nameClass\":\"TItemTesteDto\"},"
        "\"listItem\":{\"listHelper\":[{\"nome\":\"x\",\"valor\":0,\"id\":0,"
        "\"nameClass\":\"TItemTesteDto\"}]},"
        "\"listRemoveItem\":{\"listHelper\":[7,9]},"
        "\"listNome\":{\"listHelper\":[\"a\",\"b\\/c\"]},")))
        << json.toStdString();
}

// These standalone converters return a null QString both for a null pointer and for an empty list.
// A list member of an object, in contrast, writes its empty list as {"listHelper":[]}.
TEST(DravikJsonTest, ListConversionsGiveANullResultForMissingOrEmptyLists)
{
    const TListInt64 empty;
    EXPECT_TRUE(TDravikJson::ListInt64ToJson(nullptr).isNull());
    EXPECT_TRUE(TDravikJson::ListInt64ToJson(empty).isNull());
    EXPECT_EQ(TDravikJson::ListInt64ToJson(TListInt64 { 3, 8 }),
              QStringLiteral("{\"listHelper\":[3,8]}"));

    TObjectList<TListaSistemaDto> rows;
    EXPECT_TRUE(TDravikJson::ListToJson(rows).isNull());
    EXPECT_TRUE(TDravikJson::ListToJson<TListaSistemaDto>(nullptr).isNull());
    rows.push_back(std::make_unique<TListaSistemaDto>());
    rows.back()->Id = 4;
    EXPECT_EQ(TDravikJson::ListToJson(rows),
              QStringLiteral("{\"listHelper\":[{\"codigo\":\"\",\"descricao\":\"\",\"tipo\":\"\","
                             "\"id\":4,\"nameClass\":\"TListaSistemaDto\"}]}"));
    // A null object pointer likewise gives a null QString rather than the text null.
    EXPECT_TRUE(TDravikJson::ObjectToJson(nullptr).isNull());
}

// Member names match without regard to case, and an unknown member is skipped even when it holds
// nested values. Members the reply leaves out, here descricao, keep the values they had.
TEST(DravikJsonTest, ReadsMembersWithoutRegardToCaseAndIgnoresUnknownOnes)
{
    TListaSistemaEntity entity;
    entity.Descricao = QStringLiteral("kept");
    entity.SetAsJson(QStringLiteral(
        "{\"IDOWNER\":5,\"Codigo\":\"04\",\"tipo\":\"BAIXA_CONTRATO\",\"isgeral\":true,"
        "\"desconhecido\":{\"x\":[1,2]},\"ID\":12}"));
    EXPECT_EQ(entity.IdOwner, 5);
    EXPECT_EQ(entity.Id, 12);
    EXPECT_EQ(entity.Codigo, QStringLiteral("04"));
    EXPECT_EQ(entity.Tipo, QStringLiteral("BAIXA_CONTRATO"));
    EXPECT_TRUE(entity.IsGeral);
    EXPECT_EQ(entity.Descricao, QStringLiteral("kept"));
    // The reply gave no nameClass, so the class's own name stays.
    EXPECT_EQ(entity.NameClass(), QStringLiteral("TListaSistemaEntity"));
}

TEST(DravikJsonTest, ReadsEveryKindAndBuildsNestedObjectsAndListsAnew)
{
    TAgregadoTesteComplexPost body;
    body.Principal = std::make_unique<TItemTesteDto>();
    body.Principal->Nome = QStringLiteral("old");
    // Kept so the test can show that the read replaced the object instead of filling in the old
    // one.
    const TItemTesteDto *oldPrincipal = body.Principal.get();
    // Gives the list one entry before the read. The read must leave exactly the reply's two rows,
    // so the list is replaced, not appended to.
    body.ListItem->push_back(std::make_unique<TItemTesteDto>());
    // Here an integer goes into a double, and the date has one fraction digit: .5 means 500 ms.
    body.SetAsJson(QStringLiteral(
        "{\"numero\":-3,\"valor\":2,\"foto\":\"AAAA\",\"situacao\":\"cancelado\","
        "\"principal\":{\"valor\":1.25},"
        "\"listItem\":{\"listHelper\":[{\"nome\":\"a\",\"id\":1},{\"nome\":\"b\",\"id\":2}]},"
        "\"listRemoveItem\":{\"listHelper\":[7,9]},\"listNome\":{\"listHelper\":[\"x\",12]},"
        "\"dataCadastro\":\"2024-05-31T13:45:10.5Z\",\"nameClass\":\"TOutraClasse\"}"));
    EXPECT_EQ(body.Numero, -3);
    EXPECT_EQ(body.Valor, 2.0);
    EXPECT_EQ(body.Foto, QStringLiteral("AAAA"));
    EXPECT_EQ(body.Situacao, TSituacaoTeste::Cancelado);
    ASSERT_TRUE(body.Principal);
    EXPECT_NE(body.Principal.get(), oldPrincipal);
    EXPECT_EQ(body.Principal->Nome, QString());
    EXPECT_EQ(body.Principal->Valor, 1.25);
    ASSERT_EQ(body.ListItem->size(), 2u);
    EXPECT_EQ((*body.ListItem)[1]->Nome, QStringLiteral("b"));
    EXPECT_EQ((*body.ListItem)[1]->Id, 2);
    EXPECT_EQ(*body.ListRemoveItem, (TListInt64 { 7, 9 }));
    EXPECT_EQ(*body.ListNome, (TListString { "x", "12" }));
    EXPECT_EQ(double(body.DataCadastro), double(EncodeDateTime(2024, 5, 31, 13, 45, 10, 500)));
    // A reply may name another class; setting the property puts the class's own name back.
    EXPECT_EQ(body.NameClass(), QStringLiteral("TOutraClasse"));
    // Whatever text is passed, setting the name restores the class's own name.
    body.SetNameClass(QStringLiteral("ignored"));
    EXPECT_EQ(body.NameClass(), QStringLiteral("TAgregadoTesteComplexPost"));

    // Written and read back, the body is the same.
    TAgregadoTesteComplexPost copy;
    // Reading the written text into a fresh object and writing it again must give the same text,
    // including the foreign nameClass that was read.
    copy.SetAsJson(body.AsJson());
    EXPECT_EQ(copy.AsJson(), body.AsJson());
}

// A JSON null resets each scalar to zero or empty, each owned object and list to a null pointer,
// and the date to zero. A null for isAtivo is accepted without error.
TEST(DravikJsonTest, NullEmptiesFieldsAndLists)
{
    TAgregadoTesteComplexPost body;
    body.Numero = 4;
    body.Valor = 1;
    body.Foto = QStringLiteral("AAAA");
    body.Principal = std::make_unique<TItemTesteDto>();
    body.DataCadastro = 45000;
    body.SetAsJson(
        QStringLiteral("{\"numero\":null,\"valor\":null,\"foto\":null,\"principal\":null,"
                       "\"listItem\":null,\"listRemoveItem\":null,\"dataCadastro\":null,"
                       "\"isAtivo\":null}"));
    EXPECT_EQ(body.Numero, 0);
    EXPECT_EQ(body.Valor, 0.0);
    EXPECT_TRUE(body.Foto.isEmpty());
    EXPECT_FALSE(body.Principal);
    // Null leaves the list pointer empty. This differs from {"listItem":{}} further down, which
    // gives an empty list.
    EXPECT_FALSE(body.ListItem);
    EXPECT_FALSE(body.ListRemoveItem);
    EXPECT_EQ(double(body.DataCadastro), 0.0);
}

struct DateCase
{
    const char *Name;
    const char *Text;
    TDateTime Expected;
};

// Makes gtest print each parameter by its name, not by its raw bytes.
void PrintTo(const DateCase &c, std::ostream *os)
{
    *os << c.Name;
}

class DravikJsonDateTest : public ::testing::TestWithParam<DateCase>
{
};

// Places each Text as dataCadastro in an otherwise empty object. EXPECT_DOUBLE_EQ compares the two
// day counts within a few units in the last place.
TEST_P(DravikJsonDateTest, ReadsIsoDatesAndTurnsOffsetsIntoUtc)
{
    TListaSistemaEntity entity;
    entity.SetAsJson(QStringLiteral("{\"dataCadastro\":\"%1\"}").arg(GetParam().Text));
    EXPECT_DOUBLE_EQ(double(entity.DataCadastro), double(GetParam().Expected));
}

// Offsets are subtracted to reach UTC. For example, 22:30 at -03:00 becomes 01:30 the next day,
// and 01:00 at +0200 becomes 23:00 the day before, so the colon in an offset is optional. A
// six-digit fraction is cut to milliseconds (.250999 gives 250 ms), and dates before the zero date
// convert too.
INSTANTIATE_TEST_SUITE_P(
    Dates,
    DravikJsonDateTest,
    ::testing::Values(
        DateCase { "Zulu", "2024-03-05T14:07:09.250Z", EncodeDateTime(2024, 3, 5, 14, 7, 9, 250) },
        DateCase { "NoZone", "2024-03-05T14:07:09", EncodeDateTime(2024, 3, 5, 14, 7, 9, 0) },
        DateCase { "DateOnly", "2024-03-05", EncodeDate(2024, 3, 5) },
        DateCase { "Zero", "1899-12-30T00:00:00.000Z", TDateTime() },
        DateCase { "NegativeOffset",
                   "2024-03-05T22:30:00-03:00",
                   EncodeDateTime(2024, 3, 6, 1, 30, 0, 0) },
        DateCase { "PositiveOffset",
                   "2024-03-05T01:00:00.123+0200",
                   EncodeDateTime(2024, 3, 4, 23, 0, 0, 123) },
        DateCase { "MicroSeconds",
                   "2024-03-05T14:07:09.250999",
                   EncodeDateTime(2024, 3, 5, 14, 7, 9, 250) },
        DateCase { "OffsetBefore1899",
                   "1899-12-29T22:00:00-03:00",
                   EncodeDateTime(1899, 12, 30, 1, 0, 0, 0) },
        DateCase { "ZuluBefore1899",
                   "1800-01-01T10:00:00.500Z",
                   EncodeDateTime(1800, 1, 1, 10, 0, 0, 500) }),
    [](const auto &info) { return std::string(info.param.Name); });

struct BadMemberCase
{
    const char *Name;
    const char *Json;
};

void PrintTo(const BadMemberCase &c, std::ostream *os)
{
    *os << c.Name;
}

class DravikJsonBadMemberTest : public ::testing::TestWithParam<BadMemberCase>
{
};

// Each text is well-formed JSON whose value does not fit its member. It is read once as a QString
// through SetAsJson and once as bytes through JsonToObject, and both must raise EConvertError.
TEST_P(DravikJsonBadMemberTest, RaisesTheConversionError)
{
    TAgregadoTesteComplexPost body;
    EXPECT_THROW(body.SetAsJson(QString::fromUtf8(GetParam().Json)), EConvertError);
    EXPECT_THROW(TDravikJson::JsonToObject<TAgregadoTesteComplexPost>(QByteArray(GetParam().Json)),
                 EConvertError);
}

// The date cases refuse 29 February of a non-leap year and the hour 24, both with and without
// milliseconds. A date given as a plain number is refused as well. The list cases refuse a bare
// array, a listHelper that is not an array, and a null or scalar row.
INSTANTIATE_TEST_SUITE_P(
    Members,
    DravikJsonBadMemberTest,
    ::testing::Values(
        BadMemberCase { "TextIntoInteger", R"({"id":"abc"})" },
        BadMemberCase { "FractionIntoInteger", R"({"id":1.5})" },
        BadMemberCase { "BeyondInt64", R"({"id":18446744073709551615})" },
        BadMemberCase { "BeyondInt32", R"({"numero":3000000000})" },
        BadMemberCase { "ObjectIntoInteger", R"({"numero":{}})" },
        BadMemberCase { "TextIntoDouble", R"({"valor":"1,5"})" },
        BadMemberCase { "NumberIntoBoolean", R"({"isAtivo":1})" },
        BadMemberCase { "BooleanIntoText", R"({"foto":true})" },
        BadMemberCase { "ArrayIntoText", R"({"foto":["a"]})" },
        BadMemberCase { "RegionalDate", R"({"dataCadastro":"31/12/2024"})" },
        BadMemberCase { "ImpossibleDate", R"({"dataCadastro":"2023-02-29T00:00:00Z"})" },
        BadMemberCase { "ImpossibleDateAsWritten",
                        R"({"dataCadastro":"2023-02-29T00:00:00.000Z"})" },
        BadMemberCase { "ImpossibleTimeAsWritten",
                        R"({"dataCadastro":"2023-02-28T24:00:00.000Z"})" },
        BadMemberCase { "LetterInADateAsWritten",
                        R"({"dataCadastro":"2023-0x-28T10:00:00.000Z"})" },
        BadMemberCase { "NumberIntoDate", R"({"dataCadastro":45000})" },
        BadMemberCase { "UnknownIdentifier", R"({"situacao":"Perdido"})" },
        BadMemberCase { "TextIntoObject", R"({"principal":"x"})" },
        BadMemberCase { "BareArrayIntoList", R"({"listItem":[{"id":1}]})" },
        BadMemberCase { "HelperNotAnArray", R"({"listItem":{"listHelper":{}}})" },
        BadMemberCase { "ScalarInObjectList", R"({"listItem":{"listHelper":[1]}})" },
        BadMemberCase { "NullInObjectList", R"({"listItem":{"listHelper":[null]}})" },
        BadMemberCase { "TextInIdList", R"({"listRemoveItem":{"listHelper":["x"]}})" },
        BadMemberCase { "ObjectInTextList", R"({"listNome":{"listHelper":[{}]}})" }),
    [](const auto &info) { return std::string(info.param.Name); });

// One member read from a JSON value: the member as the object then writes it, or the conversion
// error (Written null).
struct NumberCase
{
    // The JSON member name, put verbatim between quotes.
    const char *Name;
    const char *Member;
    // Raw JSON text for the member's value, so it may be a quoted string or a nested list object.
    const char *Value;
    const char *Written;
};

void PrintTo(const NumberCase &c, std::ostream *os)
{
    *os << c.Name;
}

class DravikJsonNumberTest : public ::testing::TestWithParam<NumberCase>
{
};

// Builds {"member":value} and reads it into a new body. When a result is expected, the test writes
// the body again and compares that member's JSON text with Written. For example, "5.0" into id
// must come back as 5.
TEST_P(DravikJsonNumberTest, ReadsWholeNumbersIntoIntegersAndRefusesTexts)
{
    const NumberCase &c = GetParam();
    const QByteArray json = QByteArray("{\"") + c.Member + "\":" + c.Value + "}";
    if (!c.Written) {
        EXPECT_THROW(TDravikJson::JsonToObject<TAgregadoTesteComplexPost>(json), EConvertError);
        return;
    }
    const auto body = TDravikJson::JsonToObject<TAgregadoTesteComplexPost>(json);
    EXPECT_EQ(TJsonValue::Parse(body->AsJson())[c.Member].ToJson(), QString::fromUtf8(c.Written));
}

// An int64 member takes any number that is whole and in range. 1e3 gives 1000, -0.0 gives 0, and
// 9223372036854775807 is kept exactly. 5.5 and 1e-3 are not whole, and 9.3e18 is above the int64
// maximum, so all three are refused.
INSTANTIATE_TEST_SUITE_P(
    Members,
    DravikJsonNumberTest,
    ::testing::Values(
        NumberCase { "Int64FromInteger", "id", "12", "12" },
        NumberCase { "Int64FromWholeFraction", "id", "5.0", "5" },
        NumberCase { "Int64FromExponent", "id", "1e3", "1000" },
        NumberCase { "Int64FromNegativeZero", "id", "-0.0", "0" },
        NumberCase { "Int64Largest", "id", "9223372036854775807", "9223372036854775807" },
        NumberCase { "Int64FromFraction", "id", "5.5", nullptr },
        NumberCase { "Int64FromTinyExponent", "id", "1e-3", nullptr },
        NumberCase { "Int64BeyondRange", "id", "9.3e18", nullptr },
        NumberCase { "Int64FromText", "id", "\"5\"", nullptr },
        NumberCase { "Int32FromWholeFraction", "numero", "2147483647.0", "2147483647" },
        NumberCase { "Int32Smallest", "numero", "-2147483648", "-2147483648" },
        NumberCase { "Int32BeyondRange", "numero", "3e9", nullptr },
        NumberCase { "Int32FromText", "numero", "\"7\"", nullptr },
        NumberCase { "DoubleFromInteger", "valor", "7", "7" },
        NumberCase { "DoubleFromExponent", "valor", "2.5e3", "2500" },
        NumberCase { "DoubleFromText", "valor", "\"2.5\"", nullptr },
        NumberCase { "IdListFromWholeNumbers",
                     "listRemoveItem",
                     R"({"listHelper":[5.0,1e2]})",
                     R"({"listHelper":[5,100]})" },
        NumberCase {
            "IdListWithAFraction", "listRemoveItem", R"({"listHelper":[1,2.5]})", nullptr },
        NumberCase { "IdListWithText", "listRemoveItem", R"({"listHelper":["3"]})", nullptr },
        // A number into a text gives its text, and a boolean may come as text.
        NumberCase { "TextFromNumber", "foto", "3.5", R"("3.5")" },
        NumberCase { "BooleanFromText", "isAtivo", R"("TRUE")", "true" }),
    [](const auto &info) { return std::string(info.param.Name); });

// The second row fails on its id, and the body must still hold its earlier one-entry list. A
// reader must therefore not replace the member until every row has converted.
TEST(DravikJsonTest, AFailedListKeepsTheListItHad)
{
    TAgregadoTesteComplexPost body;
    body.ListItem->push_back(std::make_unique<TItemTesteDto>());
    EXPECT_THROW(
        body.SetAsJson(QStringLiteral(R"({"listItem":{"listHelper":[{"id":1},{"id":"x"}]}})")),
        EConvertError);
    ASSERT_TRUE(body.ListItem);
    EXPECT_EQ(body.ListItem->size(), 1u);
    // A list object without its array is an empty list.
    body.SetAsJson(QStringLiteral(R"({"listItem":{}})"));
    ASSERT_TRUE(body.ListItem);
    EXPECT_TRUE(body.ListItem->empty());
}

struct MalformedCase
{
    const char *Name;
    QByteArray Text;
};

void PrintTo(const MalformedCase &c, std::ostream *os)
{
    *os << c.Name;
}

class DravikJsonMalformedTest : public ::testing::TestWithParam<MalformedCase>
{
};

// All three readers, from bytes and from a parsed value, must raise with the structure message.
// For texts that survive a UTF-8 round trip, the text forms instead fail quietly: SetAsJson leaves
// the entity as it was, PrettyPrintJSON gives an empty string, and JsonStringToJson gives a
// missing value.
TEST_P(DravikJsonMalformedTest, GivesTheStructureErrorAndLeavesObjectsAlone)
{
    const QByteArray &text = GetParam().Text;
    EXPECT_EQ(messageOf([&] { TDravikJson::JsonToObject<TListaSistemaEntity>(text); }),
              StructureError);
    EXPECT_EQ(messageOf([&] { TDravikJson::JsonListObjectToList<TListaSistemaDto>(text); }),
              StructureError);
    EXPECT_EQ(
        messageOf([&] { TDravikJson::JsonToList<TListaSistemaDto>(TJsonValue::Parse(text)); }),
        StructureError);

    // Bytes that are no UTF-8 only reach the byte forms: as text they are valid replacements.
    if (QString::fromUtf8(text).toUtf8() != text)
        return;
    // A member value set beforehand, so the test can see that a failed read changed nothing.
    TListaSistemaEntity entity;
    entity.Codigo = QStringLiteral("01");
    EXPECT_NO_THROW(entity.SetAsJson(QString::fromUtf8(text)));
    EXPECT_EQ(entity.Codigo, QStringLiteral("01"));
    EXPECT_TRUE(TDravikJson::PrettyPrintJSON(QString::fromUtf8(text)).isEmpty());
    EXPECT_TRUE(TDravikJson::JsonStringToJson(QString::fromUtf8(text)).IsMissing());
}

// DeepArrays nests 100000 arrays and DeepObjects 5000 objects, and both must be refused as
// structure errors. The nesting test below shows that 1000 levels of objects are still read.
INSTANTIATE_TEST_SUITE_P(
    Texts,
    DravikJsonMalformedTest,
    ::testing::Values(
        MalformedCase { "Empty", "" },
        MalformedCase { "Blank", "   " },
        MalformedCase { "Truncated", R"({"codigo":"01","descricao":"Qui)" },
        MalformedCase { "TruncatedAfterName", R"({"codigo":)" },
        MalformedCase { "UnclosedArray", "[1,2" },
        MalformedCase { "TrailingComma", R"({"codigo":"01",})" },
        MalformedCase { "SingleQuotes", "{'codigo':'01'}" },
        MalformedCase { "NotJson", "Servidor indisponível" },
        MalformedCase { "InvalidUtf8", QByteArray("{\"codigo\":\"\xff\xfe\"}") },
        MalformedCase { "TwoValues", "{} {}" },
        MalformedCase { "DeepArrays", QByteArray(100000, '[') + QByteArray(100000, ']') },
        MalformedCase { "DeepObjects",
                        QByteArray("{\"a\":").repeated(5000) + "1" + QByteArray(5000, '}') }),
    [](const auto &info) { return std::string(info.param.Name); });

// An object reader given a scalar or an array, from bytes or already parsed, must give the
// structure error. So must a default-constructed TJsonValue.
TEST(DravikJsonTest, ValuesThatAreNotObjectsOrArraysGiveTheStructureError)
{
    for (const char *text : { "null", "5", "\"texto\"", "true", "[]", "[{\"id\":1}]" }) {
        EXPECT_EQ(messageOf([&] { TDravikJson::JsonToObject<TListaSistemaDto>(QByteArray(text)); }),
                  StructureError)
            << text;
        EXPECT_EQ(messageOf([&] {
                      TDravikJson::JsonToObject<TListaSistemaDto>(
                          TJsonValue::Parse(QByteArray(text)));
                  }),
                  StructureError)
            << text;
    }
    EXPECT_EQ(messageOf([] { TDravikJson::JsonToObject<TListaSistemaDto>(TJsonValue()); }),
              StructureError);
    EXPECT_EQ(messageOf([] { TDravikJson::JsonToList<TListaSistemaDto>(TJsonValue()); }),
              StructureError);
    // An array of something else than objects, or an object where the array belongs.
    for (const char *text : { "[1,2]", "[null]", "[{\"id\":1},[]]", "{\"listHelper\":[]}" }) {
        EXPECT_EQ(messageOf([&] {
                      TDravikJson::JsonToList<TListaSistemaDto>(
                          TJsonValue::Parse(QByteArray(text)));
                  }),
                  StructureError)
            << text;
    }
    // JsonListObjectToList needs an object whose listHelper is an array. Unlike a list member read
    // as {}, a missing, object or null listHelper here is a structure error, and so is a bare
    // array.
    for (const char *text : { "{}", "{\"listHelper\":{}}", "{\"listHelper\":null}", "[]" }) {
        EXPECT_EQ(messageOf([&] {
                      TDravikJson::JsonListObjectToList<TListaSistemaDto>(QByteArray(text));
                  }),
                  StructureError)
            << text;
    }
}

// SetAsJson silently skips null and arrays, leaving the entity untouched. Numbers, strings and
// booleans raise, with a message other than the structure error.
TEST(DravikJsonTest, SetAsJsonRaisesOnlyForScalars)
{
    TListaSistemaEntity entity;
    entity.Codigo = QStringLiteral("01");
    for (const char *text : { "null", "[]", "[{\"codigo\":\"02\"}]" }) {
        entity.SetAsJson(QString::fromLatin1(text));
        EXPECT_EQ(entity.Codigo, QStringLiteral("01")) << text;
    }
    for (const char *text : { "5", "\"texto\"", "false" }) {
        EXPECT_EQ(messageOf([&] { entity.SetAsJson(QString::fromLatin1(text)); }),
                  QStringLiteral("The input value is not a valid Object"))
            << text;
    }
}

// Wraps depth - 1 "filho" objects around the innermost {"id":7}, giving depth objects in all. With
// depth 3 the text is {"filho":{"filho":{"id":7}}}. The loop then follows Filho down the chain and
// counts the nodes.
TEST(DravikJsonTest, ReadsDeeplyNestedObjectsUpToTheParsersLimit)
{
    const int depth = 1000;
    const QByteArray text
        = QByteArray("{\"filho\":").repeated(depth - 1) + "{\"id\":7}" + QByteArray(depth - 1, '}');
    const auto root = TDravikJson::JsonToObject<TNoTesteDto>(text);
    int levels = 1;
    const TNoTesteDto *node = root.get();
    while (node->Filho) {
        node = node->Filho.get();
        ++levels;
    }
    EXPECT_EQ(levels, depth);
    EXPECT_EQ(node->Id, 7);
}

// One parsed reply supplies both the page counters and the rows. JsonToList takes the listHelper
// member, while JsonListObjectToList accepts the whole reply object. An empty array gives an empty
// list, not an error.
TEST(DravikJsonTest, ConvertsListsOfRowsFromOneParsedReply)
{
    const TJsonValue reply = TJsonValue::Parse(QByteArray(
        R"({"total":2,"pages":1,"listHelper":[{"id":3,"codigo":"01","descricao":"Quitado"},)"
        R"({"id":4,"codigo":"04","descricao":"Óbito"}]})"));
    EXPECT_EQ(reply["total"].AsInt32(), 2);
    EXPECT_EQ(reply["pages"].AsInt32(), 1);
    const TObjectList<TListaSistemaDto> rows
        = TDravikJson::JsonToList<TListaSistemaDto>(reply["listHelper"]);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Id, 3);
    EXPECT_EQ(rows[1]->Descricao, QStringLiteral("Óbito"));
    EXPECT_EQ(TDravikJson::JsonListObjectToList<TListaSistemaDto>(reply).size(), 2u);
    EXPECT_TRUE(
        TDravikJson::JsonToList<TListaSistemaDto>(TJsonValue::Parse(QByteArray("[]"))).empty());

    // Text members are read exactly as given, whatever their content.
    const auto companies = TDravikJson::JsonListObjectToList<TEmpresaDto>(QByteArray(
        R"({"listHelper":[{"id":1,"empresa":"Funerária","logo":"iVBO","layoutCartaoDesconto":"R0lG"}]})"));
    ASSERT_EQ(companies.size(), 1u);
    EXPECT_EQ(companies[0]->Logo, QStringLiteral("iVBO"));
    EXPECT_EQ(companies[0]->LayoutCartaoDesconto, QStringLiteral("R0lG"));
}

// A list read with no page size is bounded too: a reply of more rows than an office PC holds is
// refused before its first row (unreadable here) is built, as a list, a list object and a page
// read straight into a table.
TEST(DravikJsonTest, AListOfMoreRowsThanTheBoundIsRefusedBeforeItsRowsAreBuilt)
{
    // The first row's id cannot convert, and MaxListRows rows follow it, one more than the bound.
    // Every reader must report the too-many-rows message instead of that conversion error, which
    // shows the count is checked before the first row is built.
    QByteArray rows = R"([{"id":"x"})";
    // Each extra row adds three bytes (",{}"), and the slack covers the first row and the closing
    // bracket.
    rows.reserve(qsizetype(TDravikJson::MaxListRows) * 3 + 16);
    for (std::size_t row = 0; row < TDravikJson::MaxListRows; ++row)
        rows += ",{}";
    rows += ']';
    const TJsonValue array = TJsonValue::Parse(rows);
    const QString refused = TDravikJson::TooManyRowsText(TDravikJson::MaxListRows);
    // Unlike the helper at file scope, this one returns an empty string when nothing is thrown.
    const auto messageOf = [](const auto &ARead) {
        try {
            ARead();
        } catch (const Exception &failure) {
            return failure.Message();
        }
        return QString();
    };
    EXPECT_EQ(messageOf([&] { TDravikJson::JsonToList<TListaSistemaDto>(array); }), refused);
    EXPECT_EQ(messageOf([&] {
                  TDravikJson::JsonListObjectToList<TListaSistemaDto>(
                      QByteArray(R"({"listHelper":)") + rows + '}');
              }),
              refused);
    // A one-column table with a LargeInt ID field gives TJsonToRecordMap a target. Its Read must
    // apply the same bound before filling any record.
    TMemTable table;
    table.AddField("ID", TFieldType::LargeInt);
    const TJsonToRecordMap map(TListaSistemaDto::StaticClassInfo(), table);
    EXPECT_EQ(messageOf([&] { map.Read(array); }), refused);

    // Within the bound the rows are read.
    const TJsonValue three = TJsonValue::Parse(QByteArray(R"([{"id":1},{"id":2},{"id":3}])"));
    // Passing an explicit bound replaces the default one: three rows pass with a bound of 3 and
    // are refused with a bound of 2, with that number in the message.
    EXPECT_EQ(TDravikJson::JsonToList<TListaSistemaDto>(three, 3).size(), 3u);
    EXPECT_EQ(messageOf([&] { TDravikJson::JsonToList<TListaSistemaDto>(three, 2); }),
              TDravikJson::TooManyRowsText(2));
}

// Every row of a list repeats its class's name: a row naming another class keeps that name, and
// an object read again with its own class's name takes it back.
TEST(DravikJsonTest, EachRowKeepsTheClassNameItsReplyGives)
{
    // The first row names its own class, the second another class and the third none. Only the
    // second keeps a foreign name; a row with no name gets its class's own.
    const auto rows = TDravikJson::JsonListObjectToList<TListaSistemaDto>(
        QByteArray(R"({"listHelper":[{"id":1,"nameClass":"TListaSistemaDto"},)"
                   R"({"id":2,"nameClass":"TOutraClasse"},{"id":3}]})"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->NameClass(), QStringLiteral("TListaSistemaDto"));
    EXPECT_EQ(rows[1]->NameClass(), QStringLiteral("TOutraClasse"));
    EXPECT_EQ(rows[2]->NameClass(), QStringLiteral("TListaSistemaDto"));
    EXPECT_EQ(rows[1]->Id, 2);

    // After reading a foreign name, reading the class's own name restores it.
    TListaSistemaDto row;
    row.SetAsJson(QStringLiteral(R"({"nameClass":"TOutraClasse"})"));
    row.SetAsJson(QStringLiteral(R"({"nameClass":"TListaSistemaDto"})"));
    EXPECT_EQ(row.NameClass(), QStringLiteral("TListaSistemaDto"));
}

// Takes the list object as text. An empty array gives an empty list, and an entry that is not a
// number raises EConvertError.
TEST(DravikJsonTest, ReadsIdListsFromTheirText)
{
    EXPECT_EQ(TDravikJson::ListJsonInt64ToList(QStringLiteral("{\"listHelper\":[7,9]}")),
              (TListInt64 { 7, 9 }));
    EXPECT_TRUE(TDravikJson::ListJsonInt64ToList(QStringLiteral("{\"listHelper\":[]}")).empty());
    EXPECT_THROW(TDravikJson::ListJsonInt64ToList(QStringLiteral("{\"listHelper\":[7,x]}")),
                 EConvertError);
}

// Indentation starts at two spaces for the outer object and grows by two for each level. Every
// line ends in CRLF, there is no space after a colon, and the solidus stays escaped.
TEST(DravikJsonTest, PrettyPrintsByTheIndentationRule)
{
    const QString text = TSerializeObject::PrettyPrintJSON(
        QStringLiteral(R"({"a":1,"b":[true,null],"c":{"d":"x/y"}})"));
    EXPECT_EQ(text,
              QStringLiteral("  {\r\n"
                             "    \"a\":1,\r\n"
                             "    \"b\":[\r\n"
                             "      true,\r\n"
                             "      null\r\n"
                             "    ],\r\n"
                             "    \"c\":{\r\n"
                             "      \"d\":\"x\\/y\"\r\n"
                             "    }\r\n"
                             "  }\r\n"));
    EXPECT_EQ(TSerializeObject::PrettyPrintJSON(QStringLiteral("[1]")),
              QStringLiteral("    [\r\n    1\r\n  ]\r\n"));
}

// Four threads each convert the same 200-row reply 20 times, from the bytes and from a fresh
// parse. The reply is only read, and an atomic counts every wrong row count or wrong last row
// across threads.
TEST(DravikJsonTest, ConvertsOnSeveralThreadsAtOnce)
{
    // Rows after the first get a leading comma, and each row's codigo is the text of its id, so
    // row 199 must read "199".
    QByteArray reply = "{\"listHelper\":[";
    for (int i = 0; i < 200; ++i)
        reply
            += QStringLiteral("%1{\"id\":%2,\"codigo\":\"%2\"}").arg(i ? "," : "").arg(i).toUtf8();
    reply += "]}";
    std::vector<std::thread> threads;
    std::atomic<int> failures = 0;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int round = 0; round < 20; ++round) {
                const auto rows = TDravikJson::JsonListObjectToList<TListaSistemaDto>(reply);
                const TJsonValue value = TJsonValue::Parse(reply);
                if (rows.size() != 200 || rows[199]->Codigo != QStringLiteral("199")
                    || TDravikJson::JsonListObjectToList<TListaSistemaDto>(value).size() != 200)
                    ++failures;
            }
        });
    }
    // All threads are joined before the failure count is read, so every round has finished.
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(failures, 0);
}

} // namespace
