// The desktop icons the build draws for the package, read back as a desktop
// reads them and held against the picture the window sets: each is as crisp
// as the picture, the same picture at the same place at every size.
#include <QDataStream>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QSet>
#include <QtTest>

#include <cstdlib>
#include <stdexcept>

#include "Pictures.h"

namespace {

QImage Picture()
{
    const QIcon bulb = LightBulbIcon();
    return bulb.pixmap(DrawnSize(bulb)).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool Transparent(QRgb pixel) { return qAlpha(pixel) == 0; }

QSet<QRgb> OpaqueColours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!Transparent(image.pixel(x, y)))
                colours.insert(image.pixel(x, y));
        }
    }
    return colours;
}

// The smallest rectangle holding every opaque pixel.
QRect OpaqueBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!Transparent(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

class DesktopIconsTest : public QObject {
    Q_OBJECT

    QImage picture;

    static QImage Icon(int size)
    {
        return QImage(QStringLiteral(TARVELLE_ICON_DIR "/%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32);
    }

private slots:
    void initTestCase() { picture = Picture(); }

    void icons_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            QTest::addRow("%dx%d", size, size) << size;
    }

    // No pixel blends two of the picture's colours or the background, and
    // the bulb stands where it stands in the picture, to a pixel.
    void icons()
    {
        QFETCH(int, size);
        const QImage icon = Icon(size);
        QCOMPARE(icon.size(), QSize(size, size));
        const QSet<QRgb> allowed = OpaqueColours(picture);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = icon.pixel(x, y);
                if (!Transparent(pixel) && !allowed.contains(pixel))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is #%3, not a colour of the picture")
                                         .arg(x)
                                         .arg(y)
                                         .arg(pixel, 8, 16, QLatin1Char('0'))));
            }
        }
        const QRect drawn = OpaqueBounds(picture);
        const QRect expected(drawn.topLeft() * size / picture.width(), drawn.size() * size / picture.width());
        const QRect bounds = OpaqueBounds(icon);
        const QString where = QStringLiteral("the bulb spans %1,%2 to %3,%4, not about %5,%6 to %7,%8")
                                  .arg(bounds.left())
                                  .arg(bounds.top())
                                  .arg(bounds.right())
                                  .arg(bounds.bottom())
                                  .arg(expected.left())
                                  .arg(expected.top())
                                  .arg(expected.right())
                                  .arg(expected.bottom());
        for (int edge : {bounds.left() - expected.left(), bounds.top() - expected.top(),
                         bounds.right() - expected.right(), bounds.bottom() - expected.bottom()})
            QVERIFY2(std::abs(edge) <= 1, qPrintable(where));
    }

    // The Windows icon holds the same picture at every size: each of the
    // PNGs, byte for byte, under a directory entry that gives its size.
    void icoHoldsEverySize()
    {
        QFile file(QStringLiteral(TARVELLE_ICO));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ico = file.readAll();
        QDataStream in(ico);
        in.setByteOrder(QDataStream::LittleEndian);
        quint16 reserved = 0, type = 0, count = 0;
        in >> reserved >> type >> count;
        QCOMPARE(reserved, 0);
        QCOMPARE(type, 1); // an icon, not a cursor
        QList<int> sizes;
        for (int i = 0; i < count; ++i) {
            quint8 width = 0, height = 0, colours = 0, zero = 0;
            quint16 planes = 0, bitsPerPixel = 0;
            quint32 length = 0, offset = 0;
            in >> width >> height >> colours >> zero >> planes >> bitsPerPixel >> length >> offset;
            QCOMPARE(in.status(), QDataStream::Ok);
            // A byte holds sizes up to 255; 0 stands for 256.
            const int size = width ? width : 256;
            QCOMPARE(height ? height : 256, size);
            QCOMPARE(bitsPerPixel, 32);
            QFile png(QStringLiteral(TARVELLE_ICON_DIR "/%1.png").arg(size));
            QVERIFY(png.open(QIODevice::ReadOnly));
            QVERIFY2(ico.mid(offset, length) == png.readAll(), qPrintable(QStringLiteral("%1x%1").arg(size)));
            sizes << size;
        }
        QCOMPARE(sizes, (QList<int>{16, 24, 32, 48, 64, 128, 256}));
    }

    // A picture Qt cannot read, as with a Qt built without its XPM reader,
    // is an error that names it, and an empty icon has no drawn size.
    void anUnreadablePictureIsAnError()
    {
        const char* const unreadable[] = {"not an image"};
        try {
            TransparentCornerPicture("broken", unreadable);
            QFAIL("no error");
        } catch (const std::runtime_error& error) {
            QCOMPARE(QString::fromLatin1(error.what()), QStringLiteral("The picture 'broken' cannot be read"));
        }
        QCOMPARE(DrawnSize(QIcon()), QSize());
    }

    // At whole multiples of its size every pixel of the picture is a square
    // block of whole pixels, as the window shows it on a dense screen.
    void whole_multiples_are_blocks_of_the_picture()
    {
        for (int scale : {1, 2, 4, 8}) {
            const QImage icon = Icon(picture.width() * scale);
            for (int y = 0; y < icon.height(); ++y) {
                for (int x = 0; x < icon.width(); ++x) {
                    const QRgb drawn = picture.pixel(x / scale, y / scale);
                    const QRgb pixel = icon.pixel(x, y);
                    if (Transparent(drawn) ? !Transparent(pixel) : pixel != drawn)
                        QFAIL(qPrintable(QStringLiteral("at %1x: pixel %2,%3 is not the picture's %4,%5")
                                             .arg(scale)
                                             .arg(x)
                                             .arg(y)
                                             .arg(x / scale)
                                             .arg(y / scale)));
                }
            }
        }
    }
};

QTEST_MAIN(DesktopIconsTest)
#include "desktop_icons_test.moc"
