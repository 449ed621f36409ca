#pragma once

#include "Control.h"
#include "TextSettings.h"

#include <QLabel>
#include <QPointer>

// A text. Like the original's labels it lets the pointer through to what lies below (a label on
// a rectangle button does not take the rectangle's clicks) unless HitTest is switched on.
class TLabel : public TControl<QLabel>
{
    Q_OBJECT

public:
    explicit TLabel(QWidget *parent = nullptr, const QString &name = {});

    TNotifyEvent OnClick;

    void setText(const QString &text);

    TAlphaColor fontColor() const { return FontColor(this); }
    void setFontColor(TAlphaColor color) { SetFontColor(this, color); }
    // Copies family, size and style of a theme font.
    void setTextFont(const QFont &font);
    void setFontSize(double size);
    double fontSize() const { return FontSize(font()); }
    void setFontBold(bool bold);

    TTextAlign horzAlign() const { return m_horzAlign; }
    TTextAlign vertAlign() const { return m_vertAlign; }
    void setHorzAlign(TTextAlign align);
    void setVertAlign(TTextAlign align);

    // The label takes the height its text needs at its width (or its text's width when it does
    // not wrap), at once and after every change of text or font.
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool value);
    // The height the text needs at the label's current width.
    int textHeight() const;

    // Trimming: a text wider than the label is drawn cut at the last character that fits,
    // followed by "…", as the original's trimmed labels are; text() keeps the whole text.
    bool trimming() const { return m_trimming; }
    void setTrimming(bool value);
    // The text as drawn: trimmed to the label's width when trimming is on.
    QString shownText() const;

    // The text wraps at the label's width, and AHolder (the label itself or a widget it lies in)
    // takes the height the wrapped text needs plus AExtra, never less than AMinHeight: when the
    // label shows and after every change of its width, text or font while it is shown.
    void setWrapHolder(QWidget *AHolder, int AMinHeight, int AExtra);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyAutoSize();
    void fitWrapHolder();
    // The rectangle the text is drawn in.
    QRect textRect() const;

    TTextAlign m_horzAlign = TTextAlign::Leading;
    TTextAlign m_vertAlign = TTextAlign::Center;
    bool m_autoSize = false;
    bool m_trimming = false;
    QPointer<QWidget> m_wrapHolder;
    int m_wrapMinHeight = 0;
    int m_wrapExtra = 0;
    // A FontChange reached the label since setTextFont set its font.
    bool m_fontChanged = false;
};
