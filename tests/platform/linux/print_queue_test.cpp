// Printing as a user prints: Print pressed in the real window, the print
// dialog answered, and the page read back from the PDF file a CUPS queue
// made of it (ctest starts the tests' own scheduler with two such queues,
// tests/printing/print-system). Started with --without-printer, the program
// instead finds no printer at all.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QtTest>

#include <functional>
#include <memory>

#include "FormDriver.h"
#include "PrintTests.h"
#include "PrintedPages.h"

using namespace printed_pages;

namespace {

// What the print dialog showed when it opened.
struct SeenDialog {
    QStringList printers;
    QString printer;
    int copies = 0;
    bool pageRangeHeld = false;
    bool seen = false;
};

template <typename Widget>
Widget* Part(QPrintDialog& dialog, const char* name)
{
    auto* part = dialog.findChild<Widget*>(QLatin1String(name));
    if (!part)
        qFatal("The print dialog has no %s", name);
    return part;
}

// The report has one page: the page range box shows only that, greyed,
// and offers neither the selection nor the current page.
bool PageRangeHeld(QPrintDialog& dialog)
{
    const auto* from = Part<QSpinBox>(dialog, "from");
    const auto* to = Part<QSpinBox>(dialog, "to");
    return !Part<QWidget>(dialog, "gbPrintRange")->isEnabled() && from->maximum() == 1 && to->maximum() == 1 &&
           Part<QWidget>(dialog, "printSelection")->isHidden() && Part<QWidget>(dialog, "printCurrentPage")->isHidden();
}

QStringList Items(const QComboBox& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.itemText(i);
    return items;
}

// Runs `answer` on the print dialog the program opens and records what the
// dialog offered; `answer` must close it.
class PrintDialogWatcher {
public:
    explicit PrintDialogWatcher(std::function<void(QPrintDialog&)> answer)
        : watcher_([this, answer = std::move(answer)](QPrintDialog& dialog) {
              const auto* printers = Part<QComboBox>(dialog, "printers");
              seen_ = {Items(*printers), printers->currentText(), Part<QSpinBox>(dialog, "copies")->value(),
                       PageRangeHeld(dialog), true};
              answer(dialog);
          })
    {
    }

    const SeenDialog& seen() const { return seen_; }

private:
    SeenDialog seen_;
    ModalWatcher<QPrintDialog> watcher_;
};

std::function<void(QPrintDialog&)> Choose(const QString& printer, int copies, bool accept)
{
    return [=](QPrintDialog& dialog) {
        Part<QComboBox>(dialog, "printers")->setCurrentText(printer);
        Part<QSpinBox>(dialog, "copies")->setValue(copies);
        if (accept)
            dialog.accept();
        else
            dialog.reject();
    };
}

void Accept(QPrintDialog& dialog) { dialog.accept(); }
void Cancel(QPrintDialog& dialog) { dialog.reject(); }

} // namespace

class PrintQueueTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;
    QString defaultPrinter;
    QString sparePrinter;
    QString folder;

    SeenDialog PressPrint(std::function<void(QPrintDialog&)> answer)
    {
        PrintDialogWatcher watcher(std::move(answer));
        QTest::mouseClick(form->Print, Qt::LeftButton);
        return watcher.seen();
    }

    QStringList Queues() const { return {defaultPrinter, sparePrinter}; }

    QStringList NewPdfFiles(const QStringList& before) { return printed_pages::NewPdfFiles(Queues(), folder, before); }

    QString PrintedPage(const QStringList& before) { return printed_pages::PrintedPage(Queues(), folder, before); }

private slots:
    void initTestCase()
    {
        defaultPrinter = QPrinterInfo::defaultPrinterName();
        QVERIFY2(!defaultPrinter.isEmpty(), "No default printer: run through ctest, which starts the print system");
        folder = OutputFolder(defaultPrinter);
        QVERIFY2(QDir(folder).exists(), qPrintable("No PDF folder for " + defaultPrinter));
        for (const QString& printer : QPrinterInfo::availablePrinterNames())
            if (printer != defaultPrinter && OutputFolder(printer) == folder)
                sparePrinter = printer;
        QVERIFY2(!sparePrinter.isEmpty(), "No second PDF printer: run through ctest, which starts the print system");
        QVERIFY(JobsEnded(Queues()));
    }

    void init() { QVERIFY(ShowReadyToPrint(form)); }

    void cleanup() { form.reset(); }

    void printsTheReportOnTheDefaultPrinter()
    {
        const QStringList before = PdfFiles(folder);
        const SeenDialog dialog = PressPrint(Accept);
        QVERIFY(dialog.seen);
        // Printers only: no printing to a file.
        QCOMPARE(dialog.printers, QPrinterInfo::availablePrinterNames());
        QCOMPARE(dialog.printer, defaultPrinter);
        QCOMPARE(dialog.copies, 1);
        QVERIFY(dialog.pageRangeHeld);
        QVERIFY(form->Print->isEnabled());

        const QString page = PrintedPage(before);
        const QString differs = ReportOf0To100Differs(page);
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

    void cancellingLeavesThePrinterAsItWas()
    {
        const QStringList before = PdfFiles(folder);
        QVERIFY(PressPrint(Choose(sparePrinter, 3, false)).seen);
        const SeenDialog again = PressPrint(Cancel);
        QCOMPARE(again.printer, defaultPrinter);
        QCOMPARE(again.copies, 1);
        QCOMPARE(NewPdfFiles(before), QStringList());
        QVERIFY(form->Print->isEnabled());
    }

    void opensOnTheLastChosenPrinter()
    {
        const QStringList before = PdfFiles(folder);
        QVERIFY(PressPrint(Choose(sparePrinter, 2, true)).seen);
        QVERIFY(PrintedPage(before).contains(QStringLiteral("Rgain =  78.700  Ohm (0.68%)")));
        const SeenDialog again = PressPrint(Cancel);
        QCOMPARE(again.printer, sparePrinter);
        QCOMPARE(again.copies, 2);
    }

    // A printer that cannot take the document ends the command with the
    // error box, and the next Print works.
    void reportsAPrinterThatCannotBeOpened()
    {
        const QByteArray temporaryFolder = qgetenv("TMPDIR");
        const QStringList before = PdfFiles(folder);
        SeenBox box;
        {
            // CUPS spools the document in a temporary file first.
            qputenv("TMPDIR", "/nonexistent/tarvelle");
            const auto restore = qScopeGuard([&] {
                if (temporaryFolder.isNull())
                    qunsetenv("TMPDIR");
                else
                    qputenv("TMPDIR", temporaryFolder);
            });
            box = BoxShownBy([this] { PressPrint(Accept); });
        }
        QVERIFY(box.seen);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.text, QStringLiteral("The printer '%1' cannot be opened.").arg(defaultPrinter));
        QVERIFY(form->Print->isEnabled());
        QCOMPARE(NewPdfFiles(before), QStringList());

        QVERIFY(PressPrint(Accept).seen);
        QVERIFY(PrintedPage(before).contains(QStringLiteral("Rgain =  78.169  Ohm")));
    }
};

int main(int argc, char* argv[]) { return RunPrintTest<PrintQueueTest>(argc, argv); }

#include "print_queue_test.moc"
