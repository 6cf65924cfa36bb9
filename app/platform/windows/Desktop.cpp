#include "Desktop.h"

#include <windows.h>
#include <shobjidl.h>

// A Windows program always runs on a desktop: there is no display to find.
bool CanOpenWindow(int, const char* const[]) { return true; }

// The taskbar groups the window under the Start menu entry that carries the
// same application id, and shows that entry's name and icon.
void IntroduceToDesktop() { SetCurrentProcessExplicitAppUserModelID(L"" TARVELLE_APP_ID); }
