#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <utility>

// The clerk's input as the platform hands a click, a key or an input method's text in, through
// the window system's own entry: queued, and delivered by the event loop that serves input (a
// loop that excludes input holds it back until it ends). Each is spontaneous, as a clerk's input
// is, and carries the time the window system stamps it with.

// The clerk's clock: the time stamp of his next input. He acts at a clerk's pace: his separate
// clicks and keys come farther apart than a double click, so two clicks are two clicks however
// fast the test gives them; a double click's second press comes within the interval.
class ClerkClock
{
public:
    // The stamp of the next input, AAfter milliseconds after the last one.
    static ulong Next(ulong AAfter)
    {
        now() += AAfter;
        return now();
    }
    // Between two acts of the clerk (well past a double click's interval), and between the
    // parts of one act (a click's press and release, a double click's clicks, the keys he types).
    static constexpr ulong kPace = 1500;
    static constexpr ulong kQuick = 40;

private:
    static ulong &now()
    {
        static ulong clock = 1000000;
        return clock;
    }
};

// The clerk's click on AControl (its middle, else AAt in it), where it shows on its screen:
// whatever lies over it there takes it. ATimes 2 is a double click. AQuickly: the click follows
// the clerk's last one within a double click's interval (the second press of a double click
// given on its own). AButton: the right one opens a control's own menu.
inline void clickAsTheClerk(QWidget *AControl,
                            int ATimes = 1,
                            QPoint AAt = QPoint(-1, -1),
                            bool AQuickly = false,
                            Qt::MouseButton AButton = Qt::LeftButton)
{
    using TQueued = QWindowSystemInterface::AsynchronousDelivery;
    QWidget *screen = AControl->window();
    QWindow *window = screen->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint at = AAt.x() < 0 ? AControl->rect().center() : AAt;
    const QPointF local = AControl->mapTo(screen, at);
    const QPointF global = AControl->mapToGlobal(at);
    ulong after = AQuickly ? ClerkClock::kQuick : ClerkClock::kPace;
    for (int time = 0; time < ATimes; ++time)
        for (const QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
            QWindowSystemInterface::handleMouseEvent<TQueued>(
                window,
                ClerkClock::Next(std::exchange(after, ClerkClock::kQuick)),
                local,
                global,
                type == QEvent::MouseButtonPress ? Qt::MouseButtons(AButton) : Qt::NoButton,
                AButton,
                type,
                Qt::NoModifier,
                Qt::MouseEventNotSynthesized);
        }
}

// The clerk's mouse wheel turned ANotches over AControl (its middle, else AAt in it), where it
// shows on its screen: up for a positive count, down for a negative one.
inline void scrollAsTheClerk(QWidget *AControl, int ANotches, QPoint AAt = QPoint(-1, -1))
{
    QWidget *screen = AControl->window();
    QWindow *window = screen->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint at = AAt.x() < 0 ? AControl->rect().center() : AAt;
    // Queued as the window system's other input is (its default delivery here).
    QWindowSystemInterface::handleWheelEvent(window,
                                             ClerkClock::Next(ClerkClock::kPace),
                                             AControl->mapTo(screen, at),
                                             AControl->mapToGlobal(at),
                                             QPoint(),
                                             QPoint(0, 120 * ANotches));
}

// The clerk's key on AScreen, to whatever holds its focus (AModifiers held down with it: a
// Ctrl+V pastes).
inline void typeAsTheClerk(QWidget *AScreen,
                           Qt::Key AKey,
                           const QString &AText,
                           Qt::KeyboardModifiers AModifiers = Qt::NoModifier)
{
    using TQueued = QWindowSystemInterface::AsynchronousDelivery;
    QWindow *window = AScreen->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    for (const QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease })
        QWindowSystemInterface::handleKeyEvent<TQueued>(
            window, ClerkClock::Next(ClerkClock::kQuick), type, AKey, AModifiers, AText, false, 1);
}

// The platform's input method, as a Brazilian keyboard's dead keys reach it: the clerk's dead key
// and letter never reach the program as keys; the input method takes them as the window system
// hands them in and commits the accented letter to whatever has the focus then, if that takes an
// input method's text (asked as the platform asks, for Qt::ImEnabled). If not, it composes
// nothing: the dead key and the plain letter go on as keys, as they do on the desktop.
class ClerkInputMethod final : public QObject
{
public:
    // The keys it composes: the compose key carrying the letter it makes.
    static constexpr Qt::Key kComposed = Qt::Key_Multi_key;

