#include "stationtexts.h"

#include "bandtable.h"
#include "schedulerules.h"
#include "stationrecord.h"
#include "transmittersites.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QStringList>

namespace StationTexts {

QString bandName(int bandIndex) {
    return bandIndex == otherBandIndex() ? QCoreApplication::translate("StationTexts", "Other")
                                         : bandLabelAt(bandIndex);
}

QString transmitterSite(const StationRecord &record) {
    // A site code alone means nothing to a listener: an unknown one leaves the country.
    const QString site = record.site ? record.site->text() : QString();
    if (record.relayCountryCode.isEmpty())
        return site;
    return QCoreApplication::translate("StationTexts", "relayed from %1")
        .arg(site.isEmpty() ? record.relayCountry : site);
}

QLocale locale() {
    const QLocale user;
    return user.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : user;
}

QString number(qint64 value) {
    return locale().toString(value);
}

QString date(const QDate &day) {
    const QLocale user;
    if (user.language() == QLocale::C)
        return day.toString(Qt::ISODate);
    QString format = user.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return user.toString(day, format);
}

namespace {

// The schedule's own short weekday names, Monday first, in the user's language.
QString weekday(int dayOfWeek) {
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("StationTexts", "Mo"), QT_TRANSLATE_NOOP("StationTexts", "Tu"),
        QT_TRANSLATE_NOOP("StationTexts", "We"), QT_TRANSLATE_NOOP("StationTexts", "Th"),
        QT_TRANSLATE_NOOP("StationTexts", "Fr"), QT_TRANSLATE_NOOP("StationTexts", "Sa"),
        QT_TRANSLATE_NOOP("StationTexts", "Su")};
    return QCoreApplication::translate("StationTexts", names[dayOfWeek - 1]);
}

// The weekdays of a mask, runs of three or more as "Mo–Fr", the rest one by one. A run may
// go on over the week's end ("We–Mo"): the week is read from a day that follows a day off.
QString weekdays(int mask) {
    const auto has = [mask](int day) { return (mask & (1 << ((day - 1) % 7 + 1))) != 0; };
    int first = 1;
    while (first <= 7 && (!has(first) || has(first + 6)))
        ++first;
    if (first > 7)
        first = 1;
    QStringList parts;
    for (int day = first; day < first + 7;) {
        if (!has(day)) {
            ++day;
            continue;
        }
        int last = day;
        while (last + 1 < first + 7 && has(last + 1))
            ++last;
        const auto name = [](int d) { return weekday((d - 1) % 7 + 1); };
        if (last - day >= 2) {
            parts << name(day) + QChar(0x2013) + name(last);
        } else {
            for (int one = day; one <= last; ++one)
                parts << name(one);
        }
        day = last + 1;
    }
    return parts.join(QLatin1Char(' '));
}

// month * 100 + day as "15 Dec".
QString date(int monthDay) {
    // A leap year, so that 29 February is a date.
    return QLocale().toString(QDate(2024, monthDay / 100, monthDay % 100), QStringLiteral("d MMM"));
}

} // namespace

QString limits(const StationRecord &record) {
    QStringList parts;
    const int mask = ScheduleRules::weekdayMask(record.days.utf16(), record.days.size());
    // Every day named is no limit.
    if (mask && mask != 0xFE)
        parts << weekdays(mask);
    else if (!mask && !record.days.isEmpty())
        parts << record.days;
    if (record.firstDate && record.lastDate) {
        parts << QCoreApplication::translate("StationTexts", "from %1").arg(date(record.firstDate))
              << QCoreApplication::translate("StationTexts", "until %1").arg(date(record.lastDate));
    }
    return parts.join(QStringLiteral(" \u00b7 "));
}

} // namespace StationTexts
