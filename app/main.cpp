#include <QApplication>

#include "FirstPaint.h"
#include "Unit1.h"
#include "Unit2.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Desktops match the window to its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tarvelle.Tarvelle"));
    TForm1 Form1;
    TForm2 Form2(Form1);
    Form1.AboutWindow = &Form2;
    Form1.show();
    QuitAfterFirstPaintIfAsked(Form1);
    return application.exec();
}
