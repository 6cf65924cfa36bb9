// Writes the window's light-bulb icon as the PNGs the desktop shows at each
// size, so every installed icon is the very picture the window sets,
// transparency included, and there is no second copy of it to keep in step;
// with --ico, also the Windows icon that holds all of them.
//
//   tarvelle_draw_icons [--ico FILE] OUTPUT_DIR SIZE...
//
// writes OUTPUT_DIR/SIZE.png for each SIZE, and FILE with every size.
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>
#include <vector>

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

struct DrawnIcon {
    int size;
    QByteArray png;
};

// An icon file (.ico) whose images are PNGs, as Windows reads them since
// Vista: a header, one directory entry per image, then the images.
bool WriteIco(const QString& path, const std::vector<DrawnIcon>& icons)
{
    constexpr quint16 IconResource = 1;
    constexpr quint32 HeaderSize = 6;
    constexpr quint32 EntrySize = 16;
    constexpr quint16 BitsPerPixel = 32;
    // A byte holds sizes up to 255; 0 stands for 256.
    const auto sizeByte = [](int size) { return static_cast<quint8>(size >= 256 ? 0 : size); };

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16{0} << IconResource << static_cast<quint16>(icons.size());
    quint32 offset = HeaderSize + EntrySize * static_cast<quint32>(icons.size());
    for (const DrawnIcon& icon : icons) {
        const auto length = static_cast<quint32>(icon.png.size());
        out << sizeByte(icon.size) << sizeByte(icon.size) << quint8{0} << quint8{0} << quint16{1} << BitsPerPixel
            << length << offset;
        offset += length;
    }
    for (const DrawnIcon& icon : icons)
        out.writeRawData(icon.png.constData(), static_cast<int>(icon.png.size()));
    return out.status() == QDataStream::Ok && file.flush();
}

QByteArray Png(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") ? png : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

} // namespace

int main(int argc, char* argv[])
{
    const bool withIco = argc > 2 && std::string_view(argv[1]) == "--ico";
    const int first = withIco ? 3 : 1;
    if (argc < first + 2) {
        std::fprintf(stderr, "usage: %s [--ico FILE] OUTPUT_DIR SIZE...\n", argv[0]);
        return 2;
    }
    // An image needs no GUI application, nor a display: on a build machine,
    // or under node for the browser's build.
    const QImage picture = LightBulbImage();
    const QDir output(QString::fromLocal8Bit(argv[first]));
    std::vector<DrawnIcon> icons;
    for (int i = first + 1; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const QString path = output.filePath(QStringLiteral("%1.png").arg(size));
        const QByteArray png = size > 0 ? Png(CrispAtSize(picture, size)) : QByteArray();
        if (png.isEmpty() || !WriteFile(path, png)) {
            std::fprintf(stderr, "%s: cannot write a %sx%s icon to %s\n", argv[0], argv[i], argv[i], qPrintable(path));
            return 1;
        }
        icons.push_back({size, png});
    }
    if (withIco && !WriteIco(QString::fromLocal8Bit(argv[2]), icons)) {
        std::fprintf(stderr, "%s: cannot write the icon file %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
