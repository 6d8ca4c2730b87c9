// A whole rebuild of the on-the-air list over a real season's schedule, through the list
// model and through the reader alone, against a straightforward reader of the same rules, in
// one run. Prints the medians and the ratios at the usual instant and at the busiest minute.
//
// `bench_schedulereader --busiest` searches the season for the minute with the most rows on
// the air instead: the count rises only where a window starts, so each day's start minutes
// are the candidates.
#include "appinfo.h"
#include "languagetable.h"
#include "modelstations.h"
#include "schedulereader.h"
#include "season.h"
#include "straightforwardreader.h"
#include "updatedatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <vector>

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

long heapInUse() {
    return long(mallinfo2().uordblks);
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// Found with --busiest over the bundled A26 season.
const QDateTime busiestMinute(QDate(2026, 6, 6), QTime(11, 31), Qt::UTC);

void findBusiest(const QString &path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QSet<int> starts;
    file.readLine();
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().split(';');
        bool ok = false;
        const int start = fields.value(1).split('-').first().trimmed().toInt(&ok);
        if (ok && start >= 0 && start < 2400 && start % 100 < 60)
            starts.insert(start);
    }
    ScheduleReader reader;
    const Season season = Season::of(QDate(2026, 6, 13));
    int most = 0;
    QDateTime busiest;
    for (QDate day = season.firstDay; day < season.endDay(); day = day.addDays(1)) {
        for (int start : starts) {
            const QDateTime at(day, QTime(start / 100, start % 100), Qt::UTC);
            const int count = reader.readOnAir(path, QString(), at).records.size();
            if (count > most) {
                most = count;
                busiest = at;
            }
        }
    }
    std::printf("busiest minute of season %s: %s, %d records on the air\n",
                qPrintable(season.code()), qPrintable(busiest.toString(Qt::ISODate)), most);
}

struct Figures {
    double model;
    double reader;
    double plain;
};

Figures measure(const QString &path, const QDateTime &instant, bool withOtherBands,
                ModelStations &model) {
    ScheduleReader reader;
    LanguageTable languages;
    model.setFixedTime(instant);
    model.setIncludeOtherBands(withOtherBands);
    model.updateModel(QString(), false);
    const QList<StationRecord> fast =
        reader.readOnAir(path, QString(), instant, withOtherBands).records;
    const QList<StationRecord> plain =
        straightforwardRead(path, instant, languages, QString(), withOtherBands);
    if (fast != plain || model.rowCount() != fast.size()) {
        std::printf("the readers disagree: %d, %d and %d records\n", fast.size(), plain.size(),
                    model.rowCount());
        std::exit(1);
    }

    std::vector<double> modelTimes;
    std::vector<double> readerTimes;
    std::vector<double> plainTimes;
    QElapsedTimer timer;
    for (int round = 0; round < 41; ++round) {
        for (int i = 0; i < 5; ++i) {
            timer.start();
            model.updateModel(QString(), false);
            modelTimes.push_back(timer.nsecsElapsed() / 1e6);
            timer.start();
            const auto records = reader.readOnAir(path, QString(), instant, withOtherBands);
            readerTimes.push_back(timer.nsecsElapsed() / 1e6);
        }
        timer.start();
        const auto records =
            straightforwardRead(path, instant, languages, QString(), withOtherBands);
        plainTimes.push_back(timer.nsecsElapsed() / 1e6);
    }
    const Figures figures{median(modelTimes), median(readerTimes), median(plainTimes)};
    std::printf("%s%s, %d records on the air\n", qPrintable(instant.toString(Qt::ISODate)),
                withOtherBands ? ", with the other bands" : "", fast.size());
    std::printf("  model rebuild (updateModel), median of %zu: %.3f ms\n", modelTimes.size(),
                figures.model);
    std::printf("  reader alone, median of %zu: %.3f ms\n", readerTimes.size(), figures.reader);
    std::printf("  straightforward reader, median of %zu: %.3f ms\n", plainTimes.size(),
                figures.plain);
    std::printf("  ratio to the model rebuild: %.1fx (reader alone: %.1fx)\n",
                figures.plain / figures.model, figures.plain / figures.reader);
    return figures;
}

} // namespace

