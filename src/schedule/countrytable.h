#pragma once

#include <QString>

class CodeWarnings;

// The schedule data set's country codes (ITU style: "B" Brazil, "CHN" China, "XUU"
// Unidentified) in English words. The codes and names are the bundled country-codes.tsv.

// The name of the country, or nullptr when the code is not one of the table's.
const QString *countryName(QLatin1String code);
const QString *countryName(QStringView code);

// A country code in words, as a row shows it: the name; the code itself, as written, when the
// table has no name for it (noted as "Unknown country code"); empty when the code is.
QString countryNameOrCode(QLatin1String code, CodeWarnings *warnings);
QString countryNameOrCode(QStringView code, CodeWarnings *warnings);
