/*
 * Tests the base report filter window through a small agenda family built here: a filter class
 * with three members, a service report, a presenter that states three kinds over two layout lines,
 * and a window that binds a code edit and a check box. The fixture opens the window and routes
 * each kind's path on the fake back end to its own fixed text. Each test clicks kind buttons and
 * "Gerar", then reads the recorded request body, the scripted dialogs' messages and opened files,
 * and the report file on disk. A kind must be taken through its button before "Gerar"; without one
 * only a warning is shown.
 */
#include "App.Base.Form.FilterReport.h"
#include "App.Base.Presenter.Report.h"

#include "App.Base.ServiceReport.h"
#include "App.Lib.Application.h"
#include "App.Lib.Button.h"
#include "App.Lib.CreateView.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.ItemControl.h"
#include "App.Lib.ManagerControls.h"
#include "App.Lib.Placement.h"
#include "Common.Base.ClassInfo.Build.h"
#include "Common.Base.FilterClass.h"
#include "Common.Lib.Utils.h"

#include "CheckBox.h"
#include "AniIndicator.h"
#include "Edit.h"
#include "Label.h"
#include "Layouts.h"
#include "AppPaths.h"
#include "SysUtils.h"

#include "HeldReply.h"
#include "HeldUntilLooked.h"
#include "ReportWindowFixture.h"
#include "WaitFor.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <gtest/gtest.h>

// The filter the report requests carry; each member goes into the body under its name with the
// first letter lowered ("codigo", "somenteAbertas", "idContrato"), as the checks on the sent body
// read it.
class TAgendaTesteFilterClass final : public TBaseFilterClass
{
    ZUNTA_CLASS(TAgendaTesteFilterClass)
    QString Codigo;
    QString SomenteAbertas;
    QString IdContrato;
};
// Lists the base and the three members for reflection; the print-by-resource test finds IdContrato
// through this description to set it by name.
BOOST_DESCRIBE_STRUCT(TAgendaTesteFilterClass,
                      (TBaseFilterClass),
                      (Codigo, SomenteAbertas, IdContrato))
ZUNTA_DEFINE_CLASS(TAgendaTesteFilterClass)

namespace {

// The service for this family; its requests go to "/report/agenda-teste/" plus a kind's path, the
// routes the fixture answers.
class TAgendaTesteServiceReport final : public TBaseServiceReport
{
public:
    TAgendaTesteServiceReport()
        : TBaseServiceReport(QStringLiteral("TAgendaTesteServiceReport"))
    { }
};

// A family of three kinds over two lines, as a business family states it.
class TAgendaTestePresenterReport final : public TBasePresenterReport
{
public:
    // Each kind gives its title, its path, the layout lines it shows in that order, and extras
    // that set a named control. "Agenda do Dia" sets the check box to TRUE and hides it, and the
    // test expects it checked and not visible after that kind.
    const std::vector<TReportKind> &ReportKinds() const override
    {
        // Static, so the returned reference stays valid after the call.
        static const std::vector<TReportKind> kinds = {
            { QStringLiteral("Agenda"), QStringLiteral("agenda"), { 2, 1 }, {} },
            { QStringLiteral("Agenda do Dia"),
              QStringLiteral("agenda-dia"),
              { 1 },
              { { QStringLiteral("CheckBoxSomenteAbertas"), false, QStringLiteral("TRUE") } } },
            { QStringLiteral("Agenda Semanal"), QStringLiteral("agenda-semanal"), { 2 }, {} },
        };
        return kinds;
    }

protected:
    std::unique_ptr<TBaseServiceReport> CreateServiceReport() override
    {
        return std::make_unique<TAgendaTesteServiceReport>();
    }
    // The members of this object are what "Gerar" sends, including IdContrato, which no control
    // binds.
    std::unique_ptr<TBaseFilterClass> CreateFilterReport() override
    {
        return std::make_unique<TAgendaTesteFilterClass>();
    }
};

class TFormAgendaTesteFilterReport final : public TFormBaseFilterReport
{
public:
    explicit TFormAgendaTesteFilterReport(QWidget *AParent = nullptr)
        : TFormBaseFilterReport(QStringLiteral("TFormAgendaTesteFilterReport"), AParent)
    {
        setWindowTitle(QStringLiteral("Agenda"));
        TPlacement(AddLayoutLine(1), 18, 30).Field(LabelCodigo, EditCodigo, u"Codigo", 8, 4, 200);
        CheckBoxSomenteAbertas
            = new TCheckBox(AddLayoutLine(2, 40), QStringLiteral("CheckBoxSomenteAbertas"));
        CheckBoxSomenteAbertas->setText(QStringLiteral("Somente Abertas"));
        CheckBoxSomenteAbertas->setGeometry(8, 8, 200, 24);
    }
    bool IgnorePermission() override { return true; }

