// Writes the window's light-bulb icon as the 32×32 PNG the desktop shows, so
// the installed icon is the very picture the window sets, transparency
// included, and there is no second copy of it to keep in step.
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <cstdio>

#include "Pictures.h"

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    // Pixmaps need a GUI application, but a build machine has no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    constexpr QSize IconSize{32, 32};
    const QImage image = LightBulbIcon().pixmap(IconSize).toImage();
    if (image.size() != IconSize || !image.hasAlphaChannel() || !image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write a 32x32 icon with transparency to %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
