#include "Desktop.h"

#include "AccessKeys.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QInputMethod>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "ContextMenuPaste.h"
#include "Ending.h"
#include "TakesText.h"
#include "WindowFont.h"
#include "web/KeyboardLeavesWindows.h"
#include "web/QtPage.h"
#include "web/ScreenReaderFocus.h"

namespace {

// Qt's page keeps the keys for an edit in a hidden text field of its own,
// which holds the browser's keyboard focus only while the input panel is
// shown; a widget asks for it on a click alone. Asked for whenever the
// focus moves to what takes text, the keys reach the control that has the
// focus from the start, as on the desktop, and after focus is given back.
void ShowInputPanelIfTextIsTaken()
{
    QObject* focus = QGuiApplication::focusObject();
    if (focus && TakesText(*focus))
        QGuiApplication::inputMethod()->show();
}

// Qt's page gives its hidden text field the browser's focus for any
// control that has Qt's, and hands whatever the browser puts there (a
// typed key, a paste, a drop, an input method's composition) to that
// control as an input method's text, whether it takes text or not; a
// read-only edit inserts it all the same. On the desktop no input method
// speaks to a control that takes no text, and here none does either. The
// keys themselves still reach the control, so a result is selected and
// copied as on the desktop.
class InputMethodOnlyWhereTextIsTaken : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return event->type() == QEvent::InputMethod && !TakesText(*watched);
    }
};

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
    qApp->installEventFilter(new InputMethodOnlyWhereTextIsTaken(qApp));
}

void NameMirrors()
{
    auto* namer = new MirrorNamer(qApp);
    qApp->installEventFilter(namer);
    QAccessible::installActivationObserver(namer);
}

// Qt's page gives what names no face of its own, as the boxes and the
// context menus, text of 16 pixels; a desktop gives it the system's small
// size, which is the windows' own.
void SizeTextAsTheWindows()
{
    QFont face = QApplication::font();
    face.setPixelSize(WindowFontPixels);
    QApplication::setFont(face);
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
    SizeTextAsTheWindows();
    KeepKeysWithFocus();
    KeepAccessKeys();
    OfferPasteInEditMenus();
    NameMirrors();
    EndWhenQtQuits();
    TellScreenReadersTheFocus();
    LetTheKeyboardLeaveTheWindows();
}
