#include "stationtexts.h"

#include "bandtable.h"
#include "stationrecord.h"

#include <QCoreApplication>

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

} // namespace StationTexts
