#include "Desktop.h"

#include <QGuiApplication>

#include <cstdio>

#include "DisplayToOpen.h"

bool CanOpenWindow(int argc, const char* const argv[])
{
    if (HasDisplayToOpen(argc, argv))
        return true;
    std::fputs("tarvelle: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset)\n", stderr);
    return false;
}

// Desktops match the window to its menu entry and icon by the desktop
// entry's name.
void IntroduceToDesktop() { QGuiApplication::setDesktopFileName(QStringLiteral(TARVELLE_APP_ID)); }
