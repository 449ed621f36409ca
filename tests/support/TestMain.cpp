#include "App.Lib.Application.h"
#include "Common.Lib.Utils.h"
#include "RestRequest.h"
#include "WindowPainting.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

// Qt tells the accessibility layer of every widget shown or hidden, of every text, font or
// palette change and every cursor move, and the Qt in use builds and caches an accessible
// interface for the widget to do so even when no screen reader listens: some 18 % of the window
// drives' allocations, each recorded by AddressSanitizer. No test reads those interfaces, and in
// the test executables the notice goes nowhere: the dynamic linker binds the calls of Qt's widget
// library to this definition in place of Qt's own (the GUI library's own call, for its windows,
// still goes to Qt's). This rests on Qt being linked as shared libraries. The client itself
// keeps Qt's.
void QAccessible::updateAccessibility(QAccessibleEvent *) { }

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TRestRequest::GlobalInit();
    // The application the client runs, with its last net for failures escaping a handler.
    TQtApplication application(argc, argv);
    KeepWindowsUnpainted(application);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // A worker still ending when the process exits races the leak checker, which stops every
    // thread to scan them: the workers a last test left are let end first.
    const QDeadlineTimer bound(10000);
    while (TUtils::RunningThreadCount() > 0 && !bound.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return result;
}
