#include "stationtexts.h"

#include "bandtable.h"
#include "stationrecord.h"

#include <QCoreApplication>
#include <QDate>

namespace StationTexts {

QString bandName(int bandIndex) {
    return bandIndex == otherBandIndex() ? QCoreApplication::translate("StationTexts", "Other")
                                         : bandLabelAt(bandIndex);
}

QString transmitterSite(const StationRecord &record) {
    if (record.relayCountryCode.isEmpty())
        return record.siteCode;
    QString text =
        QCoreApplication::translate("StationTexts", "relayed from %1").arg(record.relayCountry);
    if (!record.siteCode.isEmpty())
        text += QStringLiteral(" (") + record.siteCode + QLatin1Char(')');
    return text;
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
