/*
 * Turns XPM pictures compiled into the program into images and icons with a see-through
 * background. TransparentCornerImage reads and clears the pixels, TransparentCornerPicture adds
 * enlarged copies for dense screens, and DrawnSize finds the original size again among them.
 */
#include "Pictures.h"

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

QImage TransparentCornerImage(const char* name, const char* const* xpm)
{
    QImage image(xpm);
    // A Qt built without its XPM reader reads none of them.
    if (image.isNull())
        throw std::runtime_error(std::string("The picture '") + name + "' cannot be read");
    // setPixel takes a colour only on a 32-bit image; on an indexed one it would take a palette
    // index.
    image = image.convertToFormat(QImage::Format_ARGB32);
    // Pixels of this colour are cleared inside the drawing too, not just those joined to the
    // corner.
    const QRgb transparent = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == transparent)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    return image;
}

QIcon TransparentCornerPicture(const char* name, const char* const* xpm)
{
    const QPixmap pixmap = QPixmap::fromImage(TransparentCornerImage(name, xpm));
    QIcon picture(pixmap);
    for (int scale = 2; scale <= LargestScale; ++scale) {
        QPixmap blocks = pixmap.scaled(pixmap.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // With the ratio set, a 16-pixel picture's 32-pixel copy still counts as 16 wide, so it
        // adds sharpness, not size.
        blocks.setDevicePixelRatio(scale);
        picture.addPixmap(blocks);
    }
    return picture;
}

QImage LightBulbImage() { return TransparentCornerImage("lightbulb", lightbulb_xpm); }
QIcon LightBulbIcon() { return TransparentCornerPicture("lightbulb", lightbulb_xpm); }
QIcon CalculatePicture() { return TransparentCornerPicture("calculate", calculate_xpm); }
QIcon PrintPicture() { return TransparentCornerPicture("print", print_xpm); }

QSize DrawnSize(const QIcon& picture)
{
    const QList<QSize> sizes = picture.availableSizes();
    if (sizes.isEmpty())
        return {};
    // The enlarged copies are wider, so the narrowest entry is the picture itself.
    return *std::min_element(sizes.cbegin(), sizes.cend(), [](QSize a, QSize b) { return a.width() < b.width(); });
}
