#pragma once

#include "daytransmission.h"
#include "stationrecord.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class ScheduleReader;

// One transmission as a calendar shows it: from its start to its end in UTC, a window across
// midnight whole.
struct CalendarEvent {
    StationRecord record;
    QDateTime start;
    QDateTime end;
};

// A station's transmissions over the coming days as an iCalendar file, for calendar programs.
// Every line is written as the format wants it whatever the texts hold: CRLF ends, folded at 75
// octets without cutting a character, commas, semicolons, backslashes and line breaks escaped.
class CalendarExport {
public:
    static constexpr int daysAhead = 7;

    // The events that are still on the air at from or begin before until, by start. days are
    // consecutive UTC days from firstDay as ScheduleReader::readDays gives them; a part that
    // carries on one of the day before at midnight lengthens that event instead of starting one.
    static QList<CalendarEvent> events(const QList<QList<DayTransmission>> &days,
                                       const QDate &firstDay, const QDateTime &from,
                                       const QDateTime &until);
    // The station's events for daysAhead days from from, read from the schedule at path; empty,
    // with the reader's error set, when it cannot be read.
    static QList<CalendarEvent> readWeek(ScheduleReader &reader, const QString &path,
                                         const QString &station, const QDateTime &from);

    // The whole file; stamp is when it was made (DTSTAMP).
    static QByteArray write(const QList<CalendarEvent> &events, const QDateTime &stamp);

    // "9410 kHz BBC (E)"
    static QString summary(const StationRecord &record);
    // A TEXT value with its special characters escaped.
    static QString escapeText(const QString &text);
    // One content line, folded and ended with CRLF.
    static QByteArray foldLine(const QByteArray &line);
    // The same event gets the same UID in every export, so that a calendar importing the week
    // again updates it instead of adding a copy.
    static QByteArray uid(const CalendarEvent &event);
};
