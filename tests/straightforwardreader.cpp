#include "straightforwardreader.h"

#include "bandtable.h"
#include "languagetable.h"
#include "schedulerules.h"
#include "targetareatable.h"

#include <QFile>
#include <QTextStream>

QList<StationRecord> straightforwardRead(const QString &path, const QDateTime &utcNow,
                                         const LanguageTable &languages,
                                         const QString &stationName) {
    QList<StationRecord> records;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return records;
    const int now = utcNow.time().hour() * 100 + utcNow.time().minute();
    QTextStream stream(&file);
    stream.setCodec("Windows-1252");
    if (!stream.atEnd())
        stream.readLine();
    auto codes = [](const QString &text) { return reinterpret_cast<const ushort *>(text.utf16()); };
    while (!stream.atEnd()) {
        const QStringList fields = stream.readLine().split(QLatin1Char(';'));
        if (fields.size() < 11)
            continue;
        ScheduleRules::DateRange range;
        if (!ScheduleRules::readDateRange(codes(fields[9]), fields[9].size(), codes(fields[10]),
                                          fields[10].size(), &range))
            continue;
        if (ScheduleRules::isInactiveMark(codes(fields[8]), fields[8].size()))
            continue;
        if (!stationName.isEmpty() && fields[4].trimmed() != stationName)
            continue;
        const QStringList pieces = fields[1].split(QLatin1Char('-'));
        bool startOk = false;
        bool endOk = false;
        const int start = pieces.first().trimmed().toInt(&startOk);
        const int end = pieces.last().trimmed().toInt(&endOk);
        if (!startOk || !endOk)
            continue;
        bool afterMidnight = false;
        if (!ScheduleRules::windowHolds(start, end, now, &afterMidnight))
            continue;
        const ScheduleRules::CalendarDay day(afterMidnight ? utcNow.date().addDays(-1)
                                                           : utcNow.date());
        if (!ScheduleRules::daysAllow(codes(fields[2]), fields[2].size(), day) ||
            !ScheduleRules::dateRangeAllows(range, day))
            continue;
        StationRecord record;
        record.language = languages.name(fields[5]);
        record.targetArea = targetAreaName(fields[6].trimmed(), true);
        bool numeric = false;
        const double frequency = fields[0].toDouble(&numeric);
        record.band = bandLabel(numeric ? frequency : 0);
        if (record.band.isEmpty())
            continue;
        QString startText = pieces.first().trimmed();
        QString endText = pieces.last().trimmed();
        record.name = fields[4];
        record.frequency = fields[0];
        record.time =
            startText.insert(2, QLatin1Char(':')) + " - " + endText.insert(2, QLatin1Char(':'));
        record.country = fields[3];
        records.prepend(record);
    }
    return records;
}
