#include <QApplication>

#include <cstdlib>
#include <exception>
#include <memory>

#include "ClassicStyle.h"
#include "Desktop.h"
#include "FirstPaint.h"
#include "MessageBoxes.h"
#include "Unit1.h"
#include "Unit2.h"

namespace {

// The two windows, shown until the main one is closed. They live on the
// heap: in a browser exec() leaves this function at once, by unwinding its
// stack, and the page's event loop goes on with the windows.
int RunWindows()
{
    // Form2 holds Form1 and watches its events: made after it, destroyed first.
    auto Form1 = std::make_unique<TForm1>();
    auto Form2 = std::make_unique<TForm2>(*Form1);
    Form1->AboutWindow = Form2.get();
    // Normal, not full screen as a browser's Qt would show a first window.
    Form1->showNormal();
    QuitAfterFirstPaintIfAsked(*Form1);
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
        // A page's box does not wait to be closed: the page's event loop
        // keeps it up, as exec() leaves main() only by unwinding there.
        if (QApplication::activeModalWidget())
            QApplication::exec();
        return EXIT_FAILURE;
    }
}
