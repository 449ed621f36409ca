/*
 * Tests the simplified-charge dialog in both of its modes, and the title window that opens it to
 * split a title into instalments. The first fixture logs into a fake back end, shows a test main
 * window and creates a new dialog. Its `host` shows the dialog modally, runs a scripted step once
 * the dialog is visible, and records whether the dialog stayed open. In count mode the dialog only
 * hands back a number and closes. In generation mode it posts the caller's body and shows either
 * success or the reply text. The second fixture drives the title registration window through the
 * same dialog.
 */
#include "App.View.Sub.CobrancaSimplificada.h"

#include "Common.ComplexPost.GeradorCobranca.h"

#include "App.Adapter.Frame.ParcelaTitulo.h"
#include "App.Adapter.Frame.Titulo.h"
#include "App.Form.Cadastro.Titulo.h"
#include "App.Form.SubCadastro.ParcelaTitulo.h"
#include "Common.Dto.Empresa.h"

#include "App.Lib.Application.h"
#include "App.Lib.CreateView.h"
#include "App.Lib.Exception.h"
#include "Common.Lib.Utils.h"

#include "Edit.h"
#include "Events.h"
#include "Label.h"
#include "Shapes.h"
#include "SpeedButton.h"

#include "support/FakeConnection.h"
#include "support/RegistrationWindowFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"
#include "support/WidgetInput.h"

#include "WhenViewShown.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The generation route: the fake back end answers it, and the tests count the POSTs made to it.
const char *const kSimplificadaDialogo = "/gerador-cobranca/simplificada";

class CobrancaSimplificadaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Drains events left over from an earlier test before any state is built.
        waitIdle();
        // The handler it replaces is kept so that TearDown can put it back.
        previousHandler = SetApplicationExceptionHandler(
            [](std::exception_ptr failure) { TDravikHandleException::Handle(failure); });
        // The routes are registered before Logar, so the login's requests already find their
        // answers.
        backend.on("GET", "/acesso", FakeReply::json(R"({"id":1})"));
        backend.on("POST", kSimplificadaDialogo, FakeReply::empty(200));
        fake.connection().Logar(QStringLiteral("ana"), QStringLiteral("x"));
        principal.reset(TFormBase::Create<TFormPrincipalTeste>());
        principal->Install();
        principal->show();
        // A new dialog per test; it is created after the main window is installed and shown.
        view.reset(TFormBase::Create<TFormSubViewCobrancaSimplificada>());
    }
    void TearDown() override
    {
        // Waits for background threads to reach zero before anything they might touch is
        // destroyed.
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        // The dialog is released first, then the application instance, then deferred deletions are
        // flushed, and only then does the main window go.
        view.reset();
        TApplicationZunta::ResetInstance();
        FlushDeletes();
        principal.reset();
        SetApplicationExceptionHandler(previousHandler);
    }
    // Hosted as its callers host it; `inside` plays the person and must leave it closed or not.
    void host(const std::function<void(TFormSubViewCobrancaSimplificada &)> &inside)
    {
        bool closedByStep = false;
        const WhenViewShown<TFormSubViewCobrancaSimplificada> step(
            [&](TFormSubViewCobrancaSimplificada &AView) {
                inside(AView);
                waitIdle();
                // A dialog the step left open is closed here, as the person would.
                closedByStep = !AView.LayoutBackground->isVisible();
                if (!closedByStep)
                    AView.ExecuteProcCloseForm();
            });
        // Blocks until the dialog closes; `step.done()` then shows that the scripted step actually
        // ran.
        ShowViewModal(*view);
        EXPECT_TRUE(step.done());
        stayedOpen = !closedByStep;
    }

    FakeBackend backend;
    FakeConnection fake { backend };
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormPrincipalTeste> principal;
    std::unique_ptr<TFormSubViewCobrancaSimplificada> view;
    TApplicationExceptionHandler previousHandler;
    bool stayedOpen = false;
};

TEST_F(CobrancaSimplificadaTest, CountModeHandsBackTheNumberAndCloses)
{
    int lidoAoFechar = -1;
    // Reads the count at close time, to prove the number is already set when the close callback
    // fires.
    view->SetProcBeforeClose([&] { lidoAoFechar = view->QuantidadeParcela(); });
    // Count mode hides the value field and label, leaving only the month count.
    view->SetApenasQuantidadeParcelas(true);
    EXPECT_TRUE(view->EditValor->isHidden());
    EXPECT_TRUE(view->LabelValor->isHidden());
    EXPECT_EQ(view->LabelGerar->text(), QStringLiteral("Gerar"));

    host([](TFormSubViewCobrancaSimplificada &AView) {
        typeText(AView.EditQuantidadeMeses, QStringLiteral("3"));
        AView.RectangleGerar->click();
    });

    // After 3 is typed, the dialog closes itself and reports 3 both afterwards and at close. It
    // posts nothing and shows no message.
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(view->QuantidadeParcelas(), 3);
    EXPECT_EQ(lidoAoFechar, 3);
    EXPECT_EQ(backend.count("POST", kSimplificadaDialogo), 0u);
    EXPECT_TRUE(dialogs.messageTexts().isEmpty());
}

