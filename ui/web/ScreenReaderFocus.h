#pragma once

class QWidget;

// What a screen reader is told in a page, where the browser's focus never
// rests on a control's own element: the element that holds the browser's
// focus for the program's windows is named, given the role and state of the
// control with the keyboard, whenever the keyboard or that control's state
// moves. Started once, however often asked.
void TellScreenReadersTheFocus();

// Makes `window`, a box or the About window that has just been shown, a
// modal dialog to screen readers (an alert dialog for a message box), named
// by its title, its message its description; and the browser's focus
// stays inside it while it has the keyboard.
void TellScreenReadersItIsADialog(QWidget& window);
