#pragma once

#include "FakeBackend.h"

#include <future>
#include <mutex>
#include <string>

// A reply the fake back end holds open until the test lets it go, as a slow back end does: the
// request is recorded at once, the answer waits. The back end answers nothing else meanwhile, so
// the test lets it go before it waits on any other request; the holder lets it go as it goes.
class HeldReply
{
public:
    HeldReply(FakeBackend &ABackend,
              const std::string &AMethod,
              const std::string &APath,
              FakeReply AReply)
    {
        std::shared_future<void> released = m_release.get_future().share();
        ABackend.on(AMethod, APath, [released, AReply](const RecordedRequest &) {
            released.wait();
            return AReply;
        });
    }
    HeldReply(const HeldReply &) = delete;
    HeldReply &operator=(const HeldReply &) = delete;
    ~HeldReply() { release(); }

    void release()
    {
        std::call_once(m_once, [this] { m_release.set_value(); });
    }

private:
    std::promise<void> m_release;
    std::once_flag m_once;
};
