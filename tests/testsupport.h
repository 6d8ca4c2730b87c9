#pragma once

#include "animationclock.h"

#include <QAbstractItemModelTester>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QQmlError>
#include <QSignalSpy>
#include <QStringList>
#include <QtTest>

#include <functional>

namespace TestSupport {

// Points HOME and the XDG folders at a fresh temporary folder and names the application as
// the product does, so that settings and the schedule file never touch the user's own.
void isolateUserFolders();

// The folder made by isolateUserFolders().
QString temporaryHome();

// Collects the log lines of its lifetime, as the message logger formats their text.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();

    QStringList lines(QtMsgType type) const;
    QStringList allLines() const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &text);
    QtMessageHandler previous;
};

// Runs the event loop until done() holds, looking again each time sender emits signal; false
// when timeout milliseconds pass first. It returns as soon as the state is reached, never
// later, and no polling interval rounds it up.
template <typename Object, typename Signal>
bool waitUntil(const Object *sender, Signal signal, const std::function<bool()> &done,
               int timeout = 10000) {
    QSignalSpy spy(sender, signal);
    const QDeadlineTimer deadline(timeout);
    while (!done()) {
        if (deadline.hasExpired() || !spy.wait(int(qMax<qint64>(1, deadline.remainingTime()))))
            return done();
    }
    return true;
}

// Delivers what is already on its way (posted events, queued calls, deferred deletions, ready
// sockets, due timers) and what those set off in turn, without waiting for any timer that is
// not due: once it returns, a second outcome that was queued behind the first has been
// delivered, so a test can tell that nothing more follows.
void settle();

QByteArray readFile(const QString &path);
void writeFile(const QString &path, const QByteArray &bytes);
QString dataPath(const QString &name);

// The texts of the engine's warnings that tell of a fault. A page left while its list still
// makes the rows beyond its edge in the background ends that making with two lines that are
// the framework's and harm nothing; the faster clock of the tests' animations makes that
// common, so those two lines are left out, and only as a pair.
QStringList faultWarnings(const QList<QQmlError> &warnings);

// How a QAbstractItemModelTester reports a broken contract: fatally, with the check that
// failed. Its QtTest mode formats a message for every check that passes, which over a
// season's rows costs seconds per test.
constexpr auto contractFailures = QAbstractItemModelTester::FailureReportingMode::Fatal;

// How much faster than the wall clock the tests' animations run.
constexpr qreal animationSpeed = 8;

} // namespace TestSupport

#define KELVARA_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char *argv[]) {                                                             \
        TestSupport::isolateUserFolders();                                                         \
        QGuiApplication application(argc, argv);                                                   \
        AnimationClock animations(TestSupport::animationSpeed);                                    \
        animations.install();                                                                      \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
