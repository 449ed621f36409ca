/*
 * Drives the financial-cancellation window against a scripted back end and scripted dialogs, and
 * checks which messages appear, in which order, and what batch body is posted. SetUp registers
 * fake replies for access, permissions, the lookup of contract 7 and the batch route, logs in and
 * shows a test main window. TearDown waits for worker threads, drops the window, resets the
 * application instance and flushes deferred deletes before the main window goes. A window is
 * either created on its own and bound to contract 7 with ExecuteAndDisableControl, or opened from
 * the menu and docked. A modal window runs inside host, whose timer fails the test if the
 * container stays open. A parameterised suite covers the refusals of the competence range.
 */
#include "App.View.CancelamentoFinanceiro.h"

#include "App.Base.Presenter.Of.h"
#include "App.Lib.Application.h"
#include "App.Lib.Exception.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.Pesquisa.Catalogo.h"
#include "App.Presenter.CancelamentoFinanceiro.h"
#include "App.Service.Contrato.h"
#include "Common.Dto.Contrato.h"
#include "Common.Entity.Contrato.h"
#include "Common.Lib.Utils.h"

#include "Edit.h"
#include "Events.h"
#include "Memo.h"
#include "Shapes.h"

#include "support/FakeConnection.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

// Expected dialog texts keep their type prefix (WARNING:, QUESTION:) because that is how the
// scripted dialogs record them; this warning and then kConfirma come before any batch is sent.
const QString kAviso = QStringLiteral(
    "WARNING:ATENÇÃO: As parcelas baixadas serão estornadas. \r\nCaso as parcelas abertas tenham "
    "vinculação API, elas serão canceladas na integração financeira de API.");
const QString kConfirma = QStringLiteral("QUESTION:Confirma gerar cancelamento do financeiro?");
const QString kTodos = QStringLiteral(
    "QUESTION:Nenhum contrato ou carteira informado: serão canceladas as parcelas de todos os "
    "contratos nas competências informadas. Confirma?");
const QString kCompetenciaInvalida = QStringLiteral(
    "WARNING:O campo Competência Inicial ou Competência Final não possui um valor válido.");
const QString kOrdem = QStringLiteral(
    "Data de Competência Inicial não pode ser maior que a Data de Competência Final!");
// SetUp answers this route with an empty 200, and tests count posts to it to prove that nothing
// was sent.
const char *const kLote = "/cancelamento-financeiro/complex";

// The contract presenter as far as the contract lookup needs it, until the real one is linked.
class TContratoPresenterTeste final
    : public TCadastroPresenterOf<TContratoEntity, TContratoDto, TContratoService>,
      public IPesquisaContratoPresenter
{
public:
    TContratoPresenterTeste()
        : TCadastroPresenterOf(QStringLiteral("TContratoPresenter"), { { "TITULAR", 100 } })
    { }
    // The active-only filter is accepted and ignored; none of these tests depend on it.
    void SetFiltrarApenasAtivo(bool) override { }
};

// Builds the form-permission reply with every right true except "movimentar", the one under test;
// permissao(false) ends in "movimentar":false,"visualizar":true}.
std::string permissao(bool AMovimentar)
{
    return std::string(R"({"id":0,"inserir":true,"editar":true,"remover":true,"movimentar":)")
        + (AMovimentar ? "true" : "false") + R"(,"visualizar":true})";
}

class CancelamentoFinanceiroViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Pending events are processed first so that nothing queued earlier runs under this
        // fixture.
        waitIdle();
        // A failure of a click is shown as the program shows it.
        previousHandler = SetApplicationExceptionHandler(
            [](std::exception_ptr failure) { TDravikHandleException::Handle(failure); });
        // Not the administrator (id 1): the window's permissions come from the back end.
        backend.on("GET", "/acesso", FakeReply::json(R"({"id":2})"));
        // Movement is allowed by default; tests that need another reply register the same route
        // again before creating the window.
        backend.on("GET", "/form-permission", FakeReply::json(permissao(true)));
        // The window shows this "titular" in EditContrato once it is bound to contract 7.
        backend.on("GET",
                   "/contrato/pesquisa/7",
                   FakeReply::json(R"({"id":7,"codigo":1234,"titular":"MARIA DAS DORES"})"));
        backend.on("POST", kLote, FakeReply::empty(200));
        fake.connection().Logar(QStringLiteral("ana"), QStringLiteral("x"));
        // The main window is installed and shown before any test runs, so a window opened from the
        // menu has somewhere to dock.
        principal.reset(TFormBase::Create<TFormPrincipalTeste>());
        principal->Install();
        principal->show();
    }
    void TearDown() override
    {
        // Threads are awaited first so that no background reply arrives after the view is gone;
        // the view is then destroyed before the application instance is reset, and the main window
        // last.
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        view.reset();
        TApplicationZunta::ResetInstance();
        FlushDeletes();
        principal.reset();
        // The program's handler is swapped back only after everything this test created has been
        // torn down.
        SetApplicationExceptionHandler(previousHandler);
    }

    // A window of its own, as the contract window creates it.
    TFormViewCancelamentoFinanceiro &create()
    {
        // The fixture owns the created window, and reset replaces any earlier one.
        view.reset(TFormBase::Create<TFormViewCancelamentoFinanceiro>());
        return *view;
    }
    // The window opened from the menu, docked in the main window.
    TFormViewCancelamentoFinanceiro &openFromMenu()
    {
        TApplicationZunta &application = TApplicationZunta::GetInstance();
        // Opened with no parent, then found again by class name among the opened forms.
        application.OpenForm(nullptr, QStringLiteral("TFormViewCancelamentoFinanceiro"));
        auto *docked = dynamic_cast<TFormViewCancelamentoFinanceiro *>(
            application.FormOpened(QStringLiteral("TFormViewCancelamentoFinanceiro")));
        EXPECT_NE(docked, nullptr);
        // Usable once the clerk's permissions in it are in.
        EXPECT_TRUE(waitFor([docked] { return docked && !docked->IsOpening(); }));
        return *docked;
    }
    // Types the competences as the person does ("mm/yyyy", formatted on leaving).
    static void competencias(TFormViewCancelamentoFinanceiro &AView,
                             const QString &AInicial,
                             const QString &AFinal)
    {
        // Values go through the named item controls rather than the edits, so each control's own
        // handling of the value applies.
        AView.Presenter()
            .FindItemControl(QStringLiteral("EditCompetenciaInicial"))
            ->SetValueControl(AInicial);
        AView.Presenter()
            .FindItemControl(QStringLiteral("EditCompetenciaFinal"))
            ->SetValueControl(AFinal);
    }
    // Hosts the window in a container as the contract window does; `inside` runs once it shows.
    // A container left open fails the test and is closed.
    void host(TFormViewCancelamentoFinanceiro &AView, const std::function<void()> &inside)
    {
        // Execute blocks until the container closes, so a zero-delay single shot queues `inside`
        // to run inside that event loop.
        auto container = TFormContainer::New();
        container->SetModifyBackgroundApoio(false);
        container->SetFormView(&AView);
        // Either the click (a modal success) or `inside` itself must close the container, or the
        // safety timer does it after 5000 ms.
        QTimer::singleShot(0, container.get(), inside);
        TFormContainer *raw = container.get();
        QTimer safety;
        safety.setSingleShot(true);
        // The raw pointer is used as the connection's context, so the connection ends when the
        // container is destroyed.
        QObject::connect(&safety, &QTimer::timeout, raw, [raw] {
            ADD_FAILURE() << "the container was left open";
            raw->CloseForm();
        });
        safety.start(5000);
        container->Execute();
    }
    QJsonObject lastLote() const
    {
        // Parses the body of the last batch post; gives an empty object when nothing was posted.
        const auto post = backend.last("POST", kLote);
        return post ? QJsonDocument::fromJson(QByteArray::fromStdString(post->body)).object()
                    : QJsonObject();
    }

    FakeBackend backend;
    // Built on `backend`, which is declared before it, because members are initialised in
    // declaration order.
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    // Kept as a fixture member so the test presenter stays registered under "TContratoPresenter"
    // for the whole test.
    const TClassRegistration contratoPresenter {
        QStringLiteral("TContratoPresenter"),
        TPresenterFactory([]() -> std::unique_ptr<TBasePresenter> {
            return TBasePresenter::Create<TContratoPresenterTeste>();
        })
    };
    std::unique_ptr<TFormPrincipalTeste> principal;
    // Used only by create; a window from openFromMenu belongs to the application.
    std::unique_ptr<TFormViewCancelamentoFinanceiro> view;
    // Saved in SetUp and restored in TearDown.
    TApplicationExceptionHandler previousHandler;
};

