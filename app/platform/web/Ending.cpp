#include "Ending.h"

#include <QCoreApplication>
#include <QEvent>

#include <cstdlib>

#include <emscripten.h>

namespace {

// Ending unwinds the stack it is called on: it runs in a callback of its
// own, which the runtime expects to unwind, whichever part of Qt quits (a
// click's handler, its posted events).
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
