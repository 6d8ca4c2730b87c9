#pragma once

#include <QString>

// The target area in words for a code of the schedule's target column. With withDirection
// a code that is a direction letter followed by a known code reads as both ("SAm" is
// "South America"). Unreadable codes give "Unknown" and a warning line.
QString targetAreaName(const QString &code, bool withDirection);
// The same for the raw bytes of a schedule line, without building a string when it is known.
const QString &targetAreaName(QLatin1String code, bool withDirection);

// "East ", "North ", "South ", "West " or "Central " for the code's first letter, else empty.
QString directionPrefix(const QString &code);
