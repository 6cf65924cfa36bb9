#include "Desktop.h"

#include <QDir>
#include <QFontDatabase>

// The page is the display: a browser that runs the program has one.
bool CanOpenWindow(int, const char* const[]) { return true; }

// A browser lends the page none of the system's faces: the window's and the
// report's travel with the program (the faces resource), cut to the characters they
// show.
void IntroduceToDesktop()
{
    const QDir faces(QStringLiteral(":/faces"));
    for (const QString& face : faces.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(faces.filePath(face));
}
