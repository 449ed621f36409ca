#pragma once

#include "App.Base.Form.MetodoCadastro.h"
#include "App.Base.Form.Pesquisa.h"
#include "App.Base.Form.View.h"
#include "App.Lib.Application.h"
#include "App.Lib.FormContainer.h"
#include "App.Lib.Menu.Grupo.h"
#include "App.Lib.WaitInputPolicy.h"
#include "Common.Lib.Utils.h"

#include "DateEdit.h"
#include "Edit.h"
#include "Shapes.h"

#include "ClerkInput.h"
#include "MainWindowDrive.h"
#include "RegistrationWindowFixture.h"
#include "WaitFor.h"
#include "WaitIdle.h"
#include "WindowOutcome.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTime>
#include <QTimer>
#include <QToolButton>

#include <QtCore/private/qobject_p.h>
#include <QtCore/private/qthread_p.h>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// A clerk's scripts played in a window twice: once with every reply of the back end at once
// (each step given once the window has settled from the one before), and once with every reply
// held as it is asked and let go some steps later, the clerk going on at once. Both runs end in
// the same fields, chosen records, requests and their bodies, records stored, messages, open
// windows and focus, and refuse the same steps, or the held run refused plainly what it did not
// take (the busy sign shown at once, a message, a window shown); the run with the replies at
// once is then played again without what was refused, and compared. After each run the client
// holds no input and takes a key at once.
//
// A script ends the same in every run of it, however busy the machine and however many copies
// run: the drive gives the clerk's next step, and lets a reply go, only once the client is at
// rest, and lets one reply go at a time, in an order the seed draws ("at once": each reply as
// soon as the client waits for it, before the clerk's next step). At rest: for a few turns of
// the clerk's tick nothing the window does at its own pace has moved, its event loop has waited
// with nothing posted to it, no reply let go is still on its way, every other thread of the
// process sleeps (a worker whose request is held, one waiting for work), and the busy signs
// standing have shown (as on a slow link). A wait that takes no input keeps what the clerk gave
// queued: that is rest too. The clock's times are taken out of what is compared.

// One thing the clerk does.
struct TClerkStep
{
    enum class TKind { Type, Key, Accent, Paste, Click, Close, Pick, Scroll, Calendar, Fail };
    TKind Kind = TKind::Type;
    // Type: the text; Key: "⏎", "⇥", "⇤", "⎋", "⌫", "⌦", "⇱" or "⇲"; Accent: the letter; Click: the
    // control's name ("(row)": a list's row); Scroll: the box's; Calendar: the date edit's. Fail:
    // the requests whose reply fails, each named with how many of its kind the run asked before
    // it ("GET /banco page=1 #1", joined by "|"); empty, those the first later step that sends any
    // sends before any reply comes, as the run with every reply at once finds them ("(none)" when
    // none does).
    QString What;
    // Click, Scroll, Calendar: the class of the window the control lies in (empty: the script's
    // own), and its rank among the controls of its name that show there (rows: from the top).
    QString In;
    int Rank = 0;
    // Close: the answer to every question the close asks.
    int Answer = kNo;
    // Click: how many clicks (2: a double click), and with which button (the right one opens the
    // control's own menu).
    int Times = 1;
    Qt::MouseButton Button = Qt::LeftButton;
    // Pick: the entry of the popup that shows (a menu's action, a list's row, a calendar's day);
    // Scroll: the wheel's notches (up above 0, down below).
    int Entry = 0;

    static TClerkStep make(TKind AKind, const char *AWhat = "", const char *AIn = "", int ARank = 0)
    {
        TClerkStep step;
        step.Kind = AKind;
        step.What = QString::fromUtf8(AWhat);
        step.In = QString::fromUtf8(AIn);
        step.Rank = ARank;
        return step;
    }
    static TClerkStep type(const char *AText) { return make(TKind::Type, AText); }
    static TClerkStep key(const char *AKey) { return make(TKind::Key, AKey); }
    static TClerkStep accent(const char *ALetter) { return make(TKind::Accent, ALetter); }
    static TClerkStep paste() { return make(TKind::Paste); }
    static TClerkStep click(const char *AName, int ARank = 0, const char *AIn = "")
    {
        return make(TKind::Click, AName, AIn, ARank);
    }
    static TClerkStep doubleClick(const char *AName, int ARank = 0, const char *AIn = "")
    {
        TClerkStep step = click(AName, ARank, AIn);
        step.Times = 2;
        return step;
    }
    static TClerkStep rightClick(const char *AName, int ARank = 0, const char *AIn = "")
    {
        TClerkStep step = click(AName, ARank, AIn);
        step.Button = Qt::RightButton;
        return step;
    }
    // A click on the list's row ARank from the top (ATimes 2: a double click).
    static TClerkStep row(int ARank, int ATimes = 1, const char *AIn = "")
    {
        TClerkStep step = click("(row)", ARank, AIn);
        step.Times = ATimes;
        return step;
    }
    static TClerkStep pick(int AEntry)
    {
        TClerkStep step = make(TKind::Pick);
        step.Entry = AEntry;
        return step;
    }
    static TClerkStep scroll(const char *AName, int ANotches, int ARank = 0, const char *AIn = "")
    {
        TClerkStep step = make(TKind::Scroll, AName, AIn, ARank);
        step.Entry = ANotches;
        return step;
    }
    // The calendar of the date edit opened: its day is then a pick.
    static TClerkStep calendar(const char *AName, int ARank = 0, const char *AIn = "")
    {
        return make(TKind::Calendar, AName, AIn, ARank);
    }
    static TClerkStep fail(const char *ARequests = "") { return make(TKind::Fail, ARequests); }
    static TClerkStep close(int AAnswer)
    {
        TClerkStep step = make(TKind::Close);
        step.Answer = AAnswer;
        return step;
    }

    // How many keys, clicks or letters it is made of.
    int Acts() const
    {
        return Kind == TKind::Type ? int(What.size()) : Kind == TKind::Fail ? 0 : 1;
    }
    QString Describe() const
    {
        const QString where = (Rank ? QStringLiteral("#%1").arg(Rank) : QString())
            + (In.isEmpty() ? QString() : QStringLiteral(" in ") + In);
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
            return (Times == 2                      ? QStringLiteral("double click ")
                        : Button == Qt::RightButton ? QStringLiteral("right click ")
                                                    : QStringLiteral("click "))
                + What + where;
        case TKind::Pick:
            return QStringLiteral("pick #%1").arg(Entry);
        case TKind::Scroll:
            return QStringLiteral("scroll %1%2 %3").arg(What, where).arg(Entry);
        case TKind::Calendar:
            return QStringLiteral("calendar of ") + What + where;
        case TKind::Fail:
            return What.isEmpty() ? QStringLiteral("fail the next requests")
                                  : QStringLiteral("fail ") + What;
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
    // The body of each request that carries one ("POST /banco {...}"), the clock's times taken
    // out; a read asked again with the same body counts once.
    QStringList Bodies;
    // The records the stand-in holds that the run added, changed or removed ("/banco#1001={...}").
    QStringList Stored;
    QStringList Messages;
    QStringList Windows;
    QString Focus;
    // The clerk's acts the client refused plainly or dropped with a sign ("3.0 click Salvar"),
    // as the input policy told them.
    QStringList Refused;
    // Steps whose control never showed.
    QStringList Skipped;
    // What must never be: a hold left, a key not taken, a run that never ended.
    QStringList Faults;
    // The writes sent after the clerk's close answered "no" ("POST /banco").
    QStringList AfterClose;
    // The script closed the window: what its close asks and sends is the close's own (taken at
    // once during a wait, after it otherwise), and what a run sent and was told up to then
    // depends on how far its replies had come.
    bool Closed = false;
    // The close came while the clerk's input was held: it is taken at once, and what the step
    // that waited would have done, and the close's questions, are the close's to decide; only
    // that nothing stays held, the client takes input again, the close asks nothing twice and
    // sends nothing after a "no" is this drive's.
    bool ClosedInAWait = false;

    // How this run differs from AOther, each part that differs on a line of its own; empty for
    // none.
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
            compare("bodies", Bodies, AOther.Bodies);
            compare("stored", Stored, AOther.Stored);
            compare("messages", Messages, AOther.Messages);
        }
        compare("windows", Windows, AOther.Windows);
        compare("refused", Refused, AOther.Refused);
        compare("skipped", Skipped, AOther.Skipped);
        if (Focus != AOther.Focus)
            differences << QStringLiteral("focus: %1 where %2").arg(Focus, AOther.Focus);
        return differences.join(QStringLiteral("\n    "));
    }
};

