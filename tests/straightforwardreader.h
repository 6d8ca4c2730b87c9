#pragma once

#include "stationrecord.h"

#include <QDateTime>
#include <QList>
#include <QString>

class LanguageTable;

// The on-the-air rules written the obvious way: a line at a time through the codec, split at
// every ";". The fast reader must give exactly its records.
QList<StationRecord> straightforwardRead(const QString &path, const QDateTime &utcNow,
                                         const LanguageTable &languages,
                                         const QString &stationName = QString(),
                                         bool withOtherBands = false);
QList<StationRecord> straightforwardRead(const QByteArray &schedule, const QDateTime &utcNow,
                                         const LanguageTable &languages,
                                         const QString &stationName = QString(),
                                         bool withOtherBands = false);
