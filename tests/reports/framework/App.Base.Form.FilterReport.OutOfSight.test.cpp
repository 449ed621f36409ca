// Every report window, opened as its menu item opens it: a filter the clerk began under one kind
// (a date or competence typed in part, a lookup typed without Enter) and that the kind asked next
// hides stops nothing there. "Gerar" is never refused naming a field the clerk cannot see, and the
// report asked for does not carry what that field holds; the field keeps it for the kind that
// shows it again.

#include "App.Base.Form.FilterReport.h"
#include "App.Base.Presenter.Report.h"

#include "App.Lib.Application.h"
#include "App.Lib.Button.h"
#include "App.Lib.ItemControl.h"
#include "Common.Lib.Formatter.Edit.h"

#include "Align.h"
#include "DateEdit.h"
#include "Edit.h"
#include "Shapes.h"

#include "support/ClerkInput.h"
#include "support/MainWindowDrive.h"
#include "support/RegisteredWindows.h"

#include "ReportWindowFixture.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace reports_filter_report_out_of_sight {
namespace {

// The main window of an office screen, made the active one, for the demo user logged in to the
// stand-in back end, whose report base address is "/report".
class FilterOutOfSightTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fake.connection().Logar(QStringLiteral("demo"), DigestSenha(QStringLiteral("demo1234")));
        principal.reset(TFormBase::Create<TFormPrincipalTeste>());
        principal->Install();
        principal->resize(1366, 768);
        principal->show();
        QApplication::setActiveWindow(principal.get());
        dialogs.answerAllQuestions(kNo);
    }
    void TearDown() override
    {
        waitIdle();
        TApplicationZunta::ResetInstance();
        FlushDeletes();
        principal.reset();
    }

    TFormBaseFilterReport *open(const QString &AName)
    {
        TApplicationZunta &application = TApplicationZunta::GetInstance();
        application.OpenForm(nullptr, AName);
        waitIdle();
        auto *form = dynamic_cast<TFormBaseFilterReport *>(application.FormOpened(AName));
        if (form)
            RealignAll(principal.get());
        return form;
    }
    void close(TFormBaseFilterReport *AForm)
    {
        AForm->ExecuteProcCloseForm();
        waitIdle();
        FlushDeletes();
    }
    static int kindNamed(TFormBaseFilterReport &AForm, const QString &ATitle)
    {
        const auto &buttons = AForm.PresenterReport().ButtonsReport();
        for (int kind = 0; kind < int(buttons.size()); ++kind)
            if (buttons.at(kind)->Text() == ATitle)
                return kind;
        ADD_FAILURE() << "no kind " << ATitle.toStdString();
        return 0;
    }
    // The kind's button clicked where the clerk sees it.
    static void chooseKind(TFormBaseFilterReport &AForm, int AKind)
    {
        TSimpleButton *button = AForm.PresenterReport().ButtonsReport().at(AKind);
        // Scrolled into sight first, as the clerk scrolls the list of kinds.
        for (QWidget *w = button->Rectangle()->parentWidget(); w; w = w->parentWidget())
            if (auto *scroll = qobject_cast<QScrollArea *>(w)) {
                scroll->ensureWidgetVisible(button->Rectangle(), 0, 0);
                break;
            }
        QCoreApplication::processEvents();
        clickAsTheClerk(button->Rectangle());
        ASSERT_TRUE(waitFor([&] { return AForm.PresenterReport().ActiveButton == button; }, 5000))
            << "the kind " << button->Text().toStdString() << " was not taken";
        waitIdle();
    }
    // What the clerk begins in the filter: a date, time or competence typed in part, a lookup's
    // text typed without Enter. None for a filter whose every text reads.
    static std::optional<QString> partText(const TItemControl &AItem)
    {
        QWidget *control = AItem.Control();
        if (qobject_cast<TDateEdit *>(control))
            return QStringLiteral("12");
        auto *edit = qobject_cast<TEdit *>(control);
        if (!edit || edit->isReadOnly())
            return std::nullopt;
        if (AItem.IsPesquisa())
            return QStringLiteral("ZZ");
        switch (AItem.TypeFormat) {
        case TFormatterEdit::Date:
        case TFormatterEdit::DataNascimento:
        case TFormatterEdit::Competencia:
        case TFormatterEdit::Time:
            return QStringLiteral("12");
        default:
            return std::nullopt;
        }
    }
    static bool seen(const TItemControl &AItem)
    {
        const QWidget *control = AItem.Control();
        return control && control->isVisible() && control->isEnabled();
    }
    static bool unreadable(const TItemControl &AItem)
    {
        return AItem.HoldsInvalidValue() || AItem.IsPesquisaPending();
    }
    // Typed over whatever the edit shows, key by key, as the clerk types; no Enter.
    static void typeIn(QWidget *AControl, const QString &AText)
    {
        auto *edit = qobject_cast<QLineEdit *>(AControl);
        ASSERT_NE(edit, nullptr);
        edit->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(waitFor([edit] { return QApplication::focusWidget() == edit; }))
            << edit->objectName().toStdString() << " took no focus";
        edit->selectAll();
        for (const QChar c : AText) {
            const Qt::Key key = c.isDigit() ? Qt::Key(Qt::Key_0 + c.digitValue())
                                            : Qt::Key(Qt::Key_A + (c.toUpper().unicode() - 'A'));
            typeAsTheClerk(edit, key, QString(c));
        }
        waitFor([edit, AText] { return edit->text().contains(AText.left(1)); });
        waitIdle();
    }
    std::size_t reportsAsked()
    {
        std::size_t count = 0;
        for (const RecordedRequest &request : demo.backend().requests())
            if (request.method == "GET" && request.path.rfind("/report/", 0) == 0)
                ++count;
        return count;
    }
    QJsonObject lastReportBody()
    {
        const std::vector<RecordedRequest> requests = demo.backend().requests();
        for (auto request = requests.rbegin(); request != requests.rend(); ++request)
            if (request->method == "GET" && request->path.rfind("/report/", 0) == 0)
                return QJsonDocument::fromJson(QByteArray::fromStdString(request->body)).object();
        return QJsonObject();
    }
    // "Gerar" clicked, waited for until the report is in or refused.
    void gerar(TFormBaseFilterReport &AForm)
    {
        clickAsTheClerk(AForm.RectangleGerar);
        QCoreApplication::processEvents();
        ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
        waitIdle();
    }
    DemoBackend demo { QStringLiteral(ZUNTA_SOURCE_DIR "/fake-backend/seed.json") };
    FakeConnection fake { demo.backend(), "/", "/", "/report" };
    ScriptedDialogs dialogs;
    std::unique_ptr<TFormPrincipalTeste> principal;

    // After "Gerar": no refusal names one of AHidden, and the report asked for carries none of
    // them. Returns what went wrong.
    QStringList judge(const std::vector<const TItemControl *> &AHidden, std::size_t AReportsBefore)
    {
        QStringList faults;
        for (const QString &said : dialogs.messageTexts())
            for (const TItemControl *item : AHidden)
                if (said.contains(item->ErrorMessage().mid(item->ErrorMessage().indexOf(u':') + 1)))
                    faults << QStringLiteral("refused for %1: %2").arg(item->TitleControl, said);
        if (reportsAsked() == AReportsBefore)
            return faults;
        const QJsonObject body = lastReportBody();
        for (const TItemControl *item : AHidden) {
            QString member = item->GetRttiPropName(false);
            member[0] = member[0].toLower();
            if (!body.value(member).toString().isEmpty())
                faults << QStringLiteral("%1 sent as \"%2\"")
                              .arg(item->TitleControl, body.value(member).toString());
        }
        return faults;
    }
};