// The replies of a run: each held at the stand-in as it is asked, and let go by the drive, one
// at a time, once the client is at rest and the reply's step has come: at once (the next time
// the client is at rest), or in a held run at a later step its seed draws.
struct TClerkReplies
{
    struct TReply
    {
        // Drawn from the request and the seed: the order in which replies due together go.
        std::size_t Order = 0;
        int After = 0;
        std::atomic<bool> Released { false };
        // The stand-in has seen it let go, and sends it.
        std::atomic<bool> Sent { false };
    };
    std::mutex Mutex;
    bool Armed = false;
    // Every reply is due as soon as it is asked.
    bool AllDue = false;
    bool AtTheEnd = false;
    std::uint32_t Seed = 0;
    int Steps = 0;
    int Given = 0;
    // The requests asked since armed.
    std::atomic<int> Asked { 0 };
    std::map<std::string, int> Seen;
    std::vector<std::shared_ptr<TReply>> Replies;
    // The requests whose reply fails ("GET /banco #1": the second of its kind the run asks);
    // while FailWindow, every request asked fails, and is noted in FailedInWindow.
    std::vector<std::string> Failing;
    bool FailWindow = false;
    std::vector<std::string> FailedInWindow;

    // The request as a step names it: method, path and query (its body may hold the clock).
    static std::string KeyOf(const RecordedRequest &ARequest)
    {
        std::string key = ARequest.method + " " + ARequest.path;
        for (const auto &[name, value] : ARequest.query)
            key += " " + name + "=" + value;
        return key;
    }

    // The stand-in's reply to the request (AAnswer's, or a failure the script asks for), held.
    std::optional<FakeReply> Answer(const RecordedRequest &ARequest,
                                    const std::function<std::optional<FakeReply>()> &AAnswer)
    {
        const std::string key = KeyOf(ARequest);
        bool fails = false;
        {
            const std::lock_guard lock(Mutex);
            if (Armed) {
                // Named with how many of its kind were asked before it: the same request of
                // either run, however late a held run asks it.
                const std::string named = key + " #" + std::to_string(Seen[key]);
                const auto failing = std::find(Failing.begin(), Failing.end(), named);
                if (failing != Failing.end()) {
                    Failing.erase(failing);
                    fails = true;
                } else if (FailWindow) {
                    FailedInWindow.push_back(named);
                    fails = true;
                }
            }
        }
        // A back end that fell over: its own words, and nothing stored.
        std::optional<FakeReply> reply = fails
            ? std::optional(FakeReply::text("ERROR:Erro interno do servidor.", 500))
            : AAnswer();
        if (reply)
            Hold(key, *reply);
        return reply;
    }
    void Hold(const std::string &AKey, FakeReply &AReply)
    {
        const std::lock_guard lock(Mutex);
        if (!Armed)
            return;
        const int seen = Seen[AKey]++;
        ++Asked;
        auto reply = std::make_shared<TReply>();
        const std::string drawn = AKey + "#" + std::to_string(seen) + "@" + std::to_string(Seed);
        const std::size_t draw = std::hash<std::string>()(drawn);
        reply->Order = std::hash<std::string>()(drawn + " order");
        const int later = std::max(1, Steps - Given + 1);
        reply->After = AllDue ? 0
            : AtTheEnd        ? Steps + 1
                              : Given + 1 + int(draw % std::size_t(later));
        Replies.push_back(reply);
        AReply.waitWhile = [reply] {
            if (!reply->Released.load())
                return true;
            reply->Sent = true;
            return false;
        };
    }
    void Arm(std::uint32_t ASeed, int ASteps, bool AAllDue, bool AAtTheEnd)
    {
        const std::lock_guard lock(Mutex);
        Armed = true;
        AllDue = AAllDue;
        AtTheEnd = AAtTheEnd;
        Seed = ASeed;
        Steps = ASteps;
        Given = 0;
        Asked = 0;
        Seen.clear();
        Replies.clear();
        Failing.clear();
        FailWindow = false;
        FailedInWindow.clear();
    }
    void Disarm()
    {
        const std::lock_guard lock(Mutex);
        Armed = false;
        FailWindow = false;
        Failing.clear();
        for (const auto &reply : Replies)
            reply->Released = true;
        Replies.clear();
    }
    // The script is over: every reply held, and each asked from now on, is due.
    void AllDueNow()
    {
        const std::lock_guard lock(Mutex);
        AllDue = true;
        for (const auto &reply : Replies)
            reply->After = 0;
    }
    void StepGiven(int AGiven)
    {
        const std::lock_guard lock(Mutex);
        Given = AGiven;
    }
    // The reply due first goes; false for none.
    bool ReleaseNextDue() { return release(true); }
    // The clerk waits for what he needs to see: the reply held first goes, due or not; false for
    // none.
    bool ReleaseFirst() { return release(false); }
    // The replies still held.
    int Unreleased()
    {
        const std::lock_guard lock(Mutex);
        return int(std::count_if(Replies.begin(), Replies.end(), [](const auto &AReply) {
            return !AReply->Released.load();
        }));
    }
    // A reply let go that the stand-in has not yet begun to send.
    bool InTransit()
    {
        const std::lock_guard lock(Mutex);
        return std::any_of(Replies.begin(), Replies.end(), [](const auto &AReply) {
            return AReply->Released.load() && !AReply->Sent.load();
        });
    }
    void FailWhenAsked(const QStringList &ARequests)
    {
        const std::lock_guard lock(Mutex);
        for (const QString &request : ARequests)
            Failing.push_back(request.toStdString());
    }
    void OpenFailWindow()
    {
        const std::lock_guard lock(Mutex);
        FailWindow = Armed;
        FailedInWindow.clear();
    }
    int FailedInWindowCount()
    {
        const std::lock_guard lock(Mutex);
        return int(FailedInWindow.size());
    }
    // The window closed: the requests that failed in it.
    QStringList CloseFailWindow()
    {
        const std::lock_guard lock(Mutex);
        FailWindow = false;
        QStringList failed;
        for (const std::string &key : FailedInWindow)
            failed << QString::fromStdString(key);
        FailedInWindow.clear();
        return failed;
    }

private:
    bool release(bool ADue)
    {
        const std::lock_guard lock(Mutex);
        std::shared_ptr<TReply> first;
        for (const auto &reply : Replies)
            if (!reply->Released.load() && (!ADue || AllDue || reply->After <= Given)
                && (!first || reply->Order < first->Order))
                first = reply;
        if (!first)
            return false;
        first->Released = true;
        return true;
    }
};

namespace clerk_scripts {

// Tells whether the client is at rest: its event loop went to sleep with nothing to do since it
// was last asked, and every other thread of the process sleeps (a worker waiting for a reply
// held, or for work). Main thread.
class TClerkRest final
{
public:
    TClerkRest()
        : m_main(::syscall(SYS_gettid))
    {
        m_blocking = QObject::connect(QAbstractEventDispatcher::instance(),
                                      &QAbstractEventDispatcher::aboutToBlock,
                                      [this] { ++m_blocked; });
    }
    ~TClerkRest()
    {
        QObject::disconnect(m_blocking);
        for (const auto &[tid, file] : m_stats)
            if (file >= 0)
                ::close(file);
    }
    TClerkRest(const TClerkRest &) = delete;
    TClerkRest &operator=(const TClerkRest &) = delete;

