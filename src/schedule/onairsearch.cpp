#include "onairsearch.h"

#include "bandtable.h"
#include "languageendonyms.h"
#include "transmittersites.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>

namespace {

enum class Unit { None, Khz, Mhz, Metres };

// "khz", "mhz" or "m", in any case; None for anything else.
Unit unitOf(const QString &word) {
    const QString lower = word.toLower();
    if (lower == QLatin1String("khz"))
        return Unit::Khz;
    if (lower == QLatin1String("mhz"))
        return Unit::Mhz;
    if (lower == QLatin1String("m"))
        return Unit::Metres;
    return Unit::None;
}

// The band named "31 m", by its place; -1 when no band has that name.
int bandOfMetres(const QString &number) {
    return bandLabels().indexOf(number + QStringLiteral(" m"));
}

} // namespace

OnAirSearch::OnAirSearch(const QString &query) {
    const QStringList parts =
        query.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // A number with its unit, written apart ("9420 kHz") or together ("9420khz").
    static const QRegularExpression withUnit(
        QStringLiteral("^(\\d{1,6}(?:[.,]\\d{1,4})?)(khz|mhz|m)$"),
        QRegularExpression::CaseInsensitiveOption);
    for (int i = 0; i < parts.size(); ++i) {
        QString number = parts.at(i);
        Unit unit = Unit::None;
        const QRegularExpressionMatch joined = withUnit.match(number);
        if (joined.hasMatch()) {
            number = joined.captured(1);
            unit = unitOf(joined.captured(2));
        } else if (i + 1 < parts.size() && frequencyOf(number) >= 0 &&
                   unitOf(parts.at(i + 1)) != Unit::None) {
            unit = unitOf(parts.at(++i));
        }
        if (unit == Unit::Metres) {
            const int band = bandOfMetres(number);
            if (band >= 0) {
                bands << band;
                continue;
            }
            // No band of that name: the number and the letter are looked for as typed.
            words << fold(number) << QStringLiteral("m");
            continue;
        }
        double frequency = frequencyOf(number);
        if (frequency >= 0 && unit != Unit::None) {
            // The unit says what the number is, whatever its size.
            const double value =
                QString(number).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            frequency = unit == Unit::Mhz ? value * 1000 : value;
        }
        if (frequency >= 0)
            frequencies << frequency;
        else
            words << fold(number);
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
    // The endonyms folded once per language text: most are in scripts whose folding costs,
    // and the rest of most rows is ASCII, which folds at no cost.
    thread_local QHash<QString, QString> foldedEndonyms;
    auto endonyms = foldedEndonyms.constFind(record.language);
    if (endonyms == foldedEndonyms.cend())
        endonyms =
            foldedEndonyms.insert(record.language, fold(LanguageEndonyms::of(record.language)));
    return fold(record.name.trimmed() + apart + record.language + apart + record.targetArea +
                apart + record.country + apart + record.homeCountry + apart +
                record.relayCountryCode + apart + record.relayCountry + apart + record.siteCode +
                (record.site ? apart + record.site->name : QString())) +
           apart + *endonyms;
}

bool OnAirSearch::matches(const StationRecord &record) const {
    return matches(record, words.isEmpty() ? QString() : searchableText(record));
}

bool OnAirSearch::matches(const StationRecord &record, const QString &foldedText) const {
    return matches(record.frequencyKhz, foldedText);
}

bool OnAirSearch::matches(double frequency, const QString &foldedText) const {
    if (!bands.isEmpty()) {
        const int band = bandIndex(frequency);
        for (int wanted : bands) {
            if (band != wanted)
                return false;
        }
    }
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
