// Writes a large schedule through the same path as a download, so that a test can kill the
// process in the middle of the write.
#include "updatedatabase.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    if (argc < 4)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QByteArray body(QByteArray(argv[2]).toInt() * 1024 * 1024, argv[3][0]);
    std::printf("writing\n");
    std::fflush(stdout);
    return UpdateDatabase::storeSchedule(path, body).isEmpty() ? 0 : 1;
}
