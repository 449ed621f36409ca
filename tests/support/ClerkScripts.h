#pragma once

#include "App.Base.Form.MetodoCadastro.h"
#include "App.Base.Form.Pesquisa.h"
#include "App.Base.Form.View.h"
#include "App.Lib.Application.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.WaitInputPolicy.h"
#include "Common.Lib.Utils.h"

#include "Edit.h"
#include "Shapes.h"

#include "ClerkInput.h"
#include "MainWindowDrive.h"
#include "WaitFor.h"
#include "WaitIdle.h"
#include "WindowOutcome.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTime>
#include <QTimer>

#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <iterator>
#include <iostream>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

// A clerk's scripts played in a window twice: once with every reply of the back end at once
// (each step given once the window has settled from the one before), and once with every reply
// held as it is asked and let go some steps later, the clerk going on at once. Both runs end in
// the same fields, chosen records, requests, messages, open windows and focus, or the held run
// refused plainly what it did not take (the busy sign shown at once, a message, a window shown);
// the run with the replies at once is then played again without what was refused, and compared.
// After each run the client holds no input and takes a key at once.

// One thing the clerk does.
struct TClerkStep
{
    enum class TKind { Type, Key, Accent, Paste, Click, Close };
    TKind Kind = TKind::Type;
    // Type: the text; Key: "⏎", "⇥", "⇤" or "⎋"; Accent: the letter; Click: the control's name.
    QString What;
    // Click: the class of the window the control lies in (empty: the script's own), and its rank
    // among the controls of its name that show there.
    QString In;
    int Rank = 0;
    // Close: the answer to every question the close asks.
    int Answer = kNo;

    static TClerkStep type(const char *AText)
    {
        return { TKind::Type, QString::fromUtf8(AText), {}, 0, kNo };
    }
    static TClerkStep key(const char *AKey)
    {
        return { TKind::Key, QString::fromUtf8(AKey), {}, 0, kNo };
    }
    static TClerkStep accent(const char *ALetter)
    {
        return { TKind::Accent, QString::fromUtf8(ALetter), {}, 0, kNo };
    }
    static TClerkStep paste() { return { TKind::Paste, {}, {}, 0, kNo }; }
    static TClerkStep click(const char *AName, int ARank = 0, const char *AIn = "")
    {
        return { TKind::Click, QString::fromUtf8(AName), QString::fromUtf8(AIn), ARank, kNo };
    }
    static TClerkStep close(int AAnswer) { return { TKind::Close, {}, {}, 0, AAnswer }; }

    // How many keys, clicks or letters it is made of.
    int Acts() const { return Kind == TKind::Type ? int(What.size()) : 1; }
    QString Describe() const
    {
        switch (Kind) {
        case TKind::Type:
            return QStringLiteral("type \"%1\"").arg(What);
        case TKind::Key:
            return What;
        case TKind::Accent:
            return QStringLiteral("compose %1").arg(What);
        case TKind::Paste:
            return QStringLiteral("paste");
        case TKind::Click:
            return QStringLiteral("click %1%2%3")
                .arg(What,
                     Rank ? QStringLiteral("#%1").arg(Rank) : QString(),
                     In.isEmpty() ? QString() : QStringLiteral(" in ") + In);
        case TKind::Close:
            return Answer == kYes ? QStringLiteral("close (yes)") : QStringLiteral("close (no)");
        }
        return {};
    }
};

inline QString DescribeScript(const std::vector<TClerkStep> &ASteps)
{
    QStringList steps;
    for (const TClerkStep &step : ASteps)
        steps << step.Describe();
    return steps.join(QStringLiteral(", "));
}

// What the clerk sees and what went out once a run has ended.
struct TClerkOutcome
{
    QStringList Fields;
    QStringList Requests;
    QStringList Messages;
    QStringList Windows;
    QString Focus;
    // Steps whose control never showed.
    QStringList Skipped;
    // What must never be: a hold left, a key not taken, a run that never ended.
    QStringList Faults;
    // The script closed the window: what its close asks and sends is the close's own (taken at
    // once during a wait, after it otherwise), and what a run sent and was told up to then
    // depends on how far its replies had come.
    bool Closed = false;
    // The close came while the clerk's input was held: it is taken at once, and what the step
    // that waited would have done, and the close's questions, are the close's to decide; only
    // that nothing stays held and the client takes input again is this drive's.
    bool ClosedInAWait = false;

