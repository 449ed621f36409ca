/*
 * Drives the contract receipt screen through its actions and checks what it posts, asks, shows and
 * reads again. The actions are settling; moving instalments between the open list and the bonus,
 * cancellation and renegotiation lists; withdrawing; removing; fees; the windows it hosts; and the
 * payment lines it proposes against "Total para Baixa". Each test creates the screen through the
 * base fixture, picks the contract with escolher() and queues its answers with the dialogs
 * recorder. It then inspects the presenters' tables and the bodies the back end recorded. Views
 * the screen hosts are played through naView(), whose queued steps run one at a time, in order, as
 * each view shows; held replies, a fixed clock and a wait observer let tests act while a read is
 * under way.
 */
#include "App.View.RecebimentoContrato.h"

#include "App.Adapter.Frame.BonificacaoFinanceira.h"
#include "App.Adapter.Frame.FormaBaixaFinanceira.h"
#include "App.Adapter.Frame.ParcelaLista.h"
#include "App.Adapter.Frame.ParcelaBaixa.h"
#include "App.Adapter.Frame.RenegociacaoRecebimentoParcela.h"
#include "App.Presenter.BonificacaoFinanceira.h"
#include "App.Presenter.ParcelaBaixa.h"
#include "App.Presenter.RecebimentoContrato.RenegociacaoParcela.h"
#include "App.Presenter.RenegociacaoRecebimentoParcela.h"
#include "App.Presenter.CancelamentoFinanceiro.h"
#include "App.View.CancelamentoFinanceiro.h"
#include "App.View.Sub.AlteracaoTituloCarteira.h"
#include "App.View.Sub.CobrancaEletronica.h"
#include "App.View.Sub.HistoricoRecebimento.h"
#include "App.View.Sub.FormaBaixaFinanceira.h"
#include "App.View.Sub.OcorrenciaManual.h"
#include "App.View.Sub.RecebimentoContrato.RenegociacaoParcela.h"
#include "Common.ComplexPost.AlteracaoTituloCarteira.h"

#include "App.Base.Form.View.h"
#include "App.Lib.Button.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FormMenuPrint.h"

#include "Align.h"
#include "AniIndicator.h"
#include "CheckBox.h"
#include "DateEdit.h"
#include "DateTime.h"
#include "Edit.h"
#include "FormatSettings.h"
#include "Label.h"
#include "MemTable.h"
#include "Memo.h"
#include "ScrollBox.h"

#include "RecebimentoContrato.Teste.h"
#include "support/ClerkInput.h"
#include "support/HeldReply.h"
#include "App.Lib.FormScreen.h"

#include "support/ReportStandIn.h"
#include "support/TestTexts.h"
#include "support/MenuPrintChoice.h"
#include "support/WidgetInput.h"
#include "App.Presenter.FormaBaixaFinanceira.h"
#include "App.Presenter.BaixaFinanceira.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QElapsedTimer>
#include <QMap>
#include <QPointer>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <set>

namespace receipts_app_view_recebimentocontrato_acoes {
namespace {

using namespace receipts_screen_teste;

// Expected message texts, each led by its kind as the recorder keeps it. The answers a test queues
// are taken by the questions in the order they are asked.
const QString kConfirmaBaixa
    = QStringLiteral("QUESTION:Confirma gerar a(s) baixa(s) da(s) parcela(s)?");
const QString kRemoverApi = QStringLiteral(
    "QUESTION:Caso as parcelas selecionadas tenham cobrança API, deseja removê-las na API?");
const QString kSucesso = QStringLiteral("SUCCESSOperação realizada com sucesso.");
const QString kComprovante
    = QStringLiteral("QUESTION:Deseja imprimir o comprovante de recebimento?");
const QString kTermo = QStringLiteral("QUESTION:Deseja imprimir o termo de carência?");
const QString kSemPermissao
    = QStringLiteral("WARNING:Seu usuário não possui permissão neste recurso.");
// The POST that cancels instalments. Several tests check it was never sent.
const std::string kCancelamento = "/cancelamento-financeiro/complex";

// Builds the question asked when the instalments touched share an electronic charge with others,
// using the step's verb: "bonificá-las" for a bonus, "retirá-las" for a withdrawal.
QString vinculadas(const char *AVerbo)
{
    return QStringLiteral("QUESTION:Existem mais parcelas vinculadas na mesma cobrança "
                          "eletrônica\r\ndeseja %1 também?")
        .arg(QString::fromUtf8(AVerbo));
}

// Instalments 21 and 22 billed by one electronic charge (9), 23 by none; three due months.
const char *const kParcelasVinculadas
    = R"({"listHelper":[)"
      R"({"id":21,"valorParcela":100,"totalBaixa":100,"vencimento":"2025-03-05T00:00:00",)"
      R"("idParcelaCobrancaApi":9,"idCarteira":4},)"
      R"({"id":22,"valorParcela":50,"totalBaixa":50,"vencimento":"2025-04-05T00:00:00",)"
      R"("idParcelaCobrancaApi":9,"idCarteira":4},)"
      R"({"id":23,"valorParcela":25,"totalBaixa":25,"vencimento":"2025-05-05T00:00:00",)"
      R"("idCarteira":5}],"total":3,"pages":1})";

// Collects the ID column of every record; an inactive table gives an empty set. The filter is
// switched off first so that filtered-out rows count too, and it stays off. The cursor is left
// past the last record, so callers must reposition before reading a record.
std::set<std::int64_t> idsDe(TMemTable &ATable)
{
    std::set<std::int64_t> ids;
    if (!ATable.Active())
        return ids;
    ATable.SetFiltered(false);
    for (ATable.First(); !ATable.Eof(); ATable.Next())
        ids.insert(ATable.FieldByName(QStringLiteral("ID"))->AsLargeInt());
    return ids;
}

// Parses a recorded body. A body that is not JSON gives an empty object, so the checks on its
// members fail instead of crashing.
QJsonObject corpo(const RecordedRequest &ARequest)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(ARequest.body)).object();
}

// Reads the ids of one body member. For example, a movimentacaoFinanceiras of
// {"listHelper":[{"idParcelaTitulo":21},{"idParcelaTitulo":22}]} gives 21, 22, and an array of
// plain numbers gives those numbers.
QList<qint64> idsDoCorpo(const QJsonObject &ABody, const char *AMember)
{
    QList<qint64> ids;
    const QJsonValue lista = ABody.value(QLatin1String(AMember));
    // The member is either an object wrapping its list in listHelper or the list itself; anything
    // else gives an empty list.
    const QJsonArray itens = lista.isObject()
        ? lista.toObject().value(QStringLiteral("listHelper")).toArray()
        : lista.toArray();
    // An object item gives its idParcelaTitulo, and 0 when that key is absent; a plain number is
    // taken as it is.
    for (const QJsonValue &item : itens)
        ids << (item.isObject()
                    ? item.toObject().value(QStringLiteral("idParcelaTitulo")).toInteger()
                    : item.toInteger());
    return ids;
}

class RecebimentoAcoesTest : public RecebimentoContratoTest
{
protected:
    // The step timer stops first so no step runs during teardown. Any view still waiting for its
    // step then fails the test before the base teardown runs.
    void TearDown() override
    {
        m_passos.stop();
        EXPECT_TRUE(m_pendentes.empty()) << m_pendentes.size() << " hosted view(s) never shown";
        RecebimentoContratoTest::TearDown();
    }

    // Plays the person at the next view of class V hosted over the screen, once it shows.
    // With AQuando, not before it holds.
    template<class V>
    void naView(std::function<void(V &)> APasso, std::function<bool()> AQuando = {})
    {
        // Each queued step is a matcher. It returns false and stays queued until a widget is a V
        // whose LayoutBackground is visible and AQuando, when given, holds. Then it plays APasso
        // and returns true.
        m_pendentes.push_back([APasso, AQuando](QWidget *AWidget) {
            auto *view = dynamic_cast<V *>(AWidget);
            if (!view || !view->LayoutBackground || !view->LayoutBackground->isVisible()
                || (AQuando && !AQuando()))
                return false;
            APasso(*view);
            return true;
        });
        // The slot is connected only when the timer first starts. The timer then runs until
        // TearDown, so later calls only queue, and the slot is never connected twice.
        if (m_passos.isActive())
            return;
        QObject::connect(&m_passos, &QTimer::timeout, [this] {
            if (m_pendentes.empty())
                return;
            // Only the front step is tried on each tick, against every widget, so steps run
            // strictly in queue order and at most one per 10 ms tick.
            for (QWidget *widget : QApplication::allWidgets())
                if (m_pendentes.front()(widget)) {
                    m_pendentes.erase(m_pendentes.begin());
                    return;
                }
        });
        m_passos.start(10);
    }
    // Clicks the side menu's choice of that caption.
    static void escolherNoMenu(const QString &ACaption) { chooseInMenuPrint(ACaption); }
    // Finds the open-list row whose tag is the instalment id, or nullptr when that instalment has
    // no row there.
    TParcelaBaixaFrameAdapter *linha(std::int64_t AId) const
    {
        for (TParcelaBaixaFrameAdapter *row : view->ParcelaRows())
            if (row->TagString == QString::number(AId))
                return row;
        return nullptr;
    }
    // Replaces the instalments reply with the linked set: 21 and 22 on charge 9, and 23 on none.
    void comParcelasVinculadas()
    {
        backend.on("GET", kParcelas, FakeReply::json(kParcelasVinculadas));
    }
    // The ids in the open list's table, including any rows its filter hides.
    std::set<std::int64_t> abertas() const
    {
        return idsDe(view->ParcelaBaixaPresenter().DataSetInfo());
    }
    // Counts the instalment readings. After escolher() it is 1, and each reading the screen makes
    // afterwards adds one.
    std::size_t leituras() const { return backend.count("GET", kParcelas); }
    // The id the only payment line shows; empty without one line.
    QString idDaLinhaProposta() const
    {
        // The proposed line's id is read only when exactly one control is in the payment-line box;
        // with none or several, the result is empty.
        const auto linhas = view->VertScrollBoxFormaBaixa->controls();
        const auto *linha
            = linhas.size() == 1 ? qobject_cast<TFrameBaseAdapter *>(linhas.at(0)) : nullptr;
        return linha ? linha->LabelID->text() : QString();
    }

    // Ticks every 10 ms once started; each tick tries the front step.
    QTimer m_passos;
    std::vector<std::function<bool(QWidget *)>> m_pendentes;
};

// Settlement ------------------------------------------------------------------------------------

TEST_F(RecebimentoAcoesTest, SettlingPostsBehindTheOverlayThenOffersBothPrintsAndReadsAgain)
{
    // These record the prints requested from the charge report and from the contract report, so
    // the test can check the resource and filter of each.
    ReportStandIn cobranca(QStringLiteral("TFormCobrancaFilterReport"));
    ReportStandIn contrato(QStringLiteral("TFormContratoFilterReport"));
    // The 300 ms delay keeps the POST pending long enough to see the overlay covering the screen.
    FakeReply lenta = FakeReply::empty(200);
    lenta.delay = std::chrono::milliseconds(300);
    backend.on("POST", "/baixa-financeira", lenta);
    create();
    escolher();
    // Choosing the contract made exactly one reading.
    ASSERT_EQ(leituras(), 1u);

    // Four answers for the four questions, in order: confirm, no to removing from the API, yes to
    // the receipt, yes to the term. The success message between them is not a question.
    dialogs.answerQuestions({ kYes, kNo, kYes, kYes });
    view->RectangleGerarBaixa->click();
    // While the back end works the screen is covered.
    ASSERT_TRUE(waitFor([&] { return backend.count("POST", "/baixa-financeira") == 1; }));
    EXPECT_NE(TFormContainer::ShowingWaitOverlay(), nullptr);
    // The end of the settlement is the second reading together with the running-thread count back
    // at zero.
    ASSERT_TRUE(waitFor([&] { return leituras() == 2 && TUtils::RunningThreadCount() == 0; }));
    waitIdle();

    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { kConfirmaBaixa, kRemoverApi, kSucesso, kComprovante, kTermo }));
    const auto post = backend.last("POST", "/baixa-financeira");
    // The settlement POST carries this query parameter with "-1".
    EXPECT_EQ(post->param("is-zunta-app"), "-1");
    const QJsonObject body = corpo(*post);
    EXPECT_EQ(body.value(QStringLiteral("idContrato")).toInteger(), 750);
    // The two default instalments are settled; removal from the API is false, as answered.
    EXPECT_EQ(idsDoCorpo(body, "movimentacaoFinanceiras"), (QList<qint64> { 21, 22 }));
    EXPECT_FALSE(body.value(QStringLiteral("removerParcelasApi")).toBool());

    ASSERT_EQ(cobranca.prints().size(), 1u);
    EXPECT_EQ(cobranca.prints()[0].Resource, QStringLiteral("recibo-cobranca"));
    // Each print carries its filter exactly as shown, one per report.
    EXPECT_EQ(cobranca.prints()[0].Filter.value(QStringLiteral("listaParcelaTitulo")).toString(),
              QStringLiteral("21,22#21,22"));
    ASSERT_EQ(contrato.prints().size(), 1u);
    EXPECT_EQ(contrato.prints()[0].Resource, QStringLiteral("termo-carencia"));
    EXPECT_EQ(contrato.prints()[0].Filter.value(QStringLiteral("idContrato")).toString(),
              QStringLiteral("750#750"));

    // Afterwards the overlay is gone, the controls take input again and the two rows are drawn
    // again from the new reading.
    EXPECT_EQ(TFormContainer::ShowingWaitOverlay(), nullptr);
    EXPECT_TRUE(view->LayoutControlsForm->isEnabled());
    EXPECT_EQ(view->ParcelaRows().size(), 2);
}

TEST_F(RecebimentoAcoesTest, WithoutAWaitingPeriodNoteTheTermIsNeverOffered)
{
    ReportStandIn cobranca(QStringLiteral("TFormCobrancaFilterReport"));
    // A 304 for the contract's waiting-period text leaves no term to offer. Three answers then
    // cover the questions: confirm, the API question and no to the receipt.
    backend.on("GET", "/carencia/texto-carencia/750", FakeReply::empty(304));
    backend.on("POST", "/baixa-financeira", FakeReply::empty(200));
    create();
    escolher();
    dialogs.answerQuestions({ kYes, kNo, kNo });
    view->RectangleGerarBaixa->click();
    ASSERT_TRUE(waitFor([&] { return leituras() == 2 && TUtils::RunningThreadCount() == 0; }));
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList { kConfirmaBaixa, kRemoverApi, kSucesso, kComprovante }));
    // Answering no to the receipt means no print is requested.
    EXPECT_TRUE(cobranca.prints().empty());
}

// A failure row. Texto is only the start of the third message, since some failures append details.
struct FalhaBaixaCase
{
    const char *Name;
    int Status; // 0: the back end does not answer
    const char *Body;
    const char *Texto; // the start of what is shown
};

class FalhaBaixaTest : public RecebimentoAcoesTest,
                       public ::testing::WithParamInterface<FalhaBaixaCase>
{
};

