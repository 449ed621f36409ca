#pragma once

#include "FakeBackend.h"

#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <utility>

// A reply the fake back end holds open until the test lets it go, as a slow back end does: the
// request is recorded at once, the answer waits. By default the back end answers nothing else
// meanwhile, so the test lets it go before it waits on any other request; with
// TOthers::Answered only the replies to that path wait, and other requests are answered as they
// come. The holder lets it go as it goes.
class HeldReply
{
public:
    enum class TOthers { Held, Answered };

    HeldReply(FakeBackend &ABackend,
              const std::string &AMethod,
              const std::string &APath,
              FakeReply AReply,
              TOthers AOthers = TOthers::Held)
        : HeldReply(ABackend,
                    AMethod,
                    APath,
                    FakeBackend::Handler(
                        [AReply = std::move(AReply)](const RecordedRequest &) { return AReply; }),
                    AOthers)
    { }
    // Each reply made by AAnswer (the stand-in's own answer, say) once let go.
    HeldReply(FakeBackend &ABackend,
              const std::string &AMethod,
              const std::string &APath,
              FakeBackend::Handler AAnswer,
              TOthers AOthers = TOthers::Held)
    {
        std::shared_future<void> released = m_release.get_future().share();
        ABackend.on(
            AMethod,
            APath,
            [released, AAnswer = std::move(AAnswer), AOthers](const RecordedRequest &ARequest) {
                if (AOthers == TOthers::Held) {
                    released.wait();
                    return AAnswer(ARequest);
                }
                FakeReply reply = AAnswer(ARequest);
                reply.waitWhile = [released] {
                    return released.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
                };
                return reply;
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
