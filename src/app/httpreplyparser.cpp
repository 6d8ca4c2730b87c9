/*
 * Drives an HTTP reply through a state machine. feed collects status, header, chunk-size and
 * chunk-end lines through takeLine into one bounded buffer, hands each complete line to the step
 * its state names, and passes body bytes straight to the sink. startBody chooses the framing from
 * the status, Transfer-Encoding and Content-Length, and close settles a body framed by the
 * connection. Every error goes through fail, which leaves the parser in Failed so that later bytes
 * are swallowed.
 */
#include "httpreplyparser.h"

#include <cstring>

namespace {

// The longest reason phrase kept: enough for any real one, harmless in a message.
constexpr int maximumReasonBytes = 64;
// A chunk size of up to 15 hexadecimal digits can never overflow a qint64.
constexpr int maximumChunkSizeDigits = 15;

QString notHttpText() {
    return QStringLiteral("The server's reply is not HTTP");
}

QString damagedChunksText() {
    return QStringLiteral("The reply's chunked encoding is damaged");
}

// Visible ASCII and blanks only, cut to size: a server's text that may go into a message.
QByteArray printable(const QByteArray &text, int size) {
    QByteArray clean;
    // Control and non-ASCII bytes are dropped, not replaced, and the cut counts only the bytes
    // kept; blanks at either end are trimmed after the cut.
    for (char c : text) {
        if (clean.size() == size)
            break;
        if (c >= 0x20 && c < 0x7f)
            clean += c;
    }
    return clean.trimmed();
}

bool readDecimal(const QByteArray &text, qint64 *value) {
    // Eighteen digits are below any qint64's end.
    if (text.isEmpty() || text.size() > 18)
        return false;
    // No sign or blank is accepted, and *value is written only on success.
    qint64 number = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + (c - '0');
    }
    *value = number;
    return true;
}

} // namespace

HttpReplyParser::HttpReplyParser(BodySink body)
    : sink(std::move(body)) {}

QByteArray HttpReplyParser::header(const QByteArray &name) const {
    // Scans from the end, so the last of repeated headers wins.
    for (int i = headerList.size() - 1; i >= 0; --i) {
        if (headerList.at(i).first.compare(name, Qt::CaseInsensitive) == 0)
            return headerList.at(i).second;
    }
    return QByteArray();
}

void HttpReplyParser::fail(const QString &text) {
    // Only the first failure's text is kept.
    if (state == Failed)
        return;
    state = Failed;
    failure = text;
    line.clear();
}

bool HttpReplyParser::takeLine(const char *data, int size, int *used) {
    const char *newline = static_cast<const char *>(std::memchr(data, '\n', size_t(size)));
    const int piece = newline ? int(newline - data) : size;
    *used = newline ? piece + 1 : piece;
    // The limit counts the bytes already held plus this piece, including a CR, before it is
    // chopped.
    if (line.size() + piece > maximumLineBytes) {
        fail(state == ChunkSize || state == ChunkEnd
                 ? damagedChunksText()
                 : QStringLiteral("The reply's headers are too long"));
        return false;
    }
    line.append(data, piece);
    if (!newline)
        return false;
    if (line.endsWith('\r'))
        line.chop(1);
    return true;
}

int HttpReplyParser::feed(const char *data, int size) {
    int used = 0;
    while (used < size) {
        switch (state) {
        case Body:
        case ChunkData: {
            // A body that runs until the connection closes takes everything offered. Any other
            // takes at most remaining: with 10 left and 25 given, 10 go to the sink and the other
            // 15 are read as the line that follows the chunk.
            const bool untilClose = state == Body && bodyFraming == UntilClose;
            const int piece = untilClose ? size - used : int(qMin<qint64>(remaining, size - used));
            sink(data + used, piece);
            used += piece;
            if (!untilClose && (remaining -= piece) == 0)
                state = state == Body ? Done : ChunkEnd;
            break;
        }
        case Done:
            // CR and LF after the end are not counted as stray bytes; any other byte is.
            for (; used < size; ++used) {
                if (data[used] != '\r' && data[used] != '\n')
                    ++stray;
            }
            break;
        case Failed:
            // Claims every byte, so a caller that loops until all are taken stops.
            return size;
        default: {
            int taken = 0;
            const bool complete = takeLine(data + used, size - used, &taken);
            used += taken;
            if (!complete)
                break;
            const State before = state;
            switch (state) {
            case StatusLine:
                takeStatusLine();
                break;
            case Headers:
                if (!line.isEmpty()) {
                    takeHeaderLine();
                } else if (status >= 100 && status < 200) {
                    // An interim reply ("100 Continue"): the real one follows.
                    state = StatusLine;
                    headerList.clear();
                } else {
                    startBody();
                }
                break;
            case ChunkSize:
                takeChunkSize();
                break;
            case ChunkEnd:
                if (line.isEmpty())
                    state = ChunkSize;
                else
                    fail(damagedChunksText());
                break;
            case Trailers:
                // Trailer fields are not needed; an empty line ends the reply.
                if (line.isEmpty())
                    state = Done;
                else if (++remaining > maximumHeaders)
                    fail(QStringLiteral("The reply's headers are too long"));
                break;
            default:
                break;
            }
            line.clear();
            // Failed orders after Headers too, so a failure in startBody also stops here, as does
            // a reply that is already Done.
            if (before == Headers && state > Headers)
                return used;
        }
        }
    }
    return used;
}

