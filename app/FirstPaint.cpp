#include "FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace {

// Lets the window's first paint run to its end, then asks the event loop to
// quit: queued, so the paint is fully handled (and flushed to the backing
// store) before the loop returns.
class QuitAfterFirstPaint final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool quitting_ = false;
};

} // namespace

void QuitAfterFirstPaintIfAsked(QWidget& window)
{
    if (qEnvironmentVariableIntValue("TARVELLE_QUIT_AFTER_FIRST_PAINT") != 1)
        return;
    // Owned by the window, so it goes with it.
    window.installEventFilter(new QuitAfterFirstPaint(&window));
}
