#pragma once

#include "App.Base.Form.h"
#include "FakeBackend.h"
#include "HeldReply.h"
#include "WaitFor.h"
#include "WaitIdle.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <string>
#include <utility>

// A step whose request meets a slow back end: the reply to AMethod APath (made by AAnswer) is
// held and, played inside the step's wait once the request has come, let go as soon as ABusy
// holds (the window's busy sign shows) or after a bound of two seconds; ASample runs just before
// it goes. Returns whether ABusy held then.
inline bool BusyWhileHeld(FakeBackend &ABackend,
                          const std::string &AMethod,
                          const std::string &APath,
                          FakeBackend::Handler AAnswer,
                          const std::function<bool()> &ABusy,
                          const std::function<void()> &AStep,
                          const std::function<void()> &ASample = {})
{
    HeldReply resposta(ABackend, AMethod, APath, std::move(AAnswer), HeldReply::TOthers::Answered);
    bool ocupada = false;
    QElapsedTimer desde;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (ABackend.count(AMethod, APath) == 0)
            return;
        if (!desde.isValid())
            desde.start();
        if (!ABusy() && desde.elapsed() < 2000)
            return;
        vigia.stop();
        ocupada = ABusy();
        if (ASample)
            ASample();
        resposta.release();
    });
    vigia.start(10);
    AStep();
    vigia.stop();
    resposta.release();
    waitIdle();
    return ocupada;
}

// A step whose request meets a slow back end while the clerk goes on at once: the reply to
// AMethod APath (made by AAnswer) is held; once the request has come, AClerk runs (the keys and
// clicks the clerk gives then, before the wait's busy sign shows), and the reply is let go once
// the wait has gone on past the sign's delay. Returns whether the reply was let go so (false: the
// request never came, within a bound of ten seconds).
inline bool ClerkActsWhileHeld(FakeBackend &ABackend,
                               const std::string &AMethod,
                               const std::string &APath,
                               FakeBackend::Handler AAnswer,
                               const std::function<void()> &AClerk,
                               const std::function<void()> &AStep)
{
    HeldReply held(ABackend, AMethod, APath, std::move(AAnswer), HeldReply::TOthers::Answered);
    bool acted = false;
    bool released = false;
    QElapsedTimer clock;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (released)
            return;
        if (!acted) {
            if (ABackend.count(AMethod, APath) == 0)
                return;
            acted = true;
            AClerk();
            clock.start();
            return;
        }
        // What the clerk did is in; the wait goes on past its sign's delay.
        if (clock.elapsed() < TFormBase::BusySignDelayMs + 100)
            return;
        released = true;
        held.release();
    });
    watch.start(10);
    AStep();
    const bool letGo = waitFor([&] { return released; }, 10000);
    watch.stop();
    held.release();
    waitIdle();
    return letGo;
}
