#include <QApplication>

#include "Unit1.h"
#include "Unit2.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    TForm1 Form1;
    TForm2 Form2(Form1);
    Form1.AboutWindow = &Form2;
    Form1.show();
    return application.exec();
}
