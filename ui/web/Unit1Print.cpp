// The Print command in a browser: the report of the last calculation on the
// one page the browser's own print dialog prints. The browser, not the
// program, offers the printers, the copies and saving as PDF.
#include "Unit1.h"

#include "BrowserPrint.h"
#include "PrinterCanvas.h"
#include "ReportLayout.h"
#include "ReportMarkup.h"

void TForm1::PrintClick()
{
    Guarded([this] {
        const ReportPage paper;
        PrinterCanvas page(paper.Device());
        ReportLayout(page).Lay(Report());
        OpenPrintDialog(paper.Markup(page));
    });
}
