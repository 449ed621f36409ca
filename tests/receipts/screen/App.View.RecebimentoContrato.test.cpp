/*
 * Drives the contract receipt screen through gtest cases, using a scripted back end, scripted
 * dialogs and simulated typing and clicks, then checks labels, instalment rows, payment-line
 * tables and the requests the back end recorded. Replies are registered with backend.on before
 * create() or escolher(), so the screen reads them when it asks. waitFor and waitIdle let the
 * screen's background readings and queued events finish before anything is asserted.
 * RecebimentoDoisContratosTest adds a second contract whose ids need more than 32 bits, so that
 * switching contracts and late answers can be tested.
 */
#include "App.View.RecebimentoContrato.h"

#include "App.Adapter.Frame.ParcelaBaixa.h"
#include "App.Presenter.FormaBaixaFinanceira.h"
#include "App.Presenter.ParcelaBaixa.h"

#include "App.Lib.Application.h"
#include "App.Lib.CreateView.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Message.Form.Alert.h"
#include "App.Presenter.RecebimentoContrato.h"
#include "Common.Lib.Utils.h"

#include "CheckBox.h"
#include "Edit.h"
#include "Label.h"
#include "MemTable.h"
#include "Memo.h"
#include "ScrollBox.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "RecebimentoContrato.Teste.h"

#include <atomic>
#include <chrono>

