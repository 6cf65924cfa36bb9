#include "ClassicStyle.h"

#include <QStyleFactory>

namespace {

// The gap between a radio or check indicator and its label.
constexpr int LabelSpacing = 3;
// An edit's text starts one pixel inside its two-pixel sunken frame, where
// Qt's own line-edit margin would leave two: a 52-pixel edit then shows a
// whole "+000.000" at 8 points.
constexpr int EditTextGain = 1;

} // namespace

ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

int ClassicStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_RadioButtonLabelSpacing:
    case PM_CheckBoxLabelSpacing:
        return LabelSpacing;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QRect ClassicStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    const QRect rect = QProxyStyle::subElementRect(element, option, widget);
    if (element == SE_LineEditContents)
        return rect.adjusted(-EditTextGain, 0, EditTextGain, 0);
    return rect;
}
