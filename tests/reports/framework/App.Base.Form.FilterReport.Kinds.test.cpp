// Every report window, opened as its menu item opens it: a kind chosen after any other kind shows
// what it shows chosen alone in a window just opened, but for what the window's family keeps from
// the kind before.

#include "App.Base.Form.FilterReport.h"
#include "App.Base.Presenter.Report.h"

#include "App.Lib.Application.h"
#include "App.Lib.Button.h"
#include "App.Lib.ItemControl.h"

#include "Align.h"
#include "Label.h"
#include "ScrollBox.h"

#include "support/MainWindowDrive.h"
#include "support/RegisteredWindows.h"

#include <QCheckBox>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace reports_filter_report_kinds {
namespace {

// What the family keeps as the kind before left it, where the next kind does not set it.
bool keptFromTheKindBefore(const QString &AWindow, const QWidget *AWidget)
{
    const QString name = AWidget->objectName();
    if (AWindow == u"TFormContratoFilterReport")
        return qobject_cast<const QCheckBox *>(AWidget) || name == u"EditListaFormaRecebimento"
            || name == u"LabelListaFormaRecebimento" || name == u"GroupBoxPeriodoBaixaContrato";
    if (AWindow == u"TFormCobrancaFilterReport")
        return name == u"RadioButtonSomenteCobrancasAbertas";
    // The framework test's own family.
    if (AWindow == u"TFormAgendaTesteFilterReport")
        return name == u"CheckBoxSomenteAbertas";
    return false;
}

// One named widget of the filter area: its own flag, whether it shows (its own flag and every
// one of its parents' in the filter area) and, when it shows, where.
struct TShown
{
    bool Own = true;
    bool Shows = true;
    QPoint Position;

    bool operator==(const TShown &AOther) const
    {
        return Own == AOther.Own && Shows == AOther.Shows
            && (!Shows || Position == AOther.Position);
    }
};

QString describe(const TShown &AShown)
{
    if (AShown.Shows)
        return QStringLiteral("shown at %1,%2").arg(AShown.Position.x()).arg(AShown.Position.y());
    return AShown.Own ? QStringLiteral("inside a hidden parent") : QStringLiteral("hidden");
}

bool ownFlag(const QWidget *AWidget)
{
    return !(AWidget->isHidden() && AWidget->testAttribute(Qt::WA_WState_ExplicitShowHide));
}

class FilterReportKindsTest : public MainWindowDrive
{
protected:
    struct TWindow
    {
        TFormBaseFilterReport *Form = nullptr;
        QString Name;
    };
    // Keyed by the path of names from the filter area down.
    using TSnapshot = std::map<QString, std::pair<QPointer<QWidget>, TShown>>;

    TFormBaseFilterReport *open(const QString &AName)
    {
        TApplicationZunta &application = TApplicationZunta::GetInstance();
        application.OpenForm(nullptr, AName);
        waitIdle();
        return dynamic_cast<TFormBaseFilterReport *>(application.FormOpened(AName));
    }
    void close(TFormBaseFilterReport *AForm)
    {
        AForm->ExecuteProcCloseForm();
        waitIdle();
        FlushDeletes();
    }
    static void choose(TFormBaseFilterReport &AForm, int AKind)
    {
        AForm.PresenterReport().ButtonsReport().at(AKind)->Rectangle()->click();
    }
    static TSnapshot snapshot(TFormBaseFilterReport &AForm)
    {
        QWidget *area = AForm.VertScrollBoxControls->content();
        RealignAll(area);
        TSnapshot shown;
        for (QWidget *widget : area->findChildren<QWidget *>()) {
            if (widget->objectName().isEmpty())
                continue;
            QStringList path;
            TShown state { ownFlag(widget), true, widget->pos() };
            for (QWidget *w = widget; w && w != area; w = w->parentWidget()) {
                state.Shows = state.Shows && ownFlag(w);
                if (!w->objectName().isEmpty())
                    path.prepend(w->objectName());
            }
            QString key = path.join(u'/');
            while (shown.count(key))
                key += u'+';
            shown[key] = { widget, state };
        }
        return shown;
    }
    // The widgets the kind's own settings show or hide, captions included.
    static QList<const QWidget *> setByKind(TFormBaseFilterReport &AForm, int AKind)
    {
        TBasePresenterReport &presenter = AForm.PresenterReport();
        QList<const QWidget *> widgets;
        for (const TReportExtra &extra : presenter.ReportKinds().at(std::size_t(AKind)).Extras) {
            if (const TItemControl *item = presenter.FindItemFilterControl(extra.Name)) {
                widgets << item->Control() << item->CaptionControl.data();
                continue;
            }
            widgets << presenter.FindContainer(extra.Name)
                    << AForm.findChild<QWidget *>(extra.Name);
        }
        return widgets;
    }
};

TEST_F(FilterReportKindsTest, AKindAfterAnyOtherShowsWhatItShowsAlone)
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

