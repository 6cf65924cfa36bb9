#include "ScreenReaderFocus.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "QtPage.h"

namespace {

// The ARIA role a control's accessible role is told as; none for an edit,
// whose element is the text field the page keeps for the keys.
const char* AriaRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button: return "button";
    case QAccessible::RadioButton: return "radio";
    case QAccessible::CheckBox: return "checkbox";
    default: return "";
    }
}

bool IsDialog(const QWidget& window) { return window.windowType() == Qt::Dialog; }

// A modal box takes the keys before the platform has made it the active
// window: its control with the keyboard is the one told.
QWidget* ControlWithTheKeyboard()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal->focusWidget();
    return QApplication::focusWidget();
}

void TellFocus()
{
    QWidget* control = ControlWithTheKeyboard();
    if (!control || !control->isVisible())
        return;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    if (!accessible)
        return;
    const QWidget& window = *control->window();
    const QAccessible::Role role = accessible->role();
    QtPage::TellFocus({.window = window,
                       .role = AriaRole(role),
                       .name = accessible->text(QAccessible::Name),
                       .value = role == QAccessible::EditableText ? accessible->text(QAccessible::Value) : QString(),
                       .checked = accessible->state().checked != 0,
                       .inDialog = IsDialog(window)});
}

void TellFocusSoon()
{
    // Once Qt has moved the browser's focus to where the keys now go.
    QTimer::singleShot(0, qApp, TellFocus);
}

// The moments the control with the keyboard, or what it is, may change.
class FocusWatch final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::WindowActivate:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease: TellFocusSoon(); break;
        default: break;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void TellScreenReadersTheFocus()
{
    static const bool watching = [] {
        qApp->installEventFilter(new FocusWatch(qApp));
        QObject::connect(qApp, &QGuiApplication::focusObjectChanged, qApp, TellFocusSoon);
        return true;
    }();
    Q_UNUSED(watching);
}

void TellScreenReadersItIsADialog(QWidget& window)
{
    const auto* box = qobject_cast<const QMessageBox*>(&window);
    QtPage::TellDialog({.window = window,
                        .alert = box != nullptr,
                        .title = window.windowTitle().trimmed(),
                        .message = box ? box->text() : QString()});
    TellFocus();
}