// The failure's text alone: no success, no print, no reading; the lists stay to be corrected and
// the screen takes input again.
TEST_P(FalhaBaixaTest, ShowsItsTextAloneAndKeepsTheLists)
{
    const FalhaBaixaCase &c = GetParam();
    create();
    escolher();
    std::optional<FakeConnection> semServidor;
    std::unique_ptr<FakeBackend> fora;
    if (c.Status == 0) {
        fora = std::make_unique<FakeBackend>();
        semServidor.emplace(*fora);
        fora.reset();
    } else {
        // The refusal goes out with the row's status and body as plain text.
        backend.on("POST", "/baixa-financeira", FakeReply::text(c.Body, c.Status));
    }
    // Only the confirmation and the API question are asked; the third message is the failure
    // itself.
    dialogs.answerQuestions({ kYes, kNo });
    view->RectangleGerarBaixa->click();
    // Waits for the third message and for no thread left running.
    ASSERT_TRUE(waitFor(
        [&] { return dialogs.messageTexts().size() >= 3 && TUtils::RunningThreadCount() == 0; }));
    waitIdle();
    // The connection of the no-answer case is dropped once the wait is over, before the checks.
    semServidor.reset();

    const QStringList textos = dialogs.messageTexts();
    ASSERT_EQ(textos.size(), 3) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos[2].startsWith(QString::fromUtf8(c.Texto))) << textos[2].toStdString();
    // There is no second reading: the open rows and the single payment line stay, to be corrected.
    EXPECT_EQ(leituras(), 1u);
    EXPECT_EQ(view->ParcelaRows().size(), 2);
    EXPECT_EQ(view->FormaBaixaPresenter().DataSetInfo().RecordCount(), 1);
    EXPECT_EQ(TFormContainer::ShowingWaitOverlay(), nullptr);
    EXPECT_TRUE(view->LayoutControlsForm->isEnabled());
    EXPECT_FALSE(view->AniIndicatorLoading->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Falhas,
    FalhaBaixaTest,
    ::testing::Values(
        FalhaBaixaCase { "Refused",
                         400,
                         R"({"message":"WARNING:Parcela já baixada."})",
                         "WARNING:Parcela já baixada." },
        FalhaBaixaCase { "NoAnswer", 0, "", "ERROR:Servidor indisponível no momento." },
        FalhaBaixaCase { "NotJson500", 500, "<html>Internal Server Error</html>", "ERROR:" }),
    [](const auto &info) { return std::string(info.param.Name); });

// Moves between the lists -----------------------------------------------------------------------

struct MoverCase
{
    // A move row. Extra2 sets the second flag of permissao, which the bonus needs; Bonificadas
    // holds the ids expected in the bonus table.
    const char *Name;
    bool Extra2;
    bool DaLinha; // from row 21's menu; otherwise from the contract section's menu
    int Resposta; // to the linked-instalments question; 0: not asked
    std::set<std::int64_t> Bonificadas;
};

class MoverBonificacaoTest : public RecebimentoAcoesTest,
                             public ::testing::WithParamInterface<MoverCase>
{
};

TEST_P(MoverBonificacaoTest, MovesTheRowWithItsLinkedInstalmentsAsAnswered)
{
    const MoverCase &c = GetParam();
    // The permission reply for this row, read by the screen when it is created.
    backend.on("GET", "/form-permission", FakeReply::json(permissao(true, c.Extra2)));
    comParcelasVinculadas();
    create();
    escolher();
    // An answer is queued only for rows where the linked-instalments question is expected.
    if (c.Resposta)
        dialogs.answerQuestion(c.Resposta);
    // Row 21's own menu, or the contract section's menu, which acts on every open instalment.
    if (c.DaLinha)
        linha(21)->SpeedButtonMenuLateral->click();
    else
        view->SpeedButtonMenuLateral->click();
    escolherNoMenu(QStringLiteral("Bonificação"));

    // Without the permission only the refusal is told. Otherwise the linked question is told only
    // from the row menu.
    QStringList esperadas;
    if (!c.Extra2)
        esperadas << kSemPermissao;
    else if (c.Resposta)
        esperadas << vinculadas("bonificá-las");
    EXPECT_EQ(dialogs.messageTexts(), esperadas);
    EXPECT_EQ(idsDe(view->BonificacaoPresenter().DataSetInfo()), c.Bonificadas);
    // Whatever was not bonified must still be in the open list, both in the table and as drawn
    // rows.
    std::set<std::int64_t> restantes { 21, 22, 23 };
    for (std::int64_t id : c.Bonificadas)
        restantes.erase(id);
    EXPECT_EQ(abertas(), restantes);
    EXPECT_EQ(view->ParcelaRows().size(), int(restantes.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Casos,
    MoverBonificacaoTest,
    ::testing::Values(MoverCase { "RowYesMovesBoth", true, true, kYes, { 21, 22 } },
                      MoverCase { "RowNoMovesItAlone", true, true, kNo, { 21 } },
                      MoverCase { "SectionMovesAllWithoutAsking", true, false, 0, { 21, 22, 23 } },
                      MoverCase { "WithoutPermissionNothingMoves", false, true, 0, {} }),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(RecebimentoAcoesTest, ReturningABonusRowBringsItsLinkedInstalmentsBackUnasked)
{
    comParcelasVinculadas();
    create();
    escolher();
    // The section menu moves all three without asking: the total is 100 + 50 + 25 = 175,00.
    view->SpeedButtonMenuLateral->click();
    escolherNoMenu(QStringLiteral("Bonificação"));
    ASSERT_EQ(abertas(), std::set<std::int64_t> {});
    EXPECT_EQ(view->LabelTotalBonificacaoFinanceira->text(), QStringLiteral("175,00"));

    TBonificacaoFinanceiraFrameAdapter *bonus = nullptr;
    for (QWidget *control : view->VertScrollBoxBonificacao->controls())
        if (auto *row = qobject_cast<TBonificacaoFinanceiraFrameAdapter *>(control);
            row && row->TagString == QLatin1String("22"))
            bonus = row;
    ASSERT_NE(bonus, nullptr);
    // A yes to "Remover registro?" returns 22, and 21, on the same charge 9, comes back unasked.
    // 23 stays, so the bonus total is 25,00.
    dialogs.answerQuestion(kYes);
    bonus->SpeedButtonRemove->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { QStringLiteral("QUESTION:Remover registro?") });
    EXPECT_EQ(abertas(), (std::set<std::int64_t> { 21, 22 }));
    EXPECT_EQ(idsDe(view->BonificacaoPresenter().DataSetInfo()), std::set<std::int64_t> { 23 });
    EXPECT_EQ(view->LabelTotalBonificacaoFinanceira->text(), QStringLiteral("25,00"));
    EXPECT_EQ(view->ParcelaRows().size(), 2);
}

TEST_F(RecebimentoAcoesTest, MovingMoreToRenegotiateAfterAGenerationAsksBeforeLosingIt)
{
    comParcelasVinculadas();
    create();
    escolher();
    // Asking to renegotiate with an empty renegotiation list only warns.
    view->RectangleRenegociacao->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:É necessário preencher o campo renegociação "
                                           "de parcelas para prosseguir.") });
    dialogs.clearMessages();

    // Row 23 alone (it has no charge) into the renegotiation, then three new instalments.
    linha(23)->SpeedButtonMenuLateral->click();
    // Row 23 alone goes into renegotiation, with no linked question because it has no charge.
    escolherNoMenu(QStringLiteral("Renegociação"));
    ASSERT_EQ(idsDe(view->RenegociacaoPresenter().DataSetInfo()), std::set<std::int64_t> { 23 });
    // Generates three instalments of 30,00 and closes without "Gravar".
    naView<TFormSubViewRenegociacaoParcela>([](TFormSubViewRenegociacaoParcela &ADialogo) {
        ADialogo.EditQuantidadeMeses->setText(QStringLiteral("3"));
        ADialogo.EditValor->setText(QStringLiteral("30,00"));
        ADialogo.DateEditVencimento->setDate(EncodeDate(2025, 6, 10));
        ADialogo.SpeedButtonSalvarClick();
        ADialogo.SpeedButtonClose->click();
    });
    // Closing without "Gravar" asks; leaving keeps the instalments.
    dialogs.answerQuestion(kYes);
    // Opening the dialog runs the queued step; the yes answers its leave-unsaved question.
    view->RectangleRenegociacao->click();
    waitIdle();
    ASSERT_NE(view->SubViewRenegociacaoParcela(), nullptr);
    // The dialog is kept with its generated instalments after closing.
    ASSERT_TRUE(view->SubViewRenegociacaoParcela()->ExistsRenegociacoesGeradas());
    dialogs.clearMessages();

    const QString perdidas
        = QStringLiteral("QUESTION:Após a confirmação, as renegociações geradas serão perdidas.\r\n"
                         "Deseja continuar?");
    // A no to losing the generated instalments moves nothing: 21 and 22 stay open and the
    // generation survives.
    dialogs.answerQuestion(kNo);
    linha(21)->SpeedButtonMenuLateral->click();
    escolherNoMenu(QStringLiteral("Renegociação"));
    EXPECT_EQ(dialogs.messageTexts(), QStringList { perdidas });
    EXPECT_EQ(abertas(), (std::set<std::int64_t> { 21, 22 }));
    ASSERT_NE(view->SubViewRenegociacaoParcela(), nullptr);
    EXPECT_TRUE(view->SubViewRenegociacaoParcela()->ExistsRenegociacoesGeradas());

    // Yes to losing them and yes to the linked 22: all three move, and the screen drops its
    // dialog.
    dialogs.answerQuestions({ kYes, kYes });
    linha(21)->SpeedButtonMenuLateral->click();
    escolherNoMenu(QStringLiteral("Renegociação"));
    EXPECT_EQ(view->SubViewRenegociacaoParcela(), nullptr);
    EXPECT_EQ(idsDe(view->RenegociacaoPresenter().DataSetInfo()),
              (std::set<std::int64_t> { 21, 22, 23 }));
}

// In the renegotiation dialog, two instalments of 50,00 made and the first one's edit pressed,
// then the edit left: the dialog closed and opened again (the screen keeps it), or the other
// instalment removed. The inputs come back for a new instalment, and the next "+" adds 40,00
// instead of rewriting the instalment whose edit was left.
class RecebimentoEdicaoDeixadaTest : public RecebimentoAcoesTest,
                                     public ::testing::WithParamInterface<bool>
{
protected:
    // The dialog's instalment rows, in the order its box holds them.
    static QList<TRenegociacaoRecebimentoParcelaFrameAdapter *>
    linhasDoDialogo(TFormSubViewRenegociacaoParcela &ADialogo)
    {
        QList<TRenegociacaoRecebimentoParcelaFrameAdapter *> rows;
        for (QWidget *control : ADialogo.VertScrollBoxDados->controls())
            if (auto *row = qobject_cast<TRenegociacaoRecebimentoParcelaFrameAdapter *>(control))
                rows << row;
        return rows;
    }
};

TEST_P(RecebimentoEdicaoDeixadaTest, AnEditLeftBehindEndsWithItsInputs)
{
    const bool reaberto = GetParam();
    comParcelasVinculadas();
    create();
    escolher();
    linha(23)->SpeedButtonMenuLateral->click();
    escolherNoMenu(QStringLiteral("Renegociação"));
    bool editando = false;
    bool deixado = false;
    // Two months of 100,00 give two instalments of 50,00. Pressing the first one's edit disables
    // the inputs, and the queued yes answers whichever question leaving the edit raises.
    naView<TFormSubViewRenegociacaoParcela>([&](TFormSubViewRenegociacaoParcela &ADialogo) {
        deixado = true;
        ADialogo.EditQuantidadeMeses->setText(QStringLiteral("2"));
        ADialogo.EditValor->setText(QStringLiteral("100,00"));
        ADialogo.DateEditVencimento->setDate(EncodeDate(2025, 6, 10));
        ADialogo.SpeedButtonSalvarClick();
        const auto rows = linhasDoDialogo(ADialogo);
        // If the generation did not give two rows, the step ends early. editando then stays false
        // and the test fails.
        if (rows.size() != 2)
            return;
        rows.at(0)->SpeedButtonEdit->click();
        editando = !ADialogo.EditQuantidadeMeses->isEnabled();
        // "Você não salvou a renegociação. Confirma sair?", or "Remover registro?"
        dialogs.answerQuestion(kYes);
        if (reaberto)
            ADialogo.SpeedButtonClose->click();
        else
            rows.at(1)->SpeedButtonRemove->click();
    });
    QString total;
    bool habilitados = false;
    // Queues the step that checks the inputs are back, adds 40,00, reads the total and closes the
    // dialog with a yes to leaving unsaved.
    const auto adicionar = [&] {
        naView<TFormSubViewRenegociacaoParcela>([&](TFormSubViewRenegociacaoParcela &ADialogo) {
            habilitados = ADialogo.EditQuantidadeMeses->isEnabled()
                && ADialogo.EditDiaVencimento->isEnabled() && ADialogo.EditValor->text().isEmpty();
            ADialogo.EditValor->setText(QStringLiteral("40,00"));
            ADialogo.DateEditVencimento->setDate(EncodeDate(2025, 9, 10));
            ADialogo.SpeedButtonSalvarClick();
            total = FormatFloat(QStringLiteral(",0.00"), ADialogo.Presenter().GetTotalValor());
            dialogs.answerQuestion(kYes);
            ADialogo.SpeedButtonClose->click();
        });
    };
    // When another instalment is removed, both steps run in the same opening, in queue order.
    if (!reaberto)
        adicionar();
    view->RectangleRenegociacao->click();
    waitIdle();
    // The first step has run.
    ASSERT_TRUE(waitFor([&] { return deixado; }));
    // When the dialog is reopened, the second step is queued after the first closed and runs at
    // the next opening.
    if (reaberto) {
        waitIdle();
        adicionar();
        view->RectangleRenegociacao->click();
        waitIdle();
    }
    ASSERT_TRUE(waitFor([&] { return !total.isEmpty(); }));
    EXPECT_TRUE(editando);
    EXPECT_TRUE(habilitados);
    // 50 + 50 + 40 = 140,00 when the dialog is reopened; 50 + 40 = 90,00 when the second
    // instalment is removed.
    EXPECT_EQ(total, reaberto ? QStringLiteral("140,00") : QStringLiteral("90,00"));
}

INSTANTIATE_TEST_SUITE_P(
    Vias, RecebimentoEdicaoDeixadaTest, ::testing::Bool(), [](const auto &AInfo) {
        return std::string(AInfo.param ? "DialogOpenedAgain" : "AnotherInstalmentRemoved");
    });

TEST_F(RecebimentoAcoesTest, ASettledRenegotiationSendsItsNewTitleAndFreesTheDialog)
{
    backend.on("POST", "/baixa-financeira", FakeReply::empty(200));
    comParcelasVinculadas();
    create();
    escolher();
    linha(23)->SpeedButtonMenuLateral->click();
    escolherNoMenu(QStringLiteral("Renegociação"));
    naView<TFormSubViewRenegociacaoParcela>([](TFormSubViewRenegociacaoParcela &ADialogo) {
        ADialogo.EditQuantidadeMeses->setText(QStringLiteral("3"));
        ADialogo.EditValor->setText(QStringLiteral("30,00"));
        ADialogo.DateEditVencimento->setDate(EncodeDate(2025, 6, 10));
        ADialogo.SpeedButtonSalvarClick();
        ADialogo.EditDescricao->setText(QStringLiteral("ACORDO"));
        // "Gravar" keeps the generation with its description, so the screen's dialog holds it
        // until the settlement.
        ADialogo.RectangleGravarClick();
    });
    view->RectangleRenegociacao->click();
    waitIdle();
    ASSERT_NE(view->SubViewRenegociacaoParcela(), nullptr);
    dialogs.clearMessages();

    // Settle, no boletos, no API withdrawal, no prints.
    dialogs.answerQuestions({ kYes, kNo, kNo, kNo, kNo });
    view->RectangleGerarBaixa->click();
    ASSERT_TRUE(waitFor([&] { return leituras() == 2 && TUtils::RunningThreadCount() == 0; }));
    waitIdle();
    const QJsonObject body = corpo(*backend.last("POST", "/baixa-financeira"));
    // The renegotiation part wraps its list in listHelper; each entry pairs the settled movement
    // with the new title.
    const QJsonArray partes = body.value(QStringLiteral("renegociacaoParcelas"))
                                  .toObject()
                                  .value(QStringLiteral("listHelper"))
                                  .toArray();
    ASSERT_EQ(partes.size(), 1);
    const QJsonObject parte = partes.at(0).toObject();
    EXPECT_EQ(parte.value(QStringLiteral("movimentacaoFinanceira"))
                  .toObject()
                  .value(QStringLiteral("idParcelaTitulo"))
                  .toInteger(),
              23);
    const QJsonObject titulo = parte.value(QStringLiteral("tituloComplexPost")).toObject();
    EXPECT_EQ(titulo.value(QStringLiteral("descricao")).toString(), QStringLiteral("ACORDO"));
    // The new title carries the three generated instalments.
    EXPECT_EQ(titulo.value(QStringLiteral("parcelaTitulos"))
                  .toObject()
                  .value(QStringLiteral("listHelper"))
                  .toArray()
                  .size(),
              3);
    // Its instalments were settled: the next renegotiation starts from nothing.
    EXPECT_EQ(view->SubViewRenegociacaoParcela(), nullptr);
    EXPECT_TRUE(idsDe(view->RenegociacaoPresenter().DataSetInfo()).empty());
}

