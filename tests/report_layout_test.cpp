// The printed report's pieces, fonts and places, laid out from the real
// window after a calculation and compared with pages written out by hand, and
// the face and placement of the printer's canvas.
#include <QCheckBox>
#include <QDateTime>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "BothWindows.h"
#include "FormDriver.h"
#include "PrinterCanvas.h"
#include "ReportLayout.h"

namespace {

// A canvas that keeps what is drawn on it, with text extents simple enough
// to reckon positions by hand: 10 pixels a character at 10 points, twice the
// point size high.
class RecordingCanvas final : public ReportCanvas {
public:
    // One TextOut call, kept with the font that was in force when it was made, so a piece can be
    // checked without replaying the SetFont calls before it.
    struct Piece {
        QString text;
        int size;
        FontStyles style;
        QPoint at;
    };

    QList<Piece> pieces;

    // Affects the TextOut and TextExtent calls that follow, not the pieces already recorded.
    void SetFont(int pointSize, FontStyles style) override
    {
        size_ = pointSize;
        style_ = style;
    }
    // Pieces are appended in call order, which lets the tests match them with an expected page
    // index by index.
    void TextOut(QPoint at, const QString& text) override { pieces.append({text, size_, style_, at}); }
    // Measures at the current size, so a layout has to set the font before it measures. "3-wire
    // XTR 105 circuit" has 22 characters, 264 pixels at 12 points; starting at 50, it puts the
    // piece that follows on its line at 314.
    QSize TextExtent(const QString& text) const override { return {Width(text, size_), Height(size_)}; }

