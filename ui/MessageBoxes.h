#pragma once

#include <QString>

// The command's refusal: a modal warning centred on the screen with a single
// "&Retry" button that Escape does not press.
void ShowWarning(const QString& message);

// The box for anything that makes a command fail: the message with a full
// stop, an error icon, one OK button, captioned with the program's name.
void ShowErrorBox(const QString& message);
