#include "QtPage.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>
#include <qpa/qplatformwindow.h>

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/val.h>

static_assert(
    QT_VERSION == TARVELLE_QT_PAGE_VERSION,
    "ui/web/QtPage.cpp rests on the page of the Qt that ui/web/QtPageVersion.cmake names: check it against this "
    "Qt's page, then name this one there");

namespace {

// Qt marks the windows a modal box blocks; the page's script knows how
// (TarvelleQt in qt-page.js), and stops the page if it cannot tell.
EM_JS(void, KeepKeyboardFromBlockedWindowsInPage, (), {
    if (Module["tarvelleKeepsKeyboard"])
        return;
    Module["tarvelleKeepsKeyboard"] = true;
    document.addEventListener(
        "mousedown",
        function(event) {
            if (TarvelleQt.inBlockedWindow(event))
                event.preventDefault();
        },
        true);
});

QList<QWidget*> VisibleControls(QWidget& window)
{
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.removeIf([](const QWidget* widget) { return !widget->isVisible(); });
    return widgets;
}

// The element Qt's page gives `window` is named by its platform window's
// id; the page's script finds it (TarvelleQt in qt-page.js).
int PageWindowId(const QWidget& window)
{
    const QWindow* platformWindow = window.windowHandle();
    return platformWindow ? int(platformWindow->winId()) : 0;
}

emscripten::val PageString(const QString& text) { return emscripten::val(text.toStdString()); }

void RefitWindows()
{
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (QPlatformWindow* platform = window->handle()) {
            // The same geometry: Qt's own setters would see no change and do
            // nothing. The platform window redraws what it shows.
            platform->setGeometry(window->geometry());
            // The title bar's icon is a picture drawn for the ratio of then.
            platform->setWindowIcon(window->icon());
        }
}

} // namespace

EMSCRIPTEN_BINDINGS(tarvelle_qt_page) { emscripten::function("tarvelleRefitWindows", &RefitWindows); }

namespace QtPage {

void KeepKeyboardFromBlockedWindows() { KeepKeyboardFromBlockedWindowsInPage(); }

void ShowToMirrors(QWidget& window)
{
    QList<QWidget*> widgets = VisibleControls(window);
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        QAccessibleEvent shown(widget, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

void AnnounceNames(QWidget& window)
{
    for (QWidget* widget : VisibleControls(window)) {
        if (widget->accessibleName().isEmpty())
            continue;
        QAccessibleEvent named(widget, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
}

void MakePlatformWindow(QWidget& window)
{
    QWindow* active = QGuiApplication::focusWindow();
    window.winId();
    if (active && QGuiApplication::focusWindow() != active)
        active->requestActivate();
}

void TellFocus(const Focus& focus)
{
    emscripten::val told = emscripten::val::object();
    told.set("window", PageWindowId(focus.window));
    told.set("role", std::string(focus.role));
    told.set("name", PageString(focus.name));
    told.set("value", PageString(focus.value));
    told.set("checked", focus.checked);
    told.set("inDialog", focus.inDialog);
    emscripten::val::global("TarvelleQt").call<void>("tellFocus", told);
}

void TellDialog(const Dialog& dialog)
{
    emscripten::val told = emscripten::val::object();
    told.set("window", PageWindowId(dialog.window));
    told.set("alert", dialog.alert);
    told.set("title", PageString(dialog.title));
    told.set("message", PageString(dialog.message));
    emscripten::val::global("TarvelleQt").call<void>("tellDialog", told);
}

bool MirrorsControls() { return emscripten::val::global("TarvelleQt").call<bool>("mirrorsControls"); }

} // namespace QtPage