void HttpReplyParser::takeStatusLine() {
    // Blank lines before the status line are allowed and passed over.
    if (line.isEmpty())
        return;
    // "HTTP/1.1 200 OK"
    if (!line.startsWith("HTTP/") || line.size() < 12 || line.at(8) != ' ' ||
        (line.size() > 12 && line.at(12) != ' ')) {
        fail(notHttpText());
        return;
    }
    qint64 code = 0;
    if (!readDecimal(line.mid(9, 3), &code) || code < 100) {
        fail(notHttpText());
        return;
    }
    status = int(code);
    // For a 12-byte line, mid(13) is empty, so the reason is empty.
    reason = printable(line.mid(13), maximumReasonBytes);
    state = Headers;
}

void HttpReplyParser::takeHeaderLine() {
    const int colon = line.indexOf(':');
    if (headerList.size() >= maximumHeaders) {
        fail(QStringLiteral("The reply's headers are too long"));
        return;
    }
    // A colon at position 0 means an empty name, which is refused just like a missing colon.
    if (colon <= 0) {
        fail(notHttpText());
        return;
    }
    headerList.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
}

void HttpReplyParser::startBody() {
    // 204 and 304 have no body, whatever their headers say.
    if (status == 204 || status == 304) {
        bodyFraming = NoBody;
        state = Done;
        return;
    }
    // Transfer-Encoding wins over Content-Length, and only exactly "chunked" is accepted, so
    // "gzip, chunked" fails.
    const QByteArray coding = header("Transfer-Encoding").trimmed().toLower();
    if (!coding.isEmpty()) {
        if (coding != "chunked") {
            fail(QStringLiteral("The reply uses an unknown transfer encoding: ") +
                 QString::fromLatin1(printable(coding, maximumReasonBytes)));
            return;
        }
        bodyFraming = Chunked;
        state = ChunkSize;
        return;
    }
    // Every length given must be the same one.
    for (const Header &field : headerList) {
        if (field.first.compare("Content-Length", Qt::CaseInsensitive) != 0)
            continue;
        // "5, 5", or two headers of 5, give 5; "5, 6" fails.
        for (const QByteArray &value : field.second.split(',')) {
            qint64 length = -1;
            if (!readDecimal(value.trimmed(), &length) ||
                (announcedLength >= 0 && length != announcedLength)) {
                fail(QStringLiteral("The reply's length is damaged"));
                return;
            }
            announcedLength = length;
        }
    }
    if (announcedLength >= 0) {
        bodyFraming = Length;
        remaining = announcedLength;
        // A zero length means the reply is complete at once.
        state = announcedLength == 0 ? Done : Body;
        return;
    }
    bodyFraming = UntilClose;
    state = Body;
}

void HttpReplyParser::takeChunkSize() {
    const int extension = line.indexOf(';');
    // Chunk extensions after ';' are ignored.
    const QByteArray digits = (extension < 0 ? line : line.left(extension)).trimmed();
    if (digits.isEmpty() || digits.size() > maximumChunkSizeDigits) {
        fail(damagedChunksText());
        return;
    }
    qint64 size = 0;
    for (char c : digits) {
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) {
            fail(damagedChunksText());
            return;
        }
        size = size * 16 + digit;
    }
    // A zero-size chunk ends the data; the trailer lines follow.
    if (size == 0) {
        state = Trailers;
        remaining = 0;
        return;
    }
    remaining = size;
    state = ChunkData;
}

void HttpReplyParser::close() {
    // A reply that has already failed keeps its first text, because fail ignores later calls.
    if (state == Body && bodyFraming == UntilClose)
        state = Done;
    else if (state != Done)
        fail(QStringLiteral("Connection closed"));
}
