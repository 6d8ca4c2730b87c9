/*
 * Writes warning lines that read the same as the debug stream's `qWarning() << text << value`.
 * Values of plain characters only are assembled into one string and passed straight to the message
 * handler. Any other value goes through qWarning(), which escapes and quotes it itself.
 */
#include "logging.h"

#include <QDebug>

#include <cstring>

namespace {

// Characters that the debug stream writes unchanged between its quotes.
bool isPlain(ushort code) {
    // Printable ASCII except the quote and the backslash, which the stream would escape. A tab or
    // "é" sends the whole value through qWarning().
    return code >= 0x20 && code <= 0x7e && code != '"' && code != '\\';
}

template <typename Text> bool isPlain(const Text &value) {
    for (int i = 0; i < value.size(); ++i) {
        if (!isPlain(ushort(value.at(i).unicode())))
            return false;
    }
    return true;
}

template <typename Text>
void writeLine(const char *text, const Text &value, const QString &tail = QString()) {
    const int textSize = int(std::strlen(text));
    // Three for the space and the two quotes. Every character is written below, so the
    // uninitialized buffer ends fully filled.
    QString line(textSize + value.size() + 3 + tail.size(), Qt::Uninitialized);
    QChar *out = line.data();
    for (int i = 0; i < textSize; ++i)
        *out++ = QLatin1Char(text[i]);
    *out++ = QLatin1Char(' ');
    *out++ = QLatin1Char('"');
    for (int i = 0; i < value.size(); ++i)
        *out++ = QChar(value.at(i));
    *out++ = QLatin1Char('"');
    for (const QChar c : tail)
        *out++ = c;
    // An empty context, so the line carries no file, line or function.
    qt_message_output(QtWarningMsg, QMessageLogContext(), line);
}

} // namespace

void warnQuoted(const char *text, const QString &value) {
    if (isPlain(value))
        writeLine(text, value);
    else
        qWarning() << text << value;
}

void warnQuoted(const char *text, QLatin1String value) {
    if (isPlain(value))
        writeLine(text, value);
    else
        qWarning() << text << QString(value);
}

void warnQuotedCount(const char *text, const QString &value, int count) {
    if (isPlain(value))
        writeLine(text, value, QStringLiteral(" lines: ") + QString::number(count));
    else
        qWarning() << text << value << "lines:" << count;
}
