#pragma once

#include <QColor>

class QPalette;
class QWidget;

// The contrast ratio of two colours as the Web Content Accessibility
// Guidelines define it: from 1 (equal) to 21 (black on white).
double ContrastRatio(const QColor& first, const QColor& second);

// Whether the palette sets light text on a dark window.
bool IsDark(const QPalette& palette);

// `colour`, or the least lightened shade of its hue that stands out from
// `background` by `minimumContrast`.
QColor LightenedToStandOut(const QColor& colour, const QColor& background, double minimumContrast);

// Draws `text` in `classic` on a light window; on a dark one, light text on
// a dark window, in the least lightened shade of its hue that stands out
// from the window by `minimumContrast`. The shade follows the window's
// palette when the desktop switches between light and dark.
void ShowInAccent(QWidget& text, const QColor& classic, double minimumContrast);