    TLabel *LabelCodigo;
    TEdit *EditCodigo;
    TCheckBox *CheckBoxSomenteAbertas;

protected:
    std::unique_ptr<TBasePresenterReport> CreatePresenterReport() override
    {
        return TBasePresenterReport::Create<TAgendaTestePresenterReport>();
    }
    // The family keeps its check box as the kind before left it.
    bool KeepsVisibilityAcrossKinds(const QWidget *AWidget) const override
    {
        // Only the check box keeps the visibility the previous kind gave it. "Agenda Semanal"
        // states no extra, so the box stays hidden after "Agenda do Dia".
        return AWidget == CheckBoxSomenteAbertas;
    }
    void CreateFilterControls() override
    {
        TManagerControl &manager = PresenterReport().ManagerFilterControls();
        // Upper makes "x1" typed here arrive as "X1#X1". The "ABC" default comes back both when a
        // kind is chosen and when Limpar is clicked.
        manager.Bind(EditCodigo, QStringLiteral("Código"))
            .Upper()
            .MaxLength(10)
            .Default(QStringLiteral("ABC"))
            .Caption(LabelCodigo);
        // FALSE is the state Limpar restores; when checked, the box is sent as "-1#SIM".
        manager.Bind(CheckBoxSomenteAbertas, QStringLiteral("Somente Abertas"))
            .Default(QStringLiteral("FALSE"));
    }
};

// Registers the window by class name, so the fixture and CreateViewByClassName can build it from
// that string.
const TClassRegistration
    agendaRegistration(QStringLiteral("TFormAgendaTesteFilterReport"),
                       TFormFactory([](QWidget *AParent) -> TFormBase * {
                           return TFormBase::Create<TFormAgendaTesteFilterReport>(AParent);
                       }));

class FormBaseFilterReportTest : public ReportWindowFixture<TFormAgendaTesteFilterReport>
{
protected:
    FormBaseFilterReportTest()
        : ReportWindowFixture("TFormAgendaTesteFilterReport")
    { }
    void SetUp() override
    {
        ReportWindowFixture::SetUp();
        // Each path answers with a different text, so the bytes of the report file tell which kind
        // was printed.
        demo.backend().on("GET", "/report/agenda-teste/agenda", FakeReply::text("agenda"));
        demo.backend().on("GET", "/report/agenda-teste/agenda-dia", FakeReply::text("dia"));
        demo.backend().on("GET", "/report/agenda-teste/agenda-semanal", FakeReply::text("semana"));
    }

