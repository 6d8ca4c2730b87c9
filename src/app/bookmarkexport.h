#pragma once

#include "onairfiltermodel.h"

#include <QObject>
#include <QPointer>
#include <QString>

// Saves the rows a list shows as Gqrx bookmarks, to a file the user names.
class BookmarkExport : public QObject {
    Q_OBJECT
    // The list as shown, searched or followed; its source holds the records.
    Q_PROPERTY(OnAirFilterModel *list READ list WRITE setList NOTIFY listChanged)
    // What the last save did, or why it failed.
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
public:
    explicit BookmarkExport(QObject *parent = nullptr);

    OnAirFilterModel *list() const { return m_list; }
    void setList(OnAirFilterModel *list);
    QString message() const { return m_message; }

    // A path or a file: URL. Never over a file that is there already, Gqrx's own bookmarks
    // among them: those would be lost.
    Q_INVOKABLE bool save(const QString &path);
    Q_INVOKABLE QString suggestedPath() const;

signals:
    void listChanged();
    void messageChanged();

private:
    void setMessage(const QString &message);

    QPointer<OnAirFilterModel> m_list;
    QString m_message;
};
