#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "ClassicStyle.h"
#include "DisplayToOpen.h"
#include "FirstPaint.h"
#include "Unit1.h"
#include "Unit2.h"

int main(int argc, char* argv[])
{
    if (!HasDisplayToOpen(argc, argv)) {
        std::fputs("tarvelle: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset)\n", stderr);
        return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
    // The windows are laid out in fixed pixels: one style for every desktop,
    // whose frames and indicators leave the text its room.
    QApplication::setStyle(new ClassicStyle);
    // Desktops match the window to its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tarvelle.Tarvelle"));
    // Form2 holds Form1 and watches its events: made after it, destroyed first.
    TForm1 Form1;
    TForm2 Form2(Form1);
    Form1.AboutWindow = &Form2;
    Form1.show();
    QuitAfterFirstPaintIfAsked(Form1);
    return application.exec();
}
