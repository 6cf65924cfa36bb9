#include "Ending.h"

#include <QCoreApplication>
#include <QEvent>

#include <cstdlib>

#include <emscripten.h>

namespace {

// Ends the runtime from a callback of the browser's own, not inside Qt's
// handling of the close: ending unwinds the stack it is called on, which
// from there would reach the page as an uncaught error.
void EndRuntimeSoon()
{
    emscripten_async_call([](void*) { emscripten_force_exit(EXIT_SUCCESS); }, nullptr, 0);
}

class EndOnQuit : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit && !ending_) {
            ending_ = true;
            EndRuntimeSoon();
        }
        return false;
    }

private:
    bool ending_ = false;
};

} // namespace

void EndWhenQtQuits() { qApp->installEventFilter(new EndOnQuit(qApp)); }