    // How this run differs from AOther; empty for none.
    QString DifferencesFrom(const TClerkOutcome &AOther) const
    {
        if (ClosedInAWait || AOther.ClosedInAWait)
            return {};
        QStringList differences;
        const auto compare =
            [&differences](const char *AWhat, const QStringList &AThis, const QStringList &AThat) {
                if (AThis == AThat)
                    return;
                QStringList only;
                for (const QString &item : AThis)
                    if (!AThat.contains(item))
                        only << QStringLiteral("+ ") + item;
                for (const QString &item : AThat)
                    if (!AThis.contains(item))
                        only << QStringLiteral("- ") + item;
                if (only.isEmpty())
                    only << QStringLiteral("(order) ") + AThis.join(u'|');
                differences << QLatin1String(AWhat) + QStringLiteral(": ")
                        + only.join(QStringLiteral("; "));
            };
        compare("fields", Fields, AOther.Fields);
        if (!Closed || !AOther.Closed) {
            compare("requests", Requests, AOther.Requests);
            compare("messages", Messages, AOther.Messages);
        }
        compare("windows", Windows, AOther.Windows);
        compare("skipped", Skipped, AOther.Skipped);
        if (Focus != AOther.Focus)
            differences << QStringLiteral("focus: %1 where %2").arg(Focus, AOther.Focus);
        return differences.join(QStringLiteral("\n    "));
    }
};

// The replies of a held run: each held as it is asked, until the step it was given comes.
struct TClerkHeldReplies
{
    struct TReply
    {
        int After = 0;
        std::atomic<bool> Released { false };
    };
    std::mutex Mutex;
    bool Armed = false;
    bool AtTheEnd = false;
    std::uint32_t Seed = 0;
    int Steps = 0;
    std::atomic<int> Given { 0 };
    // The requests asked since armed.
    std::atomic<int> Asked { 0 };
    std::map<std::string, int> Seen;
    std::vector<std::shared_ptr<TReply>> Replies;

    // A reply to the request: held until the step its seed gives, after the step given now.
    void Hold(const RecordedRequest &ARequest, FakeReply &AReply)
    {
        const std::lock_guard lock(Mutex);
        if (!Armed)
            return;
        std::string key = ARequest.method + " " + ARequest.path;
        for (const auto &[name, value] : ARequest.query)
            key += " " + name + "=" + value;
        const int seen = Seen[key]++;
        ++Asked;
        auto reply = std::make_shared<TReply>();
        const int given = Given;
        const int later = std::max(1, Steps - given + 1);
        const std::size_t draw = std::hash<std::string>()(key + "#" + std::to_string(seen) + "@"
                                                          + std::to_string(Seed));
        reply->After = AtTheEnd ? Steps + 1 : given + 1 + int(draw % std::size_t(later));
        Replies.push_back(reply);
        AReply.waitWhile = [reply] { return !reply->Released.load(); };
    }
    void Arm(std::uint32_t ASeed, int ASteps, bool AAtTheEnd)
    {
        const std::lock_guard lock(Mutex);
        Armed = true;
        AtTheEnd = AAtTheEnd;
        Seed = ASeed;
        Steps = ASteps;
        Given = 0;
        Asked = 0;
        Seen.clear();
        Replies.clear();
    }
    void Disarm()
    {
        const std::lock_guard lock(Mutex);
        Armed = false;
        for (const auto &reply : Replies)
            reply->Released = true;
        Replies.clear();
    }
    // The step AGiven given: the replies held for it go.
    void StepGiven(int AGiven)
    {
        const std::lock_guard lock(Mutex);
        Given = AGiven;
        for (const auto &reply : Replies)
            if (reply->After <= AGiven)
                reply->Released = true;
    }
    // The replies still held.
    int Unreleased()
    {
        const std::lock_guard lock(Mutex);
        return int(std::count_if(Replies.begin(), Replies.end(), [](const auto &AReply) {
            return !AReply->Released.load();
        }));
    }
    // The clerk waits for what he needs to see: the reply asked first still held goes; false
    // for none.
    bool ReleaseFirst()
    {
        const std::lock_guard lock(Mutex);
        for (const auto &reply : Replies)
            if (!reply->Released.exchange(true))
                return true;
        return false;
    }
};

// The drive: the main window of the demo user against the stand-in back end, its replies held
// at will, the windows' modal layers run as the client runs them (the clerk acts in them).
class ClerkScriptDrive : public MainWindowDrive
{
protected:
    ClerkScriptDrive()
        : MainWindowDrive({ .Size = kOfficeScreen, .Activate = true, .ShowFailures = true })
    { }

