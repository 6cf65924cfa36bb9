#include "Pictures.h"

#include <QBitmap>
#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "pictures/calculate.xpm"
#include "pictures/lightbulb.xpm"
#include "pictures/print.xpm"

namespace {

// Screens up to this many device pixels per pixel get a picture of their own;
// others get the nearest, scaled by Qt.
constexpr int LargestScale = 4;

} // namespace

QIcon TransparentCornerPicture(const char* name, const char* const* xpm)
{
    QPixmap pixmap(xpm);
    // A Qt built without its XPM reader reads none of them.
    if (pixmap.isNull())
        throw std::runtime_error(std::string("The picture '") + name + "' cannot be read");
    const QImage image = pixmap.toImage();
    const QColor transparent = image.pixelColor(0, image.height() - 1);
    pixmap.setMask(pixmap.createMaskFromColor(transparent, Qt::MaskInColor));
    QIcon picture(pixmap);
    for (int scale = 2; scale <= LargestScale; ++scale) {
        QPixmap blocks = pixmap.scaled(pixmap.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        blocks.setDevicePixelRatio(scale);
        picture.addPixmap(blocks);
    }
    return picture;
}

QIcon LightBulbIcon() { return TransparentCornerPicture("lightbulb", lightbulb_xpm); }
QIcon CalculatePicture() { return TransparentCornerPicture("calculate", calculate_xpm); }
QIcon PrintPicture() { return TransparentCornerPicture("print", print_xpm); }

QSize DrawnSize(const QIcon& picture)
{
    const QList<QSize> sizes = picture.availableSizes();
    if (sizes.isEmpty())
        return {};
    return *std::min_element(sizes.cbegin(), sizes.cend(), [](QSize a, QSize b) { return a.width() < b.width(); });
}
