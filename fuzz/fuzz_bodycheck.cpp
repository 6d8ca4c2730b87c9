// The body check fed as the network delivers a body, in pieces of any size and through the
// reply parser's chunked framing, must tell exactly what it tells of the whole body at once.
#include "httpreplyparser.h"
#include "schedulecheck.h"

#include <cstddef>
#include <cstdint>

namespace {

struct Verdict {
    bool schedule;
    bool headerRefused;
    bool lineTooLong;
    qint64 size;
    int entries;

    explicit Verdict(const ScheduleCheck &check)
        : schedule(check.isSchedule())
        , headerRefused(check.headerRefused())
        , lineTooLong(check.lineTooLong())
        , size(check.size())
        , entries(check.entries()) {}
    bool operator==(const Verdict &other) const {
        return schedule == other.schedule && headerRefused == other.headerRefused &&
               lineTooLong == other.lineTooLong && size == other.size && entries == other.entries;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // The first bytes choose the pieces' sizes; the rest is the body.
    if (size < 2)
        return 0;
    const int wirePiece = 1 + data[0] % 97;
    const int chunkSize = 1 + data[1] * 31;
    const char *body = reinterpret_cast<const char *>(data + 2);
    const int bodySize = int(size - 2);

    ScheduleCheck whole;
    whole.feed(body, bodySize);

    ScheduleCheck pieces;
    for (int at = 0; at < bodySize; at += wirePiece)
        pieces.feed(body + at, qMin(wirePiece, bodySize - at));
    if (!(Verdict(pieces) == Verdict(whole)))
        __builtin_trap();

    // The same body as a chunked reply, read off the wire in other pieces.
    QByteArray reply = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    for (int at = 0; at < bodySize; at += chunkSize) {
        const int piece = qMin(chunkSize, bodySize - at);
        reply += QByteArray::number(piece, 16) + "\r\n" + QByteArray(body + at, piece) + "\r\n";
    }
    reply += "0\r\n\r\n";
    ScheduleCheck delivered;
    HttpReplyParser parser(
        [&delivered](const char *piece, int count) { delivered.feed(piece, count); });
    for (int at = 0; at < reply.size() && !parser.hasFailed();)
        at += parser.feed(reply.constData() + at, qMin(wirePiece, reply.size() - at));
    if (!parser.isComplete() || parser.strayBytes() != 0 || !(Verdict(delivered) == Verdict(whole)))
        __builtin_trap();
    return 0;
}
