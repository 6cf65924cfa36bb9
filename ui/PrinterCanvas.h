#pragma once

#include <QFont>
#include <QList>

#include "ReportCanvas.h"

class QPainter;
class QPaintDevice;

// The face the report is printed in: Courier's letters, whose columns line
// up only in a fixed-pitch face, so a stand-in with Courier's metrics serves
// where Courier itself is missing, and any fixed-pitch face after them.
QFont ReportFace(int pointSize, FontStyles style);

// A report page for a printer, measured in the printer's own device pixels
// with font points at its own resolution. The page is laid out in full
// before it is drawn: a printer cannot take back a page once begun, so a
// report that fails halfway must fail before the document starts.
class PrinterCanvas final : public ReportCanvas {
public:
    explicit PrinterCanvas(const QPaintDevice& device);

    void SetFont(int pointSize, FontStyles style) override;
    void TextOut(QPoint at, const QString& text) override;
    QSize TextExtent(const QString& text) const override;

    // A text of the page, placed by its baseline in the device's pixels.
    struct Piece {
        QFont face;
        QPoint baseline;
        QString text;
    };

    // Draws the page laid out so far with a painter begun on the device.
    void Draw(QPainter& painter) const;
    // The page laid out so far, for a device that draws it by other means.
    const QList<Piece>& Pieces() const { return pieces_; }

private:
    const QPaintDevice& device_;
    QFont face_;
    QList<Piece> pieces_;
};
