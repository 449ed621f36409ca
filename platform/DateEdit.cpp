#include "DateEdit.h"

#include "StyleIcons.h"
#include "SysUtils.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

namespace {

bool hasDigits(const QString &text)
{
    for (QChar c : text) {
        if (c.isDigit())
            return true;
    }
    return false;
}

} // namespace

TDateEdit::TDateEdit(QWidget *parent, const QString &name)
    : TControl<QLineEdit>(parent)
{
    setObjectName(name);
    resize(120, 22);
    setInputMask(QStringLiteral("99/99/9999;_"));
    auto *picker = new QAction(GlyphIcon(TGlyph::CalendarToday, 0xFF5F6368), QString(), this);
    addAction(picker, QLineEdit::TrailingPosition);
    connect(picker, &QAction::triggered, this, &TDateEdit::openPicker);
    // Qt tells textEdited before the textChanged of the same change.
    connect(this, &QLineEdit::textEdited, this, [this] {
        m_typedNow = true;
        typedChange();
        emit edited();
    });
    connect(this, &QLineEdit::textChanged, this, &TDateEdit::textChange);
}

QString TDateEdit::text() const
{
    return isEmpty() ? QString() : displayText();
}

bool TDateEdit::isEmpty() const
{
    return !hasDigits(QLineEdit::text());
}

void TDateEdit::setIsEmpty(bool empty)
{
    if (empty) {
        QLineEdit::setText(QString());
        notifyIfChanged();
    } else if (isEmpty()) {
        setDate(Date());
    }
}

TDateTime TDateEdit::shownDate() const
{
    const QDate parsed = QDate::fromString(displayText(), QStringLiteral("dd/MM/yyyy"));
    if (!parsed.isValid())
        return 0.0;
    return QDateToDateTime(parsed);
}

TDateTime TDateEdit::date() const
{
    if (holdsInvalidDate()) {
        throw Exception(Format(QStringLiteral("WARNING:O campo %s não possui um valor válido."),
                               { m_caption }));
    }
    return shownDate();
}

TDateTime TDateEdit::requiredDate() const
{
    const TDateTime value = date();
    if (value == 0.0)
        throw Exception(Format(QStringLiteral("WARNING:O campo %s não possui um valor válido."),
                               { m_caption }));
    return value;
}

bool TDateEdit::holdsInvalidDate() const
{
    return !isEmpty() && shownDate() == 0.0;
}

void TDateEdit::setDate(TDateTime value)
{
    int year = 0, month = 0, day = 0;
    DecodeDate(value, year, month, day);
    QLineEdit::setText(QStringLiteral("%1/%2/%3")
                           .arg(day, 2, 10, QLatin1Char('0'))
                           .arg(month, 2, 10, QLatin1Char('0'))
                           .arg(year, 4, 10, QLatin1Char('0')));
    notifyIfChanged();
}

bool TDateEdit::clearButtonVisible() const
{
    return m_clearButton && m_clearButton->isVisible();
}

void TDateEdit::setClearButtonVisible(bool visible)
{
    if (!m_clearButton) {
        if (!visible)
            return;
        m_clearButton = new QAction(GlyphIcon(TGlyph::Clear, 0xFF5F6368), QString(), this);
        m_clearButton->setObjectName(QStringLiteral("ClearButton") + objectName());
        addAction(m_clearButton, QLineEdit::TrailingPosition);
        connect(m_clearButton, &QAction::triggered, this, [this] {
            RunGuarded([this] {
                setIsEmpty(true);
                emit edited();
            });
        });
    }
    m_clearButton->setVisible(visible);
}

void TDateEdit::openPicker()
{
    auto *calendar = new QCalendarWidget(this);
    calendar->setWindowFlags(Qt::Popup);
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    calendar->setGridVisible(true);
    if (const TDateTime shown = shownDate(); shown != 0.0)
        calendar->setSelectedDate(DateTimeToQDateTime(shown).date());
    connect(calendar, &QCalendarWidget::clicked, this, [this, calendar](const QDate &picked) {
        calendar->close();
        RunGuarded([&] {
            setDate(QDateToDateTime(picked));
            emit edited();
        });
    });
    calendar->move(mapToGlobal(QPoint(0, height())));
    calendar->show();
}

