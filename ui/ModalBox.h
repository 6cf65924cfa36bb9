#pragma once

class QMessageBox;

// Puts `box` up application modal: the program's other windows take no
// input until the user closes it. The box is the platform's to delete once
// closed. The caller goes on as after the box has closed, and must do
// nothing that needs the user's answer.
void ShowModal(QMessageBox* box);
