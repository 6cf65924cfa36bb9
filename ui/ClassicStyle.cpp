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
// What a control's outline needs to stand out from a dark window.
constexpr double IndicatorOutlineContrast = 3.0;
// The dot of a selected radio button, as far in from its ring as the base
// style draws it.
constexpr int RadioDotInset = 4;

} // namespace

ClassicStyle::ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

int ClassicStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_RadioButtonLabelSpacing:
    case PM_CheckBoxLabelSpacing: return LabelSpacing;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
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
    const bool optionIndicator = element == PE_IndicatorRadioButton || element == PE_IndicatorCheckBox;
    if (indicator && optionIndicator && IsDark(option->palette)) {
        const QColor outline = LightenedToStandOut(option->palette.color(QPalette::Dark),
                                                   option->palette.color(QPalette::Window), IndicatorOutlineContrast);
        if (element == PE_IndicatorRadioButton) {
            DrawRadioIndicator(*indicator, outline, painter);
            return;
        }
        // The frame's outer line is drawn in the dark shade at its upper
        // left and the light one at its lower right.
        QStyleOptionButton outlined = *indicator;
        for (QPalette::ColorRole line : {QPalette::Dark, QPalette::Light})
            outlined.palette.setColor(line, outline);
        QProxyStyle::drawPrimitive(element, &outlined, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// A flat ring with crisp pixels: the base style's sunken ring is drawn
// smoothed, and no shade of its half-covered pixels would stand out all
// round.
void ClassicStyle::DrawRadioIndicator(const QStyleOptionButton& radio, const QColor& outline, QPainter* painter) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    const bool pressable = radio.state.testFlag(State_Enabled) && !radio.state.testFlag(State_Sunken);
    painter->setPen(QPen(outline, 1));
    painter->setBrush(radio.palette.brush(pressable ? QPalette::Base : QPalette::Button));
    painter->drawEllipse(radio.rect.adjusted(0, 0, -1, -1));
    if (radio.state.testFlag(State_On)) {
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(Qt::NoPen);
        painter->setBrush(radio.palette.brush(QPalette::Text));
        painter->drawEllipse(radio.rect.adjusted(RadioDotInset, RadioDotInset, -RadioDotInset, -RadioDotInset));
    }
    painter->restore();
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
