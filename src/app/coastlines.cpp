#include "coastlines.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

// Outside any namespace, where the resource's registration function is declared.
static void initMapResource() {
    Q_INIT_RESOURCE(map);
}

namespace Coastlines {

bool unpack(const QByteArray &bytes, QVector<Line> *lines) {
    lines->clear();
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype size = bytes.size();
    if (size < 8 || std::memcmp(data, "KCL1", 4) != 0)
        return false;
    const quint32 count = qFromLittleEndian<quint32>(data + 4);
    qsizetype at = 8;
    QVector<Line> read;
    // Each line takes at least its count: a count beyond what the bytes could hold is a
    // damaged file, not a reason to reserve gigabytes.
    if (count > quint32((size - at) / 2))
        return false;
    read.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        if (at + 2 > size)
            return false;
        const quint16 points = qFromLittleEndian<quint16>(data + at);
        at += 2;
        if (at + qsizetype(points) * 4 > size)
            return false;
        Line line;
        line.reserve(points);
        for (int p = 0; p < points; ++p, at += 4) {
            const qint16 lon = qFromLittleEndian<qint16>(data + at);
            const qint16 lat = qFromLittleEndian<qint16>(data + at + 2);
            if (lon < -18000 || lon > 18000 || lat < -9000 || lat > 9000)
                return false;
            line.append(QPointF(lon / 100.0, lat / 100.0));
        }
        read.append(line);
    }
    if (at != size)
        return false;
    *lines = std::move(read);
    return true;
}

const QVector<Line> &world() {
    static const QVector<Line> lines = [] {
        initMapResource();
        QFile file(QStringLiteral(":/map/coastlines.bin"));
        QVector<Line> read;
        if (file.open(QIODevice::ReadOnly))
            unpack(file.readAll(), &read);
        return read;
    }();
    return lines;
}

} // namespace Coastlines
