#include "Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void PlaceOnScreen(QWidget& window, QPoint position)
{
    const QScreen* screen = QGuiApplication::screenAt(position);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QPoint placed = position;
    if (screen) {
        const QRect available = screen->availableGeometry();
        // Past the right or bottom edge it moves back; a window larger than
        // the screen keeps its top-left corner, title bar included, on it.
        placed.setX(std::max(available.left(), std::min(position.x(), available.right() + 1 - window.width())));
        placed.setY(std::max(available.top(), std::min(position.y(), available.bottom() + 1 - window.height())));
    }
    window.move(placed);
}
