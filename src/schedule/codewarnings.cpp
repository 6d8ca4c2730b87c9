/*
 * Groups unknown codes by text and code during a scan, counting repeats, and writes one log line
 * for each group when flushed.
 */
#include "codewarnings.h"

#include "logging.h"

#include <cstring>

namespace {

QString toText(QLatin1String code) {
    return QString(code);
}

QString toText(QStringView code) {
    return code.toString();
}

} // namespace

// Matching by pointer first is cheap, but identical literals may have different addresses in
// different translation units, so the text is also compared by content.
template <typename Text> void CodeWarnings::add(const char *text, const Text &code) {
    ++notes;
    // A scan meets a handful of distinct codes: a walk is cheaper than hashing.
    for (Entry &entry : entries) {
        if (entry.code == code && (entry.text == text || std::strcmp(entry.text, text) == 0)) {
            ++entry.count;
            return;
        }
    }
    // The code is copied into an owning QString, since the view passed in may not outlive the
    // call.
    entries.push_back(Entry{text, toText(code), 1});
}

void CodeWarnings::note(const char *text, QLatin1String code) {
    add(text, code);
}

void CodeWarnings::note(const char *text, QStringView code) {
    add(text, code);
}

void CodeWarnings::flush() {
    for (const Entry &entry : entries)
        warnQuotedCount(entry.text, entry.code, entry.count);
    // Only the entries are cleared; notes keeps counting across flushes.
    entries.clear();
}