// For every kind asked, the filters it hides and another kind shows are begun under the kinds
// that show them (as few kinds as cover them), then the kind is asked: "Gerar" refuses nothing
// for them and sends none of them.
TEST_F(FilterOutOfSightTest, AFilterBegunUnderOneKindStopsNoOtherKind)
{
    QStringList windows;
    for (const QString &name : RegisteredWindowNames())
        if (name.endsWith(u"FilterReport"))
            windows << name;
    for (const char *family : { "TFormCobrancaFilterReport",
                                "TFormContratoFilterReport",
                                "TFormOrdemServicoFilterReport",
                                "TFormTituloFilterReport",
                                "TFormPessoaFilterReport" })
        EXPECT_TRUE(windows.contains(QLatin1String(family))) << family;

    int reported = 0;
    for (const QString &name : windows) {
        SCOPED_TRACE(name.toStdString());
        TFormBaseFilterReport *form = open(name);
        ASSERT_NE(form, nullptr) << "not a report window";
        TBasePresenterReport &presenter = form->PresenterReport();
        const int kinds = int(presenter.ButtonsReport().size());
        // What each kind shows that the clerk can begin.
        std::vector<std::set<const TItemControl *>> shows(static_cast<std::size_t>(kinds));
        for (int kind = 0; kind < kinds; ++kind) {
            chooseKind(*form, kind);
            for (const std::unique_ptr<TItemControl> &item : presenter.ListFilterControlsFill())
                if (seen(*item) && partText(*item))
                    shows[std::size_t(kind)].insert(item.get());
        }
        for (int asked = 0; asked < kinds; ++asked) {
            const QString title = presenter.ButtonsReport().at(asked)->Text();
            std::set<const TItemControl *> left;
            for (int kind = 0; kind < kinds; ++kind)
                for (const TItemControl *item : shows[std::size_t(kind)])
                    if (!shows[std::size_t(asked)].count(item))
                        left.insert(item);
            while (!left.empty()) {
                // The kind that shows most of what is left.
                int begun = -1;
                std::size_t most = 0;
                for (int kind = 0; kind < kinds; ++kind) {
                    std::size_t count = 0;
                    for (const TItemControl *item : shows[std::size_t(kind)])
                        count += left.count(item);
                    if (count > most) {
                        most = count;
                        begun = kind;
                    }
                }
                ASSERT_GE(begun, 0);
                const QString under = presenter.ButtonsReport().at(begun)->Text();
                chooseKind(*form, begun);
                std::vector<const TItemControl *> typed;
                for (const TItemControl *item : shows[std::size_t(begun)])
                    if (left.erase(item)) {
                        typeIn(item->Control(), *partText(*item));
                        typed.push_back(item);
                    }
                chooseKind(*form, asked);
                // What the kind asked leaves begun and hidden; one it shows again is the clerk's
                // to see, and its refusal stands.
                std::vector<const TItemControl *> hidden;
                for (const TItemControl *item : typed)
                    if (unreadable(*item) && !seen(*item))
                        hidden.push_back(item);
                if (hidden.empty())
                    continue;
                dialogs.clearMessages();
                const std::size_t before = reportsAsked();
                gerar(*form);
                if (reportsAsked() > before)
                    ++reported;
                const QStringList faults = judge(hidden, before);
                EXPECT_TRUE(faults.isEmpty())
                    << title.toStdString() << " after filters begun in " << under.toStdString()
                    << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
            }
        }
        close(form);
    }
    // The drives asked for reports, whose filters were looked at.
    EXPECT_GT(reported, 0);
}