    void SetUp() override
    {
        MainWindowDrive::SetUp();
        demo.backend().setFallback([held = m_held, demo = &demo](const RecordedRequest &ARequest) {
            std::optional<FakeReply> reply = demo->answer(ARequest);
            if (reply)
                held->Hold(ARequest, *reply);
            return reply;
        });
        m_clipboard = QApplication::clipboard()->text();
        QApplication::clipboard()->setText(QStringLiteral("MARIA"));
        m_contents = demo.store().contents();
        TWaitInputPolicy::SetRefusalObserver(
            [this](ulong ATimestamp) { m_dropped.push_back(ATimestamp); });
    }
    void TearDown() override
    {
        TWaitInputPolicy::SetRefusalObserver({});
        m_held->Disarm();
        QApplication::clipboard()->setText(m_clipboard);
        MainWindowDrive::TearDown();
    }

    enum class TMode { AtOnce, Held };
    // Brings the window to where the script starts.
    using TPrepare = std::function<void(QWidget &)>;

    // One act given in a run: its step, its rank in the step, and the time stamps it took.
    struct TAct
    {
        int Step;
        int Rank;
        ulong First;
        ulong Last;
    };

    struct TRun
    {
        TClerkOutcome Outcome;
        std::vector<TClerkStep> Steps;
        // The acts the client refused or dropped: (step, rank).
        std::set<std::pair<int, int>> Dropped;
    };

    // The script played in the window ANome, opened anew. AAtOnce with AGenerate: each step
    // drawn as the window stands before it, ALength steps. ASkip: acts not given.
    TRun Play(const QString &ANome,
              TMode AMode,
              std::vector<TClerkStep> ASteps,
              std::uint32_t ASeed,
              const TPrepare &APrepare = {},
              std::mt19937 *AGenerate = nullptr,
              int ALength = 0,
              const std::set<std::pair<int, int>> &ASkip = {},
              bool AAllAtTheEnd = false,
              const QStringList &ASkipSteps = {});

    // The script's check: its runs, and what differs; empty when it holds.
    struct TCheck
    {
        std::vector<TClerkStep> Steps;
        TRun AtOnce;
        TRun Held;
        // The run with every reply at once compared: AtOnce, or played again without what the
        // held run refused.
        TRun Reference;
        QString Failure;
    };
    TCheck Check(const QString &ANome,
                 std::vector<TClerkStep> ASteps,
                 std::uint32_t ASeed,
                 const TPrepare &APrepare = {},
                 std::mt19937 *AGenerate = nullptr,
                 int ALength = 0,
                 bool AAllAtTheEnd = false)
    {
        TCheck check;
        check.AtOnce
            = Play(ANome, TMode::AtOnce, std::move(ASteps), ASeed, APrepare, AGenerate, ALength);
        check.Steps = check.AtOnce.Steps;
        // The clerk of both runs is one: a click he could not give with every reply at once (its
        // control never showed) he does not give either.
        check.Held = Play(ANome,
                          TMode::Held,
                          check.Steps,
                          ASeed,
                          APrepare,
                          nullptr,
                          0,
                          {},
                          AAllAtTheEnd,
                          check.AtOnce.Outcome.Skipped);
        TRun &reference = check.Reference;
        reference = check.AtOnce;
        // What the held run refused that the run at once took: a press on a control not offered
        // is refused in both, and still moves the focus to what takes it beneath.
        std::set<std::pair<int, int>> refused;
        std::set_difference(check.Held.Dropped.begin(),
                            check.Held.Dropped.end(),
                            check.AtOnce.Dropped.begin(),
                            check.AtOnce.Dropped.end(),
                            std::inserter(refused, refused.end()));
        if (!refused.empty())
            reference = Play(ANome,
                             TMode::AtOnce,
                             check.Steps,
                             ASeed,
                             APrepare,
                             nullptr,
                             0,
                             refused,
                             false,
                             check.AtOnce.Outcome.Skipped);
        QStringList faults;
        for (const QString &fault : check.AtOnce.Outcome.Faults)
            faults << QStringLiteral("at once: ") + fault;
        for (const QString &fault : check.Held.Outcome.Faults)
            faults << QStringLiteral("held: ") + fault;
        const QString differences = check.Held.Outcome.DifferencesFrom(reference.Outcome);
        if (!differences.isEmpty())
            faults << QStringLiteral("held against at once: ") + differences;
        check.Failure = faults.join(QStringLiteral("\n  "));
        return check;
    }