TEST_F(RecebimentoAcoesTest, WithdrawingLeavesTheReceiptOnlyAndTakesTheLinkedInstalments)
{
    comParcelasVinculadas();
    create();
    escolher();
    // Yes to withdrawing 22 and yes to its linked instalments also takes 21.
    dialogs.answerQuestions({ kYes, kYes });
    linha(22)->SpeedButtonRetirar->click();
    waitIdle();
    EXPECT_EQ(
        dialogs.messageTexts(),
        (QStringList { QStringLiteral("QUESTION:Deseja retirar a parcela da lista de cobranças?"),
                       vinculadas("retirá-las") }));
    EXPECT_EQ(abertas(), std::set<std::int64_t> { 23 });
    // Only 23 is left, so both totals are 25,00.
    EXPECT_EQ(view->LabelTotalBaixa->text(), QStringLiteral("25,00"));
    EXPECT_EQ(view->LabelTotalFormaBaixa->text(), QStringLiteral("25,00"));

    dialogs.clearMessages();
    // The section's withdrawal takes 23 with one question and a success.
    dialogs.answerQuestion(kYes);
    view->SpeedButtonRetirar->click();
    waitIdle();
    EXPECT_EQ(
        dialogs.messageTexts(),
        (QStringList { QStringLiteral("QUESTION:Deseja retirar a parcela da lista de cobranças?"),
                       kSucesso }));
    EXPECT_TRUE(abertas().empty());
    // Withdrawing is local to the screen: nothing is cancelled and there is no reading.
    EXPECT_EQ(backend.count("POST", kCancelamento), 0u);
    EXPECT_EQ(leituras(), 1u);
}

TEST_F(RecebimentoAcoesTest, ThePortfolioChangeTakesTheRowAloneAndReadsAgainWhenClosed)
{
    comParcelasVinculadas();
    create();
    escolher();
    std::vector<std::int64_t> parcelas;
    // The step records which instalments the view was handed, then closes it.
    naView<TFormSubViewAlteracaoTituloCarteira>([&](TFormSubViewAlteracaoTituloCarteira &AView) {
        parcelas = *AView.ComplexPost().ParcelaTitulos;
        AView.SpeedButtonClose->click();
    });
    linha(21)->SpeedButtonMenuLateral->click();
    // From row 21's menu the view gets 21 alone, with no linked question even though 22 shares its
    // charge.
    escolherNoMenu(QStringLiteral("Alterar Carteira"));
    // Closing the view makes the screen read the instalments again.
    ASSERT_TRUE(waitFor([&] { return leituras() == 2 && TUtils::RunningThreadCount() == 0; }));
    EXPECT_EQ(parcelas, std::vector<std::int64_t> { 21 });

    // With the third flag of permissao false, the recreated screen refuses the portfolio change.
    backend.on("GET", "/form-permission", FakeReply::json(permissao(true, true, false)));
    dialogs.clearMessages();
    view.reset();
    create();
    escolher();
    view->SpeedButtonMenuLateral->click();
    escolherNoMenu(QStringLiteral("Alterar Carteira"));
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSemPermissao });
}

// The portfolio change of the selected titles on a slow link: the view shows before anything is
// read, looks the proposed portfolio up once under its busy sign, and a close pressed meanwhile
// closes it; the read let go afterwards reaches nothing.
TEST_F(RecebimentoAcoesTest, ThePortfolioChangeLooksItsPortfolioUpOnceAfterItShows)
{
    comParcelasVinculadas();
    // Held until let go, or a few seconds at most: a read made before the view shows fails the
    // test instead of hanging it.
    auto held = std::make_shared<std::atomic<bool>>(true);
    // Deadline for every held reply, so that a wrong read ends after at most five seconds.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The two portfolios of the linked set: 4 for 21 and 22, and 5 for 23.
    for (const char *path : { "/carteira/pesquisa/4", "/carteira/pesquisa/5" })
        backend.on("GET", path, [held, until](const RecordedRequest &ARequest) {
            // The last character of the path picks the reply: "/carteira/pesquisa/4" gives the
            // north portfolio.
            FakeReply reply = FakeReply::json(ARequest.path.back() == '4'
                                                  ? R"({"id":4,"descricao":"CARTEIRA NORTE"})"
                                                  : R"({"id":5,"descricao":"CARTEIRA SUL"})");
            // The reply is held while the flag stays true and the deadline has not passed.
            reply.waitWhile = [held, until] {
                return held->load() && std::chrono::steady_clock::now() < until;
            };
            return reply;
        });
    create();
    escolher();
    const auto leiturasCarteira = [this] {
        return backend.count("GET", "/carteira/pesquisa/4")
            + backend.count("GET", "/carteira/pesquisa/5");
    };
    // Ticks every open row that was not already ticked, so the view is handed all three
    // instalments.
    for (TParcelaBaixaFrameAdapter *row : view->ParcelaRows())
        if (!row->CheckBoxSelectParcela->isChecked())
            row->CheckBoxSelectParcela->click();
    bool dirigida = false;
    QPointer<TFormSubViewAlteracaoTituloCarteira> carteira;
    // Replaces the showing of modal forms for the menu choice below; the previous runner is kept
    // to be put back. A form that is not the portfolio view's container is left alone here.
    const TModalRunner anterior = SetModalRunner([&](QWidget *AForm) {
        auto *container = dynamic_cast<TFormContainer *>(AForm);
        carteira = container
            ? dynamic_cast<TFormSubViewAlteracaoTituloCarteira *>(container->FormView())
            : nullptr;
        if (!carteira)
            return;
        dirigida = true;
        // Nothing may have been read before the view is in the runner's hands.
        EXPECT_EQ(leiturasCarteira(), 0u) << "read before it showed";
        // Exactly one read is on its way, with the view's busy sign shown.
        EXPECT_TRUE(waitFor([&] {
            return leiturasCarteira() == 1 && carteira && carteira->IsBusyIndicatorShown();
        })) << "no busy sign while it reads";
        EXPECT_EQ(*carteira->ComplexPost().ParcelaTitulos,
                  (std::vector<std::int64_t> { 21, 22, 23 }));
        // The close is pressed while the read is still held.
        carteira->SpeedButtonClose->click();
        EXPECT_TRUE(waitFor([container] { return !container->IsShowing(); }))
            << "the close pressed while it read did not close it";
        // Lets the held read go only after the close.
        held->store(false);
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        waitIdle();
        // The released read must not fill the closed view's portfolio.
        EXPECT_TRUE(carteira && carteira->EditCarteira->text().isEmpty())
            << "the read let go after the close reached the view";
    });
    view->SpeedButtonMenuLateral->click();
    escolherNoMenu(QStringLiteral("Alterar Carteira"));
    // Puts the previous runner back before the checks.
    SetModalRunner(anterior);
    // Releases the reads in case the runner never ran.
    held->store(false);
    ASSERT_TRUE(
        waitFor([&] { return leiturasCarteira() >= 1 && TUtils::RunningThreadCount() == 0; }));
    waitIdle();
    EXPECT_TRUE(dirigida);
    // Exactly one portfolio read over the whole test.
    EXPECT_EQ(leiturasCarteira(), 1u) << "the portfolio was read more than once";
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
}

// Removal -----------------------------------------------------------------------------------------

TEST_F(RecebimentoAcoesTest, AReasonClosedUnsavedRemovesNothingFromTheRowOrTheSection)
{
    create();
    escolher();
    // Types a reason and closes without saving, for both removals below.
    const auto fecharSemGravar = [](TFormSubViewOcorrenciaManual &AView) {
        AView.MemoOcorrencia->setText(QStringLiteral("digitado mas não gravado"));
        AView.SpeedButtonClose->click();
    };
    // Queued for the row's removal; the yes answers the row's delete question.
    naView<TFormSubViewOcorrenciaManual>(fecharSemGravar);
    dialogs.answerQuestion(kYes);
    linha(21)->SpeedButtonRemover->click();
    waitIdle();

    // The section: no to the period, yes to the selected instalments, then the reason unsaved.
    naView<TFormSubViewOcorrenciaManual>(fecharSemGravar);
    // For the section: no to the period removal, yes to deleting the selected instalments, and
    // then the reason closed unsaved.
    dialogs.answerQuestions({ kNo, kYes });
    view->SpeedButtonRemover->click();
    waitIdle();

    const QString excluir = QStringLiteral(
        "QUESTION:Após a confirmação, a parcela selecionada será excluída do sistema.\r\n"
        "Deseja remover o registro?");
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList {
                  excluir,
                  QStringLiteral("QUESTION:Deseja realizar a exclusão de parcelas por período?"),
                  excluir }));
    EXPECT_EQ(backend.count("POST", kCancelamento), 0u);
    EXPECT_EQ(leituras(), 1u);
    // Neither removal cancelled anything or read again: 21 and 22 stay.
    EXPECT_EQ(abertas(), (std::set<std::int64_t> { 21, 22 }));
}

TEST_F(RecebimentoAcoesTest, ASavedReasonCancelsTheSelectedInstalmentsAndReadsAgain)
{
    backend.on("POST", kCancelamento, FakeReply::empty(200));
    create();
    escolher();
    // Unticks 22, so only 21 is selected.
    linha(22)->CheckBoxSelectParcela->click();
    naView<TFormSubViewOcorrenciaManual>([](TFormSubViewOcorrenciaManual &AView) {
        AView.MemoOcorrencia->setText(QStringLiteral("PAGO EM DUPLICIDADE"));
        AView.RectangleGravarClick();
    });
    // No to the period removal, yes to the deletion.
    dialogs.answerQuestions({ kNo, kYes });
    // The payment line proposed after the first reading carries id 1.
    EXPECT_EQ(idDaLinhaProposta(), QStringLiteral("0000000001"));
    view->SpeedButtonRemover->click();
    ASSERT_TRUE(waitFor([&] { return leituras() == 2 && TUtils::RunningThreadCount() == 0; }));
    waitIdle();
    ASSERT_EQ(backend.count("POST", kCancelamento), 1u);
    const QJsonObject body = corpo(*backend.last("POST", kCancelamento));
    // Only the ticked 21 is cancelled.
    EXPECT_EQ(idsDoCorpo(body, "parcelaTitulos"), QList<qint64> { 21 });
    // The payment line is proposed once, after the reading: none is made and dropped before it.
    EXPECT_EQ(idDaLinhaProposta(), QStringLiteral("0000000002"));
    // The reason saved starts the observation sent with the cancellation.
    EXPECT_TRUE(body.value(QStringLiteral("observacao"))
                    .toString()
                    .startsWith(QStringLiteral("PAGO EM DUPLICIDADE")));
    EXPECT_EQ(dialogs.messageTexts().last(), kSucesso);
}

// Saving one row draws the list again: the rows the clerk unticked stay unticked, on screen and
// in the table, and the next action on the ticked rows leaves them out.
TEST_F(RecebimentoAcoesTest, SavingARowKeepsTheTicksTheClerkLeft)
{
    backend.on("POST", kCancelamento, FakeReply::empty(200));
    create();
    escolher();
    linha(22)->CheckBoxSelectParcela->click();
    TParcelaBaixaFrameAdapter *row = linha(21);
    row->EditValorJuros->selectAll();
    // Interest of 10 on row 21, confirmed with Enter, then the row saved.
    typeText(row->EditValorJuros, QStringLiteral("10"));
    pressKey(row->EditValorJuros, Qt::Key_Return);
    row->SpeedButtonGravar->click();
    waitIdle();
    // 1.234,56 + 10 = 1.244,56.
    ASSERT_EQ(view->LabelTotalBaixa->text(), QStringLiteral("1.244,56"));

    ASSERT_NE(linha(22), nullptr);
    // The row 22 drawn after the save is still unticked, and the table agrees.
    EXPECT_FALSE(linha(22)->CheckBoxSelectParcela->isChecked());
    EXPECT_TRUE(linha(21)->CheckBoxSelectParcela->isChecked());
    TMemTable &table = view->ParcelaBaixaPresenter().DataSetInfo();
    ASSERT_TRUE(table.Locate(QStringLiteral("ID"), TFieldValue(std::int64_t(22))));
    EXPECT_FALSE(table.FieldByName(QStringLiteral("PARCELA_SELECIONADA"))->AsBoolean());

    naView<TFormSubViewOcorrenciaManual>([](TFormSubViewOcorrenciaManual &AView) {
        AView.MemoOcorrencia->setText(QStringLiteral("PAGO EM DUPLICIDADE"));
        AView.RectangleGravarClick();
    });
    // No to the period removal, yes to the deletion; the reason is saved by the queued step.
    dialogs.answerQuestions({ kNo, kYes });
    view->SpeedButtonRemover->click();
    ASSERT_TRUE(waitFor([&] { return leituras() == 2 && TUtils::RunningThreadCount() == 0; }));
    waitIdle();
    ASSERT_EQ(backend.count("POST", kCancelamento), 1u);
    // The unticked 22 is left out of the cancellation.
    EXPECT_EQ(idsDoCorpo(corpo(*backend.last("POST", kCancelamento)), "parcelaTitulos"),
              QList<qint64> { 21 });
}

// "150" typed in the discount of an instalment of 1.000,00 passes through 1 and 15 on its way:
// saved at once, the row keeps the whole instalment, neither 985,00 nor a part payment.
TEST_F(RecebimentoAcoesTest, ADiscountAboveTheValueSavedAtOnceLeavesTheWholeInstalment)
{
    create();
    escolher();
    TParcelaBaixaFrameAdapter *row = linha(22);
    ASSERT_NE(row, nullptr);
    row->EditValorDesconto->selectAll();
    // "250" is above row 22's 234,56. Typed digit by digit it passes through 2 and 25, both below
    // the value.
    typeText(row->EditValorDesconto, QStringLiteral("250"));
    // Nothing is said while typing; the refusal comes only from the save.
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    row->SpeedButtonGravar->click();
    waitIdle();

    EXPECT_EQ(
        dialogs.messageTexts().value(0),
        QStringLiteral("WARNING:Não pode ser inserido um desconto maior que o valor total bruto."));
    TMemTable &table = view->ParcelaBaixaPresenter().DataSetInfo();
    ASSERT_TRUE(table.Locate(QStringLiteral("ID"), TFieldValue(std::int64_t(22))));
    // The refused discount leaves the row whole: no discount, 234,56 to settle, and 1.234,56 in
    // total.
    EXPECT_DOUBLE_EQ(table.FieldByName(QStringLiteral("VALOR_DESCONTOS"))->AsFloat(), 0);
    EXPECT_DOUBLE_EQ(table.FieldByName(QStringLiteral("TOTAL_BAIXA"))->AsFloat(), 234.56);
    EXPECT_EQ(view->LabelTotalBaixa->text(), QStringLiteral("1.234,56"));
}

TEST_F(RecebimentoAcoesTest, ThePeriodCancellationOpensLockedOnTheContractAndReadsAgain)
{
    create();
    escolher();
    QString contrato;
    bool bloqueado = false;
    naView<TFormViewCancelamentoFinanceiro>([&](TFormViewCancelamentoFinanceiro &AView) {
        // The contract is looked up once the window shows.
        AView.AwaitOpening();
        // The contract control holds 750 and its edit is disabled.
        contrato
            = AView.Presenter().FindItemControl(AView.EditContrato->objectName())->ValueControl();
        bloqueado = !AView.EditContrato->isEnabled();
        AView.SpeedButtonClose->click();
    });
    // Yes to the period removal opens the cancellation window, and closing it reads the
    // instalments again.
    dialogs.answerQuestion(kYes);
    view->SpeedButtonRemover->click();
    ASSERT_TRUE(waitFor([&] { return leituras() == 2 && TUtils::RunningThreadCount() == 0; }));
    waitIdle();
    EXPECT_EQ(contrato, QStringLiteral("750"));
    EXPECT_TRUE(bloqueado);
    EXPECT_EQ(backend.count("POST", kCancelamento), 0u);
}

