#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// What the application knows of the stored schedule, kept as a small JSON file beside it:
// which season it is, when it came, what the server called it, and how many lines it holds.
struct ScheduleRecord {
    QString season;          // "B26"; empty when unknown
    QDateTime downloaded;    // UTC; invalid when unknown
    QDateTime confirmed;     // UTC: the last time the server said it was current
    QDateTime lastAutomatic; // UTC: the last request made without the user asking
    QByteArray entityTag;    // the server's ETag for it
    QByteArray lastModified; // the server's Last-Modified for it
    int entries = -1;        // transmission lines; -1 when unknown

    // A validator (ETag, Last-Modified) as it may be kept and sent back: short visible ASCII,
    // or else nothing. A line break in one would split the request's headers.
    static QByteArray cleanValidator(const QByteArray &value);

    // "eibi.json" beside "eibi.csv".
    static QString pathFor(const QString &schedulePath);
    // An empty record when there is no file or it cannot be read.
    static ScheduleRecord load(const QString &path);
    bool save(const QString &path) const;

    bool operator==(const ScheduleRecord &other) const;
    bool operator!=(const ScheduleRecord &other) const { return !(*this == other); }
};
