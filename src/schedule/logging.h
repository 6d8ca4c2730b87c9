#pragma once

#include <QString>

// Logs a warning line made of a text and a quoted value, exactly as the debug stream writes
// `qWarning() << text << value`. The scan logs hundreds of these per rebuild, so plain values
// skip the stream's formatting.
void warnQuoted(const char *text, const QString &value);
void warnQuoted(const char *text, QLatin1String value);
// The same line followed by " lines: " and the count, as `qWarning() << text << value <<
// "lines:" << count` writes it.
void warnQuotedCount(const char *text, const QString &value, int count);
