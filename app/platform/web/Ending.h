#pragma once

// In a page, exec() has left main() long before the program quits, so Qt's
// quitting returns nowhere and the page would go on with no windows. Once
// Qt quits (its main window closed, as on the desktop), the program's
// runtime is ended, which tells the page (the loader's onExit) that
// Tarvelle has ended.
void EndWhenQtQuits();
