#pragma once

#include <QProxyStyle>

class QStyleOptionButton;
class QStyleOptionFrame;

// The look the windows' fixed layout is drawn for, the same on every
// desktop: Qt's "Windows" style, whose group-box captions sit on the frame
// line and whose indicators are 12 and 13 pixels, with the classic spacing
// of an indicator and its label and of an edit's frame and its text, and
// buttons drawn across their whole rectangle. The desktop's palette still
// applies; on a dark one the rings of the radio buttons and the frames of
// the check boxes are lightened to stand out from the window.
class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

private:
    void DrawRadioIndicator(const QStyleOptionButton& radio, const QColor& outline, QPainter* painter) const;
    void DrawPictureButtonLabel(const QStyleOptionButton& button, QPainter* painter, const QWidget* widget) const;
    void DrawFrame(PrimitiveElement element, const QStyleOptionFrame& option, QPainter* painter,
                   const QWidget* widget) const;
    void DrawButtonBevel(const QStyleOptionButton& button, QPainter* painter, const QWidget* widget) const;
    void DrawWholeBevel(const QStyleOptionButton& button, QPainter* painter, const QWidget* widget) const;
};
