/*
 * Exercises the settlement sub-view TFormSubViewBaixaFinanceira against a scripted HTTP backend
 * and scripted dialogs. SetUp registers replies for login, the instalment read, the settlement
 * POST and the account lookups, logs in, and creates the form. Each test then marks instalments
 * with SetParcelasBaixa and calls PrepararBaixa, waiting for the rows. It adds payment lines
 * either straight through FormaBaixaPresenter's BeginSave/EndSave or through the line dialog, then
 * drives "Gerar Baixa" and reads back the messages shown and the JSON body posted. The line dialog
 * is reached by a 10 ms QTimer that polls every widget for a dialog whose LayoutBackground is
 * visible and acts on it from inside the timer. A parameterised suite checks which lines each
 * title kind refuses, and a last fixture runs the flow from the title registration window.
 */
#include "App.View.Sub.BaixaFinanceira.h"

#include "App.Adapter.Frame.ParcelaBaixa.h"
#include "App.Adapter.Frame.Titulo.h"
#include "App.Form.Cadastro.Titulo.h"
#include "App.Lib.Application.h"
#include "Common.Dto.Empresa.h"
#include "App.Lib.Exception.h"
#include "App.Presenter.FormaBaixaFinanceira.h"
#include "App.Presenter.ParcelaBaixa.h"
#include "App.View.Sub.FormaBaixaFinanceira.h"

#include "DateEdit.h"
#include "FormatSettings.h"
#include "Edit.h"
#include "Label.h"
#include "Layouts.h"
#include "MemTable.h"
#include "ScrollBox.h"
#include "CheckBox.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "support/ApplicationGuard.h"
#include "support/ClerkInput.h"
#include "support/HeldReply.h"
#include "support/RegistrationWindowFixture.h"
#include "support/FailureOf.h"
#include "support/FakeConnection.h"
#include "support/ScriptedDialogs.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QFocusEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace receipts_app_view_sub_baixafinanceira {
namespace {

// Reply body for the instalment read: instalments 21 (1000) and 22 (234.56), so 1000 + 234.56 =
// 1234.56, which the form shows as "1.234,56" in LabelTotalParcela.
const char *const kParcelasDoTitulo
    = R"({"listHelper":[{"id":21,"valorParcela":1000,"totalBaixa":1000,)"
      R"("vencimento":"2025-03-05T00:00:00"},)"
      R"({"id":22,"valorParcela":234.56,"totalBaixa":234.56,)"
      R"("vencimento":"2025-04-05T00:00:00"}]})";

// AStep opens the payment-line dialog; AFazer acts in it once it shows, and closes it.
void noDialogoDaLinha(const std::function<void()> &AStep,
                      const std::function<void(TFormSubViewFormaBaixaFinanceira &)> &AFazer)
{
    // Set only inside the timer, after AFazer has run; the closing waitFor turns a dialog that
    // never showed into a failed expectation, not an abort, so the caller carries on.
    bool feito = false;
    QTimer watch;
    // The lambda captures watch, feito and AFazer by reference, all of which live on this
    // function's stack; the timer stops itself on success, and otherwise it is destroyed, and so
    // stopped, when the function returns.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Every widget is scanned on each tick; the dynamic_cast keeps only line dialogs, and the
        // visibility check skips one that exists but is not yet shown.
        for (QWidget *widget : QApplication::allWidgets())
            if (auto *dialog = dynamic_cast<TFormSubViewFormaBaixaFinanceira *>(widget);
                dialog && dialog->LayoutBackground && dialog->LayoutBackground->isVisible()) {
                // Stopped before AFazer runs, so a later tick cannot call AFazer a second time on
                // the dialog it is closing if AFazer lets events run.
                watch.stop();
                AFazer(*dialog);
                feito = true;
                return;
            }
    });
    // Started before AStep, so polling already runs if the dialog is shown while AStep is still in
    // progress.
    watch.start(10);
    AStep();
    EXPECT_TRUE(waitFor([&] { return feito; }));
}

// Instalments 21 (1.000,00) and 22 (234,56) of a receivable title.
class SubViewBaixaFinanceiraTest : public ::testing::Test
{
protected:
    // Routes are registered before the login and the form, since both use the connection; later
    // backend.on calls for the same route replace the reply, which the settlement tests rely on
    // when they switch the POST between failure and success.
    void SetUp() override
    {
        backend.on("GET", "/acesso", FakeReply::json(R"({"id":41,"nome":"ANA","login":"ana"})"));
        backend.on("GET", "/parcela-titulo/parcela-baixa", FakeReply::json(kParcelasDoTitulo));
        backend.on("POST", "/baixa-financeira", FakeReply::empty(200));
        // A line added through its dialog takes the account of its method, "CAIXA" (7).
        backend.on("GET",
                   "/usuario-forma-baixa-conta/conta/50",
                   FakeReply::json(R"({"id":3,"idConta":7,"listaFormaPagamento":50})"));
        backend.on("GET", "/conta/pesquisa/7", FakeReply::json(R"({"id":7,"descricao":"CAIXA"})"));
        // Any request without a route gets an empty 304 reply instead of going unanswered.
        backend.setFallback([](const RecordedRequest &) -> std::optional<FakeReply> {
            return FakeReply::empty(304);
        });
        fake.connection().Logar(QStringLiteral("ana"), QStringLiteral("d"));
        form.reset(TFormBase::Create<TFormSubViewBaixaFinanceira>());
        // Closing the form only counts into fechou, which the tests read to tell whether a
        // settlement closed it.
        form->ProcCloseForm = [this] { ++fechou; };
    }
    void TearDown() override
    {
        // The form goes first, then the wait for TUtils::RunningThreadCount to reach zero, so no
        // background request is still running when the backend and connection members are
        // destroyed.
        form.reset();
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    }

