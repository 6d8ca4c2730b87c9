#pragma once

#include <QByteArray>
#include <QMultiMap>
#include <QString>
#include <QVector>

#include "packedcode.h"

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
    // The non-empty entries of names for the byte look-up, found by their packed code.
    PackedCodeIndex byteIndex;
    std::vector<QString> byteNames;
};