    // The event loop has waited for events since the last question (not only served them, as
    // a step that builds a list in slices does), and none is posted for it now but the
    // deletions it leaves to its outermost turn, and what was posted already at the last
    // question: a loop nested in a wait that leaves those queued (a worker's call for the main
    // thread, behind a wait on the reply that worker's step needs) has had its turns since.
    bool Slept()
    {
        const bool slept = m_blocked != m_asked;
        m_asked = m_blocked;
        QThreadData *data
            = QObjectPrivate::get(QCoreApplication::instance())->threadData.loadRelaxed();
        std::set<const QEvent *> posted;
        {
            const QMutexLocker locker(&data->postEventList.mutex);
            for (auto posting = data->postEventList.cbegin(); posting != data->postEventList.cend();
                 ++posting)
                if (posting->event && posting->event->type() != QEvent::DeferredDelete)
                    posted.insert(posting->event);
        }
        const bool queued
            = std::includes(m_posted.begin(), m_posted.end(), posted.begin(), posted.end());
        m_posted = std::move(posted);
        return slept && queued;
    }
    // What is posted to the main thread but the deletions: "event type to its receiver's class".
    QStringList Posted() const
    {
        QStringList posted;
        QThreadData *data
            = QObjectPrivate::get(QCoreApplication::instance())->threadData.loadRelaxed();
        const QMutexLocker locker(&data->postEventList.mutex);
        for (auto posting = data->postEventList.cbegin(); posting != data->postEventList.cend();
             ++posting)
            if (const QPostEvent &event = *posting;
                event.event && event.event->type() != QEvent::DeferredDelete)
                posted << QStringLiteral("event %1 to %2")
                              .arg(int(event.event->type()))
                              .arg(event.receiver ? QString::fromLatin1(
                                       event.receiver->metaObject()->className())
                                                  : QStringLiteral("(none)"));
        posted.removeDuplicates();
        return posted;
    }
    // The threads of the process but this one that do not sleep ("tid (name) state"); empty
    // when all of them do.
    QStringList Awake()
    {
        QStringList awake;
        std::set<long> alive;
        for (const long tid : others()) {
            alive.insert(tid);
            const std::string path = "/proc/self/task/" + std::to_string(tid) + "/stat";
            auto file = m_stats.find(tid);
            if (file == m_stats.end())
                file = m_stats.emplace(tid, ::open(path.c_str(), O_RDONLY | O_CLOEXEC)).first;
            char text[512];
            ssize_t size = file->second >= 0 ? ::pread(file->second, text, sizeof text, 0) : -1;
            if (size <= 0) {
                // A thread that went, and another that came under its number.
                if (file->second >= 0)
                    ::close(file->second);
                file->second = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
                size = file->second >= 0 ? ::pread(file->second, text, sizeof text, 0) : -1;
            }
            if (size <= 0)
                continue;
            const std::string line(text, std::size_t(size));
            // "tid (name) state ...": the name may hold spaces and brackets.
            const std::size_t named = line.rfind(')');
            if (named == std::string::npos || named + 2 >= line.size())
                continue;
            const char state = line[named + 2];
            // Sleeping, stopped by a debugger, or gone.
            if (state == 'S' || state == 'T' || state == 't' || state == 'Z' || state == 'X')
                continue;
            awake << QString::fromStdString(line.substr(0, named + 3));
        }
        for (auto file = m_stats.begin(); file != m_stats.end();)
            if (!alive.count(file->first)) {
                if (file->second >= 0)
                    ::close(file->second);
                file = m_stats.erase(file);
            } else {
                ++file;
            }
        return awake;
    }
    // Every thread but this one, with where it sleeps: what the drive waits for.
    QStringList Sleeping() const
    {
        QStringList threads;
        for (const long tid : others()) {
            const std::string task = "/proc/self/task/" + std::to_string(tid);
            std::ifstream stat(task + "/stat");
            std::string line;
            std::getline(stat, line);
            std::ifstream wchan(task + "/wchan");
            std::string where;
            std::getline(wchan, where);
            threads << QString::fromStdString(line.substr(0, line.rfind(')') + 3) + " " + where);
        }
        return threads;
    }

private:
    // The threads of the process but this one.
    std::vector<long> others() const
    {
        std::vector<long> tids;
        if (DIR *tasks = ::opendir("/proc/self/task")) {
            while (const dirent *task = ::readdir(tasks))
                if (const long tid = std::atol(task->d_name); tid > 0 && tid != m_main)
                    tids.push_back(tid);
            ::closedir(tasks);
        }
        return tids;
    }

    long m_main;
    // Each thread's "stat", kept open while it lives.
    std::map<long, int> m_stats;
    QMetaObject::Connection m_blocking;
    unsigned m_blocked = 0;
    unsigned m_asked = 0;
    // What was posted to the main thread at the last question.
    std::set<const QEvent *> m_posted;
};

// The drive's last net: ends the process, telling what it ran and where its threads stand, when a
// run outlasts ABoundMs however its main thread is held (a wait outside any event loop the
// clerk's tick comes in, workers that start one another for ever), so that no later window
// waits behind it.
class TRunWatch final
{
public:
    TRunWatch(qint64 ABoundMs, std::string AWhat)
        : m_what(std::move(AWhat))
        , m_main(::syscall(SYS_gettid))
    {
        m_thread = std::thread([this, ABoundMs] {
            std::unique_lock lock(m_mutex);
            if (m_ended.wait_for(
                    lock, std::chrono::milliseconds(ABoundMs), [this] { return m_done; }))
                return;
            std::cerr << "\nThe clerk's run outlasted the drive's bound of " << ABoundMs
                      << " ms and the drive could not take its main thread back: " << m_what
                      << "\n  " << m_step << "\n  main thread: " << where(m_main)
                      << "\n  the process ends here." << std::endl;
            std::_Exit(3);
        });
    }
    ~TRunWatch()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_ended.notify_all();
        m_thread.join();
    }
    TRunWatch(const TRunWatch &) = delete;
    TRunWatch &operator=(const TRunWatch &) = delete;

    // Where the run stands (its step), told if it never ends.
    void Tell(std::string AStep)
    {
        const std::lock_guard lock(m_mutex);
        m_step = std::move(AStep);
    }

private:
    // "tid (name) state wchan".
    static std::string where(long ATid)
    {
        const std::string task = "/proc/self/task/" + std::to_string(ATid);
        std::ifstream stat(task + "/stat");
        std::string line;
        std::getline(stat, line);
        std::ifstream wchan(task + "/wchan");
        std::string in;
        std::getline(wchan, in);
        return line.substr(0, line.rfind(')') + 3) + " in " + in;
    }

    std::string m_what;
    std::string m_step = "before its first step";
    long m_main;
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    std::thread m_thread;
};

// What kept the client from rest since it last rested, told when it never came to rest: the
// turns its event loop never waited with nothing posted, those what the drive looks at moved
// (the last move), a reply let go still on its way, a busy sign still to show, and the other
// threads that ran.
struct TRestlessness
{
    int Turns = 0;
    int Unslept = 0;
    int Moved = 0;
    int InTransit = 0;
    int BusySigns = 0;
    int Running = 0;
    QString LastMove;
    QStringList Threads;
    QStringList Posted;

    QString Describe() const
    {
        QStringList told;
        if (Unslept > 0)
            told << QStringLiteral("its event loop never waited with nothing to do on %1 of %2 "
                                   "turns (posted: %3)")
                        .arg(Unslept)
                        .arg(Turns)
                        .arg(Posted.isEmpty() ? QStringLiteral("nothing")
                                              : Posted.join(QStringLiteral(", ")));
        if (Moved > 0)
            told << QStringLiteral("what the window shows moved on %1 turns (last: %2)")
                        .arg(Moved)
                        .arg(LastMove);
        if (InTransit > 0)
            told << QStringLiteral("a reply was on its way on %1 turns").arg(InTransit);
        if (BusySigns > 0)
            told << QStringLiteral("a busy sign was still to show on %1 turns").arg(BusySigns);
        if (Running > 0)
            told << QStringLiteral("other threads ran on %1 turns (last: %2)")
                        .arg(Running)
                        .arg(Threads.join(QStringLiteral(", ")));
        return told.isEmpty() ? QStringLiteral("nothing told") : told.join(QStringLiteral("; "));
    }
};