    // "R" marks a receivable title; the parameterised suite passes "A" and "D" as well.
    void preparar(const QString &ATipoTitulo = QStringLiteral("R"))
    {
        // The ids are the two in kParcelasDoTitulo, so the read returns one row for each.
        form->SetParcelasBaixa({ 21, 22 }, ATipoTitulo);
        form->PrepararBaixa();
        // ASSERT inside a void helper only leaves the helper; the two rows are the signal that the
        // read finished.
        ASSERT_TRUE(waitFor([this] { return linhas().size() == 2; }));
    }
    QList<TParcelaBaixaFrameAdapter *> linhas() const
    {
        // Only TParcelaBaixaFrameAdapter rows are collected; other controls in the scroll box are
        // skipped, and the order is that of controls().
        QList<TParcelaBaixaFrameAdapter *> rows;
        for (QWidget *control : form->VertScrollBoxParcelasBaixa->controls())
            if (auto *row = qobject_cast<TParcelaBaixaFrameAdapter *>(control))
                rows << row;
        return rows;
    }
    // The value the payment-line dialog proposes once AStep opens it; it is then closed.
    static QString propostaDoDialogo(const std::function<void()> &AStep)
    {
        QString proposto;
        noDialogoDaLinha(AStep, [&proposto](TFormSubViewFormaBaixaFinanceira &ADialogo) {
            // Read as displayed text, so the value keeps the form's formatting, for example
            // "1.034,56".
            proposto = ADialogo.EditValor->text();
            // Closing with SpeedButtonClose leaves without saving a line, so the proposal can be
            // read without changing the data set.
            ADialogo.SpeedButtonClose->click();
        });
        return proposto;
    }
    void linhaDe(double AValor)
    {
        // A cash line ("01", DINHEIRO) with account 7 and method 50, added through the presenter
        // without the dialog; BeginSave and EndSave must come as a pair for the line to be stored.
        form->FormaBaixaPresenter().BeginSave(
            EncodeDate(2025, 3, 1), 7, 50, QStringLiteral("01"), "DINHEIRO", "CAIXA", AValor);
        form->FormaBaixaPresenter().EndSave();
    }

    // "Gerar Baixa" confirmed, and the body of the settlement it sent once it has said it is done.
    void gerarConfirmado(QJsonObject &ABody)
    {
        // The answer is queued before the click, since the confirmation question is asked during
        // it.
        dialogs.answerQuestion(kYes);
        // Two more messages are awaited from this count: the confirmation question and the message
        // reporting the outcome, after which the POST has been sent.
        const std::size_t antes = dialogs.messages().size();
        // Guard turns a refusal thrown by the click into a shown message instead of letting it
        // escape the test.
        TDravikHandleException::Guard([this] { form->RectangleBotaoGerarBaixaClick(); });
        ASSERT_TRUE(waitFor([&] { return dialogs.messages().size() >= antes + 2; }))
            << dialogs.messageTexts().join(u'|').toStdString();
        const auto request = backend.last("POST", "/baixa-financeira");
        ASSERT_TRUE(request);
        // A body that is not a JSON object parses to an empty object, so later lookups find
        // nothing instead of throwing.
        ABody = QJsonDocument::fromJson(QByteArray::fromStdString(request->body)).object();
    }

    // Declaration order matters: backend is built before fake, which takes it, and form, declared
    // last, is destroyed before both.
    ApplicationGuard application;
    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormSubViewBaixaFinanceira> form;
    int fechou = 0;
};

TEST_F(SubViewBaixaFinanceiraTest, NoInstalmentIsRefusedToTheCaller)
{
    // No instalments were marked, so PrepararBaixa refuses; FailureOf yields the message with its
    // "WARNING:" kind prefix, and no read is sent.
    EXPECT_EQ(FailureOf([&] { form->PrepararBaixa(); }),
              QStringLiteral("WARNING:Não existe(m) parcela(s) selecionada(s)."));
    EXPECT_TRUE(backend.requests("GET", "/parcela-titulo/parcela-baixa").empty());
}

TEST_F(SubViewBaixaFinanceiraTest, TheMarkedInstalmentsAreReadAndTheNextLineProposesTheRest)
{
    preparar();
    const auto request = backend.last("GET", "/parcela-titulo/parcela-baixa");
    ASSERT_TRUE(request);
    // The marked ids are posted as the listHelper array of the read request.
    EXPECT_EQ(request->body, R"({"listHelper":[21,22]})");
    EXPECT_EQ(form->LabelTotalParcela->text(), QStringLiteral("1.234,56"));
    linhaDe(200);
    // A 200 line against a total of 1234.56 leaves 1234.56 − 200 = 1034.56 unpaid, which the next
    // line's dialog must propose.
    EXPECT_EQ(form->LabelTotalFormaBaixa->text(), QStringLiteral("200,00"));

    EXPECT_EQ(propostaDoDialogo([this] { form->SpeedButtonAddFormaBaixaClick(); }),
              QStringLiteral("1.034,56"));

    // Removing the only line puts its total back.
    form->FormaBaixaPresenter().DataSetInfo().First();
    form->FormaBaixaPresenter().Delete(
        form->FormaBaixaPresenter().DataSetInfo().FieldByName("ID_REGISTRO")->AsLargeInt());
    EXPECT_EQ(form->LabelTotalFormaBaixa->text(), QStringLiteral("0,00"));
}

