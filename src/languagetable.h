#pragma once

#include <QByteArray>
#include <QMultiMap>
#include <QString>
#include <QVector>

// The schedule data set's language codes and the short names that the pages show.
class LanguageTable
{
public:
    LanguageTable();

    // The short name of the code, or "Unknown" (with a warning line) when the table has none.
    QString name(const QString &code) const;
    // The same look-up on the raw bytes of a schedule line: the scan calls it for every kept
    // line and must not build a string first.
    QString name(QLatin1String code) const;

private:
    QString unknown(const QString &code) const;

    QMultiMap<QString, QString> descriptions;
    QMultiMap<QString, QString> names;
    // The non-empty entries of names, sorted by code, for the byte look-up.
    QVector<QPair<QByteArray, QString>> byteIndex;
};
