#pragma once

#include <QIcon>

// The window's pictures: 16-colour images whose bottom-left pixel's colour
// is transparent. Qt greys them itself for disabled buttons.
QIcon LightBulbIcon();
QIcon CalculatePicture();
QIcon PrintPicture();
