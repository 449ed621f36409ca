/*
 * Tests TPropertyText, which reads and writes a DTO member as text; the member is looked up by
 * name through the DTO's class info. A parameterized suite writes text into each kind of member
 * and checks the stored value with a predicate. The other tests check the failures. Takes refuses
 * whole numbers that do not read or lie out of range, and SetText then throws EConvertError and
 * leaves the member as it was. An unreadable date or boolean throws EConvertError, and an object
 * member throws EInvalidCast.
 */
#include "App.Lib.PropertyText.h"

#include "Common.Base.ClassInfo.Build.h"
#include "Common.Base.Dto.h"
#include "DateTime.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// Described so that the class info can store a value of it by its identifier, as the Situacao case
// does with " Inativo ".
enum class TSituacaoTextoTeste { Ativo, Inativo };
BOOST_DESCRIBE_ENUM(TSituacaoTextoTeste, Ativo, Inativo)

class TTextoTesteItem final : public TBaseDto
{
    ZUNTA_CLASS(TTextoTesteItem)
};
// No members are described: the type only gives Item an object type that no text can be written
// into.
BOOST_DESCRIBE_STRUCT(TTextoTesteItem, (TBaseDto), ())
ZUNTA_DEFINE_CLASS(TTextoTesteItem)

// One member of every kind a bound control can hold, and an object a control cannot.
class TTextoTesteDto final : public TBaseDto
{
    ZUNTA_CLASS(TTextoTesteDto)

    std::int32_t Quantidade = 5;
    std::int64_t IdPessoa = 5;
    double Valor = 5;
    bool Ativo = false;
    QString Nome = QStringLiteral("antes");
    TSString Foto = QStringLiteral("antes");
    TDateTime DataCadastro = 1.0;
    TSituacaoTextoTeste Situacao = TSituacaoTextoTeste::Ativo;
    std::unique_ptr<TTextoTesteItem> Item;
};
BOOST_DESCRIBE_STRUCT(
    TTextoTesteDto,
    (TBaseDto),
    (Quantidade, IdPessoa, Valor, Ativo, Nome, Foto, DataCadastro, Situacao, Item))
ZUNTA_DEFINE_CLASS(TTextoTesteDto)

struct SetTextCase
{
    const char *Name;
    const char *Property;
    QString Text;
    // Checks the DTO after the write. A predicate is used because the members have different
    // types.
    std::function<bool(const TTextoTesteDto &)> Stored;
};

std::ostream &operator<<(std::ostream &out, const SetTextCase &row)
{
    return out << row.Name;
}

class PropertyTextSetTest : public ::testing::TestWithParam<SetTextCase>
{
};

TEST_P(PropertyTextSetTest, StoresTheTextByTheMembersKind)
{
    TTextoTesteDto dto;
    const TMemberInfo *property
        = dto.ClassInfo().FindProperty(QString::fromUtf8(GetParam().Property));
    // Stops the case here if the name is not found, since the next line dereferences the result.
    ASSERT_NE(property, nullptr);
    TPropertyText::SetText(dto, *property, GetParam().Text);
    // On failure, prints the member as GetText gives it back, to show what was actually stored.
    EXPECT_TRUE(GetParam().Stored(dto))
        << "as text: " << TPropertyText::GetText(dto, *property).toStdString();
}

// The value the regional case must produce. It is read as day, month, year, then time.
const TDateTime marco15 = EncodeDateTime(2024, 3, 15, 10, 30, 0, 0);

