#pragma once

#include "RestRequest.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <string>

// The calls the program starts once a window's close has been taken (Closed()), on any thread:
// while one lives it is the platform's one call observer. As it goes, the observer goes and
// AOnEnd runs (a test lets its held replies go there).
class CallsAfterTheClose final
{
    struct TCalls
    {
        std::mutex Mutex;
        bool Closed = false;
        QStringList Made;
    };

public:
    explicit CallsAfterTheClose(std::function<void()> AOnEnd = {})
        : m_onEnd(std::move(AOnEnd))
    {
        TRestRequest::SetCallObserver([calls = m_calls](TRestMethod, const QString &AUrl) {
            const std::lock_guard lock(calls->Mutex);
            if (calls->Closed)
                calls->Made << AUrl;
        });
    }
    ~CallsAfterTheClose()
    {
        TRestRequest::SetCallObserver({});
        if (m_onEnd)
            m_onEnd();
    }
    CallsAfterTheClose(const CallsAfterTheClose &) = delete;
    CallsAfterTheClose &operator=(const CallsAfterTheClose &) = delete;

    // The close has been taken: what starts from now on is counted.
    void Closed()
    {
        const std::lock_guard lock(m_calls->Mutex);
        m_calls->Closed = true;
    }
    // The addresses called since the close.
    QStringList Made() const
    {
        const std::lock_guard lock(m_calls->Mutex);
        return m_calls->Made;
    }
    // What a test tells when any was made: "sent after the close: " and the addresses.
    std::string Told() const { return "sent after the close: " + Made().join(u' ').toStdString(); }

private:
    std::shared_ptr<TCalls> m_calls = std::make_shared<TCalls>();
    std::function<void()> m_onEnd;
};
