#include "ClassicStyle.h"

#include "Contrast.h"

#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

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
// The gap between a button's picture and its caption, as Qt's buttons
// reserve it.
constexpr int PictureSpacing = 4;

// As many whole device pixels as a pixel holds: 1 at 100 % to 199 %, 2
// from 200 %. Lines and pictures drawn that many device pixels a pixel
// stay crisp where the screen's density is fractional.
int WholeDevicePixelsPerPixel(const QPainter* painter)
{
    return std::max(1, int(painter->device()->devicePixelRatio()));
}

// `rect` on the device, rounded to whole device pixels; from here on the
// painter draws in device pixels.
QRect InDevicePixels(QPainter* painter, const QRect& rect)
{
    const QRect onDevice = painter->deviceTransform().mapRect(QRectF(rect)).toRect();
    painter->setWorldTransform(painter->deviceTransform().inverted() * painter->worldTransform());
    return onDevice;
}

// Whether the screen's density puts a control's edge on part of a device
// pixel.
bool Fractional(const QPainter* painter)
{
    const qreal ratio = painter->device()->devicePixelRatio();
    return ratio != std::floor(ratio);
}

// What `draw` draws across a control's `rect`, laid over every device pixel
// the control covers, on whole device pixels. The base style lays its
// lines on device pixels, but cuts a control's size down to whole device
// pixels: where the screen's density is fractional, the last column or row,
// which the control shares with the window, would show the window. `draw`
// paints on an image of its own, where the base style has no density to
// round for, in blocks of as many device pixels as a pixel holds whole.
template <class Draw>
void OnWholeDevicePixels(QPainter* painter, const QRect& rect, Draw draw)
{
    const int block = WholeDevicePixelsPerPixel(painter);
    painter->save();
    const QRect onDevice = InDevicePixels(painter, rect);
    QImage image(onDevice.size() / block, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter onImage(&image);
    draw(&onImage, image.rect());
    onImage.end();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(onDevice, image);
    painter->restore();
}

// The frames drawn along a control's edge.
bool DrawnAlongTheEdge(QStyle::PrimitiveElement element)
{
    switch (element) {
    case QStyle::PE_PanelLineEdit:
    case QStyle::PE_FrameLineEdit:
    case QStyle::PE_FrameGroupBox: return true;
    default: return false;
    }
}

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
    if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option))
        DrawFrame(element, *frame, painter, widget);
    else
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// The base style's frame, those along a control's edge on whole device
// pixels where the screen's density is fractional.
void ClassicStyle::DrawFrame(PrimitiveElement element, const QStyleOptionFrame& option, QPainter* painter,
                             const QWidget* widget) const
{
    if (!DrawnAlongTheEdge(element) || !Fractional(painter)) {
        QProxyStyle::drawPrimitive(element, &option, painter, widget);
        return;
    }
    OnWholeDevicePixels(painter, option.rect, [&](QPainter* onImage, const QRect& rect) {
        QStyleOptionFrame placed = option;
        placed.rect = rect;
        QProxyStyle::drawPrimitive(element, &placed, onImage, widget);
    });
}

// A flat ring with crisp pixels: the base style's sunken ring is drawn
// smoothed, and no shade of its half-covered pixels would stand out all
// round. The ring is laid on whole device pixels, as many wide as a pixel
// holds whole, so that on a screen of a fractional density it is neither
// cut at the indicator's edge nor broken.
void ClassicStyle::DrawRadioIndicator(const QStyleOptionButton& radio, const QColor& outline, QPainter* painter) const
{
    const bool pressable = radio.state.testFlag(State_Enabled) && !radio.state.testFlag(State_Sunken);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QRectF ring = InDevicePixels(painter, radio.rect);
    const qreal width = WholeDevicePixelsPerPixel(painter);
    painter->setPen(QPen(outline, width));
    painter->setBrush(radio.palette.brush(pressable ? QPalette::Base : QPalette::Button));
    painter->drawEllipse(ring.adjusted(width / 2, width / 2, -width / 2, -width / 2));
    painter->restore();
    if (radio.state.testFlag(State_On)) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(Qt::NoPen);
        painter->setBrush(radio.palette.brush(QPalette::Text));
        painter->drawEllipse(radio.rect.adjusted(RadioDotInset, RadioDotInset, -RadioDotInset, -RadioDotInset));
        painter->restore();
    }
}

void ClassicStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
        if (element == CE_PushButtonBevel) {
            DrawButtonBevel(*button, painter, widget);
            return;
        }
        if (element == CE_PushButtonLabel && !button->icon.isNull()) {
            DrawPictureButtonLabel(*button, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

// A button's picture and caption side by side, centred together. The
// base style lays them out and draws the caption, round a blank of the
// picture's size; the picture is drawn in its place with each pixel a
// block of whole device pixels, so that on a screen of a fractional
// density it is neither smoothed nor unevenly enlarged.
void ClassicStyle::DrawPictureButtonLabel(const QStyleOptionButton& button, QPainter* painter,
                                          const QWidget* widget) const
{
    const QIcon::Mode mode = !button.state.testFlag(State_Enabled)   ? QIcon::Disabled
                             : button.state.testFlag(State_HasFocus) ? QIcon::Active
                                                                     : QIcon::Normal;
    const QPixmap picture = button.icon.pixmap(button.iconSize, 1.0, mode,
                                               button.state.testFlag(State_On) ? QIcon::On : QIcon::Off);
    QPixmap blank(picture.size());
    blank.fill(Qt::transparent);
    QStyleOptionButton caption = button;
    caption.icon = QIcon(blank);
    QProxyStyle::drawControl(CE_PushButtonLabel, &caption, painter, widget);

    int labelWidth = picture.width();
    if (!button.text.isEmpty()) {
        const int measured = Qt::AlignVCenter | Qt::TextShowMnemonic;
        labelWidth += button.fontMetrics.boundingRect(button.rect, measured, button.text).width() + PictureSpacing;
    }
    const QRect area = button.rect;
    QRect place(area.x() + (area.width() - labelWidth) / 2, area.y() + (area.height() - picture.height()) / 2,
                picture.width(), picture.height());
    if (button.state & (State_On | State_Sunken))
        place.translate(proxy()->pixelMetric(PM_ButtonShiftHorizontal, &button, widget),
                        proxy()->pixelMetric(PM_ButtonShiftVertical, &button, widget));
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    const int block = WholeDevicePixelsPerPixel(painter);
    const QRect onDevice = InDevicePixels(painter, place);
    const QSize enlarged = picture.size() * block;
    painter->drawPixmap(QRect(onDevice.topLeft() + QPoint((onDevice.width() - enlarged.width()) / 2,
                                                          (onDevice.height() - enlarged.height()) / 2),
                              enlarged),
                        picture);
    painter->restore();
}

// The base style's bevel across the whole of the button, on whole device
// pixels.
void ClassicStyle::DrawWholeBevel(const QStyleOptionButton& button, QPainter* painter, const QWidget* widget) const
{
    const int frame = pixelMetric(PM_ButtonDefaultIndicator, &button, widget);
    OnWholeDevicePixels(painter, button.rect, [&](QPainter* onImage, const QRect& rect) {
        QStyleOptionButton whole = button;
        whole.rect = rect.marginsAdded(QMargins(frame, frame, frame, frame));
        QProxyStyle::drawControl(CE_PushButtonBevel, &whole, onImage, widget);
    });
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
        DrawWholeBevel(button, painter, widget);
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
