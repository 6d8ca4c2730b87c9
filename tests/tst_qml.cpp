// Runs the user-interface tests under tests/qml with the native types registered as the
// application registers them.
#include "httpserver.h"
#include "minuteclock.h"
#include "modelstations.h"
#include "qmlharness.h"
#include "schedulerecord.h"
#include "startup.h"
#include "testsupport.h"
#include "updatedatabase.h"

#include <QCryptographicHash>

#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickImageProvider>
#include <QTextCodec>
#include <QTimeZone>
#include <QtQuickTest>

// Stands in for the browser: records the addresses handed to the system.
class UrlRecorder : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList opened READ opened NOTIFY openedChanged)
public:
    QStringList opened() const { return urls; }
public slots:
    void open(const QUrl &url) {
        urls << url.toString();
        emit openedChanged();
    }
signals:
    void openedChanged();

private:
    QStringList urls;
};

// Records whatever the documents try to fetch: images through the "probe" image provider,
// anything else through the engine's network access.
class FetchRecorder : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList fetched READ fetched NOTIFY fetchedChanged)
public:
    QStringList fetched() const { return urls; }
    void record(const QString &url) {
        urls << url;
        emit fetchedChanged();
    }
signals:
    void fetchedChanged();

private:
    QStringList urls;
};

class ProbeImages : public QQuickImageProvider {
public:
    explicit ProbeImages(FetchRecorder *recorder)
        : QQuickImageProvider(QQuickImageProvider::Image)
        , recorder(recorder) {}
    QImage requestImage(const QString &id, QSize *size, const QSize &) override {
        QMetaObject::invokeMethod(recorder,
                                  [this, id] { recorder->record("image://probe/" + id); });
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::red);
        if (size)
            *size = image.size();
        return image;
    }

private:
    FetchRecorder *recorder;
};

class RecordingNetwork : public QNetworkAccessManager {
public:
    RecordingNetwork(FetchRecorder *recorder, QObject *parent)
        : QNetworkAccessManager(parent)
        , recorder(recorder) {}

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request,
                                 QIODevice *data) override {
        const QString url = request.url().toString();
        QMetaObject::invokeMethod(recorder, [this, url] { recorder->record(url); });
        return QNetworkAccessManager::createRequest(operation, request, data);
    }

private:
    FetchRecorder *recorder;
};

class RecordingNetworkFactory : public QQmlNetworkAccessManagerFactory {
public:
    explicit RecordingNetworkFactory(FetchRecorder *recorder)
        : recorder(recorder) {}
    QNetworkAccessManager *create(QObject *parent) override {
        return new RecordingNetwork(recorder, parent);
    }

private:
    FetchRecorder *recorder;
};

QString markupName() {
    return QStringLiteral(
        "<b><font color=\"red\" size=\"7\">FAKE ALERT</font></b>"
        "<img src=\"image://probe/alert\"><img src=\"http://127.0.0.1:9/x.png\">");
}

// Lets a test put a schedule where the application keeps it, and take it away again.
class ScheduleFile : public QObject {
    Q_OBJECT
public:
    // Each entry is a line's columns after the header; the file is Windows-1252 with CR LF,
    // as the provider's.
    Q_INVOKABLE void write(const QStringList &lines) {
        QByteArray bytes = "kHz:75;Time(UTC):93;Days:59;ITU:49;Station:201;Lng:49;Target:62;"
                           "Remarks:135;P:35;Start:60;Stop:60;\r\n";
        QTextCodec *codec = QTextCodec::codecForName("Windows-1252");
        for (const QString &line : lines)
            bytes += codec->fromUnicode(line) + "\r\n";
        QDir().mkpath(QFileInfo(UpdateDatabase::databasePath()).absolutePath());
        TestSupport::writeFile(UpdateDatabase::databasePath(), bytes);
    }
    Q_INVOKABLE void remove() { QFile::remove(UpdateDatabase::databasePath()); }
    // Sets the list's clock to a UTC instant, "2026-06-13T14:10:00Z".
    Q_INVOKABLE void fixClock(ModelStations *stations, const QString &instant) {
        stations->setFixedTime(QDateTime::fromString(instant, Qt::ISODate).toUTC());
    }
    // Shows local time in the zone named, "Europe/Berlin", whatever the machine's.
    Q_INVOKABLE void fixZone(ModelStations *stations, const QString &zone) {
        const QTimeZone found(zone.toLatin1());
        if (!found.isValid())
            qFatal("The time zone %s is not known on this machine", qPrintable(zone));
        stations->clock()->setLocalZone(found);
    }
    // The stored file's bytes as a digest, to tell it unchanged.
    Q_INVOKABLE QString checksum() const {
        return QString::fromLatin1(
            QCryptographicHash::hash(TestSupport::readFile(UpdateDatabase::databasePath()),
                                     QCryptographicHash::Sha256)
                .toHex());
    }
};

// Stands in for the schedule's provider: a server on 127.0.0.1 that sends the first 64 KiB of
// the season's file and then nothing more, so that a test sees a download under way for as
// long as it likes.
class ScheduleServer : public QObject {
    Q_OBJECT
public:
    // The number of bytes it sends.
    Q_INVOKABLE int serveInPart(UpdateDatabase *schedule, bool sizeKnown) {
        if (!server.port() && !server.start())
            qFatal("The schedule server did not start");
        HttpServer::Response response =
            HttpServer::ok(TestSupport::readFile(TestSupport::dataPath("sked-a26.csv")));
        response.holdAfter = 64 * 1024;
        response.noLength = !sizeKnown;
        server.setResponse(QStringLiteral("/dx/") + UpdateDatabase::seasonFileName(
                                                        QDateTime::currentDateTimeUtc().date()),
                           response);
        schedule->setUrlHead(server.url(QStringLiteral("/dx/")));
        return response.holdAfter;
    }

private:
    HttpServer server;
};

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() {
        TestSupport::isolateUserFolders();
        animations.install();
        // What the application knows of the schedules the tests write.
        const QString schedule = UpdateDatabase::databasePath();
        ScheduleRecord record;
        record.season = "A26";
        record.downloaded = QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
        record.entries = 10060;
        QDir().mkpath(QFileInfo(schedule).absolutePath());
        record.save(ScheduleRecord::pathFor(schedule));
    }
    void qmlEngineAvailable(QQmlEngine *engine) {
        prepareEngine(*engine);
        engine->rootContext()->setContextProperties({
            {QmlHarness::urlRecorder, QVariant::fromValue(&recorder)},
            {QmlHarness::scheduleFile, QVariant::fromValue(&scheduleFile)},
            {QmlHarness::scheduleServer, QVariant::fromValue(&scheduleServer)},
            {QmlHarness::fetchRecorder, QVariant::fromValue(&fetches)},
            {QmlHarness::markupName, markupName()},
        });
        QDesktopServices::setUrlHandler("https", &recorder, "open");
        engine->addImageProvider("probe", new ProbeImages(&fetches));
        engine->setNetworkAccessManagerFactory(&networkFactory);
    }

private:
    AnimationClock animations{TestSupport::animationSpeed};
    UrlRecorder recorder;
    FetchRecorder fetches;
    RecordingNetworkFactory networkFactory{&fetches};
    ScheduleFile scheduleFile;
    ScheduleServer scheduleServer;
};

QUICK_TEST_MAIN_WITH_SETUP(kelvara, Setup)
#include "tst_qml.moc"
