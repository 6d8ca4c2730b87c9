#pragma once

#include <QByteArray>
#include <QMultiMap>
#include <QString>
#include <QVector>

#include <vector>

// The schedule data set's language codes and the short names that the pages show.
class LanguageTable {
public:
    LanguageTable();

    // The short name of the code, or "Unknown" (with a warning line) when the table has none.
    QString name(const QString &code) const;
    // The same look-up on the raw bytes of a schedule line: the scan calls it for every kept
    // line and must not build a string first.
    const QString &name(QLatin1String code) const;

private:
    QString unknown(const QString &code) const;
    static const QString &unknownName();

    QMultiMap<QString, QString> descriptions;
    QMultiMap<QString, QString> names;
    // The non-empty entries of names for the byte look-up: an open-addressed table keyed by
    // the code's length and bytes packed into one number (codes have one to three characters).
    std::vector<quint32> slotKeys;
    std::vector<QString> slotNames;
};