// A busy sign standing over a step's wait shows after a while: the clerk acts once those
// standing have shown, as on a slow link, whatever the machine's pace.
inline bool BusySignsToCome()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        for (const QTimer *timer : window->findChildren<QTimer *>())
            if (timer->isActive() && timer->isSingleShot()
                && timer->interval() == TFormBase::BusySignDelayMs)
                return true;
    return false;
}

// The clock's times taken out of a text the client or the stand-in wrote (a field, a body, a
// record): a title's document numbered by the clock, an access token the stand-in makes, a date
// and time of now, and the hour and minute the window opened at or of now (a time of
// attendance): either run may fall on either side of a minute.
inline void TakeTheClockOut(QString &AText, const QTime &AOpenedAt)
{
    static const QRegularExpression numbered(QStringLiteral("DOC-\\d{8}\\.\\d{4}"));
    static const QRegularExpression token(QStringLiteral("(ZT\\d+\\.\\d+\\.)[0-9A-F]+"));
    static const QRegularExpression stamp(QStringLiteral(
        "\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}(:\\d{2}(\\.\\d+)?)?(Z|[+-]\\d{2}:?\\d{2})?"));
    AText.replace(numbered, QStringLiteral("DOC-<agora>"));
    AText.replace(token, QStringLiteral("\\1<agora>"));
    const QDateTime now = QDateTime::currentDateTime();
    for (qsizetype from = 0;;) {
        const QRegularExpressionMatch match = stamp.match(AText, from);
        if (!match.hasMatch())
            break;
        QString shown = match.captured();
        QDateTime when = QDateTime::fromString(shown, Qt::ISODateWithMs);
        // Taken as local or as UTC, within hours of now and not a day's start: the clock's.
        bool clock = false;
        if (when.isValid() && when.time() != QTime(0, 0)) {
            QDateTime utc = when;
            utc.setTimeSpec(Qt::UTC);
            QDateTime local = when;
            local.setTimeSpec(Qt::LocalTime);
            for (const QDateTime &reading : { when, utc, local })
                clock = clock || std::abs(reading.secsTo(now)) < 6 * 3600;
        }
        if (clock) {
            AText.replace(match.capturedStart(), match.capturedLength(), QStringLiteral("<agora>"));
            from = match.capturedStart() + 7;
        } else {
            from = match.capturedEnd();
        }
    }
    const QTime clock = QTime::currentTime();
    const QTime utc = QDateTime::currentDateTimeUtc().time();
    for (const QTime &time : { AOpenedAt, clock, AOpenedAt.addSecs(-60), utc, utc.addSecs(-60) })
        for (const QString &shown :
             { time.toString(QStringLiteral("HH:mm")), time.toString(QStringLiteral("HHmm")) })
            if (AText.contains(shown))
                AText.replace(shown, QStringLiteral("<hora>"));
}

// The body of a request or a record as text, the clock taken out.
inline QString BodyText(const QByteArray &ABody, const QTime &AOpenedAt)
{
    const QJsonDocument json = QJsonDocument::fromJson(ABody);
    QString text = json.isNull() ? QString::fromUtf8(ABody)
                                 : QString::fromUtf8(json.toJson(QJsonDocument::Compact));
    TakeTheClockOut(text, AOpenedAt);
    return text;
}

