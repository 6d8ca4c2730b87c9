// Runs the user-interface tests under tests/qml with the native types registered as the
// application registers them.
#include "startup.h"
#include "testsupport.h"

#include <QDesktopServices>
#include <QQmlContext>
#include <QQmlEngine>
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

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() { TestSupport::isolateUserFolders(); }
    void qmlEngineAvailable(QQmlEngine *engine) {
        prepareEngine(*engine);
        engine->rootContext()->setContextProperty("urlRecorder", &recorder);
        QDesktopServices::setUrlHandler("https", &recorder, "open");
    }

private:
    UrlRecorder recorder;
};

QUICK_TEST_MAIN_WITH_SETUP(kelvara, Setup)
#include "tst_qml.moc"