    // With ZUNTA_CLERK_VERBOSE, what each run of a check ended in, and the acts (step.rank) its
    // client refused or dropped.
    static void PrintRuns(const std::string &AWhat, const TCheck &ACheck)
    {
        if (!qEnvironmentVariableIsSet("ZUNTA_CLERK_VERBOSE"))
            return;
        for (const TRun *run : { &ACheck.AtOnce, &ACheck.Held, &ACheck.Reference }) {
            std::string dropped;
            for (const auto &[step, rank] : run->Dropped)
                dropped += " " + std::to_string(step) + "." + std::to_string(rank);
            std::cout << AWhat << ": " << DescribeScript(ACheck.Steps).toStdString() << "\n  "
                      << run->Outcome.Fields.join(u'|').toStdString() << "\n  "
                      << run->Outcome.Windows.join(u'|').toStdString() << " | "
                      << run->Outcome.Focus.toStdString() << "\n  "
                      << run->Outcome.Requests.join(u'|').toStdString() << "\n  "
                      << run->Outcome.Messages.join(u'|').toStdString()
                      << "\n  dropped:" << (dropped.empty() ? std::string(" none") : dropped)
                      << "; skipped " << run->Outcome.Skipped.join(u'|').toStdString() << std::endl;
        }
    }

    // The failing script made as short as it still fails: each step taken out in turn, kept out
    // while the check still fails. At most AAttempts checks.
    std::vector<TClerkStep> Shrink(const QString &ANome,
                                   std::vector<TClerkStep> ASteps,
                                   std::uint32_t ASeed,
                                   const TPrepare &APrepare = {},
                                   int AAttempts = 24)
    {
        for (std::size_t step = ASteps.size(); step-- > 0 && AAttempts > 0;) {
            std::vector<TClerkStep> shorter = ASteps;
            shorter.erase(shorter.begin() + std::ptrdiff_t(step));
            if (shorter.empty())
                continue;
            --AAttempts;
            if (!Check(ANome, shorter, ASeed, APrepare).Failure.isEmpty())
                ASteps = std::move(shorter);
        }
        return ASteps;
    }

    // The window's controls a clerk may click (edits, memos, buttons, shapes with a click) that
    // show and take clicks: in the layer on top when one hosts a window, else in AWindow and the
    // search window open. Each with the class of the window it lies in (empty for AWindow).
    std::vector<std::pair<QWidget *, QString>> Clickable(QWidget &AWindow) const;
    // The control of AStep where it shows now (enabled too, with AEnabled); null for none.
    QWidget *Find(QWidget &AWindow, const TClerkStep &AStep, bool AEnabled) const;

    // A step drawn for the window as it stands: ALast, the script's last one (a close may be).
    TClerkStep Draw(QWidget &AWindow, std::mt19937 &ARandom, bool ALast) const;

    std::shared_ptr<TClerkHeldReplies> m_held = std::make_shared<TClerkHeldReplies>();
    std::vector<ulong> m_dropped;

private:
    QString m_clipboard;
    FakeStore::TContents m_contents;
};

namespace clerk_scripts {

// The layer hosting a window on top of AScreen; null for none.
inline TFormContainer *HostingLayer(const QWidget *AScreen)
{
    TFormContainer *top = AScreen ? TFormContainer::TopLayerOver(AScreen) : nullptr;
    return top && top->FormView() ? top : nullptr;
}

// The windows a step may lie in: AWindow (""), the window hosted on top, the search window.
inline std::vector<std::pair<QWidget *, QString>> WindowsActedIn(QWidget &AWindow,
                                                                 const QWidget *AScreen)
{
    std::vector<std::pair<QWidget *, QString>> windows;
    if (TFormContainer *layer = HostingLayer(AScreen)) {
        windows.emplace_back(layer->FormView(), layer->FormView()->ClassName());
        return windows;
    }
    windows.emplace_back(&AWindow, QString());
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *view = dynamic_cast<TFormBaseView *>(widget); view && view != &AWindow)
            if (QWidget *side = TApplicationZunta::GetInstance().LayoutApoio; side
                && side->isVisible() && view->RectanglePrincipal
                && side->isAncestorOf(view->RectanglePrincipal))
                windows.emplace_back(view, view->ClassName());
    return windows;
}

// The windows shown in the main window's side area (a lookup's list, a popup menu).
inline QList<TFormBaseView *> SideWindows(TFormPrincipalTeste &APrincipal)
{
    QList<TFormBaseView *> sides;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *view = dynamic_cast<TFormBaseView *>(widget))
            if (view->RectanglePrincipal && APrincipal.LayoutApoio
                && APrincipal.LayoutApoio->isAncestorOf(view->RectanglePrincipal))
                sides << view;
    return sides;
}

inline bool ClerkMayClick(const QWidget &AWidget)
{
    if (AWidget.objectName().isEmpty())
        return false;
    if (const auto *edit = qobject_cast<const QLineEdit *>(&AWidget))
        return !edit->isReadOnly() && !qobject_cast<const QComboBox *>(AWidget.parentWidget());
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(&AWidget))
        return !memo->isReadOnly();
    if (qobject_cast<const QAbstractButton *>(&AWidget))
        return AWidget.objectName() != QStringLiteral("SpeedButtonClose");
    const auto *shape = qobject_cast<const TShape *>(&AWidget);
    return shape && shape->OnClick;
}

