#include "Pictures.h"

#include <QBitmap>
#include <QImage>
#include <QPixmap>

#include "pictures/calculate.xpm"
#include "pictures/lightbulb.xpm"
#include "pictures/print.xpm"

namespace {

QIcon TransparentCornerPicture(const char* const* xpm)
{
    QPixmap pixmap(xpm);
    const QImage image = pixmap.toImage();
    const QColor transparent = image.pixelColor(0, image.height() - 1);
    pixmap.setMask(pixmap.createMaskFromColor(transparent, Qt::MaskInColor));
    return QIcon(pixmap);
}

} // namespace

QIcon LightBulbIcon() { return TransparentCornerPicture(lightbulb_xpm); }
QIcon CalculatePicture() { return TransparentCornerPicture(calculate_xpm); }
QIcon PrintPicture() { return TransparentCornerPicture(print_xpm); }
