#pragma once

class QPrintDialog;

// How the Print command puts its print dialog to the user: modally, until
// it is accepted or cancelled. Where the dialog is the system's own, as on
// Windows, no test can press its buttons; such a test puts a runner here
// that answers the dialog as it opened, on the printer it offered.
using PrintDialogRunner = int (*)(QPrintDialog& dialog);
extern PrintDialogRunner RunPrintDialog;