int main(int argc, char *argv[]) {
    // The model reads the settings and the schedule where the product keeps them: here, in a
    // folder of its own, never the user's.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(AppInfo::organisationName());
    QCoreApplication::setApplicationName(AppInfo::applicationName());
    // Every reader logs the same lines; the terminal's speed is not what is measured.
    qInstallMessageHandler(quiet);
    const QString season = QStringLiteral(KELVARA_SEASON_FILE);
    if (application.arguments().contains(QStringLiteral("--busiest"))) {
        findBusiest(season);
        return 0;
    }
    const QString path = UpdateDatabase::databasePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::copy(season, path);
    const qint64 fileSize = QFile(path).size();
    std::printf("schedule: %lld bytes\n", fileSize);

    ModelStations model;
    const QDateTime usual(QDate(2026, 6, 13), QTime(14, 10), Qt::UTC);
    measure(path, usual, false, model);
    measure(path, busiestMinute, false, model);
    measure(path, usual, true, model);
    measure(path, busiestMinute, true, model);

    // A reader's first scan makes every record; later ones share those of lines already seen.
    std::vector<double> firstTimes;
    QElapsedTimer timer;
    for (int round = 0; round < 41; ++round) {
        ScheduleReader fresh;
        timer.start();
        const auto records = fresh.readOnAir(path, QString(), usual);
        firstTimes.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("first scan of a new reader, median of %zu: %.3f ms\n", firstTimes.size(),
                median(firstTimes));

    // The first scan of a new schedule also finds where each line lies, once for every reader:
    // the file written again with another byte in its header is another schedule.
    {
        QFile original(path);
        original.open(QIODevice::ReadOnly);
        const QByteArray bytes = original.readAll();
        original.close();
        std::vector<double> newSchedule;
        for (int round = 0; round < 41; ++round) {
            QByteArray changed = bytes;
            changed[0] = char('a' + round % 26);
            QFile written(path);
            written.open(QIODevice::WriteOnly | QIODevice::Truncate);
            written.write(changed);
            written.close();
            ScheduleReader fresh;
            timer.start();
            const auto records = fresh.readOnAir(path, QString(), usual);
            newSchedule.push_back(timer.nsecsElapsed() / 1e6);
        }
        QFile restored(path);
        restored.open(QIODevice::WriteOnly | QIODevice::Truncate);
        restored.write(bytes);
        restored.close();
        std::printf("first scan of a new schedule, median of %zu: %.3f ms\n", newSchedule.size(),
                    median(newSchedule));
    }

    // A station's page needs its day and the next: one reading of the file, against two.
    {
        const QString station = QStringLiteral("China Radio Int.");
        const QDate today = usual.date();
        ScheduleReader dayReader;
        std::vector<double> twoReadings;
        std::vector<double> oneReading;
        int parts = 0;
        for (int round = 0; round < 41; ++round) {
            timer.start();
            parts = dayReader.readDay(path, station, today).size() +
                    dayReader.readDay(path, station, today.addDays(1)).size();
            twoReadings.push_back(timer.nsecsElapsed() / 1e6);
            timer.start();
            const auto days = dayReader.readDays(path, station, today, 2);
            oneReading.push_back(timer.nsecsElapsed() / 1e6);
            if (days.at(0).size() + days.at(1).size() != parts) {
                std::printf("the days disagree\n");
                return 1;
            }
        }
        std::printf("%s, two days (%d parts): readDays %.3f ms, readDay twice %.3f ms\n",
                    qPrintable(station), parts, median(oneReading), median(twoReadings));
    }

    // One scan first touches every table and the codec once, so that the measured scan shows
    // what a scan itself holds: the file is mapped read-only, never copied, and the heap grows
    // by the records alone.
    ScheduleReader reader;
    reader.readOnAir(path, QString(), usual);
    const long heapBefore = heapInUse();
    const QList<StationRecord> records = reader.readOnAir(path, QString(), usual).records;
    std::printf("heap held by a scan's result: %ld KiB (file %lld KiB, mapped, not copied)\n",
                (heapInUse() - heapBefore) / 1024, fileSize / 1024);
    return 0;
}