TEST_F(CancelamentoFinanceiroViewTest, OpenedForAContractCancelsItsPeriodAndCloses)
{
    TFormViewCancelamentoFinanceiro &form = create();
    // Binds the window to contract 7, which starts the lookup of that contract and disables the
    // contract and portfolio edits.
    form.ExecuteAndDisableControl(7);
    // Modal, so a successful batch closes the window and so ends host's Execute.
    form.SetIsViewModal(true);
    waitIdle();
    EXPECT_EQ(form.EditContrato->text(), QStringLiteral("MARIA DAS DORES"));
    EXPECT_FALSE(form.EditContrato->isEnabled());
    EXPECT_FALSE(form.EditCarteira->isEnabled());
    competencias(form, QStringLiteral("11/2024"), QStringLiteral("02/2025"));
    // A single Yes is enough: the warning is not a question, and with a contract bound the "every
    // contract" question is never asked.
    dialogs.answerQuestion(kYes);

    host(form, [&] { form.RectangleGerar->click(); });

    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kAviso, kConfirma, kSuccess }));
    EXPECT_EQ(backend.count("POST", kLote), 1u);
    const QJsonObject body = lastLote();
    // The range 11/2024 to 02/2025 is expanded month by month across the year change into four
    // MMyyyy entries.
    EXPECT_EQ(listOf(body, "periodoCompetencia"),
              (QJsonArray { "112024", "122024", "012025", "022025" }));
    EXPECT_EQ(listOf(body, "contratos"), QJsonArray { 7 });
    EXPECT_EQ(listOf(body, "carteiras"), QJsonArray());
    EXPECT_EQ(listOf(body, "titulos"), QJsonArray());
    EXPECT_EQ(listOf(body, "parcelaTitulos"), QJsonArray());
    // The default of true makes a missing key fail this check instead of passing it.
    EXPECT_FALSE(body.value("somenteParcelasAbertas").toBool(true));
    EXPECT_EQ(body.value("observacao").toString(), QString());
}

// Opened for a contract whose read fails, the window must not take the empty lookup for "every
// contract": whatever is answered, nothing is sent.
TEST_F(CancelamentoFinanceiroViewTest, OpenedForAContractThatCouldNotBeReadSendsNothing)
{
    // Registered before create, so the lookup of contract 7 gets a 500 carrying an ERROR text.
    backend.on("GET", "/contrato/pesquisa/7", FakeReply::text("ERROR:Falha no servidor.", 500));
    TFormViewCancelamentoFinanceiro &form = create();
    form.ExecuteAndDisableControl(7);
    form.SetIsViewModal(true);
    waitIdle();
    ASSERT_EQ(backend.count("GET", "/contrato/pesquisa/7"), 1u);
    ASSERT_FALSE(dialogs.messageTexts().isEmpty());
    // The read failure was shown; it is cleared so that only what the click causes is compared.
    dialogs.clearMessages();
    competencias(form, QStringLiteral("03/2025"), QStringLiteral("03/2025"));
    // Three Yes answers are queued, so any question that was asked would lead to a post; the count
    // of 0 below proves none was.
    dialogs.answerQuestions({ kYes, kYes, kYes });

    host(form, [&] {
        form.RectangleGerar->click();
        waitIdle();
        // A refused click leaves the window open, so `inside` closes it itself.
        form.ExecuteProcCloseForm();
    });

    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:O campo Contrato não possui um valor "
                                           "válido.") });
    EXPECT_EQ(backend.count("POST", kLote), 0u);
}

TEST_F(CancelamentoFinanceiroViewTest, RefusedBatchShowsTheReplyAndKeepsTheHostedWindowOpen)
{
    backend.on("POST", kLote, FakeReply::text("WARNING:Parcelas já canceladas.", 400));
    TFormViewCancelamentoFinanceiro &form = create();
    form.ExecuteAndDisableControl(7);
    form.SetIsViewModal(true);
    // Carried into the body as "somenteParcelasAbertas".
    form.SetIsSomenteParcelasAbertas(true);
    waitIdle();
    competencias(form, QStringLiteral("03/2025"), QStringLiteral("03/2025"));
    form.MemoObservacao->setText(QStringLiteral("Acordo\nfeito"));
    dialogs.answerQuestion(kYes);

    bool stayedOpen = false;
    host(form, [&] {
        form.RectangleGerar->click();
        waitIdle();
        // Read before closing, since closing would hide the window anyway.
        stayedOpen = form.LayoutBackground->isVisible();
        form.ExecuteProcCloseForm();
    });

    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(
        dialogs.messageTexts(),
        (QStringList { kAviso, kConfirma, QStringLiteral("WARNING:Parcelas já canceladas.") }));
    const QJsonObject body = lastLote();
    EXPECT_EQ(listOf(body, "periodoCompetencia"), QJsonArray { "032025" });
    EXPECT_TRUE(body.value("somenteParcelasAbertas").toBool());
    // The memo's line feed is sent as CRLF, with a CRLF added at the end.
    EXPECT_EQ(body.value("observacao").toString(), QStringLiteral("Acordo\r\nfeito\r\n"));
    // After a refusal the typed competence and the contract name are kept.
    EXPECT_EQ(form.EditCompetenciaInicial->text(), QStringLiteral("03/2025"));
    EXPECT_EQ(form.EditContrato->text(), QStringLiteral("MARIA DAS DORES"));
}

