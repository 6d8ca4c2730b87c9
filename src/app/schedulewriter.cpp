/*
 * Streams downloaded schedule data into a QSaveFile. open creates the folder and opens the
 * temporary file, write appends each piece and counts bytes, and commit puts the new file in
 * place. The calls must come in that order. After a failed write the save is cancelled, so a later
 * commit fails.
 */
#include "schedulewriter.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

ScheduleWriter::ScheduleWriter(const QString &path)
    : file(path) {}

QString ScheduleWriter::open() {
    QDir folder(QFileInfo(file.fileName()).absolutePath());
    if (!folder.exists() && !folder.mkpath(QStringLiteral(".")))
        return QStringLiteral("Error create database path!");
    qDebug() << "Write eibi file" << file.fileName();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return QStringLiteral("Error open file ... ") + file.errorString();
    return QString();
}

QString ScheduleWriter::write(const char *data, qint64 size) {
    receivedBytes += size;
    const qint64 count = file.write(data, size);
    // A failed write returns -1; counting that as 0 makes the message show how much was stored
    // against how much arrived.
    writtenBytes += qMax<qint64>(count, 0);
    if (count != size) {
        // The temporary file goes with the save file; the old schedule stays.
        file.cancelWriting();
        return QStringLiteral("Error write file ... ") + QString::number(writtenBytes) +
               QStringLiteral(" - ") + QString::number(receivedBytes);
    }
    return QString();
}

QString ScheduleWriter::commit() {
    if (!file.commit())
        return QStringLiteral("Error remove database file!");
    return QString();
}
