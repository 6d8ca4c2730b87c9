// Runs the user-interface tests under tests/qml with the native types registered as the
// application registers them.
#include "startup.h"
#include "testsupport.h"

#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickImageProvider>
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

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() { TestSupport::isolateUserFolders(); }
    void qmlEngineAvailable(QQmlEngine *engine) {
        prepareEngine(*engine);
        engine->rootContext()->setContextProperty("urlRecorder", &recorder);
        QDesktopServices::setUrlHandler("https", &recorder, "open");
        engine->rootContext()->setContextProperty("fetchRecorder", &fetches);
        engine->addImageProvider("probe", new ProbeImages(&fetches));
        engine->setNetworkAccessManagerFactory(&networkFactory);
    }

private:
    UrlRecorder recorder;
    FetchRecorder fetches;
    RecordingNetworkFactory networkFactory{&fetches};
};

QUICK_TEST_MAIN_WITH_SETUP(kelvara, Setup)
#include "tst_qml.moc"