TEST_F(RecebimentoAcoesTest, WithoutTheRemovalPermissionNothingIsAsked)
{
    // With the fourth flag of permissao false, removal is refused before any question.
    backend.on("GET", "/form-permission", FakeReply::json(permissao(true, true, true, false)));
    create();
    escolher();
    view->SpeedButtonRemover->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSemPermissao });
}

// Fees
// ----------------------------------------------------------------------------------------------

TEST_F(RecebimentoAcoesTest, FeesByMonthsArePostedTheFieldsClearedAndTheReadingPreSelectsByMonths)
{
    backend.on("POST", "/gerador-cobranca/simplificada", FakeReply::empty(200));
    comParcelasVinculadas();
    create();
    escolher();
    // Fees for two months.
    typeText(view->EditQuantidadeMeses, QStringLiteral("2"));
    dialogs.answerQuestion(kYes);
    view->SpeedButtonGerarCobrancaSimplificada->click();
    ASSERT_TRUE(waitFor([&] { return leituras() == 2 && TUtils::RunningThreadCount() == 0; }));
    waitIdle();

    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("QUESTION:Confirma gerar taxas por quantidade?") });
    const QJsonObject body = corpo(*backend.last("POST", "/gerador-cobranca/simplificada"));
    // The fees go for contract 750 with two months.
    EXPECT_EQ(idsDoCorpo(body, "contratos"), QList<qint64> { 750 });
    EXPECT_EQ(body.value(QStringLiteral("quantidadeMesesCobrancaSimplificada")).toInt(), 2);
    // Both fee fields are cleared afterwards.
    EXPECT_TRUE(view->EditQuantidadeMeses->text().isEmpty());
    EXPECT_TRUE(view->EditValor->text().isEmpty());
    // The instalments of the first two due months.
    EXPECT_EQ(abertas(), (std::set<std::int64_t> { 21, 22 }));
}

// A contract number typed without Enter before "Gerar Taxas": looked up as typed, the screen loads
// that contract and the fees wait for the next press, which sends them for it; not found, they
// are refused. Never sent for no contract (0).
struct TaxaDigitadaCase
{
    const char *Name;
    const char *Digitado;
    QStringList Mensagens; // of the first press
};

void PrintTo(const TaxaDigitadaCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.Name;
}

class TaxaDigitadaTest : public RecebimentoAcoesTest,
                         public ::testing::WithParamInterface<TaxaDigitadaCase>
{
};

TEST_P(TaxaDigitadaTest, TheContractIsLookedUpBeforeTheFeesAreSent)
{
    const TaxaDigitadaCase &c = GetParam();
    backend.on("POST", "/gerador-cobranca/simplificada", FakeReply::empty(200));
    // Search "1001" finds contract 750; any other search answers 304, so nothing is found.
    backend.on("GET", "/contrato", [](const RecordedRequest &ARequest) {
        if (ARequest.param("search") != "1001")
            return FakeReply::empty(304);
        return FakeReply::json(R"({"listHelper":[{"id":750,"codigo":1001,)"
                               R"("titular":"MARIA SOUZA"}],"total":1,"pages":1})");
    });
    create();
    // The contract is typed without Enter, then the months.
    typeText(view->EditContrato, QString::fromLatin1(c.Digitado));
    typeText(view->EditQuantidadeMeses, QStringLiteral("2"));
    // Every question is answered yes.
    dialogs.answerAllQuestions(kYes);
    view->SpeedButtonGerarCobrancaSimplificada->click();
    // Found, the contract is loaded, so there is one reading; not found, there is none.
    ASSERT_TRUE(waitFor([&] {
        return TUtils::RunningThreadCount() == 0 && leituras() == (c.Mensagens.isEmpty() ? 1 : 0);
    }));
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), c.Mensagens);
    // The first press never posts the fees.
    EXPECT_EQ(backend.count("POST", "/gerador-cobranca/simplificada"), 0u);
    if (!c.Mensagens.isEmpty())
        return;

    // Over the contract's instalments, the fees go for it.
    EXPECT_EQ(abertas(), (std::set<std::int64_t> { 21, 22 }));
    // The second press, over the loaded contract, posts them.
    view->SpeedButtonGerarCobrancaSimplificada->click();
    ASSERT_TRUE(waitFor([&] { return leituras() == 2 && TUtils::RunningThreadCount() == 0; }));
    waitIdle();
    const auto post = backend.last("POST", "/gerador-cobranca/simplificada");
    ASSERT_TRUE(post);
    EXPECT_EQ(idsDoCorpo(corpo(*post), "contratos"), QList<qint64> { 750 });
}

// "98765" is not found: the not-found warning comes first, then the refusal of the contract field.
INSTANTIATE_TEST_SUITE_P(
    Contratos,
    TaxaDigitadaTest,
    ::testing::Values(
        TaxaDigitadaCase { "TypedAndFound", "1001", {} },
        TaxaDigitadaCase {
            "TypedAndNotFound",
            "98765",
            { kNaoLocalizadas,
              QStringLiteral("WARNING:O campo Contrato não possui um valor válido.\r\n") } }),
    [](const auto &info) { return std::string(info.param.Name); });

// The instalments read again at once while the reading after Enter on the contract still waits
// for the back end: fees generated, or the period removal's window closed. One reading at a time
// through the list's presenter; the first one's rows are never shown, the last one's alone are,
// with the pre-selection asked for it; nothing is said beyond the questions.
enum class TReleitura { Taxas, RemocaoPorPeriodo };

// A re-reading row: the action, the question it asks, and the ids the last reading leaves open.
struct ReleituraCase
{
    const char *Name;
    TReleitura Acao;
    QString Pergunta;
    std::set<std::int64_t> Abertas;
};

void PrintTo(const ReleituraCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.Name;
}

class ReleituraTest : public RecebimentoAcoesTest,
                      public ::testing::WithParamInterface<ReleituraCase>
{
};