// The roads the clerk took: a filter begun, then hidden by the kind asked or by another filter.
struct TCaminho
{
    const char *Nome;
    const char *Janela;
    const char *Tipo;
    const char *Campo;
    const char *Texto;
    // The kind asked next; none: the status "BAIXADAS" was chosen before the filter was begun
    // and is cleared after it, which hides it.
    const char *Pedido;
};

void PrintTo(const TCaminho &ACaminho, std::ostream *AOut)
{
    *AOut << ACaminho.Nome;
}

const TCaminho kCaminhos[] = {
    { "ContractsServicePeriodInPartThenSimpleListing",
      "TFormContratoFilterReport",
      "Serviços Adicionais Gerados",
      "DateEditDataInicialServico",
      "12",
      "Listagem Simples" },
    { "ContractsWaitingPeriodTypeWithoutEnterThenSimpleListing",
      "TFormContratoFilterReport",
      "Listagem de Contratos em Carência",
      "EditListaCarencia",
      "PL",
      "Listagem Simples" },
    { "TitlesUserWithoutEnterThenExpenses",
      "TFormTituloFilterReport",
      "Títulos Baixados",
      "EditUsuario",
      "AN",
      "Listagem de Despesas" },
    { "BillingCompetenceInPartThenTheStatusCleared",
      "TFormCobrancaFilterReport",
      "Cobranças Geradas",
      "EditCompetencia",
      "0520",
      nullptr },
};

