#pragma once

#include <QImage>
#include <QSet>
#include <QString>

class PrinterCanvas;

// A page as the browser is to print it.
struct PageMarkup {
    // SVG: each text at its place on the paper, in its face's family, size
    // and style.
    QString svg;
    // The families of the faces the texts are drawn in, which the page must
    // be given.
    QSet<QString> families;
};

// The report's page for a browser to print, laid out as a desktop's printer
// lays it out: in the device pixels of a high-resolution printer, from the
// top-left corner of a printable area where a desktop printer's commonly
// starts. A browser tells a page neither its printer's resolution nor its
// printable area, so the page is the desktop's, wherever it is printed.
class ReportPage {
public:
    ReportPage();

    // What the report is measured on: the printer's resolution, in the faces
    // the program has, which are also the faces the page is drawn in.
    const QImage& Device() const { return device_; }

    PageMarkup Markup(const PrinterCanvas& page) const;

private:
    QImage device_;
};