TEST_P(ReleituraTest, OnlyTheLastReadingIsShown)
{
    const ReleituraCase &c = GetParam();
    backend.on("POST", "/gerador-cobranca/simplificada", FakeReply::empty(200));
    create();
    // One month, for the fees case.
    typeText(view->EditQuantidadeMeses, QStringLiteral("1"));
    // Holds the first reading until released, while other requests are answered meanwhile.
    HeldReply lenta(
        backend, "GET", kParcelas, FakeReply::json(kParcelasAbertas), HeldReply::TOthers::Answered);
    // Starts the reading for contract 750, as Enter on the contract would.
    view->ExecuteAndDisableControl(750);
    // The first reading is on its way and held.
    ASSERT_TRUE(waitFor([&] { return leituras() == 1; }));

    // Yes to the question the action asks.
    dialogs.answerQuestion(kYes);
    if (c.Acao == TReleitura::Taxas) {
        view->SpeedButtonGerarCobrancaSimplificada->click();
        // Done once the overlay has gone: the screen has asked for its instalments again.
        ASSERT_TRUE(waitFor([&] {
            return backend.count("POST", "/gerador-cobranca/simplificada") == 1
                && !TFormContainer::ShowingWaitOverlay();
        }));
    } else {
        // Closes the cancellation window as soon as it shows.
        naView<TFormViewCancelamentoFinanceiro>(
            [](TFormViewCancelamentoFinanceiro &AView) { AView.SpeedButtonClose->click(); });
        view->SpeedButtonRemover->click();
    }
    // The first reading is let go only after the second one was started.
    lenta.release();
    ASSERT_TRUE(waitFor([&] { return leituras() == 2 && TUtils::RunningThreadCount() == 0; }));
    waitIdle();

    // Two readings in all: the shown rows, the open ids and the questions must come from the
    // second one only.
    EXPECT_EQ(leituras(), 2u);
    EXPECT_EQ(abertas(), c.Abertas);
    EXPECT_EQ(std::size_t(view->ParcelaRows().size()), c.Abertas.size());
    EXPECT_EQ(dialogs.messageTexts(), QStringList { c.Pergunta });
    EXPECT_FALSE(view->AniIndicatorLoading->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Acoes,
    ReleituraTest,
    ::testing::Values(
        // The fees' reading keeps the instalments of the first due month.
        ReleituraCase { "FeesGenerated",
                        TReleitura::Taxas,
                        QStringLiteral("QUESTION:Confirma gerar taxas por quantidade?"),
                        { 21 } },
        ReleituraCase {
            "PeriodRemovalClosed",
            TReleitura::RemocaoPorPeriodo,
            QStringLiteral("QUESTION:Deseja realizar a exclusão de parcelas por período?"),
            { 21, 22 } }),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(RecebimentoAcoesTest, FeeFieldsAtZeroDoNothing)
{
    create();
    escolher();
    // With no months and no value, the press says nothing and sends nothing.
    view->SpeedButtonGerarCobrancaSimplificada->click();
    waitIdle();
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
    EXPECT_EQ(backend.count("POST", "/gerador-cobranca/simplificada"), 0u);
}

// Windows over the screen ---------------------------------------------------------------------

TEST_F(RecebimentoAcoesTest, TheElectronicChargesOpenOnTheContractAndAreFreedWhenClosed)
{
    // The contract has no electronic charges.
    backend.on("GET",
               "/cobranca-eletronica/contrato/750",
               FakeReply::json(R"({"listHelper":[],"total":0,"pages":1})"));
    create();
    escolher();
    QString titular;
    // Closed once its charges were read.
    naView<TFormSubViewCobrancaEletronica>(
        [&](TFormSubViewCobrancaEletronica &AView) {
            // The step waits for the charges read before reading the holder's name.
            titular = AView.LabelNomeTitular->text();
            AView.SpeedButtonClose->click();
        },
        [&] {
            // Runs only once the charges were read and no thread is running.
            return backend.count("GET", "/cobranca-eletronica/contrato/750") == 1
                && TUtils::RunningThreadCount() == 0;
        });
    view->RectangleCobrancaEletronica->click();
    waitIdle();
    EXPECT_EQ(backend.count("GET", "/cobranca-eletronica/contrato/750"), 1u);
    // The holder's label names the contract shown on the screen.
    EXPECT_TRUE(titular.contains(view->EditContrato->text())) << titular.toStdString();
    // Runs the pending deferred deletions, after which no electronic-charges view may be left.
    FlushDeletes();
    for (QWidget *widget : QApplication::allWidgets())
        EXPECT_EQ(dynamic_cast<TFormSubViewCobrancaEletronica *>(widget), nullptr);
}

TEST_F(RecebimentoAcoesTest, TheReceiptHistoryWindowReadsTheContractsHistoryOverTheScreen)
{
    // The contract's receipt history, with one paid entry for 21.
    const std::string kHistorico = "/historico-recebimento/750";
    backend.on("GET",
               kHistorico,
               FakeReply::json(R"({"listHelper":[{"idParcelaTitulo":21,"valorPagar":100,)"
                               R"("valorPago":100,"vencimento":"2025-03-05T00:00:00",)"
                               R"("dataRecebimento":"2025-03-05T00:00:00"}],)"
                               R"("total":1,"pages":1})"));
    create();
    escolher();
    QString titular;
    // The view is closed after its history was read and no thread is running.
    naView<TFormSubViewHistoricoRecebimento>(
        [&](TFormSubViewHistoricoRecebimento &AView) {
            titular = AView.LabelNomeTitular->text();
            AView.SpeedButtonClose->click();
        },
        [&] { return backend.count("GET", kHistorico) == 1 && TUtils::RunningThreadCount() == 0; });
    view->RectangleHistoricoRecebimento->click();
    waitIdle();
    EXPECT_EQ(backend.count("GET", kHistorico), 1u);
    EXPECT_TRUE(titular.contains(view->EditContrato->text())) << titular.toStdString();
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();
    // The history window leaves the screen's instalments untouched.
    EXPECT_EQ(view->ParcelaRows().size(), 2);
}

// The payment lines against "Total para Baixa" --------------------------------------------------

std::int64_t centavosDe(const QJsonValue &AValor)
{
    // Rounds to whole cents so sums compare exactly: 234.56 × 100 gives 23456 even if the double
    // is slightly off.
    return std::llround(AValor.toDouble() * 100);
}

QJsonArray listaDoCorpo(const QJsonObject &ABody, const char *AMember)
{
    // The listHelper array of a body member; an absent member gives an empty array.
    return ABody.value(QLatin1String(AMember))
        .toObject()
        .value(QStringLiteral("listHelper"))
        .toArray();
}

// What a settlement body pays in (its payment lines) and what it settles (the paid movements
// with their interest and fine, less their discount), in cents.
std::pair<std::int64_t, std::int64_t> totaisDoCorpo(const QJsonObject &ABody)
{
    // Sums the payment lines and, separately, the movements plus interest and fine less discount.
    // Instalments 1.000,00 and 234,56 give 123456 on each side. The side-list parts do not count.
    std::int64_t linhas = 0;
    for (const QJsonValue &linha : listaDoCorpo(ABody, "formaBaixaFinanceiras"))
        linhas += centavosDe(linha.toObject().value(QStringLiteral("valor")));
    std::int64_t movimentos = 0;
    for (const QJsonValue &item : listaDoCorpo(ABody, "movimentacaoFinanceiras")) {
        const QJsonObject movimento = item.toObject();
        movimentos += centavosDe(movimento.value(QStringLiteral("valor")))
            + centavosDe(movimento.value(QStringLiteral("valorJuros")))
            + centavosDe(movimento.value(QStringLiteral("valorMulta")))
            - centavosDe(movimento.value(QStringLiteral("valorDesconto")));
    }
    return { linhas, movimentos };
}

class RecebimentoFormasTest : public RecebimentoAcoesTest
{
protected:
    // Moves an instalment from its row's menu and lets the screen settle.
    void mover(std::int64_t AId, const char *AMenu)
    {
        linha(AId)->SpeedButtonMenuLateral->click();
        escolherNoMenu(QString::fromUtf8(AMenu));
        waitIdle();
    }
    // The lines on the screen as "value method", in order.
    QStringList formas() const
    {
        // Formats each line's value alone with ",0.00", so 1234.56 shows as "1.234,56". Leaves the
        // table past its last record.
        QStringList out;
        TMemTable &table = view->FormaBaixaPresenter().DataSetInfo();
        for (table.First(); !table.Eof(); table.Next())
            out << FormatFloat(QStringLiteral(",0.00"),
                               table.FieldByName(QStringLiteral("VALOR"))->AsFloat());
        return out;
    }
    // Settles with every question answered no after the confirmation; the body posted.
    QJsonObject baixar(bool ARenegociacao)
    {
        // The first yes confirms. A renegotiation adds one more question, answered no like all the
        // others.
        dialogs.answerQuestions(ARenegociacao
                                    ? std::initializer_list<int> { kYes, kNo, kNo, kNo, kNo }
                                    : std::initializer_list<int> { kYes, kNo, kNo, kNo });
        view->RectangleGerarBaixa->click();
        // EXPECT rather than ASSERT, since googletest's ASSERT needs a void function; callers
        // assert the returned body is not empty.
        EXPECT_TRUE(waitFor([&] { return leituras() == 2 && TUtils::RunningThreadCount() == 0; }))
            << dialogs.messageTexts().join(u'|').toStdString();
        waitIdle();
        const auto post = backend.last("POST", "/baixa-financeira");
        // An empty object when nothing was posted.
        return post ? corpo(*post) : QJsonObject();
    }
    // Three new instalments for the renegotiation list, saved with a description.
    void gerarRenegociacao(const QString &AValor)
    {
        // The step generates three instalments from the typed value and saves with a description;
        // the click below opens the dialog.
        naView<TFormSubViewRenegociacaoParcela>(
            [AValor](TFormSubViewRenegociacaoParcela &ADialogo) {
                ADialogo.EditQuantidadeMeses->setText(QStringLiteral("3"));
                ADialogo.DateEditVencimento->setDate(EncodeDate(2025, 6, 10));
                typeText(ADialogo.EditValor, AValor);
                ADialogo.SpeedButtonSalvar->click();
                ADialogo.EditDescricao->setText(QStringLiteral("ACORDO"));
                ADialogo.RectangleGravar->click();
            });
        view->RectangleRenegociacao->click();
        waitIdle();
    }
};

// Which change a movement case makes to the open list or its rows.
enum class TMovimento { Bonificacao, Cancelamento, Renegociacao, Devolucao, Juros, Retirada };

struct MovimentoCase
{
    const char *Name;
    TMovimento Movimento;
    // "Total para Baixa" as the label shows it, used both as the expected line and, in cents, as
    // the expected body total.
    const char *TotalBaixa; // "Total para Baixa" after the change
    // A move into a side list: its rows and the part of the body it settles.
    TVertScrollBox *TFormViewRecebimentoContrato::*Lista = nullptr;
    const char *Parte = nullptr;
};

void PrintTo(const MovimentoCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.Name;
}

// The movement of instalment 22 (234,56, as read) moved into a side list on that date: the whole
// member, as the settlement posts it.
QString movimentoDaLista(TDateTime AData)
{
    // The expected movement as compact JSON. Keys are in alphabetical order because QJsonObject
    // writes them sorted, so the string compares directly with toJson output.
    return QStringLiteral(R"({"data":"%1T00:00:00.000Z","dataCadastro":"1899-12-30T00:00:00.000Z",)"
                          R"("id":0,"idOwner":0,"idParcelaTitulo":22,"latitude":0,"longitude":0,)"
                          R"("nameClass":"TMovimentacaoFinanceiraEntity","numeroDocumentoApp":"",)"
                          R"("observacao":"","valor":234.56,"valorDesconto":0,"valorJuros":0,)"
                          R"("valorMulta":0})")
        .arg(FormatDateTime(QStringLiteral("yyyy-mm-dd"), AData));
}

class MovimentoFormaTest : public RecebimentoFormasTest,
                           public ::testing::WithParamInterface<MovimentoCase>
{
};

// Instalments 21 (1.000,00) and 22 (234,56): after each change of the open list or its rows the
// proposed line is "Total para Baixa", and the settlement pays in what it settles, to the cent.
TEST_P(MovimentoFormaTest, TheProposedLineFollowsAndTheSettlementPaysWhatItSettles)
{
    const MovimentoCase &c = GetParam();
    backend.on("POST", "/baixa-financeira", FakeReply::empty(200));
    create();
    escolher();
    // Before any change, the single proposed line is the full total.
    ASSERT_EQ(formas(), QStringList { "1.234,56" });
    switch (c.Movimento) {
    case TMovimento::Bonificacao:
        mover(22, "Bonificação");
        break;
    case TMovimento::Cancelamento:
        mover(22, "Cancelamento");
        break;
    case TMovimento::Renegociacao:
        mover(22, "Renegociação");
        break;
    case TMovimento::Devolucao: {
        // Bonus then return: the total goes down to 1.000,00 and back up.
        mover(22, "Bonificação");
        ASSERT_EQ(formas(), QStringList { "1.000,00" });
        TBonificacaoFinanceiraFrameAdapter *bonus = nullptr;
        for (QWidget *control : view->VertScrollBoxBonificacao->controls())
            if (auto *row = qobject_cast<TBonificacaoFinanceiraFrameAdapter *>(control))
                bonus = row;
        ASSERT_NE(bonus, nullptr);
        // Yes to "Remover registro?" for the single bonus row.
        dialogs.answerQuestion(kYes);
        bonus->SpeedButtonRemove->click();
        waitIdle();
        break;
    }
    case TMovimento::Juros: {
        // Interest of 10 on 21, confirmed with Enter and saved.
        TParcelaBaixaFrameAdapter *row = linha(21);
        row->EditValorJuros->selectAll();
        typeText(row->EditValorJuros, QStringLiteral("10"));
        pressKey(row->EditValorJuros, Qt::Key_Return);
        row->SpeedButtonGravar->click();
        waitIdle();
        break;
    }
    case TMovimento::Retirada:
        dialogs.answerQuestion(kYes);
        // Yes to the single withdrawal question; 22 has no linked instalment in this set.
        linha(22)->SpeedButtonRetirar->click();
        waitIdle();
        break;
    }
    // After each change the proposed line matches "Total para Baixa", as do both labels.
    EXPECT_EQ(view->LabelTotalBaixa->text(), QString::fromUtf8(c.TotalBaixa));
    EXPECT_EQ(formas(), QStringList { QString::fromUtf8(c.TotalBaixa) });
    EXPECT_EQ(view->LabelTotalFormaBaixa->text(), view->LabelTotalBaixa->text());
    // The date the moved instalment's row shows in its side list.
    TDateTime mostrada;
    // Only moves into a side list check the row's date, which must be today.
    if (c.Lista) {
        TParcelaListaFrameAdapter *lateral = nullptr;
        for (QWidget *control : (view.get()->*c.Lista)->controls())
            if (auto *row = qobject_cast<TParcelaListaFrameAdapter *>(control);
                row && row->TagString == u"22")
                lateral = row;
        ASSERT_NE(lateral, nullptr);
        mostrada = lateral->DateEditData->date();
        EXPECT_EQ(mostrada, Date());
    }

    // A renegotiation settles only with its new instalments, generated for the whole 234,56.
    if (c.Movimento == TMovimento::Renegociacao)
        gerarRenegociacao(QStringLiteral("234,56"));
    dialogs.clearMessages();
    const QJsonObject body = baixar(c.Movimento == TMovimento::Renegociacao);
    ASSERT_FALSE(body.isEmpty()) << dialogs.messageTexts().join(u'|').toStdString();
    const auto [linhas, movimentos] = totaisDoCorpo(body);
    // What the lines pay in equals what the movements settle, to the cent.
    EXPECT_EQ(linhas, movimentos);
    // "1.000,00" loses its point, becomes 1000 and then 100000 cents.
    EXPECT_EQ(linhas, std::llround(StrToFloat(QString::fromUtf8(c.TotalBaixa).remove(u'.')) * 100));
    // Its movement carries the date its row showed.
    if (c.Parte) {
        // The side-list part holds one movement, posted with every member and the date the row
        // showed.
        const QJsonArray partes = listaDoCorpo(body, c.Parte);
        ASSERT_EQ(partes.size(), 1);
        const QJsonObject movimento
            = partes.at(0).toObject().value(QStringLiteral("movimentacaoFinanceira")).toObject();
        EXPECT_EQ(QString::fromUtf8(QJsonDocument(movimento).toJson(QJsonDocument::Compact)),
                  movimentoDaLista(mostrada));
    }
}

// A row's amounts typed with a point, or pasted as a document writes them, and saved at once
// ("Gravar", no Enter, no leaving): read as typed, never a hundred times nor nothing; what the
// row shows is what the settlement carries.
TEST_F(RecebimentoFormasTest, RowAmountsTypedWithAPointAreSettledAsTyped)
{
    backend.on("POST", "/baixa-financeira", FakeReply::empty(200));
    create();
    escolher();
    TParcelaBaixaFrameAdapter *row = linha(21);
    ASSERT_NE(row, nullptr);
    // Typed with a point, or pasted as a document writes it; Mostrado is what the edit must show
    // afterwards.
    const struct
    {
        TEdit *Edit;
        QString Digitado;
        QString Mostrado;
        bool Colado = false; // pasted, else typed
    } casos[] = {
        { row->EditValorJuros, QStringLiteral("5.50"), QStringLiteral("5,50") },
        { row->EditValorMulta, QStringLiteral("2.5"), QStringLiteral("2,5") },
        { row->EditValorDesconto, QStringLiteral("R$ 10,00"), QStringLiteral("R$ 10,00"), true },
    };
    for (const auto &caso : casos) {
        caso.Edit->setFocus();
        // Selected first, so the new text replaces the row's zero.
        caso.Edit->selectAll();
        if (caso.Colado)
            pasteText(caso.Edit, caso.Digitado);
        else
            typeText(caso.Edit, caso.Digitado);
        // The point typed shows as a comma, and the pasted text stays as pasted.
        EXPECT_EQ(caso.Edit->text(), caso.Mostrado);
    }
    row->SpeedButtonGravar->click();
    waitIdle();
    // 1.234,56 + 5,50 + 2,50 − 10,00 = 1.232,56.
    EXPECT_EQ(view->LabelTotalBaixa->text(), QStringLiteral("1.232,56"));
    EXPECT_EQ(formas(), QStringList { "1.232,56" });

    dialogs.clearMessages();
    const QJsonObject body = baixar(false);
    ASSERT_FALSE(body.isEmpty()) << dialogs.messageTexts().join(u'|').toStdString();
    const auto [linhas, movimentos] = totaisDoCorpo(body);
    // Both sides of the body are 123256 cents.
    EXPECT_EQ(linhas, 123256);
    EXPECT_EQ(movimentos, 123256);
    double juros = 0;
    double multa = 0;
    double descontos = 0;
    for (const QJsonValue &item : listaDoCorpo(body, "movimentacaoFinanceiras")) {
        juros += item.toObject().value(QStringLiteral("valorJuros")).toDouble();
        multa += item.toObject().value(QStringLiteral("valorMulta")).toDouble();
        descontos += item.toObject().value(QStringLiteral("valorDesconto")).toDouble();
    }
    // The amounts reach the body as typed, neither multiplied by a hundred nor lost.
    EXPECT_DOUBLE_EQ(juros, 5.5);
    EXPECT_DOUBLE_EQ(multa, 2.5);
    EXPECT_DOUBLE_EQ(descontos, 10);
}

// Amounts below zero in an instalment row ---------------------------------------------------

struct NegativoCase
{
    const char *Name;
    TEdit *TParcelaBaixaFrameAdapter::*Edit;
    const char *Digitado;
    const char *Aviso;
};

class ValorNegativoTest : public RecebimentoFormasTest,
                          public ::testing::WithParamInterface<NegativoCase>
{
};

// Instalment 21 (1.000,00): an amount below zero typed, Enter, the row's Gravar. It is refused
// naming its field and the row keeps the whole instalment; the settlement then pays in exactly
// what its movements settle, with no amount below zero.
TEST_P(ValorNegativoTest, IsRefusedAndTheSettlementPaysInWhatItSettles)
{
    const NegativoCase &c = GetParam();
    backend.on("POST", "/baixa-financeira", FakeReply::empty(200));
    create();
    escolher();
    TParcelaBaixaFrameAdapter *row = linha(21);
    ASSERT_NE(row, nullptr);
    // The row's edit picked by the row's pointer to member.
    TEdit *edit = row->*c.Edit;
    dialogs.clearMessages();
    edit->setFocus();
    edit->selectAll();
    typeText(edit, QString::fromUtf8(c.Digitado));
    pressKey(edit, Qt::Key_Return);
    row->SpeedButtonGravar->click();
    waitIdle();
    // The warning, then the row's save succeeds with the amount left at zero.
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { QString::fromUtf8(c.Aviso), kSucesso }));
    TMemTable &table = view->ParcelaBaixaPresenter().DataSetInfo();
    ASSERT_TRUE(table.Locate(QStringLiteral("ID"), TFieldValue(std::int64_t(21))));
    // Every amount is still zero and the row settles the whole 1.000,00.
    for (const char *coluna : { "VALOR_JUROS", "VALOR_MULTA", "VALOR_DESCONTOS" })
        EXPECT_DOUBLE_EQ(table.FieldByName(QLatin1String(coluna))->AsFloat(), 0) << coluna;
    EXPECT_DOUBLE_EQ(table.FieldByName(QStringLiteral("TOTAL_BAIXA"))->AsFloat(), 1000);
    EXPECT_EQ(view->LabelTotalBaixa->text(), QStringLiteral("1.234,56"));
    EXPECT_EQ(formas(), QStringList { "1.234,56" });

    dialogs.clearMessages();
    const QJsonObject body = baixar(false);
    ASSERT_FALSE(body.isEmpty()) << dialogs.messageTexts().join(u'|').toStdString();
    const auto [linhas, movimentos] = totaisDoCorpo(body);
    // 1.000,00 + 234,56 = 123456 cents on both sides.
    EXPECT_EQ(linhas, 123456);
    EXPECT_EQ(movimentos, 123456);
    for (const QJsonValue &item : listaDoCorpo(body, "movimentacaoFinanceiras")) {
        const QJsonObject movimento = item.toObject();
        for (const char *membro : { "valor", "valorJuros", "valorMulta", "valorDesconto" })
            EXPECT_GE(movimento.value(QLatin1String(membro)).toDouble(), 0) << membro;
        if (movimento.value(QStringLiteral("idParcelaTitulo")).toInteger() == 21)
            EXPECT_DOUBLE_EQ(movimento.value(QStringLiteral("valor")).toDouble(), 1000);
    }
    for (const QJsonValue &linha : listaDoCorpo(body, "formaBaixaFinanceiras"))
        EXPECT_GE(linha.toObject().value(QStringLiteral("valor")).toDouble(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Negativos,
    ValorNegativoTest,
    ::testing::Values(NegativoCase { "Interest",
                                     &TParcelaBaixaFrameAdapter::EditValorJuros,
                                     "-5",
                                     "WARNING:Não é permitido valor negativo no campo juros." },
                      NegativoCase { "Discount",
                                     &TParcelaBaixaFrameAdapter::EditValorDesconto,
                                     "-10",
                                     "WARNING:Não é permitido valor negativo no campo descontos." },
                      NegativoCase { "SettledAmount",
                                     &TParcelaBaixaFrameAdapter::EditTotalBaixa,
                                     "-50",
                                     "WARNING:Não é permitido valor negativo no campo baixa." }),
    [](const auto &info) { return std::string(info.param.Name); });

// Moving into a side list leaves 1.000,00. A return restores 1.234,56, and saved interest gives
// 1.244,56.
INSTANTIATE_TEST_SUITE_P(
    Movimentos,
    MovimentoFormaTest,
    ::testing::Values(MovimentoCase { "Bonus",
                                      TMovimento::Bonificacao,
                                      "1.000,00",
                                      &TFormViewRecebimentoContrato::VertScrollBoxBonificacao,
                                      "bonificacaoFinanceiras" },
                      MovimentoCase { "Cancellation",
                                      TMovimento::Cancelamento,
                                      "1.000,00",
                                      &TFormViewRecebimentoContrato::VertScrollBoxCancelamento,
                                      "cancelamentoParcelas" },
                      MovimentoCase { "Renegotiation",
                                      TMovimento::Renegociacao,
                                      "1.000,00",
                                      &TFormViewRecebimentoContrato::VertScrollBoxRenegociacao,
                                      "renegociacaoParcelas" },
                      MovimentoCase { "Return", TMovimento::Devolucao, "1.234,56" },
                      MovimentoCase { "RowSavedWithInterest", TMovimento::Juros, "1.244,56" },
                      MovimentoCase { "Withdrawal", TMovimento::Retirada, "1.000,00" }),
    [](const auto &info) { return std::string(info.param.Name); });

// A bonus date typed in part is refused naming the field: the row keeps its earlier date and
// no success is shown; a whole date is stored.
TEST_F(RecebimentoFormasTest, ABonusDateTypedInPartIsRefusedAndTheEarlierDateKept)
{
    create();
    escolher();
    mover(22, "Bonificação");
    TBonificacaoFinanceiraFrameAdapter *bonus = nullptr;
    for (QWidget *control : view->VertScrollBoxBonificacao->controls())
        if (auto *row = qobject_cast<TBonificacaoFinanceiraFrameAdapter *>(control))
            bonus = row;
    ASSERT_NE(bonus, nullptr);
    TMemTable &bonificadas = view->BonificacaoPresenter().DataSetInfo();
    // The date stored for 22 in the bonus table.
    const auto dataGuardada = [&bonificadas] {
        EXPECT_TRUE(bonificadas.Locate(QStringLiteral("ID"), TFieldValue(std::int64_t(22))));
        return bonificadas.FieldByName(QStringLiteral("DATA"))->AsDateTime();
    };
    const TDateTime antes = dataGuardada();
    // The moved bonus starts with a date set.
    ASSERT_NE(antes, 0.0);
    // Empties the date and types digits from its start.
    const auto digitar = [bonus](const QString &ADigitos) {
        bonus->DateEditData->setIsEmpty(true);
        bonus->DateEditData->setFocus();
        bonus->DateEditData->setCursorPosition(0);
        typeText(bonus->DateEditData, ADigitos);
    };

    dialogs.clearMessages();
    // Six digits (day, month, two year digits) are refused and the stored date stays.
    digitar(QStringLiteral("050320"));
    bonus->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:O campo Data não possui um valor válido.") });
    EXPECT_EQ(dataGuardada(), antes);

    dialogs.clearMessages();
    // Eight digits make a whole date, which is stored.
    digitar(QStringLiteral("05032026"));
    bonus->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    EXPECT_EQ(dataGuardada(), EncodeDate(2026, 3, 5));
}

// The date of instalment 22 moved to "Bonificação" emptied and the row's save: refused as one typed
// in part, the bonus keeps the date it had (today), and the settlement posts that date, never
// 30/12/1899.
TEST_F(RecebimentoFormasTest, AnEmptiedBonusDateIsRefusedAndTheBonusGoesWithItsEarlierDate)
{
    backend.on("POST", "/baixa-financeira", FakeReply::empty(200));
    create();
    escolher();
    mover(22, "Bonificação");
    TBonificacaoFinanceiraFrameAdapter *bonus = nullptr;
    for (QWidget *control : view->VertScrollBoxBonificacao->controls())
        if (auto *row = qobject_cast<TBonificacaoFinanceiraFrameAdapter *>(control))
            bonus = row;
    ASSERT_NE(bonus, nullptr);
    TMemTable &bonificadas = view->BonificacaoPresenter().DataSetInfo();
    ASSERT_TRUE(bonificadas.Locate(QStringLiteral("ID"), TFieldValue(std::int64_t(22))));
    // A moved bonus is dated today.
    ASSERT_EQ(bonificadas.FieldByName(QStringLiteral("DATA"))->AsDateTime(), Date());

    bonus->DateEditData->setFocus();
    bonus->DateEditData->selectAll();
    // Backspace over the whole selection empties the edit.
    pressKey(bonus->DateEditData, Qt::Key_Backspace);
    ASSERT_TRUE(bonus->DateEditData->isEmpty());
    dialogs.clearMessages();
    bonus->SpeedButtonSalvar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:O campo Data não possui um valor válido.") });
    ASSERT_TRUE(bonificadas.Locate(QStringLiteral("ID"), TFieldValue(std::int64_t(22))));
    // The refused save kept today's date.
    EXPECT_EQ(bonificadas.FieldByName(QStringLiteral("DATA"))->AsDateTime(), Date());

    dialogs.clearMessages();
    const QJsonObject body = baixar(false);
    ASSERT_FALSE(body.isEmpty()) << dialogs.messageTexts().join(u'|').toStdString();
    const QJsonArray bonificacoes = listaDoCorpo(body, "bonificacaoFinanceiras");
    ASSERT_EQ(bonificacoes.size(), 1);
    const QJsonObject movimento
        = bonificacoes.at(0).toObject().value(QStringLiteral("movimentacaoFinanceira")).toObject();
    EXPECT_EQ(movimento.value(QStringLiteral("idParcelaTitulo")).toInteger(), 22);
    // The settlement posts the bonus with today's date.
    EXPECT_EQ(movimento.value(QStringLiteral("data")).toString().left(10),
              FormatDateTime(QStringLiteral("yyyy-mm-dd"), Date()));
}

TEST_F(RecebimentoFormasTest, LinesTheUserSetStayAndAreRefusedWhileTheyDoNotPayTheTotal)
{
    create();
    escolher();
    // A second line of 50,00 besides the proposed one.
    naView<TFormSubViewFormaBaixaFinanceira>([](TFormSubViewFormaBaixaFinanceira &AView) {
        // Saves a second line of 50,00.
        AView.EditValor->setText(QStringLiteral("50,00"));
        AView.RectangleButtonGravarClick();
    });
    // The "+" opens the dialog, and the queued step saves in it.
    view->SpeedButtonAddFormaBaixa->click();
    waitIdle();
    // The proposal stays next to the clerk's line.
    ASSERT_EQ(formas(), (QStringList { "1.234,56", "50,00" }));
    dialogs.clearMessages();

    // 1.234,56 + 50,00 = 1.284,56 does not match the total, so the settlement is refused before
    // any question.
    view->RectangleGerarBaixa->click();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:O Total das Formas de Baixa (1.284,56) é "
                                           "diferente do Total para Baixa (1.234,56).") });

    // The user's lines stay through a move; the settlement is still refused, nothing asked.
    mover(22, "Bonificação");
    // The move changes the total but not the lines the clerk left.
    EXPECT_EQ(formas(), (QStringList { "1.234,56", "50,00" }));
    dialogs.clearMessages();
    view->RectangleGerarBaixa->click();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:O Total das Formas de Baixa (1.284,56) é "
                                           "diferente do Total para Baixa (1.000,00).") });
    EXPECT_EQ(backend.count("POST", "/baixa-financeira"), 0u);
}

