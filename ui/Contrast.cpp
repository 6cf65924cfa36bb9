/*
 * Computes contrast from relative luminance and uses it to keep an accent-coloured text readable
 * on its window. A light palette gets the classic colour as it is; a dark one gets it lightened
 * step by step until the ratio is met. An event filter on the text's window repeats the choice
 * when the palette changes.
 */
#include "Contrast.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// A colour channel, 0 to 255, on the linear scale light adds up on.
double Linear(int channel)
{
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.red()) + 0.7152 * Linear(rgb.green()) + 0.0722 * Linear(rgb.blue());
}

// Keeps a ratio finite for black: the flare a screen adds to every colour.
constexpr double Flare = 0.05;
constexpr int LightestHsl = 255;

} // namespace

double ContrastRatio(const QColor& first, const QColor& second)
{
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // The lighter colour goes on top, so the order of the arguments does not matter: black and
    // white give 1.05 / 0.05 = 21.
    return (std::max(a, b) + Flare) / (std::min(a, b) + Flare);
}

bool IsDark(const QPalette& palette)
{
    return RelativeLuminance(palette.color(QPalette::WindowText)) > RelativeLuminance(palette.color(QPalette::Window));
}

QColor LightenedToStandOut(const QColor& colour, const QColor& background, double minimumContrast)
{
    const QColor hsl = colour.toHsl();
    QColor shade = colour;
    // A colour that already stands out is returned unchanged; at lightness 255 the loop ends, even
    // if the ratio is still short.
    for (int lightness = hsl.lightness();
         ContrastRatio(shade, background) < minimumContrast && lightness < LightestHsl;)
        shade = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), ++lightness);
    return shade;
}

namespace {

QColor AccentOn(const QPalette& palette, const QColor& classic, double minimumContrast)
{
    if (!IsDark(palette))
        return classic;
    return LightenedToStandOut(classic, palette.color(QPalette::Window), minimumContrast);
}

// Owned by the text; colours it anew whenever its window's palette changes.
class Accent final : public QObject {
public:
    Accent(QWidget& text, const QColor& classic, double minimumContrast)
        : QObject(&text), text_(text), classic_(classic), minimumContrast_(minimumContrast)
    {
        // The filter goes on the window the text has at this moment, so the text must already be
        // placed in it.
        text.window()->installEventFilter(this);
        Apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange)
            Apply();
        return QObject::eventFilter(watched, event);
    }

private:
    void Apply()
    {
        QPalette palette = text_.palette();
        // Worked out from the classic colour each time, not from the last shade, so a return to a
        // light palette restores it exactly.
        palette.setColor(QPalette::WindowText, AccentOn(text_.window()->palette(), classic_, minimumContrast_));
        text_.setPalette(palette);
    }

    QWidget& text_;
    QColor classic_;
    double minimumContrast_;
};

} // namespace

void ShowInAccent(QWidget& text, const QColor& classic, double minimumContrast)
{
    new Accent(text, classic, minimumContrast);
}
