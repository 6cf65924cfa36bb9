#pragma once

#include <QLatin1String>
#include <QRect>

// A control named and placed at its position and size in its parent, at 96
// pixels per inch; Qt's high-DPI scaling does the rest.
template <typename Control>
Control* Placed(Control* control, const char* name, QRect box)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(box);
    return control;
}
