#pragma once

#include <QProxyStyle>

// The look the windows' fixed layout is drawn for, the same on every
// desktop: Qt's "Windows" style, whose group-box captions sit on the frame
// line and whose indicators are 12 and 13 pixels, with the classic spacing
// of an indicator and its label and of an edit's frame and its text. The
// desktop's palette still applies.
class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
};
