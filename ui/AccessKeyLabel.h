#pragma once

#include <QLabel>

// A label whose caption marks an access key with "&", shown underlined the
// way buttons show theirs, but bound to nothing: without a buddy a plain
// label would show the "&" itself.
class AccessKeyLabel : public QLabel {
public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int TextFlags() const;
};
