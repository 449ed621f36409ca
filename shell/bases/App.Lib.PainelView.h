#pragma once

#include <QString>

class QRect;
class QSize;
class QWidget;
class TLabel;
class TRectangle;

// The rounded panel that fills a tool view (a batch cancellation, a charge run, an import run)
// and holds its fields: "Rectangle1", borderless, 8 from every edge, never smaller than AMinimum.
TRectangle *NewPainelView(QWidget *AParent, const QSize &AMinimum);

// A tool view's action button: the borderless strip "Rectangle" + AName at AGeometry with a hand
// pointer, and its caption "Label" + AName, white, centred, of AFontSize points, letting clicks
// through to the strip. Its colour and click are the window's.
TRectangle *NewBotaoView(QWidget *AParent,
                         const QString &AName,
                         const QString &ACaption,
                         TLabel *&ALabel,
                         const QRect &AGeometry,
                         int AFontSize);
