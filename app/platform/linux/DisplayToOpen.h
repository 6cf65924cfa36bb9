#pragma once

// Whether there is a display to open the window on, or a platform chosen
// for it whose outcome Qt decides: DISPLAY or WAYLAND_DISPLAY set, or
// QT_QPA_PLATFORM, or Qt's own -platform or -display option. Without any of
// them Qt's platform aborts the process with a core dump and a hint to
// reinstall the application, which tells the user nothing.
bool HasDisplayToOpen(int argc, const char* const argv[]);
