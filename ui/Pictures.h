#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>

// The window's pictures: 16-colour images whose bottom-left pixel's colour
// is transparent. Qt greys them itself for disabled buttons. On a screen of
// twice the density or more each pixel becomes a block of whole pixels, never
// a blur.
QIcon LightBulbIcon();
QIcon CalculatePicture();
QIcon PrintPicture();

// The size a picture was drawn at, which a button shows it at; empty for
// an empty icon.
QSize DrawnSize(const QIcon& picture);

// The picture of an image in XPM form, named `name` in the error it throws
// when it cannot be read.
QIcon TransparentCornerPicture(const char* name, const char* const* xpm);
// The same picture as one image, its transparent pixels of no colour. An
// image needs no GUI application: the build draws the icons from it.
QImage TransparentCornerImage(const char* name, const char* const* xpm);
QImage LightBulbImage();
