#pragma once

#include "stationrecord.h"

#include <QString>
#include <QStringList>

// What the user typed into the search: words to find in a transmission's texts, numbers that
// name a frequency (with or without a unit: "9420", "9.42", "9,42", "9420 kHz", "9420khz",
// "9.42 MHz") and bands by their metres ("31 m", "31m"). Every part must match for a
// transmission to be found.
class OnAirSearch {
public:
    // Frequencies within this distance of a searched one are found: a receiver's dial, a
    // listener's memory and the schedule's rounding all differ by a few kHz.
    static constexpr double frequencyToleranceKhz = 5.0;

    OnAirSearch() = default;
    explicit OnAirSearch(const QString &query);

    bool isEmpty() const { return words.isEmpty() && frequencies.isEmpty() && bands.isEmpty(); }
    // A frequency search must see every transmission, also those outside the broadcast bands.
    bool looksForFrequency() const { return !frequencies.isEmpty(); }
    // The first frequency looked for, in kHz; 0 when none is.
    double frequency() const { return frequencies.isEmpty() ? 0 : frequencies.first(); }
    // Whether any word is looked for, so that a row's texts are needed at all.
    bool looksForWords() const { return !words.isEmpty(); }
    // The words looked for, folded.
    const QStringList &wordsSought() const { return words; }

    bool matches(const StationRecord &record) const;
    // The same, with the record's searchable text already folded (see searchableText).
    bool matches(const StationRecord &record, const QString &foldedText) const;
    bool matches(double frequencyKhz, const QString &foldedText) const;

    // The texts a word is looked for in, folded: station, language, target area, country (its
    // code and its name), where it is sent from (the relay country's code and name, the
    // site's code) and what the language's speakers call it.
    static QString searchableText(const StationRecord &record);
    // Lower case without accents, so that "espanol" finds "Español" and "RADIO" finds "Radio".
    static QString fold(const QString &text);
    // A number as the user means a frequency, in kHz: "7780" and "7780.5" are kHz, "7.78" is
    // MHz (a decimal point below 30). Negative when the word is no number.
    static double frequencyOf(const QString &word);

private:
    QStringList words;
    QList<double> frequencies;
    // Bands named by their metres ("31 m"), by their place in the band bar.
    QList<int> bands;
};
