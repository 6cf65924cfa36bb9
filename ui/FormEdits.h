#pragma once

#include <QStringView>

#include <array>

#include "calculate_command.h"

class QLineEdit;
class TForm1;

// One edit of the main window: the form's control, the core's name for it,
// what assistive technology reads for it (the edits show bare numbers, so
// each is named after its row and column, with its unit), and whether a
// change of the inputs greys it until the next calculation. The printed
// report takes each edit's text by the core's name.
struct FormEdit {
    tarvelle::Edit field;
    QLineEdit* TForm1::* control;
    QStringView accessibleName;
    bool greyedWhenStale;
};

// Every edit of the main window, in the core's order: FormEdits()[i].field is
// Edit(i). Calculate, printing and accessibility all read this one table.
const std::array<FormEdit, tarvelle::EditCount>& FormEdits();

QLineEdit* EditOf(const TForm1& form, tarvelle::Edit field);
