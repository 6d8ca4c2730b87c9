#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

// Reads an HTTP/1.1 reply as its bytes arrive, in pieces of any size: the status line, the
// headers, then the body by its own framing (a length, a chunked encoding, or the end of the
// connection), handed on piece by piece and never kept. Every line it holds is bounded, so a
// reply of any size or shape costs a few kilobytes.
class HttpReplyParser {
public:
    // How the body's end is known.
    enum Framing {
        NoBody,     // a reply that has none, such as 304
        Length,     // Content-Length
        Chunked,    // Transfer-Encoding: chunked
        UntilClose, // only the end of the connection tells
    };
    using Header = QPair<QByteArray, QByteArray>;
    using BodySink = std::function<void(const char *data, int size)>;

    // No status or header line, and no chunk-size line, is ever this long.
    static constexpr int maximumLineBytes = 8192;
    static constexpr int maximumHeaders = 128;

    explicit HttpReplyParser(BodySink body);

    // Takes bytes of the reply; returns how many it took. It stops taking right after the
    // headers of the final reply (interim 1xx replies are passed over), so that the caller can
    // look at them before any of the body goes by; after the end of the reply it takes every
    // byte and counts the stray ones.
    int feed(const char *data, int size);
    // The connection ended: a body framed by it is complete now, any other reply cut short.
    void close();

    bool headersComplete() const { return state > Headers; }
    bool isComplete() const { return state == Done; }
    bool hasFailed() const { return state == Failed; }
    // Why the reply could not be read; empty while it can.
    const QString &errorText() const { return failure; }

    int statusCode() const { return status; }
    // The reason phrase as sent, cut to a line's worth of visible ASCII.
    const QByteArray &reasonPhrase() const { return reason; }
    const QList<Header> &headers() const { return headerList; }
    // The last value of the header, empty when there is none; names match in any case.
    QByteArray header(const QByteArray &name) const;
    Framing framing() const { return bodyFraming; }
    // The body's length as announced; -1 when there was none.
    qint64 contentLength() const { return announcedLength; }
    // Bytes that came after the end of the reply, blank lines aside.
    qint64 strayBytes() const { return stray; }

private:
    enum State {
        StatusLine,
        Headers,
        ChunkSize,
        ChunkData,
        ChunkEnd,
        Trailers,
        Body,
        Done,
        Failed
    };

    // Collects a line; true when it is complete in line (without its CR LF or LF).
    bool takeLine(const char *data, int size, int *used);
    void fail(const QString &text);
    void takeStatusLine();
    void takeHeaderLine();
    void startBody();
    void takeChunkSize();

    BodySink sink;
    State state = StatusLine;
    QByteArray line;
    QString failure;
    int status = 0;
    QByteArray reason;
    QList<Header> headerList;
    Framing bodyFraming = UntilClose;
    qint64 announcedLength = -1;
    // What is left of the body, or of the chunk under way.
    qint64 remaining = 0;
    qint64 stray = 0;
};