// "+" pressed while the marked instalments are still being read waits for them, as "Gerar Baixa"
// does: the dialog proposes their whole total, never 0,00.
TEST_F(SubViewBaixaFinanceiraTest, PlusPressedWhileTheInstalmentsAreReadProposesTheirTotal)
{
    // HeldReply keeps the instalment reply back until release(), so the rows are still missing
    // when "+" is pressed.
    HeldReply lenta(
        backend, "GET", "/parcela-titulo/parcela-baixa", FakeReply::json(kParcelasDoTitulo));
    form->show();
    form->SetParcelasBaixa({ 21, 22 }, QStringLiteral("R"));
    form->PrepararBaixa();
    // Waits only until the read has been sent and is being held.
    ASSERT_TRUE(
        waitFor([this] { return backend.count("GET", "/parcela-titulo/parcela-baixa") == 1; }));
    // The instalments come in once "+" is under way.
    const TNotifyEvent mais = form->SpeedButtonAddFormaBaixa->OnClick;
    form->SpeedButtonAddFormaBaixa->OnClick = [this, mais, &lenta](QObject *ASender) {
        // The form is the context object, so the queued release is dropped if the form is gone;
        // lenta outlives the call because it belongs to the test body.
        QTimer::singleShot(0, form.get(), [&lenta] { lenta.release(); });
        mais(ASender);
    };
    EXPECT_EQ(propostaDoDialogo([this] { clickAsTheClerk(form->SpeedButtonAddFormaBaixa); }),
              QStringLiteral("1.234,56"));
    EXPECT_EQ(form->LabelTotalParcela->text(), QStringLiteral("1.234,56"));
}

TEST_F(SubViewBaixaFinanceiraTest, ChangingTheDateAsksAndNoPutsBackToday)
{
    // Answering "Não" must undo the change; Date() is today, the date the form starts on.
    dialogs.answerQuestion(kNo);
    form->DateEditDataBaixa->setDate(EncodeDate(2025, 3, 1));
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("QUESTION:Realmente deseja alterar a data de baixa?") });
    EXPECT_EQ(form->DateEditDataBaixa->date(), Date());
}

// A settlement date typed over today's, as the clerk reaches it with Tab: asked once, when the
// date is whole, never for each key nor for the focus going and coming back; the same date typed
// again is no change to ask about.
TEST_F(SubViewBaixaFinanceiraTest, ADateTypedOverTodaysAsksOnceWhenItIsWhole)
{
    TDateEdit *data = form->DateEditDataBaixa;
    // Yesterday as eight digits with no separators; typing the first seven leaves the date
    // incomplete, and the eighth completes it.
    const QString ontem = FormatDateTime(QStringLiteral("ddmmyyyy"), Date() - 1.0);
    // Focus events are sent straight to the edit, so it sees Tab and Backtab focus changes without
    // real window focus.
    const auto focar = [data](QEvent::Type AType, Qt::FocusReason AReason) {
        QFocusEvent focus(AType, AReason);
        QApplication::sendEvent(data, &focus);
    };
    const QString pergunta = QStringLiteral("QUESTION:Realmente deseja alterar a data de baixa?");
    // "Sim" is queued so the completed date is kept.
    dialogs.answerQuestion(kYes);
    focar(QEvent::FocusIn, Qt::TabFocusReason);
    typeText(data, ontem.left(7));
    EXPECT_EQ(dialogs.messageTexts(), QStringList {}) << "asked before the date was whole";
    typeText(data, ontem.mid(7));
    EXPECT_EQ(dialogs.messageTexts(), QStringList { pergunta });
    EXPECT_EQ(data->date(), Date() - 1.0);

    // The second pass goes out and back with Backtab and types the same date again: no question,
    // and the date is unchanged.
    dialogs.clearMessages();
    focar(QEvent::FocusOut, Qt::TabFocusReason);
    focar(QEvent::FocusIn, Qt::BacktabFocusReason);
    typeText(data, ontem);
    EXPECT_EQ(dialogs.messageTexts(), QStringList {});
    EXPECT_EQ(data->date(), Date() - 1.0);
}

TEST_F(SubViewBaixaFinanceiraTest, AWithdrawnInstalmentLeavesWithoutARequest)
{
    preparar();
    // Earlier requests are cleared so the check below sees only what the withdrawal sent.
    backend.clearRequests();
    // Withdrawing asks for confirmation; "Sim" lets instalment 21 go.
    dialogs.answerQuestion(kYes);
    linhas().at(0)->SpeedButtonRetirar->click();
    EXPECT_TRUE(backend.requests().empty());
    ASSERT_EQ(linhas().size(), 1);
    // TagString holds the instalment id, so the remaining row is 22, and the total drops to its
    // 234,56.
    EXPECT_EQ(linhas().at(0)->TagString, QStringLiteral("22"));
    EXPECT_EQ(form->LabelTotalParcela->text(), QStringLiteral("234,56"));
    EXPECT_FALSE(linhas().at(0)->SpeedButtonRemover->isVisibleTo(linhas().at(0)));
}

