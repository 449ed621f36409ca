/*
 * A vertical-only scroll area that holds one content widget, which fills the viewport width, lays
 * out its children through the aligned layout, and is what the box's child controls are placed in.
 * Controls are read back from that content widget, and beginUpdate and endUpdate batch changes to
 * it so the realignment and repaint happen once, when the outermost batch ends.
 */
#include "ScrollBox.h"

#include <QScrollBar>

#include <utility>

TVertScrollBox::TVertScrollBox(QWidget *parent, const QString &name)
    : TControl<QScrollArea>(parent)
{
    setObjectName(name);
    resize(200, 200);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    viewport()->setAutoFillBackground(false);
    // Panning by touch starts on the viewport itself (the content takes no touches), so the
    // widgets inside need not each be asked for a gesture on every event they receive.
    viewport()->grabGesture(Qt::PanGesture, Qt::DontStartGestureOnChildren);
    // The inner widget that takes the controls; as the scroll area's widget it is resized to the
    // viewport width, and the horizontal bar is off, so only vertical scrolling remains.
    m_content = new QWidget;
    m_content->setObjectName(name.isEmpty() ? QStringLiteral("Content")
                                            : name + QStringLiteral("Content"));
    m_content->setAutoFillBackground(false);
    InstallAlignLayout(m_content, TAlignedLayout::Mode::ScrollContent);
    setWidget(m_content);
}

QList<QWidget *> TVertScrollBox::controls() const
{
    // The pending callable is cleared before it runs, so a call to controls() made from inside it
    // does not run it a second time.
    if (m_pendingControls)
        std::exchange(m_pendingControls, nullptr)();
    QList<QWidget *> result;
    for (QObject *child : m_content->children()) {
        // Child windows parented to the content are not laid out in it, so they are left out of
        // the list.
        if (child->isWidgetType() && !static_cast<QWidget *>(child)->isWindow())
            result.append(static_cast<QWidget *>(child));
    }
    return result;
}

void TVertScrollBox::beginUpdate()
{
    // Calls nest: only the first beginUpdate turns painting off. For begin, begin, end, end,
    // painting returns at the second end.
    if (m_updating++ == 0)
        m_content->setUpdatesEnabled(false);
}

void TVertScrollBox::endUpdate()
{
    // An endUpdate with no matching beginUpdate is ignored, so the counter never goes below zero.
    if (m_updating == 0)
        return;
    if (--m_updating == 0) {
        m_content->setUpdatesEnabled(true);
        // Layout is redone once for every change made while the batch was open, then the content
        // is repainted.
        Realign(m_content);
        m_content->update();
    }
}

int TVertScrollBox::viewportPositionY() const
{
    return verticalScrollBar()->value();
}

void TVertScrollBox::scrollToTop()
{
    verticalScrollBar()->setValue(0);
}
