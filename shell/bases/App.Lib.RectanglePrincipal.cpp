/*
 * Builds the panel a window's content stands on: a shape named "RectanglePrincipal" that fills
 * AWindow, with only its top two corners rounded.
 */
#include "App.Lib.RectanglePrincipal.h"

#include "Align.h"
#include "Shapes.h"

#include <QMargins>

TRectangle *NewRectanglePrincipal(QWidget *AWindow)
{
    auto *rectangle = new TRectangle(AWindow, QStringLiteral("RectanglePrincipal"));
    rectangle->setAlign(TAlignLayout::Client);
    rectangle->setRadius(5, 5);
    rectangle->setCorners(TCorners(TCorner::TopLeft) | TCorner::TopRight);
    SetPadding(rectangle, QMargins(1, 1, 1, 1));
    return rectangle;
}
