#pragma once

#include "stationrecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Transmissions as the bookmarks file of the SDR receiver Gqrx (bookmarks.csv): a tag section,
// then one row per frequency and station, fields split by ';', the frequency in Hz.
class GqrxBookmarks {
public:
    // Broadcasts are AM, with a passband that suits them.
    static constexpr int bandwidthHz = 10000;
    static constexpr const char *tag = "Kelvara";

    // One row per frequency and station, in the order given; a station heard on a frequency
    // at several times is one bookmark.
    static QByteArray write(const QList<StationRecord> &records);
    // A text as one field: the reader splits rows at ';' and lines at line ends, so neither may
    // stay in it.
    static QString field(const QString &text);
};
