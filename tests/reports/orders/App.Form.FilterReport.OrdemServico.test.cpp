#include "App.Form.FilterReport.OrdemServico.h"
#include "App.Form.FilterReport.Pessoa.h"

#include "App.Base.Form.Pesquisa.h"
#include "App.Lib.CreateView.h"
#include "App.Lib.Pesquisa.h"
#include "Common.FilterClass.OrdemServico.h"

#include "CheckBox.h"
#include "DateEdit.h"
#include "Edit.h"
#include "Label.h"
#include "AppPaths.h"
#include "Desktop.h"
#include "SpeedButton.h"
#include "SysUtils.h"

#include "ClerkInput.h"
#include "ReportWindowFixture.h"
#include "WaitFor.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

#include <sys/stat.h>

namespace {

class FormOrdemServicoFilterReportTest : public ReportWindowFixture<TFormOrdemServicoFilterReport>
{
protected:
    FormOrdemServicoFilterReportTest()
        : ReportWindowFixture("TFormOrdemServicoFilterReport")
    { }
};

TEST_F(FormOrdemServicoFilterReportTest, TheServiceContractSendsWhetherToShowTheServices)
{
    chooseKind(QStringLiteral("Listagem de Óbitos"));
    EXPECT_EQ(shownLines(), (std::vector<int> { 5 }));
    chooseKind(QStringLiteral("Contrato de Prestação de Serviço"));
    EXPECT_EQ(shownLines(), (std::vector<int> { 1, 2, 3, 4, 5, 6 }));
    gerar();
    EXPECT_TRUE(lastBody("/report/ordem-servico/contrato-prestacao-servico")
                    .value(QStringLiteral("mostrarServicos"))
                    .toString()
                    .startsWith(QStringLiteral("-1#")));
    form->CheckBoxMostrarServicos->click();
    gerar();
    EXPECT_TRUE(lastBody("/report/ordem-servico/contrato-prestacao-servico")
                    .value(QStringLiteral("mostrarServicos"))
                    .toString()
                    .startsWith(QStringLiteral("0#")));
    // Another kind ticks it again.
    chooseKind(QStringLiteral("Listagem de Serviços"));
    EXPECT_TRUE(form->CheckBoxMostrarServicos->isChecked());
}

// A date typed in part would go out as the empty date ("12-30-1899"): nothing is asked.
TEST_F(FormOrdemServicoFilterReportTest, APeriodDateTypedInPartIsRefused)
{
    chooseKind(QStringLiteral("Listagem de Óbitos"));
    form->DateEditPeriodoDataInicial->setFocus();
    form->DateEditPeriodoDataInicial->setCursorPosition(0);
    typeText(form->DateEditPeriodoDataInicial, QStringLiteral("140919"));
    gerar();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral(
                  "WARNING:O campo Período Inicial não possui um valor válido.\r\n") });
    EXPECT_FALSE(demo.backend().last("GET", "/report/ordem-servico/listagem-simples-obito"));
}

TEST_F(FormOrdemServicoFilterReportTest, AnOrdersServiceContractPrintsByResource)
{
    {
        auto report = CreateViewByClassName<IFormCobrancaFilterReport>(
            QStringLiteral("TFormOrdemServicoFilterReport"), false);
        static_cast<TOrdemServicoFilterClass &>(report->ReportFilter()).IdOrdemServico
            = QStringLiteral("42#42");
        report->PrintReportByResource(QStringLiteral("contrato-prestacao-servico"));
    }
    const QJsonObject body = lastBody("/report/ordem-servico/contrato-prestacao-servico");
    EXPECT_EQ(body.value(QStringLiteral("idOrdemServico")).toString(), QStringLiteral("42#42"));
    ASSERT_EQ(dialogs.openedUrls().size(), 1);
    EXPECT_EQ(dialogs.messageTexts(), QStringList { ReportOpenedText() });
}

