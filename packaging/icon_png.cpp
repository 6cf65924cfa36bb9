// Writes the window's light-bulb icon as the PNGs the desktop shows at each
// size, so every installed icon is the very picture the window sets,
// transparency included, and there is no second copy of it to keep in step.
//
//   tarvelle_icon_png OUTPUT_DIR SIZE...      writes OUTPUT_DIR/SIZE.png
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "Pictures.h"

namespace {

// How much a colour counts when a pixel of the icon covers several pixels of
// the picture. The black outline counts most, so the bulb's outline stays
// closed when the picture shrinks; the transparent background counts least,
// so the thin rays around the bulb stay.
constexpr int OutlineWeight = 5;
constexpr int ColourWeight = 2;
constexpr int BackgroundWeight = 1;

int Weight(QRgb colour)
{
    if (qAlpha(colour) == 0)
        return BackgroundWeight;
    return (colour & RGB_MASK) == 0 ? OutlineWeight : ColourWeight;
}

// The picture at `size` pixels, each pixel in the one colour of the picture
// that weighs most under it: never a blend, so every size is as crisp as the
// picture itself. At whole multiples of the picture's size each of its pixels
// becomes a block of whole pixels, as the window shows it on a dense screen.
// Coordinates are counted in units of 1/(picture × size) pixel, so the
// overlaps are whole numbers and the icons are the same on every processor.
QImage CrispAtSize(const QImage& picture, int size)
{
    const int drawn = picture.width();
    QImage icon(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::map<QRgb, long> weights;
            for (int py = y * drawn / size; py * size < (y + 1) * drawn; ++py) {
                const int overlapY = std::min((py + 1) * size, (y + 1) * drawn) - std::max(py * size, y * drawn);
                for (int px = x * drawn / size; px * size < (x + 1) * drawn; ++px) {
                    const int overlapX = std::min((px + 1) * size, (x + 1) * drawn) - std::max(px * size, x * drawn);
                    QRgb colour = picture.pixel(px, py);
                    if (qAlpha(colour) == 0)
                        colour = 0;
                    weights[colour] += long{overlapX} * overlapY * Weight(colour);
                }
            }
            const auto heaviest = std::max_element(weights.cbegin(), weights.cend(),
                                                   [](const auto& a, const auto& b) { return a.second < b.second; });
            icon.setPixel(x, y, heaviest->first);
        }
    }
    return icon;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR SIZE...\n", argv[0]);
        return 2;
    }
    // Pixmaps need a GUI application, but a build machine has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QIcon bulb = LightBulbIcon();
    const QImage picture = bulb.pixmap(DrawnSize(bulb)).toImage().convertToFormat(QImage::Format_ARGB32);
    const QDir output(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const QString path = output.filePath(QStringLiteral("%1.png").arg(size));
        if (size <= 0 || !CrispAtSize(picture, size).save(path, "PNG")) {
            std::fprintf(stderr, "%s: cannot write a %sx%s icon to %s\n", argv[0], argv[i], argv[i], qPrintable(path));
            return 1;
        }
    }
    return 0;
}
