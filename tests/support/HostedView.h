#pragma once

#include "App.Base.Form.View.h"
#include "App.Lib.FormContainer.h"
#include "SpeedButton.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// The TView a container on screen hosts; null while none does.
template<class TView>
TView *HostedView()
{
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *container = dynamic_cast<TFormContainer *>(widget);
            container && container->IsShowing())
            if (auto *view = dynamic_cast<TView *>(container->FormView()))
                return view;
    return nullptr;
}

// Runs AStep, which hosts a TView and returns once it has closed; meanwhile AWatch runs every few
// milliseconds with the TView hosted, null before and after.
template<class TView>
void WatchHostedView(const std::function<void()> &AStep, const std::function<void(TView *)> &AWatch)
{
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&AWatch] { AWatch(HostedView<TView>()); });
    watch.start(5);
    AStep();
}

// A hosted window whose opening reads the back end holds, closed by the clerk as soon as its busy
// sign shows: what was seen of it.
struct THeldOpening
{
    // The reads held went out while the window, hosted, was opening.
    bool ReadWhileOpening = false;
    bool Busy = false;
    bool Closed = false;

    // For each watch of the hosted window: AReadsSent says the held reads have gone out. Once its
    // busy sign shows (or its opening has ended without one, so the drive ends), its close is
    // pressed and the reads are let go (ARelease).
    void Watch(TFormBaseView &AView, bool AReadsSent, const std::function<void()> &ARelease)
    {
        if (Closed)
            return;
        ReadWhileOpening = ReadWhileOpening || (AReadsSent && AView.IsOpening());
        Busy = AView.IsBusyIndicatorShown();
        if (!Busy && AView.IsOpening())
            return;
        Closed = true;
        AView.SpeedButtonClose->OnClick(AView.SpeedButtonClose);
        ARelease();
    }
};
