/*
 * Measures and paints the caption with the same text flags, so the size hint fits what is drawn.
 */
#include "AccessKeyLabel.h"

#include <QPainter>
#include <QStyle>

int AccessKeyLabel::TextFlags() const
{
    const bool underline = style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this);
    // Either flag drops the lone "&"; the style only decides about the underline.
    return int(alignment()) | (underline ? Qt::TextShowMnemonic : Qt::TextHideMnemonic);
}

QSize AccessKeyLabel::sizeHint() const { return fontMetrics().size(TextFlags(), text()); }

void AccessKeyLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), TextFlags(), palette(), isEnabled(), text(), foregroundRole());
}
