#include "App.Lib.Application.h"
#include "Common.Lib.Utils.h"
#include "RestRequest.h"
#include "WindowPainting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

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
