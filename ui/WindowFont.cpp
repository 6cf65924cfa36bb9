#include "WindowFont.h"

#include <QApplication>
#include <QFontInfo>
#include <QStringList>

namespace {

// Faces whose every character is as wide as Arial's. Nimbus Sans has the
// widths too, but its taller line spacing pushes the two-line column
// headings into the edits below them.
const QStringList ArialMetricFamilies{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                      QStringLiteral("Arimo")};

} // namespace

QFont ArialMetricFont(int pixels)
{
    QFont face = QApplication::font();
    face.setFamilies(ArialMetricFamilies + QStringList{face.family()});
    face.setPixelSize(pixels);
    return face;
}

bool HasArialMetrics(const QFont& font)
{
    // Qt names a family found at more than one foundry as "Family [foundry]".
    const QString family = QFontInfo(font).family().section(QStringLiteral(" ["), 0, 0);
    return ArialMetricFamilies.contains(family);
}
