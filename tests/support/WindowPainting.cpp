#include "WindowPainting.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

bool g_windowsPainted = false;

class DroppedUpdates final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *AWatched, QEvent *AEvent) override
    {
        return !g_windowsPainted && AEvent->type() == QEvent::UpdateRequest
            && AWatched->isWidgetType();
    }
};

} // namespace

void KeepWindowsUnpainted(QCoreApplication &AApplication)
{
    AApplication.installEventFilter(new DroppedUpdates(&AApplication));
}

PaintedWindows::PaintedWindows()
    : m_before(g_windowsPainted)
{
    g_windowsPainted = true;
    // A window whose update request was dropped asks for no other until it paints: each shown
    // window paints now, and asks again from then on.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible()) {
            QEvent request(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(window, &request);
        }
}

PaintedWindows::~PaintedWindows()
{
    g_windowsPainted = m_before;
}