class FilterOutOfSightRoadTest : public FilterOutOfSightTest,
                                 public ::testing::WithParamInterface<TCaminho>
{
};

TEST_P(FilterOutOfSightRoadTest, GerarRefusesNothingAndSendsNothingOfIt)
{
    const TCaminho &c = GetParam();
    TFormBaseFilterReport *form = open(QString::fromUtf8(c.Janela));
    ASSERT_NE(form, nullptr);
    TBasePresenterReport &presenter = form->PresenterReport();
    chooseKind(*form, kindNamed(*form, QString::fromUtf8(c.Tipo)));
    TItemControl *status
        = presenter.FindItemFilterControl(QStringLiteral("EditListaStatusCobranca"));
    if (!c.Pedido) {
        ASSERT_NE(status, nullptr);
        typeIn(status->Control(), QStringLiteral("BAIXADAS"));
        typeAsTheClerk(status->Control(), Qt::Key_Return, QStringLiteral("\r"));
        ASSERT_TRUE(waitFor([status] { return status->Id != 0; }));
        waitIdle();
    }
    TItemControl *item = presenter.FindItemFilterControl(QString::fromUtf8(c.Campo));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(seen(*item));
    typeIn(item->Control(), QString::fromUtf8(c.Texto));
    ASSERT_TRUE(unreadable(*item)) << "the filter reads as begun";
    const QString begun = qobject_cast<QLineEdit *>(item->Control())->text();
    if (c.Pedido) {
        chooseKind(*form, kindNamed(*form, QString::fromUtf8(c.Pedido)));
    } else {
        // The status emptied as the clerk empties it.
        auto *edit = qobject_cast<QLineEdit *>(status->Control());
        edit->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(waitFor([edit] { return QApplication::focusWidget() == edit; }));
        edit->selectAll();
        typeAsTheClerk(edit, Qt::Key_Backspace, QString());
        typeAsTheClerk(edit, Qt::Key_Tab, QStringLiteral("\t"));
        ASSERT_TRUE(waitFor([status] { return status->Id == 0; }));
        waitIdle();
    }
    ASSERT_FALSE(seen(*item)) << "the filter still shows";

    dialogs.clearMessages();
    const std::size_t before = reportsAsked();
    gerar(*form);
    EXPECT_EQ(dialogs.messageTexts(), QStringList { ReportOpenedText() });
    ASSERT_EQ(reportsAsked(), before + 1) << dialogs.messageTexts().join(u'|').toStdString();
    const QStringList faults = judge({ item }, before);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("\n")).toStdString();
    // Kept for the kind, or the status, that shows it again.
    EXPECT_EQ(qobject_cast<QLineEdit *>(item->Control())->text(), begun);
    close(form);
}

INSTANTIATE_TEST_SUITE_P(Roads,
                         FilterOutOfSightRoadTest,
                         ::testing::ValuesIn(kCaminhos),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

} // namespace
} // namespace reports_filter_report_out_of_sight