// Blanks around text are dropped, and empty text reads as 0 for numbers. "1.234,5" reads 1234.5,
// with a point for thousands and a comma for decimals. An empty date leaves the member at 1.0, but
// "0" stores 0.
INSTANTIATE_TEST_SUITE_P(
    Kinds,
    PropertyTextSetTest,
    ::testing::Values(
        SetTextCase {
            "WholeNumber", "Quantidade", "42", [](auto &d) { return d.Quantidade == 42; } },
        SetTextCase { "WholeNumberBetweenBlanksWithSign",
                      "Quantidade",
                      " -42 ",
                      [](auto &d) { return d.Quantidade == -42; } },
        SetTextCase { "EmptyWholeNumberIsZero",
                      "Quantidade",
                      " ",
                      [](auto &d) { return d.Quantidade == 0; } },
        SetTextCase { "LargestWholeNumber",
                      "Quantidade",
                      "2147483647",
                      [](auto &d) { return d.Quantidade == 2147483647; } },
        SetTextCase { "NineteenDigitId",
                      "IdPessoa",
                      "9223372036854775807",
                      [](auto &d) { return d.IdPessoa == 9223372036854775807; } },
        SetTextCase { "LargeId",
                      "IdPessoa",
                      " 9000000000 ",
                      [](auto &d) { return d.IdPessoa == 9000000000; } },
        SetTextCase { "EmptyIdIsZero", "IdPessoa", "", [](auto &d) { return d.IdPessoa == 0; } },
        SetTextCase { "AmountWithThousandsPoint",
                      "Valor",
                      "1.234,5",
                      [](auto &d) { return d.Valor == 1234.5; } },
        SetTextCase { "EmptyAmountIsZero", "Valor", "", [](auto &d) { return d.Valor == 0; } },
        SetTextCase { "BooleanTrue", "Ativo", "True", [](auto &d) { return d.Ativo; } },
        SetTextCase { "BooleanMinusOne", "Ativo", "-1", [](auto &d) { return d.Ativo; } },
        SetTextCase { "TextTrimmedOfBlanksAndControls",
                      "Nome",
                      " \tANA MARIA \r\n",
                      [](auto &d) { return d.Nome == u"ANA MARIA"; } },
        SetTextCase {
            "PictureTrimmed", "Foto", " aGVsbG8= ", [](auto &d) { return d.Foto == u"aGVsbG8="; } },
        SetTextCase { "DateTimeRegional",
                      "DataCadastro",
                      "15/03/2024 10:30:00",
                      [](auto &d) { return d.DataCadastro.Value() == marco15.Value(); } },
        SetTextCase { "ZeroIsTheEmptyDate",
                      "DataCadastro",
                      "0",
                      [](auto &d) { return d.DataCadastro.Value() == 0.0; } },
        SetTextCase { "EmptyLeavesTheDate",
                      "DataCadastro",
                      "",
                      [](auto &d) { return d.DataCadastro.Value() == 1.0; } },
        SetTextCase { "EnumerationByIdentifier",
                      "Situacao",
                      " Inativo ",
                      [](auto &d) { return d.Situacao == TSituacaoTextoTeste::Inativo; } }),
    [](const auto &info) { return std::string(info.param.Name); });

// A whole number that does not read, or lies past its member's range, is no number: refused,
// never stored as 0 (the member keeps its value).
TEST(PropertyTextTest, WholeNumbersThatDoNotReadAreRefused)
{
    struct Case
    {
        const char *property;
        const char *text;
    };
    // The refused texts include a trailing minus, values past the 32-bit limit of 2147483647,
    // letters, hex forms with $ or 0x, a decimal comma and a lone minus. For IdPessoa they include
    // one past the 64-bit limit and an inner blank.
    for (const Case &row : { Case { "Quantidade", "12345-6" },
                             Case { "Quantidade", "98765432101" },
                             Case { "Quantidade", "3000000000" },
                             Case { "Quantidade", "DOIS" },
                             Case { "Quantidade", "12A" },
                             Case { "Quantidade", "4x" },
                             Case { "Quantidade", "$1A" },
                             Case { "Quantidade", "0x1A" },
                             Case { "Quantidade", "1,5" },
                             Case { "Quantidade", "-" },
                             Case { "IdPessoa", "9223372036854775808" },
                             Case { "IdPessoa", "12 34" } }) {
        // A fresh DTO for each row, so a value stored by one row cannot hide a failure in the
        // next.
        TTextoTesteDto dto;
        const TMemberInfo &property
            = *dto.ClassInfo().FindProperty(QString::fromLatin1(row.property));
        const QString text = QString::fromLatin1(row.text);
        EXPECT_FALSE(TPropertyText::Takes(property, text)) << row.text;
        EXPECT_THROW(TPropertyText::SetText(dto, property, text), EConvertError) << row.text;
        // Both members are checked on every row, so a write that lands on the wrong member is
        // caught too.
        EXPECT_EQ(dto.Quantidade, 5);
        EXPECT_EQ(dto.IdPessoa, 5);
    }
    TTextoTesteDto dto;
    // The range follows the member: 3000000000 is refused for Quantidade but taken for the 64-bit
    // IdPessoa. "12A" is taken by a text member.
    EXPECT_TRUE(TPropertyText::Takes(*dto.ClassInfo().FindProperty(u"Quantidade"), "3000"));
    EXPECT_TRUE(TPropertyText::Takes(*dto.ClassInfo().FindProperty(u"IdPessoa"), "3000000000"));
    EXPECT_TRUE(TPropertyText::Takes(*dto.ClassInfo().FindProperty(u"Nome"), "12A"));
}

TEST(PropertyTextTest, UnreadableDateOrBooleanAndAnyTextForAnObjectRaise)
{
    TTextoTesteDto dto;
    const TClassInfo &info = dto.ClassInfo();
    EXPECT_THROW(TPropertyText::SetText(dto, *info.FindProperty(u"DataCadastro"), "32/13/2024"),
                 EConvertError);
    EXPECT_THROW(TPropertyText::SetText(dto, *info.FindProperty(u"Ativo"), "talvez"),
                 EConvertError);
    EXPECT_THROW(TPropertyText::SetText(dto, *info.FindProperty(u"Item"), "x"), EInvalidCast);
    // After all three throws, each member still holds its starting value.
    EXPECT_EQ(dto.DataCadastro.Value(), 1.0);
    EXPECT_FALSE(dto.Ativo);
    EXPECT_EQ(dto.Item, nullptr);
}

} // namespace
