/*
 * Checks that Print, with no printer installed, is refused by an error box before a print dialog
 * opens. The test hooks RunPrintDialog so that a call would set DialogOpened, calculates a result
 * to enable Print, then clicks it twice. ShowReadyToPrint brings a window to that same enabled
 * state.
 */
#include "PrintTests.h"

#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>

#include "BothWindows.h"
#include "FormDriver.h"
#include "PrintDialogRunner.h"

namespace {

bool DialogOpened = false;

int NoteAndCancel(QPrintDialog&)
{
    DialogOpened = true;
    return QDialog::Rejected;
}

} // namespace

bool ShowReadyToPrint(std::unique_ptr<TForm1>& form)
{
    return ShowMainWindow(form) && !FormDriver(*form).CalculateRange("0", "100").seen && form->Print->isEnabled();
}

void NoPrinterTest::refusesBeforeAnyDialog()
{
    RunPrintDialog = NoteAndCancel;
    // The test means something only while this holds, since an installed printer would take away
    // the reason to refuse.
    QVERIFY(QPrinterInfo::availablePrinters().isEmpty());
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(!BoxShownBy([&] { FormDriver(form).PressCalculate(); }).seen);
    // Twice: the refusal leaves the program as it was.
    for (int press = 0; press < 2; ++press) {
        const SeenBox box = BoxShownBy([&] { QTest::mouseClick(form.Print, Qt::LeftButton); });
        QVERIFY(!DialogOpened);
        QVERIFY(box.seen);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.text, QStringLiteral("There is no printer installed to print the results on."));
        QVERIFY(form.Print->isEnabled());
    }
}

// The meta-object code compiled with this file, whose headers it shares.
#include "moc_PrintTests.cpp"