TEST_F(SubViewBaixaFinanceiraTest, ASettlementClosesTheDialogAndAFailureKeepsBothLists)
{
    preparar();
    // 1234.56 equals the instalment total, so the line passes the totals check and the settlement
    // reaches the POST.
    linhaDe(1234.56);
    // The POST now fails with a 400 carrying a warning text, which the form must show as it is.
    backend.on("POST", "/baixa-financeira", FakeReply::text("WARNING:Parcela já baixada.", 400));
    const auto gerar = [this](int AResposta) {
        dialogs.answerQuestion(AResposta);
        const std::size_t antes = dialogs.messages().size();
        TDravikHandleException::Guard([this] { form->RectangleBotaoGerarBaixaClick(); });
        // Only a "Sim" sends anything; after "Não" there is no outcome message to wait for.
        if (AResposta == kYes) {
            ASSERT_TRUE(waitFor([&] { return dialogs.messages().size() >= antes + 2; }));
        }
    };
    gerar(kNo);
    EXPECT_EQ(backend.count("POST", "/baixa-financeira"), 0u);
    gerar(kYes);
    EXPECT_EQ(dialogs.messageTexts().last(), QStringLiteral("WARNING:Parcela já baixada."));
    // After the failure nothing is marked as settled, the form stays open, and both the instalment
    // rows and the payment line are kept for another try.
    EXPECT_FALSE(form->BaixaRealizada());
    EXPECT_EQ(fechou, 0);
    EXPECT_EQ(linhas().size(), 2);
    EXPECT_EQ(form->FormaBaixaPresenter().DataSetInfo().RecordCount(), 1);

    // Replaces the failing reply, so the next try succeeds with the same data.
    backend.on("POST", "/baixa-financeira", FakeReply::empty(200));
    gerar(kYes);
    EXPECT_EQ(dialogs.messageTexts().last(), kSuccess);
    EXPECT_TRUE(form->BaixaRealizada());
    // A successful settlement closes the form once through ProcCloseForm.
    EXPECT_EQ(fechou, 1);
    const auto request = backend.last("POST", "/baixa-financeira");
    ASSERT_TRUE(request);
    const QJsonObject body
        = QJsonDocument::fromJson(QByteArray::fromStdString(request->body)).object();
    // One movement per instalment, two here, and the line carries idContaEntrada 7, the account
    // linhaDe gave it.
    EXPECT_EQ(body["movimentacaoFinanceiras"].toObject()["listHelper"].toArray().size(), 2);
    EXPECT_EQ(body["formaBaixaFinanceiras"]
                  .toObject()["listHelper"]
                  .toArray()
                  .at(0)
                  .toObject()["idContaEntrada"],
              QJsonValue(7));
}

// The payment lines against "Total para Baixa" and the settlement date ------------------------

TEST_F(SubViewBaixaFinanceiraTest, LinesThatDoNotPayTheTotalAreRefusedBeforeAnyQuestion)
{
    preparar();
    linhaDe(200);
    // No answer is queued: the warning comparing 200,00 with 1.234,56 must come before any
    // question, so the message list holds only it.
    TDravikHandleException::Guard([this] { form->RectangleBotaoGerarBaixaClick(); });
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:O Total das Formas de Baixa (200,00) é "
                                           "diferente do Total para Baixa (1.234,56).") });
    EXPECT_EQ(backend.count("POST", "/baixa-financeira"), 0u);
    EXPECT_EQ(fechou, 0);
}

// One line kind against one title kind, with the message it must produce.
struct LinhaCase
{
    // Used as the instance's test name and as its printed form.
    const char *Name;
    const char *TipoTitulo;
    const char *Codigo;
    // Only used on the issued-cheque branch, a "02" line on a title that is not "R".
    const char *NumeroCheque; // the issued cheque's number (any title but a receivable one)
    // Unless empty, the single message the click must show instead of the confirmation.
    QString Aviso; // empty: the line goes, and the confirmation is asked
    std::int64_t Conta = 7; // the line's account (0: none chosen)
};

// gtest calls this to print the parameter, so failure output names the case instead of dumping its
// bytes.
void PrintTo(const LinhaCase &ACase, std::ostream *AOut)
{
    *AOut << ACase.Name;
}

class LinhaTipoTituloTest : public SubViewBaixaFinanceiraTest,
                            public ::testing::WithParamInterface<LinhaCase>
{
};