TEST_F(CobrancaSimplificadaTest, GenerationModeSendsTheCallersBodyAndStaysOpen)
{
    TGeradorCobrancaComplexPost body;
    body.Contratos->push_back(750);
    // The body holds contract 750 and belongs to the test, so the dialog's writes into it can be
    // checked afterwards.
    view->SetGeradorCobranca(&body).Execute();
    EXPECT_FALSE(view->EditValor->isHidden());

    host([](TFormSubViewCobrancaSimplificada &AView) {
        typeText(AView.EditQuantidadeMeses, QStringLiteral("2"));
        AView.RectangleGerar->click();
    });

    // A successful generation leaves the dialog open and shows only the success message.
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kSuccess });
    ASSERT_EQ(backend.count("POST", kSimplificadaDialogo), 1u);
    const QJsonObject enviado
        = QJsonDocument::fromJson(
              QByteArray::fromStdString(backend.last("POST", kSimplificadaDialogo)->body))
              .object();
    EXPECT_EQ(listOf(enviado, "contratos"), QJsonArray { 750 });
    EXPECT_EQ(enviado.value("quantidadeMesesCobrancaSimplificada").toInt(), 2);
    // The default of -1 tells a missing field apart from the untouched value, which is sent as 0.
    EXPECT_EQ(enviado.value("valorCobrancaSimplificada").toDouble(-1), 0);
    // The typed month count is written back into the caller's body as well as into the request.
    EXPECT_EQ(body.QuantidadeMesesCobrancaSimplificada, 2);
}

TEST_F(CobrancaSimplificadaTest, GenerationRefusedShowsTheReplyAndKeepsTheValues)
{
    // This replaces the success route with a 400 reply, whose text the dialog shows as its
    // message.
    backend.on("POST", kSimplificadaDialogo, FakeReply::text("Contrato sem parcelas.", 400));
    TGeradorCobrancaComplexPost body;
    view->SetGeradorCobranca(&body).Execute();

    host([](TFormSubViewCobrancaSimplificada &AView) {
        typeText(AView.EditQuantidadeMeses, QStringLiteral("2"));
        AView.EditValor->setText(QStringLiteral("10,00"));
        AView.RectangleGerar->click();
    });

    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(dialogs.messageTexts(), QStringList { QStringLiteral("Contrato sem parcelas.") });
    EXPECT_EQ(view->EditQuantidadeMeses->text(), QStringLiteral("2"));
    // "10,00" reaches the body as 10 even though generation was refused.
    EXPECT_EQ(body.ValorCobrancaSimplificada, 10);
}

// A value typed with a point, or pasted as a document writes it, and "Gerar" pressed at once,
// without leaving the field: the body carries the value the edit reads, never a hundred times
// it nor nothing.
TEST_F(CobrancaSimplificadaTest, ValueTypedWithAPointOrPastedIsSentAsTheEditReadsIt)
{
    struct
    {
        const char *Nome;
        QString Texto;
        bool Colado;
        QString Mostrado;
        double Enviado;
    } const casos[] = {
        { "typed with a point", QStringLiteral("25.50"), false, QStringLiteral("25,50"), 25.5 },
        { "pasted with its currency",
          QStringLiteral("R$ 99,90"),
          true,
          QStringLiteral("R$ 99,90"),
          99.9 },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        // Each case needs its own dialog, because `host` closes the previous one.
        view.reset(TFormBase::Create<TFormSubViewCobrancaSimplificada>());
        TGeradorCobrancaComplexPost body;
        body.Contratos->push_back(750);
        view->SetGeradorCobranca(&body).Execute();
        // Back-end counts build up across cases, so each case checks only the request it adds.
        const std::size_t antes = backend.count("POST", kSimplificadaDialogo);

        QString mostrado;
        host([&mostrado, &caso](TFormSubViewCobrancaSimplificada &AView) {
            AView.EditValor->setFocus();
            if (caso.Colado)
                pasteText(AView.EditValor, caso.Texto);
            else
                typeText(AView.EditValor, caso.Texto);
            mostrado = AView.EditValor->text();
            AView.RectangleGerar->click();
        });

        EXPECT_EQ(mostrado, caso.Mostrado);
        ASSERT_EQ(backend.count("POST", kSimplificadaDialogo), antes + 1);
        const QJsonObject enviado
            = QJsonDocument::fromJson(
                  QByteArray::fromStdString(backend.last("POST", kSimplificadaDialogo)->body))
                  .object();
        EXPECT_EQ(enviado.value("valorCobrancaSimplificada").toDouble(-1), caso.Enviado);
        EXPECT_EQ(dialogs.messageTexts().last(), kSuccess);
    }
}

