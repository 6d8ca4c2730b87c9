#pragma once

#include <QString>

struct TransmitterSite;

// One transmission that is on the air: the decoded form of one schedule line.
struct StationRecord {
    QString name; // trimmed
    QString frequency;
    QString band;
    QString time;
    QString language;
    QString country; // the code as written
    QString targetArea;
    QString homeCountry; // the country column in words

    // Where the record stands in the list (see listedBefore), worked out once by the reader.
    int bandIndex = 0;       // the band's place in the band bar
    double frequencyKhz = 0; // the frequency's value
    int startTime = 0;       // HHmm as a number
    int endTime = 0;         // HHmm as a number, as written: below startTime across midnight

    // Where it is sent from, as codes: "/ABC-x" in the remarks is site x of country ABC, a
    // relay; anything else there (a lone "/" too) is a site of the station's own country, as
    // written. The words around them are the interface's.
    QString relayCountryCode; // ABC, or empty when not relayed
    QString relayCountry;     // ABC in words, or the code itself when the table lacks it
    QString siteCode;         // x, or the plain remark; empty when none is given
    // The site those codes name in the bundled list, or nullptr when they name none.
    const TransmitterSite *site = nullptr;

    // The days column as written ("Mo-Fr", "SaSu"), and the line's dates as month * 100 + day
    // when its date columns restrict it, else 0.
    QString days;
    int firstDate = 0;
    int lastDate = 0;

    // Where the line starts in the file: tells apart rows whose texts are all equal, and
    // lets a rebuild tell which rows stayed.
    qint64 sourceOffset = 0;

    // The daily window in minutes of the day, [startMinute, endMinute), end 1440 for 24:00.
    int startMinute() const { return startTime / 100 * 60 + startTime % 100; }
    int endMinute() const { return endTime / 100 * 60 + endTime % 100; }
    // On the air the whole day, every day the line allows.
    bool allDay() const { return startTime == 0 && endTime == 2400; }

    // Everything a row shows, texts and values; where the line stood is not compared.
    bool operator==(const StationRecord &other) const;
    bool operator!=(const StationRecord &other) const { return !(*this == other); }
};

// The on-the-air list's order: by band as the band bar lists them, within a band from the
// highest frequency down, then by start time; lines alike in all three keep the file's order.
inline bool listedBefore(const StationRecord &a, const StationRecord &b) {
    if (a.bandIndex != b.bandIndex)
        return a.bandIndex < b.bandIndex;
    if (a.frequencyKhz != b.frequencyKhz)
        return a.frequencyKhz > b.frequencyKhz;
    if (a.startTime != b.startTime)
        return a.startTime < b.startTime;
    return a.sourceOffset < b.sourceOffset;
}