// What the clerk types: codes the stand-in knows (a contract, an account, a person, a block) and
// words its lists hold.
inline const QStringList &ClerkWords()
{
    static const QStringList words { QStringLiteral("1"),    QStringLiteral("2"),
                                     QStringLiteral("01"),   QStringLiteral("03"),
                                     QStringLiteral("750"),  QStringLiteral("1002"),
                                     QStringLiteral("1050"), QStringLiteral("8530"),
                                     QStringLiteral("777"),  QStringLiteral("MARIA"),
                                     QStringLiteral("JOSE"), QStringLiteral("BANCO"),
                                     QStringLiteral("A99"),  QStringLiteral("SILVA") };
    return words;
}

} // namespace clerk_scripts

inline std::vector<std::pair<QWidget *, QString>>
ClerkScriptDrive::Clickable(QWidget &AWindow) const
{
    std::vector<std::pair<QWidget *, QString>> controls;
    for (const auto &[window, in] : clerk_scripts::WindowsActedIn(AWindow, principal.get()))
        for (QWidget *widget : WindowParts(*window))
            if (widget->isVisible() && widget->isEnabled() && clerk_scripts::ClerkMayClick(*widget))
                controls.emplace_back(widget, in);
    return controls;
}

inline QWidget *
ClerkScriptDrive::Find(QWidget &AWindow, const TClerkStep &AStep, bool AEnabled) const
{
    if (AStep.Kind == TClerkStep::TKind::Close) {
        auto *view = dynamic_cast<TFormBaseView *>(&AWindow);
        QWidget *close = view ? view->SpeedButtonClose : nullptr;
        return close && close->isVisible() && (!AEnabled || close->isEnabled()) ? close : nullptr;
    }
    for (const auto &[window, in] : clerk_scripts::WindowsActedIn(AWindow, principal.get())) {
        if (in != AStep.In)
            continue;
        int rank = 0;
        for (QWidget *widget : WindowParts(*window))
            if (widget->objectName() == AStep.What && widget->isVisible()
                && (clerk_scripts::ClerkMayClick(*widget)
                    || widget->objectName() == QStringLiteral("SpeedButtonClose"))
                && rank++ == AStep.Rank)
                return !AEnabled || widget->isEnabled() ? widget : nullptr;
    }
    return nullptr;
}

inline TClerkStep ClerkScriptDrive::Draw(QWidget &AWindow, std::mt19937 &ARandom, bool ALast) const
{
    const auto pick = [&ARandom](int ACount) {
        return int(std::uniform_int_distribution<int>(0, ACount - 1)(ARandom));
    };
    if (ALast && pick(10) < 3)
        return TClerkStep::close(pick(2) ? kYes : kNo);
    const auto controls = Clickable(AWindow);
    const auto clickOf = [&controls](QWidget *AControl, const QString &AIn) {
        int rank = 0;
        for (const auto &[widget, in] : controls) {
            if (widget == AControl)
                break;
            rank += in == AIn && widget->objectName() == AControl->objectName();
        }
        TClerkStep step { TClerkStep::TKind::Click, AControl->objectName(), AIn, rank, kNo };
        return step;
    };
    const auto named = [&](const char *AName) -> std::optional<TClerkStep> {
        std::vector<std::pair<QWidget *, QString>> found;
        for (const auto &control : controls)
            if (control.first->objectName() == QLatin1String(AName))
                found.push_back(control);
        if (found.empty())
            return std::nullopt;
        const auto &[widget, in] = found[std::size_t(pick(int(found.size())))];
        return clickOf(widget, in);
    };
    static const char *const keys[] = { "⏎", "⏎", "⇥", "⇥", "⇤", "⎋" };
    static const char *const accents[] = { "Ã", "É", "Ô", "Ç" };
    const int draw = pick(100);
    if (draw < 20)
        return TClerkStep::type(qUtf8Printable(
            clerk_scripts::ClerkWords().at(pick(int(clerk_scripts::ClerkWords().size())))));
    if (draw < 44)
        return TClerkStep::key(keys[pick(6)]);
    if (draw < 49)
        return TClerkStep::accent(accents[pick(4)]);
    if (draw < 52)
        return TClerkStep::paste();
    std::optional<TClerkStep> click;
    if (draw < 60)
        click = named("SpeedButtonNovo");
    else if (draw < 66)
        click = named("SpeedButtonSalvar");
    else if (draw < 70)
        click = named("SpeedButtonRetornar");
    if (!click && !controls.empty()) {
        const auto &[widget, in] = controls[std::size_t(pick(int(controls.size())))];
        click = clickOf(widget, in);
    }
    return click ? *click : TClerkStep::key("⇥");
}

