#pragma once

#include "App.Lib.FrameList.h"

#include "WaitFor.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <utility>

// Holds a list's read on its worker before it takes anything of its presenter, until the test
// lets it go: the read of the first fill from now on whose presenter AWhich names. Meanwhile the
// window goes on (a new record, another search), and the read, let go, reads what its presenter
// holds then. The other fills' reads pass. A hold is let go at the latest after the usual bound
// of a wait, so a test that fails before it lets go never hangs. The holder lets it go and puts
// the observer it replaced back as it goes.
class HeldListRead
{
    struct TState
    {
        std::function<bool(const TBasePresenter &)> Which;
        std::promise<void> Release;
        std::shared_future<void> Released = Release.get_future().share();
        std::once_flag Once;
        std::atomic<bool> Taken { false };
        std::atomic<bool> Reached { false };
    };

public:
    explicit HeldListRead(std::function<bool(const TBasePresenter &)> AWhich)
    {
        m_state->Which = std::move(AWhich);
        m_previous = TFrameList::SetReadObserver([state = m_state](const TBasePresenter &AIn) {
            if (!state->Which(AIn) || state->Taken.exchange(true))
                return;
            state->Reached = true;
            state->Released.wait_for(std::chrono::milliseconds(kWaitBoundMs));
        });
    }
    HeldListRead(const HeldListRead &) = delete;
    HeldListRead &operator=(const HeldListRead &) = delete;
    ~HeldListRead()
    {
        release();
        TFrameList::SetReadObserver(std::move(m_previous));
    }

    // The read is held on its worker now.
    bool Reached() const { return m_state->Reached; }
    void release()
    {
        std::call_once(m_state->Once, [this] { m_state->Release.set_value(); });
    }

private:
    std::shared_ptr<TState> m_state = std::make_shared<TState>();
    TFrameList::TReadObserver m_previous;
};
