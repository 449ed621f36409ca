#pragma once

#include "Control.h"
#include "DateTime.h"
#include "TextSettings.h"

#include <QLineEdit>

class QAction;

// A date typed as "dd/mm/yyyy" or picked from a calendar, with an empty state: an empty date
// edit shows its blank mask and reads the empty text and the date 0. OnChange runs whenever the
// date changes (set by code, picked, or typed to a complete valid date) or the edit becomes
// empty. The edit carries the caption the person knows it by (a binding gives it its title);
// its reading names it when it refuses a date typed in part.
class TDateEdit : public TControl<QLineEdit>
{
    Q_OBJECT

public:
    explicit TDateEdit(QWidget *parent = nullptr, const QString &name = {});

    TNotifyEvent OnChange;
    TKeyEvent OnKeyDown;

    // The shown date, or an empty text when the edit is empty.
    QString text() const;
    bool isEmpty() const;
    // Emptying blanks the text (date() then reads 0); leaving the empty state shows today.
    void setIsEmpty(bool empty);
    // The date, or 0 when the edit is empty. Digits that make no whole valid date are no date
    // and no blank either: they raise "WARNING:O campo %s não possui um valor válido." with the
    // caption, so nothing is done with a date the person has not finished typing.
    TDateTime date() const;
    // The date of a field that must hold one: an empty edit is refused as one typed in part is,
    // so that no required date is taken as 0 (30/12/1899).
    TDateTime requiredDate() const;
    // The edit holds digits that make no whole valid date: a date typed in part ("14/09/19__")
    // or a day that does not exist ("31/02/2026"). Never raises: the question for handlers that
    // run while the date is typed (changes, redraws), which send nothing.
    bool holdsInvalidDate() const;
    void setDate(TDateTime date);

    // The name of the field in messages ("Data da Baixa").
    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption) { m_caption = caption; }

    TAlphaColor fontColor() const { return FontColor(this); }
    void setFontColor(TAlphaColor color) { SetFontColor(this, color); }
    void setTextFont(const QFont &font) { setFont(font); }

    // Opens the calendar under the edit.
    void openPicker();
    // The button inside the edit that empties it (hidden until asked for).
    bool clearButtonVisible() const;
    void setClearButtonVisible(bool visible);

signals:
    // The clerk changed the edit: typed into it, picked a date from the calendar or emptied it
    // with the clear button (never a date set by code).
    void edited();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Every way in but a click (the window's own focus, Tab, Backtab, a shortcut, a popup or the
    // window giving it a focus it never had) puts the caret where typing begins: a date shown
    // whole is selected to be typed over, one typed in part goes on after its digits, an empty
    // one starts at its first digit. A date set by code while the edit has the focus does the
    // same. The focus the window or a popup took from the edit and gives back finds the caret and
    // selection the clerk left, unless a date was set meanwhile.
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // A click past the digits typed puts the caret on the first free position after them: an
    // empty date is typed from its start, never from where the click fell.
    void mousePressEvent(QMouseEvent *event) override;

private:
    // The whole valid date shown, or 0 (empty, typed in part or impossible).
    TDateTime shownDate() const;
    int firstFreePosition() const;
    void placeCaretForTyping();
    void typedChange();
    void textChange();
    void notifyIfChanged();

    QAction *m_clearButton = nullptr;
    QString m_caption;
    TDateTime m_notifiedDate;
    bool m_notifiedEmpty = true;
    bool m_typedNow = false; // the change being told was typed
    // The window or a popup took the focus (its reason), and gives it back to the clerk's caret.
    Qt::FocusReason m_focusLeftFor = Qt::NoFocusReason;
};
