/*
 * Writes the calculation report onto a ReportCanvas from top to bottom, as a run of short texts.
 * Lay calls the sections in their printed order, and they share one cursor: Text moves it right
 * past what it wrote, NewLine takes it back to the left margin and down. Each section starts where
 * the one before left the cursor, so the closing NewLine of a section sets the space above the
 * next.
 */
#include "ReportLayout.h"

#include <QList>

#include "Maker.h"

namespace {

using tarvelle::Edit;

// The origin and LineGap are in the canvas's pixels while the font sizes are in points, so on a
// finer device the text takes more pixels but the gaps do not.
constexpr QPoint ReportOrigin{50, 20};
constexpr int LineGap = 30;
constexpr int TitleSize = 14;
constexpr int BodySize = 12;
constexpr int FooterSize = 10;
constexpr FontStyles Heading = FontStyle::Bold | FontStyle::Italic;

QString TemperatureLine(const QString& name, const QString& temperature, const QString& resistance)
{
    return name + QStringLiteral(" = ") + PrintedTemperature(temperature) +
           QStringLiteral("\u00B0C, Pt-100 resistance =") + resistance + QStringLiteral(" Ohm");
}

// One resistor of the design: its calculated value, the E96 value chosen
// for it and how far that one is off.
struct ResistorRow {
    QString name;
    QString calculated;
    QString e96;
    QString deviation;
    QString unit;

    QString CalculatedLine() const { return name + calculated + unit; }
    QString E96Line() const
    {
        // The deviation loses its padding to sit tight in the brackets: " 0.5" prints as (0.5%).
        // The value before it keeps its blanks.
        return name + e96 + unit + QStringLiteral(" (") + deviation.trimmed() + QStringLiteral("%)");
    }
};

// The resistors the chosen circuit has.
QList<ResistorRow> Resistors(const ReportFigures& figures)
{
    // Both units are five characters long, so in a fixed-pitch face values of equal length end
    // their lines in the same column.
    const QString ohm = QStringLiteral("  Ohm");
    const QString kiloOhm = QStringLiteral(" kOhm");
    const auto row = [&figures](const QString& name, Edit calculated, Edit e96, Edit deviation, const QString& unit) {
        return ResistorRow{name, figures.Text(calculated), figures.Text(e96), figures.Text(deviation), unit};
    };
    // Rgain is in every report, so the list is never empty; the order of appending is the order of
    // printing.
    QList<ResistorRow> rows{row(QStringLiteral("Rgain ="), Edit::Rgain, Edit::RgainE96, Edit::GainErr, ohm)};
    if (figures.linearization)
        rows.append(row(QStringLiteral("Rlin1 ="), Edit::Rlin1, Edit::Rlin1E96, Edit::Lin1Err, kiloOhm));
    if (tarvelle::HasRlin2(figures.wiring, figures.linearization))
        rows.append(row(QStringLiteral("Rlin2 ="), Edit::Rlin2, Edit::Rlin2E96, Edit::Lin2Err, kiloOhm));
    return rows;
}

} // namespace

// The cursor is set to the origin only here, so a second Lay on the same object would start where
// the first ended.
ReportLayout::ReportLayout(ReportCanvas& canvas) : canvas_(canvas), cursor_(ReportOrigin) {}

void ReportLayout::Lay(const ReportFigures& figures)
{
    Header(figures);
    Options(figures);
    Range(figures);
    Results(figures);
    Footer();
}

void ReportLayout::Header(const ReportFigures& figures)
{
    Text(TitleSize, FontStyle::Bold | FontStyle::Underline, QStringLiteral(" Tarvelle calculation results "));
    NewLine(3);
    Text(BodySize, FontStyle::Italic, QStringLiteral("Version ") + figures.version + QStringLiteral(", "));
    Text(BodySize, FontStyle::Regular, figures.stamp);
    NewLine(4);
}