// Whatever the title's kind, a line the settlement body cannot carry for it is refused before
// anything is asked: sent, its instalments would be settled without it.
TEST_P(LinhaTipoTituloTest, ALineTheBodyCannotCarryIsRefusedBeforeAnyQuestion)
{
    const LinhaCase &c = GetParam();
    const QString tipo = QString::fromLatin1(c.TipoTitulo);
    const QString codigo = QString::fromLatin1(c.Codigo);
    // The title kind decides which checks the form applies to the line below.
    preparar(tipo);
    TFormaBaixaFinanceiraPresenter &formas = form->FormaBaixaPresenter();
    // The method description is "FORMA " followed by the code, which is what semContaDoTipo puts
    // into its expected text.
    formas.BeginSave(
        EncodeDate(2025, 3, 1), c.Conta, 50, codigo, "FORMA " + codigo, "CAIXA", 1234.56);
    // A cheque line on a receivable title takes received-cheque data; on other kinds it takes an
    // issued cheque with the case's number; codes other than "01" and "02" take card data.
    if (codigo == u"02" && tipo == u"R")
        formas.PostChequeRecebimento(
            3, "1234", "5678", "99", EncodeDate(2025, 3, 1), EncodeDate(2025, 4, 1), "MARIA");
    else if (codigo == u"02")
        formas.PostChequePegamento(
            QString::fromLatin1(c.NumeroCheque), EncodeDate(2025, 4, 1), QString());
    else if (codigo != u"01")
        formas.PostCartao("4111111111111111", "MARIA", "12345678909", "12/2030", "123");
    // EndSave closes the BeginSave above, so the line is stored whatever data it was given.
    formas.EndSave();

    // "Não" ends a line that passes at the confirmation, so no case ever posts.
    dialogs.answerQuestion(kNo);
    TDravikHandleException::Guard([this] { form->RectangleBotaoGerarBaixaClick(); });

    const QString confirma
        = QStringLiteral("QUESTION:Confirma gerar a(s) baixa(s) da(s) parcela(s)?");
    // Exactly one message: the case's warning, or the confirmation when Aviso is empty.
    EXPECT_EQ(dialogs.messageTexts(), QStringList { c.Aviso.isEmpty() ? confirma : c.Aviso });
    EXPECT_EQ(backend.count("POST", "/baixa-financeira"), 0u);
}

const QString kCartao = QStringLiteral("WARNING:Preencha corretamente as informações.");
const QString kSemNumero
    = QStringLiteral("WARNING:Campo Número Cheque não está preenchido corretamente.");
// Expected for the receivable cash case whose Conta is 0, meaning no account chosen.
const QString kSemConta = QStringLiteral("WARNING:Campo Conta Movimentação não preenchido.");

// A plain or PIX line of a loose title ("A") would book its money in no account.
QString semContaDoTipo(const char *ACodigo)
{
    // %1 takes the code, so the text names "FORMA 01" or "FORMA 05", as BeginSave described the
    // line.
    return QStringLiteral("WARNING:A forma da movimentação FORMA %1 não pode ser lançada em conta "
                          "em um título do tipo A.")
        .arg(QLatin1String(ACodigo));
}

// Read with LinhaCase: a cheque on a loose title passes only with its number "123", a payable
// cheque without a number is refused with kSemNumero, and a receivable cheque needs no issued
// number because it takes received-cheque data instead.
INSTANTIATE_TEST_SUITE_P(
    TitleKinds,
    LinhaTipoTituloTest,
    ::testing::Values(LinhaCase { "LooseDebitCard", "A", "04", "", kCartao },
                      LinhaCase { "LooseCreditCard", "A", "03", "", kCartao },
                      LinhaCase { "LooseChequeWithoutNumber", "A", "02", "", kSemNumero },
                      LinhaCase { "LooseChequeWithNumber", "A", "02", "123", QString() },
                      LinhaCase { "LooseCash", "A", "01", "", semContaDoTipo("01") },
                      LinhaCase { "LoosePix", "A", "05", "", semContaDoTipo("05") },
                      LinhaCase { "ReceivableCashWithoutAccount", "R", "01", "", kSemConta, 0 },
                      LinhaCase { "PayableCash", "D", "01", "", QString() },
                      LinhaCase { "PayableDebitCard", "D", "04", "", kCartao },
                      LinhaCase { "PayableChequeWithoutNumber", "D", "02", "", kSemNumero },
                      LinhaCase { "ReceivableDebitCard", "R", "04", "", QString() },
                      LinhaCase {
                          "ReceivableChequeWithoutAnIssuedNumber", "R", "02", "", QString() }),
    [](const auto &info) { return std::string(info.param.Name); });

// The date chosen in "Data Baixa" is each new line's date, and so the settlement's.
// A settlement date typed in part dates no line: adding one is refused naming the field, and
// the line's dialog does not open.
TEST_F(SubViewBaixaFinanceiraTest, ASettlementDateTypedInPartIsRefusedBeforeALineIsAdded)
{
    preparar();
    form->DateEditDataBaixa->setFocus();
    form->DateEditDataBaixa->selectAll();
    // "0503" typed over the selected date leaves it partial, so holdsInvalidDate must hold before
    // the add is tried.
    typeText(form->DateEditDataBaixa, QStringLiteral("0503"));
    ASSERT_TRUE(form->DateEditDataBaixa->holdsInvalidDate());
    // Messages caused by typing are dropped, so only the refusal is compared.
    dialogs.clearMessages();

    bool abriu = false;
    QTimer watch;
    // Records whether any line dialog became visible and closes it through ExecuteProcCloseForm,
    // so a dialog that did open cannot block the test.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::allWidgets())
            if (auto *dialog = dynamic_cast<TFormSubViewFormaBaixaFinanceira *>(widget);
                dialog && dialog->LayoutBackground && dialog->LayoutBackground->isVisible()) {
                abriu = true;
                dialog->ExecuteProcCloseForm();
                return;
            }
    });
    watch.start(10);
    form->SpeedButtonAddFormaBaixa->click();
    // Stopped once the click returns; by then any dialog the click opened would have been seen.
    watch.stop();

    EXPECT_FALSE(abriu);
    EXPECT_EQ(
        dialogs.messageTexts(),
        QStringList { QStringLiteral("WARNING:O campo Data Baixa não possui um valor válido.") });
    // The refusal leaves the presenter without a line.
    EXPECT_EQ(form->FormaBaixaPresenter().DataSetInfo().RecordCount(), 0);
}

