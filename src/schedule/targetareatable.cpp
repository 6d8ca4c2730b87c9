/*
 * Turns a code from the schedule's target column into words. A code is first looked up among the
 * areas below, then as a country, and then, when direction letters are allowed, as a direction
 * letter followed by an area or a country. An empty code gives an empty text. A code nothing
 * matches is warned about and gives "Unknown". All the area texts, with and without a direction
 * prefix, are built once on first use and shared through references for the rest of the program.
 */
#include "targetareatable.h"

#include <memory>

#include "codewarnings.h"
#include "countrytable.h"
#include "logging.h"
#include "packedcode.h"

namespace {

struct Area {
    const char *code;
    const char *text;
};

// A row's position here is the area's index everywhere else: in the code index built by areaIndex
// and in both arrays of Texts.
constexpr Area areas[] = {
    {"Af", "Africa"},
    {"Am", "America"},
    {"As", "Asia"},
    {"Car", "Caribbean, Gulf of Mexico, Florida Waters"},
    {"Cau", "Caucasus"},
    {"CIS", "Commonwealth of Independent States"},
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
// Derived from the array, so a new row also widens Texts and the index.
constexpr int areaCount = int(sizeof(areas) / sizeof(areas[0]));

struct Direction {
    char letter;
    const char *prefix;
};

// The row order sets the first index of Texts::compounds; "SAm" finds 'S' at 2 and "Am" at 1,
// giving compounds[2][1] = "South America".
constexpr Direction directions[] = {
    {'E', "East "}, {'N', "North "}, {'S', "South "}, {'W', "West "}, {'C', "Central "},
};

constexpr int directionCount = int(sizeof(directions) / sizeof(directions[0]));

// Every text the table can give, made once so that the records share them: the area texts,
// then for each direction letter that letter's prefix before each area text.
struct Texts {
    QString areas[areaCount];
    QString compounds[directionCount][areaCount];
};

// The static is made once, on first call; because the object then lives until exit, areaOrCountry
// can hand out pointers into it.
const Texts &texts() {
    static const std::unique_ptr<const Texts> made = [] {
        auto t = std::make_unique<Texts>();
        for (int i = 0; i < areaCount; ++i) {
            t->areas[i] = QString::fromLatin1(areas[i].text);
            for (int d = 0; d < directionCount; ++d)
                t->compounds[d][i] = QString::fromLatin1(directions[d].prefix) + t->areas[i];
        }
        return t;
    }();
    return *made;
}

template <typename Text> int areaIndex(const Text &code) {
    // Each template instantiation has its own static, so Latin-1 and UTF-16 look-ups each build
    // their own index the first time they run.
    static const PackedCodeIndex index = [] {
        PackedCodeIndex made(8);
        for (int i = 0; i < areaCount; ++i)
            made.insert(packedCode(QLatin1String(areas[i].code)), i);
        return made;
    }();
    // A negative result means the code is not an area; areaOrCountry tests for index >= 0.
    return index.find(packedCode(code));
}

// Matching is case-sensitive: a lowercase 's' is not a direction.
int directionIndex(QChar letter) {
    for (int d = 0; d < directionCount; ++d) {
        if (letter == QLatin1Char(directions[d].letter))
            return d;
    }
    return -1;
}

const QString &unknownText() {
    static const QString unknown = QStringLiteral("Unknown");
    return unknown;
}

const char *const unknownArea = "Unknown target area";

// Two overloads because lookUp calls warnUnknown with whatever text type it was given; the UTF-16
// one converts to a QString only on the logging path.
void warnUnknown(QLatin1String code, CodeWarnings *warnings) {
    if (warnings)
        warnings->note(unknownArea, code);
    else
        warnQuoted(unknownArea, code);
}

void warnUnknown(QStringView code, CodeWarnings *warnings) {
    if (warnings)
        warnings->note(unknownArea, code);
    else
        warnQuoted(unknownArea, code.toString());
}

// An area of the table, else a country: domestic services name their country as the target.
template <typename Text> const QString *areaOrCountry(const Text &code) {
    // Areas win over countries, and whole codes win over splitting: "SEA" gives "South East Asia",
    // never "South " plus "EA".
    const int index = areaIndex(code);
    if (index >= 0)
        return &texts().areas[index];
    return countryName(code);
}

// One look-up for raw bytes and for decoded text alike.
template <typename Text>
QString lookUp(const Text &code, bool withDirection, CodeWarnings *warnings) {
    // No warning is given for an empty code.
    if (code.isEmpty())
        return QString();
    if (const QString *text = areaOrCountry(code))
        return *text;
    // The size check keeps a lone "E" from becoming a direction with an empty rest.
    if (withDirection && code.size() > 1) {
        const int direction = directionIndex(QChar(code.at(0)));
        if (direction >= 0) {
            // mid keeps the text type, so the rest is checked with the same instantiation as the
            // whole code.
            const Text rest = code.mid(1);
            const int restIndex = areaIndex(rest);
            if (restIndex >= 0)
                return texts().compounds[direction][restIndex];
            if (const QString *country = countryName(rest))
                return QLatin1String(directions[direction].prefix) + *country;
            // A failed directed code is noted twice, once for the rest ("Xyz") and once for the
            // whole ("SXyz") below.
            warnUnknown(rest, warnings);
        }
    }
    warnUnknown(code, warnings);
    return unknownText();
}

} // namespace

QString targetAreaName(QLatin1String code, bool withDirection, CodeWarnings *warnings) {
    return lookUp(code, withDirection, warnings);
}

QString targetAreaName(const QString &code, bool withDirection, CodeWarnings *warnings) {
    return lookUp(QStringView(code), withDirection, warnings);
}

// Only the first letter is checked, so "Eu" gives "East " even though "Eu" on its own is Europe.
QString directionPrefix(const QString &code) {
    const int direction = code.isEmpty() ? -1 : directionIndex(code.at(0));
    return direction < 0 ? QString() : QString::fromLatin1(directions[direction].prefix);
}
