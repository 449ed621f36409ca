/*
 * Tests the title service's boleto calls against a fake backend and scripted dialogs. Issuing a
 * boleto posts with no body and shows the success message only when the backend accepts it; a
 * refusal raises the backend's text and shows nothing. Reading the link answers the reply text
 * only for an accepted plain-text reply and otherwise an empty string, without showing a message.
 * Both calls are expected to apply a 30000 timeout.
 */
#include "App.Service.Titulo.h"

#include "RestRequest.h"
#include "SysUtils.h"

#include "support/FakeConnection.h"
#include "support/ScriptedDialogs.h"
#include "support/TestTexts.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

class TituloServiceTest : public ::testing::Test
{
protected:
    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    TTituloService service;
};

TEST_F(TituloServiceTest, GerarBoletoPostsWithoutBodyAndShowsSuccess)
{
    backend.on("POST", "/titulo/gerar-boleto/77", FakeReply::empty(200));
    // The test sets 5 here yet expects the applied timeout to be 30000, so GerarBoleto sets its
    // own timeout.
    service.SetTimeOut(5);

    service.GerarBoleto(77);

    const auto request = backend.last("POST", "/titulo/gerar-boleto/77");
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->body.empty()) << request->body;
    EXPECT_EQ(service.Request().AppliedTimeout(), 30000);
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
}

TEST_F(TituloServiceTest, GerarBoletoRefusedRaisesTheBankTextAndShowsNothing)
{
    backend.on("POST", "/titulo/gerar-boleto/77", FakeReply::text("ERROR:Banco recusou", 400));

    try {
        service.GerarBoleto(77);
        FAIL() << "a refused boleto passed for issued";
    } catch (const Exception &failure) {
        EXPECT_EQ(failure.Message(), QStringLiteral("ERROR:Banco recusou"));
    }
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// An HTML error page with status 500, as a failing server might send instead of text.
FakeReply errorPage()
{
    return FakeReply::html("<html><body>Internal Server Error</body></html>", 500);
}

struct LinkBoletoCase
{
    const char *name;
    FakeReply reply;
    QString link;
};

void PrintTo(const LinkBoletoCase &row, std::ostream *out)
{
    *out << row.name;
}

class LinkBoletoTest : public TituloServiceTest,
                       public ::testing::WithParamInterface<LinkBoletoCase>
{
};

TEST_P(LinkBoletoTest, GivesTheLinkOnlyForAnAcceptedReply)
{
    backend.on("GET", "/titulo/link-boleto/77", GetParam().reply);

    EXPECT_EQ(service.GetLinkBoleto(77), GetParam().link);

    const auto request = backend.last("GET", "/titulo/link-boleto/77");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->param("page"), "1");
    EXPECT_EQ(request->param("limit"), "100");
    EXPECT_EQ(service.Request().AppliedTimeout(), 30000);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// Only a plain-text reply with status 200 gives a link; an empty reply, an error page or a refusal
// text all give an empty string.
const LinkBoletoCase linkBoletoCases[] = {
    { "Link",
      FakeReply::text("https://banco.example/boleto/77"),
      QStringLiteral("https://banco.example/boleto/77") },
    { "NoBoleto", FakeReply::empty(200), QString() },
    { "ErrorPage", errorPage(), QString() },
    { "RefusalText", FakeReply::text("WARNING:Parcela sem boleto.", 404), QString() },
};

INSTANTIATE_TEST_SUITE_P(Replies,
                         LinkBoletoTest,
                         ::testing::ValuesIn(linkBoletoCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
