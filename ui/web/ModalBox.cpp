#include "ModalBox.h"

#include <QMessageBox>

#include <exception>

#include "Pictures.h"
#include "QtPage.h"
#include "ScreenReaderMirrors.h"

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
// A click in a window the box blocks would take the page's keyboard focus
// from the box and leave it nowhere, so that no key reached the box until it
// was clicked; the click leaves the focus where it was instead.
void ShowModal(QMessageBox* box)
{
    QtPage::KeepKeyboardFromBlockedWindows();
    box->setAttribute(Qt::WA_DeleteOnClose);
    ShowProgramIcon(*box);
    KeepScreenReaderMirrors(*box);
    box->show();
}
