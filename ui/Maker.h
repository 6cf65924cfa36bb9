#pragma once

#include <QString>

// Who makes Tarvelle, as the title bar, the About window and the printed
// report name it.
namespace Maker {
inline const QString Notice = QStringLiteral("\u00A9 2026 The Tarvelle developers");
inline const QString WebAddress = QStringLiteral("tarvelle.example.org");
inline const QString ContactAddress = QStringLiteral("support@tarvelle.example.org");
inline const QString ReleaseDate = QStringLiteral("14 December 2026");
} // namespace Maker
