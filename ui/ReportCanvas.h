#pragma once

#include <QFlags>
#include <QPoint>
#include <QSize>
#include <QString>

enum class FontStyle { Regular = 0x0, Bold = 0x1, Italic = 0x2, Underline = 0x4 };
Q_DECLARE_FLAGS(FontStyles, FontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(FontStyles)

// The surface a report is drawn on: a printer page, or a recording in tests.
// Coordinates are the surface's device pixels from the top-left of its
// printable area; font sizes are in points.
class ReportCanvas {
public:
    virtual ~ReportCanvas() = default;
    virtual void SetFont(int pointSize, FontStyles style) = 0;
    // Draws `text` with its top-left corner at `at` in the current font.
    virtual void TextOut(QPoint at, const QString& text) = 0;
    // Width and height of `text` in the current font.
    virtual QSize TextExtent(const QString& text) const = 0;
};