void ReportLayout::Options(const ReportFigures& figures)
{
    Text(BodySize, Heading, QStringLiteral("Circuit options:"));
    NewLine(1);
    Text(BodySize, FontStyle::Regular,
         figures.wiring == tarvelle::Wiring::ThreeWire ? QStringLiteral("3-wire XTR 105 circuit")
                                                       : QStringLiteral("2-wire XTR 105 circuit"));
    // No NewLine comes before this, so it carries on the circuit's line.
    Text(BodySize, FontStyle::Regular,
         figures.linearization ? QStringLiteral(" with linearization") : QStringLiteral(" without linearization"));
    NewLine(4);
}

void ReportLayout::Range(const ReportFigures& figures)
{
    Text(BodySize, Heading, QStringLiteral("Temperature range:"));
    NewLine(1);
    Text(BodySize, FontStyle::Regular,
         TemperatureLine(QStringLiteral("Tmin"), figures.Text(Edit::Tmin), figures.Text(Edit::Pt100_min)));
    NewLine(1);
    Text(BodySize, FontStyle::Regular,
         TemperatureLine(QStringLiteral("Tmax"), figures.Text(Edit::Tmax), figures.Text(Edit::Pt100_max)));
    NewLine(4);
}

// One line per resistor, the cursor left at the end of the last.
template <typename Line>
void ReportLayout::ResistorLines(const ReportFigures& figures, Line line)
{
    const QList<ResistorRow> rows = Resistors(figures);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // Breaks go between rows only, so whatever follows chooses its own gap: Results moves on
        // by 4, Footer by 5.
        if (i > 0)
            NewLine(1);
        Text(BodySize, FontStyle::Regular, line(rows[i]));
    }
}

void ReportLayout::Results(const ReportFigures& figures)
{
    Text(BodySize, Heading, QStringLiteral("Calculation results:"));
    NewLine(1);
    ResistorLines(figures, [](const ResistorRow& row) { return row.CalculatedLine(); });
    NewLine(4);
    Text(BodySize, Heading, QStringLiteral("Suggested E96 values:"));
    NewLine(1);
    ResistorLines(figures, [](const ResistorRow& row) { return row.E96Line(); });
}

void ReportLayout::Footer()
{
    NewLine(5);
    Text(FooterSize, FontStyle::Italic, Maker::Notice);
    NewLine(1);
    Text(FooterSize, FontStyle::Italic, Maker::ContactAddress);
}

void ReportLayout::Text(int size, FontStyles style, const QString& text)
{
    // The font goes first because TextOut and TextExtent both work in the current one.
    canvas_.SetFont(size, style);
    canvas_.TextOut(cursor_, text);
    const QSize extent = canvas_.TextExtent(text);
    cursor_.rx() += extent.width();
    // Each text overwrites the height, so NewLine goes by the last text on a line, not the
    // tallest.
    lastTextHeight_ = extent.height();
}

// From y 20 after a text 40 high, NewLine(3) goes to 20 + 40 + 90 = 150. The height is not reset,
// so a second call in a row would add it again.
void ReportLayout::NewLine(int n) { cursor_ = {ReportOrigin.x(), cursor_.y() + lastTextHeight_ + n * LineGap}; }

// A blank-padded temperature loses its first character and has its blanks
// written as zeros; a minus that stood after blanks moves to the front, and
// a text with no blank to spare is printed whole.
QString PrintedTemperature(const QString& fixedText)
{
    if (!fixedText.startsWith(QLatin1Char(' ')))
        return fixedText;
    // " 100.0" becomes "100.0", and "  -5.0" becomes "-05.0".
    QString digits = fixedText.mid(1);
    const bool negative = digits.contains(QLatin1Char('-'));
    // The minus must go before the blanks are filled, or " -5.0" would turn into "0-5.0".
    digits.remove(QLatin1Char('-')).replace(QLatin1Char(' '), QLatin1Char('0'));
    return negative ? QLatin1Char('-') + digits : digits;
}