TEST_F(SubViewBaixaFinanceiraTest, TheChosenSettlementDateDatesEachNewLine)
{
    // The line's default method, "01", found by its code.
    backend.on("GET",
               "/lista-sistema/pesquisa/0",
               FakeReply::json(R"({"id":50,"codigo":"01","descricao":"DINHEIRO"})"));
    preparar();
    const TDateTime ontem = Date() - 1.0;
    dialogs.answerQuestion(kYes);
    // "Sim" keeps yesterday in "Data Baixa" before the line's dialog is opened.
    form->DateEditDataBaixa->setDate(ontem);

    TDateTime proposta;
    noDialogoDaLinha([this] { form->SpeedButtonAddFormaBaixa->click(); },
                     [&proposta](TFormSubViewFormaBaixaFinanceira &ADialogo) {
                         proposta = ADialogo.DateEditData->date();
                         // Gravar saves the line with the values the dialog proposed.
                         ADialogo.RectangleButtonGravarClick();
                     });
    EXPECT_EQ(proposta, ontem);
    TMemTable &linhas = form->FormaBaixaPresenter().DataSetInfo();
    ASSERT_EQ(linhas.RecordCount(), 1);
    linhas.First();
    EXPECT_EQ(linhas.FieldByName("DATA")->AsDateTime(), ontem);

    QJsonObject body;
    ASSERT_NO_FATAL_FAILURE(gerarConfirmado(body));
    // Every movement posted must carry the same data value as the payment line.
    const QJsonValue data
        = body["formaBaixaFinanceiras"].toObject()["listHelper"].toArray().at(0).toObject()["data"];
    for (const QJsonValue &movimento :
         body["movimentacaoFinanceiras"].toObject()["listHelper"].toArray())
        EXPECT_EQ(movimento.toObject()["data"], data);
}

// Adds a line through its dialog, as the clerk does: the whole that is left, on the date the
// dialog proposes.
void adicionarLinha(TFormSubViewBaixaFinanceira &AForm)
{
    // AStep opens the dialog with "+", and the dialog is saved untouched, so the line takes the
    // remaining total and the proposed date.
    noDialogoDaLinha(
        [&AForm] { AForm.SpeedButtonAddFormaBaixa->click(); },
        [](TFormSubViewFormaBaixaFinanceira &ADialogo) { ADialogo.RectangleButtonGravarClick(); });
}

// A line added first takes "Data Baixa" (today). The date changed afterwards: answered "Não", it
// stays today with the line; emptied, the settlement is refused naming the field before any
// question; set to yesterday and confirmed, the line takes it, and the settlement posts every
// movement and the line on the date shown.
TEST_F(SubViewBaixaFinanceiraTest, TheDatePostedIsTheSettlementDateShownWhenTheLinesWereAdded)
{
    backend.on("GET",
               "/lista-sistema/pesquisa/0",
               FakeReply::json(R"({"id":50,"codigo":"01","descricao":"DINHEIRO"})"));
    preparar();
    adicionarLinha(*form);
    TMemTable &linhas = form->FormaBaixaPresenter().DataSetInfo();
    ASSERT_EQ(linhas.RecordCount(), 1);
    // Positions on the only line before reading it, since the data set's cursor may have moved.
    const auto dataDaLinha = [&linhas] {
        linhas.First();
        return linhas.FieldByName("DATA")->AsDateTime();
    };
    ASSERT_EQ(dataDaLinha(), Date());

    dialogs.clearMessages();
    dialogs.answerQuestion(kNo);
    // Two days back, answered "Não": both "Data Baixa" and the line already added stay on today.
    form->DateEditDataBaixa->setDate(Date() - 2.0);
    EXPECT_EQ(form->DateEditDataBaixa->date(), Date());
    EXPECT_EQ(dataDaLinha(), Date());

    form->DateEditDataBaixa->setFocus();
    form->DateEditDataBaixa->selectAll();
    // Backspace over the selected date empties the edit.
    pressKey(form->DateEditDataBaixa, Qt::Key_Backspace);
    ASSERT_TRUE(form->DateEditDataBaixa->isEmpty());
    dialogs.clearMessages();
    // The empty date is refused, naming the field, before the confirmation, and nothing is posted.
    TDravikHandleException::Guard([this] { form->RectangleBotaoGerarBaixaClick(); });
    EXPECT_EQ(
        dialogs.messageTexts(),
        QStringList { QStringLiteral("WARNING:O campo Data Baixa não possui um valor válido.") });
    EXPECT_EQ(backend.count("POST", "/baixa-financeira"), 0u);

    const TDateTime ontem = Date() - 1.0;
    dialogs.clearMessages();
    dialogs.answerQuestion(kYes);
    // Accepted this time, so the line already added moves to yesterday with "Data Baixa".
    form->DateEditDataBaixa->setDate(ontem);
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("QUESTION:Realmente deseja alterar a data de baixa?") });
    EXPECT_EQ(dataDaLinha(), ontem);

    QJsonObject body;
    ASSERT_NO_FATAL_FAILURE(gerarConfirmado(body));
    // Only the first ten characters are compared, so any time part after the date does not matter.
    const QString dia = FormatDateTime(QStringLiteral("yyyy-mm-dd"), ontem);
    const QJsonArray formasPostadas
        = body["formaBaixaFinanceiras"].toObject()["listHelper"].toArray();
    ASSERT_EQ(formasPostadas.size(), 1);
    EXPECT_EQ(formasPostadas.at(0).toObject()["data"].toString().left(10), dia);
    const QJsonArray movimentos
        = body["movimentacaoFinanceiras"].toObject()["listHelper"].toArray();
    // Two movements, one per marked instalment, each on yesterday like the line.
    ASSERT_EQ(movimentos.size(), 2);
    for (const QJsonValue &movimento : movimentos)
        EXPECT_EQ(movimento.toObject()["data"].toString().left(10), dia);
}