// The desktop's opener as the client runs it, found on the PATH: a stand-in that notes the file it
// was given, waits for "release" to be written to when it is a pipe, and ends with its exit code
// (none: no opener on the machine at all). The PATH and the desktop services go back on leaving.
class TOpenerStandIn final
{
public:
    explicit TOpenerStandIn(int AExitCode, bool AHeld = false, int AAnswerMs = 5000)
        : m_held(AHeld)
        , m_previousPath(qgetenv("PATH"))
    {
        if (AExitCode >= 0) {
            QFile script(m_folder.filePath(QStringLiteral("xdg-open")));
            EXPECT_TRUE(script.open(QIODevice::WriteOnly));
            script.write(QStringLiteral("#!/bin/sh\n"
                                        "printf '%s' \"$1\" > \"$0.asked\"\n"
                                        "[ -p \"$0.release\" ] && read line < \"$0.release\"\n"
                                        "touch \"$0.ended\"\n"
                                        "exit %1\n")
                             .arg(AExitCode)
                             .toUtf8());
            script.close();
            script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ExeOwner);
        }
        if (AHeld)
            EXPECT_EQ(::mkfifo(path(".release").toUtf8().constData(), 0600), 0);
        qputenv("PATH", m_folder.path().toUtf8() + ":/usr/bin:/bin");
        auto real = std::make_unique<TDesktopServices>();
        real->AnswerMs = AAnswerMs;
        m_previousDesktop = TDesktopServices::Install(std::move(real));
    }
    ~TOpenerStandIn()
    {
        release();
        TDesktopServices::Install(std::move(m_previousDesktop));
        qputenv("PATH", m_previousPath);
    }
    TOpenerStandIn(const TOpenerStandIn &) = delete;
    TOpenerStandIn &operator=(const TOpenerStandIn &) = delete;

    // The file the opener was asked to open; empty when it was not run.
    QString Asked() const { return QString::fromUtf8(ReadReportBytes(path(".asked"))); }
    bool Started() const { return QFileInfo::exists(path(".asked")); }
    // Lets a held opener end, and waits for it.
    void release()
    {
        if (!m_held || !Started() || QFileInfo::exists(path(".ended")))
            return;
        QFile pipe(path(".release"));
        if (pipe.open(QIODevice::WriteOnly))
            pipe.write("\n");
        pipe.close();
        EXPECT_TRUE(waitFor([this] { return QFileInfo::exists(path(".ended")); }));
    }

private:
    QString path(const char *ASuffix) const
    {
        return m_folder.filePath(QStringLiteral("xdg-open") + QLatin1String(ASuffix));
    }

    QTemporaryDir m_folder;
    bool m_held;
    QByteArray m_previousPath;
    std::unique_ptr<TDesktopServices> m_previousDesktop;
};

// A report asked from its window is told open only when the desktop's opener opened it: one that
// answers it opened nothing (no program for PDF files), or no opener at all, leaves the file kept
// in "temp" and named; an opener still running past its wait shows the file (the viewer it runs).
TEST_F(FormOrdemServicoFilterReportTest, AReportIsToldOpenOnlyWhenTheDesktopsOpenerOpenedIt)
{
    struct Case
    {
        const char *name;
        int exitCode; // -1: no opener
        bool held;
        bool opened;
    } const cases[] = {
        { "the opener opened it", 0, false, true },
        { "no program for the file", 3, false, false },
        { "no desktop to ask", 4, false, false },
        { "no opener on the machine", -1, false, false },
        { "the opener goes on running the viewer", 0, true, true },
    };
    for (const Case &row : cases) {
        const TOpenerStandIn opener(row.exitCode, row.held, row.held ? 200 : 60000);
        dialogs.clearMessages();
        chooseKind(QStringLiteral("Listagem de Óbitos"));
        gerar();
        ASSERT_TRUE(demo.backend().last("GET", "/report/ordem-servico/listagem-simples-obito"))
            << row.name;
        const QString file
            = QDir(TempFolder()).absoluteFilePath(QStringLiteral("OrdemServico_1.pdf"));
        if (row.exitCode >= 0)
            EXPECT_EQ(opener.Asked(), file) << row.name;
        const QString kept
            = QStringLiteral("WARNING:Nenhum programa externo abriu o relatório.\r\nO arquivo foi "
                             "mantido na pasta \"temp\" (")
            + QDir::toNativeSeparators(QDir(TempFolder()).absolutePath())
            + QStringLiteral(") com o nome OrdemServico_1.pdf.");
        EXPECT_EQ(dialogs.messageTexts(), QStringList { row.opened ? ReportOpenedText() : kept })
            << row.name;
        EXPECT_FALSE(PdfText(file).isEmpty()) << row.name;
    }
}

