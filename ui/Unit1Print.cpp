// The Print command: the report of the last calculation on one page of the
// printer the user chooses.
#include "Unit1.h"

#include <QCheckBox>
#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTime>

#include <stdexcept>

#include "Maker.h"
#include "PrinterCanvas.h"

namespace {

constexpr QPoint ReportOrigin{50, 20};
constexpr int LineGap = 30;
constexpr int TitleSize = 14;
constexpr int BodySize = 12;
constexpr int FooterSize = 10;
constexpr FontStyles Heading = Bold | Italic;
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
                printer.colorMode(), printer.duplex(), printer.pageOrder()};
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
    if (dialog.exec() != QDialog::Accepted) {
        before.ApplyTo(printer);
        return false;
    }
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    return true;
}

// Sends the page as one print job, laid out before the job begins.
void PrintDocument(TForm1& form, QPrinter& printer)
{
    PrinterCanvas page(printer);
    form.PrintReport(page);
    printer.setDocName(QString());
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error("The printer '" + printer.printerName().toStdString() + "' cannot be opened");
    page.Draw(painter);
    if (!painter.end())
        throw std::runtime_error("The report could not be sent to the printer");
}

QString Stamp()
{
    const QLocale locale;
    return locale.toString(QDate::currentDate(), QLocale::ShortFormat) + QStringLiteral(" , ") +
           locale.toString(QTime::currentTime(), QLocale::LongFormat);
}

QString TemperatureLine(const QString& name, const QLineEdit* temperature, const QLineEdit* resistance)
{
    return name + QStringLiteral(" = ") + TForm1::PrintedTemperature(temperature->text()) +
           QStringLiteral("\u00B0C, Pt-100 resistance =") + resistance->text() + QStringLiteral(" Ohm");
}

// One resistor of the design: its calculated value, the E96 value chosen
// for it and how far that one is off.
struct ResistorRow {
    QString name;
    const QLineEdit* calculated;
    const QLineEdit* e96;
    const QLineEdit* deviation;
    QString unit;

    QString CalculatedLine() const { return name + calculated->text() + unit; }
    QString E96Line() const
    {
        return name + e96->text() + unit + QStringLiteral(" (") + deviation->text().trimmed() + QStringLiteral("%)");
    }
};

// The resistors the chosen circuit has.
QList<ResistorRow> Resistors(const TForm1& form)
{
    const QString ohm = QStringLiteral("  Ohm");
    const QString kiloOhm = QStringLiteral(" kOhm");
    QList<ResistorRow> rows{{QStringLiteral("Rgain ="), form.Rgain, form.RgainE96, form.GainErr, ohm}};
    if (form.Linearization->isChecked())
        rows.append({QStringLiteral("Rlin1 ="), form.Rlin1, form.Rlin1E96, form.Lin1Err, kiloOhm});
    if (form.Linearization->isChecked() && form.Three_wire->isChecked())
        rows.append({QStringLiteral("Rlin2 ="), form.Rlin2, form.Rlin2E96, form.Lin2Err, kiloOhm});
    return rows;
}

void PrintHeader(TForm1& form)
{
    form.PrintText(TitleSize, Bold | Underline, QStringLiteral(" Tarvelle calculation results "));
    form.PrintNewLine(3);
    form.PrintText(BodySize, Italic, QStringLiteral("Version ") + form.Version + QStringLiteral(", "));
    form.PrintText(BodySize, Regular, Stamp());
    form.PrintNewLine(4);
}

void PrintOptions(TForm1& form)
{
    form.PrintText(BodySize, Heading, QStringLiteral("Circuit options:"));
    form.PrintNewLine(1);
    form.PrintText(BodySize, Regular,
                   form.Three_wire->isChecked() ? QStringLiteral("3-wire XTR 105 circuit")
                                                : QStringLiteral("2-wire XTR 105 circuit"));
    form.PrintText(BodySize, Regular,
                   form.Linearization->isChecked() ? QStringLiteral(" with linearization")
                                                   : QStringLiteral(" without linearization"));
    form.PrintNewLine(4);
}

void PrintRange(TForm1& form)
{
    form.PrintText(BodySize, Heading, QStringLiteral("Temperature range:"));
    form.PrintNewLine(1);
    form.PrintText(BodySize, Regular, TemperatureLine(QStringLiteral("Tmin"), form.Tmin, form.Pt100_min));
    form.PrintNewLine(1);
    form.PrintText(BodySize, Regular, TemperatureLine(QStringLiteral("Tmax"), form.Tmax, form.Pt100_max));
    form.PrintNewLine(4);
}

// One line per resistor, the cursor left at the end of the last.
template <typename Line>
void PrintResistorLines(TForm1& form, Line line)
{
    const QList<ResistorRow> rows = Resistors(form);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i > 0)
            form.PrintNewLine(1);
        form.PrintText(BodySize, Regular, line(rows[i]));
    }
}

void PrintResults(TForm1& form)
{
    form.PrintText(BodySize, Heading, QStringLiteral("Calculation results:"));
    form.PrintNewLine(1);
    PrintResistorLines(form, [](const ResistorRow& row) { return row.CalculatedLine(); });
    form.PrintNewLine(4);
    form.PrintText(BodySize, Heading, QStringLiteral("Suggested E96 values:"));
    form.PrintNewLine(1);
    PrintResistorLines(form, [](const ResistorRow& row) { return row.E96Line(); });
}

void PrintFooter(TForm1& form)
{
    form.PrintNewLine(5);
    form.PrintText(FooterSize, Italic, Maker::Notice);
    form.PrintNewLine(1);
    form.PrintText(FooterSize, Italic, Maker::ContactAddress);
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

void TForm1::PrintReport(ReportCanvas& canvas)
{
    Canvas = &canvas;
    const auto detach = qScopeGuard([this] { Canvas = nullptr; });
    ReportCursor = ReportOrigin;
    LastTextHeight = 0;
    PrintHeader(*this);
    PrintOptions(*this);
    PrintRange(*this);
    PrintResults(*this);
    PrintFooter(*this);
}

void TForm1::PrintText(int size, FontStyles style, const QString& text)
{
    Canvas->SetFont(size, style);
    Canvas->TextOut(ReportCursor, text);
    const QSize extent = Canvas->TextExtent(text);
    ReportCursor.rx() += extent.width();
    LastTextHeight = extent.height();
}

void TForm1::PrintNewLine(int n)
{
    ReportCursor = {ReportOrigin.x(), ReportCursor.y() + LastTextHeight + n * LineGap};
}

// A blank-padded temperature loses its first character and has its blanks
// written as zeros; a minus that stood after blanks moves to the front, and
// a text with no blank to spare is printed whole.
QString TForm1::PrintedTemperature(const QString& fixedText)
{
    if (!fixedText.startsWith(QLatin1Char(' ')))
        return fixedText;
    QString digits = fixedText.mid(1);
    const bool negative = digits.contains(QLatin1Char('-'));
    digits.remove(QLatin1Char('-')).replace(QLatin1Char(' '), QLatin1Char('0'));
    return negative ? QLatin1Char('-') + digits : digits;
}