    // Counts UTF-16 units, so the degree sign is one character like any letter. Static, because
    // Header() needs the width without a canvas.
    static int Width(const QString& text, int size) { return static_cast<int>(text.size()) * size; }
    static int Height(int size) { return 2 * size; }

private:
    // Zero until the first SetFont, so text measured before that has no extent at all.
    int size_ = 0;
    FontStyles style_;
};

// A piece of the page: its top-left corner in the canvas's units, its size
// and style, and its text.
struct Placed {
    int x;
    int y;
    int size;
    FontStyles style;
    QString text;
};

constexpr FontStyles Title = FontStyle::Bold | FontStyle::Underline;
constexpr FontStyles Heading = FontStyle::Bold | FontStyle::Italic;
constexpr FontStyles Slanted = FontStyle::Italic;
constexpr FontStyles Plain = FontStyle::Regular;
// Turns a point size into pixels: 12 points at 600 dots per inch are 12 * 600 / 72 = 100 pixels.
constexpr double PointsPerInch = 72.0;
// The date and time piece, known only when printed.
const QString StampPlaceholder = QStringLiteral("<date , time>");

// The title, the version and the time of printing every page starts with;
// the time follows the version, however long that is.
QList<Placed> Header()
{
    // The trailing comma and blank belong to the piece and count in its width. With a version of
    // five characters the string has 15, which is 180 pixels at 12 points, and the time starts at
    // 230.
    const QString version = QStringLiteral("Version " TARVELLE_VERSION ", ");
    return {
        {50, 20, 14, Title, " Tarvelle calculation results "},
        {50, 138, 12, Slanted, version},
        {50 + RecordingCanvas::Width(version, 12), 138, 12, Plain, StampPlaceholder},
    };
}

// The maker's notice and address every page ends with, the first at `top`.
QList<Placed> Footer(int top)
{
    // The second line lies 50 lower: the 20 pixels a 10-point line is high and a gap of 30. Rows
    // at 12 points keep the same gap, 24 + 30 = 54.
    return {
        {50, top, 10, Slanted, "Copyright \u00A9 " TARVELLE_RELEASE_YEAR " " TARVELLE_COPYRIGHT_HOLDER},
        {50, top + 50, 10, Slanted, TARVELLE_CONTACT},
    };
}

// A designed range and the page it prints, piece by piece, with the
// RecordingCanvas's extents: where the next text would have gone, and how
// high the last one was.
struct Design {
    const char* name;
    // The range as it is typed into the window, not as it is printed: "0" comes out as "000.000".
    QString tmin;
    QString tmax;
    bool threeWire;
    bool linearization;
    QList<Placed> page;
    // Its x of 230 is 180 past the left margin, 18 characters at 10 points, so it depends on the
    // length of TARVELLE_CONTACT, the last piece printed.
    QPoint end;
    int lastHeight;
};

// Built on the first call and shared from then on. Rows within a section are 54 apart and a
// heading comes 144 below the row before it. The two-wire page lacks Rlin2 and the one without
// linearization both Rlin rows, each missing from two lists, so the footer rises by 108 a time:
// 1374, 1266, 1158. The percentage is the distance of the suggested value from the calculated one:
// 78.700 against 78.169 is 0.531 / 78.169, or 0.68%.
const QList<Design>& Designs()
{
    // clang-format off
    static const QList<Design> designs{
        {"0 to 100, three-wire, linearized", "0", "100", true, true,
         Header() + QList<Placed>{
             {50, 282, 12, Heading, "Circuit options:"},
             {50, 336, 12, Plain, "3-wire XTR 105 circuit"},
             {314, 336, 12, Plain, " with linearization"},
             {50, 480, 12, Heading, "Temperature range:"},
             {50, 534, 12, Plain, "Tmin = 000.000\u00B0C, Pt-100 resistance = 100.000 Ohm"},
             {50, 588, 12, Plain, "Tmax = 100.000\u00B0C, Pt-100 resistance = 138.500 Ohm"},
             {50, 732, 12, Heading, "Calculation results:"},
             {50, 786, 12, Plain, "Rgain =  78.169  Ohm"},
             {50, 840, 12, Plain, "Rlin1 =  32.929 kOhm"},
             {50, 894, 12, Plain, "Rlin2 =  35.502 kOhm"},
             {50, 1038, 12, Heading, "Suggested E96 values:"},
             {50, 1092, 12, Plain, "Rgain =  78.700  Ohm (0.68%)"},
             {50, 1146, 12, Plain, "Rlin1 =  33.000 kOhm (0.22%)"},
             {50, 1200, 12, Plain, "Rlin2 =  35.700 kOhm (0.56%)"},
         } + Footer(1374),
         {230, 1424}, 20},
        {"0 to 100, two-wire, linearized", "0", "100", false, true,
         Header() + QList<Placed>{
             {50, 282, 12, Heading, "Circuit options:"},
             {50, 336, 12, Plain, "2-wire XTR 105 circuit"},
             {314, 336, 12, Plain, " with linearization"},
             {50, 480, 12, Heading, "Temperature range:"},
             {50, 534, 12, Plain, "Tmin = 000.000\u00B0C, Pt-100 resistance = 100.000 Ohm"},
             {50, 588, 12, Plain, "Tmax = 100.000\u00B0C, Pt-100 resistance = 138.500 Ohm"},
             {50, 732, 12, Heading, "Calculation results:"},
             {50, 786, 12, Plain, "Rgain =  81.206  Ohm"},
             {50, 840, 12, Plain, "Rlin1 =  32.929 kOhm"},
             {50, 984, 12, Heading, "Suggested E96 values:"},
             {50, 1038, 12, Plain, "Rgain =  80.600  Ohm (0.75%)"},
             {50, 1092, 12, Plain, "Rlin1 =  33.000 kOhm (0.22%)"},
         } + Footer(1266),
         {230, 1316}, 20},
        {"0 to 100, without linearization", "0", "100", true, false,
         Header() + QList<Placed>{
             {50, 282, 12, Heading, "Circuit options:"},
             {50, 336, 12, Plain, "3-wire XTR 105 circuit"},
             {314, 336, 12, Plain, " without linearization"},
             {50, 480, 12, Heading, "Temperature range:"},
             {50, 534, 12, Plain, "Tmin = 000.000\u00B0C, Pt-100 resistance = 100.000 Ohm"},
             {50, 588, 12, Plain, "Tmax = 100.000\u00B0C, Pt-100 resistance = 138.500 Ohm"},
             {50, 732, 12, Heading, "Calculation results:"},
             {50, 786, 12, Plain, "Rgain =  77.000  Ohm"},
             {50, 930, 12, Heading, "Suggested E96 values:"},
             {50, 984, 12, Plain, "Rgain =  76.800  Ohm (0.26%)"},
         } + Footer(1158),
         {230, 1208}, 20},
        {"-50 to -10, three-wire, linearized", "-50", "-10", true, true,
         Header() + QList<Placed>{
             {50, 282, 12, Heading, "Circuit options:"},
             {50, 336, 12, Plain, "3-wire XTR 105 circuit"},
             {314, 336, 12, Plain, " with linearization"},
             {50, 480, 12, Heading, "Temperature range:"},
             {50, 534, 12, Plain, "Tmin = -50.000\u00B0C, Pt-100 resistance =  80.307 Ohm"},
             {50, 588, 12, Plain, "Tmax = -10.000\u00B0C, Pt-100 resistance =  96.086 Ohm"},
             {50, 732, 12, Heading, "Calculation results:"},
             {50, 786, 12, Plain, "Rgain =  31.765  Ohm"},
             {50, 840, 12, Plain, "Rlin1 =  76.385 kOhm"},
             {50, 894, 12, Plain, "Rlin2 =  78.811 kOhm"},
             {50, 1038, 12, Heading, "Suggested E96 values:"},
             {50, 1092, 12, Plain, "Rgain =  31.600  Ohm (0.52%)"},
             {50, 1146, 12, Plain, "Rlin1 =  76.800 kOhm (0.54%)"},
             {50, 1200, 12, Plain, "Rlin2 =  78.700 kOhm (0.14%)"},
         } + Footer(1374),
         {230, 1424}, 20},
    };
    // clang-format on
    return designs;
}

// Every date and time stamp the report could have printed between `from`
// and `to`, in the user's formats.
QStringList StampsBetween(const QDateTime& from, const QDateTime& to)
{
    const QLocale locale;
    QStringList stamps;
    // Starts at the whole second `from` lies in. Stepping from 10:00:00.900 itself would pass an
    // end of 10:00:01.100 after one stamp and miss 10:00:01; from 10:00:00.000 both seconds are
    // listed.
    for (QDateTime moment = from.addMSecs(-from.time().msec()); moment <= to; moment = moment.addSecs(1))
        stamps << locale.toString(moment.date(), QLocale::ShortFormat) + QStringLiteral(" , ") +
                      locale.toString(moment.time(), QLocale::LongFormat);
    return stamps;
}

// Rows of ink in `image` between `top` and `bottom`: the leftmost and
// rightmost dark pixel of all of them, or an empty range.
QPair<int, int> InkColumns(const QImage& image, int top, int bottom)
{
    // Starting values that any dark pixel replaces. If there is none, the right end stays at -1,
    // left of the left end, which is how callers recognise an empty range.
    int left = image.width();
    int right = -1;
    // `bottom` is included, and both rows must lie within the image because pixels are read
    // without a further check.
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    return {left, right};
}

// The first row from the top that holds a dark pixel, or -1 for a blank image.
int TopInkRow(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        if (InkColumns(image, y, y).second >= 0)
            return y;
    return -1;
}

} // namespace

