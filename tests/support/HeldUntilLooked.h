#pragma once

#include "FakeBackend.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

// Holds the replies to one path until the test has looked at the window while the first one asked
// from now on waits, then lets them go: ALook answers what the window shows meanwhile (its busy
// sign, say), asked on the main thread as it serves its events. A read that keeps the main thread
// from its events gives no moment to look: its reply goes at the bound, and nothing is seen.
class HeldUntilLooked
{
public:
    HeldUntilLooked(FakeBackend &ABackend,
                    const std::string &AMethod,
                    const std::string &APath,
                    FakeBackend::Handler AAnswer,
                    std::function<bool()> ALook,
                    std::chrono::milliseconds ABound = std::chrono::seconds(3))
    {
        const auto limite = std::chrono::steady_clock::now() + ABound;
        std::shared_ptr<std::atomic<bool>> solto = m_solto;
        ABackend.on(AMethod,
                    APath,
                    [AAnswer = std::move(AAnswer), solto, limite](const RecordedRequest &ARequest) {
                        FakeReply reply = AAnswer(ARequest);
                        reply.waitWhile = [solto, limite] {
                            return !*solto && std::chrono::steady_clock::now() < limite;
                        };
                        return reply;
                    });
        const size_t antes = ABackend.count(AMethod, APath);
        QObject::connect(
            &m_vigia,
            &QTimer::timeout,
            [this, &ABackend, AMethod, APath, antes, limite, ALook = std::move(ALook)] {
                if (ABackend.count(AMethod, APath) == antes)
                    return;
                if (std::chrono::steady_clock::now() < limite)
                    m_seen = ALook();
                *m_solto = true;
                m_vigia.stop();
            });
        m_vigia.start(1);
    }
    HeldUntilLooked(FakeBackend &ABackend,
                    const std::string &AMethod,
                    const std::string &APath,
                    FakeReply AReply,
                    std::function<bool()> ALook)
        : HeldUntilLooked(
            ABackend,
            AMethod,
            APath,
            [AReply = std::move(AReply)](const RecordedRequest &) { return AReply; },
            std::move(ALook))
    { }
    HeldUntilLooked(const HeldUntilLooked &) = delete;
    HeldUntilLooked &operator=(const HeldUntilLooked &) = delete;
    ~HeldUntilLooked() { *m_solto = true; }

    // What ALook answered while the reply waited; nothing when it was never asked then.
    std::optional<bool> Seen() const { return m_seen; }

private:
    std::shared_ptr<std::atomic<bool>> m_solto = std::make_shared<std::atomic<bool>>(false);
    std::optional<bool> m_seen;
    QTimer m_vigia;
};