// The clerk closes the window while the opener is asked (it holds on, then answers it opened
// nothing): the step ends with the close, telling nothing and asking nothing more than the report,
// and the file stays in "temp" for whatever the opener started meanwhile.
TEST_F(FormOrdemServicoFilterReportTest,
       AWindowClosedWhileTheOpenerIsAskedTellsNothingAndKeepsTheFile)
{
    TOpenerStandIn opener(3, true);
    chooseKind(QStringLiteral("Listagem de Óbitos"));
    const QPointer<TFormOrdemServicoFilterReport> janela(form);
    int turns = 0;
    QTimer clerk;
    QObject::connect(&clerk, &QTimer::timeout, [&] {
        if (!opener.Started())
            return;
        if (++turns == 1)
            clickAsTheClerk(janela->SpeedButtonClose);
        if (turns < 5)
            return;
        clerk.stop();
        opener.release();
    });
    clerk.start(10);
    form->RectangleGerar->click();
    form = nullptr;
    ASSERT_TRUE(waitFor([&] {
        FlushDeletes();
        return janela.isNull();
    }));
    waitIdle();
    EXPECT_FALSE(clerk.isActive());
    EXPECT_EQ(dialogs.messageTexts(), QStringList());
    EXPECT_EQ(demo.backend().requests("GET", "/report/ordem-servico/listagem-simples-obito").size(),
              1u);
    const QString file = QDir(TempFolder()).absoluteFilePath(QStringLiteral("OrdemServico_1.pdf"));
    EXPECT_EQ(opener.Asked(), file);
    EXPECT_FALSE(PdfText(file).isEmpty());
}

class FormPessoaFilterReportTest : public ReportWindowFixture<TFormPessoaFilterReport>
{
protected:
    FormPessoaFilterReportTest()
        : ReportWindowFixture("TFormPessoaFilterReport")
    { }
};

TEST_F(FormPessoaFilterReportTest, ABirthdayLetterHidesThePlaceAndForgetsThePerson)
{
    chooseKind(QStringLiteral("Listagem Simples"));
    EXPECT_EQ(shownLines(), (std::vector<int> { 1, 2 }));
    EXPECT_FALSE(form->CheckBoxSemIntegracao->Visible());
    item(form->EditPessoa).SetValueControl(QStringLiteral("2"));
    waitIdle();
    ASSERT_EQ(item(form->EditPessoa).Id, 2);

    chooseKind(QStringLiteral("Carta de Aniversário"));
    EXPECT_EQ(shownLines(), (std::vector<int> { 1, 3 }));
    EXPECT_EQ(item(form->EditPessoa).Id, 0);
    EXPECT_TRUE(form->EditPessoa->text().isEmpty());
    typeText(form->EditDataNascimentoInicial, QStringLiteral("0103"));
    typeText(form->EditDataNascimentoFinal, QStringLiteral("3103"));
    gerar();
    const QJsonObject body = lastBody("/report/pessoa/carta-aniversario");
    EXPECT_EQ(body.value(QStringLiteral("dataNascimentoInicial")).toString(),
              QStringLiteral("0103#01/03"));
    EXPECT_EQ(body.value(QStringLiteral("idPessoa")).toString(), QString());
}

