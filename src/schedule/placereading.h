#pragma once

#include <QString>

// A place on the earth as the listener types it: a Maidenhead locator of 4 or 6 characters
// ("JO62", "JO62qm"), or a latitude and a longitude in degrees ("52.52, 13.41"; south and
// west negative, or with S and W after the number). Nothing about it is guessed.
struct PlaceReading {
    // Why a text is no place. The words are the interface's.
    enum Problem {
        None,
        Empty,            // nothing typed: no place set
        Unreadable,       // neither a locator nor two numbers
        LocatorLength,    // a locator of another length than 4 or 6
        LocatorField,     // its first two letters beyond A to R
        LocatorSquare,    // its third and fourth characters not digits
        LocatorSubsquare, // its fifth and sixth characters beyond A to X
        LatitudeRange,    // beyond -90 to 90
        LongitudeRange,   // beyond -180 to 180
    };

    Problem problem = Empty;
    // The place in degrees; a locator gives its square's middle.
    double latitude = 0;
    double longitude = 0;

    bool ok() const { return problem == None; }

    static PlaceReading read(const QString &text);
};