TEST_F(CancelamentoFinanceiroViewTest, FromTheMenuEverythingIsCancelledOnlyAfterTheSecondQuestion)
{
    TFormViewCancelamentoFinanceiro &form = openFromMenu();
    // Both competences start at the current month.
    const QString mesAtual = QDate::currentDate().toString(QStringLiteral("MM/yyyy"));
    EXPECT_EQ(form.EditCompetenciaInicial->text(), mesAtual);
    EXPECT_EQ(form.EditCompetenciaFinal->text(), mesAtual);

    // Yes to the confirmation and No to the "every contract" question stops the batch.
    dialogs.answerQuestions({ kYes, kNo });
    form.RectangleGerar->click();
    waitIdle();
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kAviso, kConfirma, kTodos }));
    EXPECT_EQ(backend.count("POST", kLote), 0u);

    dialogs.clearMessages();
    dialogs.answerQuestions({ kYes, kYes });
    form.RectangleGerar->click();
    waitIdle();
    // The scripted questions run in order again: warning, confirmation, "every contract", then
    // success.
    EXPECT_EQ(dialogs.messageTexts(), (QStringList { kAviso, kConfirma, kTodos, kSuccess }));
    const QJsonObject body = lastLote();
    // The slash is dropped, so a current month of 03/2025 is sent as "032025".
    EXPECT_EQ(listOf(body, "periodoCompetencia"), QJsonArray { QString(mesAtual).remove(u'/') });
    EXPECT_EQ(listOf(body, "contratos"), QJsonArray());
    EXPECT_EQ(listOf(body, "carteiras"), QJsonArray());
    // Docked, it stays open for the next batch.
    EXPECT_EQ(TApplicationZunta::GetInstance().FormOpened(
                  QStringLiteral("TFormViewCancelamentoFinanceiro")),
              &form);
}

// From the menu the window is bound to no contract: a contract or a portfolio chosen there goes
// in the batch without the "every contract" question.
TEST_F(CancelamentoFinanceiroViewTest, FromTheMenuAChosenContractOrPortfolioIsCancelled)
{
    backend.on(
        "GET", "/carteira/pesquisa/29", FakeReply::json(R"({"id":29,"descricao":"CENTRO"})"));
    TFormViewCancelamentoFinanceiro &form = openFromMenu();
    // Each pass fills only one of the two edits, and both passes post a batch.
    for (const char *edit : { "EditContrato", "EditCarteira" }) {
        SCOPED_TRACE(edit);
        TItemControl *contrato = form.Presenter().FindItemControl(QStringLiteral("EditContrato"));
        TItemControl *carteira = form.Presenter().FindItemControl(QStringLiteral("EditCarteira"));
        // Both edits are cleared on each pass so the previous pass's choice does not carry over.
        contrato->Clear();
        carteira->Clear();
        const bool porContrato = QLatin1String(edit) == QLatin1String("EditContrato");
        (porContrato ? contrato : carteira)->SetValueControl(porContrato ? "7" : "29");
        waitIdle();
        dialogs.clearMessages();
        // One Yes only: with a contract or portfolio chosen, the "every contract" question must
        // not appear.
        dialogs.answerQuestions({ kYes });

        form.RectangleGerar->click();
        waitIdle();

        EXPECT_EQ(dialogs.messageTexts(), (QStringList { kAviso, kConfirma, kSuccess }));
        const QJsonObject body = lastLote();
        EXPECT_EQ(listOf(body, "contratos"), porContrato ? QJsonArray { 7 } : QJsonArray());
        EXPECT_EQ(listOf(body, "carteiras"), porContrato ? QJsonArray() : QJsonArray { 29 });
    }
    // One post per pass.
    EXPECT_EQ(backend.count("POST", kLote), 2u);
}

TEST_F(CancelamentoFinanceiroViewTest, WithoutMovimentarGerarIsRefused)
{
    // Registered before create, so the window loads the permissions without "movimentar".
    backend.on("GET", "/form-permission", FakeReply::json(permissao(false)));
    TFormViewCancelamentoFinanceiro &form = create();

    form.RectangleGerar->click();

    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Seu usuário não possui permissão neste "
                                           "recurso.") });
    EXPECT_EQ(backend.count("POST", kLote), 0u);
}

