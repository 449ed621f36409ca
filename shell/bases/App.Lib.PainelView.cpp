/*
 * Builds the two pieces shared by tool views: the panel that fills the view, and an action button
 * with its caption. Each piece is created with AParent as its parent and returned with its style
 * already set.
 */
#include "App.Lib.PainelView.h"

#include "Align.h"
#include "Label.h"
#include "Shapes.h"

#include <QRect>
#include <QSize>

TRectangle *NewPainelView(QWidget *AParent, const QSize &AMinimum)
{
    // The name is fixed, so two panels under one parent bear the same name.
    auto *painel = new TRectangle(AParent, QStringLiteral("Rectangle1"));
    painel->setAlign(TAlignLayout::Client);
    painel->setMargins(8, 8, 8, 8);
    painel->setStrokeColor(TAlphaColors::Null);
    painel->setRadius(5, 5);
    painel->setMinimumSize(AMinimum);
    return painel;
}

TRectangle *NewBotaoView(QWidget *AParent,
                         const QString &AName,
                         const QString &ACaption,
                         TLabel *&ALabel,
                         const QRect &AGeometry,
                         int AFontSize)
{
    // The names follow AName: "Ok" gives "RectangleOk" and "LabelOk".
    auto *botao = new TRectangle(AParent, QStringLiteral("Rectangle") + AName);
    botao->setGeometry(AGeometry);
    botao->setStrokeColor(TAlphaColors::Null);
    botao->setCursor(Qt::PointingHandCursor);
    // Passed back through ALabel, so the window can change the caption or its colour later.
    ALabel = new TLabel(botao, QStringLiteral("Label") + AName);
    ALabel->setAlign(TAlignLayout::Client);
    ALabel->setHorzAlign(TTextAlign::Center);
    ALabel->setFontColor(TAlphaColors::White);
    ALabel->setFontSize(AFontSize);
    ALabel->setText(ACaption);
    ALabel->setHitTest(false);
    return botao;
}
