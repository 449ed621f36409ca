#include "App.Lib.ReadAhead.h"

#include "App.Base.Form.h"
#include "App.Lib.Exception.h"
#include "Common.Lib.Utils.h"
#include "support/ApplicationGuard.h"
#include "support/WaitFor.h"

#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <vector>

namespace {

// Every slot taken by reads whose replies are still on the way, and a read sent ahead behind
// them let go (its window closed) before a slot came free: once the slots free, it does not go
// out. Let go after its start, a read still ends at its turn, unapplied.
TEST(ReadAheadTest, AReadLetGoBeforeItCouldStartSendsNothing)
{
    std::promise<void> replies;
    const std::shared_future<void> repliesIn = replies.get_future().share();
    std::atomic<int> started { 0 };
    std::vector<std::unique_ptr<TReadAhead>> onTheWay;
    for (int slot = 0; slot < TReadAhead::MaxAtOnce; ++slot)
        onTheWay.push_back(std::make_unique<TReadAhead>([&started, repliesIn] {
            ++started;
            repliesIn.wait();
            TReadAhead::WaitForTurn();
        }));
    ASSERT_TRUE(waitFor([&started] { return started == TReadAhead::MaxAtOnce; }));

    std::atomic<bool> sent { false };
    auto behind = std::make_unique<TReadAhead>([&sent] { sent = true; });
    behind.reset();
    replies.set_value();
    onTheWay.clear();
    ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));

    EXPECT_EQ(started, TReadAhead::MaxAtOnce);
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
    std::promise<void> replies;
    const std::shared_future<void> repliesIn = replies.get_future().share();
    std::atomic<int> started { 0 };
    std::vector<std::unique_ptr<TReadAhead>> onTheWay;
    for (int slot = 0; slot < TReadAhead::MaxAtOnce; ++slot)
        onTheWay.push_back(std::make_unique<TReadAhead>([&started, repliesIn] {
            ++started;
            repliesIn.wait();
            TReadAhead::WaitForTurn();
        }));
    ASSERT_TRUE(waitFor([&started] { return started == TReadAhead::MaxAtOnce; }));
    const ApplicationGuard application;
    const QPointer<TFormBase> janela = TFormBase::Create<TJanelaLeituraTeste>();
    // Should the read wait for a slot, the slots free after a bound and it ends all the same.
    QTimer rede;
    rede.setSingleShot(true);
    QObject::connect(&rede, &QTimer::timeout, [&replies] { replies.set_value(); });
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
        replies.set_value();
    onTheWay.clear();
    ASSERT_TRUE(waitFor([] { return TUtils::RunningThreadCount() == 0; }));
    delete janela.data();

    EXPECT_TRUE(stopped) << "the closed window's step went on";
    EXPECT_TRUE(beforeTheSlots) << "the step waited for a slot after its window was closed";
    EXPECT_FALSE(sent) << "a read let go before it started went out";
}

} // namespace
