#include <QApplication>

#include <cstdlib>
#include <exception>

#include "ClassicStyle.h"
#include "Desktop.h"
#include "FirstPaint.h"
#include "MessageBoxes.h"
#include "Unit1.h"
#include "Unit2.h"

namespace {

// The two windows, shown until the main one is closed.
int RunWindows()
{
    // Form2 holds Form1 and watches its events: made after it, destroyed first.
    TForm1 Form1;
    TForm2 Form2(Form1);
    Form1.AboutWindow = &Form2;
    Form1.show();
    QuitAfterFirstPaintIfAsked(Form1);
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    if (!CanOpenWindow(argc, argv))
        return EXIT_FAILURE;
    QApplication application(argc, argv);
    // The windows are laid out in fixed pixels: one style for every desktop,
    // whose frames and indicators leave the text its room.
    QApplication::setStyle(new ClassicStyle);
    IntroduceToDesktop();
    try {
        return RunWindows();
    } catch (const std::exception& failure) {
        // The windows could not be made, for one because this Qt cannot read
        // their pictures: said in the program's error box, not by aborting.
        ShowErrorBox(QString::fromLocal8Bit(failure.what()));
        return EXIT_FAILURE;
    }
}
