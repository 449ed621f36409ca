#pragma once

#include "FakeBackend.h"
#include "HeldReply.h"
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
