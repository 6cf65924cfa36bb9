#pragma once

// What start-up does differently on each desktop; each platform's folder
// holds its own Desktop.cpp, chosen by the build.

// Whether the window can be opened at all. When it cannot, says why on
// standard error for the program to exit with a failure.
bool CanOpenWindow(int argc, const char* const argv[]);

// Tells the desktop which program the window belongs to, so that it shows the
// window under the program's own menu entry and icon. Called once the
// application object exists.
void IntroduceToDesktop();