    TBasePresenterReport &presenter() const { return reportPresenter(); }
    void chooseKind(int AIndex) const
    {
        // Clicks the kind's rectangle, the way the person does; the index follows the order of
        // ReportKinds.
        presenter().ButtonsReport().at(AIndex)->Rectangle()->click();
    }
};

TEST_F(FormBaseFilterReportTest, OpensWithEveryLineNoKindAndTheDefaults)
{
    // Before any kind is taken, every line shows in its declared order.
    EXPECT_EQ(shownLines(), (std::vector<int> { 1, 2 }));
    ASSERT_EQ(presenter().ButtonsReport().size(), 3);
    EXPECT_EQ(presenter().ButtonsReport().at(1)->Text(), QStringLiteral("Agenda do Dia"));
    EXPECT_EQ(presenter().ActiveButton, nullptr);
    EXPECT_EQ(form->EditCodigo->text(), QStringLiteral("ABC"));
    EXPECT_TRUE(form->RadioButtonViewPrint->isChecked());
    EXPECT_FALSE(form->RadioButtonPrint->Visible());
}

TEST_F(FormBaseFilterReportTest, GerarWithoutAKindWarnsAndAsksNothing)
{
    gerar();
    EXPECT_EQ(dialogs.messageTexts(),
              QStringList { QStringLiteral("WARNING:Selecione um relatório.") });
    EXPECT_TRUE(demo.backend().requests("GET", "/report/agenda-teste/agenda").empty());
}

TEST_F(FormBaseFilterReportTest, AKindClearsTheFilterShowsItsLinesInOrderAndAppliesItsExtras)
{
    // "X1" is typed first to prove that taking a kind resets the filter to its defaults.
    typeText(form->EditCodigo, QStringLiteral("X1"));
    chooseKind(0);
    EXPECT_EQ(form->EditCodigo->text(), QStringLiteral("ABC"));
    // "Agenda" states its lines as { 2, 1 }, and they are shown in that order rather than sorted.
    EXPECT_EQ(shownLines(), (std::vector<int> { 2, 1 }));
    EXPECT_TRUE(presenter().ButtonsReport().at(0)->IsChecked());

    chooseKind(1);
    EXPECT_FALSE(presenter().ButtonsReport().at(0)->IsChecked());
    EXPECT_EQ(presenter().ActiveButton, presenter().ButtonsReport().at(1));
    EXPECT_EQ(shownLines(), (std::vector<int> { 1 }));
    EXPECT_TRUE(form->CheckBoxSomenteAbertas->isChecked());
    EXPECT_FALSE(form->CheckBoxSomenteAbertas->Visible());

    // A kind that says nothing of the check box leaves it as the previous kind left it.
    chooseKind(2);
    EXPECT_EQ(shownLines(), (std::vector<int> { 2 }));
    EXPECT_FALSE(form->CheckBoxSomenteAbertas->Visible());
}

TEST_F(FormBaseFilterReportTest, LimparRestoresTheDefaultsAndKeepsTheKind)
{
    chooseKind(0);
    typeText(form->EditCodigo, QStringLiteral("X1"));
    form->CheckBoxSomenteAbertas->setChecked(true);
    form->RectangleLimpar->click();
    EXPECT_EQ(form->EditCodigo->text(), QStringLiteral("ABC"));
    EXPECT_FALSE(form->CheckBoxSomenteAbertas->isChecked());
    EXPECT_EQ(presenter().ActiveButton, presenter().ButtonsReport().at(0));
}

TEST_F(FormBaseFilterReportTest, GerarSendsEveryFilterControlEvenHiddenOpensTheFileAndReplacesIt)
{
    chooseKind(1);
    form->EditCodigo->clear();
    typeText(form->EditCodigo, QStringLiteral("x1"));
    // The reply is held so the busy overlay and the loading indicator can be seen while the
    // request is pending; release lets the download finish.
    HeldReply held(
        demo.backend(), "GET", "/report/agenda-teste/agenda-dia", FakeReply::text("dia"));
    form->RectangleGerar->click();
    EXPECT_TRUE(waitFor([] { return FormBaseFilterReportTest::overlayShowing(); }));
    EXPECT_TRUE(form->AniIndicatorLoading->isVisible());
    held.release();
    waitIdle();
    EXPECT_FALSE(overlayShowing());
    EXPECT_FALSE(form->AniIndicatorLoading->isVisible());

    const QJsonObject sent = lastBody("/report/agenda-teste/agenda-dia");
    EXPECT_EQ(sent.value(QStringLiteral("codigo")).toString(), QStringLiteral("X1#X1"));
    // The check box line is hidden under this kind, yet its value set by the kind's extra is still
    // sent.
    EXPECT_EQ(sent.value(QStringLiteral("somenteAbertas")).toString(), QStringLiteral("-1#SIM"));
    // No control fills IdContrato, so it is sent empty.
    EXPECT_EQ(sent.value(QStringLiteral("idContrato")).toString(), QString());
    ASSERT_EQ(dialogs.openedUrls().size(), 1);
    const QString file = dialogs.openedUrls().first().toLocalFile();
    // The file is named after the family with a counter, and a later report of the same window
    // writes over this same path.
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("AgendaTeste_1.pdf"));
    EXPECT_EQ(ReadReportBytes(file), QByteArray("dia"));
    EXPECT_EQ(dialogs.messageTexts(), QStringList { ReportOpenedText() });