TEST_F(FormPessoaFilterReportTest, OnlyThePaymentApiListOffersClientsWithoutLink)
{
    chooseKind(QStringLiteral("Integração API"));
    EXPECT_EQ(shownLines(), (std::vector<int> { 1 }));
    EXPECT_TRUE(form->CheckBoxSemIntegracao->Visible());
    form->CheckBoxSemIntegracao->click();
    gerar();
    EXPECT_TRUE(lastBody("/report/pessoa/listagem-integracao")
                    .value(QStringLiteral("semIntegracao"))
                    .toString()
                    .startsWith(QStringLiteral("-1#")));
    ASSERT_EQ(dialogs.openedUrls().size(), 1);
    const QString text = PdfText(dialogs.openedUrls().first().toLocalFile());
    EXPECT_TRUE(text.contains(QStringLiteral("pessoa/listagem-integracao"))) << text.toStdString();

    chooseKind(QStringLiteral("Listagem de Aniversariantes"));
    EXPECT_FALSE(form->CheckBoxSemIntegracao->Visible());
    EXPECT_FALSE(form->CheckBoxSemIntegracao->isChecked());
}

// A person's name typed into the lookup edit before "Gerar", with or without Enter: the
// report goes for the person it finds, or is refused; never for no person ("0#MARIA").
struct PessoaDigitadaCase
{
    const char *name;
    const char *digitado;
    bool enter;
    const char *enviado; // the filter sent; null: nothing is asked
    QStringList mensagens;
    bool listaAberta = false; // the lookup's list is left open to choose from
};
void PrintTo(const PessoaDigitadaCase &row, std::ostream *os)
{
    *os << row.name;
}

class FormPessoaFilterReportDigitadaTest : public FormPessoaFilterReportTest,
                                           public ::testing::WithParamInterface<PessoaDigitadaCase>
{
};

TEST_P(FormPessoaFilterReportDigitadaTest, IsLookedUpBeforeTheReportIsAsked)
{
    const PessoaDigitadaCase &row = GetParam();
    chooseKind(QStringLiteral("Listagem Simples"));
    form->EditPessoa->setFocus();
    typeText(form->EditPessoa, QString::fromUtf8(row.digitado));
    if (row.enter)
        pressKey(form->EditPessoa, Qt::Key_Return);
    waitIdle();
    gerar();
    EXPECT_EQ(dialogs.messageTexts(), row.mensagens);
    TPesquisa *aberta = TApplicationZunta::GetInstance().OpenedPesquisa;
    EXPECT_EQ(aberta != nullptr, row.listaAberta);
    if (aberta) {
        EXPECT_TRUE(principal->LayoutApoio->isVisible());
        aberta->FormPesquisa()->SpeedButtonClose->click();
        FlushDeletes();
    }
    const auto asked = demo.backend().last("GET", "/report/pessoa/listagem-simples");
    if (!row.enviado) {
        EXPECT_FALSE(asked);
        return;
    }
    EXPECT_EQ(lastBody("/report/pessoa/listagem-simples").value(QStringLiteral("idPessoa")),
              QString::fromUtf8(row.enviado));
}

const QString kPessoaRecusada
    = QStringLiteral("WARNING:O campo Cliente/Fornecedor não possui um valor válido.\r\n");

const PessoaDigitadaCase kPessoasDigitadas[] = {
    { "TypedWithoutEnterAndFound",
      "maria",
      false,
      "2#MARIA APARECIDA DOS SANTOS",
      { ReportOpenedText() } },
    { "TypedWithEnterAndFound",
      "maria",
      true,
      "2#MARIA APARECIDA DOS SANTOS",
      { ReportOpenedText() } },
    { "TypedWithoutEnterAndNotFound",
      "zuleica",
      false,
      nullptr,
      { QStringLiteral("WARNING:Informações não localizadas."), kPessoaRecusada } },
    // Two people match: the list is left open to choose from.
    { "TypedWithoutEnterMatchingTwo", "santos", false, nullptr, { kPessoaRecusada }, true },
};

INSTANTIATE_TEST_SUITE_P(Pessoas,
                         FormPessoaFilterReportDigitadaTest,
                         ::testing::ValuesIn(kPessoasDigitadas),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