// The records AAfter holds that ABefore does not: added or changed ("/banco#1001={...}"), or
// removed ("/banco#7 removed"), sorted.
inline QStringList StoredChanges(const FakeStore::TContents &ABefore,
                                 const FakeStore::TContents &AAfter,
                                 const QTime &AOpenedAt)
{
    const auto keyed = [](const QJsonArray &ARows) {
        std::map<QString, QJsonObject> rows;
        for (const QJsonValue &row : ARows) {
            const QJsonObject record = row.toObject();
            const QJsonValue id = record.value(QStringLiteral("id"));
            rows[id.isDouble()
                     ? QString::number(qint64(id.toDouble()))
                     : QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact))]
                = record;
        }
        return rows;
    };
    QStringList changes;
    std::set<QString> resources;
    for (const auto &[resource, rows] : ABefore.Resources)
        resources.insert(resource);
    for (const auto &[resource, rows] : AAfter.Resources)
        resources.insert(resource);
    for (const QString &resource : resources) {
        const auto before = ABefore.Resources.find(resource);
        const auto after = AAfter.Resources.find(resource);
        const QJsonArray was = before == ABefore.Resources.end() ? QJsonArray() : before->second;
        const QJsonArray is = after == AAfter.Resources.end() ? QJsonArray() : after->second;
        if (was == is)
            continue;
        const std::map<QString, QJsonObject> old = keyed(was);
        for (const auto &[key, record] : keyed(is)) {
            const auto found = old.find(key);
            if (found == old.end() || found->second != record)
                changes << resource + u'#' + key + u'='
                        + BodyText(QJsonDocument(record).toJson(QJsonDocument::Compact), AOpenedAt);
        }
        const std::map<QString, QJsonObject> now = keyed(is);
        for (const auto &[key, record] : old)
            if (!now.count(key))
                changes << resource + u'#' + key + QStringLiteral(" removed");
    }
    changes.sort();
    return changes;
}

} // namespace clerk_scripts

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
            return held->Answer(ARequest, [&] { return demo->answer(ARequest); });
        });
        m_clipboard = QApplication::clipboard()->text();
        m_dialogsClipboard = dialogs.clipboardText();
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
        // How many of each one's presses and keys: a double click refused whole under a wait
        // overlay is not the one whose second press went as the first acted.
        std::map<std::pair<int, int>, int> DroppedInputs;
    };

    // The acts ADropped as the outcome tells them ("3.0 click SpeedButtonSalvar").
    static QStringList DescribeActs(const std::vector<TClerkStep> &ASteps,
                                    const std::set<std::pair<int, int>> &ADropped)
    {
        QStringList acts;
        for (const auto &[step, rank] : ADropped)
            acts << QStringLiteral("%1.%2 %3")
                        .arg(step)
                        .arg(rank)
                        .arg(step < int(ASteps.size()) ? ASteps[std::size_t(step)].Describe()
                                                       : QString());
        return acts;
    }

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
        const auto droppedAtOnce = [&check](const std::pair<int, int> &AAct) {
            const auto found = check.AtOnce.DroppedInputs.find(AAct);
            return found == check.AtOnce.DroppedInputs.end() ? 0 : found->second;
        };
        for (const auto &[act, count] : check.Held.DroppedInputs)
            if (count > droppedAtOnce(act))
                refused.insert(act);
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
        // A close during a wait answered "no" ends its step: nothing of it is sent after that
        // the close with every reply at once did not send.
        for (const QString &write : check.Held.Outcome.AfterClose)
            if (check.Held.Outcome.ClosedInAWait
                && !check.AtOnce.Outcome.AfterClose.contains(write))
                faults << QStringLiteral("held: sent after the close answered no: ") + write;
        // The held run compared as the reference was played: without what only it refused.
        TClerkOutcome held = check.Held.Outcome;
        std::set<std::pair<int, int>> alsoAtOnce;
        for (const auto &[act, count] : check.Held.DroppedInputs)
            if (!refused.count(act))
                alsoAtOnce.insert(act);
        held.Refused = DescribeActs(check.Steps, alsoAtOnce);
        const QString differences = held.DifferencesFrom(reference.Outcome);
        if (!differences.isEmpty()) {
            faults << QStringLiteral("held against at once: ") + differences;
            // A refusal is the clerk's to see: what the held run refused plainly is no loss.
            faults << QStringLiteral("refused plainly in the held run: ")
                    + (check.Held.Outcome.Refused.isEmpty()
                           ? QStringLiteral("nothing")
                           : check.Held.Outcome.Refused.join(QStringLiteral("; ")));
        }
        check.Failure = faults.join(QStringLiteral("\n  "));
        return check;
    }

    // With ZUNTA_CLERK_VERBOSE, what each run of a check ended in, and the acts its client
    // refused or dropped.
    static void PrintRuns(const std::string &AWhat, const TCheck &ACheck)
    {
        if (!qEnvironmentVariableIsSet("ZUNTA_CLERK_VERBOSE"))
            return;
        for (const TRun *run : { &ACheck.AtOnce, &ACheck.Held, &ACheck.Reference }) {
            const TClerkOutcome &outcome = run->Outcome;
            std::cout << AWhat << ": " << DescribeScript(ACheck.Steps).toStdString() << "\n  "
                      << outcome.Fields.join(u'|').toStdString() << "\n  "
                      << outcome.Windows.join(u'|').toStdString() << " | "
                      << outcome.Focus.toStdString() << "\n  "
                      << outcome.Requests.join(u'|').toStdString() << "\n  "
                      << outcome.Bodies.join(u'|').toStdString()
                      << "\n  stored: " << outcome.Stored.join(u'|').toStdString() << "\n  "
                      << outcome.Messages.join(u'|').toStdString() << "\n  refused: "
                      << (outcome.Refused.isEmpty() ? std::string("none")
                                                    : outcome.Refused.join(u'|').toStdString())
                      << "; skipped " << outcome.Skipped.join(u'|').toStdString()
                      << (outcome.Faults.isEmpty()
                              ? std::string()
                              : "\n  faults: " + outcome.Faults.join(u'|').toStdString())
                      << std::endl;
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

    // The window's controls a clerk may click (edits, memos, buttons, lists, shapes with a
    // click) that show and take clicks: in the layer on top when one hosts a window, else in
    // AWindow and the windows of the side area. Each with the class of the window it lies in
    // (empty for AWindow).
    std::vector<std::pair<QWidget *, QString>> Clickable(QWidget &AWindow) const;
    // The control of AStep where it shows now (enabled too, with AEnabled); null for none. A
    // pick: the popup that shows, with the entry's place in AAt.
    QWidget *
    Find(QWidget &AWindow, const TClerkStep &AStep, bool AEnabled, QPoint *AAt = nullptr) const;

    // A step drawn for the window as it stands: ALast, the script's last one (a close may be).
    TClerkStep Draw(QWidget &AWindow, std::mt19937 &ARandom, bool ALast) const;

    // A step that never lets the client rest (a loop that never sleeps, a thread that never
    // waits) is told after this long, and ends the run.
    qint64 RestlessBoundMs = 30000;
    // What the drive's last net tells of the run it ends (the seed and how to play it again).
    std::string Played;

    std::shared_ptr<TClerkReplies> m_held = std::make_shared<TClerkReplies>();
    std::vector<ulong> m_dropped;
    // What the stand-in held before the first run: each run starts from it, and what a run
    // stored is told against it.
    FakeStore::TContents m_contents;

private:
    QString m_clipboard;
    QString m_dialogsClipboard;
};

namespace clerk_scripts {

// The layer hosting a window on top of AScreen; null for none.
inline TFormContainer *HostingLayer(const QWidget *AScreen)
{
    TFormContainer *top = AScreen ? TFormContainer::TopLayerOver(AScreen) : nullptr;
    return top && top->FormView() ? top : nullptr;
}

// The windows a step may lie in: AWindow (""), the window hosted on top, the windows of the
// side area (a lookup's search, a popup list of choices).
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
    // The application keeps its windows in no order of its own.
    std::stable_sort(windows.begin() + 1, windows.end(), [](const auto &ALeft, const auto &ARight) {
        return ALeft.second < ARight.second;
    });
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
    // The application keeps its windows in no order of its own.
    std::stable_sort(sides.begin(), sides.end(), [](TFormBaseView *ALeft, TFormBaseView *ARight) {
        return ALeft->ClassName() < ARight->ClassName();
    });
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
    if (qobject_cast<const QComboBox *>(&AWidget))
        return true;
    if (qobject_cast<const QAbstractButton *>(&AWidget))
        return AWidget.objectName() != QStringLiteral("SpeedButtonClose");
    const auto *shape = qobject_cast<const TShape *>(&AWidget);
    return shape && shape->OnClick;
}

// The controls of a step's kind that show in AWindow, in the order a step's rank counts them: a
// list's rows from the top, else as the window holds them.
inline QList<QWidget *> StepControls(QWidget &AWindow, const TClerkStep &AStep)
{
    QList<QWidget *> controls;
    const bool rows
        = AStep.Kind == TClerkStep::TKind::Click && AStep.What == QStringLiteral("(row)");
    for (QWidget *widget : WindowParts(AWindow)) {
        if (!widget->isVisible())
            continue;
        if (rows) {
            if (dynamic_cast<TFrameBaseAdapter *>(widget))
                controls << widget;
            continue;
        }
        if (widget->objectName() != AStep.What)
            continue;
        if (AStep.Kind == TClerkStep::TKind::Scroll) {
            if (qobject_cast<QAbstractScrollArea *>(widget))
                controls << widget;
        } else if (AStep.Kind == TClerkStep::TKind::Calendar) {
            if (auto *date = qobject_cast<TDateEdit *>(widget); date && !date->isReadOnly())
                controls << widget;
        } else if (ClerkMayClick(*widget)
                   || widget->objectName() == QStringLiteral("SpeedButtonClose")) {
            controls << widget;
        }
    }
    if (rows)
        std::stable_sort(controls.begin(), controls.end(), [](QWidget *ALeft, QWidget *ARight) {
            const QPoint left = ALeft->mapToGlobal(QPoint());
            const QPoint right = ARight->mapToGlobal(QPoint());
            return left.y() != right.y() ? left.y() < right.y() : left.x() < right.x();
        });
    return controls;
}

// The entries of a popup the clerk may pick: a menu's actions that take a click, the rows of a
// list's popup that show, a calendar's days; each as the widget that takes the click and the
// place in it.
inline std::vector<std::pair<QWidget *, QPoint>> PopupEntries(QWidget &APopup)
{
    std::vector<std::pair<QWidget *, QPoint>> entries;
    if (auto *menu = qobject_cast<QMenu *>(&APopup)) {
        for (QAction *action : menu->actions())
            if (action->isVisible() && action->isEnabled() && !action->isSeparator()
                && !menu->actionGeometry(action).isEmpty())
                entries.emplace_back(menu, menu->actionGeometry(action).center());
        return entries;
    }
    auto *view = APopup.findChild<QAbstractItemView *>();
    if (!view || !view->model())
        return entries;
    int firstRow = 0;
    int firstColumn = 0;
    if (auto *calendar = qobject_cast<QCalendarWidget *>(&APopup)) {
        firstRow
            = calendar->horizontalHeaderFormat() == QCalendarWidget::NoHorizontalHeader ? 0 : 1;
        firstColumn = calendar->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    }
    const QAbstractItemModel &model = *view->model();
    for (int row = firstRow; row < model.rowCount(); ++row)
        for (int column = firstColumn; column < std::max(1, model.columnCount()); ++column) {
            const QRect place = view->visualRect(model.index(row, column));
            if (place.isValid() && view->viewport()->rect().contains(place.center()))
                entries.emplace_back(view->viewport(), place.center());
            if (!qobject_cast<QCalendarWidget *>(&APopup))
                break;
        }
    return entries;
}

// What the clerk types: codes the stand-in knows (a contract, an account, a person, a block),
// words its lists hold, an amount and a date as he types them.
inline const QStringList &ClerkWords()
{
    static const QStringList words {
        QStringLiteral("1"),        QStringLiteral("2"),     QStringLiteral("01"),
        QStringLiteral("03"),       QStringLiteral("750"),   QStringLiteral("1002"),
        QStringLiteral("1050"),     QStringLiteral("8530"),  QStringLiteral("777"),
        QStringLiteral("MARIA"),    QStringLiteral("JOSE"),  QStringLiteral("BANCO"),
        QStringLiteral("A99"),      QStringLiteral("SILVA"), QStringLiteral("1.234,56"),
        QStringLiteral("15032025"),
    };
    return words;
}

// Where a script starts: the window as it opens, a record of its list opened, or a new record
// with a new row begun in the child window of one of its groups.
struct TClerkStart
{
    // Empty: the window as it opens.
    QString Described;
    std::function<void(QWidget &)> Prepare;
};

inline TClerkStart StartOnStoredRecord()
{
    return { QStringLiteral("a stored record"), [](QWidget &AWindow) {
                if (auto *window = dynamic_cast<TFormBaseMetodoCadastro *>(&AWindow))
                    EditFirstListedRecord(window);
            } };
}

// AGroup counted among the groups that show, round. The clerk's road there presses only what
// shows and takes a click: a window whose "Novo" does not starts as it opens.
inline TClerkStart StartOnNewChildRow(int AGroup)
{
    return { QStringLiteral("a new record's new row in group #%1").arg(AGroup),
             [AGroup](QWidget &AWindow) {
                 auto *window = dynamic_cast<TFormBaseMetodoCadastro *>(&AWindow);
                 if (!window || !IsClickable(window->SpeedButtonNovo))
                     return;
                 window->SpeedButtonNovo->click();
                 waitIdle();
                 std::vector<TButtonGrupoMenu *> groups;
                 for (const auto &group : window->ListMenuGrupo())
                     if (group->Parent() && group->Parent()->isVisible())
                         groups.push_back(group.get());
                 if (groups.empty())
                     return;
                 TButtonGrupoMenu &group = *groups[std::size_t(AGroup) % groups.size()];
                 group.Click();
                 waitIdle();
                 auto *child
                     = dynamic_cast<TFormBaseMetodoCadastro *>(group.FormSubCadastro.data());
                 if (child && IsClickable(child->SpeedButtonNovo)) {
                     child->SpeedButtonNovo->click();
                     waitIdle();
                 }
             } };
}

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

// One act of a step, as the clerk gives it on AScreen (AControl: the control clicked, AAt the
// place in it; none: its middle).
inline void
GiveAct(const TClerkStep &AStep, int ARank, QWidget *AControl, QPoint AAt, QWidget *AScreen)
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
    case TClerkStep::TKind::Pick:
    case TClerkStep::TKind::Calendar:
    case TClerkStep::TKind::Close:
        clickAsTheClerk(AControl, AStep.Times, AAt, false, AStep.Button);
        return;
    case TClerkStep::TKind::Scroll:
        scrollAsTheClerk(AControl, AStep.Entry, AAt);
        return;
    case TClerkStep::TKind::Fail:
        return;
    }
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
ClerkScriptDrive::Find(QWidget &AWindow, const TClerkStep &AStep, bool AEnabled, QPoint *AAt) const
{
    QPoint at(-1, -1);
    QWidget *found = nullptr;
    if (AStep.Kind == TClerkStep::TKind::Close) {
        auto *view = dynamic_cast<TFormBaseView *>(&AWindow);
        found = view ? view->SpeedButtonClose : nullptr;
        found = found && found->isVisible() ? found : nullptr;
    } else if (AStep.Kind == TClerkStep::TKind::Pick) {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            const auto entries = clerk_scripts::PopupEntries(*popup);
            if (AStep.Entry < int(entries.size())) {
                found = entries[std::size_t(AStep.Entry)].first;
                at = entries[std::size_t(AStep.Entry)].second;
            }
        }
    } else {
        for (const auto &[window, in] : clerk_scripts::WindowsActedIn(AWindow, principal.get()))
            if (in == AStep.In) {
                const QList<QWidget *> controls = clerk_scripts::StepControls(*window, AStep);
                found = controls.value(AStep.Rank);
            }
        if (found && AStep.Kind == TClerkStep::TKind::Click
            && AStep.What == QStringLiteral("(row)"))
            // A row is clicked where its texts stand, clear of its buttons.
            at = QPoint(found->width() / 4, found->height() / 2);
        if (found && AStep.Kind == TClerkStep::TKind::Calendar) {
            // The calendar's sign at the edit's end.
            QWidget *sign = nullptr;
            const QList<QAction *> actions = found->actions();
            for (QToolButton *button : found->findChildren<QToolButton *>())
                if (button->isVisible() && !actions.isEmpty()
                    && button->defaultAction() == actions.first())
                    sign = button;
            found = sign;
        }
    }
    if (AAt)
        *AAt = at;
    return found && (!AEnabled || found->isEnabled()) ? found : nullptr;
}

