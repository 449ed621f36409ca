#include "WindowPainting.h"

#include <QApplication>
#include <QEvent>
#include <QExposeEvent>
#include <QRegion>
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
        if (g_windowsPainted)
            return false;
        if (AEvent->type() == QEvent::UpdateRequest)
            return AWatched->isWidgetType();
        // A widget's window the system shows (exposes) paints the whole window at once, into a
        // backing store of its own size: the expose is handed on without the region to paint, so
        // the window is mapped as Qt maps it and paints nothing.
        if (AEvent->type() == QEvent::Expose && AEvent->spontaneous()
            && AWatched->inherits("QWidgetWindow")) {
            QExposeEvent unpainted { QRegion() };
            QCoreApplication::sendEvent(AWatched, &unpainted);
            return true;
        }
        return false;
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
    // A window shown unpainted, or whose update request was dropped, asks for no paint until it
    // paints: each shown window paints now, whole, and asks again from then on.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->repaint();
}

PaintedWindows::~PaintedWindows()
{
    g_windowsPainted = m_before;
}
