#pragma once

#include "App.Base.Form.View.h"
#include "App.Lib.FormContainer.h"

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
