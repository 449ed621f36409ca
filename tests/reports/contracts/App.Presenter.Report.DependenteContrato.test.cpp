/*
 * Tests the dependent-contract report presenter against a seeded fake backend and then the
 * dependent-selection list. Each print sends a GET to its own document path, and these tests read
 * back the JSON body of that request. In that body, scalars come as "v#v", true and false as
 * "-1#-1" and "0#0", and id lists sit under listaIds.listHelper. A reply that is not a report sets
 * IsError and puts its text in a message dialog, and a later good print clears the flag.
 */
#include "App.Lib.SelecaoDependentes.h"
#include "App.Presenter.Report.DependenteContrato.h"
#include "App.ServiceReport.DependenteContrato.h"

#include "App.Lib.ForcaSenha.h"
#include "App.Lib.Service.Connection.h"

#include "DemoBackend.h"
#include "FakeConnection.h"
#include "ScriptedDialogs.h"

#include "ReportWindowFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

class DependenteContratoPresenterReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Logs the fake connection in with the hashed demo password before the presenter is
        // created, so every print in a test runs on a logged-in connection.
        fake.connection().Logar(QStringLiteral("demo"), DigestSenha(QStringLiteral("demo1234")));
        presenter = TBasePresenterReport::Create<TDependenteContratoPresenterReport>();
    }

    // Returns the body of the most recent GET to APath, or an empty object when no such request
    // was made, so a value read from a print that never reached the backend comes back empty.
    QJsonObject lastBody(const std::string &APath)
    {
        const auto get = demo.backend().last("GET", APath);
        return get ? QJsonDocument::fromJson(QByteArray::fromStdString(get->body)).object()
                   : QJsonObject();
    }

    // Declared before fake on purpose: members are built in declaration order, and fake takes
    // demo.backend() in its initializer.
    DemoBackend demo { QStringLiteral(ZUNTA_SOURCE_DIR "/fake-backend/seed.json") };
    FakeConnection fake { demo.backend(), "/", "/", "/report" };
    // Records the texts of the message dialogs shown, which the error tests read back.
    ScriptedDialogs dialogs;
    std::unique_ptr<TDependenteContratoPresenterReport> presenter;
};

TEST_F(DependenteContratoPresenterReportTest, CardsOfLayoutOneCarryTheUsedLabelsAndTheMembers)
{
    // The first flag lands in isCartaoPvcModelo1, so true gives "-1#-1" and the second flag,
    // false, gives isCartaoPvcModelo2 "0#0"; 12 blanks become "12#12".
    presenter->PrintCartaoPvc(4, 9, 12, { "31", "32" }, true, false, false, false);

    ASSERT_FALSE(presenter->IsError);
    const QJsonObject body = lastBody("/report/dependente-contrato/cartao-pvc");
    EXPECT_EQ(body.value("quantEmBranco").toString(), "12#12");
    EXPECT_EQ(body.value("isCartaoPvcModelo1").toString(), "-1#-1");
    EXPECT_EQ(body.value("isCartaoPvcModelo2").toString(), "0#0");
    EXPECT_EQ(body.value("idPlano").toString(), "4#4");
    EXPECT_EQ(body.value("idContrato").toString(), "9#9");
    EXPECT_EQ(body.value("listaIds").toObject().value("listHelper").toArray(),
              (QJsonArray { "31", "32" }));
    // The generated PDF names the document path it was built for, which ties the file to this
    // request.
    const QString text = PdfText(presenter->ServiceReport().FilePath());
    EXPECT_TRUE(text.contains("dependente-contrato/cartao-pvc")) << text.toStdString();
}

