// Starts the application with the main document given on the command line, so that a test
// can watch the process's exit code.
#include "startup.h"

int main(int argc, char *argv[]) {
    const QUrl mainDocument(QString::fromLocal8Bit(argc > 1 ? argv[1] : ""));
    return runApplication(argc, argv, mainDocument);
}
