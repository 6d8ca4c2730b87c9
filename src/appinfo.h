#pragma once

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

// The maker's web host, serving the product page, the download page and the version document.
inline QString makerHost() {
    return QStringLiteral("www.vostrel.example");
}
inline QString productPageUrl() {
    return QStringLiteral("https://") + makerHost() + QStringLiteral("/kelvara");
}
inline QString downloadPageUrl() {
    return QStringLiteral("https://") + makerHost() + QStringLiteral("/download/kelvara");
}
inline QString versionDocumentUrl() {
    return QStringLiteral("https://") + makerHost() +
           QStringLiteral("/repository/kelvara_current_version.json");
}

// The schedule provider: plain HTTP, the season files live under /dx/.
inline QString scheduleUrlHead() {
    return QStringLiteral("http://www.eibispace.de/dx/");
}

} // namespace AppInfo
