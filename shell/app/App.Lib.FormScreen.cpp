/*
 * Provides screen geometry helpers, draws the logo, and runs windows modally. ExecuteModal uses a
 * runner installed with SetModalRunner, which is kept in a function-local static, or else
 * runModal. runModal shows the window and spins a local event loop that a TModalWatcher ends when
 * the window is hidden or destroyed.
 */
#include "App.Lib.FormScreen.h"

#include "App.Lib.Utils.h"
#include "App.Lib.WaitInputPolicy.h"

#include <QFont>
#include <QGuiApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QScreen>

#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace {

TModalRunner &modalRunner()
{
    // The runner is empty until SetModalRunner installs one; while it is empty, ExecuteModal falls
    // back to runModal.
    static TModalRunner runner;
    return runner;
}

// Ends the local loop once the window is hidden itself (closed) or freed: a window minimised,
// or a layer whose main window is hidden, is still waited for.
class TModalWatcher final : public QObject
{
public:
    TModalWatcher(QWidget *AForm, QEventLoop *ALoop)
        : m_form(AForm)
        , m_loop(ALoop)
    {
        AForm->installEventFilter(this);
        // Quitting on destruction keeps a window freed during the wait from leaving the loop
        // running; the filter never consumes an event.
        connect(AForm, &QObject::destroyed, ALoop, &QEventLoop::quit);
    }

protected:
    bool eventFilter(QObject *, QEvent *AEvent) override
    {
        if (AEvent->type() == QEvent::Hide && m_form->isHidden())
            m_loop->quit();
        return false;
    }

private:
    QWidget *m_form;
    QEventLoop *m_loop;
};

void runModal(QWidget *AForm)
{
    // The guarded pointer becomes null if the window is freed during the loop, so the cleanup
    // after it is skipped.
    QPointer<QWidget> form = AForm;
    // A layer inside the main window (the modal container) keeps input from what lies beneath
    // it itself; only a window of its own is made modal.
    const bool isWindow = AForm->isWindow();
    const Qt::WindowModality modality = AForm->windowModality();
    if (isWindow)
        AForm->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    TModalWatcher watcher(AForm, &loop);
    AForm->show();
    AForm->raise();
    if (isWindow)
        AForm->activateWindow();
    // A window still invisible after show() would send no Hide event to end the loop, so the loop
    // is not entered; the wait-input scope is held only while the loop runs.
    if (AForm->isVisible()) {
        const TWaitInputPolicy::TModalLoop modal;
        loop.exec(QEventLoop::DialogExec);
    }
    if (form) {
        form->removeEventFilter(&watcher);
        if (isWindow)
            form->setWindowModality(modality);
    }
}

} // namespace

QRect WorkAreaBounds(const QRect &AWorkArea, double AScale)
{
    if (AScale <= 0)
        AScale = 1.0;
    // A scale of zero or less counts as 1. For example, a 1920 × 1040 work area at scale 1.5 gives
    // QRect(-1, 0, 1280, 693).
    const int left = AScale > 1.0 ? -1 : 0;
    return QRect(left, 0, int(AWorkArea.width() / AScale), int(AWorkArea.height() / AScale));
}

QRect WorkAreaBounds()
{
    return WorkAreaBounds(WorkArea(), TAppUtils::GetScreenScale());
}

QRect WorkArea()
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry();
    // This fixed size is used when there is no primary screen.
    return QRect(0, 0, 1020, 500);
}

QImage LogoImage(const QSize &ASize, TAlphaColor AColor)
{
    QImage image(ASize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Open Sans"));
    font.setBold(true);
    font.setLetterSpacing(QFont::PercentageSpacing, 110);
    font.setPixelSize(std::max(8, ASize.height() * 7 / 10));
    // The name as wide as the picture allows.
    const QString name = QStringLiteral("ZUNTA");
    // The font starts at 70% of the height, at least 8 px, and shrinks 1 px at a time until the
    // name fits in 90% of the width or reaches 8 px; a 200 × 50 image starts at 35 px.
    while (font.pixelSize() > 8
           && QFontMetrics(font).horizontalAdvance(name) > ASize.width() * 9 / 10)
        font.setPixelSize(font.pixelSize() - 1);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(AColor));
    painter.drawText(image.rect(), Qt::AlignCenter, name);
    return image;
}

void ExecuteModal(QWidget *AForm)
{
    if (!AForm)
        return;
    // The runner is copied, so a runner that calls SetModalRunner while it runs does not destroy
    // the function that is executing.
    const TModalRunner runner = modalRunner();
    if (runner)
        runner(AForm);
    else
        runModal(AForm);
}

TModalRunner SetModalRunner(TModalRunner ARunner)
{
    // The previous runner is returned so that the caller can put it back later; the moved-from
    // static is reassigned at once.
    TModalRunner previous = std::move(modalRunner());
    modalRunner() = std::move(ARunner);
    return previous;
}
