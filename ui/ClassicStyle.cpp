#include "ClassicStyle.h"

#include "Contrast.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace {

// The gap between a radio or check indicator and its label.
constexpr int LabelSpacing = 3;
// An edit's text starts one pixel inside its two-pixel sunken frame, where
// Qt's own line-edit margin would leave two: a 52-pixel edit then shows a
// whole "+000.000" at 8 points.
constexpr int EditTextGain = 1;
// How far an indicator's outer ring is lightened from a dark window. The
// ring is drawn smoothed, its most covered pixels about seven eighths
// covered; a line of 4.5:1 keeps them above the 3:1 a control's outline
// needs to be seen.
constexpr double IndicatorRingContrast = 4.5;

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

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    const auto* indicator = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (indicator && (element == PE_IndicatorRadioButton || element == PE_IndicatorCheckBox) &&
        IsDark(option->palette)) {
        // The outer ring's upper left is drawn in the dark shade and its
        // lower right in the light one, both too close to a dark window.
        QStyleOptionButton outlined = *indicator;
        const QColor window = option->palette.color(QPalette::Window);
        for (QPalette::ColorRole ring : {QPalette::Dark, QPalette::Light})
            outlined.palette.setColor(ring, LightenedToStandOut(option->palette.color(ring), window,
                                                                IndicatorRingContrast));
        QProxyStyle::drawPrimitive(element, &outlined, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ClassicStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        button && element == CE_PushButtonBevel) {
        DrawButtonBevel(*button, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

// The base style keeps a pixel free around every button that may become
// the default one, for the frame that marks it, and draws that frame a
// pixel short at the right and the bottom. A classic button's bevel fills
// its rectangle; as the default button, the frame runs round the whole
// rectangle with the bevel inside it.
void ClassicStyle::DrawButtonBevel(const QStyleOptionButton& button, QPainter* painter, const QWidget* widget) const
{
    const int frame = pixelMetric(PM_ButtonDefaultIndicator, &button, widget);
    if (!button.features.testFlag(QStyleOptionButton::DefaultButton)) {
        QStyleOptionButton whole = button;
        whole.rect = button.rect.marginsAdded(QMargins(frame, frame, frame, frame));
        QProxyStyle::drawControl(CE_PushButtonBevel, &whole, painter, widget);
        return;
    }
    QProxyStyle::drawControl(CE_PushButtonBevel, &button, painter, widget);
    const QRect r = button.rect;
    const QBrush line = button.palette.shadow();
    painter->fillRect(QRect(r.left(), r.top(), r.width(), frame), line);
    painter->fillRect(QRect(r.left(), r.bottom() + 1 - frame, r.width(), frame), line);
    painter->fillRect(QRect(r.left(), r.top(), frame, r.height()), line);
    painter->fillRect(QRect(r.right() + 1 - frame, r.top(), frame, r.height()), line);
}
