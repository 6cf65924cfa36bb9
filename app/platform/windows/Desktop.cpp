#include "Desktop.h"

// A Windows program always runs on a desktop: there is no display to find.
bool CanOpenWindow(int, const char* const[]) { return true; }

// The taskbar matches the window to the Start menu entry that starts the
// same program file, and shows that entry's name and icon. An application
// id of the program's own would have to be written into every shortcut as
// well, or a pinned Tarvelle shows as a second button; without one, the
// program file is what both are known by.
void IntroduceToDesktop() {}
