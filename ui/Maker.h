#pragma once

#include <QString>

#include "MakerFacts.h"
#include "ProgramVersion.h"

// Who makes Tarvelle, as the title bar, the About window and the printed
// report name it.
namespace Maker {
inline const QString Notice = QStringLiteral("Copyright \u00A9 ") + QLatin1String(ProgramCopyrightYear) +
                              QLatin1Char(' ') + QString::fromUtf8(ProgramCopyrightHolder);
inline const QString WebAddress = QString::fromUtf8(ProgramWebAddress);
inline const QString ContactAddress = QString::fromUtf8(ProgramContactAddress);
inline const QString ReleaseDate = QLatin1String(ProgramReleaseDate);
} // namespace Maker