// Most layout tests drive the real window and lay its report on a RecordingCanvas; the font tests
// use a PrinterCanvas on a PDF printer or an image and need no calculation.
class ReportLayoutTest : public QObject {
    Q_OBJECT

private:
    // Made anew for every test function and every data row, since Qt Test runs init() and
    // cleanup() around each, so no circuit choice or range carries over.
    std::unique_ptr<TForm1> form;

    // Expects the range to be accepted: a message box fails the test with the box's own text, and
    // Print must be enabled afterwards, before a report is taken from the form.
    void Calculate(const QString& tmin, const QString& tmax)
    {
        const SeenBox box = FormDriver(*form).CalculateRange(tmin, tmax);
        QVERIFY2(!box.seen, qPrintable(box.text));
        QVERIFY(form->Print->isEnabled());
    }

    // Reads the buttons back after choosing, so that a choice the window did not take fails here
    // and not later as a puzzling difference in the page.
    void ChooseCircuit(bool threeWire, bool linearization)
    {
        FormDriver(*form).Choose(threeWire, linearization);
        QCOMPARE(form->Linearization->isChecked(), linearization);
        QCOMPARE(form->Three_wire->isChecked(), threeWire);
    }

private slots:
    void init() { QVERIFY(ShowMainWindow(form)); }

    void cleanup() { form.reset(); }

    void laysEachDesignOutPieceByPiece_data()
    {
        // The column holds an index into Designs(), a plain int, so Design need not be made known
        // to Qt's meta-type system.
        QTest::addColumn<int>("design");
        for (qsizetype i = 0; i < Designs().size(); ++i)
            QTest::newRow(Designs()[i].name) << static_cast<int>(i);
    }

