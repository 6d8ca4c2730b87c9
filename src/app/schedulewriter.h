#pragma once

#include <QSaveFile>
#include <QString>

// Writes a new schedule beside the old one, piece by piece as it arrives; the old file is
// replaced only by commit(), so a failure or a crash never leaves a half-written schedule.
// Each step gives an empty text on success, else the user's message.
class ScheduleWriter {
public:
    explicit ScheduleWriter(const QString &path);

    QString open();
    QString write(const char *data, qint64 size);
    QString commit();

    qint64 written() const { return writtenBytes; }
    qint64 received() const { return receivedBytes; }

private:
    QSaveFile file;
    qint64 writtenBytes = 0;
    qint64 receivedBytes = 0;
};