    chooseKind(2);
    gerar();
    EXPECT_EQ(ReadReportBytes(file), QByteArray("semana")) << "the next report replaces the file";
    form->ExecuteProcCloseForm();
    waitIdle();
    FlushDeletes();
    EXPECT_FALSE(QFileInfo::exists(file)) << "closing the window deletes it";
}

// The window closed while its report downloads: the download goes on with what it holds, its
// file is neither opened nor kept, and nothing of the closed window is touched.
TEST_F(FormBaseFilterReportTest, AWindowClosedDuringTheDownloadOpensNothingAndFreesNothingInUse)
{
    chooseKind(1);
    HeldReply held(
        demo.backend(), "GET", "/report/agenda-teste/agenda-dia", FakeReply::text("dia"));
    form->RectangleGerar->click();
    ASSERT_TRUE(waitFor([] { return FormBaseFilterReportTest::overlayShowing(); }));
    // The QPointer becomes null once the deferred deletion runs, which tells when the window is
    // really gone.
    const QPointer<TFormAgendaTesteFilterReport> janela(form);
    form->ExecuteProcCloseForm();
    // Cleared because the window it points to is being deleted.
    form = nullptr;
    ASSERT_TRUE(waitFor([&] {
        // Deferred deletes are flushed on every poll, because the close only schedules the
        // deletion.
        FlushDeletes();
        return janela.isNull();
    }));

    held.release();
    // The download runs on a worker; waiting until no threads run ensures its end was handled
    // before the checks.
    EXPECT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    waitIdle();
    EXPECT_FALSE(overlayShowing());
    EXPECT_TRUE(dialogs.openedUrls().isEmpty());
    EXPECT_EQ(dialogs.messageTexts(), QStringList());
    // The file is neither opened nor left on disk.
    EXPECT_FALSE(QFileInfo::exists(TempFolder() + QStringLiteral("AgendaTeste_1.pdf")));
}

TEST_F(FormBaseFilterReportTest, ARefusedReportShowsItsTextOpensNothingAndLeavesNoFile)
{
    chooseKind(0);
    gerar();
    ASSERT_EQ(dialogs.openedUrls().size(), 1);
    const QString file = dialogs.openedUrls().first().toLocalFile();
    dialogs.clearMessages();

    // The route is replaced after a first success, so the earlier report's file exists and the
    // test can check that the refusal removes it.
    demo.backend().on("GET", "/report/agenda-teste/agenda", FakeReply::text("ERROR:falhou", 400));
    gerar();
    // The back end's text is shown as it came, prefix included.
    EXPECT_EQ(dialogs.messageTexts(), QStringList { QStringLiteral("ERROR:falhou") });
    EXPECT_EQ(dialogs.openedUrls().size(), 1) << "nothing opened after the first";
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_FALSE(overlayShowing());
    EXPECT_FALSE(form->AniIndicatorLoading->isVisible());
}

