// Printing as a Windows user prints: Print pressed in the real window, the
// system's print dialog accepted as it opened, and the page sent through
// Windows' own print path (Qt's Windows print engine and the printer driver)
// to the printer Windows offers by default. Under Wine that printer is a
// queue of the print system (tests/printing/print-system), whose PDF file of
// the page is read back. Started with --without-printer, where Windows
// lists no printer, the program must refuse before any dialog.
//
// The system's dialog takes no clicks from a test; it is answered through
// RunPrintDialog, as a user who presses OK at once answers it.
#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "BothWindows.h"
#include "FormDriver.h"
#include "PrintDialogRunner.h"
#include "PrintedPages.h"

using namespace printed_pages;

namespace {

const QByteArray WithoutPrinterFlag = "--without-printer";

// What the dialog offered as it opened, if it opened at all.
struct OfferedDialog {
    bool opened = false;
    QString printer;
    int copies = 0;
};
OfferedDialog Offered;

int AcceptAsOffered(QPrintDialog& dialog)
{
    Offered = {true, dialog.printer()->printerName(), dialog.printer()->copyCount()};
    return QDialog::Accepted;
}

} // namespace

class WindowsPrintTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;
    QString defaultPrinter;
    QString folder;

    QStringList Queues() const { return QPrinterInfo::availablePrinterNames(); }

private slots:
    void initTestCase()
    {
        RunPrintDialog = AcceptAsOffered;
        defaultPrinter = QPrinterInfo::defaultPrinterName();
        QVERIFY2(!defaultPrinter.isEmpty(), "No default printer: run through ctest, which starts the print system");
        folder = OutputFolder(defaultPrinter);
        QVERIFY2(QDir(folder).exists(), qPrintable("No PDF folder for " + defaultPrinter + ": " + folder));
        QVERIFY(JobsEnded(Queues()));
    }

    void init()
    {
        Offered = {};
        QVERIFY(ShowMainWindow(form));
        QVERIFY(!FormDriver(*form).CalculateRange("0", "100").seen);
        QVERIFY(form->Print->isEnabled());
    }

    void cleanup() { form.reset(); }

    void printsTheReportOnTheDefaultPrinter()
    {
        const QStringList before = PdfFiles(folder);
        const SeenBox box = BoxShownBy([this] { QTest::mouseClick(form->Print, Qt::LeftButton); });
        QVERIFY2(!box.seen, qPrintable(box.text));
        QVERIFY(Offered.opened);
        QCOMPARE(Offered.printer, defaultPrinter);
        QCOMPARE(Offered.copies, 1);
        QVERIFY(form->Print->isEnabled());

        const QString differs = ReportOf0To100Differs(PrintedPage(Queues(), folder, before));
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

    // The next Print offers the printer and settings of the last one.
    void printsAgainOnTheSamePrinter()
    {
        const QStringList before = PdfFiles(folder);
        for (int press = 0; press < 2; ++press) {
            QVERIFY(!BoxShownBy([this] { QTest::mouseClick(form->Print, Qt::LeftButton); }).seen);
            QCOMPARE(Offered.printer, defaultPrinter);
        }
        const QStringList made = NewPdfFiles(Queues(), folder, before);
        for (const QString& file : made)
            QFile::remove(QDir(folder).filePath(file));
        QCOMPARE(made.size(), 2);
    }
};

class NoPrinterTest : public QObject {
    Q_OBJECT

private slots:
    void refusesBeforeAnyDialog()
    {
        RunPrintDialog = AcceptAsOffered;
        QVERIFY(QPrinterInfo::availablePrinters().isEmpty());
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QVERIFY(!FormDriver(form).CalculateRange("0", "100").seen);
        // Twice: the refusal leaves the program as it was.
        for (int press = 0; press < 2; ++press) {
            const SeenBox box = BoxShownBy([&] { QTest::mouseClick(form.Print, Qt::LeftButton); });
            QVERIFY(!Offered.opened);
            QVERIFY(box.seen);
            QCOMPARE(box.icon, QMessageBox::Critical);
            QCOMPARE(box.text, QStringLiteral("There is no printer installed to print the results on."));
            QVERIFY(form.Print->isEnabled());
        }
    }
};

int main(int argc, char* argv[])
{
    std::vector<char*> arguments(argv, argv + argc);
    const bool withoutPrinter = argc > 1 && WithoutPrinterFlag == argv[1];
    if (withoutPrinter)
        arguments.erase(arguments.begin() + 1);
    int count = static_cast<int>(arguments.size());
    QApplication application(count, arguments.data());
    QTEST_SET_MAIN_SOURCE_PATH
    if (withoutPrinter) {
        NoPrinterTest test;
        return QTest::qExec(&test, count, arguments.data());
    }
    WindowsPrintTest test;
    return QTest::qExec(&test, count, arguments.data());
}

#include "windows_print_test.moc"
