/*
 * Moves a window to a wanted position, or as near to it as the screen allows. PlaceOnScreen moves
 * it at once by the frame size known so far, then leaves an event filter on the window that
 * repeats the placement once the borders exist. Both passes go through PlaceFrame.
 */
#include "Placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

QPoint PlaceFrame(const QWidget& window, QPoint position)
{
    const QScreen* screen = QGuiApplication::screenAt(position);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return position;
    return PlaceWithin(screen->availableGeometry(), position, window.frameGeometry().size());
}

// Places the window again once, when its frame is first known.
class FramePlacement final : public QObject {
public:
    FramePlacement(QWidget& window, QPoint position) : QObject(&window), window_(window), position_(position)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool placedOrShown = event->type() == QEvent::Move || event->type() == QEvent::Show;
        // The two rectangles stay equal until the borders are known, so earlier events change
        // nothing.
        if (watched == &window_ && placedOrShown && window_.frameGeometry() != window_.geometry()) {
            // Removed before the move, whose own Move event would otherwise run this again.
            window_.removeEventFilter(this);
            const QPoint placed = PlaceFrame(window_, position_);
            if (placed != window_.pos())
                window_.move(placed);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    QPoint position_;
};

} // namespace

QPoint PlaceWithin(const QRect& available, QPoint position, QSize frame)
{
    // right() is the last pixel inside, hence the + 1: on 0 to 1919, a frame 500 wide meant for
    // 1800 goes to 1420.
    return {std::max(available.left(), std::min(position.x(), available.right() + 1 - frame.width())),
            std::max(available.top(), std::min(position.y(), available.bottom() + 1 - frame.height()))};
}

void PlaceOnScreen(QWidget& window, QPoint position)
{
    window.move(PlaceFrame(window, position));
    new FramePlacement(window, position);
}
