// The Print command: the report of the last calculation on one page of the
// printer the user chooses.
#include "Unit1.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <stdexcept>

#include "PrintDialogRunner.h"
#include "PrinterCanvas.h"
#include "ReportLayout.h"

PrintDialogRunner RunPrintDialog = [](QPrintDialog& dialog) { return dialog.exec(); };

namespace {

// The report is a single page, so the only page there is to choose.
constexpr int OnlyPage = 1;

// What the print dialog may change before the user accepts or cancels it.
// It switches the printer as soon as another is picked in its list, even if
// the user then cancels.
struct PrinterSettings {
    QString printerName;
    QPageLayout pageLayout;
    int copyCount;
    bool collateCopies;
    QPrinter::ColorMode colorMode;
    QPrinter::DuplexMode duplex;
    QPrinter::PageOrder pageOrder;

    static PrinterSettings Of(const QPrinter& printer)
    {
        return {printer.printerName(), printer.pageLayout(), printer.copyCount(), printer.collateCopies(),
                printer.colorMode(),   printer.duplex(),     printer.pageOrder()};
    }

    // The printer first: choosing one resets the rest to its defaults.
    void ApplyTo(QPrinter& printer) const
    {
        printer.setPrinterName(printerName);
        printer.setPageLayout(pageLayout);
        printer.setCopyCount(copyCount);
        printer.setCollateCopies(collateCopies);
        printer.setColorMode(colorMode);
        printer.setDuplex(duplex);
        printer.setPageOrder(pageOrder);
    }
};

void RequireDefaultPrinter()
{
    if (QPrinterInfo::availablePrinters().isEmpty())
        throw std::runtime_error("There is no printer installed to print the results on");
    if (QPrinterInfo::defaultPrinter().isNull())
        throw std::runtime_error("No printer is set as the default printer");
}

// Qt's dialog keeps a page range box even where the program offers no range:
// it is held at the one page the report has, and greyed where Qt's own
// layout lets it be found, since its odd/even page set and free page list
// could otherwise leave the single page out.
void HoldPageRange(QPrintDialog& dialog)
{
    dialog.setMinMax(OnlyPage, OnlyPage);
    dialog.setFromTo(OnlyPage, OnlyPage);
    if (auto* range = dialog.findChild<QWidget*>(QStringLiteral("gbPrintRange")))
        range->setEnabled(false);
}

// True when the user accepts; a cancelled dialog leaves the printer as it was.
bool ChoosePrinter(QPrinter& printer, QWidget* parent)
{
    const PrinterSettings before = PrinterSettings::Of(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    HoldPageRange(dialog);
    if (RunPrintDialog(dialog) != QDialog::Accepted) {
        before.ApplyTo(printer);
        return false;
    }
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    return true;
}

// Sends the page as one print job, laid out before the job begins.
void PrintDocument(const TForm1& form, QPrinter& printer)
{
    PrinterCanvas page(printer);
    ReportLayout(page).Lay(form.Report());
    printer.setDocName(QString());
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error("The printer '" + printer.printerName().toStdString() + "' cannot be opened");
    page.Draw(painter);
    if (!painter.end())
        throw std::runtime_error("The report could not be sent to the printer");
}

} // namespace

void TForm1::PrintClick()
{
    Guarded([this] {
        RequireDefaultPrinter();
        // The report is laid out in device pixels: the printer's own, not the screen's.
        if (!Printer)
            Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (ChoosePrinter(*Printer, this))
            PrintDocument(*this, *Printer);
    });
}
