#pragma once

#include <QLatin1String>
#include <QPoint>
#include <QRect>

class QWidget;

// A control named and placed at its position and size in its parent, at 96
// pixels per inch; Qt's high-DPI scaling does the rest.
template <typename Control>
Control* Placed(Control* control, const char* name, QRect box)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(box);
    return control;
}

// Where a window whose frame, title bar and borders included, is `frame`
// big goes when it is meant for `position`: there, or as near to it as
// keeps the frame inside `available`. Past the right or bottom edge it
// moves back; a frame larger than the screen keeps its top-left corner,
// where the title bar starts, on it.
QPoint PlaceWithin(const QRect& available, QPoint position, QSize frame);

// Puts a window's frame at `position` on the screen, or as near to it as
// keeps the window on the screen's available area: on a screen scaled up,
// the position alone could push it partly off. The frame's borders are
// known only once the window manager has put them round the window; the
// window is placed again then.
void PlaceOnScreen(QWidget& window, QPoint position);
