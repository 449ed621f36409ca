/*
 * Checks the contract plan-period presenter against a FakeBackend whose replies are scripted per
 * method and path, and a ScriptedDialogs that records every message shown. The cases cover a saved
 * plan row built from lookup values, a signature being read, sent and removed, the search for the
 * end-of-contract reason, and a frame row's removal prompt. Each fixture test owns a backend, a
 * FakeConnection routing the presenter's requests to it, the dialogs and a fresh presenter. The
 * tests then read the recorded requests back to check paths, parameters and bodies. Error replies
 * are expected either to raise an Exception carrying the server's text or to reach the dialogs
 * through ShowReplyAssinatura, depending on the call.
 */
#include "App.Presenter.PlanoPeriodoContrato.h"

#include "App.Adapter.Frame.PlanoPeriodoContrato.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "Common.Lib.PictureText.h"

#include "Edit.h"
#include "MemTable.h"
#include "RestRequest.h"
#include "SpeedButton.h"

#include "support/ApplicationGuard.h"
#include "support/FakeConnection.h"
#include "support/PresenterContract.h"
#include "support/ScriptedDialogs.h"
#include "support/TestTexts.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>

#include <gtest/gtest.h>

// Runs the shared presenter contract suite for this presenter type as well as the specific cases
// below.
INSTANTIATE_TYPED_TEST_SUITE_P(PlanoPeriodoContrato,
                               PresenterContract,
                               TPlanoPeriodoContratoPresenter);

namespace {

class PlanoPeriodoContratoPresenterTest : public ::testing::Test
{
protected:
    // Parses the body of the last request recorded for the method and path as a JSON object. When
    // no such request exists it yields an empty object, so member reads give undefined values
    // instead of dereferencing nothing.
    QJsonObject lastBody(const char *AMethod, const char *APath) const
    {
        const auto request = backend.last(AMethod, APath);
        return request ? QJsonDocument::fromJson(QByteArray::fromStdString(request->body)).object()
                       : QJsonObject();
    }

