#pragma once

#include "FakeBackend.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>

// The replies to one path held until the back end has received the reads AUntil waits for, or a
// few seconds have passed: asked on the back end's thread, so the client's own waits go on
// meanwhile. Unless the hold ran out, those reads went out without waiting for this reply.
// ABefore, asked as the reply goes, tells whether a read that should have waited for it came
// first. The reply is AAnswer's (the stand-in's own, say).
class HeldUntilRead
{
public:
    HeldUntilRead(FakeBackend &ABackend,
                  const std::string &AMethod,
                  const std::string &APath,
                  FakeBackend::Handler AAnswer,
                  std::function<bool()> AUntil,
                  std::function<bool()> ABefore = {},
                  std::chrono::milliseconds ABound = std::chrono::seconds(5))
    {
        ABackend.on(AMethod,
                    APath,
                    [seen = m_seen, AAnswer = std::move(AAnswer), AUntil, ABefore, ABound](
                        const RecordedRequest &ARequest) {
                        FakeReply reply = AAnswer(ARequest);
                        const auto bound = std::chrono::steady_clock::now() + ABound;
                        reply.waitWhile = [seen, AUntil, ABefore, bound] {
                            if (!AUntil()) {
                                if (std::chrono::steady_clock::now() < bound)
                                    return true;
                                seen->RanOut = true;
                            }
                            if (ABefore && ABefore())
                                seen->CameBefore = true;
                            return false;
                        };
                        return reply;
                    });
    }

    // The hold ran out before what AUntil waits for came: those reads waited for this reply.
    bool RanOut() const { return m_seen->RanOut; }
    // A read that should have waited for this reply went out before it.
    bool CameBefore() const { return m_seen->CameBefore; }

private:
    struct TSeen
    {
        std::atomic<bool> RanOut { false };
        std::atomic<bool> CameBefore { false };
    };
    std::shared_ptr<TSeen> m_seen = std::make_shared<TSeen>();
};
