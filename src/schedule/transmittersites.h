#pragma once

#include <QString>

#include <cmath>

class CodeWarnings;

// A transmitter site of the schedule data set's list: where a transmission is sent from.
struct TransmitterSite {
    QString countryCode; // the host country, ITU style ("OMA")
    QString code;        // "a"; empty for the country's only or default site
    QString name;        // "A'Seela"
    double latitude = std::nan("");
    double longitude = std::nan("");
    int index = -1; // its place in the list, [0, count()), for tables kept per site

    // A few sites of the list are named without coordinates.
    bool hasPosition() const { return !std::isnan(latitude) && !std::isnan(longitude); }
    // The site as a row names it: "A'Seela, Oman".
    QString text() const;
};

// The bundled transmitter-sites.tsv, read the first time a site is asked for, so that a
// start without a schedule never pays for it.
namespace TransmitterSites {

// The site with exactly this code in this country, or nullptr.
const TransmitterSite *find(QStringView countryCode, QStringView siteCode);

// Where a line is sent from, by the data set's rules: a plain site code is a site of the
// station's own country, "/ABC-x" site x of country ABC, "/ABC" country ABC's only or
// default site. nullptr when no site is given, when "/ABC" leaves the choice open (a country
// of several sites and no default) or when the code is not in the list; the last is noted as
// "Unknown transmitter site" with the code as "ABC-x".
const TransmitterSite *resolve(QStringView homeCountryCode, QStringView relayCountryCode,
                               QStringView siteCode, CodeWarnings *warnings);

// How many sites the list holds.
int count();
// The site at a place of the list, [0, count()).
const TransmitterSite &at(int index);

} // namespace TransmitterSites
