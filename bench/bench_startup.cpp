// Cold starts of the application to its first frame with a real season's list, against an
// empty Material window measured the same way in the same run, and against the same window on
// the plain GUI application object (what the widgets' one, for the tray, costs); and the
// rescan of the list.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Takes the values by copy so sorting leaves the caller's vector alone, and returns the upper
// middle for an even count: {3, 1, 2, 4} sorts to 1, 2, 3, 4 and yields index 2, which is 3. An
// empty vector gives 0.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    // The temporary home holds the season at data/VOSTREL/Kelvara/eibi.csv, and the children find
    // it there through XDG_DATA_HOME below. The folder is removed when main returns.
    QTemporaryDir home;
    QDir(home.path()).mkpath("data/VOSTREL/Kelvara");
    QFile::copy(QStringLiteral(KELVARA_SEASON_FILE),
                home.filePath("data/VOSTREL/Kelvara/eibi.csv"));

    // Each child inherits the caller's environment, with home, data, config and runtime folders
    // redirected into the temporary one so that no run touches the user's settings.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_DATA_HOME", home.filePath("data"));
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_RUNTIME_DIR", home.path());
    // Offscreen and software rendering let the bench run without a display, unless the caller
    // already chose a platform or backend.
    if (!environment.contains("QT_QPA_PLATFORM"))
        environment.insert("QT_QPA_PLATFORM", "offscreen");
    if (!environment.contains("QT_QUICK_BACKEND"))
        environment.insert("QT_QUICK_BACKEND", "software");

    // Capture 1 is the time to the frame, capture 2 the row count and capture 3 the processor
    // time.
    const QRegularExpression firstFrame(
        "first frame ([0-9.]+) ms \\((\\d+) rows\\), processor ([0-9.]+) ms");
    const QRegularExpression rescanFrame("rescan to frame ([0-9.]+) ms");
    std::vector<double> appTimes, emptyTimes, guiTimes, rescanTimes, appProcessor, emptyProcessor,
        guiProcessor;
    int rows = 0;
    // The three modes alternate within each round, so a change in the machine's load falls on all
    // of them alike. Fifteen samples each put the median at sorted index 7.
    for (int round = 0; round < 15; ++round) {
        for (const QString mode : {"app", "empty", "gui"}) {
            QProcess process;
            process.setProcessEnvironment(environment);
            process.start(QStringLiteral(KELVARA_STARTUP_FRAME), {mode});
            // After a 30 second timeout the output holds only what was written so far; if that
            // lacks the first-frame line, the run stops below.
            process.waitForFinished(30000);
            const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
            const auto first = firstFrame.match(output);
            if (!first.hasMatch()) {
                std::printf("no frame from %s: %s\n", qPrintable(mode), qPrintable(output));
                return 1;
            }
            (mode == QLatin1String("app")   ? appTimes
             : mode == QLatin1String("gui") ? guiTimes
                                            : emptyTimes)
                .push_back(first.captured(1).toDouble());
            (mode == QLatin1String("app")   ? appProcessor
             : mode == QLatin1String("gui") ? guiProcessor
                                            : emptyProcessor)
                .push_back(first.captured(3).toDouble());
            // Only the app mode rescans, so rows and rescan times come from it alone. The row
            // count kept is the last round's.
            if (mode == QLatin1String("app")) {
                rows = first.captured(2).toInt();
                rescanTimes.push_back(rescanFrame.match(output).captured(1).toDouble());
            }
        }
    }
    const double app = median(appTimes);
    const double empty = median(emptyTimes);
    std::printf("cold start to the list's first frame (%d rows), median of %zu: %.1f ms\n", rows,
                appTimes.size(), app);
    std::printf("cold start of an empty Material window, median of %zu: %.1f ms\n",
                emptyTimes.size(), empty);
    std::printf("ratio: %.2f\n", app / empty);
    // The processor's time alone moves less on a busy machine than the time to the frame.
    std::printf("processor time to the first frame, medians: %.1f ms against %.1f ms, ratio "
                "%.2f\n",
                median(appProcessor), median(emptyProcessor),
                median(appProcessor) / median(emptyProcessor));
    // The widgets object's cost is a difference of medians, not a median of differences: an app
    // median of 420 ms against 380 ms here gives 40 ms.
    std::printf("the same window on the plain GUI application object, medians: %.1f ms, "
                "processor %.1f ms (the widgets' one costs %.1f ms, processor %.1f ms)\n",
                median(guiTimes), median(guiProcessor), app - median(guiTimes),
                median(appProcessor) - median(guiProcessor));
    std::printf("rescan with the list's rebuild to the next frame, median: %.1f ms\n",
                median(rescanTimes));
    return 0;
}
