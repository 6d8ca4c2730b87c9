#include "onairsearch.h"

#include "transmittersites.h"

#include <QRegularExpression>

#include <cmath>

OnAirSearch::OnAirSearch(const QString &query) {
    const QStringList parts =
        query.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const double frequency = frequencyOf(part);
        if (frequency >= 0)
            frequencies << frequency;
        else
            words << fold(part);
    }
}

QString OnAirSearch::fold(const QString &text) {
    // Most of the schedule is plain ASCII, which has no accents to take off.
    bool ascii = true;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return text.toLower();
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c;
    }
    return folded.toCaseFolded();
}

double OnAirSearch::frequencyOf(const QString &word) {
    static const QRegularExpression number(QStringLiteral("^(\\d{1,6})(?:[.,](\\d{1,4}))?$"));
    const QRegularExpressionMatch match = number.match(word);
    if (!match.hasMatch())
        return -1;
    QString text = match.captured(1);
    const bool decimal = match.capturedLength(2) > 0;
    if (decimal)
        text += QLatin1Char('.') + match.captured(2);
    const double value = text.toDouble();
    // Nobody broadcasts below 30 kHz: a decimal number there is a frequency in MHz.
    return decimal && value < 30 ? value * 1000 : value;
}

QString OnAirSearch::searchableText(const StationRecord &record) {
    const QChar apart = QLatin1Char('\n');
    return fold(record.name.trimmed() + apart + record.language + apart + record.targetArea +
                apart + record.country + apart + record.homeCountry + apart +
                record.relayCountryCode + apart + record.relayCountry + apart + record.siteCode +
                (record.site ? apart + record.site->name : QString()));
}

bool OnAirSearch::matches(const StationRecord &record) const {
    return matches(record, words.isEmpty() ? QString() : searchableText(record));
}

bool OnAirSearch::matches(const StationRecord &record, const QString &foldedText) const {
    return matches(record.frequencyKhz, foldedText);
}

bool OnAirSearch::matches(double frequency, const QString &foldedText) const {
    if (!frequencies.isEmpty()) {
        for (double wanted : frequencies) {
            // A little slack for the binary fraction: 7775.0 and 7780.0 are 5 kHz apart.
            if (std::abs(frequency - wanted) > frequencyToleranceKhz + 1e-6)
                return false;
        }
    }
    for (const QString &word : words) {
        if (!foldedText.contains(word))
            return false;
    }
    return true;
}