#include "support/ApplicationGuard.h"
#include "support/HeldReply.h"
#include "support/FakeConnection.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace receipts_app_view_recebimentocontrato {
namespace {

using namespace receipts_screen_teste;

// Choosing contract 750 locks the contract field. The only alert is the adhesion fee warning, and
// parcelasAntesDoAviso is expected to be zero when it shows. The instalments are read once, then
// the value summary, the note and the selected instalments reach their labels and tables.
TEST_F(RecebimentoContratoTest, AContractShowsItsWarningFirstThenItsValuesAndSelectedInstalments)
{
    create();
    escolher();
    EXPECT_FALSE(view->EditContrato->isEnabled());
    EXPECT_EQ(avisos, QStringList { QStringLiteral("COBRAR TAXA DE ADESÃO") });
    EXPECT_EQ(parcelasAntesDoAviso, 0);
    EXPECT_EQ(backend.count("GET", kParcelas), 1u);
    // The instalment request carries "-1" in this parameter, not a month limit, so every open
    // instalment is asked for.
    EXPECT_EQ(backend.last("GET", kParcelas)->param("somente-ate-o-mes-vigente"), "-1");
    EXPECT_EQ(view->LabelEndereco->text(), QStringLiteral("Centro - Belo Horizonte, MG"));
    EXPECT_EQ(view->LabelTotalParcelaPlano->text(), QStringLiteral("1.010,00"));
    EXPECT_EQ(view->LabelTotalAdicionalContrato->text(), QStringLiteral("5,50"));
    EXPECT_EQ(view->LabelTotalAdicionalDepdenente->text(), QStringLiteral("4,50"));
    // The monthly forecast is the sum of the three labels above: 1.010,00 + 5,50 + 4,50 =
    // 1.020,00.
    EXPECT_EQ(view->LabelTotalPrevisaoMensal->text(), QStringLiteral("1.020,00"));
    EXPECT_EQ(view->LabelQuantidadeDepedentens->text(), QStringLiteral("0003"));
    EXPECT_EQ(view->LabelInformacaoCarencia->text(), QStringLiteral("CARÊNCIA CUMPRIDA"));
    EXPECT_TRUE(view->ContemIntegracao());

    // Both rows arrive selected, checked both in the table's PARCELA_SELECIONADA field and in each
    // row's check box, so the total to settle covers both: 1.234,56 over 2 instalments.
    ASSERT_EQ(view->ParcelaRows().size(), 2);
    TMemTable &parcelas = view->ParcelaBaixaPresenter().DataSetInfo();
    for (parcelas.First(); !parcelas.Eof(); parcelas.Next())
        EXPECT_TRUE(parcelas.FieldByName(QStringLiteral("PARCELA_SELECIONADA"))->AsBoolean());
    for (TParcelaBaixaFrameAdapter *row : view->ParcelaRows())
        EXPECT_TRUE(row->CheckBoxSelectParcela->isChecked());
    EXPECT_EQ(view->LabelTotalBaixa->text(), QStringLiteral("1.234,56"));
    EXPECT_EQ(view->LabelQuantidadeTotal->text(), QStringLiteral("2"));
    // One payment line proposed for the whole amount.
    TMemTable &formas = view->FormaBaixaPresenter().DataSetInfo();
    ASSERT_EQ(formas.RecordCount(), 1);
    formas.First();
    EXPECT_DOUBLE_EQ(formas.FieldByName(QStringLiteral("VALOR"))->AsFloat(), 1234.56);
    EXPECT_EQ(view->LabelTotalFormaBaixa->text(), view->LabelTotalBaixa->text());
    // isVisibleTo is measured against RectangleControls, so the check works even though the window
    // is never shown on screen.
    for (TRectangle *acao : { view->RectangleGerarBaixa,
                              view->RectangleCobrancaEletronica,
                              view->RectangleRenegociacao,
                              view->RectangleHistoricoRecebimento })
        EXPECT_TRUE(acao->isVisibleTo(view->RectangleControls)) << acao->objectName().toStdString();

    // Unchecking a row clears its mark in the table.
    view->ParcelaRows().at(0)->CheckBoxSelectParcela->click();
    // The first row is expected to be the record with ID 21. Unchecking it must clear the flag on
    // that record itself, not just on the check box.
    ASSERT_TRUE(parcelas.Locate(QStringLiteral("ID"), TFieldValue(std::int64_t(21))));
    EXPECT_FALSE(parcelas.FieldByName(QStringLiteral("PARCELA_SELECIONADA"))->AsBoolean());
    // Neither choosing a contract nor unchecking a row may raise any message.
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// The summary, the note and the instalments need nothing but the contract: none is answered
// before all three are in, and all reach the screen.
TEST_F(RecebimentoContratoTest, TheSummaryTheNoteAndTheInstalmentsAreReadSideBySide)
{
    create();
    // answerInOrder releases the replies in the order listed, with the summary last, and none
    // until all three have been requested. If the screen read them one after another, it would
    // wait forever on the first.
    backend.answerInOrder({ kParcelas, "/carencia/texto-carencia/750", "/simulador-calculo" });
    escolher();
    EXPECT_EQ(view->LabelTotalPrevisaoMensal->text(), QStringLiteral("1.020,00"));
    EXPECT_EQ(view->LabelInformacaoCarencia->text(), QStringLiteral("CARÊNCIA CUMPRIDA"));
    EXPECT_EQ(view->ParcelaRows().size(), 2);
    // Holding the replies back must not make the screen ask for the summary a second time.
    EXPECT_EQ(backend.count("GET", "/simulador-calculo"), 1u);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// The summary and the note that could not be read are told as the failure, once for both, and
// nothing of them is shown: not the summary of the contract chosen before, not the note before.
TEST_F(RecebimentoContratoTest, AFailingSummaryOrNoteIsToldOnceAndNothingStaleShown)
{
    create();
    escolher();
    ASSERT_EQ(view->LabelTotalPrevisaoMensal->text(), QStringLiteral("1.020,00"));
    // Both readings fail with status 500 and the same body text. The single message expected below
    // shows that the two failures are reported together.
    backend.on("GET", "/simulador-calculo", FakeReply::text("ERROR:Falha.", 500));
    backend.on("GET", "/carencia/texto-carencia/750", FakeReply::text("ERROR:Falha.", 500));
    dialogs.clearMessages();
    escolher();
    // Each failed label falls back to zero. The dependents count keeps its four-digit padding,
    // "0000", just as "0003" does.
    EXPECT_EQ(view->LabelTotalPrevisaoMensal->text(), QStringLiteral("0,00"));
    EXPECT_EQ(view->LabelTotalParcelaPlano->text(), QStringLiteral("0,00"));
    EXPECT_EQ(view->LabelQuantidadeDepedentens->text(), QStringLiteral("0000"));
    EXPECT_TRUE(view->LabelInformacaoCarencia->text().isEmpty());
    // The instalments, read separately, still arrive even though the other two readings failed.
    EXPECT_EQ(view->ParcelaRows().size(), 2);
    EXPECT_EQ(dialogs.messageTexts(), QStringList { QStringLiteral("ERROR:Falha.") });
}

TEST_F(RecebimentoContratoTest, AContractWithoutOpenInstalmentsOffersOnlyTheRenegotiation)
{
    // An empty 304 reply is how this back end says there are no rows. The screen must treat it as
    // "not found", not as an error.
    backend.on("GET", kParcelas, FakeReply::empty(304));
    create();
    escolher();
    // The message comes from a background reading, so the test waits for it rather than checking
    // right after escolher().
    ASSERT_TRUE(waitFor([&] { return !dialogs.messageTexts().isEmpty(); }));
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kNaoLocalizadas });
    // The action buttons are updated after the message, so queued events are drained before their
    // visibility is checked.
    waitIdle();
    EXPECT_TRUE(view->RectangleRenegociacao->isVisibleTo(view->RectangleControls));
    for (TRectangle *acao : { view->RectangleGerarBaixa,
                              view->RectangleCobrancaEletronica,
                              view->RectangleHistoricoRecebimento })
        EXPECT_FALSE(acao->isVisibleTo(view->RectangleControls))
            << acao->objectName().toStdString();
    // With no instalment to settle, no payment line is proposed and the payment total stays at
    // 0,00.
    EXPECT_EQ(view->FormaBaixaPresenter().DataSetInfo().RecordCount(), 0);
    EXPECT_EQ(view->LabelTotalFormaBaixa->text(), QStringLiteral("0,00"));
}

// The two fee fields exclude each other. Typing a month count clears and locks the value field,
// and typing a value does the same to the month count. A count of "0" counts as empty and unlocks
// both.
TEST_F(RecebimentoContratoTest, AFeeFieldWithAValueClearsAndLocksTheOther)
{
    create();
    EXPECT_TRUE(view->EditValor->isEnabled());
    typeText(view->EditQuantidadeMeses, QStringLiteral("3"));
    EXPECT_TRUE(view->EditValor->text().isEmpty());
    EXPECT_FALSE(view->EditValor->isEnabled());
    view->EditQuantidadeMeses->clear();
    typeText(view->EditQuantidadeMeses, QStringLiteral("0"));
    EXPECT_TRUE(view->EditValor->isEnabled());
    EXPECT_TRUE(view->EditQuantidadeMeses->isEnabled());

    typeText(view->EditValor, QStringLiteral("5"));
    EXPECT_TRUE(view->EditQuantidadeMeses->text().isEmpty());
    EXPECT_FALSE(view->EditQuantidadeMeses->isEnabled());
    EXPECT_TRUE(view->EditValor->isEnabled());
}

// permissao(false) answers the permission request with the first extra permission denied. With it,
// the value field stays locked even after the month count returns to "0", and each row's interest,
// fine, discount and total edits are locked too.
TEST_F(RecebimentoContratoTest, WithoutTheFirstExtraPermissionTheFeeValueAndRowAmountsStayLocked)
{
    backend.on("GET", "/form-permission", FakeReply::json(permissao(false)));
    create();
    EXPECT_FALSE(view->EditValor->isEnabled());
    typeText(view->EditQuantidadeMeses, QStringLiteral("3"));
    view->EditQuantidadeMeses->clear();
    typeText(view->EditQuantidadeMeses, QStringLiteral("0"));
    EXPECT_FALSE(view->EditValor->isEnabled());
    EXPECT_TRUE(view->EditQuantidadeMeses->isEnabled());

    escolher();
    ASSERT_FALSE(view->ParcelaRows().isEmpty());
    TParcelaBaixaFrameAdapter *row = view->ParcelaRows().at(0);
    for (TEdit *edit :
         { row->EditValorJuros, row->EditValorMulta, row->EditValorDesconto, row->EditTotalBaixa })
        EXPECT_FALSE(edit->isEnabled()) << edit->objectName().toStdString();
}

// Opened from its menu, the screen reads the clerk's permissions once it shows: the fee value
// stays locked until they are in, and then follows the first extra permission.
TEST_F(RecebimentoContratoTest, OpenedFromItsMenuTheFeeValueFollowsThePermissionsOnceIn)
{
    // Each pass opens the screen by class name, as its menu does, once with the first extra
    // permission granted and once without.
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    const QString nome = QStringLiteral("TFormViewRecebimentoContrato");
    for (const bool extra1 : { true, false }) {
        SCOPED_TRACE(extra1);
        // The flag is shared and atomic because the reply's waitWhile copy checks it outside this
        // loop while the test sets it here.
        auto solta = std::make_shared<std::atomic<bool>>(false);
        FakeReply reply = FakeReply::json(permissao(extra1));
        // The five-second deadline frees the held reply by itself if the test stops before setting
        // the flag.
        const auto ate = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        reply.waitWhile
            = [solta, ate] { return !*solta && std::chrono::steady_clock::now() < ate; };
        backend.on("GET", "/form-permission", reply);
        application.OpenForm(nullptr, nome);
        QPointer<TFormViewRecebimentoContrato> screen
            = dynamic_cast<TFormViewRecebimentoContrato *>(application.FormOpened(nome));
        ASSERT_TRUE(screen);
        // This is checked while the permission reply is still held, so the locked state comes
        // before any permission is known.
        EXPECT_FALSE(screen->EditValor->isEnabled());
        *solta = true;
        // QPointer turns null if the screen is destroyed, so the wait ends on either a deleted
        // screen or one that has finished opening.
        ASSERT_TRUE(waitFor([&screen] { return screen && !screen->IsOpening(); }));
        EXPECT_EQ(screen->EditValor->isEnabled(), extra1);
        // Each pass closes the screen, drains events and runs pending deletions before the next
        // pass opens it again by the same name.
        screen->ExecuteProcCloseForm();
        waitIdle();
        FlushDeletes();
    }
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

// A screen created through IViewContrato and given contract 750 by ExecuteAndDisableControl is the
// same object that, once docked, the application reports as open. It sits inside the main window's
// layout with the contract field locked.
TEST_F(RecebimentoContratoTest, TheContractWindowDocksTheScreenLockedOnItsContract)
{
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    auto acao
        = CreateViewByClassName<IViewContrato>(QStringLiteral("TFormViewRecebimentoContrato"));
    auto *screen = dynamic_cast<TFormViewRecebimentoContrato *>(acao.Form());
    ASSERT_NE(screen, nullptr);
    acao->ExecuteAndDisableControl(750);
    acao.Dock();
    TFormBaseView *docked = application.FormOpened(QStringLiteral("TFormViewRecebimentoContrato"));
    ASSERT_EQ(docked, screen);
    EXPECT_TRUE(principal->LayoutPrincipal->isAncestorOf(docked->RectanglePrincipal));
    EXPECT_FALSE(screen->EditContrato->isEnabled());
    // The test ends only once no background thread runs and both rows are shown, so no reading
    // outlives it.
    ASSERT_TRUE(waitFor(
        [&] { return TUtils::RunningThreadCount() == 0 && screen->ParcelaRows().size() == 2; }));
    waitIdle();
}

// A second contract beside 750, its ids and its instalments' ids above 32 bits. Contract 750's
// value summary answers a second late, as a slow back end does.
class RecebimentoDoisContratosTest : public RecebimentoContratoTest
{
protected:
    // 5000000751 is above both 2,147,483,647 and 4,294,967,295, so a 32-bit id would not hold it.
    static constexpr std::int64_t kContrato = 5000000751;
    static constexpr std::int64_t kParcela1 = 5000000031;
    static constexpr std::int64_t kParcela2 = 5000000032;
    static constexpr const char *kParcelasContrato = "/parcela-titulo/parcela-baixa/5000000751";
    static constexpr const char *kNotaContrato750 = "/carencia/texto-carencia/750";

    void SetUp() override
    {
        RecebimentoContratoTest::SetUp();
        backend.on("GET",
                   "/contrato/pesquisa/5000000751",
                   FakeReply::json(R"({"id":5000000751,"codigo":1002,"titular":"JOSÉ LIMA",)"
                                   R"("idTitular":5000000002,"bairro":"Savassi",)"
                                   R"("municipio":"Belo Horizonte","uf":"MG"})"));
        // The summary reply depends on idContrato in the request body. Contract 750 gets plan
        // 1000, extras 10 and 3 dependents after 1000 ms. Any other contract gets plan 200,
        // contract extras 7 and 1 dependent at once.
        backend.on("GET", "/simulador-calculo", [](const RecordedRequest &ARequest) {
            const QJsonObject filtro
                = QJsonDocument::fromJson(QByteArray::fromStdString(ARequest.body)).object();
            if (filtro.value(QStringLiteral("idContrato")).toInteger() == 750) {
                FakeReply tarde
                    = FakeReply::json(R"({"valorPlano":1000,"valorDependentesAdicionais":10,)"
                                      R"("quantidadeDependenteContrato":3})");
                tarde.delay = std::chrono::milliseconds(1000);
                return tarde;
            }
            return FakeReply::json(R"({"valorPlano":200,"valorServicosAdicionaisContrato":7,)"
                                   R"("quantidadeDependenteContrato":1})");
        });
        backend.on("GET",
                   "/carencia/texto-carencia/5000000751",
                   FakeReply::json(R"({"texto":"CARÊNCIA EM CURSO"})"));
        backend.on("GET",
                   kParcelasContrato,
                   FakeReply::json(R"({"listHelper":[{"id":5000000031,"valorParcela":100,)"
                                   R"("totalBaixa":100,"vencimento":"2025-03-05T00:00:00"},)"
                                   R"({"id":5000000032,"valorParcela":50,"totalBaixa":50,)"
                                   R"("vencimento":"2025-04-05T00:00:00"}],"total":2,"pages":1})"));
    }
    // Returns each row's TagString read as a 64-bit id, in the order the rows are shown.
    std::vector<std::int64_t> parcelasListadas() const
    {
        std::vector<std::int64_t> ids;
        for (TParcelaBaixaFrameAdapter *row : view->ParcelaRows())
            ids.push_back(row->TagString.toLongLong());
        return ids;
    }
};

TEST_F(RecebimentoDoisContratosTest,
       TheContractChosenLastKeepsItsSummaryWhenAnEarlierOneAnswersLate)
{
    create();
    // Contract 750 is given and the second contract is chosen right away, while 750's summary is
    // still delayed.
    view->ExecuteAndDisableControl(750);
    escolher(kContrato);
    // Contract 750's reading, when it went out before the other contract was chosen, ends after
    // the other one was shown; what of it had not gone out never goes.
    ASSERT_TRUE(waitFor([&] { return TUtils::RunningThreadCount() == 0; }, 10000));
    waitIdle();
    // The note for 750 may have been requested once or not at all, depending on how far its
    // reading got before the switch.
    EXPECT_LE(backend.count("GET", kNotaContrato750), 1u);

    // These labels must show the second contract, 200,00 + 7,00 = 207,00 with one dependent, not
    // 750's late 1.000,00 and 3 dependents.
    EXPECT_EQ(view->LabelTotalParcelaPlano->text(), QStringLiteral("200,00"));
    EXPECT_EQ(view->LabelTotalAdicionalContrato->text(), QStringLiteral("7,00"));
    EXPECT_EQ(view->LabelTotalPrevisaoMensal->text(), QStringLiteral("207,00"));
    EXPECT_EQ(view->LabelQuantidadeDepedentens->text(), QStringLiteral("0001"));
    EXPECT_EQ(view->LabelInformacaoCarencia->text(), QStringLiteral("CARÊNCIA EM CURSO"));
    EXPECT_EQ(parcelasListadas(), (std::vector<std::int64_t> { kParcela1, kParcela2 }));
    // Contract 750's instalments were asked for with its choice only.
    EXPECT_LE(backend.count("GET", kParcelas), 1u);
    EXPECT_EQ(backend.count("GET", kParcelasContrato), 1u);
}

TEST_F(RecebimentoDoisContratosTest, AContractWithIdsAbove32BitsSettlesItsInstalmentsWhole)
{
    backend.on("POST", "/baixa-financeira", FakeReply::empty(200));
    create();
    escolher(kContrato);
    ASSERT_EQ(parcelasListadas(), (std::vector<std::int64_t> { kParcela1, kParcela2 }));

    // The three scripted answers, yes then no then no, are given to the screen's questions in the
    // order they are asked.
    dialogs.answerQuestions({ kYes, kNo, kNo });
    view->RectangleGerarBaixa->click();
    // After the settlement the screen reads the contract's instalments again, so a second request
    // is how the test knows it has finished.
    ASSERT_TRUE(waitFor([&] {
        return backend.count("GET", kParcelasContrato) == 2 && TUtils::RunningThreadCount() == 0;
    }));
    waitIdle();

    const auto post = backend.last("POST", "/baixa-financeira");
    // If no settlement was posted, the dialog texts are printed to show where it stopped.
    ASSERT_TRUE(post) << dialogs.messageTexts().join(u'|').toStdString();
    const QJsonObject body
        = QJsonDocument::fromJson(QByteArray::fromStdString(post->body)).object();
    EXPECT_EQ(body.value(QStringLiteral("idContrato")).toInteger(), kContrato);
    QList<qint64> ids;
    // The ids are read from movimentacaoFinanceiras.listHelper as 64-bit values, so any id cut to
    // 32 bits on the way out would fail the comparison.
    for (const QJsonValue &movimento : body.value(QStringLiteral("movimentacaoFinanceiras"))
                                           .toObject()
                                           .value(QStringLiteral("listHelper"))
                                           .toArray())
        ids << movimento.toObject().value(QStringLiteral("idParcelaTitulo")).toInteger();
    EXPECT_EQ(ids, (QList<qint64> { kParcela1, kParcela2 }));
}

// Fees generated while the contract's instalments are still being read select the instalments of
// the reading after them; the clerk then chooses another contract before that reading started:
// the other contract's instalments are read whole, none of them dropped by the fees of the first.
TEST_F(RecebimentoDoisContratosTest, AnotherContractChosenAfterFeesIsNotPreSelectedByThem)
{
    backend.on("POST", "/gerador-cobranca/simplificada", FakeReply::empty(200));
    // The contract search answers code 1001 with contract 750 and code 1002 with 5000000751. Any
    // other search gets an empty 304.
    backend.on("GET", "/contrato", [](const RecordedRequest &ARequest) {
        if (ARequest.param("search") == "1001")
            return FakeReply::json(R"({"listHelper":[{"id":750,"codigo":1001,)"
                                   R"("titular":"MARIA SOUZA"}],"total":1,"pages":1})");
        if (ARequest.param("search") == "1002")
            return FakeReply::json(R"({"listHelper":[{"id":5000000751,"codigo":1002,)"
                                   R"("titular":"JOSÉ LIMA"}],"total":1,"pages":1})");
        return FakeReply::empty(304);
    });
    // The summary is not this test's matter: at once for both contracts.
    backend.on("GET",
               "/simulador-calculo",
               FakeReply::json(R"({"valorPlano":200,"quantidadeDependenteContrato":1})"));
    create();
    // Selects the whole contract field and types over it, then presses Return, as a clerk would
    // when switching contracts.
    const auto escolherContrato = [this](const QString &ACodigo) {
        view->EditContrato->setFocus();
        view->EditContrato->selectAll();
        typeText(view->EditContrato, ACodigo);
        pressKey(view->EditContrato, Qt::Key_Return);
    };
    {
        // Within this block, contract 750's instalment reading is held by lenta, so the fees below
        // are generated while that reading is still open.
        HeldReply lenta(backend,
                        "GET",
                        kParcelas,
                        FakeReply::json(kParcelasAbertas),
                        HeldReply::TOthers::Answered);
        escolherContrato(QStringLiteral("1001"));
        ASSERT_TRUE(waitFor([&] { return backend.count("GET", kParcelas) == 1; }));
        // A one-month fee is confirmed with yes. The wait covers both the post and the end of the
        // wait overlay, so the next choice is not made over the overlay.
        typeText(view->EditQuantidadeMeses, QStringLiteral("1"));
        dialogs.answerQuestion(kYes);
        view->SpeedButtonGerarCobrancaSimplificada->click();
        ASSERT_TRUE(waitFor([&] {
            return backend.count("POST", "/gerador-cobranca/simplificada") == 1
                && !TFormContainer::ShowingWaitOverlay();
        }));
        // The second contract's note appearing shows the switch took effect while 750's
        // instalments were still held.
        escolherContrato(QStringLiteral("1002"));
        ASSERT_TRUE(waitFor([&] {
            return view->LabelInformacaoCarencia->text() == QStringLiteral("CARÊNCIA EM CURSO");
        }));
    }
    // Once the block ends, the held reading is released. The test then waits for the second
    // contract's single instalment reading and for all threads to stop.
    ASSERT_TRUE(waitFor([&] {
        return backend.count("GET", kParcelasContrato) == 1 && TUtils::RunningThreadCount() == 0;
    }));
    waitIdle();

    // Both of the second contract's instalments are listed. Contract 750's were requested only
    // once, and the fee question is the only message raised.
    EXPECT_EQ(parcelasListadas(), (std::vector<std::int64_t> { kParcela1, kParcela2 }));
    EXPECT_EQ(backend.count("GET", kParcelas), 1u);
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("QUESTION:Confirma gerar taxas por quantidade?") });
}

} // namespace
} // namespace receipts_app_view_recebimentocontrato