void TDateEdit::keyPressEvent(QKeyEvent *event)
{
    if (OnKeyDown) {
        int key = VirtualKeyOf(event->key());
        QChar keyChar;
        if (key == 0 && event->text().size() == 1 && event->text().at(0).isPrint())
            keyChar = event->text().at(0);
        // Keys the handler cannot see as a key or a character (shortcuts such as Ctrl+C, lone
        // modifiers) pass unless the handler swallowed something it was given.
        const bool given = key != 0 || !keyChar.isNull();
        RunGuarded([&] { OnKeyDown(this, key, keyChar, event->modifiers()); });
        if (given && key == 0 && keyChar.isNull()) {
            event->accept();
            return;
        }
    }
    TControl<QLineEdit>::keyPressEvent(event);
}

int TDateEdit::firstFreePosition() const
{
    // The first blank after the last digit typed: blanks between digits are left to the person.
    const QString shown = displayText();
    qsizetype from = shown.size();
    while (from > 0 && !shown.at(from - 1).isDigit())
        --from;
    const qsizetype free = shown.indexOf(u'_', from);
    return free < 0 ? int(shown.size()) : int(free);
}

void TDateEdit::focusInEvent(QFocusEvent *event)
{
    // The window or a popup (the edit's own menu, its calendar) giving back the focus it took
    // from the edit returns to the caret and selection the clerk left there.
    const bool cameBack = m_focusLeftFor != Qt::NoFocusReason && event->reason() == m_focusLeftFor;
    m_focusLeftFor = Qt::NoFocusReason;
    TControl<QLineEdit>::focusInEvent(event);
    // A click places the caret itself (mousePressEvent).
    if (event->reason() != Qt::MouseFocusReason && !cameBack)
        placeCaretForTyping();
}

void TDateEdit::focusOutEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    m_focusLeftFor = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
        ? reason
        : Qt::NoFocusReason;
    TControl<QLineEdit>::focusOutEvent(event);
}

void TDateEdit::placeCaretForTyping()
{
    const QString shown = displayText();
    // A date shown whole is selected, so that a date typed over it replaces it at once and is
    // told once (never a day typed over today's as a date of its own).
    if (!shown.contains(u'_')) {
        setSelection(int(shown.size()), -int(shown.size()));
        return;
    }
    const int free = firstFreePosition();
    setCursorPosition(free < shown.size() ? free : int(shown.indexOf(u'_')));
}

void TDateEdit::mousePressEvent(QMouseEvent *event)
{
    TControl<QLineEdit>::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && !hasSelectedText()
        && cursorPosition() > firstFreePosition())
        setCursorPosition(firstFreePosition());
}

void TDateEdit::textChange()
{
    // A date set by code while the edit has the focus (a row cleared or filled after the window
    // focused it) leaves the caret where typing begins, never past the mask's end; set while the
    // focus is away with the window or a popup, it leaves no caret of the clerk's to come back to.
    if (std::exchange(m_typedNow, false))
        return;
    if (hasFocus())
        placeCaretForTyping();
    else
        m_focusLeftFor = Qt::NoFocusReason;
}

void TDateEdit::typedChange()
{
    // A date being typed counts once it is complete and valid, or when it is erased.
    if (isEmpty() || shownDate() != 0.0)
        notifyIfChanged();
}

void TDateEdit::notifyIfChanged()
{
    const bool empty = isEmpty();
    const TDateTime current = empty ? TDateTime() : shownDate();
    if (empty == m_notifiedEmpty && current == m_notifiedDate)
        return;
    m_notifiedEmpty = empty;
    m_notifiedDate = current;
    RunEvent(OnChange, this);
}
