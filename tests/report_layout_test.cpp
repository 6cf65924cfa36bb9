// The printed report's pieces, fonts and places, recorded from the real
// window after a calculation, and the face and placement of the printer's
// canvas.
#include <QCheckBox>
#include <QDateTime>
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

#include "FormDriver.h"
#include "Maker.h"
#include "PrinterCanvas.h"

namespace {

// A canvas that keeps what is drawn on it, with text extents simple enough
// to reckon positions by hand: 10 pixels a character at 10 points, twice the
// point size high.
class RecordingCanvas final : public ReportCanvas {
public:
    struct Piece {
        QString text;
        int size;
        FontStyles style;
        QPoint at;
    };

    QList<Piece> pieces;

    void SetFont(int pointSize, FontStyles style) override
    {
        size_ = pointSize;
        style_ = style;
    }
    void TextOut(QPoint at, const QString& text) override { pieces.append({text, size_, style_, at}); }
    QSize TextExtent(const QString& text) const override { return {Width(text, size_), Height(size_)}; }

    static int Width(const QString& text, int size) { return static_cast<int>(text.size()) * size; }
    static int Height(int size) { return 2 * size; }

private:
    int size_ = 0;
    FontStyles style_;
};

// A piece the report should have and how many new lines come before it.
struct Expected {
    int newLines;
    QString text;
    int size;
    FontStyles style;
};

constexpr QPoint ReportOrigin{50, 20};
constexpr int LineGap = 30;
constexpr FontStyles Heading = Bold | Italic;
constexpr double PointsPerInch = 72.0;
// The date and time piece, known only when printed.
const QString StampPlaceholder = QStringLiteral("<date , time>");

QList<Expected> ExpectedReport(const QString& circuit, const QString& linearization, const QStringList& calculated,
                               const QStringList& e96)
{
    QList<Expected> report{
        {0, QStringLiteral(" Tarvelle calculation results "), 14, Bold | Underline},
        {3, QStringLiteral("Version 1.1, "), 12, Italic},
        {0, StampPlaceholder, 12, Regular},
        {4, QStringLiteral("Circuit options:"), 12, Heading},
        {1, circuit, 12, Regular},
        {0, linearization, 12, Regular},
        {4, QStringLiteral("Temperature range:"), 12, Heading},
        {1, QStringLiteral("Tmin = 000.000\u00B0C, Pt-100 resistance = 100.000 Ohm"), 12, Regular},
        {1, QStringLiteral("Tmax = 100.000\u00B0C, Pt-100 resistance = 138.500 Ohm"), 12, Regular},
        {4, QStringLiteral("Calculation results:"), 12, Heading},
    };
    for (const QString& line : calculated)
        report.append({1, line, 12, Regular});
    report.append({4, QStringLiteral("Suggested E96 values:"), 12, Heading});
    for (const QString& line : e96)
        report.append({1, line, 12, Regular});
    report.append({5, Maker::Notice, 10, Italic});
    report.append({1, Maker::ContactAddress, 10, Italic});
    return report;
}

// Where each recorded piece belongs: on from the last along its line, or at
// the left after the new lines before it.
QList<QPoint> ExpectedPlaces(const QList<RecordingCanvas::Piece>& pieces, const QList<Expected>& expected)
{
    QList<QPoint> places;
    QPoint cursor = ReportOrigin;
    int lastHeight = 0;
    for (qsizetype i = 0; i < pieces.size() && i < expected.size(); ++i) {
        if (expected[i].newLines > 0)
            cursor = {ReportOrigin.x(), cursor.y() + lastHeight + expected[i].newLines * LineGap};
        places.append(cursor);
        cursor.rx() += RecordingCanvas::Width(pieces[i].text, pieces[i].size);
        lastHeight = RecordingCanvas::Height(pieces[i].size);
    }
    return places;
}

// Every date and time stamp the report could have printed between `from`
// and `to`, in the user's formats.
QStringList StampsBetween(const QDateTime& from, const QDateTime& to)
{
    const QLocale locale;
    QStringList stamps;
    for (QDateTime moment = from.addMSecs(-from.time().msec()); moment <= to; moment = moment.addSecs(1))
        stamps << locale.toString(moment.date(), QLocale::ShortFormat) + QStringLiteral(" , ") +
                      locale.toString(moment.time(), QLocale::LongFormat);
    return stamps;
}

// Rows of ink in `image` between `top` and `bottom`: the leftmost and
// rightmost dark pixel of all of them, or an empty range.
QPair<int, int> InkColumns(const QImage& image, int top, int bottom)
{
    int left = image.width();
    int right = -1;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    return {left, right};
}

int TopInkRow(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        if (InkColumns(image, y, y).second >= 0)
            return y;
    return -1;
}

} // namespace

class ReportLayoutTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

    void Calculate(const QString& tmin, const QString& tmax)
    {
        const SeenBox box = FormDriver(*form).CalculateRange(tmin, tmax);
        QVERIFY2(!box.seen, qPrintable(box.text));
        QVERIFY(form->Print->isEnabled());
    }

    void ChooseCircuit(bool threeWire, bool linearization)
    {
        FormDriver(*form).Choose(threeWire, linearization);
        QCOMPARE(form->Linearization->isChecked(), linearization);
        QCOMPARE(form->Three_wire->isChecked(), threeWire);
    }

private slots:
    void init()
    {
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup() { form.reset(); }

    void reportsTheZeroToHundredRange_data()
    {
        QTest::addColumn<bool>("threeWire");
        QTest::addColumn<bool>("linearization");
        QTest::addColumn<QString>("circuit");
        QTest::addColumn<QString>("linearized");
        QTest::addColumn<QStringList>("calculated");
        QTest::addColumn<QStringList>("e96");

        QTest::newRow("three-wire linearized")
            << true << true << "3-wire XTR 105 circuit" << " with linearization"
            << QStringList{"Rgain =  78.169  Ohm", "Rlin1 =  32.929 kOhm", "Rlin2 =  35.502 kOhm"}
            << QStringList{"Rgain =  78.700  Ohm (0.68%)", "Rlin1 =  33.000 kOhm (0.22%)",
                           "Rlin2 =  35.700 kOhm (0.56%)"};
        QTest::newRow("two-wire linearized")
            << false << true << "2-wire XTR 105 circuit" << " with linearization"
            << QStringList{"Rgain =  81.206  Ohm", "Rlin1 =  32.929 kOhm"}
            << QStringList{"Rgain =  80.600  Ohm (0.75%)", "Rlin1 =  33.000 kOhm (0.22%)"};
        QTest::newRow("without linearization")
            << true << false << "3-wire XTR 105 circuit" << " without linearization"
            << QStringList{"Rgain =  77.000  Ohm"} << QStringList{"Rgain =  76.800  Ohm (0.26%)"};
    }

    void reportsTheZeroToHundredRange()
    {
        QFETCH(bool, threeWire);
        QFETCH(bool, linearization);
        QFETCH(QString, circuit);
        QFETCH(QString, linearized);
        QFETCH(QStringList, calculated);
        QFETCH(QStringList, e96);
        ChooseCircuit(threeWire, linearization);
        Calculate("0", "100");

        RecordingCanvas canvas;
        const QDateTime before = QDateTime::currentDateTime();
        form->PrintReport(canvas);
        const QDateTime after = QDateTime::currentDateTime();

        const QList<Expected> expected = ExpectedReport(circuit, linearized, calculated, e96);
        const QList<QPoint> places = ExpectedPlaces(canvas.pieces, expected);
        QCOMPARE(canvas.pieces.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const auto& piece = canvas.pieces[i];
            const QByteArray where = QByteArray::number(i) + ": " + piece.text.toUtf8();
            if (expected[i].text == StampPlaceholder)
                QVERIFY2(StampsBetween(before, after).contains(piece.text), where);
            else
                QCOMPARE(piece.text, expected[i].text);
            QVERIFY2(piece.size == expected[i].size, where);
            QVERIFY2(piece.style == expected[i].style, where);
            QVERIFY2(piece.at == places[i], where + " at " + QByteArray::number(piece.at.x()) + "," +
                                                QByteArray::number(piece.at.y()));
        }
        QCOMPARE(form->ReportCursor, places.last() + QPoint(RecordingCanvas::Width(Maker::ContactAddress, 10), 0));
        QCOMPARE(form->LastTextHeight, RecordingCanvas::Height(10));
    }

    void printsTemperaturesWithTheirSign_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("printed");
        QTest::newRow("zero") << "   0.000" << "000.000";
        QTest::newRow("two digits") << "  50.000" << "050.000";
        QTest::newRow("three digits") << " 100.000" << "100.000";
        QTest::newRow("widest positive") << " 999.999" << "999.999";
        QTest::newRow("minus two digits") << " -50.000" << "-50.000";
        QTest::newRow("minus one digit") << "  -5.000" << "-05.000";
        QTest::newRow("minus zero") << "  -0.000" << "-00.000";
        QTest::newRow("minus widest one digit") << "  -9.999" << "-09.999";
        QTest::newRow("minus ten") << " -10.000" << "-10.000";
        QTest::newRow("minus widest two digits") << " -99.999" << "-99.999";
        QTest::newRow("minus three digits") << "-100.000" << "-100.000";
        QTest::newRow("below the range") << "-241.000" << "-241.000";
    }

    void printsTemperaturesWithTheirSign()
    {
        QFETCH(QString, edit);
        QFETCH(QString, printed);
        QCOMPARE(TForm1::PrintedTemperature(edit), printed);
    }

    void printsTheMinimumAsTheWindowShowsIt()
    {
        Calculate("-5", "50");
        RecordingCanvas canvas;
        form->PrintReport(canvas);
        const QString line = QStringLiteral("Tmin = -05.000\u00B0C, Pt-100 resistance =") + form->Pt100_min->text() +
                             QStringLiteral(" Ohm");
        const auto printed = std::find_if(canvas.pieces.cbegin(), canvas.pieces.cend(), [](const auto& piece) {
            return piece.text.startsWith(QStringLiteral("Tmin = "));
        });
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
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(dotsPerInch);
        PrinterCanvas canvas(printer);
        for (const int points : {10, 12, 14}) {
            for (const FontStyles style : {FontStyles(Regular), FontStyles(Italic), Heading, Bold | Underline}) {
                canvas.SetFont(points, style);
                const QFontInfo face(QFont(ReportFace(points, style), &printer));
                QVERIFY2(face.fixedPitch(), qPrintable(face.family()));
                QCOMPARE(face.pixelSize(), qRound(points * dotsPerInch / PointsPerInch));
                const int narrow = canvas.TextExtent(QStringLiteral("i")).width();
                QCOMPARE(canvas.TextExtent(QStringLiteral("W")).width(), narrow);
                const int tenNarrow = canvas.TextExtent(QString(10, QLatin1Char('i'))).width();
                QCOMPARE(canvas.TextExtent(QString(10, QLatin1Char('W'))).width(), tenNarrow);
                QCOMPARE(canvas.TextExtent(QStringLiteral(" Tarvelle ")).width(), tenNarrow);
            }
        }
    }

    // The text hangs from the point given, and an underline runs under the
    // blanks at either end as well.
    void drawsTextFromItsTopLeftUnderlinedEdgeToEdge()
    {
        constexpr int dotsPerMetre = 23622;  // 600 dpi
        constexpr FontStyles title = Bold | Underline;
        QImage page(800, 300, QImage::Format_RGB32);
        page.setDotsPerMeterX(dotsPerMetre);
        page.setDotsPerMeterY(dotsPerMetre);
        page.fill(Qt::white);
        PrinterCanvas canvas(page);
        canvas.SetFont(14, title);
        const QPoint at{50, 20};
        const QString text = QStringLiteral(" W ");
        canvas.TextOut(at, text);
        QPainter painter(&page);
        canvas.Draw(painter);
        painter.end();

        const QFontMetrics metrics(ReportFace(14, title), &page);
        const int capTop = at.y() + metrics.ascent() - metrics.capHeight();
        QVERIFY(qAbs(TopInkRow(page) - capTop) <= 2);
        const int underline = at.y() + metrics.ascent() + metrics.underlinePos();
        const auto [left, right] = InkColumns(page, underline, underline + metrics.lineWidth());
        QVERIFY(qAbs(left - at.x()) <= 1);
        QVERIFY(qAbs(right - (at.x() + canvas.TextExtent(text).width())) <= 3);
    }
};

QTEST_MAIN(ReportLayoutTest)
#include "report_layout_test.moc"
