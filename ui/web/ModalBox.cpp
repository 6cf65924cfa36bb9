#include "ModalBox.h"

#include <QMessageBox>

#include "QtPage.h"
#include "ScreenReaderMirrors.h"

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
    KeepScreenReaderMirrors(*box);
    box->show();
}