// The report base address points at a port nobody listens on.
class FormBaseFilterReportStoppedTest : public FormBaseFilterReportTest
{
protected:
    void SetUp() override
    {
        // A port taken from a fake back end that is no longer listening.
        const unsigned short dead = FakeBackend().port();
        // Before the base SetUp opens the window, the "Port=" line found after "[API-REPORT]" is
        // rewritten up to its line end; for example, "Port=8080" becomes "Port=" followed by the
        // dead port.
        editConfiguration([dead](QString &AText) {
            const qsizetype port = AText.indexOf(QStringLiteral("Port="),
                                                 AText.indexOf(QStringLiteral("[API-REPORT]")));
            AText.replace(port,
                          AText.indexOf(u'\n', port) - port,
                          QStringLiteral("Port=") + QString::number(dead));
        });
        FormBaseFilterReportTest::SetUp();
    }
};

TEST_F(FormBaseFilterReportStoppedTest, AStoppedBackEndShowsTheTransportText)
{
    chooseKind(0);
    gerar();
    ASSERT_EQ(dialogs.messageTexts().size(), 1);
    // Only the start of the message is checked, since the transport error may append detail.
    EXPECT_TRUE(dialogs.messageTexts().first().startsWith(ENetHTTPClientException::UserText()))
        << dialogs.messageTexts().first().toStdString();
    EXPECT_TRUE(dialogs.openedUrls().isEmpty());
    EXPECT_FALSE(overlayShowing());
}

struct AgendaByResourceCase
{
    const char *name;
    const char *resource;
    // With a null path, the check uses a route that is never asked, so the held reply has nothing
    // to wait for.
    const char *path; // null: nothing is asked
};

class FormBaseFilterReportByResourceTest
    : public FormBaseFilterReportTest,
      public ::testing::WithParamInterface<AgendaByResourceCase>
{
};

TEST_P(FormBaseFilterReportByResourceTest, PrintsTheFirstKindContainingTheNameWithTheCallersFilter)
{
    const AgendaByResourceCase &row = GetParam();
    // Cleared so that the count below sees only this print's requests.
    demo.backend().clearRequests();
    {
        // The report view is built without being shown, as a caller from another window builds it.
        auto report = CreateViewByClassName<IFormCobrancaFilterReport>(
            QStringLiteral("TFormAgendaTesteFilterReport"), false);
        TBaseFilterClass &filter = report->ReportFilter();
        // The caller's own filter value, which must reach the body unchanged.
        filter.ClassInfo()
            .FindProperty(u"IdContrato")
            ->SetValue(filter, TValue(QStringLiteral("9#9")));
        // Asked for under the busy sign of the window the clerk acts in (the one docked), not
        // of the report window, which never shows.
        auto *janela = dynamic_cast<TFormBaseFilterReport *>(report.Form());
        ASSERT_NE(janela, nullptr);
        // The reply is held until the predicate is looked at while the request is pending. The
        // predicate holds only if the docked window shows busy and the hidden report window does
        // not.
        const HeldUntilLooked lenta(demo.backend(),
                                    "GET",
                                    row.path ? row.path : "/report/agenda-teste/nenhum",
                                    FakeReply::text("agenda"),
                                    [this, janela] { return form->IsBusy() && !janela->IsBusy(); });
        // The resource is matched against the kind paths, ignoring letter case and accepting a
        // part: "agenda" is contained in all three paths and the first kind wins, "semanal"
        // matches only the third kind, and "inexistente" matches none, so nothing is asked.
        report->PrintReportByResource(QString::fromUtf8(row.resource));
        // The block ends here so the view and the held reply are gone before the requests are
        // counted.
        if (row.path)
            EXPECT_EQ(lenta.Seen(), std::optional<bool>(true)) << "no busy sign while it was asked";
    }
    size_t reports = 0;
    // Every request under "/report/" counts, whatever its path, so a wrongly chosen kind would
    // also show up here.
    for (const RecordedRequest &request : demo.backend().requests())
        reports += request.path.rfind("/report/", 0) == 0;
    if (!row.path) {
        EXPECT_EQ(reports, 0u);
        EXPECT_TRUE(dialogs.messageTexts().isEmpty());
        return;
    }
    EXPECT_EQ(reports, 1u);
    const QJsonObject sent = lastBody(row.path);
    EXPECT_EQ(sent.value(QStringLiteral("idContrato")).toString(), QStringLiteral("9#9"));
    // A print by resource takes the caller's filter alone; the code edit's "ABC" default is not
    // copied into it.
    EXPECT_EQ(sent.value(QStringLiteral("codigo")).toString(), QString()) << "no control is copied";
    EXPECT_EQ(dialogs.openedUrls().size(), 1);
    EXPECT_EQ(dialogs.messageTexts(), QStringList { ReportOpenedText() });
}

