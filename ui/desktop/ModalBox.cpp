#include "ModalBox.h"

#include <QMessageBox>

#include <memory>

// A desktop waits in the box's own event loop until it is closed.
void ShowModal(QMessageBox* box)
{
    const std::unique_ptr<QMessageBox> closed(box);
    box->exec();
}
