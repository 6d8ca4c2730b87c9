#pragma once

#include <QByteArray>
#include <QMultiMap>
#include <QString>
#include <QVector>

#include "packedcode.h"

#include <vector>

// The schedule data set's language codes and the short names that the pages show.
class CodeWarnings;

class LanguageTable {
public:
    LanguageTable();

    // The short name of the code, or "Unknown" with a warning when the table has none: logged
    // at once, or noted in warnings when given. A list of codes ("E,F") gives the names joined
    // by ", " ("English, French"); an empty code an empty text.
    QString name(const QString &code, CodeWarnings *warnings = nullptr) const;
    // The same look-up on the raw bytes of a schedule line: the scan calls it for every kept
    // line and must not build a string first.
    QString name(QLatin1String code, CodeWarnings *warnings = nullptr) const;

private:
    template <typename Text> QString lookUp(const Text &code, CodeWarnings *warnings) const;
    template <typename Text> const QString &single(const Text &code, CodeWarnings *warnings) const;
    static const QString &unknownName();

    QMultiMap<QString, QString> descriptions;
    QMultiMap<QString, QString> names;
    // The non-empty entries of names for the look-ups, found by their packed code.
    PackedCodeIndex byteIndex;
    std::vector<QString> byteNames;
};