// A proposed line the clerk removed is not proposed again while the instalments change; a new
// reading (the contract chosen again) starts again from the screen's proposal, which then follows
// the instalments again.
TEST_F(RecebimentoFormasTest, ARemovedLineStaysRemovedUntilTheNextReading)
{
    create();
    escolher();
    ASSERT_EQ(formas(), QStringList { "1.234,56" });
    TFormaBaixaFinanceiraFrameAdapter *proposta = nullptr;
    for (QWidget *control : view->VertScrollBoxFormaBaixa->controls())
        if (auto *row = qobject_cast<TFormaBaixaFinanceiraFrameAdapter *>(control))
            proposta = row;
    ASSERT_NE(proposta, nullptr);
    dialogs.answerQuestion(kYes);
    // Yes to removing the proposed line.
    proposta->SpeedButtonRemover->click();
    waitIdle();
    ASSERT_EQ(formas(), QStringList());

    // The move brings no new proposal.
    mover(22, "Bonificação");
    EXPECT_EQ(view->LabelTotalBaixa->text(), QStringLiteral("1.000,00"));
    EXPECT_EQ(formas(), QStringList());

    // Choosing the contract again starts a new reading, which proposes the line again.
    escolher();
    ASSERT_TRUE(waitFor([&] { return leituras() == 2 && TUtils::RunningThreadCount() == 0; }));
    waitIdle();
    EXPECT_EQ(formas(), QStringList { "1.234,56" });
    mover(22, "Bonificação");
    // The new proposal follows the move again.
    EXPECT_EQ(formas(), QStringList { "1.000,00" });
    EXPECT_EQ(view->LabelTotalFormaBaixa->text(), view->LabelTotalBaixa->text());
}

// "Até o Mês Vigente" switched (the instalments read again, slowly), "+" pressed while the read
// is on its way, 100,00 typed and "Gravar" once the instalments came in: the dialog the clerk
// types into keeps the payment lines' presenter to itself, so the clerk's line is added beside
// the proposal for the instalments read, the dialog closes and nothing is refused.
TEST_F(RecebimentoFormasTest, ALineTypedWhileTheInstalmentsAreReadAgainIsAdded)
{
    create();
    escolher();
    ASSERT_EQ(formas(), QStringList { "1.234,56" });
    // Holds the second reading until released, while other requests are answered meanwhile.
    HeldReply lenta(
        backend, "GET", kParcelas, FakeReply::json(kParcelasAbertas), HeldReply::TOthers::Answered);
    // Toggling the box reads the instalments again.
    view->CheckBoxSomenteAteMesVigente->click();
    ASSERT_TRUE(waitFor([&] { return leituras() == 2; }));
    // The step waits until the screen's loading sign is hidden, that is, until the instalments
    // came in.
    naView<TFormSubViewFormaBaixaFinanceira>(
        [](TFormSubViewFormaBaixaFinanceira &AView) {
            AView.EditValor->setText(QStringLiteral("100,00"));
            AView.RectangleButtonGravarClick();
        },
        [this] { return !view->AniIndicatorLoading->isVisible(); });
    // The instalments come in once "+" is under way.
    QTimer::singleShot(0, view.get(), [&lenta] { lenta.release(); });
    dialogs.clearMessages();

    // The release was posted for the event loop, so it runs once the "+" is under way.
    view->SpeedButtonAddFormaBaixa->click();
    waitIdle();

    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    // The proposal for the instalments read, then the clerk's 100,00.
    EXPECT_EQ(formas(), (QStringList { view->LabelTotalBaixa->text(), "100,00" }));
    // No wait overlay is left over the screen.
    EXPECT_FALSE(TFormContainer::ShowingWaitOverlay());
}

// The instalments read on 20/05/2030 before midnight, "Gerar Baixas" pressed after it. The
// screen's own line, whose row shows no date, is dated the day the settlement is made, and so are
// the movements it pays; a line the clerk added in its dialog before midnight keeps the date he
// saw there.
struct DiaDaBaixaCase
{
    // A day row: whether the clerk adds the line himself, and the day every dated item of the body
    // must carry.
    const char *Name;
    bool LinhaDoCaixa;
    const char *Dia;
};

void PrintTo(const DiaDaBaixaCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.Name;
}

class DiaDaBaixaTest : public RecebimentoFormasTest,
                       public ::testing::WithParamInterface<DiaDaBaixaCase>
{
protected:
    // The clock starts two minutes before midnight and is moved past it below.
    TFixedClock relogio { EncodeDateTime(2030, 5, 20, 23, 58, 0, 0) };
};

TEST_P(DiaDaBaixaTest, TheScreensOwnLineTakesTheDayOfTheSettlement)
{
    const DiaDaBaixaCase &c = GetParam();
    backend.on("POST", "/baixa-financeira", FakeReply::empty(200));
    create();
    // Shown and made active, since clickAsTheClerk sends input as the clerk's hand would.
    view->show();
    QApplication::setActiveWindow(view.get());
    escolher();
    ASSERT_EQ(formas(), QStringList { "1.234,56" });
    if (c.LinhaDoCaixa) {
        // The proposal removed, the whole total added through "+" as its dialog proposes it.
        auto *proposta
            = view->VertScrollBoxFormaBaixa->findChild<TFormaBaixaFinanceiraFrameAdapter *>();
        ASSERT_NE(proposta, nullptr);
        dialogs.answerQuestion(kYes);
        // Yes to removing the screen's proposal.
        clickAsTheClerk(proposta->SpeedButtonRemover);
        ASSERT_TRUE(waitFor([&] { return formas().isEmpty(); }));
        // Saves the dialog as it opens, with the whole total it proposes.
        naView<TFormSubViewFormaBaixaFinanceira>(
            [](TFormSubViewFormaBaixaFinanceira &AView) { AView.RectangleButtonGravarClick(); });
        clickAsTheClerk(view->SpeedButtonAddFormaBaixa);
        ASSERT_TRUE(waitFor([&] { return formas() == QStringList { "1.234,56" }; }));
        waitIdle();
    }

    // Moves the clock three minutes on, past midnight, before the settlement.
    relogio.Set(EncodeDateTime(2030, 5, 21, 0, 1, 0, 0));
    // Confirm, then no to every other question.
    dialogs.answerQuestions({ kYes, kNo, kNo, kNo });
    clickAsTheClerk(view->RectangleGerarBaixa);
    ASSERT_TRUE(waitFor([&] { return leituras() == 2 && TUtils::RunningThreadCount() == 0; }))
        << dialogs.messageTexts().join(u'|').toStdString();
    waitIdle();
    const auto post = backend.last("POST", "/baixa-financeira");
    ASSERT_TRUE(post);
    QStringList dias;
    // Collects the day of each movement and of each line, in body order.
    for (const char *lista : { "movimentacaoFinanceiras", "formaBaixaFinanceiras" })
        for (const QJsonValue &item : corpo(*post)
                                          .value(QLatin1String(lista))
                                          .toObject()
                                          .value(QStringLiteral("listHelper"))
                                          .toArray())
            dias << QLatin1String(lista) + u' '
                    + item.toObject().value(QStringLiteral("data")).toString().left(10);
    const QString dia = QString::fromLatin1(c.Dia);
    // Two movements and one line, all on the same day: the settlement's day for the screen's own
    // line, and the earlier day for the clerk's line.
    EXPECT_EQ(dias,
              (QStringList { "movimentacaoFinanceiras " + dia,
                             "movimentacaoFinanceiras " + dia,
                             "formaBaixaFinanceiras " + dia }));
}

// The screen's own line takes the day after the reading; the clerk's line keeps the day of the
// reading.
INSTANTIATE_TEST_SUITE_P(
    Linhas,
    DiaDaBaixaTest,
    ::testing::Values(DiaDaBaixaCase { "TheScreensOwnLine", false, "2030-05-21" },
                      DiaDaBaixaCase { "ALineTheClerkAddedBeforeMidnight", true, "2030-05-20" }),
    [](const auto &info) { return std::string(info.param.Name); });

// "1001" and Enter, the contract's instalments on a slow link, then the contract field emptied
// with its clear button: the reply, let go after the clear, reaches nothing. No instalment, no
// payment line, no "Gerar Baixas", nothing said, and no step waits for it. A settlement or fees
// asked for all the same are refused for want of a contract, nothing sent.
TEST_F(RecebimentoAcoesTest, AnEmptiedContractsInstalmentsStillBeingReadReachNothing)
{
    backend.on("POST", "/baixa-financeira", FakeReply::empty(200));
    backend.on("POST", "/gerador-cobranca/simplificada", FakeReply::empty(200));
    // Search "1001" finds contract 750; every other search is not found.
    backend.on("GET", "/contrato", [](const RecordedRequest &ARequest) {
        if (ARequest.param("search") != "1001")
            return FakeReply::empty(304);
        return FakeReply::json(R"({"listHelper":[{"id":750,"codigo":1001,)"
                               R"("titular":"MARIA SOUZA"}],"total":1,"pages":1})");
    });
    create();
    // Shown and active, so the clerk's keys reach the contract edit with focus.
    view->show();
    QApplication::setActiveWindow(view.get());
    view->EditContrato->setFocus();
    ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == view->EditContrato; }));
    {
        // Holds the instalments reading for as long as this block lasts.
        HeldReply lenta(backend,
                        "GET",
                        kParcelas,
                        FakeReply::json(kParcelasAbertas),
                        HeldReply::TOthers::Answered);
        // The contract code and Enter, typed as the clerk would.
        typeTextAsTheClerk(view.get(), QStringLiteral("1001⏎"));
        // The contract loaded, with its reading on its way.
        ASSERT_TRUE(waitFor([&] {
            return leituras() == 1
                && view->LabelInformacaoCarencia->text() == QStringLiteral("CARÊNCIA CUMPRIDA");
        }));
        // The edit's clear button, where it shows inside the edit.
        QWidget *limpar = nullptr;
        // Finds the clear button widget that the edit's clear entry shows inside the edit.
        for (TEditButton *botao : view->EditContrato->buttons())
            if (botao->kind() == TEditButtonKind::Clear)
                for (QObject *onde : botao->associatedObjects())
                    if (auto *widget = qobject_cast<QAbstractButton *>(onde))
                        limpar = widget;
        ASSERT_NE(limpar, nullptr);
        ASSERT_TRUE(limpar->isVisible());
        // The clear is pressed while the reading is still held.
        clickAsTheClerk(limpar);
        // The clear empties what the contract showed.
        ASSERT_TRUE(waitFor([&] { return view->LabelInformacaoCarencia->text().isEmpty(); }));
        // The reading is still under way when the clear lands.
        ASSERT_GT(TUtils::RunningThreadCount(), 0) << "the instalments are read still";
    }
    // The held reading has been let go and has finished.
    ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    waitIdle();

    // The late reading shows nothing: no rows, zero totals, no "Gerar Baixas" and no loading sign.
    EXPECT_TRUE(view->EditContrato->text().isEmpty());
    EXPECT_TRUE(abertas().empty());
    EXPECT_TRUE(view->ParcelaRows().isEmpty());
    EXPECT_EQ(view->LabelTotalBaixa->text(), QStringLiteral("0,00"));
    EXPECT_EQ(view->LabelTotalFormaBaixa->text(), QStringLiteral("0,00"));
    EXPECT_FALSE(view->RectangleGerarBaixa->isVisibleTo(view.get()));
    EXPECT_FALSE(view->AniIndicatorLoading->isVisible());
    EXPECT_TRUE(dialogs.messageTexts().isEmpty())
        << dialogs.messageTexts().join(u'|').toStdString();

    // The refusal both steps must give.
    const QStringList semContrato { QStringLiteral(
        "WARNING:É necessário preencher o campo contrato para prosseguir.") };
    dialogs.answerAllQuestions(kYes);
    // The button is hidden, so its handler is called directly, under the exception guard.
    TDravikHandleException::Guard([this] { view->RectangleGerarBaixaClick(); });
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), semContrato);
    dialogs.clearMessages();
    // Months typed into the focused edit, then the fees pressed as the clerk would.
    view->EditQuantidadeMeses->setFocus();
    ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == view->EditQuantidadeMeses; }));
    typeTextAsTheClerk(view.get(), QStringLiteral("2"));
    clickAsTheClerk(view->SpeedButtonGerarCobrancaSimplificada);
    ASSERT_TRUE(waitFor([&] { return !dialogs.messageTexts().isEmpty(); }));
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), semContrato);
    // Neither the settlement nor the fees were sent.
    EXPECT_EQ(backend.count("POST", "/baixa-financeira"), 0u);
    EXPECT_EQ(backend.count("POST", "/gerador-cobranca/simplificada"), 0u);
}

