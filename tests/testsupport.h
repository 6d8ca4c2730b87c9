#pragma once

#include <QGuiApplication>
#include <QStringList>
#include <QtTest>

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

QByteArray readFile(const QString &path);
void writeFile(const QString &path, const QByteArray &bytes);
QString dataPath(const QString &name);

} // namespace TestSupport

#define KELVARA_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char *argv[]) {                                                             \
        TestSupport::isolateUserFolders();                                                         \
        QGuiApplication application(argc, argv);                                                   \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
