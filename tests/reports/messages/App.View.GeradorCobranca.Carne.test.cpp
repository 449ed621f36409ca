// The charge generator's booklet through the billing report window: the generator lives in the
// receipts library, whose tests cannot link the report windows, so its print is tested here.

#include "App.View.GeradorCobranca.h"

#include "App.Presenter.GeradorCobranca.h"

#include "App.Lib.Application.h"
#include "App.Lib.ForcaSenha.h"
#include "App.Lib.ItemControl.h"
#include "Common.Lib.Utils.h"

#include "Memo.h"
#include "Shapes.h"

#include "DemoBackend.h"
#include "ReportWindowFixture.h"
#include "support/FakeConnection.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMainWindow.h"
#include "support/TestTexts.h"
#include "support/WaitFor.h"
#include "support/WaitIdle.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Logs in to the fake connection and installs a shown test main window before each test. Teardown
// waits for worker threads, resets the application singleton and runs pending deletions before
// freeing the main window.
class GeradorCobrancaCarneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fake.connection().Logar(QStringLiteral("demo"), DigestSenha(QStringLiteral("demo1234")));
        principal.reset(TFormBase::Create<TFormPrincipalTeste>());
        principal->Install();
        principal->show();
    }
    void TearDown() override
    {
        EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        TApplicationZunta::ResetInstance();
        FlushDeletes();
        principal.reset();
    }

    DemoBackend demo { QStringLiteral(ZUNTA_SOURCE_DIR "/fake-backend/seed.json") };
    // The stand-in back end serves the reports under "/report".
    FakeConnection fake { demo.backend(), "/", "/", "/report" };
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormPrincipalTeste> principal;
};

TEST_F(GeradorCobrancaCarneTest, BookletOfThePeriodIsDownloadedAndOpened)
{
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    // The window is opened by class name through the application; the dynamic_cast confirms the
    // type registered under that name.
    application.OpenForm(nullptr, QStringLiteral("TFormViewGeradorCobranca"));
    auto *form = dynamic_cast<TFormViewGeradorCobranca *>(
        application.FormOpened(QStringLiteral("TFormViewGeradorCobranca")));
    ASSERT_NE(form, nullptr);
    // The period is set through the presenter's item controls rather than by typing into the
    // edits.
    form->Presenter()
        .FindItemControl(QStringLiteral("EditCompetenciaInicial"))
        ->SetValueControl(QStringLiteral("11/2024"));
    form->Presenter()
        .FindItemControl(QStringLiteral("EditCompetenciaFinal"))
        ->SetValueControl(QStringLiteral("02/2025"));
    // What the person sees while the PDF is open: the file is gone once the window is freed.
    QString pdf;
    // Called for each message shown; it reads the PDF as soon as one has been opened and returns 0
    // as the answer.
    dialogs.onMessage([this, &pdf](const TMessageRequest &) {
        if (!dialogs.openedUrls().isEmpty())
            pdf = PdfText(dialogs.openedUrls().first().toLocalFile());
        return 0;
    });
    // Answers yes to the confirmation of the generation and to the booklet print question, in that
    // order.
    dialogs.answerQuestions({ kYes, kYes });

    form->RectangleGerar->click();
    waitIdle();

    // The order is confirm, success, print question, then report opened.
    EXPECT_EQ(
        dialogs.messageTexts(),
        (QStringList {
            QStringLiteral("QUESTION:Confirma gerar cobranças para o(s) contrato(s)?"),
            kSuccess,
            QStringLiteral("QUESTION:Deseja realizar a impressão do carnê do período selecionado?"),
            ReportOpenedText() }));
    // The stand-in back end leaves out the seed's contract without a portfolio.
    EXPECT_EQ(form->MemoContratosNaoGerados->text(),
              QStringLiteral("CONTRATO 1850 - JOÃO BATISTA DE SOUZA: SEM CARTEIRA DE COBRANÇA."));
    const auto get = demo.backend().last("GET", "/report/cobranca/carne");
    ASSERT_TRUE(get.has_value());
    const QJsonObject filter
        = QJsonDocument::fromJson(QByteArray::fromStdString(get->body)).object();
    // No person chosen goes as "0#0". Competence 11/2024 becomes its first day "11-01-2024", and
    // 02/2025 its last day "02-28-2025", since 2025 is not a leap year.
    EXPECT_EQ(filter.value("idPessoa").toString(), QStringLiteral("0#0"));
    EXPECT_EQ(filter.value("periodoInicial").toString(), QStringLiteral("11-01-2024#11-01-2024"));
    EXPECT_EQ(filter.value("periodoFinal").toString(), QStringLiteral("02-28-2025#02-28-2025"));
    // Exactly one file is opened; its text names the booklet resource and the final date sent.
    ASSERT_EQ(dialogs.openedUrls().size(), 1);
    EXPECT_TRUE(pdf.contains(QStringLiteral("carne"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("02-28-2025#02-28-2025"))) << pdf.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dialogs.openedUrls().first().toLocalFile()));
}

} // namespace
