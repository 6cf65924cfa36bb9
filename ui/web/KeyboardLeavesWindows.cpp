#include "KeyboardLeavesWindows.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <emscripten.h>

namespace {

// The page's script (page.js) offers its own controls before the windows:
// whether one took the browser's focus.
EM_JS(bool, FocusThePageBeforeTheWindows, (),
      { return Boolean(window.TarvellePage && window.TarvellePage.focusBeforeWindows()); });

bool TakesTab(const QWidget& widget)
{
    return (widget.focusPolicy() & Qt::TabFocus) && widget.isEnabled() && widget.isVisible();
}

// Whether Shift+Tab from `control` would wrap round to the window's last
// stop: no stop comes before it in the window's Tab order.
bool IsFirstStop(const QWidget& control)
{
    const QWidget* window = control.window();
    for (const QWidget* widget = window->nextInFocusChain(); widget && widget != window;
         widget = widget->nextInFocusChain())
        if (TakesTab(*widget))
            return widget == &control;
    return false;
}

class BackToThePage final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || watched != QApplication::focusWidget())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool backwards = key->key() == Qt::Key_Backtab ||
                               (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ShiftModifier);
        if (!backwards || QApplication::activeModalWidget() || !IsFirstStop(*static_cast<QWidget*>(watched)))
            return false;
        return FocusThePageBeforeTheWindows();
    }
};

} // namespace

void LetTheKeyboardLeaveTheWindows()
{
    static const bool watching = [] {
        qApp->installEventFilter(new BackToThePage(qApp));
        return true;
    }();
    Q_UNUSED(watching);
}
