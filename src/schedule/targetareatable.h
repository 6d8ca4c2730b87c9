#pragma once

#include <QString>

class CodeWarnings;

// The target area in words for a code of the schedule's target column: an area of the table
// ("Eu"), else a country code ("CHN" is China, "B" Brazil: domestic services), else, with
// withDirection, a direction letter followed by either ("SAm" is "South America"). An empty
// code gives an empty text. Unreadable codes give "Unknown" and a warning: logged at once, or
// noted in warnings when given.
QString targetAreaName(const QString &code, bool withDirection, CodeWarnings *warnings = nullptr);
// The same for the raw bytes of a schedule line.
QString targetAreaName(QLatin1String code, bool withDirection, CodeWarnings *warnings = nullptr);

// "East ", "North ", "South ", "West " or "Central " for the code's first letter, else empty.
QString directionPrefix(const QString &code);
