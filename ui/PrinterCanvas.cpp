#include "PrinterCanvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

namespace {

// Courier's letters in a scalable face, named outright rather than left to
// the system's choice for "Courier", which on Windows is a bitmap face and
// under Wine a proportional one: Courier New where Windows has it, Nimbus
// Mono PS (URW's Courier) or Liberation Mono, drawn to Courier's widths,
// where Linux has them.
const QStringList CourierFaces{QStringLiteral("Courier New"), QStringLiteral("Nimbus Mono PS"),
                               QStringLiteral("Liberation Mono")};

} // namespace

QFont ReportFace(int pointSize, FontStyles style)
{
    QFont face;
    face.setFamilies(CourierFaces);
    face.setStyleHint(QFont::TypeWriter);
    face.setFixedPitch(true);
    face.setPointSize(pointSize);
    face.setBold(style.testFlag(FontStyle::Bold));
    face.setItalic(style.testFlag(FontStyle::Italic));
    // Qt underlines the whole advance, blanks at either end included.
    face.setUnderline(style.testFlag(FontStyle::Underline));
    return face;
}

PrinterCanvas::PrinterCanvas(const QPaintDevice& device) : device_(device) {}

void PrinterCanvas::SetFont(int pointSize, FontStyles style) { face_ = ReportFace(pointSize, style); }

// Qt draws text from its baseline; the report places it by its top.
void PrinterCanvas::TextOut(QPoint at, const QString& text)
{
    pieces_.append({face_, at + QPoint(0, QFontMetrics(face_, &device_).ascent()), text});
}

QSize PrinterCanvas::TextExtent(const QString& text) const
{
    const QFontMetrics metrics(face_, &device_);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void PrinterCanvas::Draw(QPainter& painter) const
{
    for (const Piece& piece : pieces_) {
        painter.setFont(piece.face);
        painter.drawText(piece.baseline, piece.text);
    }
}
