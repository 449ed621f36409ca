#include "App.Lib.ReadAhead.h"

#include "Common.Lib.Utils.h"
#include "support/WaitFor.h"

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

} // namespace
