#pragma once

class QWidget;
class TRectangle;

// The panel a window's content stands on: "RectanglePrincipal", filling AWindow, its top corners
// rounded, with a pixel of padding all round.
TRectangle *NewRectanglePrincipal(QWidget *AWindow);