inline TClerkStep ClerkScriptDrive::Draw(QWidget &AWindow, std::mt19937 &ARandom, bool ALast) const
{
    const auto pick = [&ARandom](int ACount) {
        return int(std::uniform_int_distribution<int>(0, ACount - 1)(ARandom));
    };
    if (ALast && pick(10) < 3)
        return TClerkStep::close(pick(2) ? kYes : kNo);
    // A popup that shows (a control's own menu, a list's choices, a calendar) takes most steps.
    if (QWidget *popup = QApplication::activePopupWidget(); popup && pick(10) < 6)
        if (const int entries = int(clerk_scripts::PopupEntries(*popup).size()); entries > 0)
            return TClerkStep::pick(pick(entries));
    // The step of that kind on one of the controls that show and satisfy AOf, drawn; none when
    // none does.
    const auto on = [&](TClerkStep AStep,
                        const std::function<bool(QWidget &)> &AOf) -> std::optional<TClerkStep> {
        std::vector<TClerkStep> steps;
        const bool rows = AStep.What == QStringLiteral("(row)");
        for (const auto &[window, in] : clerk_scripts::WindowsActedIn(AWindow, principal.get())) {
            TClerkStep step = AStep;
            step.In = in;
            // The controls of each name as a step's rank counts them, asked once.
            std::map<QString, QList<QWidget *>> ranked;
            for (QWidget *widget : WindowParts(*window)) {
                if (!widget->isVisible() || !widget->isEnabled()
                    || (!rows && widget->objectName().isEmpty()) || !AOf(*widget))
                    continue;
                step.What = rows ? QStringLiteral("(row)") : widget->objectName();
                auto controls = ranked.find(step.What);
                if (controls == ranked.end())
                    controls = ranked.emplace(step.What, clerk_scripts::StepControls(*window, step))
                                   .first;
                step.Rank = int(controls->second.indexOf(widget));
                if (step.Rank >= 0)
                    steps.push_back(step);
            }
        }
        if (steps.empty())
            return std::nullopt;
        return steps[std::size_t(pick(int(steps.size())))];
    };
    const auto clickable = [](QWidget &AWidget) { return clerk_scripts::ClerkMayClick(AWidget); };
    const auto named = [&](const char *AName) {
        return on(TClerkStep::click(""), [AName](QWidget &AWidget) {
            return AWidget.objectName() == QLatin1String(AName)
                && clerk_scripts::ClerkMayClick(AWidget);
        });
    };
    static const char *const keys[] = { "⏎", "⏎", "⇥", "⇥", "⇤", "⎋", "⌫", "⌦", "⇱", "⇲" };
    static const char *const accents[] = { "Ã", "É", "Ô", "Ç" };
    const int draw = pick(100);
    if (draw < 17)
        return TClerkStep::type(qUtf8Printable(
            clerk_scripts::ClerkWords().at(pick(int(clerk_scripts::ClerkWords().size())))));
    if (draw < 37)
        return TClerkStep::key(keys[pick(int(std::size(keys)))]);
    if (draw < 41)
        return TClerkStep::accent(accents[pick(int(std::size(accents)))]);
    if (draw < 43)
        return TClerkStep::paste();
    if (draw >= 80 && draw < 83)
        return TClerkStep::fail();
    std::optional<TClerkStep> step;
    if (draw < 49)
        step = named("SpeedButtonNovo");
    else if (draw < 54)
        step = named("SpeedButtonSalvar");
    else if (draw < 57)
        step = named("SpeedButtonRetornar");
    else if (draw < 61)
        step = on(TClerkStep::row(0, pick(3) == 0 ? 2 : 1), [](QWidget &) { return true; });
    else if (draw < 63)
        step = on(TClerkStep::doubleClick(""), clickable);
    else if (draw < 66)
        step = on(TClerkStep::rightClick(""), [](QWidget &AWidget) {
            return qobject_cast<QLineEdit *>(&AWidget) || qobject_cast<QPlainTextEdit *>(&AWidget);
        });
    else if (draw < 69)
        step = on(TClerkStep::scroll("", pick(2) ? -1 - pick(3) : 1 + pick(2)),
                  [](QWidget &AWidget) {
                      return qobject_cast<QAbstractScrollArea *>(&AWidget) != nullptr;
                  });
    else if (draw < 72)
        step = on(TClerkStep::calendar(""), [](QWidget &) { return true; });
    else if (draw < 76)
        step = on(TClerkStep::click(""), [](QWidget &AWidget) {
            const auto *box = qobject_cast<QAbstractButton *>(&AWidget);
            return box && box->isCheckable() && clerk_scripts::ClerkMayClick(AWidget);
        });
    else if (draw < 80)
        step = on(TClerkStep::click(""),
                  [](QWidget &AWidget) { return qobject_cast<QComboBox *>(&AWidget) != nullptr; });
    if (!step)
        step = on(TClerkStep::click(""), clickable);
    return step ? *step : TClerkStep::key("⇥");
}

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
    using TKind = TClerkStep::TKind;
    TRun run;
    run.Steps = std::move(ASteps);
    TClerkOutcome &outcome = run.Outcome;
    // The run's own bounds (its steps, and rest after each) end it; past this the process ends.
    clerk_scripts::TRunWatch watch(
        240000,
        (ANome
         + (AMode == TMode::AtOnce ? QStringLiteral(", every reply at once")
                                   : QStringLiteral(", the replies held")))
                .toStdString()
            + (Played.empty() ? std::string() : ", " + Played));
    // Each run from the records the seed holds, in a session of its own (what the client keeps
    // for a session, the receipt screen's proposed payment line, is read afresh in each), and
    // with the same text to paste: what a run before copied (a field's text from its menu) is
    // not what this one pastes.
    demo.store().restore(m_contents);
    {
        const TTestsOwnRequests own(*this);
        fake.connection().Logar(QStringLiteral("demo"), DigestSenha(QStringLiteral("demo1234")));
    }
    QApplication::clipboard()->setText(QStringLiteral("MARIA"));
    dialogs.setClipboardText(m_dialogsClipboard);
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
    // Both runs hold every reply: with every reply at once, each goes as soon as the client
    // waits for it.
    m_held->Arm(ASeed, length, AMode == TMode::AtOnce, AAllAtTheEnd);
    // The requests the script's fail steps name fail wherever the run asks them.
    for (const TClerkStep &fail : run.Steps)
        if (fail.Kind == TKind::Fail && !fail.What.isEmpty())
            m_held->FailWhenAsked(fail.What.split(u'|'));

    enum class TPhase { Giving, Ending, Closing, Probing, Done } phase = TPhase::Giving;
    int step = 0;
    int end = length;
    int still = 0;
    int heldAtRest = 0;
    int holding = 0;
    int closing = 0;
    int probing = 0;
    QString looked;
    bool busy = false;
    const bool verbose = qEnvironmentVariableIsSet("ZUNTA_CLERK_VERBOSE");
    // With ZUNTA_CLERK_TICKS, each turn of the clerk's tick: what the drive waits for.
    const bool ticks = qEnvironmentVariableIsSet("ZUNTA_CLERK_TICKS");
    std::unique_ptr<clerk_scripts::TKeysTaken> probe;
    std::vector<TAct> acts;
    clerk_scripts::TClerkRest rest;
    // Turns of the clerk's tick at rest: a step that looks again at a short timer's pace (a read
    // sent ahead awaited, every 5 ms) has looked meanwhile.
    constexpr int kStill = 4;
    QElapsedTimer restless;
    restless.start();
    clerk_scripts::TRestlessness restive;
    // The fail step whose requests the first step after it that sends any names (with every
    // reply at once), while they are looked for.
    std::optional<std::size_t> failFound;
    bool failWindow = false;
    const auto closeFailWindow = [&] {
        failWindow = false;
        const QStringList failed = m_held->CloseFailWindow();
        TClerkStep &fail = run.Steps[*failFound];
        if (fail.What.isEmpty())
            fail.What = failed.isEmpty() ? QStringLiteral("(none)") : failed.join(u'|');
    };
    // What had gone out and been asked as the clerk closed the window.
    std::optional<std::size_t> requestsAtClose;
    std::optional<std::size_t> messagesAtClose;
    int closeAnswer = kNo;
    const auto quiet = [] {
        return TUtils::RunningThreadCount() == 0
            && QWindowSystemInterface::windowSystemEventsQueued() == 0
            && !TWaitInputPolicy::HandsIn();
    };
    // A layer hosting a window over the screen takes the clerk's keys, once what it shows can.
    const auto takesKeys
        = [&] { return HostingLayer(screen) && TWaitInputPolicy::TakesKeysNow(*screen); };
    const auto capture = [&] {
        if (window) {
            outcome.Fields = WindowFields(*window, true);
            for (const auto &[other, in] : clerk_scripts::WindowsActedIn(*window, screen))
                if (!in.isEmpty())
                    for (const QString &field : WindowFields(*other, true))
                        outcome.Fields << in + QStringLiteral(":") + field;
        }
        // A window the script opened docked in front of its own (a registration a lookup opened):
        // what the clerk sees there.
        for (TFormBaseView *view : application.ListOrderOpenedForm())
            if (view != window)
                for (const QString &field : WindowFields(*view, true))
                    outcome.Fields << view->ClassName() + QStringLiteral(":") + field;
        for (QString &field : outcome.Fields)
            clerk_scripts::TakeTheClockOut(field, openedAt);
        // A read asked again (a list's read a newer one took the place of before it went, or
        // not) counts once; every write counts.
        for (const QString &request : RecordedRequests(demo.backend()))
            if (!request.startsWith(QStringLiteral("GET ")) || !outcome.Requests.contains(request))
                outcome.Requests << request;
        const std::vector<RecordedRequest> recorded = demo.backend().requests();
        for (const RecordedRequest &request : recorded) {
            if (request.body.empty())
                continue;
            const QString body = QString::fromStdString(request.method + " " + request.path + " ")
                + clerk_scripts::BodyText(QByteArray::fromStdString(request.body), openedAt);
            if (request.method != "GET" || !outcome.Bodies.contains(body))
                outcome.Bodies << body;
        }
        outcome.Bodies.sort();
        outcome.Stored
            = clerk_scripts::StoredChanges(m_contents, demo.store().contents(), openedAt);
        outcome.Messages = dialogs.messageTexts();
        // A close asks nothing twice, and after a "no" sends nothing of the step it ended.
        if (requestsAtClose) {
            for (std::size_t index = *requestsAtClose; index < recorded.size(); ++index)
                if (closeAnswer == kNo && recorded[index].method != "GET")
                    outcome.AfterClose << QString::fromStdString(recorded[index].method + " "
                                                                 + recorded[index].path);
            QStringList asked;
            for (qsizetype index = qsizetype(*messagesAtClose); index < outcome.Messages.size();
                 ++index) {
                const QString &message = outcome.Messages.at(index);
                if (message.startsWith(QStringLiteral("QUESTION")) && asked.contains(message))
                    outcome.Faults << QStringLiteral("the close asked twice: ") + message;
                asked << message;
            }
        }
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

    // A run that never ends, or whose client never rests, is told and ends: every reply held goes,
    // and the clerk closes what holds the client in a loop of its own (a dialog a held click
    // opened as it was handed in), until the drive's own wait returns.
    constexpr qint64 kRunBound = 60000;
    QElapsedTimer running;
    running.start();
    bool stuck = false;
    QTimer clerk;
    QObject::connect(&clerk, &QTimer::timeout, [&] {
        if (stuck) {
            if (TFormContainer *layer = HostingLayer(screen))
                layer->CloseForm();
            else if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        if (phase != TPhase::Done && running.elapsed() > kRunBound) {
            outcome.Faults << QStringLiteral("the run never ended (at step %1)").arg(step);
            stuck = true;
            phase = TPhase::Done;
            // A wait nested in the drive's own wait returns once its reply comes: every reply
            // goes, and each asked from now on at once.
            m_held->Disarm();
            return;
        }
        if (busy || phase == TPhase::Done)
            return;
        const QScopedValueRollback<bool> inTick(busy, true);
        // What the window does at its own pace shows in these: the clerk goes on once none of
        // them has moved, the event loop has slept with nothing to do since, and every other
        // thread sleeps (a worker whose reply is held, one waiting for work).
        const QThreadData &loop
            = *QObjectPrivate::get(QCoreApplication::instance())->threadData.loadRelaxed();
        // The clerk's input the window system has not delivered yet, and what waits its turn to
        // be handed in, count as they stand: a wait that takes no input keeps them there, as it
        // keeps the reply it waits for, which the drive then lets go.
        const QString looks = QStringLiteral("%1 %2 %3 %4 %5 %6 %7/%8 %9")
                                  .arg(int(m_held->Asked))
                                  .arg(TUtils::RunningThreadCount())
                                  .arg(quintptr(QApplication::focusWidget()))
                                  .arg(TWaitInputPolicy::Holds())
                                  .arg(quintptr(TFormContainer::TopLayerOver(screen)))
                                  .arg(quintptr(QApplication::activePopupWidget()))
                                  .arg(loop.loopLevel)
                                  .arg(loop.scopeLevel)
                                  .arg(QStringLiteral("%1 %2")
                                           .arg(QWindowSystemInterface::windowSystemEventsQueued())
                                           .arg(TWaitInputPolicy::HandsIn()));
        const bool slept = rest.Slept();
        const bool transit = m_held->InTransit();
        const bool calm = slept && looks == looked && !transit;
        ++restive.Turns;
        if (!slept) {
            ++restive.Unslept;
            restive.Posted = rest.Posted();
        }
        if (looks != looked) {
            ++restive.Moved;
            restive.LastMove = looked + QStringLiteral(" -> ") + looks;
        }
        restive.InTransit += transit ? 1 : 0;
        looked = looks;
        const int calmBefore = still;
        still = calm ? still + 1 : 0;
        // The other threads are looked at on the last two turns: once every thread sleeps and the
        // loop has nothing to do on both (a loop nested in a step that a thread's end let go of
        // has returned by the second), the window stands as it will until the drive gives or
        // lets go more.
        if (still >= kStill - 1) {
            if (const QStringList awake = rest.Awake(); !awake.isEmpty()) {
                still = kStill - 2;
                ++restive.Running;
                restive.Threads = awake;
            }
        }
        if (still >= kStill && clerk_scripts::BusySignsToCome()) {
            still = kStill - 1;
            ++restive.BusySigns;
        }
        if (ticks)
            std::cerr << "      " << looks.toStdString() << (slept ? " slept" : "")
                      << (calm ? " calm " : " moving ") << calmBefore << "->" << still << ", "
                      << m_held->Unreleased()
                      << " held, awake: " << rest.Awake().join(u',').toStdString()
                      << (still == kStill ? ", at rest: " + rest.Sleeping().join(u',').toStdString()
                                          : std::string())
                      << std::endl;
        if (still < kStill) {
            if (restless.elapsed() < RestlessBoundMs)
                return;
            // The run ends there: each later step would wait the bound again, and what the
            // client does meanwhile is no outcome to compare.
            outcome.Faults
                << QStringLiteral("the client never came to rest (at step %1): ").arg(step)
                    + restive.Describe();
            stuck = true;
            phase = TPhase::Done;
            m_held->Disarm();
            return;
        }
        restless.restart();
        restive = {};
        // The first step after a fail step that sends requests has sent what it sends before
        // any reply comes.
        if (failWindow && m_held->FailedInWindowCount() > 0)
            closeFailWindow();
        // One reply at a time, once the client waits for it.
        if (m_held->ReleaseNextDue()) {
            if (ticks)
                std::cerr << "    a reply let go" << std::endl;
            still = 0;
            return;
        }
        switch (phase) {
        case TPhase::Giving: {
            if (!window || step >= end) {
                phase = TPhase::Ending;
                m_held->AllDueNow();
                return;
            }
            // With every reply at once, nothing holds the clerk's input as he goes on, but a
            // layer hosting a window.
            if (AMode == TMode::AtOnce && TWaitInputPolicy::Holds() && !takesKeys()
                && ++heldAtRest < 200)
                return;
            heldAtRest = 0;
            if (AGenerate && step == int(run.Steps.size()))
                run.Steps.push_back(Draw(*window, *AGenerate, step == end - 1));
            const TClerkStep current = run.Steps[std::size_t(step)];
            const QString described
                = QString::number(step) + QStringLiteral(": ") + current.Describe();
            if (ASkipSteps.contains(described)) {
                outcome.Skipped << described;
                m_held->StepGiven(++step);
                return;
            }
            if (current.Kind == TKind::Fail) {
                if (current.What.isEmpty() && AMode == TMode::AtOnce && !failWindow) {
                    failFound = std::size_t(step);
                    failWindow = true;
                    m_held->OpenFailWindow();
                }
                m_held->StepGiven(++step);
                return;
            }
            QWidget *control = nullptr;
            QPoint at(-1, -1);
            if (current.Kind != TKind::Type && current.Kind != TKind::Key
                && current.Kind != TKind::Accent && current.Kind != TKind::Paste) {
                control = Find(*window, current, false, &at);
                if (!control) {
                    // The clerk waits until he sees it: the replies it needs come.
                    if (m_held->ReleaseFirst()) {
                        if (ticks)
                            std::cerr << "    a reply let go for " << described.toStdString()
                                      << std::endl;
                        still = 0;
                        return;
                    }
                    outcome.Skipped << described;
                    m_held->StepGiven(++step);
                    return;
                }
            }
            if (current.Kind == TKind::Close) {
                dialogs.answerAllQuestions(current.Answer);
                outcome.Closed = true;
                outcome.ClosedInAWait = TWaitInputPolicy::Holds();
                requestsAtClose = demo.backend().requests().size();
                messagesAtClose = dialogs.messages().size();
                closeAnswer = current.Answer;
                end = step + 1;
            }
            watch.Tell("given up to " + described.toStdString()
                       + " of: " + DescribeScript(run.Steps).toStdString());
            // A run that crashes or never ends has told its steps up to there.
            if (verbose || ticks)
                std::cerr << (AMode == TMode::AtOnce ? "  at once " : "  held ")
                          << described.toStdString() << "  [asked " << int(m_held->Asked)
                          << ", held " << m_held->Unreleased() << "]" << std::endl;
            for (int rank = 0; rank < current.Acts(); ++rank) {
                if (ASkip.count({ step, rank }))
                    continue;
                TAct act { step, rank, ClerkClock::Next(0) + 1, 0 };
                clerk_scripts::GiveAct(current, rank, control, at, screen);
                act.Last = ClerkClock::Next(0);
                acts.push_back(act);
            }
            m_held->StepGiven(++step);
            still = 0;
            return;
        }
        case TPhase::Ending:
            // Every reply still held has gone, one at a time.
            if (m_held->Unreleased() > 0 || !quiet())
                return;
            if (TWaitInputPolicy::Holds() && !takesKeys() && ++heldAtRest < 200)
                return;
            heldAtRest = 0;
            if (failWindow)
                closeFailWindow();
            capture();
            m_held->Disarm();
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
    clerk.start(2);
    if (!waitFor([&] { return phase == TPhase::Done; }, kRunBound + 60000))
        outcome.Faults << QStringLiteral("the run never ended");
    clerk.stop();
    probe.reset();
    m_held->Disarm();
    watch.Tell("closing its windows after: " + DescribeScript(run.Steps).toStdString());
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
    // And what shows in the main window's side area (a lookup's list, a popup menu), and a
    // popup left open (a control's own menu, a calendar).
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
    for (int round = 0; round < 4 && QApplication::activePopupWidget(); ++round) {
        QApplication::activePopupWidget()->close();
        waitIdle();
        FlushDeletes();
    }
    for (const ulong dropped : m_dropped)
        for (const TAct &act : acts)
            if (dropped >= act.First && dropped <= act.Last) {
                run.Dropped.insert({ act.Step, act.Rank });
                ++run.DroppedInputs[{ act.Step, act.Rank }];
            }
    outcome.Refused = DescribeActs(run.Steps, run.Dropped);
    return run;
}