    void laysEachDesignOutPieceByPiece()
    {
        QFETCH(int, design);
        const Design& expected = Designs()[design];
        // The circuit is chosen before the calculation, as the expected resistors depend on it:
        // the same 0 to 100 range gives an Rgain of 78.169 with three wires and 81.206 with two.
        ChooseCircuit(expected.threeWire, expected.linearization);
        Calculate(expected.tmin, expected.tmax);

        RecordingCanvas canvas;
        ReportLayout layout(canvas);
        // The report takes its time somewhere inside Lay. Bracketing the call gives every stamp it
        // may have printed, even when a second ends meanwhile.
        const QDateTime before = QDateTime::currentDateTime();
        layout.Lay(form->Report());
        const QDateTime after = QDateTime::currentDateTime();

        // Checked first, so that the loop's index is valid in both lists.
        QCOMPARE(canvas.pieces.size(), expected.page.size());
        for (qsizetype i = 0; i < expected.page.size(); ++i) {
            const auto& piece = canvas.pieces[i];
            const Placed& place = expected.page[i];
            // Names the piece by position and text in failure messages, since a bare comparison in
            // a loop would not tell which one differed.
            const QByteArray where = QByteArray::number(i) + ": " + piece.text.toUtf8();
            if (place.text == StampPlaceholder)
                QVERIFY2(StampsBetween(before, after).contains(piece.text), where);
            else
                QCOMPARE(piece.text, place.text);
            QVERIFY2(piece.size == place.size, where);
            QVERIFY2(piece.style == place.style, where);
            QVERIFY2(piece.at == QPoint(place.x, place.y),
                     where + " at " + QByteArray::number(piece.at.x()) + "," + QByteArray::number(piece.at.y()));
        }
        // The state left after the last piece shows that the footer moved the cursor and recorded
        // its height like the text before it.
        QCOMPARE(layout.Cursor(), expected.end);
        QCOMPARE(layout.LastTextHeight(), expected.lastHeight);
    }

