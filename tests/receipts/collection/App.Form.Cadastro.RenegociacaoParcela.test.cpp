/*
 * Tests the instalment-renegotiation list window, where active rows offer a cancellation and
 * cancelled rows open their reason read-only. A cancellation asks a question, takes a reason from
 * a hosted view, posts title and reason, and reloads the list only on a 204 reply. naView drives
 * that hosted view from a 10 ms timer the fixture owns, and m_views counts the views it found, so
 * tests can tell whether the view was opened at all. TearDown stops the timer and waits for the
 * window's running threads to end before the base fixture tears down.
 */
#include "App.Form.Cadastro.RenegociacaoParcela.h"

#include "App.Adapter.Frame.RenegociacaoParcela.h"
#include "App.Lib.FormContainer.h"
#include "App.View.Sub.OcorrenciaManual.h"
#include "Common.Lib.Utils.h"

#include "Label.h"
#include "Memo.h"
#include "RestRequest.h"
#include "SpeedButton.h"

#include "support/RegistrationWindowFixture.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

// Path of the cancellation post, and the question asked before every cancellation.
const std::string kRenegociacaoCancelamento = "/renegociacao-parcela/cancelamento";
const QString kConfirmaCancelamentoRenegociacao
    = QStringLiteral("QUESTION:Confirma gerar o cancelamento da renegociação selecionada?");

// The seed: title 2110 (contract 1001) active, title 2111 (contract 1002) cancelled.
class FormViewRenegociacaoParcelaTest
    : public RegistrationWindowFixture<TFormViewRenegociacaoParcela,
                                       TRenegociacaoParcelaFrameAdapter>
{
protected:
    FormViewRenegociacaoParcelaTest()
        : RegistrationWindowFixture("TFormViewRenegociacaoParcela", "/renegociacao-parcela")
    { }
    void TearDown() override
    {
        // The timer stops first, so no tick runs a step against a window being torn down; then the
        // test waits until TUtils counts no running thread.
        m_passo.stop();
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        RegistrationWindowFixture::TearDown();
    }

    // Returns the row of a title id, or null when none shows it.
    TRenegociacaoParcelaFrameAdapter *linha(qint64 AIdTitulo) const
    {
        for (TRenegociacaoParcelaFrameAdapter *row : frames())
            if (row->IdTitulo == AIdTitulo)
                return row;
        return nullptr;
    }
    // Plays the person at the hosted reason view, once it shows.
    void naView(std::function<void(TFormSubViewOcorrenciaManual &)> APasso)
    {
        // Each call connects one more handler to the same timer, and none is disconnected. The
        // timer keeps running after a hit, so m_views grows on every tick that finds a showing
        // container and a view. The inner loop takes the first view of that class anywhere, not
        // only one inside that container.
        QObject::connect(&m_passo, &QTimer::timeout, [this, APasso] {
            for (QWidget *widget : QApplication::allWidgets()) {
                auto *container = dynamic_cast<TFormContainer *>(widget);
                if (!container || !container->IsShowing())
                    continue;
                for (QWidget *other : QApplication::allWidgets())
                    if (auto *view = dynamic_cast<TFormSubViewOcorrenciaManual *>(other)) {
                        ++m_views;
                        APasso(*view);
                        return;
                    }
            }
        });
        m_passo.start(10);
    }
    // Types two lines as the reason and saves it.
    void motivoEmDuasLinhas()
    {
        naView([](TFormSubViewOcorrenciaManual &AView) {
            // Lines in the memo are later posted each ended by \r\n: L1\nL2 becomes L1\r\nL2\r\n.
            AView.MemoOcorrencia->setText(QStringLiteral("L1\nL2"));
            AView.RectangleGravarClick();
        });
    }
    // Counts list reads, so a reload shows as a higher count.
    std::size_t listas() { return demo.backend().count("GET", "/renegociacao-parcela"); }

    QTimer m_passo;
    int m_views = 0;
};

