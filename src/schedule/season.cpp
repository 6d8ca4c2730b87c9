/*
 * Works out broadcasting seasons from UTC dates. lastSunday finds each changeover day, and of
 * places a day between the year's two changeovers. fromCode, code, fileName and endDay convert
 * between a season and its code, its file name and the day it ends.
 */
#include "season.h"

// dayOfWeek gives Sunday as 7, which % 7 turns into 0, so the subtraction steps back to the last
// Sunday: 31 March 2026 is a Tuesday (2), and 31 - 2 = 29.
int Season::lastSunday(int year, int month) {
    const QDate lastDay(year, month, QDate(year, month, 1).daysInMonth());
    return lastDay.day() - lastDay.dayOfWeek() % 7;
}

Season Season::of(const QDate &utcDay) {
    const int year = utcDay.year();
    const QDate summerStarts(year, 3, lastSunday(year, 3));
    const QDate winterStarts(year, 10, lastSunday(year, 10));
    Season season;
    // A day before the March change belongs to the winter season that began the October before, so
    // the season's year is the previous one.
    if (utcDay < summerStarts) {
        season.kind = Winter;
        season.year = year - 1;
        season.firstDay = QDate(year - 1, 10, lastSunday(year - 1, 10));
    } else if (utcDay < winterStarts) {
        season.kind = Summer;
        season.year = year;
        season.firstDay = summerStarts;
    } else {
        season.kind = Winter;
        season.year = year;
        season.firstDay = winterStarts;
    }
    return season;
}

Season Season::fromCode(const QString &code) {
    const QString letter = code.left(1).toUpper();
    bool number = false;
    const int year = code.mid(1).toInt(&number);
    // "B26" passes (letter B, year 26, three units) and is found through of on 1 December 2026;
    // "a9" passes through toUpper and gives 2009. Any failure returns a default Season, whose
    // invalid firstDay makes isValid false.
    if (!number || year < 0 || year > 99 || code.size() > 3 ||
        (letter != QLatin1String("A") && letter != QLatin1String("B")))
        return Season();
    // A day well inside the season: its first day is worked out the usual way.
    return of(QDate(2000 + year, letter == QLatin1String("A") ? 6 : 12, 1));
}

// Adding 100 before the second modulo keeps the number between 0 and 99 even for a negative year.
QString Season::code() const {
    // The year's last two digits as a number: the files of 2009 were named "sked-a9.csv".
    return QLatin1Char(kind == Summer ? 'A' : 'B') + QString::number(((year % 100) + 100) % 100);
}

QString Season::fileName() const {
    return QStringLiteral("sked-") + code().toLower() + QStringLiteral(".csv");
}

// Worked out the same way of places the next change, so a season's endDay equals the next season's
// firstDay.
QDate Season::endDay() const {
    return kind == Summer ? QDate(year, 10, lastSunday(year, 10))
                          : QDate(year + 1, 3, lastSunday(year + 1, 3));
}