// The marked instalments could not be read: nothing is settled, whatever the clerk answers, and
// the dialog stays open as it was.
TEST_F(SubViewBaixaFinanceiraTest, WhenTheInstalmentsCouldNotBeReadNothingIsSettled)
{
    // A 500 on the instalment read makes the form show the error and build no rows.
    backend.on("GET",
               "/parcela-titulo/parcela-baixa",
               FakeReply::text("ERROR:Falha ao ler as parcelas.", 500));
    form->SetParcelasBaixa({ 21, 22 }, QStringLiteral("R"));
    form->PrepararBaixa();
    // Waits both for the error message and for the background read to finish, so the form's state
    // is final.
    ASSERT_TRUE(waitFor(
        [this] { return !dialogs.messages().empty() && TUtils::RunningThreadCount() == 0; }));
    ASSERT_TRUE(linhas().isEmpty());

    dialogs.clearMessages();
    // Every question is answered "Sim", so a refusal cannot come from an answer.
    dialogs.answerAllQuestions(kYes);
    TDravikHandleException::Guard([this] { form->RectangleBotaoGerarBaixaClick(); });
    ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    // With no rows the refusal is the missing-instalment warning, with a CRLF inside its text, and
    // nothing is settled or closed.
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Para gravar o registro, é necessário que "
                                           "exista\r\npelo menos uma informação de parcela.") });
    EXPECT_EQ(backend.count("POST", "/baixa-financeira"), 0u);
    EXPECT_FALSE(form->BaixaRealizada());
    EXPECT_EQ(fechou, 0);
}

// A received cheque whose number is past what the number holds is refused in its line's dialog,
// naming the field: no line is kept. Typed again, the settlement sends that number, never 0.
TEST_F(SubViewBaixaFinanceiraTest, AChequeNumberPastItsRangeIsRefusedAndTheOneTypedAgainIsSent)
{
    // The default lookup (0) and the lookup of method 51 give the same cheque reply, so the
    // dialog's method is a cheque whichever way it is read.
    const FakeReply cheque = FakeReply::json(R"({"id":51,"codigo":"02","descricao":"CHEQUE"})");
    backend.on("GET", "/lista-sistema/pesquisa/0", cheque);
    backend.on("GET", "/lista-sistema/pesquisa/51", cheque);
    // The cheque's method takes the account "CAIXA" (7), as the cash method does.
    backend.on("GET",
               "/usuario-forma-baixa-conta/conta/51",
               FakeReply::json(R"({"id":4,"idConta":7,"listaFormaPagamento":51})"));
    preparar();

    QStringList recusas;
    // Starts at 99 so the expectation fails if the handler never ran.
    std::size_t linhasRecusadas = 99;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::allWidgets())
            if (auto *dialog = dynamic_cast<TFormSubViewFormaBaixaFinanceira *>(widget);
                dialog && dialog->LayoutBackground && dialog->LayoutBackground->isVisible()) {
                watch.stop();
                // The method is set by typing "02" into the control the presenter finds as
                // EditListaFormaPagamento, as the clerk would choose it.
                form->FormaBaixaPresenter()
                    .FindItemControl(QStringLiteral("EditListaFormaPagamento"))
                    ->SetValueTyped(QStringLiteral("02"));
                // 3000000000 is above 2147483647, the signed 32-bit maximum; the dialog must
                // refuse it and keep no line.
                typeText(dialog->EditNumeroChequeRecebimento, QStringLiteral("3000000000"));
                dialogs.clearMessages();
                dialog->RectangleButtonGravarClick();
                // Messages and line count are captured right after the first Gravar, before the
                // number is typed again.
                recusas = dialogs.messageTexts();
                linhasRecusadas = form->FormaBaixaPresenter().DataSetInfo().RecordCount();
                // Cleared first so "1234" replaces the refused digits instead of being appended to
                // them.
                dialog->EditNumeroChequeRecebimento->clear();
                typeText(dialog->EditNumeroChequeRecebimento, QStringLiteral("1234"));
                dialog->RectangleButtonGravarClick();
                return;
            }
    });
    watch.start(10);
    form->SpeedButtonAddFormaBaixa->click();
    EXPECT_EQ(recusas, QStringList { "WARNING:O campo Número Cheque não possui um valor válido." });
    EXPECT_EQ(linhasRecusadas, 0u);
    ASSERT_EQ(form->FormaBaixaPresenter().DataSetInfo().RecordCount(), 1);

    QJsonObject body;
    ASSERT_NO_FATAL_FAILURE(gerarConfirmado(body));
    const QJsonArray cheques = body["chequeRecebimentos"].toObject()["listHelper"].toArray();
    ASSERT_EQ(cheques.size(), 1);
    // The posted cheque carries 1234, the number typed the second time.
    EXPECT_EQ(cheques.at(0).toObject()["chequeRecebimento"].toObject()["numero"].toInt(), 1234);
}

