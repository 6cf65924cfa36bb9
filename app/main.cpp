#include <QApplication>

#include <cstdlib>

#include "ClassicStyle.h"
#include "Desktop.h"
#include "FirstPaint.h"
#include "Unit1.h"
#include "Unit2.h"

int main(int argc, char* argv[])
{
    if (!CanOpenWindow(argc, argv))
        return EXIT_FAILURE;
    QApplication application(argc, argv);
    // The windows are laid out in fixed pixels: one style for every desktop,
    // whose frames and indicators leave the text its room.
    QApplication::setStyle(new ClassicStyle);
    IntroduceToDesktop();
    // Form2 holds Form1 and watches its events: made after it, destroyed first.
    TForm1 Form1;
    TForm2 Form2(Form1);
    Form1.AboutWindow = &Form2;
    Form1.show();
    QuitAfterFirstPaintIfAsked(Form1);
    return application.exec();
}
