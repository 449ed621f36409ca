/*
 * Checks the password strength score and its level, the refusal order when a password is changed,
 * and the trimming applied before the digest. CalcularForcaSenha gives the points, and
 * NivelForcaSenha turns them into a label and a colour. The cases only describe the trimmed text:
 * blanks around it earn nothing. ValidarTrocaSenha returns the first refusal text, or an empty
 * string when the change is accepted.
 */
#include "App.Lib.ForcaSenha.h"
#include "Common.Lib.Crypt.h"

#include <gtest/gtest.h>

namespace {

// One row: the case name, the password, the points expected, and the level text and colour that
// those points give.
struct ForcaCase
{
    const char *name;
    QString senha;
    int pontos;
    const char *nivel;
    TAlphaColor cor;
};

void PrintTo(const ForcaCase &c, std::ostream *os)
{
    *os << c.name;
}

class ForcaSenhaTest : public ::testing::TestWithParam<ForcaCase>
{
};

TEST_P(ForcaSenhaTest, ScoresAndRatesThePassword)
{
    const ForcaCase &c = GetParam();
    // The level is computed from the returned points, not from the password, so a wrong score also
    // shows up as a wrong level.
    const int pontos = CalcularForcaSenha(c.senha);
    EXPECT_EQ(pontos, c.pontos);
    const TNivelForcaSenha nivel = NivelForcaSenha(pontos);
    EXPECT_EQ(nivel.Texto, QString::fromUtf8(c.nivel));
    EXPECT_EQ(nivel.Cor, c.cor);
}

// In these rows, the levels rise with the points: 0 has no text and a Null colour, then 34 and 41
// Inaceitável, 58 Fraca, 68 and 75 Aceitável, 80 and 98 Forte, and 100 and 114 Segura. Ten letters
// and sixteen letters both score 100.
INSTANTIATE_TEST_SUITE_P(
    Senhas,
    ForcaSenhaTest,
    ::testing::Values(
        ForcaCase { "Empty", QString(), 0, "", TAlphaColors::Null },
        ForcaCase { "OneLetter", QStringLiteral("a"), 41, "Inaceitável", TAlphaColors::Red },
        ForcaCase { "ThreeLowerLetters", QStringLiteral("abc"), 58, "Fraca", TAlphaColors::Orange },
        ForcaCase { "RepeatedPairAndDigits",
                    QStringLiteral("abab1234"),
                    68,
                    "Aceitável",
                    TAlphaColors::Olive },
        ForcaCase { "LettersAndDigits", QStringLiteral("abc12"), 80, "Forte", TAlphaColors::Blue },
        ForcaCase { "AllClassesNoRepetition",
                    QStringLiteral("Abcdef12!"),
                    114,
                    "Segura",
                    TAlphaColors::Green },
        ForcaCase {
            "TenLowerLetters", QStringLiteral("abcdefghij"), 100, "Segura", TAlphaColors::Green },
        ForcaCase { "LengthCountsAtMostTen",
                    QStringLiteral("abcdefghijklmnop"),
                    100,
                    "Segura",
                    TAlphaColors::Green },
        ForcaCase {
            "RepeatedLetterRun", QStringLiteral("aaaa"), 34, "Inaceitável", TAlphaColors::Red },
        // The stored password is the trimmed text: blanks around it earn nothing.
        ForcaCase { "OnlyBlanks", QStringLiteral("          "), 0, "", TAlphaColors::Null },
        ForcaCase { "OneLetterAmongBlanks",
                    QStringLiteral("a         "),
                    41,
                    "Inaceitável",
                    TAlphaColors::Red },
        ForcaCase { "BlankIsAnOtherCharacter",
                    QStringLiteral("ab cd"),
                    75,
                    "Aceitável",
                    TAlphaColors::Olive },
        // Accented letters are other characters, and not word characters of the repetition.
        ForcaCase { "AccentedLettersRepeated",
                    QStringLiteral("çaçaçaça"),
                    98,
                    "Forte",
                    TAlphaColors::Blue }),
    [](const auto &info) { return std::string(info.param.name); });

// An empty recusa means the change is accepted.
struct TrocaCase
{
    const char *name;
    QString senha;
    QString confirmacao;
    const char *recusa;
};

void PrintTo(const TrocaCase &c, std::ostream *os)
{
    *os << c.name;
}

class ValidarTrocaSenhaTest : public ::testing::TestWithParam<TrocaCase>
{
};

TEST_P(ValidarTrocaSenhaTest, RefusesInOrderOrAccepts)
{
    // The result is compared as text: the refusal message, or an empty string when accepted.
    EXPECT_EQ(ValidarTrocaSenha(GetParam().senha, GetParam().confirmacao),
              QString::fromUtf8(GetParam().recusa));
}

// The level refusal comes before the confirmation checks, even for an empty password with an empty
// confirmation. Both texts are trimmed before they are compared, but an inner blank is kept, so
// "abab 1234" differs from "abab1234".
INSTANTIATE_TEST_SUITE_P(
    Trocas,
    ValidarTrocaSenhaTest,
    ::testing::Values(TrocaCase { "EmptyGetsTheLevelRefusal",
                                  QString(),
                                  QString(),
                                  "WARNING:A senha precisa estar num nível mínimo de aceitável." },
                      TrocaCase { "WeakPassword",
                                  QStringLiteral("abc"),
                                  QStringLiteral("abc"),
                                  "WARNING:A senha precisa estar num nível mínimo de aceitável." },
                      TrocaCase { "NoConfirmation",
                                  QStringLiteral("abab1234"),
                                  QString(),
                                  "WARNING:Preencha a senha e a confirmação de senha." },
                      TrocaCase { "DifferentConfirmation",
                                  QStringLiteral("abab1234"),
                                  QStringLiteral("abab1235"),
                                  "WARNING:A confirmação de senha está diferente da senha." },
                      TrocaCase { "TrailingBlankInOneEdit",
                                  QStringLiteral("abab1234 "),
                                  QStringLiteral("abab1234"),
                                  "" },
                      TrocaCase { "OuterBlanksAndControlCharacters",
                                  QStringLiteral(" \tabab1234"),
                                  QStringLiteral("abab1234\x01"),
                                  "" },
                      // What would be stored is an empty password or a single letter.
                      TrocaCase { "TenBlanks",
                                  QStringLiteral("          "),
                                  QStringLiteral("          "),
                                  "WARNING:A senha precisa estar num nível mínimo de aceitável." },
                      TrocaCase { "OneLetterAndNineBlanks",
                                  QStringLiteral("a         "),
                                  QStringLiteral("a         "),
                                  "WARNING:A senha precisa estar num nível mínimo de aceitável." },
                      TrocaCase { "InnerBlankCounts",
                                  QStringLiteral("abab 1234"),
                                  QStringLiteral("abab1234"),
                                  "WARNING:A confirmação de senha está diferente da senha." }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DigestSenhaTest, LoginAndChangeSendTheDigestOfTheTrimmedText)
{
    // Outer blanks and tabs are dropped before hashing, so login and change send the same digest.
    // Control characters at either end are dropped too, while inner blanks stay.
    EXPECT_EQ(DigestSenha(QStringLiteral(" abab1234\t")), HashPassword(QStringLiteral("abab1234")));
    EXPECT_EQ(TrimSenha(QStringLiteral("\x01 a b \r\n")), QStringLiteral("a b"));
}

} // namespace
