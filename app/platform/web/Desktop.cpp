#include "Desktop.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QHash>
#include <QInputMethod>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include "web/QtPage.h"

namespace {

// Qt's page keeps the keys for an edit in a hidden text field of its own,
// which holds the browser's keyboard focus only while the input panel is
// shown; a widget asks for it on a click alone. Asked for whenever the
// focus moves to what takes text, the keys reach the control that has the
// focus from the start, as on the desktop, and after focus is given back.
void ShowInputPanelIfTextIsTaken()
{
    QObject* focus = QGuiApplication::focusObject();
    if (!focus)
        return;
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(focus, &query);
    if (query.value(Qt::ImEnabled).toBool())
        QGuiApplication::inputMethod()->show();
}

// The page activates a window before it is shown, when none of its controls
// can take the focus yet: Qt then moves the focus from the control the
// window gave it to another. Once shown, the window's own choice is given
// back, its selection kept.
class FirstFocus : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::WindowActivate && event->type() != QEvent::Show)
            return false;
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow())
            return false;
        if (event->type() == QEvent::WindowActivate && !window->isVisible() && window->focusWidget())
            chosen.insert(window, window->focusWidget());
        else if (event->type() == QEvent::Show && chosen.contains(window))
            QTimer::singleShot(0, window, [this, window] { GiveBack(*window); });
        return false;
    }

private:
    void GiveBack(QWidget& window)
    {
        const QPointer<QWidget> control = chosen.take(&window);
        if (control && control->isVisible() && window.focusWidget() != control)
            control->setFocus(Qt::ActiveWindowFocusReason);
        ShowInputPanelIfTextIsTaken();
    }

    QHash<QWidget*, QPointer<QWidget>> chosen;
};

// Qt's page mirrors the controls for screen readers from the moment its
// hidden button switches them on, and names a control only as its name
// changes. Announcing the names of a window's controls as it is mirrored
// puts the names it was made with on their mirrors: at once for the
// windows shown, and for a window shown later as it is shown. Pressing that
// button takes the browser's focus off the window, which gets it back once
// the mirrors are made.
class MirrorNamer : public QObject, public QAccessible::ActivationObserver {
public:
    using QObject::QObject;
    ~MirrorNamer() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override
    {
        if (!active)
            return;
        QTimer::singleShot(0, this, [] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->isVisible())
                    QtPage::AnnounceNames(*window);
            ShowInputPanelIfTextIsTaken();
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !QAccessible::isActive())
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->isWindow())
            QTimer::singleShot(0, widget, [widget] { QtPage::AnnounceNames(*widget); });
        return false;
    }
};

void KeepKeysWithFocus()
{
    QObject::connect(qApp, &QGuiApplication::focusObjectChanged, qApp, [] { ShowInputPanelIfTextIsTaken(); });
    qApp->installEventFilter(new FirstFocus(qApp));
}

void NameMirrors()
{
    auto* namer = new MirrorNamer(qApp);
    qApp->installEventFilter(namer);
    QAccessible::installActivationObserver(namer);
}

} // namespace

// The page is the display: a browser that runs the program has one.
bool CanOpenWindow(int, const char* const[]) { return true; }

// A browser lends the page none of the system's faces: the window's and the
// report's travel with the program (the faces resource), cut to the characters they
// show.
void IntroduceToDesktop()
{
    const QDir faces(QStringLiteral(":/faces"));
    for (const QString& face : faces.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(faces.filePath(face));
    KeepKeysWithFocus();
    NameMirrors();
}
