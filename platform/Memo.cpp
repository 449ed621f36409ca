/*
 * Implements TMemo, a multi-line text control on QPlainTextEdit that tells the clerk's edits apart
 * from text set by code. m_clerksInput is raised around the paths the user's input takes (keys,
 * input method, drops, pastes, the context menu), so the textChanged handler can emit edited only
 * for those, while m_settingByCode marks setText. OnChangeTracking runs on every change. OnChange
 * runs when code sets the text, or when focus leaves with a text different from m_committedText,
 * which focus-in records.
 */
#include "Memo.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QTextCursor>

TMemo::TMemo(QWidget *parent, const QString &name)
    : TControl<QPlainTextEdit>(parent)
{
    setObjectName(name);
    resize(200, 100);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // A change counts as the clerk's only while some input handler has raised m_clerksInput
        // and code is not setting the text.
        if (m_clerksInput > 0 && !m_settingByCode)
            emit edited();
        RunEvent(OnChangeTracking, this);
        // A code set commits the text at once, so the next focus-out sees no change and does not
        // fire OnChange a second time.
        if (m_settingByCode) {
            m_committedText = toPlainText();
            RunEvent(OnChange, this);
        }
    });
}

void TMemo::setText(const QString &text)
{
    m_settingByCode = true;
    setPlainText(text);
    m_settingByCode = false;
}

QStringList TMemo::lines() const
{
    const QString text = toPlainText();
    // An empty memo has no lines rather than one empty line; "a\nb" gives two.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

QString TMemo::linesText() const
{
    QString text;
    for (const QString &line : lines())
        text += line + QStringLiteral("\r\n");
    return text;
}

void TMemo::setLines(const QStringList &lines)
{
    setText(lines.join(u'\n'));
}

void TMemo::setWordWrap(bool value)
{
    setLineWrapMode(value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

int TMemo::selStart() const
{
    return textCursor().selectionStart();
}

int TMemo::selLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

QString TMemo::fitted(QString text) const
{
    if (m_upperCase)
        text = text.toUpper();
    if (m_maxLength > 0) {
        // The typed text replaces the selection, so the room left counts the selected characters
        // back in: with a limit of 10 and a text of 8 with 3 selected, 5 characters fit.
        const int room = m_maxLength - int(toPlainText().size()) + selLength();
        text.truncate(std::max(0, room));
    }
    return text;
}

void TMemo::keyPressEvent(QKeyEvent *event)
{
    // The rollback lowers the count again however this handler returns.
    const QScopedValueRollback<int> clerks(m_clerksInput, m_clerksInput + 1);
    int key = VirtualKeyOf(event->key());
    QChar keyChar;
    if (key == 0 && event->text().size() == 1 && event->text().at(0).isPrint())
        keyChar = event->text().at(0);
    if (OnKeyDown) {
        // Keys the handler cannot see as a key or a character (shortcuts such as Ctrl+C, lone
        // modifiers) pass unless the handler swallowed something it was given.
        const bool given = key != 0 || !keyChar.isNull();
        RunGuarded([&] { OnKeyDown(this, key, keyChar, event->modifiers()); });
        // The handler swallows a keystroke by clearing both key and keyChar.
        if (given && key == 0 && keyChar.isNull()) {
            event->accept();
            return;
        }
    }
    // Return types a newline, so the limit and upper case apply to it as well.
    const bool typesText = !keyChar.isNull() || key == vkReturn;
    if (typesText && !isReadOnly()
        && !event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier)) {
        const QString typed = fitted(keyChar.isNull() ? QStringLiteral("\n") : QString(keyChar));
        event->accept();
        // When the limit leaves no room, the event is still accepted and nothing is inserted.
        if (!typed.isEmpty())
            insertPlainText(typed);
        return;
    }
    TControl<QPlainTextEdit>::keyPressEvent(event);
}

void TMemo::inputMethodEvent(QInputMethodEvent *event)
{
    const QScopedValueRollback<int> clerks(m_clerksInput, m_clerksInput + 1);
    TControl<QPlainTextEdit>::inputMethodEvent(event);
}

void TMemo::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu hides before it runs the action chosen, which runs at once: what its cut, paste,
    // delete or undo change is the clerk's, up to the next turn of the event loop.
    connect(menu, &QMenu::aboutToHide, this, [this] {
        ++m_clerksInput;
        QMetaObject::invokeMethod(
            this, [this] { --m_clerksInput; }, Qt::QueuedConnection);
    });
    menu->popup(event->globalPos());
}

void TMemo::dropEvent(QDropEvent *event)
{
    const QScopedValueRollback<int> clerks(m_clerksInput, m_clerksInput + 1);
    TControl<QPlainTextEdit>::dropEvent(event);
}

void TMemo::insertFromMimeData(const QMimeData *source)
{
    const QScopedValueRollback<int> clerks(m_clerksInput, m_clerksInput + 1);
    // Pasted text is cut to the limit and upper-cased like typed text.
    if (source && source->hasText())
        insertPlainText(fitted(source->text()));
}

void TMemo::focusInEvent(QFocusEvent *event)
{
    // Focus coming back from another window or a popup keeps the committed text, so edits made
    // before the switch still fire OnChange when the memo is left.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        m_committedText = toPlainText();
    TControl<QPlainTextEdit>::focusInEvent(event);
}

void TMemo::focusOutEvent(QFocusEvent *event)
{
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason
        && toPlainText() != m_committedText) {
        m_committedText = toPlainText();
        RunEvent(OnChange, this);
    }
    TControl<QPlainTextEdit>::focusOutEvent(event);
}