// "Retirar", "Remover" or the screen's side menu ("Bonificação") given as the clerk gives them
// while "Até o Mês Vigente" reads the instalments again: the step waits for them, and then takes
// the instalments read, all ticked, as it takes them with the reply at once; never refused as
// though none was ticked.
enum class TPassoSelecionadas { Retirar, Remover, Bonificar };

struct SelecionadasCase
{
    const char *Name;
    TPassoSelecionadas Passo;
};

void PrintTo(const SelecionadasCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.Name;
}

class SelecionadasDuranteALeituraTest : public RecebimentoAcoesTest,
                                        public ::testing::WithParamInterface<SelecionadasCase>
{
protected:
    // The wait observer is cleared before the base teardown, so it no longer refers to the test's
    // locals.
    void TearDown() override
    {
        TFormBase::SetWaitObserver({});
        RecebimentoAcoesTest::TearDown();
    }
};

TEST_P(SelecionadasDuranteALeituraTest, WaitForTheInstalmentsReadAndTakeThem)
{
    const SelecionadasCase &c = GetParam();
    backend.on("POST", kCancelamento, FakeReply::empty(200));
    create();
    view->show();
    QApplication::setActiveWindow(view.get());
    escolher();
    // The two default instalments are open and ticked.
    ASSERT_EQ(abertas(), (std::set<std::int64_t> { 21, 22 }));
    bool esperou = false;
    {
        // Holds the second reading until the step waits for it.
        HeldReply lenta(backend,
                        "GET",
                        kParcelas,
                        FakeReply::json(kParcelasAbertas),
                        HeldReply::TOthers::Answered);
        // Toggling the box starts the second reading.
        clickAsTheClerk(view->CheckBoxSomenteAteMesVigente);
        // The second reading is on its way and held.
        ASSERT_TRUE(waitFor([&] { return leituras() == 2; }));
        // The instalments come once the step waits for them.
        TFormBase::SetWaitObserver([&](const char *AWait, TFormBase *, bool) {
            if (QLatin1String(AWait) != QLatin1String("TFormBaseView::AwaitListReads"))
                return;
            esperou = true;
            lenta.release();
        });
        // Only the step's own messages are compared.
        dialogs.clearMessages();
        // Answers no to the period question and yes to every other question; a non-question takes
        // 0.
        dialogs.onMessage([](const TMessageRequest &AMessage) {
            if (!AMessage.Message.startsWith(QLatin1String("QUESTION:")))
                return 0;
            return AMessage.Message.contains(QStringLiteral("por período")) ? kNo : kYes;
        });
        // Done once told: done, or refused.
        const auto dito = [this] {
            // A success, or the refusal for no ticked instalment.
            const QString ditos = dialogs.messageTexts().join(u'|');
            return ditos.contains(kSucesso) || ditos.contains(QStringLiteral("nenhuma parcela"));
        };
        switch (c.Passo) {
        case TPassoSelecionadas::Retirar:
            clickAsTheClerk(view->SpeedButtonRetirar);
            ASSERT_TRUE(waitFor(dito));
            break;
        case TPassoSelecionadas::Remover:
            naView<TFormSubViewOcorrenciaManual>([](TFormSubViewOcorrenciaManual &AView) {
                AView.MemoOcorrencia->setText(QStringLiteral("PAGO EM DUPLICIDADE"));
                AView.RectangleGravarClick();
            });
            clickAsTheClerk(view->SpeedButtonRemover);
            ASSERT_TRUE(waitFor(dito));
            break;
        case TPassoSelecionadas::Bonificar:
            clickAsTheClerk(view->SpeedButtonMenuLateral);
            // The menu opens, or a refusal is told first.
            ASSERT_TRUE(waitFor([&] { return openMenuPrint() != nullptr || dito(); }));
            ASSERT_NE(openMenuPrint(), nullptr) << dialogs.messageTexts().join(u'|').toStdString();
            escolherNoMenu(QStringLiteral("Bonificação"));
            break;
        }
    }
    waitIdle();
    // Cleared before the checks, as the held reply is gone.
    TFormBase::SetWaitObserver({});
    // The step waited for the reading.
    EXPECT_TRUE(esperou) << "the step did not wait for the instalments";
    // The step was never refused for want of ticked instalments.
    EXPECT_FALSE(dialogs.messageTexts().join(u'|').contains(QStringLiteral("nenhuma parcela")))
        << dialogs.messageTexts().join(u'|').toStdString();
    switch (c.Passo) {
    case TPassoSelecionadas::Retirar:
        EXPECT_TRUE(abertas().empty());
        break;
    case TPassoSelecionadas::Remover: {
        const auto post = backend.last("POST", kCancelamento);
        ASSERT_TRUE(post);
        EXPECT_EQ(idsDoCorpo(corpo(*post), "parcelaTitulos"), (QList<qint64> { 21, 22 }));
        break;
    }
    case TPassoSelecionadas::Bonificar:
        EXPECT_EQ(idsDe(view->BonificacaoPresenter().DataSetInfo()),
                  (std::set<std::int64_t> { 21, 22 }));
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Acoes,
    SelecionadasDuranteALeituraTest,
    ::testing::Values(SelecionadasCase { "Withdraw", TPassoSelecionadas::Retirar },
                      SelecionadasCase { "Remove", TPassoSelecionadas::Remover },
                      SelecionadasCase { "BonusFromTheScreensMenu",
                                         TPassoSelecionadas::Bonificar }),
    [](const auto &info) { return std::string(info.param.Name); });

// Nothing to settle ---------------------------------------------------------------------------

enum class TNadaParaBaixar { LeituraFalhou, NenhumaAberta, TodasRetiradas };

struct NadaParaBaixarCase
{
    const char *Name;
    TNadaParaBaixar Situacao;
};

class NadaParaBaixarTest : public RecebimentoFormasTest,
                           public ::testing::WithParamInterface<NadaParaBaixarCase>
{
};

// With no instalment to settle "Gerar Baixas" is not offered, and the settlement itself, however
// it is reached, is refused before any question: nothing is sent and no success is told.
TEST_P(NadaParaBaixarTest, NoSettlementIsOfferedOrPosted)
{
    const NadaParaBaixarCase &c = GetParam();
    backend.on("POST", "/baixa-financeira", FakeReply::empty(200));
    // The reading fails, or it brings no instalment.
    if (c.Situacao == TNadaParaBaixar::LeituraFalhou)
        backend.on("GET", kParcelas, FakeReply::text("ERROR:Falha ao ler as parcelas.", 500));
    else if (c.Situacao == TNadaParaBaixar::NenhumaAberta)
        backend.on("GET", kParcelas, FakeReply::json(R"({"listHelper":[],"total":0,"pages":0})"));
    create();
    escolher();
    // Withdraws both default instalments, with a yes to each question.
    if (c.Situacao == TNadaParaBaixar::TodasRetiradas)
        for (const std::int64_t id : { 21, 22 }) {
            dialogs.answerQuestion(kYes);
            linha(id)->SpeedButtonRetirar->click();
            waitIdle();
        }
    ASSERT_TRUE(abertas().empty());
    // With nothing to settle the button is hidden.
    EXPECT_FALSE(view->RectangleGerarBaixa->isVisibleTo(view.get()));

    dialogs.clearMessages();
    dialogs.answerAllQuestions(kYes);
    // Called directly, under the exception guard, since the button is hidden.
    TDravikHandleException::Guard([this] { view->RectangleGerarBaixaClick(); });
    waitIdle();
    // Only this refusal, with nothing asked or sent.
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Para gravar o registro, é necessário que "
                                           "exista\r\npelo menos uma informação de parcela.") });
    EXPECT_EQ(backend.count("POST", "/baixa-financeira"), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Situacoes,
    NadaParaBaixarTest,
    ::testing::Values(NadaParaBaixarCase { "ReadingFailed", TNadaParaBaixar::LeituraFalhou },
                      NadaParaBaixarCase { "NoneOpen", TNadaParaBaixar::NenhumaAberta },
                      NadaParaBaixarCase { "EveryOneWithdrawn", TNadaParaBaixar::TodasRetiradas }),
    [](const auto &info) { return std::string(info.param.Name); });

struct FormaDesconhecidaCase
{
    const char *Name;
    bool SemForma; // besides the proposed line, one that reached the table with no method
    const char *Aviso;
};

class FormaDesconhecidaTest : public RecebimentoFormasTest,
                              public ::testing::WithParamInterface<FormaDesconhecidaCase>
{
};

// A line whose method the settlement body cannot carry would be dropped while its instalments
// are settled: refused before anything is asked or sent.
TEST_P(FormaDesconhecidaTest, IsRefusedBeforeAnyQuestion)
{
    const FormaDesconhecidaCase &c = GetParam();
    backend.on("POST", "/baixa-financeira", FakeReply::empty(200));
    // The user's default line uses method 56, whose lookup is answered as "06 - BOLETO".
    if (!c.SemForma) {
        // The user's default line is method 56, "06 - BOLETO".
        backend.on("GET",
                   "/usuario-forma-baixa-conta/forma-baixa/7",
                   FakeReply::json(R"({"id":3,"idConta":7,"listaFormaPagamento":56})"));
        backend.on("GET",
                   "/lista-sistema/pesquisa/56",
                   FakeReply::json(R"({"id":56,"codigo":"06","descricao":"BOLETO"})"));
    }
    create();
    escolher();
    if (c.SemForma) {
        // The dialog saves no such line (its method is looked up or refused): the settlement
        // still refuses one.
        TFormaBaixaFinanceiraPresenter &linhas = view->FormaBaixaPresenter();
        // Puts a line straight into the payment-line presenter, without the dialog's checks.
        linhas.BeginSave(Date(), 7, 0, QString(), QString(), QStringLiteral("CAIXA"), 10);
        linhas.EndSave();
        waitIdle();
    }
    // At least one line is there to refuse.
    ASSERT_FALSE(formas().isEmpty());
    dialogs.clearMessages();
    // Refused before any question, with one warning and nothing posted.
    view->RectangleGerarBaixa->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { QString::fromUtf8(c.Aviso) });
    EXPECT_EQ(backend.count("POST", "/baixa-financeira"), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Formas,
    FormaDesconhecidaTest,
    ::testing::Values(
        FormaDesconhecidaCase {
            "UnknownCode", false, "WARNING:A forma da movimentação BOLETO não é aceita na baixa." },
        FormaDesconhecidaCase {
            "LineWithoutMethod", true, "WARNING:Campo Forma da Movimentação não preenchido." }),
    [](const auto &info) { return std::string(info.param.Name); });

// The renegotiation's "Valor" ----------------------------------------------------------------

struct ValorRenegociacaoCase
{
    const char *Name;
    const char *Digitado;
    QStringList Parcelas; // empty: refused
};

class ValorRenegociacaoTest : public RecebimentoFormasTest,
                              public ::testing::WithParamInterface<ValorRenegociacaoCase>
{
};

// "Valor" is a money edit: a point typed is the decimal comma of "100.50", the thousands point of
// "1.000,50"; what is not a positive amount generates nothing.
TEST_P(ValorRenegociacaoTest, GeneratesWhatWasTyped)
{
    const ValorRenegociacaoCase &c = GetParam();
    create();
    escolher();
    // 22's 234,56 goes to renegotiation.
    mover(22, "Renegociação");
    QStringList parcelas;
    // Generates three instalments from the typed value and notes each shown amount.
    naView<TFormSubViewRenegociacaoParcela>([&](TFormSubViewRenegociacaoParcela &ADialogo) {
        ADialogo.EditQuantidadeMeses->setText(QStringLiteral("3"));
        ADialogo.DateEditVencimento->setDate(EncodeDate(2025, 6, 10));
        typeText(ADialogo.EditValor, QString::fromUtf8(c.Digitado));
        ADialogo.SpeedButtonSalvar->click();
        for (QWidget *control : ADialogo.VertScrollBoxDados->controls())
            if (auto *row = qobject_cast<TRenegociacaoRecebimentoParcelaFrameAdapter *>(control))
                parcelas << row->LabelValor->text();
        // Closed unsaved.
        ADialogo.SpeedButtonClose->click();
    });
    // Leaving unsaved is confirmed.
    dialogs.answerAllQuestions(kYes);
    // Opens the dialog; the queued yes confirms leaving unsaved.
    view->RectangleRenegociacao->click();
    waitIdle();
    EXPECT_EQ(parcelas, c.Parcelas);
    // Only warnings count, since the leave question is recorded too.
    QStringList avisos;
    for (const QString &texto : dialogs.messageTexts())
        if (texto.startsWith(QLatin1String("WARNING:")))
            avisos << texto;
    EXPECT_EQ(avisos,
              c.Parcelas.isEmpty()
                  ? QStringList { QStringLiteral("WARNING:Preencha corretamente as informações.") }
                  : QStringList());
}

// 100.50 / 3 = 33,50 each; 1.000,50 / 3 = 333,50 each; a negative amount generates nothing.
INSTANTIATE_TEST_SUITE_P(
    Valores,
    ValorRenegociacaoTest,
    ::testing::Values(
        ValorRenegociacaoCase { "PointAsDecimalComma", "100.50", { "33,50", "33,50", "33,50" } },
        ValorRenegociacaoCase { "ThousandsPoint", "1.000,50", { "333,50", "333,50", "333,50" } },
        ValorRenegociacaoCase { "Comma", "100,50", { "33,50", "33,50", "33,50" } },
        ValorRenegociacaoCase { "Negative", "-100", {} }),
    [](const auto &info) { return std::string(info.param.Name); });

struct PermissaoRenegociacaoCase
{
    const char *Name;
    bool Movimentar;
};

class PermissaoRenegociacaoTest : public RecebimentoFormasTest,
                                  public ::testing::WithParamInterface<PermissaoRenegociacaoCase>
{
};

// The dialog has no permissions of its own: its "Gravar" answers the screen's move permission.
TEST_P(PermissaoRenegociacaoTest, GravarAnswersTheScreensMovePermission)
{
    const bool movimentar = GetParam().Movimentar;
    // The screen's permissions, all granted.
    std::string permissoes = permissao(true);
    if (!movimentar)
        permissoes.replace(permissoes.find(R"("movimentar":true)"), 17, R"("movimentar":false)");
    backend.on("GET", "/form-permission", FakeReply::json(permissoes));
    create();
    escolher();
    mover(22, "Renegociação");
    bool fechou = false;
    // Saves with a description; it closes only when allowed, otherwise it is closed.
    naView<TFormSubViewRenegociacaoParcela>([&](TFormSubViewRenegociacaoParcela &ADialogo) {
        ADialogo.EditDescricao->setText(QStringLiteral("ACORDO"));
        ADialogo.RectangleGravar->click();
        fechou = !ADialogo.LayoutBackground->isVisible();
        if (!fechou)
            ADialogo.SpeedButtonClose->click();
    });
    // Without the move permission the screen's own button is blocked: the dialog is opened as
    // that button would open it.
    view->RectangleRenegociacaoParcelaClick();
    // The dialog opens and the queued step runs.
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { movimentar ? kSucesso : kSemPermissao });
    EXPECT_EQ(fechou, movimentar);
    // Only a granted save keeps the description on the settlement presenter.
    EXPECT_EQ(view->BaixaFinanceiraPresenter().DescricaoRenegociacao,
              movimentar ? QStringLiteral("ACORDO") : QString());
}

