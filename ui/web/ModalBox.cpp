#include "ModalBox.h"

#include <QMessageBox>

#include <emscripten.h>

#include <exception>

#include "Pictures.h"
#include "ScreenReaderMirrors.h"

// A click in a window a modal box blocks would take the page's keyboard
// focus from the box and leave it nowhere, so that no key reached the box
// until it was clicked; the click leaves the focus where it was instead.
// Qt marks the windows a box blocks with the class "blocked".
EM_JS(void, KeepKeyboardFromBlockedWindows, (), {
    if (Module["tarvelleKeepsKeyboard"])
        return;
    Module["tarvelleKeepsKeyboard"] = true;
    document.addEventListener(
        "mousedown",
        function(event) {
            const blocked = event.composedPath().some(function(node) {
                return node.classList && node.classList.contains("qt-window") && node.classList.contains("blocked");
            });
            if (blocked)
                event.preventDefault();
        },
        true);
});

namespace {

// A box names no icon: Qt's page would show its own logo in the box's title
// bar, where the desktop shows the program's. The error box that says the
// pictures cannot be read keeps Qt's.
void ShowProgramIcon(QMessageBox& box)
{
    try {
        box.setWindowIcon(LightBulbIcon());
    } catch (const std::exception&) {
    }
}

} // namespace

// A page has no nested event loop to wait in: exec() would return at once
// and take the box down with it. The box stays up on its own instead, and
// Qt keeps input from the other windows while it is shown.
void ShowModal(QMessageBox* box)
{
    KeepKeyboardFromBlockedWindows();
    box->setAttribute(Qt::WA_DeleteOnClose);
    ShowProgramIcon(*box);
    KeepScreenReaderMirrors(*box);
    box->show();
}
