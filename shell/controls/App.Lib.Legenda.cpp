/*
 * Builds the "Legenda" label on the right of a footer and a hidden box of colour samples on the
 * host. Hovering the label places the box and shows it; leaving the label hides it again. The
 * constructor applies the current theme once, and ApplyTheme can be called again to recolour the
 * rectangles and squares.
 */
#include "App.Lib.Legenda.h"

#include "App.Lib.Theme.h"

#include "Align.h"
#include "Label.h"
#include "Shapes.h"

#include <QWidget>

namespace {

// Row height: each sample moves y down by 26, so three samples starting at y 10 end at 88.
constexpr int kLegendaLinha = 26;
// Box width; each label gets 380 - 50 = 330, starting at x 38, right of the 16-pixel square at x
// 12.
constexpr int kLegendaLargura = 380;

} // namespace

TLegendaStatus::TLegendaStatus(QWidget *AFooter, QWidget *AHost, std::vector<TAmostra> AAmostras)
    : m_amostras(std::move(AAmostras))
{
    RectangleAbreLegenda = new TRectangle(AFooter, QStringLiteral("RectangleAbreLegenda"));
    RectangleAbreLegenda->setAlign(TAlignLayout::Right);
    RectangleAbreLegenda->setWidth(90);
    RectangleAbreLegenda->setMargins(0, 4, 8, 4);
    RectangleAbreLegenda->setStrokeColor(TAlphaColors::Null);
    RectangleAbreLegenda->setCursor(Qt::WhatsThisCursor);
    RectangleAbreLegenda->OnMouseEnter = [this](QObject *) { RectangleAbreLegendaMouseEnter(); };
    RectangleAbreLegenda->OnMouseLeave = [this](QObject *) { RectangleAbreLegendaMouseLeave(); };
    LabelLegenda = new TLabel(RectangleAbreLegenda, QStringLiteral("LabelLegenda"));
    LabelLegenda->setAlign(TAlignLayout::Client);
    LabelLegenda->setHorzAlign(TTextAlign::Center);
    LabelLegenda->setText(QStringLiteral("Legenda"));
    LabelLegenda->setHitTest(false);

    RectangleHelpLegenda = new TRectangle(AHost, QStringLiteral("RectangleHelpLegenda"));
    // The box only shows: the pointer stays over "Legenda" below it.
    RectangleHelpLegenda->setHitTest(false);
    int y = 10;
    // Squares and labels are pushed in sample order, so index i means the same sample in
    // m_quadros, m_textos and m_amostras, which ApplyTheme relies on.
    for (const TAmostra &amostra : m_amostras) {
        auto *quadro
            = new TRectangle(RectangleHelpLegenda, QStringLiteral("Rectangle") + amostra.Nome);
        // Three pixels down centres the 16-pixel square in the label's 22-pixel row.
        quadro->setPosition(12, y + 3);
        quadro->setSize(16, 16);
        quadro->setStrokeColor(TAlphaColors::Null);
        m_quadros.push_back(quadro);
        auto *texto = new TLabel(RectangleHelpLegenda, QStringLiteral("Label") + amostra.Nome);
        texto->setPosition(38, y);
        texto->setSize(kLegendaLargura - 50, 22);
        texto->setText(amostra.Texto);
        m_textos.push_back(texto);
        y += kLegendaLinha;
    }
    // The final y plus an 8-pixel bottom margin; three samples give a height of 96.
    RectangleHelpLegenda->setSize(kLegendaLargura, y + 8);
    RectangleHelpLegenda->setVisible(false);
    ApplyTheme(TThemeApp::Instance());
}

void TLegendaStatus::ApplyTheme(const TThemeApp &ATheme)
{
    const TAlphaColor fundo = ATheme.ColorApp().BackgroundColor;
    RectangleAbreLegenda->setFillColor(fundo);
    RectangleHelpLegenda->setFillColor(fundo);
    RectangleHelpLegenda->setStrokeColor(ATheme.ColorApp().SecondaryColor);
    for (std::size_t i = 0; i < m_quadros.size(); ++i) {
        // Cor is a pointer to a member, so it picks this sample's colour out of the theme's
        // financial colours.
        m_quadros[i]->setFillColor(ATheme.ColorFinanceiro().*m_amostras[i].Cor);
        if (m_amostras[i].FonteSecundaria)
            m_textos[i]->setTextFont(ATheme.FontApp().SecondaryFont());
    }
}

void TLegendaStatus::RectangleAbreLegendaMouseEnter()
{
    // Above the list, at the host's bottom right, where the footer's legend sits.
    QWidget *host = RectangleHelpLegenda->parentWidget();
    // A host of 800 by 600 and a box of 380 by 96 give x 412 and y 456.
    RectangleHelpLegenda->setPosition(host->width() - RectangleHelpLegenda->width() - 8,
                                      host->height() - RectangleHelpLegenda->height() - 48);
    RectangleHelpLegenda->setVisible(true);
    // Raised so the box paints over its sibling widgets on the host.
    RectangleHelpLegenda->raise();
}

void TLegendaStatus::RectangleAbreLegendaMouseLeave()
{
    RectangleHelpLegenda->setVisible(false);
}