TEST_F(CancelamentoFinanceiroViewTest, TypedContractThatWasNotFoundIsRefused)
{
    TFormViewCancelamentoFinanceiro &form = openFromMenu();
    TItemControl *contrato = form.Presenter().FindItemControl(QStringLiteral("EditContrato"));
    // The number typed is a contract code the back end does not know: looked up again as
    // typed before anything is sent, it finds nothing.
    backend.on("GET", "/contrato", FakeReply::json(R"({"total":0,"pages":0,"listHelper":[]})"));
    form.EditContrato->setText(QStringLiteral("999"));
    // Leaving the field runs the lookup of what was typed.
    contrato->ProcExit(form.EditContrato);
    waitIdle();
    // This is the state under test: no id was found, yet the field is not empty.
    ASSERT_EQ(contrato->Id, 0);
    ASSERT_FALSE(contrato->IsEmpty());
    dialogs.clearMessages();

    form.RectangleGerar->click();
    waitIdle();

    // The lookup runs again on the click, so its not-found warning comes first, then the field
    // warning ending in CRLF.
    EXPECT_EQ(dialogs.messageTexts(),
              (QStringList {
                  QStringLiteral("WARNING:Informações não localizadas."),
                  QStringLiteral("WARNING:O campo Contrato não possui um valor válido.\r\n") }));
    // The repeated lookup searches for the text exactly as it was typed.
    EXPECT_EQ(backend.last("GET", "/contrato")->param("search"), "999");
    EXPECT_EQ(backend.count("POST", kLote), 0u);
}

struct CompetenciaCase
{
    const char *name;
    // Typed into EditCompetenciaInicial as it stands.
    const char *inicial;
    // Typed into EditCompetenciaFinal; an empty string clears the field.
    const char *final;
    // The refusal, shown before the warning and the question; the question (answered "Não")
    // when the competences pass.
    QString message;
};

// Lets gtest print the case by its name in failure output.
void PrintTo(const CompetenciaCase &row, std::ostream *out)
{
    *out << row.name;
}

class CompetenciaCheckTest : public CancelamentoFinanceiroViewTest,
                             public ::testing::WithParamInterface<CompetenciaCase>
{
};

TEST_P(CompetenciaCheckTest, RefusesBadCompetencesBeforeSendingAnything)
{
    const CompetenciaCase &row = GetParam();
    TFormViewCancelamentoFinanceiro &form = create();
    form.ExecuteAndDisableControl(7);
    waitIdle();
    competencias(form, QString::fromLatin1(row.inicial), QString::fromLatin1(row.final));
    // Passing cases answer No, so they stop at the confirmation; refused cases answer Yes, so any
    // question asked by mistake would reach a post, which the count below would catch.
    dialogs.answerAllQuestions(row.message == kConfirma ? kNo : kYes);

    form.RectangleGerar->click();
    waitIdle();

    // A refusal must be the only message; a passing range shows the warning and then the
    // confirmation.
    const QStringList esperadas = row.message == kConfirma ? QStringList { kAviso, kConfirma }
                                                           : QStringList { row.message };
    EXPECT_EQ(dialogs.messageTexts(), esperadas);
    EXPECT_EQ(backend.count("POST", kLote), 0u);
}

// The boundaries: months 00 and 13 and years 1899 and 2901 are refused, an empty final is refused,
// a final before the initial gets kOrdem, and 01/1900 to 12/2900 passes.
const CompetenciaCase competenciaCases[] = {
    { "InitialMonthZero", "00/2025", "03/2025", kCompetenciaInvalida },
    { "InitialMonthThirteen", "13/2025", "03/2025", kCompetenciaInvalida },
    { "InitialYear1899", "01/1899", "03/2025", kCompetenciaInvalida },
    { "FinalMonthThirteen", "01/2025", "13/2025", kCompetenciaInvalida },
    { "FinalYear2901", "01/2025", "01/2901", kCompetenciaInvalida },
    { "FinalCleared", "01/2025", "", kCompetenciaInvalida },
    { "FinalBeforeInitial", "03/2025", "02/2025", kOrdem },
    { "Years1900And2900Pass", "01/1900", "12/2900", kConfirma },
};

// Each test is named after its row's name, so the names must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Competences,
                         CompetenciaCheckTest,
                         ::testing::ValuesIn(competenciaCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
