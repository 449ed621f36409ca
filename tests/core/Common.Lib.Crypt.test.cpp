/*
 * Checks the text codec and password hash: EncodeText writes each character as one byte and turns
 * the bytes into a bit stream of alphabet symbols, DecodeText reads symbols back until the first
 * one outside the alphabet, and HashPassword hashes a fixed salt followed by the password with
 * SHA-256.
 */
#include "Common.Lib.Crypt.h"
#include "SysUtils.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

namespace {

struct CodeCase
{
    const char *name;
    QString encoded;
    QString plain;
};

// Lets gtest print a case by its name.
void PrintTo(const CodeCase &c, std::ostream *os)
{
    *os << c.name;
}

class DecodeTextTest : public ::testing::TestWithParam<CodeCase>
{
};

TEST_P(DecodeTextTest, DecodesUpToTheFirstForeignSymbol)
{
    EXPECT_EQ(DecodeText(GetParam().encoded), GetParam().plain);
}

// "=" and a leading blank stop decoding at once; "G" alone holds fewer than eight bits, so it
// yields nothing; "OM8" holds 18 bits, which is two whole bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases,
    DecodeTextTest,
    ::testing::Values(CodeCase { "ThreeBytes", QStringLiteral("OM9Z"), QStringLiteral("abc") },
                      CodeCase { "PaddingStops", QStringLiteral("OM9Z="), QStringLiteral("abc") },
                      CodeCase { "LeadingBlankStops", QStringLiteral(" OM9Z"), QString() },
                      CodeCase { "OnlyBlanks", QStringLiteral("   "), QString() },
                      CodeCase { "SingleSymbol", QStringLiteral("G"), QString() },
                      CodeCase { "TwoBytes", QStringLiteral("OM8"), QStringLiteral("ab") }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CryptTest, EncodesTheBitStreamMostSignificantFirst)
{
    // Three bytes are 24 bits, giving four symbols; "ab" is 16 bits, giving three; "A" is 8 bits,
    // giving two.
    EXPECT_EQ(EncodeText(QStringLiteral("abc")), QStringLiteral("OM9Z"));
    EXPECT_EQ(EncodeText(QStringLiteral("ab")), QStringLiteral("OM8"));
    EXPECT_EQ(EncodeText(QStringLiteral("A")), QStringLiteral("GG"));
    EXPECT_EQ(EncodeText(QString()), QString());
    // Text of blanks only encodes to nothing.
    EXPECT_EQ(EncodeText(QStringLiteral("   ")), QString());
    EXPECT_EQ(EncodeText(QStringLiteral(" a")).size(), 3); // the blank is encoded too
    EXPECT_NE(DecodeText(QStringLiteral("om9z")), QStringLiteral("abc")); // case matters
}

TEST(CryptTest, RoundTripsEveryLatin1TextAndStaysInTheAlphabet)
{
    QString all;
    // Starts at 1, so code 0 is left out.
    for (int code = 1; code < 256; ++code)
        all += QChar(char16_t(code));
    // Decoding stops at the first foreign symbol, so this equality also shows that every symbol
    // written is one the decoder accepts.
    EXPECT_EQ(DecodeText(EncodeText(all)), all);
}

TEST(CryptTest, RefusesATextThatWouldDecodeToAnother)
{
    // A euro sign, two ideographs and an emoji held as a surrogate pair, all beyond code 255.
    for (const QString &typed :
         { QStringLiteral("Senha€1"), QStringLiteral("漢字"), QStringLiteral("a\U0001F600") }) {
        try {
            const QString encoded = EncodeText(typed);
            // Encoding without an exception is itself the failure.
            ADD_FAILURE() << "encoded " << encoded.toStdString() << ", decodes to "
                          << DecodeText(encoded).toStdString();
        } catch (const Exception &e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("WARNING:O caractere \"")))
                << e.Message().toStdString();
        }
    }
    try {
        EncodeText(QStringLiteral("Senha€1"));
    } catch (const Exception &e) {
        EXPECT_EQ(
            e.Message(),
            QStringLiteral("WARNING:O caractere \"€\" não é aceito em senhas e credenciais."));
    }
}

TEST(CryptTest, HashesTheSaltAndThePasswordAsTyped)
{
    const auto expected = [](const QByteArray &text) {
        return QString::fromLatin1(
            QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
    };
    // An empty password hashes the salt alone.
    EXPECT_EQ(HashPassword(QString()), expected("QWDRMN"));
    EXPECT_EQ(HashPassword(QStringLiteral("ação")), expected(QByteArray("QWDRMN") + "ação"));
    // A trailing blank is hashed, not trimmed.
    EXPECT_NE(HashPassword(QStringLiteral("abc")), HashPassword(QStringLiteral("abc ")));
    // A 32-byte digest gives 64 hex digits.
    EXPECT_EQ(HashPassword(QStringLiteral("x")).size(), 64);
}

} // namespace