    // Watches the window system's keys ahead of every other filter of the application.
    static void Compose()
    {
        static ClerkInputMethod *method = nullptr;
        if (!method)
            method = new ClerkInputMethod(QCoreApplication::instance());
        QCoreApplication::instance()->removeEventFilter(method);
        QCoreApplication::instance()->installEventFilter(method);
    }

protected:
    bool eventFilter(QObject *AWatched, QEvent *AEvent) override
    {
        const QEvent::Type type = AEvent->type();
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease
             && type != QEvent::ShortcutOverride)
            || !AWatched->isWindowType() || !AEvent->spontaneous())
            return false;
        const auto &key = static_cast<const QKeyEvent &>(*AEvent);
        if (key.key() != kComposed)
            return false;
        if (type != QEvent::KeyPress)
            return true;
        QObject *focus = QGuiApplication::focusObject();
        QInputMethodQueryEvent accepts(Qt::ImEnabled);
        if (focus)
            QCoreApplication::sendEvent(focus, &accepts);
        if (accepts.value(Qt::ImEnabled).toBool()) {
            QInputMethodEvent composed;
            composed.setCommitString(key.text());
            QCoreApplication::sendEvent(focus, &composed);
            return true;
        }
        // Not composed: the dead key its accent is typed with, and the letter bare.
        const QString bare = key.text().normalized(QString::NormalizationForm_D);
        using TAtOnce = QWindowSystemInterface::SynchronousDelivery;
        auto *window = static_cast<QWindow *>(AWatched);
        const auto typed = [&](int AKey, const QString &AText) {
            for (const QEvent::Type part : { QEvent::KeyPress, QEvent::KeyRelease })
                QWindowSystemInterface::handleKeyEvent<TAtOnce>(
                    window, key.timestamp(), part, AKey, key.modifiers(), AText, false, 1);
        };
        if (bare.size() == 2) {
            const int dead = deadKeyOf(bare.at(1));
            if (dead)
                typed(dead, QString());
            typed(Qt::Key_A + (bare.at(0).toUpper().unicode() - u'A'), bare.left(1));
        }
        return true;
    }

private:
    using QObject::QObject;

    // The dead key that types the combining mark AMark; 0 for none.
    static int deadKeyOf(QChar AMark)
    {
        switch (AMark.unicode()) {
        case 0x0300:
            return Qt::Key_Dead_Grave;
        case 0x0301:
            return Qt::Key_Dead_Acute;
        case 0x0302:
            return Qt::Key_Dead_Circumflex;
        case 0x0303:
            return Qt::Key_Dead_Tilde;
        case 0x0308:
            return Qt::Key_Dead_Diaeresis;
        case 0x0327:
            return Qt::Key_Dead_Cedilla;
        }
        return 0;
    }
};

// The clerk's accented letter on AScreen, as the input method composes it from a dead key.
inline void composeAsTheClerk(QWidget *AScreen, const QString &ALetter)
{
    ClerkInputMethod::Compose();
    typeAsTheClerk(AScreen, ClerkInputMethod::kComposed, ALetter);
}

inline void pasteAsTheClerk(QWidget *AScreen);

// The clerk's keys for the text ATyped (letters, digits, a space, and "⏎" for Enter, "⇥" for
// Tab, "⇤" for Shift+Tab, "←" for Left, "⎋" for Esc, "\b" or "⌫" for Backspace, "⌦" for Delete,
// "⇱" for Home, "⇲" for End, "⎘" for a Ctrl+V, an accented letter as the input method composes
// it), on AScreen.
inline void typeTextAsTheClerk(QWidget *AScreen, const QString &ATyped)
{
    for (const QChar c : ATyped) {
        if (c == QChar(0x2398))
            pasteAsTheClerk(AScreen);
        else if (c == QChar(0x23CE))
            typeAsTheClerk(AScreen, Qt::Key_Return, QStringLiteral("\r"));
        else if (c == QChar(0x21E5))
            typeAsTheClerk(AScreen, Qt::Key_Tab, QStringLiteral("\t"));
        else if (c == QChar(0x21E4))
            typeAsTheClerk(AScreen, Qt::Key_Backtab, QString(), Qt::ShiftModifier);
        else if (c == QChar(0x238B))
            typeAsTheClerk(AScreen, Qt::Key_Escape, QStringLiteral("\x1b"));
        else if (c == QChar(u'\b') || c == QChar(0x232B))
            typeAsTheClerk(AScreen, Qt::Key_Backspace, QStringLiteral("\b"));
        else if (c == QChar(0x2326))
            typeAsTheClerk(AScreen, Qt::Key_Delete, QStringLiteral("\x7f"));
        else if (c == QChar(0x21F1))
            typeAsTheClerk(AScreen, Qt::Key_Home, QString());
        else if (c == QChar(0x21F2))
            typeAsTheClerk(AScreen, Qt::Key_End, QString());
        else if (c == QChar(0x2190))
            typeAsTheClerk(AScreen, Qt::Key_Left, QString());
        else if (c.isDigit())
            typeAsTheClerk(AScreen, Qt::Key(Qt::Key_0 + c.digitValue()), QString(c));
        else if (c.isLetter() && c.toUpper().unicode() < 128)
            typeAsTheClerk(AScreen, Qt::Key(c.toUpper().unicode()), QString(c));
        else if (c.isLetter())
            composeAsTheClerk(AScreen, QString(c));
        else
            typeAsTheClerk(AScreen, Qt::Key(c.unicode()), QString(c));
    }
}

// The clerk's Ctrl+V on AScreen.
inline void pasteAsTheClerk(QWidget *AScreen)
{
    typeAsTheClerk(AScreen, Qt::Key_Control, QString(), Qt::ControlModifier);
    typeAsTheClerk(AScreen, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
}