TEST_F(FormViewRenegociacaoParcelaTest, ActiveRowOffersCancellationAndCancelledRowItsReason)
{
    search();
    ASSERT_EQ(frames().size(), 2);
    // This list offers no New button.
    EXPECT_FALSE(form->SpeedButtonNovo->isVisibleTo(form));

    const TRenegociacaoParcelaFrameAdapter *ativa = linha(2110);
    ASSERT_NE(ativa, nullptr);
    EXPECT_EQ(ativa->LabelTitular->text(), QStringLiteral("1001 - MARIA APARECIDA SOUZA"));
    EXPECT_EQ(ativa->LabelData->text(), QStringLiteral("09/2026, 10/2026, 11/2026"));
    EXPECT_EQ(ativa->LabelTotalRenegociado->text(), QStringLiteral("269,70"));
    EXPECT_EQ(ativa->LabelTotalRecebido->text(), QStringLiteral("0,00"));
    EXPECT_EQ(ativa->LabelUsuario->text(), QStringLiteral("DEMO"));
    EXPECT_EQ(ativa->LabelCancelado->text(), QStringLiteral("Não"));
    // An active row shows only the cancellation button, while the base edit, remove and view
    // buttons stay hidden.
    EXPECT_TRUE(ativa->SpeedButtonCancelamento->isVisibleTo(ativa));
    EXPECT_FALSE(ativa->SpeedButtonAbrirMotivo->isVisibleTo(ativa));
    for (const TSpeedButton *base :
         { ativa->SpeedButtonEdit, ativa->SpeedButtonRemove, ativa->SpeedButtonView })
        EXPECT_FALSE(base->isVisibleTo(ativa));

    TRenegociacaoParcelaFrameAdapter *cancelada = linha(2111);
    ASSERT_NE(cancelada, nullptr);
    EXPECT_EQ(cancelada->LabelCancelado->text(), QStringLiteral("Sim"));
    EXPECT_FALSE(cancelada->SpeedButtonCancelamento->isVisibleTo(cancelada));
    // A cancelled row offers its reason instead of a cancellation.
    EXPECT_TRUE(cancelada->SpeedButtonAbrirMotivo->isVisibleTo(cancelada));

    QString texto;
    bool somenteLeitura = false;
    bool gravarVisivel = true;
    // The step reads the reason, which is read-only with no save shown, then closes the view.
    naView([&](TFormSubViewOcorrenciaManual &AView) {
        texto = AView.MemoOcorrencia->text();
        somenteLeitura = AView.MemoOcorrencia->isReadOnly();
        gravarVisivel = AView.RectangleGravar->isVisibleTo(&AView);
        AView.SpeedButtonClose->click();
    });
    cancelada->SpeedButtonAbrirMotivo->click();
    waitIdle();
    EXPECT_EQ(m_views, 1);
    EXPECT_EQ(texto, QStringLiteral("CLIENTE DESISTIU DO ACORDO\nPARCELAS VOLTAM AO CONTRATO\n"));
    EXPECT_TRUE(somenteLeitura);
    EXPECT_FALSE(gravarVisivel);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// The stand-in answers 204 and keeps the reason: the reloaded list shows the row cancelled.
TEST_F(FormViewRenegociacaoParcelaTest, CancellationPostsTitleAndReasonThenListsTheRowCancelled)
{
    search(QStringLiteral("MARIA"));
    ASSERT_EQ(frames().size(), 1);
    motivoEmDuasLinhas();
    // Yes is queued for the question asked before the reason view opens.
    dialogs.answerQuestion(kYes);
    const std::size_t antes = listas();
    linha(2110)->SpeedButtonCancelamento->click();
    // Waits until the list has been read again after the post.
    ASSERT_TRUE(waitFor([&] { return listas() > antes; }));
    waitIdle();

    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { kConfirmaCancelamentoRenegociacao, kSuccess }));
    const auto post = demo.backend().last("POST", kRenegociacaoCancelamento);
    ASSERT_TRUE(post);
    const QJsonObject body
        = QJsonDocument::fromJson(QByteArray::fromStdString(post->body)).object();
    EXPECT_EQ(body.value(QStringLiteral("id")).toInteger(), 2110);
    EXPECT_EQ(body.value(QStringLiteral("descricao")).toString(), QStringLiteral("L1\r\nL2\r\n"));
    // toString("?") returns "?" only when the key is missing or not a string, so corpoMensagem is
    // sent as an empty string.
    EXPECT_EQ(body.value(QStringLiteral("corpoMensagem")).toString(QStringLiteral("?")), QString());

    // The last request is the reload: first page, with the same search text.
    const auto recarga = demo.backend().requests().back();
    EXPECT_EQ(recarga.param("page").value_or(""), "1");
    EXPECT_EQ(recarga.param("search").value_or(""), "MARIA");
    ASSERT_EQ(frames().size(), 1);
    EXPECT_EQ(frames().first()->LabelCancelado->text(), QStringLiteral("Sim"));
    EXPECT_EQ(frames().first()->Motivo, QStringLiteral("L1\r\nL2\r\n"));
}