    // Members are built in declaration order, so the backend exists before the connection that
    // holds it, and both exist before the presenter is created.
    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    std::unique_ptr<TPlanoPeriodoContratoPresenter> presenter
        = TBasePresenter::Create<TPlanoPeriodoContratoPresenter>();
};

TEST_F(PlanoPeriodoContratoPresenterTest, SavedPlanTakesTheValuesTheLookupLeft)
{
    ApplicationGuard application;
    QWidget host;
    auto *plano = new TEdit(&host, QStringLiteral("EditPlano"));
    auto *vendedor = new TEdit(&host, QStringLiteral("EditColaborador"));
    TManagerControl &manager = presenter->ManagerControls();
    TItemControl &planoItem = manager.Bind(plano, QStringLiteral("Plano"))
                                  .Lookup(QStringLiteral("TPesquisaPlano"))
                                  .Item();
    TItemControl &vendedorItem = manager.Bind(vendedor, QStringLiteral("Vendedor"))
                                     .Lookup(QStringLiteral("TPesquisaColaborador"))
                                     .Item();
    // The record is cleared before the controls are filled, so Post stores exactly one row and the
    // table is expected to hold a record count of 1.
    presenter->Clear(false, false);
    plano->setText(QStringLiteral("PLANO OURO"));
    planoItem.Id = 25;
    // The lookup's extra text holds two comma-decimal numbers split by a semicolon; the test
    // expects them to become the plan value 1234.5 and the instalment value 99.9.
    planoItem.OtherInfo = QStringLiteral("1234,5;99,9");
    vendedor->setText(QStringLiteral("CARLOS"));
    vendedorItem.Id = 3;
    presenter->IsPlanoSeguradora = true;
    presenter->Post();

    TMemTable &table = presenter->DataSetInfo();
    ASSERT_EQ(table.RecordCount(), 1);
    table.First();
    EXPECT_EQ(table.FieldByName(QStringLiteral("ID_PLANO"))->AsLargeInt(), 25);
    EXPECT_EQ(table.FieldByName(QStringLiteral("PLANO"))->AsString(), QStringLiteral("PLANO OURO"));
    EXPECT_DOUBLE_EQ(table.FieldByName(QStringLiteral("VALOR_PLANO"))->AsFloat(), 1234.5);
    EXPECT_DOUBLE_EQ(table.FieldByName(QStringLiteral("VALOR_PARCELA"))->AsFloat(), 99.9);
    EXPECT_EQ(table.FieldByName(QStringLiteral("VENDEDOR"))->AsString(), QStringLiteral("CARLOS"));
    EXPECT_TRUE(table.FieldByName(QStringLiteral("IS_PLANO_SEGURADORA"))->AsBoolean());
}

TEST_F(PlanoPeriodoContratoPresenterTest, SignatureIsReadAsTheReplyHoldsItAndAnErrorRaises)
{
    const char *path = "/plano-periodo-contrato/assinatura/55";
    backend.on("GET", path, FakeReply::text("iVBORw0KGgo="));
    EXPECT_EQ(presenter->GetBase64Assinatura(55), QStringLiteral("iVBORw0KGgo="));
    // The read must apply a 30000 timeout to the request it sends.
    EXPECT_EQ(presenter->service().Request().AppliedTimeout(), 30000);

    // A 404 whose body is text must raise with that body as the message, word for word, rather
    // than return it as a picture.
    backend.on("GET", path, FakeReply::text("WARNING:Assinatura não localizada.", 404));
    try {
        presenter->GetBase64Assinatura(55);
        FAIL() << "a 404 must raise";
    } catch (const Exception &failure) {
        EXPECT_EQ(failure.Message(), QStringLiteral("WARNING:Assinatura não localizada."));
    }

    // A gateway's page answered with 200 is no picture: it raises, never drawn as one.
    backend.on("GET", path, FakeReply::html("<html><body>Bad Gateway</body></html>"));
    try {
        presenter->GetBase64Assinatura(55);
        FAIL() << "a page must raise";
    } catch (const Exception &failure) {
        EXPECT_EQ(failure.Message(),
                  QStringLiteral("ERROR:Resposta inválida do servidor (status 200)."));
    }
}

TEST_F(PlanoPeriodoContratoPresenterTest, SignatureIsSentAloneAndTheReplyChoosesTheDialog)
{
    const char *path = "/plano-periodo-contrato/assinatura";
    // A 120-character picture, long enough that the encoded text needs a line break.
    const QString picture = QString(120, u'x');
    backend.on("POST", path, FakeReply::text(kSuccess.toStdString()));
    EXPECT_TRUE(presenter->PostAssinatura(55, picture));
    // The send may run on a worker: its reply is told afterwards, on the main thread.
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    // Only this call shows the reply, so the check on the request is made after it.
    presenter->ShowReplyAssinatura();
    EXPECT_EQ(presenter->service().Request().AppliedTimeout(), 30000);
    const QJsonObject body = lastBody("POST", path);
    EXPECT_EQ(body.value(QStringLiteral("id")).toInteger(), 55);
    const QString assinatura = body.value(QStringLiteral("assinatura")).toString();
    EXPECT_EQ(assinatura, TPictureText::Encode(picture));
    // The encoded text carries line breaks, and the first CRLF is expected at index 76; decoding
    // must still return the original picture.
    EXPECT_EQ(assinatura.indexOf(QStringLiteral("\r\n")), 76);
    EXPECT_EQ(TPictureText::Decode(assinatura), picture);
    // Every member other than id and assinatura must be null, zero, an empty string or false, so
    // the request sends the signature alone.
    for (const QString &member : body.keys()) {
        if (member == QStringLiteral("id") || member == QStringLiteral("assinatura"))
            continue;
        const QJsonValue value = body.value(member);
        EXPECT_TRUE(value.isNull() || value.toDouble() == 0 || value.toString().isEmpty()
                    || value == QJsonValue(false))
            << member.toStdString() << " is not cleared";
    }
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });

    dialogs.clearMessages();
    // A 400 with text makes PostAssinatura return false, and the server's text becomes the one
    // message shown.
    backend.on("POST", path, FakeReply::text("ERROR:Plano sem período.", 400));
    EXPECT_FALSE(presenter->PostAssinatura(55, picture));
    presenter->ShowReplyAssinatura();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { QStringLiteral("ERROR:Plano sem período.") });
}

