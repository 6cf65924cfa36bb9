#pragma once

class QWidget;

// For start-up measurements: when TARVELLE_QUIT_AFTER_FIRST_PAINT=1, the
// application quits as soon as `window` has been painted for the first time,
// so the time from exec to exit is the time until the user sees the window.
// Does nothing otherwise; the program itself takes no arguments.
void QuitAfterFirstPaintIfAsked(QWidget& window);