INSTANTIATE_TEST_SUITE_P(Permissoes,
                         PermissaoRenegociacaoTest,
                         ::testing::Values(PermissaoRenegociacaoCase { "WithMove", true },
                                           PermissaoRenegociacaoCase { "WithoutMove", false }),
                         [](const auto &info) { return std::string(info.param.Name); });

// Four open instalments moved back and forth between the side lists and the open list before
// the settlement: each goes once, in the part of its last move, dated today (also one whose bonus
// date was typed and saved before it came back and went again), and the open one alone is paid.
TEST_F(RecebimentoFormasTest, InstalmentsMovedBackAndForthGoOnceInTheirLastListDatedToday)
{
    // Four instalments: 1000, 234,56, 300 and 50, all open.
    backend.on("GET",
               kParcelas,
               FakeReply::json(R"({"listHelper":[)"
                               R"({"id":21,"valorParcela":1000,"totalBaixa":1000,)"
                               R"("vencimento":"2025-03-05T00:00:00"},)"
                               R"({"id":22,"valorParcela":234.56,"totalBaixa":234.56,)"
                               R"("vencimento":"2025-04-05T00:00:00"},)"
                               R"({"id":23,"valorParcela":300,"totalBaixa":300,)"
                               R"("vencimento":"2025-05-05T00:00:00"},)"
                               R"({"id":24,"valorParcela":50,"totalBaixa":50,)"
                               R"("vencimento":"2025-06-05T00:00:00"}],"total":4,"pages":1})"));
    backend.on("POST", "/baixa-financeira", FakeReply::empty(200));
    create();
    escolher();
    ASSERT_EQ(view->ParcelaRows().size(), 4);
    // The row of the instalment in a side list, as it shows there.
    const auto lateral = [](TVertScrollBox *ALista, std::int64_t AId) {
        // The last row in the box tagged with that id, or nullptr.
        TParcelaListaFrameAdapter *found = nullptr;
        for (QWidget *control : ALista->controls())
            if (auto *row = qobject_cast<TParcelaListaFrameAdapter *>(control);
                row && row->TagString == QString::number(AId))
                found = row;
        return found;
    };
    // Removes from a side list with a yes to "Remover registro?"; the instalment must then be back
    // in the open list.
    const auto devolver = [&](TVertScrollBox *ALista, std::int64_t AId) {
        TParcelaListaFrameAdapter *row = lateral(ALista, AId);
        ASSERT_NE(row, nullptr) << AId;
        dialogs.answerQuestion(kYes);
        row->SpeedButtonRemove->click();
        waitIdle();
        ASSERT_NE(linha(AId), nullptr) << AId;
    };
    // The three side lists the moves use.
    TVertScrollBox *bonus = view->VertScrollBoxBonificacao;
    TVertScrollBox *cancelamento = view->VertScrollBoxCancelamento;
    TVertScrollBox *renegociacao = view->VertScrollBoxRenegociacao;

    // 22: a bonus dated 05/03/2026 by the clerk, back, cancelled, back, renegotiated, back, and a
    // bonus again.
    mover(22, "Bonificação");
    // The bonus row for 22, given a date by the clerk below.
    auto *bonificada = qobject_cast<TBonificacaoFinanceiraFrameAdapter *>(lateral(bonus, 22));
    ASSERT_NE(bonificada, nullptr);
    bonificada->DateEditData->setDate(EncodeDate(2026, 3, 5));
    bonificada->SpeedButtonSalvar->click();
    waitIdle();
    TMemTable &bonificadas = view->BonificacaoPresenter().DataSetInfo();
    ASSERT_TRUE(bonificadas.Locate(QStringLiteral("ID"), TFieldValue(std::int64_t(22))));
    ASSERT_EQ(bonificadas.FieldByName(QStringLiteral("DATA"))->AsDateTime(),
              EncodeDate(2026, 3, 5));
    // The saved date is left behind when 22 comes back to the open list.
    devolver(bonus, 22);
    mover(22, "Cancelamento");
    ASSERT_NE(lateral(cancelamento, 22), nullptr);
    EXPECT_EQ(lateral(cancelamento, 22)->DateEditData->date(), Date());
    devolver(cancelamento, 22);
    mover(22, "Renegociação");
    ASSERT_NE(lateral(renegociacao, 22), nullptr);
    EXPECT_EQ(lateral(renegociacao, 22)->DateEditData->date(), Date());
    devolver(renegociacao, 22);
    mover(22, "Bonificação");
    // 23: renegotiated, back, and renegotiated again; 24: cancelled.
    mover(23, "Renegociação");
    // 23 is renegotiated, returned and renegotiated again.
    devolver(renegociacao, 23);
    mover(23, "Renegociação");
    mover(24, "Cancelamento");
    // Each last move shows today's date.
    for (const auto &[lista, id] : { std::pair { bonus, 22 },
                                     std::pair { renegociacao, 23 },
                                     std::pair { cancelamento, 24 } }) {
        ASSERT_NE(lateral(lista, id), nullptr) << id;
        EXPECT_EQ(lateral(lista, id)->DateEditData->date(), Date()) << id;
    }
    // Only 21 is open, so 1.000,00 is to be settled.
    EXPECT_EQ(abertas(), std::set<std::int64_t> { 21 });
    EXPECT_EQ(view->LabelTotalBaixa->text(), QStringLiteral("1.000,00"));

    // 23's 300,00 generated as three new instalments.
    gerarRenegociacao(QStringLiteral("300,00"));
    dialogs.clearMessages();
    const QJsonObject body = baixar(true);
    ASSERT_FALSE(body.isEmpty()) << dialogs.messageTexts().join(u'|').toStdString();
    // Today's day, as the body writes it.
    const QString hoje = FormatDateTime(QStringLiteral("yyyy-mm-dd"), Date());
    // Lists, per instalment, each part it went in and on which day.
    QMap<qint64, QStringList> partes;
    for (const char *parte :
         { "bonificacaoFinanceiras", "cancelamentoParcelas", "renegociacaoParcelas" })
        for (const QJsonValue &item : listaDoCorpo(body, parte)) {
            const QJsonObject movimento
                = item.toObject().value(QStringLiteral("movimentacaoFinanceira")).toObject();
            partes[movimento.value(QStringLiteral("idParcelaTitulo")).toInteger()]
                << QLatin1String(parte) + u' '
                    + movimento.value(QStringLiteral("data")).toString().left(10);
        }
    // The open movements carry no side-list date.
    for (const QJsonValue &item : listaDoCorpo(body, "movimentacaoFinanceiras")) {
        const QJsonObject movimento = item.toObject();
        partes[movimento.value(QStringLiteral("idParcelaTitulo")).toInteger()]
            << QStringLiteral("movimentacaoFinanceiras");
    }
    const QMap<qint64, QStringList> esperadas {
        { 21, { QStringLiteral("movimentacaoFinanceiras") } },
        { 22, { QStringLiteral("bonificacaoFinanceiras ") + hoje } },
        { 23, { QStringLiteral("renegociacaoParcelas ") + hoje } },
        { 24, { QStringLiteral("cancelamentoParcelas ") + hoje } },
    };
    // Each instalment is in exactly one part: its last list, dated today.
    EXPECT_EQ(partes, esperadas);
    const auto [linhas, movimentos] = totaisDoCorpo(body);
    EXPECT_EQ(linhas, movimentos);
    // Only 21's 1.000,00 is paid in.
    EXPECT_EQ(linhas, 100000);
}

// Waits of the screen ---------------------------------------------------------------------------

// What the screen showed while the user's payment-line proposal was held.
struct TDuranteAEspera
{
    // Pedida: the proposal was asked. Ocupada: the loading sign showed. RemocaoOferecida: an old
    // line's remove button was enabled meanwhile.
    bool Pedida = false;
    bool Ocupada = false;
    bool RemocaoOferecida = false;
};

class RecebimentoEsperaTest : public RecebimentoFormasTest
{
protected:
    // The remove buttons of the payment lines shown now.
    QList<QPointer<TSpeedButton>> remocoes() const
    {
        // QPointer, so a removed button reads as null instead of dangling.
        QList<QPointer<TSpeedButton>> botoes;
        for (auto *linha :
             view->VertScrollBoxFormaBaixa->findChildren<TFormaBaixaFinanceiraFrameAdapter *>())
            botoes << QPointer<TSpeedButton>(linha->SpeedButtonRemover);
        return botoes;
    }
    // Runs AStep with the proposal's reply held until the busy sign shows (three seconds at
    // most), noting whether the lines shown before offered their removal meanwhile.
    TDuranteAEspera esperando(const std::function<void()> &AStep)
    {
        // Holds account 7's proposal, with a 304, until the loading sign shows.
        const char *const proposta = "/usuario-forma-baixa-conta/forma-baixa/7";
        TDuranteAEspera visto;
        // Counts only proposals asked from here on.
        const std::size_t antes = backend.count("GET", proposta);
        // The remove buttons of the lines shown before the step.
        const QList<QPointer<TSpeedButton>> antigas = remocoes();
        HeldReply held(
            backend, "GET", proposta, FakeReply::empty(304), HeldReply::TOthers::Answered);
        QElapsedTimer relogio;
        QTimer vigiaEspera;
        // Every 5 ms once the proposal was asked: starts the three-second bound, notes the sign
        // and the old buttons, and releases once the sign shows or the bound passes.
        QObject::connect(&vigiaEspera, &QTimer::timeout, [&] {
            if (backend.count("GET", proposta) == antes)
                return;
            if (!visto.Pedida) {
                visto.Pedida = true;
                relogio.start();
            }
            visto.Ocupada = !view->AniIndicatorLoading->isHidden();
            for (const QPointer<TSpeedButton> &botao : antigas)
                visto.RemocaoOferecida = visto.RemocaoOferecida || (botao && botao->isEnabled());
            if (visto.Ocupada || relogio.elapsed() > 3000) {
                vigiaEspera.stop();
                held.release();
            }
        });
        vigiaEspera.start(5);
        // The step runs the event loop while it waits, so the timer acts.
        AStep();
        // Released in case the timer never did.
        held.release();
        waitIdle();
        return visto;
    }
};

// An instalment's discount confirmed makes the proposed line again, which reads the user's
// proposal: the screen shows it is busy, and the line it replaces offers no removal meanwhile.
TEST_F(RecebimentoEsperaTest, ConfirmingARowShowsTheBusySignAndOffersNoRemovalOfTheOldLine)
{
    create();
    escolher();
    ASSERT_EQ(remocoes().size(), 1);
    TParcelaBaixaFrameAdapter *row = linha(22);
    ASSERT_NE(row, nullptr);
    // A discount of 10 confirmed on 22 makes the proposal again.
    const TDuranteAEspera visto = esperando([&] {
        row->EditValorDesconto->selectAll();
        typeText(row->EditValorDesconto, QStringLiteral("10"));
        row->SpeedButtonGravar->click();
    });
    EXPECT_TRUE(visto.Pedida);
    EXPECT_TRUE(visto.Ocupada);
    EXPECT_FALSE(visto.RemocaoOferecida);

    EXPECT_TRUE(view->AniIndicatorLoading->isHidden());
    // 1.234,56 − 10 = 1.224,56.
    EXPECT_EQ(formas(), QStringList { "1.224,56" });
    const auto novas = remocoes();
    ASSERT_EQ(novas.size(), 1);
    // The new line offers its removal once the wait is over.
    EXPECT_TRUE(novas.front()->isEnabled());
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSucesso });
}

// "+" reads the dialog's method, account and proposal before the dialog shows: meanwhile the
// screen shows it is busy.
TEST_F(RecebimentoEsperaTest, AddingALineShowsTheBusySignWhileTheDialogReads)
{
    create();
    escolher();
    bool mostrado = false;
    // The dialog closes itself as soon as it shows.
    naView<TFormSubViewFormaBaixaFinanceira>([&](TFormSubViewFormaBaixaFinanceira &ADialogo) {
        mostrado = true;
        ADialogo.ExecuteProcCloseForm();
    });
    // The "+" reads the proposal before the dialog shows.
    const TDuranteAEspera visto = esperando([&] { view->SpeedButtonAddFormaBaixa->click(); });
    EXPECT_TRUE(visto.Pedida);
    EXPECT_TRUE(visto.Ocupada);
    EXPECT_TRUE(mostrado);
    EXPECT_TRUE(view->AniIndicatorLoading->isHidden());
    // Closing the dialog left the proposal as it was.
    EXPECT_EQ(formas(), QStringList { "1.234,56" });
}

// A read of the payment line that fails while the screen waits on it.
struct LeituraFalhaCase
{
    const char *Name;
    const char *Caminho; // the read answered 500
    bool Confirmar; // the instalment row's ✓; otherwise "+"
};

void PrintTo(const LeituraFalhaCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.Name;
}

class RecebimentoLeituraFalhaTest : public RecebimentoEsperaTest,
                                    public ::testing::WithParamInterface<LeituraFalhaCase>
{
protected:
    // The payment lines drawn on the screen.
    int linhasMostradas() const
    {
        // Lines drawn, compared with the lines in the table.
        return int(
            view->VertScrollBoxFormaBaixa->findChildren<TFormaBaixaFinanceiraFrameAdapter *>()
                .size());
    }
};

// The failure is told once; afterwards the busy sign is gone, the lines drawn are the lines the
// settlement would send, and each offers its removal again.
TEST_P(RecebimentoLeituraFalhaTest, IsToldOnceAndLeavesTheLinesAsTheSettlementSeesThem)
{
    const LeituraFalhaCase &c = GetParam();
    create();
    escolher();
    ASSERT_EQ(formas(), QStringList { "1.234,56" });
    // For "+", the dialog closes as soon as it shows.
    if (!c.Confirmar)
        naView<TFormSubViewFormaBaixaFinanceira>(
            [](TFormSubViewFormaBaixaFinanceira &ADialogo) { ADialogo.ExecuteProcCloseForm(); });
    // The user's proposal: account 8, method "01" (an account the screen has not read: what it
    // read it keeps for the session).
    backend.on("GET",
               "/usuario-forma-baixa-conta/forma-baixa/7",
               FakeReply::json(R"({"id":3,"idConta":8,"listaFormaPagamento":50})"));
    // That read answers 500.
    backend.on("GET", c.Caminho, FakeReply::text("ERROR:Falha interna do servidor.", 500));
    dialogs.clearMessages();
    // The row's ✓, or the "+".
    if (c.Confirmar) {
        TParcelaBaixaFrameAdapter *row = linha(22);
        ASSERT_NE(row, nullptr);
        row->EditValorDesconto->selectAll();
        typeText(row->EditValorDesconto, QStringLiteral("10"));
        row->SpeedButtonGravar->click();
    } else {
        view->SpeedButtonAddFormaBaixa->click();
    }
    waitIdle();

    // The failure is told once.
    EXPECT_EQ(dialogs.messageTexts().filter(QStringLiteral("Falha interna")).size(), 1)
        << dialogs.messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(view->AniIndicatorLoading->isHidden());
    // The drawn lines are the table's lines.
    EXPECT_EQ(linhasMostradas(), formas().size()) << formas().join(u' ').toStdString();
    for (const QPointer<TSpeedButton> &botao : remocoes())
        EXPECT_TRUE(botao && botao->isEnabled());
}

// Each failing read, the proposal or its account 8, for both paths.
INSTANTIATE_TEST_SUITE_P(
    Leituras,
    RecebimentoLeituraFalhaTest,
    ::testing::Values(
        LeituraFalhaCase { "ConfirmedProposal", "/usuario-forma-baixa-conta/forma-baixa/7", true },
        LeituraFalhaCase { "ConfirmedAccount", "/conta/pesquisa/8", true },
        LeituraFalhaCase { "AddedProposal", "/usuario-forma-baixa-conta/forma-baixa/7", false },
        LeituraFalhaCase { "AddedAccount", "/conta/pesquisa/8", false }),
    [](const ::testing::TestParamInfo<LeituraFalhaCase> &AInfo) { return AInfo.param.Name; });

} // namespace
} // namespace receipts_app_view_recebimentocontrato_acoes
