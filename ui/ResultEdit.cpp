#include "ResultEdit.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

ResultEdit::ResultEdit(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    connect(this, &QLineEdit::textChanged, this, &ResultEdit::FitText);
}

void ResultEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        FitText();
}

void ResultEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    FitText();
}

// Where the edit draws its text: inside its frame and text margins.
QRect ResultEdit::ContentsRect() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
}

// Whether the edit draws the whole text in `face` without scrolling it:
// the text, rounded, and one pixel for the cursor fit the room.
bool ResultEdit::FitsIn(const QFont& face, int room) const
{
    return std::lround(QFontMetricsF(face, this).horizontalAdvance(text())) + 1 <= room;
}

// The width, in percent of the face's own, at which the edit draws the
// whole text: unstretched where it fits as it is, none where even the
// narrowest face is too wide.
std::optional<int> ResultEdit::StretchToFit(QFont face, int room) const
{
    // What fits is left to the edit as it always was, scrolled by a pixel
    // at most where its last pixel is the cursor's.
    if (QFontMetrics(face, this).horizontalAdvance(text()) <= room)
        return QFont::Unstretched;
    // The face narrows in proportion; start from there and give up a
    // percent at a time where rounding leaves it a pixel too wide.
    const qreal width = QFontMetricsF(face, this).horizontalAdvance(text());
    for (int stretch = std::min(int(100 * room / width), QFont::Unstretched - 1); stretch >= NarrowestStretch;
         --stretch) {
        face.setStretch(stretch);
        if (FitsIn(face, room))
            return stretch;
    }
    return std::nullopt;
}

void ResultEdit::FitText()
{
    // Setting the narrower face comes back here as a change of font.
    if (fitting_)
        return;
    fitting_ = true;
    QFont face = font();
    face.setStretch(QFont::Unstretched);
    const std::optional<int> stretch = StretchToFit(face, ContentsRect().width() - 2 * LineEditTextMargin);
    shown_ = !stretch ? Shown::Cut : *stretch == QFont::Unstretched ? Shown::Whole : Shown::Narrowed;
    ShowIn(stretch.value_or(QFont::Unstretched));
    if (shown_ != Shown::Whole)
        setCursorPosition(0);
    setToolTip(shown_ == Shown::Whole ? QString() : text());
    fitting_ = false;
}

// Only the width is set here: the face and its size still come from the
// window.
void ResultEdit::ShowIn(int stretch)
{
    if (stretch == QFont::Unstretched) {
        if (testAttribute(Qt::WA_SetFont))
            setFont(QFont());
        return;
    }
    QFont narrowed;
    narrowed.setStretch(stretch);
    setFont(narrowed);
}

void ResultEdit::paintEvent(QPaintEvent* event)
{
    if (shown_ == Shown::Cut)
        PaintCut();
    else
        QLineEdit::paintEvent(event);
}

// The frame and the text's beginning ending in "…", placed as the edit
// places a text that starts at its left edge; a selection is shown over
// the part of it that is drawn, and over "…" where it goes on past it.
void ResultEdit::PaintCut()
{
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect contents = ContentsRect();
    painter.setClipRect(contents);

    const QFontMetrics metrics = fontMetrics();
    const int height = std::max(metrics.boundingRect(text()).height(), metrics.height());
    const QRect line(contents.x() + LineEditTextMargin, contents.y() + (contents.height() - height + 1) / 2,
                     contents.width() - 2 * LineEditTextMargin, height);
    const QString shown = metrics.elidedText(text(), Qt::ElideRight, line.width() - 1);
    const QPoint baseline(line.x(), line.y() + metrics.ascent());
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(baseline, shown);

    if (!hasSelectedText())
        return;
    const qsizetype beginning = shown.size() - 1;
    const qsizetype from = std::min<qsizetype>(selectionStart(), beginning);
    const qsizetype to = selectionEnd() > beginning ? shown.size() : selectionEnd();
    const QRect selected(QPoint(line.x() + metrics.horizontalAdvance(shown.left(from)), line.y()),
                         QPoint(line.x() + metrics.horizontalAdvance(shown.left(to)) - 1, line.bottom()));
    painter.fillRect(selected, palette().brush(QPalette::Highlight));
    painter.setClipRect(selected & contents);
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.drawText(baseline, shown);
}
