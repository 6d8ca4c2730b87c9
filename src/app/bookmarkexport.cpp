/*
 * Saves the rows an on-air filter list shows, in the list's order, through the bookmark writer
 * into a file that must not exist yet. Every outcome is reported in message as well as by the
 * returned success.
 */
#include "bookmarkexport.h"

#include "gqrxbookmarks.h"
#include "modelstations.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

BookmarkExport::BookmarkExport(QObject *parent)
    : QObject(parent) {}

void BookmarkExport::setList(OnAirFilterModel *list) {
    if (list == m_list)
        return;
    m_list = list;
    emit listChanged();
}

bool BookmarkExport::save(const QString &path) {
    QString file = path.trimmed();
    if (file.startsWith(QLatin1String("file:")))
        file = QUrl(file).toLocalFile();
    if (file.startsWith(QLatin1String("~/")))
        file = QDir::homePath() + file.mid(1);
    // A list whose source is not a ModelStations gets the same message as an empty name.
    const auto *stations = m_list ? qobject_cast<ModelStations *>(m_list->sourceModel()) : nullptr;
    if (!stations || file.isEmpty()) {
        setMessage(tr("Give a file name to save the bookmarks to."));
        return false;
    }
    if (QFileInfo::exists(file)) {
        setMessage(
            tr("%1 exists already: choose another name.").arg(QDir::toNativeSeparators(file)));
        return false;
    }
    QList<StationRecord> records;
    for (int row = 0; row < m_list->rowCount(); ++row) {
        const int source = m_list->sourceRowAt(row);
        // A row that maps to no source row, given as a negative number, is left out.
        if (source >= 0)
            records.append(stations->record(source));
    }
    // QSaveFile replaces nothing until commit, so a failed write leaves no partial file.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(GqrxBookmarks::write(records)) < 0 ||
        !out.commit()) {
        setMessage(
            tr("Could not write %1: %2").arg(QDir::toNativeSeparators(file), out.errorString()));
        return false;
    }
    setMessage(tr("Saved as Gqrx bookmarks to %1, rows: %2")
                   .arg(QDir::toNativeSeparators(file))
                   .arg(records.size()));
    return true;
}

QString BookmarkExport::suggestedPath() const {
    return QDir::home().filePath(QStringLiteral("kelvara-bookmarks.csv"));
}

void BookmarkExport::setMessage(const QString &message) {
    m_message = message;
    emit messageChanged();
}
