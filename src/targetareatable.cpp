/*
 * Turns a schedule's target-area code into words. targetAreaName first looks the whole code up in
 * the table of known codes. Failing that, and only when asked, it reads the first letter as a
 * direction through directionPrefix and looks the rest up once more, this time without that
 * option. A known code gives a string from a shared array built on first use; anything else logs a
 * warning and gives one shared "Unknown" string.
 */
#include "targetareatable.h"

#include <QDebug>

namespace {

struct Area {
    const char *code;
    const char *text;
};

// Matching is exact and case-sensitive, so "EU" does not find "Eu". Whole codes are tried before
// any direction split, so "SEA" reads as South East Asia.
constexpr Area areas[] = {
    {"Af", "Africa"},
    {"Am", "America"},
    {"As", "Asia"},
    {"Car", "Caribbean, Gulf of Mexico, Florida Waters"},
    {"Cau", "Caucasus"},
    {"CNA", "Central North America"},
    {"ENA", "Eastern North America"},
    {"ENE", "East-northeast"},
    {"ESE", "East-southeast"},
    {"Eu", "Europe (often including North Africa/Middle East)"},
    {"FE", "Far East"},
    {"Glo", "Global"},
    {"In", "Indian subcontinent"},
    {"LAm", "Latin America"},
    {"ME", "Middle East"},
    {"NAO", "North Atlantic Ocean"},
    {"NE", "Northeast"},
    {"NNE", "North-northeast"},
    {"NNW", "North-northwest"},
    {"NW", "Northwest"},
    {"Oc", "Oceania (Australia, New Zealand, Pacific Ocean)"},
    {"SAO", "South Atlantic Ocean"},
    {"SE", "Southeast"},
    {"SEA", "South East Asia"},
    {"SEE", "South East Europe"},
    {"Sib", "Siberia"},
    {"SSE", "South-southeast"},
    {"SSW", "South-southwest"},
    {"SW", "Southwest"},
    {"Tib", "Tibet"},
    {"WIO", "Western Indian Ocean"},
    {"WNA", "Western North America"},
    {"WNW", "West-northwest"},
    {"WSW", "West-southwest"},
};
constexpr int areaCount = int(sizeof(areas) / sizeof(areas[0]));

struct Direction {
    char letter;
    const char *prefix;
};

// 'C' takes part in the same split as the compass letters: "CAf" reads as "Central Africa".
constexpr Direction directions[] = {
    {'E', "East "}, {'N', "North "}, {'S', "South "}, {'W', "West "}, {'C', "Central "},
};

// Texts made once, so that the records share them.
const QString *areaTexts()
{
    // The lambda runs once, on the first call; the array is indexed like areas, so areaTexts()[i]
    // is the text of areas[i].
    static const QString *texts = [] {
        auto *strings = new QString[areaCount];
        for (int i = 0; i < areaCount; ++i)
            strings[i] = QString::fromLatin1(areas[i].text);
        return strings;
    }();
    return texts;
}

const QString &unknownText()
{
    static const QString unknown = QStringLiteral("Unknown");
    return unknown;
}

} // namespace

QString directionPrefix(const QString &code)
{
    if (code.isEmpty())
        return QString();
    const QChar first = code.at(0);
    for (const Direction &direction : directions) {
        if (first == QLatin1Char(direction.letter))
            return QString::fromLatin1(direction.prefix);
    }
    return QString();
}

QString targetAreaName(const QString &code, bool withDirection)
{
    for (int i = 0; i < areaCount; ++i) {
        if (code == QLatin1String(areas[i].code))
            return areaTexts()[i];
    }
    if (withDirection) {
        const QString prefix = directionPrefix(code);
        if (!prefix.isEmpty() && code.size() > 1) {
            // Only one letter is ever peeled off: "SSAm" tries "SAm" with withDirection false,
            // finds nothing and gives Unknown. The inner call also logs its own warning, so such a
            // code warns twice.
            const QString rest = targetAreaName(code.mid(1), false);
            if (rest != unknownText())
                return prefix + rest;
        }
    }
    qWarning() << "Unknown target area" << code;
    return unknownText();
}
