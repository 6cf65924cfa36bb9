#include "QtPage.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>
#include <qpa/qplatformwindow.h>

#include <emscripten.h>
#include <emscripten/bind.h>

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

} // namespace QtPage
