#pragma once

#include <QString>

class CodeWarnings;

// The schedule data set's country codes (ITU style: "B" Brazil, "CHN" China, "XUU"
// Unidentified) in English words. The codes and names are the bundled country-codes.tsv.

// The name of the country, or nullptr when the code is not one of the table's.
const QString *countryName(QLatin1String code);
const QString *countryName(QStringView code);

// The country column in words: the name; the code itself, as written, when the table has no
// name for it (noted as "Unknown country code"); empty when the column is.
QString homeCountryName(QLatin1String code, CodeWarnings *warnings);
QString homeCountryName(QStringView code, CodeWarnings *warnings);

// The remarks column (trimmed) as the transmitter site. "/ABC" says the transmission is
// relayed by a transmitter in country ABC ("relayed from Oman"), "/ABC-x" also names the site
// ("relayed from Oman (a)"); anything else, such as a site code alone, stays as written.
QString transmitterSite(QLatin1String remark, CodeWarnings *warnings);
QString transmitterSite(QStringView remark, CodeWarnings *warnings);
