#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Plays the person at a view a caller hosts modally (a TFormContainer runs its own loop): from
// the moment it is made, it looks every 10 ms for a visible window of class F for which Ready
// holds, and hands it to Step once; a window that never shows within thirty seconds (a bound for
// a busy machine, never waited out by a window that shows) fails the test. Keep it alive until
// the caller has returned.
template<class F>
class WhenViewShown
{
public:
    WhenViewShown(std::function<void(F &)> AStep, std::function<bool(F &)> AReady = {})
        : m_timer(std::make_unique<QTimer>())
    {
        QObject::connect(m_timer.get(), &QTimer::timeout, [this, AStep, AReady] {
            for (QWidget *widget : QApplication::allWidgets()) {
                auto *form = dynamic_cast<F *>(widget);
                if (!form || (AReady && !AReady(*form)))
                    continue;
                m_timer->stop();
                m_done = true;
                AStep(*form);
                return;
            }
            if (m_deadline.hasExpired()) {
                m_timer->stop();
                ADD_FAILURE() << "the view was never shown";
            }
        });
        m_timer->start(10);
    }
    bool done() const { return m_done; }

private:
    std::unique_ptr<QTimer> m_timer;
    QDeadlineTimer m_deadline { 30000 };
    bool m_done = false;
};
