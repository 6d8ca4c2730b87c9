#include "stationtexts.h"

#include "bandtable.h"
#include "stationrecord.h"
#include "transmittersites.h"

#include <QCoreApplication>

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

} // namespace StationTexts
