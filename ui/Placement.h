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

// Puts a window at `position` on the screen, or as near to it as keeps the
// window inside the screen's available area: on a screen scaled up, the
// position alone could push it partly off.
void PlaceOnScreen(QWidget& window, QPoint position);