TEST_F(PlanoPeriodoContratoPresenterTest, SignatureRemovalSendsNoBody)
{
    const char *path = "/plano-periodo-contrato/assinatura/55";
    // Each removal is followed by ShowReplyAssinatura, so every reply adds exactly one message,
    // and the final list checks all four in order.
    const auto remover = [this] {
        const bool aceita = presenter->DeleteAssinatura(55);
        presenter->ShowReplyAssinatura();
        return aceita;
    };
    backend.on("DELETE", path, FakeReply::text(kSuccess.toStdString()));
    EXPECT_TRUE(remover());
    // A DELETE carries its id in the path only, with an empty body.
    EXPECT_TRUE(backend.last("DELETE", path)->body.empty());
    backend.on("DELETE", path, FakeReply::text("ERROR:Sem assinatura.", 400));
    EXPECT_FALSE(remover());
    // A JSON error reply is told by its message member, not by the raw body.
    backend.on("DELETE", path, FakeReply::json(R"({"message":"ERROR:Plano removido."})", 404));
    EXPECT_FALSE(remover());
    // A removal accepted without words is told as done, never as an empty message.
    backend.on("DELETE", path, FakeReply::empty(200));
    EXPECT_TRUE(remover());
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { kSuccess,
                             QStringLiteral("ERROR:Sem assinatura."),
                             QStringLiteral("ERROR:Plano removido."),
                             kSuccess }));
}

// An unrelated fixed id must never stand in for the reason: no reason found is no reason, and a
// search that failed raises its message for the window to tell, never taken for none.
TEST_F(PlanoPeriodoContratoPresenterTest, EndOfContractReasonIsTheFirstFoundOrNone)
{
    // The first id, 4000000001, is above the 32-bit signed range, so the id must be carried as a
    // 64-bit value. The second item is ignored.
    backend.on("GET",
               "/motivo",
               FakeReply::json(R"({"total":2,"pages":1,"listHelper":[{"id":4000000001,)"
                               R"("descricao":"FINAL DE CONTRATO"},{"id":8}]})"));
    EXPECT_EQ(presenter->findIdMotivoFinalContrato(), 4000000001);
    // The search sends the fixed description as its search parameter.
    EXPECT_EQ(backend.last("GET", "/motivo")->param("search"), "FINAL DE CONTRATO");

    // A 304 with no body and an empty list both count as no reason found, so the result is 0.
    for (const FakeReply &none :
         { FakeReply::empty(304), FakeReply::json(R"({"total":0,"pages":0,"listHelper":[]})") }) {
        backend.on("GET", "/motivo", none);
        EXPECT_EQ(presenter->findIdMotivoFinalContrato(), 0) << none.status << " " << none.body;
    }
    backend.on("GET", "/motivo", FakeReply::json(R"({"message":"ERROR:Falhou."})", 500));
    try {
        presenter->findIdMotivoFinalContrato();
        ADD_FAILURE() << "a failed search taken for no reason";
    } catch (const Exception &falha) {
        EXPECT_EQ(falha.Message(), QStringLiteral("ERROR:Falhou."));
    }
    // Failures surface only as exceptions here; the presenter itself shows no dialog.
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// The back end is destroyed while the connection built on it stays in place, so the lookup meets
// no server and must throw without showing a message.
TEST(PlanoPeriodoContratoNoServerTest, EndOfContractReasonWithoutAServerRaises)
{
    ScriptedDialogs dialogs;
    std::unique_ptr<FakeBackend> backend = std::make_unique<FakeBackend>();
    FakeConnection fake { *backend };
    backend.reset();
    auto presenter = TBasePresenter::Create<TPlanoPeriodoContratoPresenter>();
    EXPECT_ANY_THROW(presenter->findIdMotivoFinalContrato());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST(PlanoPeriodoContratoFrameTest, RemoveRecomputesTheTotalWhateverTheAnswer)
{
    ApplicationGuard application;
    ScriptedDialogs dialogs;
    QWidget host;
    auto *row = new TPlanoPeriodoContratoFrameAdapter(&host);
    int removed = 0;
    int totals = 0;
    row->ProcRemove = [&](TFrameBaseAdapter *) { ++removed; };
    // The second call, with an empty function, is expected to leave the first callback in place,
    // since the counts below still grow.
    row->SetProcTotalizadorContrato([&] { ++totals; });
    row->SetProcTotalizadorContrato({});

    // The first click is answered No and the second Yes. Both recompute the total, but only the
    // Yes calls ProcRemove.
    dialogs.answerQuestions({ kNo, kYes });
    row->SpeedButtonRemove->click();
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(totals, 1);
    row->SpeedButtonRemove->click();
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(totals, 2);
}

} // namespace
