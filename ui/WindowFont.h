#pragma once

#include <QFont>

// The windows' 8-point text, in pixels at 96 pixels per inch.
inline constexpr int WindowFontPixels = 11;

// The windows' text face at `pixels` (at 96 pixels per inch; Qt scales it
// with the screen): Arial, or a face drawn to Arial's metrics, which the
// windows' fixed layout was measured in, as fontconfig finds it; the
// desktop's sans where there is none.
QFont ArialMetricFont(int pixels);

// Whether `font` resolves to Arial or a face with its metrics.
bool HasArialMetrics(const QFont& font);
