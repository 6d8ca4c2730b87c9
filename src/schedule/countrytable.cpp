/*
 * Turns country codes into English names using a table loaded from the bundled resource the first
 * time any lookup runs. Codes are packed into numbers and found through a PackedCodeIndex whose
 * values are positions in a vector of names. The name functions return either a pointer into the
 * table or a text that falls back to the code. Unknown codes are either passed to a CodeWarnings
 * or logged at once.
 */
#include "countrytable.h"

#include <memory>

#include "codewarnings.h"
#include "logging.h"
#include "packedcode.h"

#include <QDebug>
#include <QFile>
#include <QTextStream>

#include <vector>

namespace {

struct Countries {
    PackedCodeIndex index{10};
    std::vector<QString> names;
};

const char *const unknownCountry = "Unknown country code";

QString toText(QLatin1String code) {
    return QString(code);
}

QString toText(QStringView code) {
    return code.toString();
}

} // namespace

// Resources of a static library must be registered by name, outside every namespace.
static void registerCountryCodes() {
    Q_INIT_RESOURCE(countrycodes);
}

namespace {

// The static local is built once, and safely even if several threads ask at the same time. If the
// resource cannot be opened, the error is logged and the table stays empty, so every lookup
// misses.
const Countries &countries() {
    static const std::unique_ptr<const Countries> made = [] {
        registerCountryCodes();
        auto table = std::make_unique<Countries>();
        QFile file(QStringLiteral(":/schedule/country-codes.tsv"));
        if (!file.open(QIODevice::ReadOnly))
            qCritical() << "Cannot read the country codes:" << file.errorString();
        QTextStream stream(&file);
        stream.setCodec("UTF-8");
        QString line;
        while (stream.readLineInto(&line)) {
            if (line.startsWith(QLatin1Char('#')))
                continue;
            const int tab = line.indexOf(QLatin1Char('\t'));
            // Skips lines with no tab and lines whose code before the tab is empty.
            if (tab <= 0)
                continue;
            const quint32 key = packedCode(QStringView(line).left(tab));
            // If a code appears again, it is skipped, so the first name for that code stays.
            if (key == 0 || table->index.find(key) >= 0)
                continue;
            // The index stores the name's position in names, which is the size before the push.
            table->index.insert(key, int(table->names.size()));
            table->names.push_back(line.mid(tab + 1).trimmed());
        }
        return table;
    }();
    return *made;
}

template <typename Text> int countryRow(const Text &code) {
    return countries().index.find(packedCode(code));
}

// An empty code returns an empty text with no warning. An unknown code is noted on warnings when
// one is given, otherwise logged at once, and is returned as written.
template <typename Text> QString nameOrCode(const Text &code, CodeWarnings *warnings) {
    if (code.isEmpty())
        return QString();
    const int row = countryRow(code);
    if (row >= 0)
        return countries().names[size_t(row)];
    if (warnings)
        warnings->note(unknownCountry, code);
    else
        warnQuoted(unknownCountry, toText(code));
    return toText(code);
}

} // namespace

// The pointer refers into the static table, which is never freed or changed after loading, so it
// stays valid for the life of the program.
const QString *countryName(QLatin1String code) {
    const int row = countryRow(code);
    return row < 0 ? nullptr : &countries().names[size_t(row)];
}

const QString *countryName(QStringView code) {
    const int row = countryRow(code);
    return row < 0 ? nullptr : &countries().names[size_t(row)];
}

QString countryNameOrCode(QLatin1String code, CodeWarnings *warnings) {
    return nameOrCode(code, warnings);
}

QString countryNameOrCode(QStringView code, CodeWarnings *warnings) {
    return nameOrCode(code, warnings);
}
