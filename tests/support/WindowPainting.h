#pragma once

#include <QObject>

class QCoreApplication;

// The tests drive widgets and read what they hold; drawing every window into the offscreen
// backing store on each update took a sixth to a third of the window drives' processor time, and
// painting each window whole as it is first shown some 12 % more, and is what none of them
// asserts. The test main therefore keeps windows from painting themselves: a widget's update
// request is dropped, and a window shown is mapped without painting. Painting itself stays
// checked: `grab()` and `render()` draw as ever, the controls' tests draw them, and the drives
// over what shows on screen paint every window (PaintedWindows).
void KeepWindowsUnpainted(QCoreApplication &AApplication);

// For its lifetime windows paint on every update, as in the client; the windows already shown
// paint at once what they held back.
class PaintedWindows
{
public:
    PaintedWindows();
    ~PaintedWindows();
    PaintedWindows(const PaintedWindows &) = delete;
    PaintedWindows &operator=(const PaintedWindows &) = delete;

private:
    bool m_before;
};
