#include "ReportMarkup.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPoint>
#include <QStringList>

#include <algorithm>

#include "PrinterCanvas.h"

namespace {

// Qt's high-resolution printer, as the desktop prints to a PDF queue.
constexpr int DotsPerInch = 1200;
constexpr double PointsPerInch = 72.0;
constexpr double MetresPerInch = 0.0254;
// The printable area's top-left corner on the paper, in points: a quarter
// inch from the left and half an inch from the top, as on CUPS's generic
// printers.
constexpr double PrintableLeftPoints = 18;
constexpr double PrintableTopPoints = 36;

int Dots(double points) { return qRound(points * DotsPerInch / PointsPerInch); }

QString Number(double value) { return QString::number(value, 'f', 2); }
QString Inches(int dots) { return QString::number(double(dots) / DotsPerInch, 'f', 5); }

// The face's size in the page's pixels, from its size in points.
double PixelSize(const QFont& face) { return face.pointSizeF() * DotsPerInch / PointsPerInch; }

QString TextElement(const PrinterCanvas::Piece& piece, const QString& family)
{
    QString attributes = QStringLiteral(" x=\"%1\" y=\"%2\" font-family=\"'%3'\" font-size=\"%4\"")
                             .arg(piece.baseline.x())
                             .arg(piece.baseline.y())
                             .arg(family.toHtmlEscaped(), Number(PixelSize(piece.face)));
    if (piece.face.bold())
        attributes += QStringLiteral(" font-weight=\"bold\"");
    if (piece.face.italic())
        attributes += QStringLiteral(" font-style=\"italic\"");
    if (piece.face.underline())
        attributes += QStringLiteral(" text-decoration=\"underline\"");
    return QStringLiteral("<text xml:space=\"preserve\"%1>%2</text>").arg(attributes, piece.text.toHtmlEscaped());
}

} // namespace

ReportPage::ReportPage() : device_(1, 1, QImage::Format_Mono)
{
    const int dotsPerMetre = qRound(DotsPerInch / MetresPerInch);
    device_.setDotsPerMeterX(dotsPerMetre);
    device_.setDotsPerMeterY(dotsPerMetre);
}

// The drawing's units are the printer's pixels, its origin the paper's
// corner; it reaches just past the last text, so that it never asks for a
// second sheet. Blanks are kept as typed: the result lines are columns.
PageMarkup ReportPage::Markup(const PrinterCanvas& page) const
{
    const QPoint origin(Dots(PrintableLeftPoints), Dots(PrintableTopPoints));
    QPoint extent = origin;
    QStringList texts;
    PageMarkup markup;
    for (const PrinterCanvas::Piece& piece : page.Pieces()) {
        const QFontMetrics metrics(piece.face, &device_);
        extent.rx() = std::max(extent.x(), origin.x() + piece.baseline.x() + metrics.horizontalAdvance(piece.text));
        extent.ry() = std::max(extent.y(), origin.y() + piece.baseline.y() + metrics.descent());
        const QString family = QFontInfo(QFont(piece.face, &device_)).family();
        markup.families.insert(family);
        texts << TextElement(piece, family);
    }
    markup.svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1in\" "
                                "height=\"%2in\" viewBox=\"0 0 %3 %4\"><g transform=\"translate(%5 %6)\">%7</g></svg>")
                     .arg(Inches(extent.x()), Inches(extent.y()))
                     .arg(extent.x())
                     .arg(extent.y())
                     .arg(origin.x())
                     .arg(origin.y())
                     .arg(texts.join(QString()));
    return markup;
}
