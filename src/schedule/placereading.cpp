/*
 * Reads a typed place into latitude and longitude, or into a Problem that says why it is none.
 * read() trims the text, and a leading letter chooses the Maidenhead reader, anything else the
 * two-number reader. Every failure comes through failed(), which leaves both coordinates at 0.
 */
#include "placereading.h"

#include <QRegularExpression>

#include <cmath>

namespace {

PlaceReading failed(PlaceReading::Problem problem) {
    PlaceReading reading;
    reading.problem = problem;
    return reading;
}

// Compared in upper case, so "jo62qm" reads the same as "JO62QM".
bool inRange(QChar c, char first, char last) {
    const ushort unit = c.toUpper().unicode();
    return unit >= ushort(first) && unit <= ushort(last);
}

int offset(QChar c, char first) {
    return c.toUpper().unicode() - ushort(first);
}

PlaceReading readLocator(const QString &text) {
    // A word without a digit ("Berlin") is no locator gone wrong.
    if (!text.contains(QRegularExpression(QStringLiteral("[0-9]"))))
        return failed(PlaceReading::Unreadable);
    // A locator's own characters, whatever its length: a wrong length is told as such only
    // when the text is a locator otherwise.
    if (text.size() != 4 && text.size() != 6) {
        // "JO62q" (five characters) gives LocatorLength, while "Berlin1" fails the shape and gives
        // Unreadable.
        static const QRegularExpression shape(QStringLiteral("^[A-Za-z]{2}[0-9]{2}[A-Za-z]*$"));
        return failed(shape.match(text).hasMatch() ? PlaceReading::LocatorLength
                                                   : PlaceReading::Unreadable);
    }
    // Eighteen fields, A to R, cover 360° of longitude at 20° each and 180° of latitude at 10°
    // each. Two letters beyond R are a field error; anything else is not a locator.
    if (!inRange(text.at(0), 'A', 'R') || !inRange(text.at(1), 'A', 'R'))
        return failed(text.at(0).isLetter() && text.at(1).isLetter() ? PlaceReading::LocatorField
                                                                     : PlaceReading::Unreadable);
    // isDigit() also accepts digits of other scripts, whose code points lie above '9'. The second
    // pair of tests keeps only 0 to 9.
    if (!text.at(2).isDigit() || !text.at(3).isDigit() || text.at(2).unicode() > '9' ||
        text.at(3).unicode() > '9')
        return failed(PlaceReading::LocatorSquare);
    // Field 20° by 10°, square 2° by 1°, subsquare 5' by 2.5'; the middle of the smallest.
    double longitude = -180 + offset(text.at(0), 'A') * 20 + (text.at(2).unicode() - '0') * 2;
    double latitude = -90 + offset(text.at(1), 'A') * 10 + (text.at(3).unicode() - '0');
    if (text.size() == 6) {
        if (!inRange(text.at(4), 'A', 'X') || !inRange(text.at(5), 'A', 'X'))
            return failed(PlaceReading::LocatorSubsquare);
        // Each square splits into 24 by 24 subsquares: 2°/24 is 5' and 1°/24 is 2.5'. Half of one
        // subsquare is added to reach its middle.
        longitude += offset(text.at(4), 'A') * (2.0 / 24) + 1.0 / 24;
        latitude += offset(text.at(5), 'A') * (1.0 / 24) + 0.5 / 24;
    } else {
        // The middle of a square: "JO62" gives a longitude of -180 + 9·20 + 6·2 + 1 = 13 and a
        // latitude of -90 + 14·10 + 2 + 0.5 = 52.5.
        longitude += 1;
        latitude += 0.5;
    }
    PlaceReading reading;
    reading.problem = PlaceReading::None;
    reading.latitude = latitude;
    reading.longitude = longitude;
    return reading;
}

// One coordinate: a number, then perhaps the hemisphere's letter.
bool readCoordinate(const QString &text, const char *hemispheres, double *value) {
    // An optional sign, a number that may start or end with its point, an optional degree sign,
    // then an optional hemisphere letter.
    static const QRegularExpression shape(
        QStringLiteral("^([-+]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+))\\s*°?\\s*([A-Za-z]?)$"));
    const QRegularExpressionMatch match = shape.match(text.trimmed());
    if (!match.hasMatch())
        return false;
    bool ok = false;
    *value = match.captured(1).toDouble(&ok);
    const QString letter = match.captured(2).toUpper();
    if (letter.isEmpty())
        return ok;
    if (letter == QLatin1Char(hemispheres[0]))
        return ok;
    // S or W negates the number, so "10S" gives -10 and "-10S" gives +10. Any other letter makes
    // the coordinate unreadable.
    if (letter == QLatin1Char(hemispheres[1])) {
        *value = -*value;
        return ok;
    }
    return false;
}

PlaceReading readCoordinates(const QString &text) {
    // "52.52, 13.41", "52.52;13.41" and "52.52 13.41" all give two parts. A space before a
    // hemisphere letter also splits, so the letter must touch its number.
    static const QRegularExpression apart(QStringLiteral("\\s*[,;]\\s*|\\s+"));
    const QStringList parts = text.split(apart, Qt::SkipEmptyParts);
    PlaceReading reading;
    if (parts.size() != 2 || !readCoordinate(parts.at(0), "NS", &reading.latitude) ||
        !readCoordinate(parts.at(1), "EW", &reading.longitude))
        return failed(PlaceReading::Unreadable);
    // Latitude is checked first, so "95, 200" reports LatitudeRange.
    if (!(std::fabs(reading.latitude) <= 90))
        return failed(PlaceReading::LatitudeRange);
    if (!(std::fabs(reading.longitude) <= 180))
        return failed(PlaceReading::LongitudeRange);
    reading.problem = PlaceReading::None;
    return reading;
}

} // namespace

PlaceReading PlaceReading::read(const QString &text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return failed(Empty);
    // A place that starts with a letter, such as "Berlin", goes to the locator reader, which finds
    // no digit and calls it Unreadable.
    return trimmed.at(0).isLetter() ? readLocator(trimmed) : readCoordinates(trimmed);
}
