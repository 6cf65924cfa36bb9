#pragma once

class QWidget;

// The seam between the program's browser code and Qt's page: everything in
// C++ that rests on how Qt's WebAssembly platform builds and runs the page
// (its elements and their classes, and how its accessibility layer follows
// the widgets) is here, and only here; the page's script has its
// counterpart in app/platform/web/qt-page.js.in. Both were checked against
// the Qt that ui/web/QtPageVersion.cmake names; the build stops on any other.
namespace QtPage {

// Keeps a click in a window that a modal box blocks from taking the
// browser's keyboard focus off the box. Installed once, however often asked.
void KeepKeyboardFromBlockedWindows();

// Tells the accessibility layer that `window` and its visible widgets are
// shown, which is when the layer places their mirrors: after the window has
// been placed or sized, the mirrors follow it.
void ShowToMirrors(QWidget& window);

// Tells the accessibility layer the names of `window`'s visible widgets,
// which it writes on their mirrors only as a name changes.
void AnnounceNames(QWidget& window);

// Gives `window` its platform window now, the keyboard left with the window
// that has it: once the screen reader is switched on, the layer reaches into
// the platform window of every top-level window, shown or not.
void MakePlatformWindow(QWidget& window);

// The page's script calls `tarvelleRefitWindows()` on the program once it
// has moved Qt's screen or the browser's zoom has changed: each window is
// placed again on the screen as it now stands, its canvas and title bar's
// icon drawn again for the device pixel ratio of now. Qt places a window's elements only
// as its geometry changes, and sizes a canvas for the ratio of that moment.

} // namespace QtPage