namespace clerk_scripts {

// Counts the keys AKey the windows' controls take: the client takes input.
class TKeysTaken final : public QObject
{
public:
    explicit TKeysTaken(Qt::Key AKey)
        : m_key(AKey)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    int Count = 0;

protected:
    bool eventFilter(QObject *AWatched, QEvent *AEvent) override
    {
        if (AEvent->type() == QEvent::KeyPress && AWatched->isWidgetType()
            && static_cast<QKeyEvent *>(AEvent)->key() == m_key)
            ++Count;
        return false;
    }

private:
    Qt::Key m_key;
};

// One act of a step, as the clerk gives it on AScreen (AControl: the control clicked).
inline void GiveAct(const TClerkStep &AStep, int ARank, QWidget *AControl, QWidget *AScreen)
{
    switch (AStep.Kind) {
    case TClerkStep::TKind::Type:
        typeTextAsTheClerk(AScreen, QString(AStep.What.at(ARank)));
        return;
    case TClerkStep::TKind::Key:
        typeTextAsTheClerk(AScreen, AStep.What);
        return;
    case TClerkStep::TKind::Accent:
        composeAsTheClerk(AScreen, AStep.What);
        return;
    case TClerkStep::TKind::Paste:
        pasteAsTheClerk(AScreen);
        return;
    case TClerkStep::TKind::Click:
    case TClerkStep::TKind::Close:
        clickAsTheClerk(AControl);
        return;
    }
}

} // namespace clerk_scripts