// The title window of the stand-in back end: title 1201 is a receivable of three open
// instalments of 100,00 (1202 to 1204).
class TitleWindowSettlementTest
    : public RegistrationWindowFixture<TFormCadastroTitulo, TTituloFrameAdapter>
{
protected:
    // The base fixture is given the form's class name and the "/titulo/complex" route.
    TitleWindowSettlementTest()
        : RegistrationWindowFixture("TFormCadastroTitulo", "/titulo/complex")
    { }
    void SetUp() override
    {
        // The logged company id is set before the base SetUp builds the window.
        TApplicationZunta::GetInstance().EmpresaLogado().Id = 1;
        RegistrationWindowFixture::SetUp();
    }
    TTituloFrameAdapter *linha(std::int64_t AIdParcela) const
    {
        // Matches a frame by IdParcelaTitulo; nullptr when no frame has that instalment.
        for (TTituloFrameAdapter *frame : frames())
            if (frame->IdParcelaTitulo == AIdParcela)
                return frame;
        return nullptr;
    }
};

TEST_F(TitleWindowSettlementTest, TwoMarkedInstalmentsAreSettledAndTheListIsReadAgain)
{
    search();
    // Both rows must exist before their checkboxes are clicked through the pointers.
    ASSERT_TRUE(linha(1202) && linha(1203));
    linha(1202)->CheckBoxMarcar->click();
    linha(1203)->CheckBoxMarcar->click();
    // GET "/titulo" count before the settlement, so the last check proves the list was read again.
    const std::size_t leituras = demo.backend().count("GET", "/titulo");

    // Played once the dialog shows its two instalments: one line of the whole, then Gerar Baixa.
    QStringList mostradas;
    QString total;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::allWidgets()) {
            auto *dialog = dynamic_cast<TFormSubViewBaixaFinanceira *>(widget);
            // Skips dialogs not yet visible or still holding fewer than two controls, meaning the
            // instalment rows are not yet in.
            if (!dialog || !dialog->LayoutBackground || !dialog->LayoutBackground->isVisible()
                || dialog->VertScrollBoxParcelasBaixa->controls().size() < 2)
                continue;
            watch.stop();
            for (QWidget *control : dialog->VertScrollBoxParcelasBaixa->controls())
                if (auto *row = qobject_cast<TParcelaBaixaFrameAdapter *>(control))
                    mostradas << row->TagString;
            total = dialog->LabelTotalParcela->text();
            // One 200 line, today, on account 1050 "CAIXA GERAL": 2 × 100,00 covers both marked
            // instalments.
            dialog->FormaBaixaPresenter().BeginSave(
                Date(), 1050, 50, QStringLiteral("01"), "DINHEIRO", "CAIXA GERAL", 200);
            dialog->FormaBaixaPresenter().EndSave();
            dialogs.answerQuestion(kYes);
            TDravikHandleException::Guard([dialog] { dialog->RectangleBotaoGerarBaixaClick(); });
            return;
        }
    });
    watch.start(10);
    // The registration window opens the settlement dialog for the marked instalments; the timer
    // above plays the clerk's part.
    form->RectangleBaixaFinanceira->click();
    // Waits until the settlement's requests and the reread of the list have finished.
    ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));

    EXPECT_EQ(mostradas, (QStringList { "1202", "1203" }));
    EXPECT_EQ(total, QStringLiteral("200,00"));
    const auto request = demo.backend().last("POST", "/baixa-financeira");
    ASSERT_TRUE(request);
    const QJsonObject body
        = QJsonDocument::fromJson(QByteArray::fromStdString(request->body)).object();
    const QJsonArray movimentos
        = body["movimentacaoFinanceiras"].toObject()["listHelper"].toArray();
    ASSERT_EQ(movimentos.size(), 2);
    // Movements follow the order in which the instalments were marked, 1202 then 1203.
    EXPECT_EQ(movimentos.at(0).toObject()["idParcelaTitulo"], QJsonValue(1202));
    EXPECT_EQ(movimentos.at(1).toObject()["idParcelaTitulo"], QJsonValue(1203));
    EXPECT_EQ(
        dialogs.messageTexts(),
        (QStringList { "QUESTION:Confirma gerar a(s) baixa(s) da(s) parcela(s)?", kSuccess }));
    // More GET "/titulo" requests than before the settlement show the window reread its list after
    // the dialog closed.
    EXPECT_GT(demo.backend().count("GET", "/titulo"), leituras);
}

} // namespace
} // namespace receipts_app_view_sub_baixafinanceira
