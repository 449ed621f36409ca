#include "App.Lib.ReadAhead.h"

#include "App.Base.Form.h"
#include "App.Lib.Exception.h"
#include "Common.Lib.Utils.h"
#include "RestRequest.h"
#include "support/ApplicationGuard.h"
#include "support/WaitFor.h"

#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Every slot taken by reads whose replies are still on the way, until RepliesCome.
struct TSlotsTaken
{
    std::promise<void> Replies;
    std::shared_future<void> RepliesIn = Replies.get_future().share();
    std::atomic<int> Started { 0 };
    std::vector<std::unique_ptr<TReadAhead>> OnTheWay;
    bool RepliesGone = false;

    TSlotsTaken()
    {
        for (int slot = 0; slot < TReadAhead::MaxAtOnce; ++slot)
            OnTheWay.push_back(std::make_unique<TReadAhead>([this] {
                ++Started;
                RepliesIn.wait();
                TReadAhead::WaitForTurn();
            }));
    }
    ~TSlotsTaken() { Free(); }
    bool AllTaken()
    {
        return waitFor([this] { return Started == TReadAhead::MaxAtOnce; });
    }
    void RepliesCome()
    {
        if (!std::exchange(RepliesGone, true))
            Replies.set_value();
    }
    // The replies come, and the reads end.
    void Free()
    {
        RepliesCome();
        OnTheWay.clear();
    }
};

// Every slot taken by reads whose replies are still on the way, and a read sent ahead behind
// them let go (its window closed) before a slot came free: once the slots free, it does not go
// out. Let go after its start, a read still ends at its turn, unapplied.
TEST(ReadAheadTest, AReadLetGoBeforeItCouldStartSendsNothing)
{
    TSlotsTaken taken;
    ASSERT_TRUE(taken.AllTaken());

    std::atomic<bool> sent { false };
    auto behind = std::make_unique<TReadAhead>([&sent] { sent = true; });
    behind.reset();
    taken.Free();
    ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));

    EXPECT_EQ(taken.Started, TReadAhead::MaxAtOnce);
    EXPECT_FALSE(sent) << "a read let go before it started went out";
}

// The window whose step takes a read.
class TJanelaLeituraTeste final : public TFormBase
{
public:
    TJanelaLeituraTeste()
        : TFormBase(QStringLiteral("TJanelaLeituraTeste"), nullptr)
    { }
    bool IgnorePermission() override { return true; }
};

// Every slot taken by reads whose replies are still on the way, and a step of a window taking a
// read behind them under its busy sign: the window closed meanwhile ends the step at once, and
// the read, which had not started, does not go out once the slots free.
TEST(ReadAheadTest, ATakeWhoseWindowIsClosedBeforeItsReadStartedEndsTheStepAndSendsNothing)
{
    TSlotsTaken taken;
    ASSERT_TRUE(taken.AllTaken());
    const ApplicationGuard application;
    const QPointer<TFormBase> janela = TFormBase::Create<TJanelaLeituraTeste>();
    // Should the read wait for a slot, the slots free after a bound and it ends all the same.
    QTimer rede;
    rede.setSingleShot(true);
    QObject::connect(&rede, &QTimer::timeout, [&taken] { taken.RepliesCome(); });
    rede.start(kWaitBoundMs);
    QTimer::singleShot(0, janela.data(), [&janela] { janela->ExecuteProcCloseForm(); });

    std::atomic<bool> sent { false };
    TReadAhead behind([&sent] { sent = true; });
    bool stopped = false;
    try {
        const TFormBase::TBusySign sign(*janela);
        behind.Take();
    } catch (const TStepOfClosedWindow &) {
        stopped = true;
    }
    const bool beforeTheSlots = rede.isActive();
    if (beforeTheSlots)
        taken.RepliesCome();
    taken.Free();
    ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    delete janela.data();

    EXPECT_TRUE(stopped) << "the closed window's step went on";
    EXPECT_TRUE(beforeTheSlots) << "the step waited for a slot after its window was closed";
    EXPECT_FALSE(sent) << "a read let go before it started went out";
}

// A read that has its slot but has not made its first call yet is let go (its window closed): its
// call is refused before it goes out, never sent just after the close.
TEST(ReadAheadTest, AReadLetGoBetweenItsSlotAndItsFirstCallSendsNothing)
{
    const ApplicationGuard application;
    std::atomic<bool> called { false };
    TRestRequest::SetCallObserver([&called](TRestMethod, const QString &) { called = true; });
    const auto noObserver = qScopeGuard([] { TRestRequest::SetCallObserver({}); });
    std::promise<void> slotTaken;
    std::promise<void> letGone;
    const std::shared_future<void> letGoneIn = letGone.get_future().share();
    auto read = std::make_unique<TReadAhead>([&slotTaken, letGoneIn] {
        slotTaken.set_value();
        letGoneIn.wait();
        TRestRequest request;
        request.SetBaseURL(QStringLiteral("http://127.0.0.1:9"));
        request.SetResource(QStringLiteral("/contrato/750"));
        request.Get();
    });
    slotTaken.get_future().wait();
    // Let go now; the read goes on to its call while the main thread waits for its end.
    QTimer::singleShot(0, [&letGone] { letGone.set_value(); });
    read.reset();
    ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));

    EXPECT_FALSE(called) << "a read let go before its first call went out";
}

} // namespace
