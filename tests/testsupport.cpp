/*
 * Shared helpers for the tests. isolateUserFolders points HOME and the XDG folders at one
 * temporary folder kept for the process's life, and sets the application's names. MessageRecorder
 * collects Qt messages while it lives. settle runs pending events, faultWarnings filters QML
 * warnings, and the rest read, write and locate files.
 */
#include "testsupport.h"

#include "appinfo.h"

#include <QAbstractEventDispatcher>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace TestSupport {

namespace {

// Removed with everything in it when the test process ends.
std::unique_ptr<QTemporaryDir> homeFolder;
// Shared by every MessageRecorder, as the handler is a plain function. Each constructor clears it.
QList<QPair<QtMsgType, QString>> recorded;

} // namespace

void isolateUserFolders() {
    // Only the first call makes the folders, so all tests in one process share one home.
    if (!homeFolder) {
        homeFolder = std::make_unique<QTemporaryDir>();
        const QString home = homeFolder->path();
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toUtf8());
        qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toUtf8());
        qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/cache")).toUtf8());
        qputenv("XDG_RUNTIME_DIR", (home + QStringLiteral("/runtime")).toUtf8());
        QDir(home).mkpath(QStringLiteral("runtime"));
        // Owner-only permissions (0700) on the runtime folder.
        QFile::setPermissions(home + QStringLiteral("/runtime"), QFileDevice::ReadOwner |
                                                                     QFileDevice::WriteOwner |
                                                                     QFileDevice::ExeOwner);
    }
    // Set on every call, even when the folders already exist.
    QCoreApplication::setOrganizationName(AppInfo::organisationName());
    QCoreApplication::setOrganizationDomain(AppInfo::organisationDomain());
    QCoreApplication::setApplicationName(AppInfo::applicationName());
    QCoreApplication::setApplicationVersion(AppInfo::version());
}

QString temporaryHome() {
    return homeFolder ? homeFolder->path() : QString();
}

MessageRecorder::MessageRecorder() {
    recorded.clear();
    // The handler does not pass messages on. The destructor restores the saved handler, so nested
    // recorders must end in reverse order of creation.
    previous = qInstallMessageHandler(&MessageRecorder::handler);
}

MessageRecorder::~MessageRecorder() {
    qInstallMessageHandler(previous);
}

void MessageRecorder::handler(QtMsgType type, const QMessageLogContext &, const QString &text) {
    recorded.append(qMakePair(type, text));
}

QStringList MessageRecorder::lines(QtMsgType type) const {
    QStringList result;
    for (const auto &line : recorded) {
        if (line.first == type)
            result << line.second;
    }
    return result;
}

QStringList MessageRecorder::allLines() const {
    QStringList result;
    for (const auto &line : recorded)
        result << line.second;
    return result;
}

void MessageRecorder::clear() {
    recorded.clear();
}

void settle() {
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    // Bounded, for a timer of no interval that would keep the loop busy for ever.
    for (int round = 0; round < 1000; ++round) {
        // Objects given deleteLater are destroyed in each round as well.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Stops at the first round that processed nothing.
        if (!dispatcher->processEvents(QEventLoop::AllEvents))
            return;
    }
}

QByteArray readFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // On failure these macros return from this function and mark the test failed, so a failed open
    // skips the write.
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QStringList faultWarnings(const QList<QQmlError> &warnings) {
    const auto incubationLeft = [](const QQmlError &warning) {
        return warning.description() ==
               QLatin1String("Object or context destroyed during incubation");
    };
    // A warning of destroyed incubation means a page was left while still being built. Only then
    // are it and "Cannot create delegate" warnings dropped. Otherwise every warning is kept, as
    // its full text.
    const bool pageLeft = std::any_of(warnings.cbegin(), warnings.cend(), incubationLeft);
    QStringList texts;
    for (const QQmlError &warning : warnings) {
        if (pageLeft && (incubationLeft(warning) ||
                         warning.description().endsWith(QLatin1String("Cannot create delegate"))))
            continue;
        texts << warning.toString();
    }
    return texts;
}

QString dataPath(const QString &name) {
    // The folder is fixed at build time by the macro, joined with a '/'.
    return QStringLiteral(KELVARA_TEST_DATA_DIR "/") + name;
}

} // namespace TestSupport