// One reply to the cancellation post, with the text the shown message must start with.
struct RenegociacaoRecusaCase
{
    const char *Name;
    int Status; // 0: no server
    QString Resposta;
};

class RenegociacaoRecusaTest : public FormViewRenegociacaoParcelaTest,
                               public ::testing::WithParamInterface<RenegociacaoRecusaCase>
{
};

// Only 204 is a cancellation: any other reply, or none, is shown and the list stays.
TEST_P(RenegociacaoRecusaTest, ShowsTheReplyAndKeepsTheList)
{
    const RenegociacaoRecusaCase &c = GetParam();
    search();
    // Any status but 0 replaces the cancellation reply with that text and status.
    if (c.Status != 0)
        demo.backend().on(
            "POST", kRenegociacaoCancelamento, FakeReply::text(c.Resposta.toStdString(), c.Status));
    // Without a server from the moment the reason is saved.
    std::optional<FakeConnection> semServidor;
    naView([&](TFormSubViewOcorrenciaManual &AView) {
        // Only status 0, and only on the first tick that finds the view, sets up the connection to
        // a new FakeBackend; it is reset once both messages have come.
        if (c.Status == 0 && !semServidor) {
            auto fora = std::make_unique<FakeBackend>();
            semServidor.emplace(*fora);
        }
        AView.MemoOcorrencia->setText(QStringLiteral("L1\nL2"));
        AView.RectangleGravarClick();
    });
    dialogs.answerQuestion(kYes);
    const std::size_t antes = listas();
    linha(2110)->SpeedButtonCancelamento->click();
    // Waits for the question and the reply's message.
    ASSERT_TRUE(waitFor([&] { return dialogs.messageTexts().size() >= 2; }));
    waitIdle();
    semServidor.reset();

    const QStringList textos = dialogs.messageTexts();
    ASSERT_EQ(textos.size(), 2) << textos.join(u'|').toStdString();
    EXPECT_EQ(textos.first(), kConfirmaCancelamentoRenegociacao);
    EXPECT_TRUE(textos.last().startsWith(c.Resposta)) << textos.last().toStdString();
    // No reload: the list count is unchanged.
    EXPECT_EQ(listas(), antes);
    EXPECT_EQ(m_views, 1);
    // The cancellation may take hours; nothing has reset the request since.
    EXPECT_EQ(form->Presenter()->Service()->Request().Timeout(), 30000000);
}

INSTANTIATE_TEST_SUITE_P(
    Respostas,
    RenegociacaoRecusaTest,
    ::testing::Values(
        RenegociacaoRecusaCase {
            "OkIsNoCancellation", 200, QStringLiteral("WARNING:Renegociação em uso.") },
        RenegociacaoRecusaCase { "Refused", 400, QStringLiteral("WARNING:Título já baixado.") },
        RenegociacaoRecusaCase {
            "NoServer", 0, QStringLiteral("ERROR:Servidor indisponível no momento.") }),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(FormViewRenegociacaoParcelaTest, NoToTheQuestionOrAReasonNotSavedSendsNothing)
{
    search();
    // No to the question: the reason view never opens, so m_views stays 0.
    dialogs.answerQuestion(kNo);
    linha(2110)->SpeedButtonCancelamento->click();
    waitIdle();
    EXPECT_EQ(m_views, 0);

    // The second try answers Yes but closes the reason unsaved: two questions are asked and
    // nothing is posted.
    naView([](TFormSubViewOcorrenciaManual &AView) {
        AView.MemoOcorrencia->setText(QStringLiteral("digitado mas não gravado"));
        AView.SpeedButtonClose->click();
    });
    dialogs.answerQuestion(kYes);
    linha(2110)->SpeedButtonCancelamento->click();
    waitIdle();
    EXPECT_EQ(m_views, 1);
    EXPECT_EQ(
        dialogs.messageTexts(),
        (QStringList { kConfirmaCancelamentoRenegociacao, kConfirmaCancelamentoRenegociacao }));
    EXPECT_EQ(demo.backend().count("POST", kRenegociacaoCancelamento), 0u);
}

} // namespace
