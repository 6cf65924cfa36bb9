#include "ModalBox.h"

#include <QMessageBox>

// A page has no nested event loop to wait in: exec() would return at once
// and take the box down with it. The box stays up on its own instead, and
// Qt keeps input from the other windows while it is shown.
void ShowModal(QMessageBox* box)
{
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}
