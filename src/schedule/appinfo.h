#pragma once

#include <QDir>
#include <QStandardPaths>
#include <QString>

// Names, versions and web addresses that the whole application agrees on.
namespace AppInfo {

inline QString organisationName() {
    return QStringLiteral("VOSTREL");
}
// Under the reserved .example top-level domain: the maker owns no public domain.
inline QString organisationDomain() {
    return QStringLiteral("vostrel.example");
}
inline QString applicationName() {
    return QStringLiteral("Kelvara");
}
inline QString version() {
    return QStringLiteral("1.4");
}
inline QString buildYear() {
    return QStringLiteral("2022");
}

// A page on the maker's web host, which serves the product page, the download page and the
// version document; like the organisation domain it lies under the reserved .example domain.
inline QString makerPage(const char *path) {
    return QStringLiteral("https://www.vostrel.example") + QLatin1String(path);
}
inline QString productPageUrl() {
    return makerPage("/kelvara");
}
inline QString downloadPageUrl() {
    return makerPage("/download/kelvara");
}
inline QString versionDocumentUrl() {
    return makerPage("/repository/kelvara_current_version.json");
}

// The schedule provider: plain HTTP, the season files live under /dx/.
inline QString scheduleUrlHead() {
    return QStringLiteral("http://www.eibispace.de/dx/");
}

// Where the stored schedule lives: eibi.csv in the user's application-data folder. The
// application's names must be set before, as start-up does.
inline QString storedSchedulePath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QDir::separator() +
           QStringLiteral("eibi.csv");
}

} // namespace AppInfo