    for (const QString &name : windows) {
        SCOPED_TRACE(name.toStdString());
        // Each kind chosen first in a window just opened.
        std::vector<TSnapshot> alone;
        QStringList titles;
        for (int kind = 0;; ++kind) {
            TFormBaseFilterReport *form = open(name);
            ASSERT_NE(form, nullptr) << "not a report window";
            const int kinds = int(form->PresenterReport().ButtonsReport().size());
            if (kind == 0)
                for (int k = 0; k < kinds; ++k)
                    titles << form->PresenterReport().ButtonsReport().at(k)->Text();
            if (kind == kinds) {
                close(form);
                break;
            }
            choose(*form, kind);
            alone.push_back(snapshot(*form));
            close(form);
        }
        const int n = int(alone.size());
        ASSERT_GT(n, 0);

        // Every ordered pair, a kind after itself too, in one window: a de Bruijn walk of the
        // kinds, whose n * n + 1 choices follow each kind by each kind once.
        std::vector<int> walk;
        std::vector<int> a(3, 0);
        const std::function<void(int, int)> deBruijn = [&](int t, int p) {
            if (t > 2) {
                if (2 % p == 0)
                    for (int i = 1; i <= p; ++i)
                        walk.push_back(a[std::size_t(i)]);
                return;
            }
            a[std::size_t(t)] = a[std::size_t(t - p)];
            deBruijn(t + 1, p);
            for (int j = a[std::size_t(t - p)] + 1; j < n; ++j) {
                a[std::size_t(t)] = j;
                deBruijn(t + 1, t);
            }
        };
        deBruijn(1, 1);
        walk.push_back(walk.front());
        ASSERT_EQ(int(walk.size()), n * n + 1);

        TFormBaseFilterReport *form = open(name);
        ASSERT_NE(form, nullptr);
        choose(*form, walk.front());
        for (std::size_t step = 1; step < walk.size(); ++step) {
            const int before = walk[step - 1];
            const int kind = walk[step];
            const TSnapshot left = snapshot(*form);
            choose(*form, kind);
            const TSnapshot shown = snapshot(*form);
            const QList<const QWidget *> set = setByKind(*form, kind);
            QStringList differences;
            for (const auto &[key, expected] : alone[std::size_t(kind)]) {
                const auto found = shown.find(key);
                if (found == shown.end()) {
                    differences << key + QStringLiteral(": missing");
                    continue;
                }
                const auto &[widget, state] = found->second;
                TShown want = expected.second;
                if (widget && keptFromTheKindBefore(name, widget) && !set.contains(widget)) {
                    // As the kind before left it.
                    const auto was = left.find(key);
                    if (was == left.end() || was->second.second.Own != state.Own)
                        differences << key + QStringLiteral(": not kept from the kind before");
                    continue;
                }
                if (!(state == want))
                    differences << key + QStringLiteral(": ") + describe(state)
                            + QStringLiteral(", alone ") + describe(want);
            }
            EXPECT_TRUE(differences.isEmpty())
                << titles.value(kind).toStdString() << " after "
                << titles.value(before).toStdString() << ":\n  "
                << differences.join(QStringLiteral("\n  ")).toStdString();
        }
        close(form);
    }
}

} // namespace
} // namespace reports_filter_report_kinds