TEST_F(CobrancaSimplificadaTest, GenerationWithoutABodyIsRefusedAndSendsNothing)
{
    // Execute runs without SetGeradorCobranca, so generation has no body to send.
    view->Execute();

    host([](TFormSubViewCobrancaSimplificada &AView) {
        typeText(AView.EditQuantidadeMeses, QStringLiteral("2"));
        AView.RectangleGerar->click();
    });

    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("ERROR:Objeto não está carregado.") });
    // The single POST to /auth is the session's own, so the refused generation adds no request at
    // all.
    EXPECT_EQ(backend.count("POST", "/auth"), 1u);
    EXPECT_EQ(backend.count("POST", kSimplificadaDialogo), 0u);
}

// The title window splits a new title by the number the dialog hands back.
class TituloParcelamentoTest
    : public RegistrationWindowFixture<TFormCadastroTitulo, TTituloFrameAdapter>
{
protected:
    TituloParcelamentoTest()
        : RegistrationWindowFixture("TFormCadastroTitulo", "/titulo/complex")
    { }
    void SetUp() override
    {
        // Sets the logged-in company before the base SetUp opens the window.
        TApplicationZunta::GetInstance().EmpresaLogado().Id = 1;
        RegistrationWindowFixture::SetUp();
    }
    static void choose(TEdit *AEdit, const QString &AText)
    {
        typeText(AEdit, AText);
        // Return commits the typed code to the lookup; waitIdle lets the lookup finish before the
        // next field is filled.
        pressKey(AEdit, Qt::Key_Return);
        waitIdle();
    }
};

// A new title of 100,00 split in three, and the seed's title 1240 of 80,00, which has no
// instalments, opened to edit and split in two: the dialog hands the number back and tells
// nothing of its own. Closed without a number, or given none, it splits nothing and nothing is
// told either (the empty list was told as not found).
TEST_F(TituloParcelamentoTest, SplitGivesTheInstalmentsOfANewTitleAndOfAnEditedOne)
{
    struct
    {
        const char *Nome;
        bool Novo;
        const char *Quantidade;
        QStringList Valores;
    } const casos[] = {
        { "new", true, "3", { "33,33", "33,33", "33,34" } },
        { "new, closed", true, nullptr, {} },
        { "edited 1240, closed", false, nullptr, {} },
        { "edited 1240, none", false, "0", {} },
        { "edited 1240", false, "2", { "40,00", "40,00" } },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        if (caso.Novo) {
            form->SpeedButtonNovo->click();
            waitIdle();
            choose(form->EditListaTipoTitulo, QStringLiteral("1200"));
            choose(form->EditTipoDocumento, QStringLiteral("1050"));
            choose(form->EditPessoa, QStringLiteral("1"));
            form->EditValor->clear();
            typeText(form->EditValor, QStringLiteral("100,00"));
        } else {
            search();
            TTituloFrameAdapter *row = nullptr;
            // Finds seed title 1240 among the listed rows by its tag; the case fails if it is
            // missing.
            for (TTituloFrameAdapter *frame : frames())
                if (frame->TagString == QStringLiteral("1240"))
                    row = frame;
            ASSERT_NE(row, nullptr);
            row->SpeedButtonEdit->click();
            waitIdle();
            ASSERT_FALSE(form->IsListTabActive());
            ASSERT_FALSE(form->IsReadOnly());
        }
        dialogs.clearMessages();
        // Answers yes to the split question that opening the Parcelas group asks.
        dialogs.answerQuestion(kYes);
        const char *const quantidade = caso.Quantidade;
        const WhenViewShown<TFormSubViewCobrancaSimplificada> dialogo(
            [quantidade](TFormSubViewCobrancaSimplificada &AView) {
                // A hidden value field shows that the title window opens the dialog in count mode.
                EXPECT_TRUE(AView.EditValor->isHidden());
                if (!quantidade) {
                    // A null quantity means the person closes the dialog without giving a number.
                    AView.SpeedButtonClose->click();
                    return;
                }
                typeText(AView.EditQuantidadeMeses, QString::fromLatin1(quantidade));
                AView.RectangleGerar->click();
            });

        // Showing the Parcelas group is what asks the question and opens the dialog.
        showGroup(form, QStringLiteral("Parcelas"));

        EXPECT_TRUE(dialogo.done());
        // Only the question is shown: the dialog itself reports nothing, whichever way it ends.
        EXPECT_EQ(dialogs.messageTexts(),
                  QStringList { "QUESTION:Deseja realizar o parcelamento do título?" });
        QStringList valores;
        for (auto *row : rowsOf<TParcelaTituloFrameAdapter>(form->FormParcelaTitulo))
            valores << row->LabelValor->text();
        EXPECT_EQ(valores, caso.Valores);
        // Returning to the list answers yes to every question so that changes are discarded. The
        // answers are then reset to 0 so that they do not carry over to the next case.
        dialogs.answerAllQuestions(kYes);
        form->SpeedButtonRetornar->click();
        waitIdle();
        dialogs.answerAllQuestions(0);
    }
}

} // namespace
