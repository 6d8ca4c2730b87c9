#include "filedownloader.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <zlib.h>

namespace {

// Enough for the provider's host moving to HTTPS and a mirror path or two.
constexpr int maximumRedirects = 5;

QString tooLargeText() {
    return QStringLiteral("The reply is larger than %1 MB")
        .arg(FileDownloader::maximumSize / (1024 * 1024));
}

QString damagedText() {
    return QStringLiteral("The compressed reply is damaged");
}

} // namespace

// A gzip stream decoded piece by piece; the framework's own decoding would hold a bomb's
// whole output before anyone could look at its size.
struct FileDownloader::Inflater {
    z_stream stream{};
    bool ended = false;

    Inflater() { inflateInit2(&stream, MAX_WBITS + 16); }
    ~Inflater() { inflateEnd(&stream); }
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;
};

FileDownloader::FileDownloader(QObject *parent)
    : QObject(parent) {
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, this, [this] {
        cancel(QStringLiteral("The transfer took longer than %1 s")
                   .arg(QString::number(totalTimeout / 1000.0)));
    });
}

FileDownloader::~FileDownloader() = default;

int FileDownloader::error() const {
    return errorText.trimmed().isEmpty() ? 0 : -1;
}

QByteArray FileDownloader::replyHeader(const QByteArray &name) const {
    for (const auto &header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return QByteArray();
}

bool FileDownloader::redirectAllowed(const QUrl &from, const QUrl &to) {
    const QUrl target = from.resolved(to);
    if (target.host().compare(from.host(), Qt::CaseInsensitive) != 0 || target.host().isEmpty())
        return false;
    if (target.scheme() == QLatin1String("https"))
        return true;
    return target.scheme() == from.scheme() && target.port(80) == from.port(80);
}

void FileDownloader::download(const QString &url) {
    start(url, Headers(), true);
}

void FileDownloader::stream(const QString &url, const Headers &headers) {
    start(url, headers, false);
}

void FileDownloader::start(const QString &url, const Headers &requestHeaders, bool keepBody) {
    qDebug() << "Download file ..." << url;
    busy = true;
    errorText.clear();
    this->url = url;
    keep = keepBody;
    failure.clear();
    received = 0;
    status = 0;
    headers.clear();
    inflater.reset();
    bodyWanted = false;
    pending.clear();
    if (!keep)
        buffer.clear();

    hop = QUrl(url, QUrl::TolerantMode);
    QNetworkRequest request(hop);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(maximumRedirects);
    // Asking for gzip ourselves keeps the framework from decoding it out of our sight.
    request.setRawHeader("Accept-Encoding", "gzip");
    for (const auto &header : requestHeaders)
        request.setRawHeader(header.first, header.second);
    // A silent server must not keep the busy overlay up for ever.
    request.setTransferTimeout(transferTimeout);
    if (!manager)
        manager = new QNetworkAccessManager(this);

    QNetworkReply *reply = manager->get(request);
    current = reply;
    // Bounds what the framework reads ahead of us.
    reply->setReadBufferSize(4 * chunkSize);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] { takeMetaData(reply); });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { readBody(reply); });
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this, reply](qint64 bytes, qint64 total) {
                // Redirects and error pages have bodies too: they are not the download.
                if (reply == current && bodyWanted && failure.isEmpty())
                    emit progress(bytes, total);
            });
    connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl &to) {
        if (reply != current)
            return;
        const QUrl target = hop.resolved(to);
        if (!redirectAllowed(hop, target)) {
            cancel(QStringLiteral("Redirected to another host: ") + target.host());
            return;
        }
        hop = target;
        emit reply->redirectAllowed();
    });
    // Queued: an abort from inside a read ends the reply there and then, and the handling of
    // the end must not run inside the read.
    connect(
        reply, &QNetworkReply::finished, this, [this, reply] { fileDownloaded(reply); },
        Qt::QueuedConnection);
    deadline.start(totalTimeout);
}

void FileDownloader::cancel(const QString &reason) {
    if (failure.isEmpty())
        failure = reason;
    if (current)
        current->abort();
}

void FileDownloader::takeMetaData(QNetworkReply *reply) {
    if (reply != current || !failure.isEmpty())
        return;
    status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    headers = reply->rawHeaderPairs();
    // Only HTTP has a status: other schemes' replies are all body.
    bodyWanted = status == 0 || (status >= 200 && status < 300);
    if (!bodyWanted)
        return;
    bool known = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && length > maximumSize) {
        cancel(tooLargeText());
        return;
    }
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    if (encoding == "gzip" || encoding == "x-gzip") {
        if (!inflater)
            inflater = std::make_unique<Inflater>();
    } else if (!encoding.isEmpty() && encoding != "identity") {
        cancel(QStringLiteral("The reply uses an unknown encoding: ") +
               QString::fromLatin1(encoding));
    }
}

void FileDownloader::readBody(QNetworkReply *reply) {
    if (reply != current)
        return;
    if (input.size() != chunkSize)
        input.resize(chunkSize);
    while (failure.isEmpty() && reply->bytesAvailable() > 0) {
        const qint64 count = reply->read(input.data(), chunkSize);
        if (count <= 0)
            break;
        if (!bodyWanted)
            continue;
        if (inflater)
            inflate(input.constData(), int(count));
        else
            deliver(input.constData(), int(count));
    }
}

void FileDownloader::inflate(const char *data, int size) {
    z_stream &z = inflater->stream;
    if (output.size() != chunkSize)
        output.resize(chunkSize);
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
    z.avail_in = uInt(size);
    while (failure.isEmpty()) {
        if (inflater->ended) {
            if (z.avail_in == 0)
                break;
            // Another gzip member follows.
            inflateReset(&z);
            inflater->ended = false;
        }
        z.next_out = reinterpret_cast<Bytef *>(output.data());
        z.avail_out = uInt(chunkSize);
        const int result = ::inflate(&z, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) {
            cancel(damagedText());
            return;
        }
        const int produced = chunkSize - int(z.avail_out);
        if (produced > 0)
            deliver(output.constData(), produced);
        if (result == Z_STREAM_END) {
            inflater->ended = true;
            continue;
        }
        if (result == Z_BUF_ERROR || (z.avail_in == 0 && z.avail_out != 0))
            break;
    }
}

void FileDownloader::deliver(const char *data, int size) {
    received += size;
    if (received > maximumSize) {
        cancel(tooLargeText());
        return;
    }
    if (keep)
        pending.append(data, size);
    else
        emit bodyReceived(QByteArray::fromRawData(data, size));
}

void FileDownloader::fileDownloaded(QNetworkReply *pReply) {
    if (pReply != current)
        return;
    if (failure.isEmpty() && pReply->error() == QNetworkReply::NoError) {
        takeMetaData(pReply);
        readBody(pReply);
        if (failure.isEmpty() && bodyWanted && inflater && !inflater->ended)
            failure = damagedText();
    }
    current = nullptr;
    deadline.stop();
    inflater.reset();
    busy = false;
    if (!failure.isEmpty())
        errorText = failure;
    else if (pReply->error() != QNetworkReply::NoError)
        errorText = pReply->errorString();
    if (error() != 0) {
        buffer.clear();
        qWarning() << "Error download file" << url << errorText;
    } else {
        buffer.swap(pending);
        qDebug() << "Downloaded file finished" << url << "size" << received;
    }
    pending.clear();
    pReply->deleteLater();
    emit finished();
}
