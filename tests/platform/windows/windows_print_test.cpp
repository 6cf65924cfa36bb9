// Printing as a Windows user prints: Print pressed in the real window and
// the system's print dialog accepted as it opened, so the page goes through
// Windows' own print path to the printer Windows offers by default. ctest
// runs it through print-through-wine, which reads the pages back from the
// print system's queue. Started with --without-printer, where Windows lists
// no printer, the program must refuse before any dialog.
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

#include "FormDriver.h"
#include "PrintTests.h"
#include "PrintDialogRunner.h"

namespace {

// What the dialog offered as it opened, if it opened at all, and how the
// user answers it.
struct OfferedDialog {
    bool opened = false;
    QString printer;
    int copies = 0;
};
OfferedDialog Offered;
int Answer = QDialog::Accepted;

int AnswerAsOffered(QPrintDialog& dialog)
{
    Offered = {true, dialog.printer()->printerName(), dialog.printer()->copyCount()};
    return Answer;
}

} // namespace

// Prints one page, which print-through-wine reads back.
class WindowsPrintTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;
    QString defaultPrinter;

    void PressPrint(int answer)
    {
        Offered = {};
        Answer = answer;
        const SeenBox box = BoxShownBy([this] { QTest::mouseClick(form->Print, Qt::LeftButton); });
        QVERIFY2(!box.seen, qPrintable(box.text));
        QVERIFY(Offered.opened);
        QVERIFY(form->Print->isEnabled());
    }

private slots:
    void initTestCase()
    {
        RunPrintDialog = AnswerAsOffered;
        defaultPrinter = QPrinterInfo::defaultPrinterName();
        QVERIFY2(!defaultPrinter.isEmpty(), "No default printer: run through ctest, which starts the print system");
    }

    void init() { QVERIFY(ShowReadyToPrint(form)); }

    void cleanup() { form.reset(); }

    void printsTheReportOnTheDefaultPrinter()
    {
        PressPrint(QDialog::Accepted);
        QCOMPARE(Offered.printer, defaultPrinter);
        QCOMPARE(Offered.copies, 1);
    }

    // A cancelled dialog prints nothing and leaves the printer as it was.
    void cancellingPrintsNothing()
    {
        for (int press = 0; press < 2; ++press) {
            PressPrint(QDialog::Rejected);
            QCOMPARE(Offered.printer, defaultPrinter);
            QCOMPARE(Offered.copies, 1);
        }
    }
};

int main(int argc, char* argv[]) { return RunPrintTest<WindowsPrintTest>(argc, argv); }

#include "windows_print_test.moc"