inline ClerkScriptDrive::TRun ClerkScriptDrive::Play(const QString &ANome,
                                                     TMode AMode,
                                                     std::vector<TClerkStep> ASteps,
                                                     std::uint32_t ASeed,
                                                     const TPrepare &APrepare,
                                                     std::mt19937 *AGenerate,
                                                     int ALength,
                                                     const std::set<std::pair<int, int>> &ASkip,
                                                     bool AAllAtTheEnd,
                                                     const QStringList &ASkipSteps)
{
    using clerk_scripts::HostingLayer;
    TRun run;
    run.Steps = std::move(ASteps);
    TClerkOutcome &outcome = run.Outcome;
    // Each run from the records the seed holds, in a session of its own: what the client keeps
    // for a session (the receipt screen's proposed payment line) is read afresh in each.
    demo.store().restore(m_contents);
    {
        const TTestsOwnRequests own(*this);
        fake.connection().Logar(QStringLiteral("demo"), DigestSenha(QStringLiteral("demo1234")));
    }
    dialogs.answerAllQuestions(kNo);
    // A file the clerk would choose, or a print he would confirm: he cancels them.
    for (int time = 0; time < 8; ++time) {
        dialogs.chooseOpenFile({});
        dialogs.chooseSaveFile({});
        dialogs.chooseFolder({});
        dialogs.confirmPrint(false);
    }
    // A sub view is opened by its window, which hands it its presenter and its record: it is
    // driven there, hosted over it.
    if (ANome.startsWith(QStringLiteral("TFormSubView"))) {
        outcome.Faults << QStringLiteral("the window does not open");
        return run;
    }
    TApplicationZunta &application = TApplicationZunta::GetInstance();
    const QTime openedAt = QTime::currentTime();
    application.OpenForm(nullptr, ANome);
    waitIdle();
    const QPointer<TFormBaseView> docked = application.FormOpened(ANome);
    std::unique_ptr<TFormBase> own;
    QPointer<QWidget> window = docked.data();
    QWidget *screen = principal.get();
    if (!docked) {
        own.reset(TFormBase::CreateForm(ANome));
        if (!own) {
            outcome.Faults << QStringLiteral("the window does not open");
            return run;
        }
        own->show();
        QApplication::setActiveWindow(own.get());
        window = own.get();
        screen = own.get();
    } else {
        QApplication::setActiveWindow(principal.get());
    }
    waitIdle();
    if (APrepare && window) {
        APrepare(*window);
        waitIdle();
    }
    dialogs.clearMessages();
    demo.backend().clearRequests();
    m_dropped.clear();
    const int length = AGenerate ? ALength : int(run.Steps.size());
    if (AMode == TMode::Held)
        m_held->Arm(ASeed, length, AAllAtTheEnd);

    enum class TPhase { Giving, Ending, Closing, Probing, Done } phase = TPhase::Giving;
    int step = 0;
    int end = length;
    int ticks = 0;
    int settled = 0;
    int waiting = 0;
    int holding = 0;
    int closing = 0;
    int probing = 0;
    // A held run's clerk goes on once all that waits for no held reply is done.
    QString looked;
    const QWidget *focused = nullptr;
    int stable = 0;
    int unstable = 0;
    bool busy = false;
    std::unique_ptr<clerk_scripts::TKeysTaken> probe;
    std::vector<TAct> acts;
    const auto quiet = [] {
        return TUtils::RunningThreadCount() == 0
            && QWindowSystemInterface::windowSystemEventsQueued() == 0
            && !TWaitInputPolicy::HandsIn();
    };
    const auto capture = [&] {
        if (window) {
            outcome.Fields = WindowFields(*window, true);
            for (const auto &[other, in] : clerk_scripts::WindowsActedIn(*window, screen))
                if (!in.isEmpty())
                    for (const QString &field : WindowFields(*other, true))
                        outcome.Fields << in + QStringLiteral(":") + field;
        }
        // A title's document is numbered by the clock (its hour and second), and so is an access
        // token the stand-in makes.
        static const QRegularExpression numbered(QStringLiteral("DOC-\\d{8}\\.\\d{4}"));
        static const QRegularExpression token(QStringLiteral("(ZT\\d+\\.\\d+\\.)[0-9A-F]+"));
        for (QString &field : outcome.Fields) {
            field.replace(numbered, QStringLiteral("DOC-<agora>"));
            field.replace(token, QStringLiteral("\\1<agora>"));
        }
        // The clock's time as the window opened or now (a time of attendance, a document
        // numbered by the minute): either run may fall on either side of a minute.
        const QTime clock = QTime::currentTime();
        const QTime utc = QDateTime::currentDateTimeUtc().time();
        for (QString &field : outcome.Fields)
            for (const QTime &time :
                 { openedAt, clock, openedAt.addSecs(-60), utc, utc.addSecs(-60) })
                for (const QString &shown : { time.toString(QStringLiteral("HH:mm")),
                                              time.toString(QStringLiteral("HHmm")) })
                    if (field.contains(shown))
                        field.replace(shown, QStringLiteral("<hora>"));
        // A read asked again (a list's read a newer one took the place of before it went, or
        // not) counts once; every write counts.
        for (const QString &request : RecordedRequests(demo.backend()))
            if (!request.startsWith(QStringLiteral("GET ")) || !outcome.Requests.contains(request))
                outcome.Requests << request;
        outcome.Messages = dialogs.messageTexts();
        for (const TFormBaseView *view : application.ListOrderOpenedForm())
            outcome.Windows << view->ClassName();
        if (auto *cadastro = dynamic_cast<TFormBaseMetodoCadastro *>(window.data()))
            outcome.Windows << (cadastro->IsListTabActive() ? QStringLiteral("(list)")
                                                            : QStringLiteral("(record)"));
        if (TFormContainer *layer = HostingLayer(screen))
            outcome.Windows << QStringLiteral("hosted ") + layer->FormView()->ClassName();
        for (const TFormBaseView *side : clerk_scripts::SideWindows(*principal))
            outcome.Windows << QStringLiteral("side ") + side->ClassName();
        QWidget *focus = QApplication::focusWidget();
        const TFormBase *owner = focus ? TFormBase::OwnerOf(focus) : nullptr;
        outcome.Focus = focus
            ? (owner ? owner->ClassName() + QStringLiteral(".") : QString()) + focus->objectName()
            : QStringLiteral("(none)");
    };

    QTimer clerk;
    QObject::connect(&clerk, &QTimer::timeout, [&] {
        if (busy || phase == TPhase::Done)
            return;
        const QScopedValueRollback<bool> inTick(busy, true);
        ++ticks;
        const QWidget *focusNow = QApplication::focusWidget();
        settled
            = quiet() && (!TWaitInputPolicy::Holds() || HostingLayer(screen)) && focusNow == focused
            ? settled + 1
            : 0;
        focused = focusNow;
        // What the window does at its own pace shows in these: the clerk's next step comes
        // once none of them has moved for a few turns (a worker waiting for a reply held
        // moves none).
        const QString looks = QStringLiteral("%1 %2 %3 %4 %5")
                                  .arg(int(m_held->Asked))
                                  .arg(TUtils::RunningThreadCount())
                                  .arg(quintptr(QApplication::focusWidget()))
                                  .arg(TWaitInputPolicy::Holds())
                                  .arg(quintptr(TFormContainer::TopLayerOver(screen)));
        stable = looks == looked && QWindowSystemInterface::windowSystemEventsQueued() == 0
                && !TWaitInputPolicy::HandsIn()
            ? stable + 1
            : 0;
        looked = looks;
        switch (phase) {
        case TPhase::Giving: {
            if (!window || step >= end) {
                phase = TPhase::Ending;
                return;
            }
            if (AMode == TMode::Held && stable == 0 && ++unstable > 400) {
                // Something runs that waits for no reply the clerk's steps hold: one comes.
                unstable = 0;
                m_held->ReleaseFirst();
            }
            if (AMode == TMode::AtOnce ? settled < 3 : stable < 6)
                return;
            unstable = 0;
            if (AGenerate && step == int(run.Steps.size()))
                run.Steps.push_back(Draw(*window, *AGenerate, step == end - 1));
            const TClerkStep &current = run.Steps[std::size_t(step)];
            const QString described
                = QString::number(step) + QStringLiteral(": ") + current.Describe();
            if (ASkipSteps.contains(described)) {
                outcome.Skipped << described;
                m_held->StepGiven(++step);
                return;
            }
            QWidget *control = nullptr;
            if (current.Kind == TClerkStep::TKind::Click
                || current.Kind == TClerkStep::TKind::Close) {
                control = Find(*window, current, false);
                if (!control) {
                    // The clerk waits until he sees it: the replies it needs come.
                    if (AMode == TMode::Held
                        && (m_held->ReleaseFirst() || ++waiting < 40 || settled < 3))
                        return;
                    outcome.Skipped << described;
                    waiting = 0;
                    m_held->StepGiven(++step);
                    return;
                }
            }
            waiting = 0;
            if (current.Kind == TClerkStep::TKind::Close) {
                dialogs.answerAllQuestions(current.Answer);
                outcome.Closed = true;
                outcome.ClosedInAWait = TWaitInputPolicy::Holds();
                end = step + 1;
            }
            for (int rank = 0; rank < current.Acts(); ++rank) {
                if (ASkip.count({ step, rank }))
                    continue;
                TAct act { step, rank, ClerkClock::Next(0) + 1, 0 };
                clerk_scripts::GiveAct(current, rank, control, screen);
                act.Last = ClerkClock::Next(0);
                acts.push_back(act);
            }
            m_held->StepGiven(++step);
            return;
        }
        case TPhase::Ending:
            // Every reply still held goes.
            m_held->Disarm();
            if (settled < 3)
                return;
            capture();
            phase = TPhase::Closing;
            return;
        case TPhase::Closing:
            if (TFormContainer *layer = HostingLayer(screen)) {
                if (closing++ % 2 == 0)
                    layer->FormView()->ExecuteProcCloseForm();
                else
                    layer->CloseForm();
                return;
            }
            if (!quiet())
                return;
            if (TWaitInputPolicy::Holds() && ++holding < 400)
                return;
            if (TWaitInputPolicy::Holds())
                outcome.Faults << QStringLiteral("a hold of the clerk's input was left");
            phase = TPhase::Probing;
            return;
        case TPhase::Probing:
            if (!probe) {
                probe = std::make_unique<clerk_scripts::TKeysTaken>(Qt::Key_F24);
                typeAsTheClerk(screen, Qt::Key_F24, QString());
                return;
            }
            if (probe->Count > 0 || ++probing > 400) {
                if (probe->Count == 0)
                    outcome.Faults << QStringLiteral("the client took no key");
                phase = TPhase::Done;
            }
            return;
        case TPhase::Done:
            return;
        }
    });
    clerk.start(5);
    if (!waitFor([&] { return phase == TPhase::Done; }, 60000))
        outcome.Faults << QStringLiteral("the run never ended");
    clerk.stop();
    probe.reset();
    m_held->Disarm();
    // The window goes without its record, and every window the run opened with it.
    dialogs.answerAllQuestions(kNo);
    own.reset();
    for (int round = 0; round < 8 && !application.ListOrderOpenedForm().isEmpty(); ++round) {
        if (QPointer<TFormBaseView> last = application.ListOrderOpenedForm().constLast())
            last->ExecuteProcCloseForm();
        waitIdle();
        FlushDeletes();
    }
    waitIdle();
    // And what shows in the main window's side area (a lookup's list, a popup menu).
    for (int round = 0; round < 4; ++round) {
        const QList<TFormBaseView *> sides = clerk_scripts::SideWindows(*principal);
        if (sides.isEmpty())
            break;
        if (TFormBasePesquisa *search = OpenSearchWindow())
            search->SpeedButtonClose->click();
        else
            sides.first()->ExecuteProcCloseForm();
        waitIdle();
        FlushDeletes();
    }
    for (const ulong dropped : m_dropped)
        for (const TAct &act : acts)
            if (dropped >= act.First && dropped <= act.Last)
                run.Dropped.insert({ act.Step, act.Rank });
    return run;
}
