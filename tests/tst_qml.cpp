// Runs the user-interface tests under tests/qml with the native types registered as the
// application registers them.
#include "startup.h"
#include "testsupport.h"
#include "updatedatabase.h"

#include <QDesktopServices>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTextCodec>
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
};

class Setup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() { TestSupport::isolateUserFolders(); }
    void qmlEngineAvailable(QQmlEngine *engine) {
        prepareEngine(*engine);
        engine->rootContext()->setContextProperty("urlRecorder", &recorder);
        engine->rootContext()->setContextProperty("scheduleFile", &scheduleFile);
        QDesktopServices::setUrlHandler("https", &recorder, "open");
    }

private:
    UrlRecorder recorder;
    ScheduleFile scheduleFile;
};

QUICK_TEST_MAIN_WITH_SETUP(kelvara, Setup)
#include "tst_qml.moc"
