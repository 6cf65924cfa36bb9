#pragma once

#include <QColor>

class QPalette;

// The relative luminance of `colour` and the contrast ratio of two colours,
// as the Web Content Accessibility Guidelines define them: from 1 (equal)
// to 21 (black on white).
double RelativeLuminance(const QColor& colour);
double ContrastRatio(const QColor& first, const QColor& second);

// Whether `palette` draws light text on a dark window.
bool IsDark(const QPalette& palette);

// `classic` on a light palette; on a dark one, the lightest shade of its hue
// needed to stand out from the window by `minimumContrast`.
QColor AccentOn(const QPalette& palette, const QColor& classic, double minimumContrast);
