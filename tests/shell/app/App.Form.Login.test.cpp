/*
 * Checks how the text of a password-change refusal is split, one named case per row.
 * IdUsuarioTrocaSenha reads the user id from a third line that starts with upper-case "ID", giving
 * 0 when that line is missing, lower-case or not a number. MensagemTrocaSenha drops that third
 * line even when no id is read, splits on LF or CR LF, and joins the remaining lines with CR LF.
 */
#include "App.Form.Login.h"

#include <gtest/gtest.h>

namespace {

struct LoginRefusalCase
{
    const char *Name;
    QString Message;
    std::int64_t Id;
    QString Shown;
};

// gtest prints a failing parameter through PrintTo, so a failure names its row rather than dumping
// the struct's bytes.
void PrintTo(const LoginRefusalCase &row, std::ostream *os)
{
    *os << row.Name;
}

class PasswordRefusalTest : public ::testing::TestWithParam<LoginRefusalCase>
{
};

// The user and the text of a 422 refusal; the window's paths run in the main window's tests.
TEST_P(PasswordRefusalTest, NamesTheUserOnTheThirdLineAndShowsTheRest)
{
    EXPECT_EQ(IdUsuarioTrocaSenha(GetParam().Message), GetParam().Id);
    EXPECT_EQ(MensagemTrocaSenha(GetParam().Message), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(
    Replies,
    PasswordRefusalTest,
    ::testing::Values(
        LoginRefusalCase { "Id57",
                           "WARNING:Senha expirada.\r\nTroque a senha.\r\nID57",
                           57,
                           "WARNING:Senha expirada.\r\nTroque a senha." },
        LoginRefusalCase {
            "LineFeedsAndMoreLines", "WARNING:A\nB\nID9\nC", 9, "WARNING:A\r\nB\r\nC" },
        LoginRefusalCase { "NotANumber", "WARNING:A\r\nB\r\nIDX", 0, "WARNING:A\r\nB" },
        LoginRefusalCase { "LowerCaseIdIsNoId", "WARNING:A\r\nB\r\nid57", 0, "WARNING:A\r\nB" },
        LoginRefusalCase {
            "NoThirdLine", "WARNING:Senha expirada.", 0, "WARNING:Senha expirada." }),
    [](const ::testing::TestParamInfo<LoginRefusalCase> &info) {
        // Each row's Name becomes the test name's suffix, so names must be unique and may hold
        // only letters, digits and underscores.
        return std::string(info.param.Name);
    });

} // namespace
