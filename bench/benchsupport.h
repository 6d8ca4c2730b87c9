#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

class QGuiApplication;
class QQuickWindow;

namespace BenchSupport {

// Points the application's folders at a temporary one, before the application exists, and
// puts the bundled season there as the stored schedule once it does.
class SeasonHome {
public:
    SeasonHome();
    // Call after the application object is made: the data folder's name depends on it.
    void storeSeason(const QString &seasonFile) const;

private:
    QTemporaryDir home;
};

// A bench's application, made as the product's is, in a temporary home and quiet; with the
// given season there as the stored schedule.
class SeasonApplication {
public:
    SeasonApplication(int &argc, char **argv, const QString &seasonFile = QString());
    ~SeasonApplication();

private:
    SeasonHome home;
    std::unique_ptr<QGuiApplication> application;
};

// The log lines the measured code writes; the terminal's speed is not what is measured.
void quiet(QtMsgType, const QMessageLogContext &, const QString &);

// Times in milliseconds and their summary.
struct Figures {
    std::vector<double> times;
    void add(double milliseconds) { times.push_back(milliseconds); }
    double median();
    double percentile95();
    double most();
};

// Until the window has drawn its next frame, or five seconds.
void waitForFrame(QQuickWindow *window);

} // namespace BenchSupport
