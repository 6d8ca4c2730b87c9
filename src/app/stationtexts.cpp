#include "stationtexts.h"

#include "bandtable.h"
#include "stationrecord.h"
#include "transmittersites.h"

#include <QCoreApplication>
#include <QDate>

namespace StationTexts {

QString bandName(int bandIndex) {
    return bandIndex == otherBandIndex() ? QCoreApplication::translate("StationTexts", "Other")
                                         : bandLabelAt(bandIndex);
}

QString transmitterSite(const StationRecord &record) {
    // A site code alone means nothing to a listener: an unknown one leaves the country.
    const QString site = record.site ? record.site->text() : QString();
    if (record.relayCountryCode.isEmpty())
        return site;
    return QCoreApplication::translate("StationTexts", "relayed from %1")
        .arg(site.isEmpty() ? record.relayCountry : site);
}

QLocale locale() {
    const QLocale user;
    return user.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : user;
}

QString number(qint64 value) {
    return locale().toString(value);
}

QString date(const QDate &day) {
    const QLocale user;
    if (user.language() == QLocale::C)
        return day.toString(Qt::ISODate);
    QString format = user.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return user.toString(day, format);
}

} // namespace StationTexts