const AgendaByResourceCase agendaByResourceCases[] = {
    { "FirstContainingTheName", "agenda", "/report/agenda-teste/agenda" },
    { "LetterCaseAside", "AGENDA-DIA", "/report/agenda-teste/agenda-dia" },
    { "PartOfAName", "semanal", "/report/agenda-teste/agenda-semanal" },
    { "UnknownName", "inexistente", nullptr },
};

INSTANTIATE_TEST_SUITE_P(Resources,
                         FormBaseFilterReportByResourceTest,
                         ::testing::ValuesIn(agendaByResourceCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FormBaseFilterReportTest, AFailedPrintByResourceIsShownAndReturnsToItsCaller)
{
    demo.backend().on("GET", "/report/agenda-teste/agenda", FakeReply::text("ERROR:falhou", 400));
    auto report = CreateViewByClassName<IFormCobrancaFilterReport>(
        QStringLiteral("TFormAgendaTesteFilterReport"), false);
    // The failure is shown as a message and must not escape to the caller.
    EXPECT_NO_THROW(report->PrintReportByResource(QStringLiteral("agenda")));
    EXPECT_EQ(dialogs.messageTexts(), QStringList { QStringLiteral("ERROR:falhou") });
    EXPECT_TRUE(dialogs.openedUrls().isEmpty());
}

// On a machine without a program for the file the desktop opens nothing: the person is told
// where the file lies, and it stays there after its window closes, as after a print by resource.
TEST_F(FormBaseFilterReportTest, AReportNoProgramOpensIsKeptWhereTheMessageSays)
{
    // The scripted desktop opens nothing, so the window must fall back to telling where the file
    // was kept.
    dialogs.openNothing(true);
    const QString folder = QDir::toNativeSeparators(QDir(TempFolder()).absolutePath());
    const QString file = QDir(TempFolder()).absoluteFilePath(QStringLiteral("AgendaTeste_1.pdf"));
    // The expected warning names the temp folder with native separators and gives the file name.
    const QString kept = QStringLiteral("WARNING:Nenhum programa externo abriu o relatório.\r\nO "
                                        "arquivo foi mantido na pasta \"temp\" (")
        + folder + QStringLiteral(") com o nome AgendaTeste_1.pdf.");

    chooseKind(1);
    gerar();
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kept });
    form->ExecuteProcCloseForm();
    waitIdle();
    FlushDeletes();
    EXPECT_EQ(ReadReportBytes(file), QByteArray("dia")) << "closing the window keeps it";

    dialogs.clearMessages();
    {
        auto report = CreateViewByClassName<IFormCobrancaFilterReport>(
            QStringLiteral("TFormAgendaTesteFilterReport"), false);
        report->PrintReportByResource(QStringLiteral("agenda"));
    }
    // The print by resource gives the same warning and writes over the same kept file, here with
    // the first kind's text.
    EXPECT_EQ(dialogs.messageTexts(), QStringList { kept });
    EXPECT_EQ(ReadReportBytes(file), QByteArray("agenda")) << "the print by resource keeps it";
    // Removed by the test, since neither the window nor the print deletes it.
    QFile::remove(file);
}

} // namespace
