#pragma once

#include "AlphaColor.h"

#include <QString>

#include <vector>

class QWidget;
class TColorFinanceiroApp;
class TLabel;
class TRectangle;
class TThemeApp;

// The legend of a list's status colours: "Legenda" at the right of the list's footer, and the
// box of colour samples shown in front while the pointer is over it (above the list, at the
// host's bottom right; hidden at first). The window keeps it as long as its footer, whose pointer
// events reach it, and applies its theme to it.
class TLegendaStatus final
{
public:
    // One sample: a square of the theme's status colour and its text. Nome names the square
    // ("Rectangle" + Nome) and its label ("Label" + Nome). A text with FonteSecundaria takes the
    // theme's secondary font; the others keep the label's own.
    struct TAmostra
    {
        QString Nome;
        QString Texto;
        TAlphaColor TColorFinanceiroApp::*Cor;
        bool FonteSecundaria = false;
    };

    TLegendaStatus(QWidget *AFooter, QWidget *AHost, std::vector<TAmostra> AAmostras);
    TLegendaStatus(const TLegendaStatus &) = delete;
    TLegendaStatus &operator=(const TLegendaStatus &) = delete;

    TRectangle *RectangleAbreLegenda;
    TLabel *LabelLegenda;
    TRectangle *RectangleHelpLegenda;

    // The two rectangles take the theme's background colour, each square its status colour and
    // the texts that ask for it the secondary font.
    void ApplyTheme(const TThemeApp &ATheme);
    void RectangleAbreLegendaMouseEnter();
    void RectangleAbreLegendaMouseLeave();

private:
    std::vector<TAmostra> m_amostras;
    std::vector<TRectangle *> m_quadros;
    std::vector<TLabel *> m_textos;
};