TEST_F(DependenteContratoPresenterReportTest, EachPrintAsksItsOwnDocumentAndKeepsEarlierValues)
{
    presenter->PrintGuiaConvenio(4, 9, 5, 6, 7, { "31" }, true);
    QJsonObject body = lastBody("/report/dependente-contrato/guia-convenio");
    EXPECT_EQ(body.value("idConvenio").toString(), "5#5");
    EXPECT_EQ(body.value("idEspecialidade").toString(), "6#6");
    EXPECT_EQ(body.value("idServico").toString(), "7#7");
    EXPECT_EQ(body.value("isGuiaConvenio").toString(), "-1#-1");

    // The fifth and seventh flags, true here, show up as isPropostaAdesao and isFilterFaixaEtaria.
    presenter->PrintPropostaAdesaoCertificado(
        4, 9, { "32" }, false, false, true, false, true, false, true);
    body = lastBody("/report/dependente-contrato/proposta-adesao-certificado");
    EXPECT_EQ(body.value("isPropostaAdesao").toString(), "-1#-1");
    EXPECT_EQ(body.value("isFilterFaixaEtaria").toString(), "-1#-1");
    EXPECT_EQ(body.value("isPropostaOrCertificado").toString(), "-1#-1");
    EXPECT_EQ(body.value("isContratoProprio").toString(), "0#0");
    EXPECT_EQ(body.value("listaIds").toObject().value("listHelper").toArray(),
              (QJsonArray { "32" }));
    // Not set by this print: the guide's agreement stays as the earlier print left it.
    EXPECT_EQ(body.value("idConvenio").toString(), "5#5");

    presenter->PrintReciboCartao({ "33", "34" });
    body = lastBody("/report/dependente-contrato/recibo-cartao");
    EXPECT_EQ(body.value("listaIds").toObject().value("listHelper").toArray(),
              (QJsonArray { "33", "34" }));
    EXPECT_FALSE(presenter->IsError);
    // No dialog after three good prints, so a success shows no message.
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(DependenteContratoPresenterReportTest, AFailedPrintShowsTheReplyAndTheNextGoodOneClearsIt)
{
    // Forces a 400 text reply on the proposal path; only the text after the "ERROR:" prefix is
    // checked in the dialog.
    demo.backend().on("GET",
                      "/report/dependente-contrato/proposta-adesao-certificado",
                      FakeReply::text("ERROR:Plano sem modelo de proposta.", 400));
    presenter->PrintPropostaAdesaoCertificado(
        4, 9, { "31" }, false, false, true, false, false, false, true);
    EXPECT_TRUE(presenter->IsError);
    ASSERT_FALSE(dialogs.messageTexts().isEmpty());
    EXPECT_TRUE(dialogs.messageTexts().last().contains("Plano sem modelo de proposta."))
        << dialogs.messageTexts().last().toStdString();

    presenter->PrintReciboCartao({ "31" });
    EXPECT_FALSE(presenter->IsError);
    // The receipt still succeeds after the failure, and its PDF holds text, so the error left no
    // broken state behind.
    EXPECT_FALSE(PdfText(presenter->ServiceReport().FilePath()).isEmpty());
}

TEST_F(DependenteContratoPresenterReportTest, AReplyThatIsNoReportShowsItsText)
{
    // A 503 with plain text is checked the same way as a report error.
    demo.backend().on("GET",
                      "/report/dependente-contrato/cartao-pvc",
                      FakeReply::text("Serviço indisponível", 503));
    presenter->PrintCartaoPvc(4, 9, 0, { "31" }, false, true, false, false);
    EXPECT_TRUE(presenter->IsError);
    ASSERT_FALSE(dialogs.messageTexts().isEmpty());
    EXPECT_TRUE(dialogs.messageTexts().last().contains("Serviço indisponível"))
        << dialogs.messageTexts().last().toStdString();
}

TEST(SelecaoDependentes, AnIdRebuiltTwiceIsHeldOnce)
{
    TSelecaoDependentes selecao;
    for (int load = 0; load < 2; ++load)
        for (const char *id : { "31", "32" })
            selecao.Add(id);
    // Adding 31 and 32 twice keeps one of each, in the order of first addition.
    EXPECT_EQ(selecao.Ids(), (QStringList { "31", "32" }));
}

TEST(SelecaoDependentes, AReloadKeepsOnlyTheMembersStillListedInTheirOrder)
{
    TSelecaoDependentes selecao;
    for (const char *id : { "31", "32", "33" })
        selecao.Add(id);
    // 32 is dropped because it is no longer listed, 40 is ignored because it was never held, and
    // the held order 31, 33 wins over the listed order 33, 31.
    selecao.KeepListed({ "33", "31", "40" });
    EXPECT_EQ(selecao.Ids(), (QStringList { "31", "33" }));
}

TEST(SelecaoDependentes, ATickTogglesTheMember)
{
    TSelecaoDependentes selecao;
    selecao.Toggle("31");
    selecao.Toggle("32");
    // A second tick on 31 removes it, leaving only 32.
    selecao.Toggle("31");
    EXPECT_EQ(selecao.Ids(), (QStringList { "32" }));
}

} // namespace
