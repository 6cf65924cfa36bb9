// Report printing (in progress).
#include "Unit1.h"

void TForm1::PrintClick() {}
void TForm1::PrintReport(ReportCanvas&) {}
void TForm1::PrintText(int, FontStyles, const QString&) {}
void TForm1::PrintNewLine(int) {}