    // Edits are eight characters wide, filled with blanks on the left. In print the blanks give
    // way to zeros placed after the sign, with at least three places before the point: "  -5.000"
    // becomes "-05.000".
    void printsTemperaturesWithTheirSign_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("printed");
        QTest::newRow("zero") << "   0.000"
                              << "000.000";
        QTest::newRow("two digits") << "  50.000"
                                    << "050.000";
        QTest::newRow("three digits") << " 100.000"
                                      << "100.000";
        QTest::newRow("widest positive") << " 999.999"
                                         << "999.999";
        QTest::newRow("minus two digits") << " -50.000"
                                          << "-50.000";
        QTest::newRow("minus one digit") << "  -5.000"
                                         << "-05.000";
        // The sign must survive although the value is zero, so it has to come from the text and
        // not from a comparison of the number with zero.
        QTest::newRow("minus zero") << "  -0.000"
                                    << "-00.000";
        // The last value that needs a zero filled in after the sign; minus ten, next, already
        // takes up the three places.
        QTest::newRow("minus widest one digit") << "  -9.999"
                                                << "-09.999";
        QTest::newRow("minus ten") << " -10.000"
                                   << "-10.000";
        QTest::newRow("minus widest two digits") << " -99.999"
                                                 << "-99.999";
        // Here the sign comes on top of three digits, so the printed text is eight characters long
        // instead of seven.
        QTest::newRow("minus three digits") << "-100.000"
                                            << "-100.000";
        QTest::newRow("below the range") << "-241.000"
                                         << "-241.000";
    }

    void printsTemperaturesWithTheirSign()
    {
        QFETCH(QString, edit);
        QFETCH(QString, printed);
        QCOMPARE(PrintedTemperature(edit), printed);
    }

    void printsTheMinimumAsTheWindowShowsIt()
    {
        Calculate("-5", "50");
        RecordingCanvas canvas;
        ReportLayout(canvas).Lay(form->Report());
        // No blank follows the equals sign because the window's text brings its own padding, as
        // seen in "=  80.307 Ohm" on the page for -50.
        const QString line = QStringLiteral("Tmin = -05.000\u00B0C, Pt-100 resistance =") + form->Pt100_min->text() +
                             QStringLiteral(" Ohm");
        // Looked up by its beginning and not by its index, so this test does not depend on the
        // order of the page.
        const auto printed = std::find_if(canvas.pieces.cbegin(), canvas.pieces.cend(), [](const auto& piece) {
            return piece.text.startsWith(QStringLiteral("Tmin = "));
        });
        // Must come before the dereference below, as the search yields the end iterator when no
        // piece matches.
        QVERIFY(printed != canvas.pieces.cend());
        QCOMPARE(printed->text, line);
    }

    // The report's columns line up only if every character is as wide as
    // any other, and its sizes are true points at the printer's resolution.
    void printsInAFixedPitchFaceAtTruePointSizes_data()
    {
        QTest::addColumn<int>("dotsPerInch");
        QTest::newRow("600 dpi") << 600;
        QTest::newRow("1200 dpi") << 1200;
    }

    void printsInAFixedPitchFaceAtTruePointSizes()
    {
        QFETCH(int, dotsPerInch);
        QPrinter printer(QPrinter::HighResolution);
        // Writing PDF keeps the test independent of the printers installed on the machine.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(dotsPerInch);
        PrinterCanvas canvas(printer);
        for (const int points : {10, 12, 14}) {
            for (const FontStyles style : {Plain, Slanted, Heading, Title}) {
                canvas.SetFont(points, style);
                // QFontInfo describes the font Qt really matched, which may differ from the one
                // asked for. The printer is passed so that the match is made at its resolution.
                const QFontInfo face(QFont(ReportFace(points, style), &printer));
                QVERIFY2(face.fixedPitch(), qPrintable(face.family()));
                // At 600 dots per inch, 10 points are 83.3 and round to 83 pixels, and 14 points
                // are 116.7 and round to 117.
                QCOMPARE(face.pixelSize(), qRound(points * dotsPerInch / PointsPerInch));
                const int narrow = canvas.TextExtent(QStringLiteral("i")).width();
                QCOMPARE(canvas.TextExtent(QStringLiteral("W")).width(), narrow);
                // Ten characters in a row bring out a difference in advance too small to show in
                // the rounded width of one.
                const int tenNarrow = canvas.TextExtent(QString(10, QLatin1Char('i'))).width();
                QCOMPARE(canvas.TextExtent(QString(10, QLatin1Char('W'))).width(), tenNarrow);
                // Also ten characters, with a blank at either end, so blanks must be as wide as
                // letters and count in the extent even at the edges.
                QCOMPARE(canvas.TextExtent(QStringLiteral(" Tarvelle ")).width(), tenNarrow);
            }
        }
    }

    // Courier's letters in a scalable face on every platform: Windows'
    // "Courier" is a bitmap face, and Wine's a proportional one.
    void printsInAScalableCourierMetricFace()
    {
        // Which of these is found depends on the fonts installed, so any one of them will do.
        const QStringList courierMetricFaces{"Courier New", "Nimbus Mono PS", "Liberation Mono"};
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        for (const FontStyles style : {Plain, Slanted, Heading, Title}) {
            const QFontInfo face(QFont(ReportFace(12, style), &printer));
            // Qt names a family found at more than one foundry as "Family [foundry]".
            QVERIFY2(courierMetricFaces.contains(face.family().section(QStringLiteral(" ["), 0, 0)),
                     qPrintable(face.family()));
            // Asked with the full family name, foundry included, and the matched style, because
            // the answer is given for a particular style of a family.
            QVERIFY2(QFontDatabase::isScalable(face.family(), face.styleName()), qPrintable(face.family()));
            QVERIFY(face.fixedPitch());
        }
    }

    // The text hangs from the point given, and an underline runs under the
    // blanks at either end as well.
    void drawsTextFromItsTopLeftUnderlinedEdgeToEdge()
    {
        // 23622 * 0.0254 = 599.9988, the nearest whole number of dots per metre to 600 per inch.
        constexpr int dotsPerMetre = 23622; // 600 dpi
        QImage page(800, 300, QImage::Format_RGB32);
        page.setDotsPerMeterX(dotsPerMetre);
        page.setDotsPerMeterY(dotsPerMetre);
        // A new QImage holds undefined pixels, and leftovers would count as ink.
        page.fill(Qt::white);
        PrinterCanvas canvas(page);
        canvas.SetFont(14, Title);
        const QPoint at{50, 20};
        // The blanks leave no ink of their own, so only the underline can mark the text's outer
        // edges. One that skipped them would start a whole character too far right.
        const QString text = QStringLiteral(" W ");
        canvas.TextOut(at, text);
        QPainter painter(&page);
        // The canvas puts the text on the page through this painter, which is ended before any
        // pixel is read.
        canvas.Draw(painter);
        painter.end();

        const QFontMetrics metrics(ReportFace(14, Title), &page);
        // The baseline lies one ascent below the given point, and the top of the W a capital's
        // height above the baseline. The tolerance of two pixels allows for rounding and smoothed
        // edges.
        const int capTop = at.y() + metrics.ascent() - metrics.capHeight();
        QVERIFY(qAbs(TopInkRow(page) - capTop) <= 2);
        const int underline = at.y() + metrics.ascent() + metrics.underlinePos();
        // These rows lie below the baseline, where a W does not reach, so the ink found in them is
        // the underline's alone.
        const auto [left, right] = InkColumns(page, underline, underline + metrics.lineWidth());
        QVERIFY(qAbs(left - at.x()) <= 1);
        // `right` is the last inked column and so lies one short of the edge itself, which the
        // wider tolerance takes in.
        QVERIFY(qAbs(right - (at.x() + canvas.TextExtent(text).width())) <= 3);
    }
};

// Supplies main() with the application object that the windows and fonts need. The moc include
// after it is required because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(ReportLayoutTest)
#include "report_layout_test.moc"
