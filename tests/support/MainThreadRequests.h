#pragma once

#include "Common.Lib.Utils.h"
#include "RestRequest.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

// Every request the program makes on the main thread while one lives ("GET <address>"), but the
// test's own (TTestsOwn): one made there freezes the screen on a slow link, with no busy sign and
// no close. It is the platform's one call observer meanwhile: a test that observes the requests
// itself replaces it for its length.
class MainThreadRequests final
{
    struct TCalls
    {
        std::mutex Mutex;
        QStringList Made;
        int TestsOwn = 0;
    };

public:
    MainThreadRequests()
    {
        TRestRequest::SetCallObserver([calls = m_calls](TRestMethod AMethod, const QString &AUrl) {
            if (!TUtils::OnMainThread())
                return;
            const std::lock_guard lock(calls->Mutex);
            if (calls->TestsOwn == 0)
                calls->Made << NameOf(AMethod) + u' ' + AUrl;
        });
    }
    ~MainThreadRequests() { TRestRequest::SetCallObserver({}); }
    MainThreadRequests(const MainThreadRequests &) = delete;
    MainThreadRequests &operator=(const MainThreadRequests &) = delete;

    QStringList Made() const
    {
        const std::lock_guard lock(m_calls->Mutex);
        return m_calls->Made;
    }

    static QString NameOf(TRestMethod AMethod)
    {
        return AMethod == TRestMethod::Get ? QStringLiteral("GET")
            : AMethod == TRestMethod::Post ? QStringLiteral("POST")
                                           : QStringLiteral("DELETE");
    }

    // While one lives, the requests the test itself makes on the main thread (a log-in of its
    // own, a record stored or read behind the windows' back) are not the program's.
    class TTestsOwn final
    {
    public:
        explicit TTestsOwn(const MainThreadRequests &ARequests)
            : m_calls(ARequests.m_calls)
        {
            const std::lock_guard lock(m_calls->Mutex);
            ++m_calls->TestsOwn;
        }
        ~TTestsOwn()
        {
            const std::lock_guard lock(m_calls->Mutex);
            --m_calls->TestsOwn;
        }
        TTestsOwn(const TTestsOwn &) = delete;
        TTestsOwn &operator=(const TTestsOwn &) = delete;

    private:
        std::shared_ptr<TCalls> m_calls;
    };

private:
    std::shared_ptr<TCalls> m_calls = std::make_shared<TCalls>();
};
