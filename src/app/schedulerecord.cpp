/*
 * Reads and writes the JSON record beside the schedule. load tolerates a missing, oversized or
 * damaged file by leaving fields at their unknown values. Times are turned to UTC both when read
 * and when written. Validators pass through cleanValidator on load, and save goes through
 * QSaveFile, so an interrupted write leaves the previous record.
 */
#include "schedulerecord.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

// A missing key or unparsable text gives an invalid time, which the rest of the code treats as
// unknown.
QDateTime readTime(const QJsonObject &object, const char *key) {
    QDateTime time =
        QDateTime::fromString(object.value(QLatin1String(key)).toString(), Qt::ISODate);
    return time.isValid() ? time.toUTC() : QDateTime();
}

// An invalid time is saved as an empty string, which readTime turns back into an invalid time.
QString writeTime(const QDateTime &time) {
    return time.isValid() ? time.toUTC().toString(Qt::ISODate) : QString();
}

} // namespace

QByteArray ScheduleRecord::cleanValidator(const QByteArray &value) {
    // Real ones are a few dozen characters.
    constexpr int maximumSize = 128;
    // Example: an empty value or one of 129 bytes comes back empty, as does any value with a
    // single bad byte.
    if (value.isEmpty() || value.size() > maximumSize)
        return QByteArray();
    for (char c : value) {
        // char may be signed, so bytes 0x80 to 0xff are negative and are caught by c < 0x20 along
        // with CR, LF and the other control characters; 0x7f fails c > 0x7e.
        if (c < 0x20 || c > 0x7e)
            return QByteArray();
    }
    return value;
}

QString ScheduleRecord::pathFor(const QString &schedulePath) {
    const QFileInfo schedule(schedulePath);
    // completeBaseName drops only the last suffix: "eibi.2026.csv" gives "eibi.2026.json".
    return schedule.path() + QLatin1Char('/') + schedule.completeBaseName() +
           QStringLiteral(".json");
}

ScheduleRecord ScheduleRecord::load(const QString &path) {
    ScheduleRecord record;
    QFile file(path);
    // A record is a few hundred bytes; anything much larger is not ours.
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() > 64 * 1024 ||
        !file.open(QIODevice::ReadOnly))
        return record;
    // Invalid JSON or a document that is not an object gives an empty object, so every field below
    // falls back to its unknown value.
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    record.season = object.value(QLatin1String("season")).toString();
    record.downloaded = readTime(object, "downloaded");
    record.confirmed = readTime(object, "confirmed");
    record.lastAutomatic = readTime(object, "lastAutomatic");
    record.entityTag = cleanValidator(object.value(QLatin1String("etag")).toString().toUtf8());
    record.lastModified =
        cleanValidator(object.value(QLatin1String("lastModified")).toString().toUtf8());
    // A missing or non-integer entries value yields -1, the record's unknown.
    record.entries = object.value(QLatin1String("entries")).toInt(-1);
    return record;
}

bool ScheduleRecord::save(const QString &path) const {
    QJsonObject object;
    object.insert(QStringLiteral("season"), season);
    object.insert(QStringLiteral("downloaded"), writeTime(downloaded));
    object.insert(QStringLiteral("confirmed"), writeTime(confirmed));
    object.insert(QStringLiteral("lastAutomatic"), writeTime(lastAutomatic));
    object.insert(QStringLiteral("etag"), QString::fromLatin1(entityTag));
    object.insert(QStringLiteral("lastModified"), QString::fromLatin1(lastModified));
    object.insert(QStringLiteral("entries"), entries);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(object).toJson());
    // The old record is replaced only if commit succeeds; otherwise it stays as it was and false
    // is returned.
    return file.commit();
}

bool ScheduleRecord::operator==(const ScheduleRecord &other) const {
    return season == other.season && downloaded == other.downloaded &&
           confirmed == other.confirmed && lastAutomatic == other.lastAutomatic &&
           entityTag == other.entityTag && lastModified == other.lastModified &&
           entries == other.entries;
}
