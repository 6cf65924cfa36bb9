#pragma once
// What each platform's print test shares: the window made ready to print,
// and the test where no printer can be found, which its program runs when
// started with --without-printer.
#include <QApplication>
#include <QObject>
#include <QtTest>

#include <memory>
#include <vector>

class TForm1;

// The main window shown, with 0 … 100 °C calculated and Print enabled.
[[nodiscard]] bool ShowReadyToPrint(std::unique_ptr<TForm1>& form);

// Where no printer can be found, Print refuses with the error box before
// any print dialog opens, and leaves the program as it was. CUPS_SERVER
// names a scheduler nobody serves.
class NoPrinterTest : public QObject {
    Q_OBJECT

private slots:
    void refusesBeforeAnyDialog();
};

// Runs PrintTest, or NoPrinterTest when the first argument is
// --without-printer.
template <typename PrintTest>
int RunPrintTest(int argc, char* argv[])
{
    std::vector<char*> arguments(argv, argv + argc);
    const bool withoutPrinter = argc > 1 && QByteArrayView("--without-printer") == argv[1];
    if (withoutPrinter)
        arguments.erase(arguments.begin() + 1);
    int count = static_cast<int>(arguments.size());
    QApplication application(count, arguments.data());
    if (withoutPrinter) {
        NoPrinterTest test;
        return QTest::qExec(&test, count, arguments.data());
    }
    PrintTest test;
    return QTest::qExec(&test, count, arguments.data());
}
