#pragma once

#include <QString>

#include "ProgramVersion.h"

// Who makes Tarvelle, as the title bar, the About window and the printed
// report name it.
namespace Maker {
inline const QString Notice = QStringLiteral("Copyright \u00A9 ") + QLatin1String(ProgramCopyrightYear) +
                              QStringLiteral(" Tarvelle developers");
inline const QString WebAddress = QStringLiteral("tarvelle.test");
inline const QString ContactAddress = QStringLiteral("info@tarvelle.test");
inline const QString ReleaseDate = QLatin1String(ProgramReleaseDate);
} // namespace Maker
