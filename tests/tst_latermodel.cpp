/*
 * Tests LaterModel, which lists the transmissions that start after the clock's shown instant and
 * match a search. The setup writes a trimmed schedule to the database path, and every model built
 * afterwards reads that file. Each test gives a MinuteClock a fixed time source, attaches the
 * clock to a model, sets the search and activates the model. The expected starts are worked out
 * separately: either by reading the schedule at every minute, or by reading whole days and passing
 * them to startsAfter. Tests that need the whole season write it first, and a scope guard puts the
 * trimmed schedule back afterwards.
 */
#include "bandtable.h"
#include "latermodel.h"
#include "minuteclock.h"
#include "onairsearch.h"
#include "schedulereader.h"
#include "testsupport.h"
#include "updatedatabase.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>

namespace {

// The tests and the model parse instant text with the same reader, so both sides agree on every
// instant.
QDateTime utc(const QString &text) {
    return MinuteClock::readInstant(text);
}

// The season's lines near 1386 kHz and near 7780 kHz (one of them outside the bands), after
// its header: enough for every case of a start, and small enough to read at every minute.
QByteArray fixture() {
    // The first line is the header and is always kept; each later line is kept or dropped by its
    // leading frequency.
    const QList<QByteArray> lines =
        TestSupport::readFile(TestSupport::dataPath("sked-a26.csv")).split('\n');
    QByteArray kept = lines.first() + '\n';
    for (int i = 1; i < lines.size(); ++i) {
        // The frequency is the text before the first ';': a line "7780;..." gives 7780 and falls
        // in the second window. The empty piece after the last newline gives 0 and is dropped.
        const double khz = lines.at(i).left(lines.at(i).indexOf(';')).toDouble();
        if ((khz >= 1376 && khz <= 1396) || (khz >= 7770 && khz <= 7790))
            kept += lines.at(i) + '\n';
    }
    return kept;
}

// A line's place in the file and its window: what tells one start from another.
QString key(const StationRecord &record) {
    // A record's source offset followed by its time, e.g. offset 1234 gives "1234 " plus
    // record.time. Two windows of one line therefore get different keys, and two lines with the
    // same window do too.
    return QString::number(record.sourceOffset) + ' ' + record.time;
}

// Folds the schedule's texts ahead: parts of a fixed size, or (-1) the whole, in idle moments
// as the window has it done.
bool prepare(LaterModel &later, int parts) {
    // With -1, preparation runs on its own, and this waits for preparedChanged. QSignalSpy::wait
    // gives up after its default five seconds, and then this returns false.
    if (parts < 0) {
        QSignalSpy prepared(&later, &LaterModel::preparedChanged);
        later.setPrepareAhead(true);
        return prepared.wait() && later.prepared();
    }
    // A zero slice budget makes each prepareSlice call do the smallest part. A true result means
    // the preparation finished early, which the caller did not ask for.
    later.setSliceNanoseconds(0);
    for (int part = 0; part < parts; ++part) {
        if (later.prepareSlice())
            return false; // the part was not the small one asked for
    }
    // The asked parts must leave the preparation unfinished: with 0 it must not have started, and
    // 3 small parts must not complete it.
    return !later.prepared();
}

} // namespace

class TestLaterModel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void nextStartsAreTheOnesThatBegin_data();
    void nextStartsAreTheOnesThatBegin();
    void polskieRadioAt1300();
    void readsOnlyWhileActive();
    void followsTheShownTime();
    void otherBandsFollowTheSettingUnlessAFrequency();
    void keptModelEqualsAFreshOne();
    void foundIsWhatTheWholeDaysFind_data();
    void foundIsWhatTheWholeDaysFind();
    void aNewScheduleIsTheOneSearched_data();
    void aNewScheduleIsTheOneSearched();

private:
    // The clock time the single-instant tests use. Its next 1386 kHz start is expected at 13:00
    // the same day.
    QDateTime live = utc("2026-12-12 12:08");
};

void TestLaterModel::initTestCase() {
    // A fixed default locale keeps the compared day texts, such as "Sat 12 Dec", the same on every
    // machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // Every model and reader in these tests loads the schedule from this path, so the trimmed file
    // is what they all see unless a test replaces it.
    TestSupport::writeFile(UpdateDatabase::databasePath(), fixture());
}

// The rows cover a start near noon, starts across midnight, a date near a season's change, a word
// search and a frequency outside the bands.
void TestLaterModel::nextStartsAreTheOnesThatBegin_data() {
    QTest::addColumn<QString>("instant");
    QTest::addColumn<QString>("search");

    QTest::newRow("a winter noon, a frequency") << "2026-12-12 12:08"
                                                << "1386";
    QTest::newRow("before midnight") << "2026-12-12 23:50"
                                     << "1386";
    QTest::newRow("into winter") << "2026-10-24 23:30"
                                 << "1386";
    QTest::newRow("words") << "2026-12-12 12:08"
                           << "radio";
    QTest::newRow("outside the bands") << "2026-06-13 14:10"
                                       << "7.78";
}

// Every minute of the 24 hours after the instant is read as the list reads it: what is on the
// air at a minute and was not at the one before begins there. Those, in that order, are what
// comes later.
void TestLaterModel::nextStartsAreTheOnesThatBegin() {
    QFETCH(QString, instant);
    QFETCH(QString, search);

    MinuteClock clock;
    const QDateTime now = utc(instant);
    clock.setSource([now] { return now; });
    LaterModel later;
    // The tester checks the model's contract throughout the test and reports breaches through
    // TestSupport::contractFailures.
    QAbstractItemModelTester tester(&later, TestSupport::contractFailures);
    later.setClock(&clock);
    later.setSearchText(search);
    // Activation comes last, after the clock and the search are set.
    later.setActive(true);

    const OnAirSearch matcher(search);
    ScheduleReader reader;
    const QByteArray schedule = TestSupport::readFile(UpdateDatabase::databasePath());
    // Reads the lines on the air at one minute from the whole file and keeps the keys of those the
    // search matches.
    auto onAir = [&](const QDateTime &at) {
        QSet<QString> found;
        for (const StationRecord &record :
             reader.readOnAir(schedule, QString(), at, matcher.looksForFrequency()).records) {
            if (matcher.matches(record))
                found << key(record);
        }
        return found;
    };
    QStringList expected;
    // Lines already on the air at the instant are the starting set, so they never count as starts.
    QSet<QString> before = onAir(now);
    // Minute 1 is 60 s after the instant and minute 1440 is 24 hours after it. A line on the air
    // at 13:00 but not at 12:59 is listed once, under 13:00.
    for (int minute = 1; minute <= 24 * 60; ++minute) {
        const QDateTime at = now.addSecs(minute * 60);
        const QSet<QString> current = onAir(at);
        QStringList begun;
        for (const QString &line : current) {
            if (!before.contains(line))
                begun << at.toString("ddd HH:mm ") + line;
        }
        begun.sort();
        expected << begun;
        before = current;
    }
    QStringList actual;
    for (int row = 0; row < later.rowCount(); ++row) {
        const TransmissionStart &start = later.starts().at(row);
        actual << start.at.toString("ddd HH:mm ") + key(start.transmission.record);
    }
    // A non-empty expectation keeps the comparison from passing on two empty lists.
    QVERIFY(!expected.isEmpty());
    // Within a minute the order is the list's, which the expectation does not know.
    QStringList sortedActual = actual;
    // Both sides are sorted because the order within one minute is the model's own. The order
    // across minutes is checked separately below, where each start must be no earlier than the one
    // before it.
    std::sort(sortedActual.begin(), sortedActual.end());
    expected.sort();
    QCOMPARE(sortedActual, expected);
    for (int row = 1; row < later.rowCount(); ++row)
        QVERIFY(later.starts().at(row - 1).at <= later.starts().at(row).at);
}

void TestLaterModel::polskieRadioAt1300() {
    MinuteClock clock;
    clock.setSource([this] { return live; });
    LaterModel later;
    later.setClock(&clock);
    // Here the model is activated before the search is set, the reverse of the order above; both
    // orders must give rows.
    later.setActive(true);
    later.setSearchText("1386");
    QVERIFY(later.rowCount() > 0);
    const QModelIndex first = later.index(0);
    QCOMPARE(first.data(LaterModel::NameRole).toString(), "Polskie Radio");
    QCOMPARE(first.data(LaterModel::FrequencyRole).toString(), "1386");
    QCOMPARE(first.data(LaterModel::StartTimeRole).toString(), "13:00");
    QCOMPARE(first.data(LaterModel::StartDayRole).toString(), "Sat 12 Dec");
    QCOMPARE(first.data(LaterModel::StartsTodayRole).toBool(), true);
    // The last row falls on the next day, so its day text is Sunday and it does not count as
    // today.
    const QModelIndex last = later.index(later.rowCount() - 1);
    QCOMPARE(last.data(LaterModel::StartDayRole).toString(), "Sun 13 Dec");
    QCOMPARE(last.data(LaterModel::StartsTodayRole).toBool(), false);
}

void TestLaterModel::readsOnlyWhileActive() {
    MinuteClock clock;
    clock.setSource([this] { return live; });
    LaterModel later;
    later.setClock(&clock);
    later.setSearchText("1386");
    // A search alone, on an inactive model, gives no rows.
    QCOMPARE(later.rowCount(), 0);
    later.setActive(true);
    QVERIFY(later.rowCount() > 0);
    // Nothing searched, nothing to come.
    later.setSearchText("");
    QCOMPARE(later.rowCount(), 0);
    later.setSearchText("1386");
    // Deactivating empties the model even with a search set.
    later.setActive(false);
    QCOMPARE(later.rowCount(), 0);
}

void TestLaterModel::followsTheShownTime() {
    MinuteClock clock;
    clock.setSource([this] { return live; });
    LaterModel later;
    later.setClock(&clock);
    later.setActive(true);
    later.setSearchText("polskie");
    QCOMPARE(later.index(0).data(LaterModel::StartTimeRole).toString(), "13:00");
    QSignalSpy resets(&later, &QAbstractItemModel::modelReset);
    // Showing 13:00 must reset the model. The start exactly at the shown time is then no longer
    // later, so the first row changes.
    clock.showText("2026-12-12 13:00");
    QVERIFY(resets.size() > 0);
    QVERIFY(later.index(0).data(LaterModel::StartTimeRole).toString() != "13:00");
    // A day on: the next day's starts, read afresh.
    clock.stepDays(1);
    QCOMPARE(later.index(0).data(LaterModel::StartDayRole).toString().left(3), "Sun");
    // Back at the live instant, the first start is 13:00 again.
    clock.showNow();
    QCOMPARE(later.index(0).data(LaterModel::StartTimeRole).toString(), "13:00");
}

void TestLaterModel::otherBandsFollowTheSettingUnlessAFrequency() {
    // 7780 kHz is outside the bands.
    MinuteClock clock;
    const QDateTime now = utc("2026-06-13 14:10");
    clock.setSource([now] { return now; });
    LaterModel later;
    later.setClock(&clock);
    later.setActive(true);
    // A frequency search finds the 7780 kHz line without the other-bands setting.
    later.setSearchText("7780");
    QVERIFY(later.rowCount() > 0);
    QString name;
    // If several rows are at 7780 kHz, the name of the last one is kept.
    for (int row = 0; row < later.rowCount(); ++row) {
        if (later.index(row).data(LaterModel::FrequencyKhzRole).toDouble() == 7780.0)
            name = later.index(row).data(LaterModel::NameRole).toString();
    }
    QVERIFY(!name.isEmpty());
    // The same station by its name finds it only with the setting.
    later.setSearchText(name);
    auto has7780 = [&later] {
        for (int row = 0; row < later.rowCount(); ++row) {
            if (later.index(row).data(LaterModel::FrequencyKhzRole).toDouble() == 7780.0)
                return true;
        }
        return false;
    };
    QVERIFY(!has7780());
    later.setIncludeOtherBands(true);
    QVERIFY(has7780());
}

// One model taken through steps, searches and the setting answers as a model made afresh for
// each of them, on the whole season: what it keeps between them (what it found, the lines it
// knows not to match and so leaves unread) never outlives what it was found for.
void TestLaterModel::keptModelEqualsAFreshOne() {
    // Replaces the trimmed schedule with the whole season for this test only.
    TestSupport::writeFile(UpdateDatabase::databasePath(),
                           TestSupport::readFile(TestSupport::dataPath("sked-a26.csv")));
    // The guard runs on every exit, including a failed check's early return, so later tests read
    // the trimmed schedule again.
    const auto restore =
        qScopeGuard([] { TestSupport::writeFile(UpdateDatabase::databasePath(), fixture()); });
    struct Step {
        const char *instant;
        const char *search;
        bool otherBands;
    };
    // The steps go back and forth in time, search and setting, crossing midnight and reaching
    // dates in other months, so that anything the kept model holds on to is tested against a
    // change.
    const Step steps[] = {
        {"2026-12-12 12:08", "radio", false},      {"2026-12-12 13:00", "radio", false},
        {"2026-12-12 13:00", "polskie", false},    {"2026-12-12 23:50", "polskie", false},
        {"2026-12-13 00:10", "polskie", false},    {"2026-12-13 00:10", "radio", false},
        {"2026-12-13 00:10", "radio", true},       {"2026-12-13 00:10", "1386", true},
        {"2026-12-13 06:00", "7.78", false},       {"2026-12-13 06:00", "radio", false},
        {"2026-12-13 06:00", "radio 31 m", false}, {"2026-12-13 06:00", "espanol", false},
        {"2026-12-12 12:08", "radio", false},      {"2026-12-12 23:50", "1386", false},
        {"2026-12-13 00:10", "1386", false},       {"2026-12-13 00:10", "5045", false},
        {"2026-12-13 00:10", "5040", false},       {"2026-10-14 06:00", "4181", false},
        {"2026-06-30 19:00", "1386", false},       {"2026-07-01 19:00", "1386", false},
        {"2026-10-24 23:30", "1386", false},       {"2026-10-25 00:30", "1386", false},
        {"2026-10-25 00:30", "polskie", false},
    };
    auto starts = [](const LaterModel &model) {
        QStringList found;
        for (const TransmissionStart &start : model.starts())
            found << start.at.toString(Qt::ISODate) + ' ' + key(start.transmission.record);
        return found;
    };
    QDateTime now;
    MinuteClock clock;
    // The source reads now by reference, so assigning now and calling tick() moves the clock for
    // both models.
    clock.setSource([&now] { return now; });
    LaterModel kept;
    kept.setClock(&clock);
    kept.setActive(true);
    for (const Step &step : steps) {
        now = utc(step.instant);
        // The clock moves before the search and setting change, as when a user's minute turns
        // first.
        clock.tick();
        kept.setSearchText(step.search);
        kept.setIncludeOtherBands(step.otherBands);

        // A new model for each step, built only after the step's time, search and setting are set,
        // so it holds nothing from earlier steps.
        LaterModel fresh;
        fresh.setClock(&clock);
        fresh.setSearchText(step.search);
        fresh.setIncludeOtherBands(step.otherBands);
        fresh.setActive(true);
        // The step's instant is the failure message, which names the step that found nothing.
        QVERIFY2(fresh.rowCount() > 0, step.instant);
        QCOMPARE(starts(kept), starts(fresh));
    }
}

void TestLaterModel::foundIsWhatTheWholeDaysFind_data() {
    QTest::addColumn<QString>("instant");
    QTest::addColumn<QString>("search");
    // The rows for each search differ only in how much preparation was done before searching.
    QTest::addColumn<int>("partsPrepared"); // -1: the whole preparation, in idle moments
    // Every search as it goes before the texts are folded, midway and after.
    struct Row {
        QString name;
        QString instant;
        QString search;
        // The first text fills the instant and the second fills the search, because the instant is
        // still empty when the first text arrives.
        Row &operator<<(const char *text) {
            (instant.isEmpty() ? instant : search) = QString::fromUtf8(text);
            return *this;
        }
    };
    QList<Row> rows;
    // Returns the row just appended. The reference is used at once, before the next append can
    // move the list.
    auto add = [&rows](const char *name) -> Row & {
        rows.append(Row{QString::fromUtf8(name), QString(), QString()});
        return rows.last();
    };
    add("1386 at noon") << "2026-12-12 12:08"
                        << "1386";
    add("1386 before midnight") << "2026-12-12 23:50"
                                << "1386";
    add("7.78, outside the bands") << "2026-12-12 12:08"
                                   << "7.78";
    add("5045, lines on both edges") << "2026-12-12 12:08"
                                     << "5045";
    add("5040, a line at the upper edge") << "2026-12-12 12:08"
                                          << "5040 kHz";
    add("4181, We and Sa only") << "2026-10-13 22:00"
                                << "4181";
    add("1386, dates ending") << "2026-06-30 19:00"
                              << "1386";
    add("1386, the season's last evening") << "2026-10-24 18:00"
                                           << "1386";
    add("3850, after midnight") << "2026-03-01 02:00"
                                << "3850";
    add("polskie") << "2026-12-12 12:08"
                   << "polskie";
    add("polskie, the season's last evening") << "2026-10-24 18:00"
                                              << "polskie";
    add("radio, before midnight") << "2026-12-12 23:50"
                                  << "radio";
    add("espanol, an endonym") << "2026-12-12 12:08"
                               << "espanol";
    add("русский, an endonym in another script") << "2026-12-12 12:08"
                                                 << "русский";
    add("words in a band") << "2026-12-12 12:08"
                           << "radio 31 m";
    add("words near a frequency") << "2026-12-12 12:08"
                                  << "polskie 1386";
    for (const Row &row : qAsConst(rows)) {
        // Searches that do not look for words get a single row with no preparation. Word searches
        // get three rows: unprepared, 3 parts prepared and fully prepared.
        if (!OnAirSearch(row.search).looksForWords()) {
            QTest::newRow(qPrintable(row.name)) << row.instant << row.search << 0;
            continue;
        }
        for (const auto &[state, parts] :
             {std::make_pair("not prepared", 0), std::make_pair("3 parts prepared", 3),
              std::make_pair("prepared", -1)})
            QTest::newRow(qPrintable(row.name + ", " + state))
                << row.instant << row.search << parts;
    }
}

// On the whole season, what comes later is what comes later in a reading of every line of the
// two days, kept to what the search finds: within 5 kHz of a frequency, or the words.
void TestLaterModel::foundIsWhatTheWholeDaysFind() {
    QFETCH(QString, instant);
    QFETCH(QString, search);
    QFETCH(int, partsPrepared);
    const QByteArray season = TestSupport::readFile(TestSupport::dataPath("sked-a26.csv"));
    TestSupport::writeFile(UpdateDatabase::databasePath(), season);
    const auto restore =
        qScopeGuard([] { TestSupport::writeFile(UpdateDatabase::databasePath(), fixture()); });
    const QDateTime now = utc(instant);
    MinuteClock clock;
    clock.setSource([now] { return now; });
    LaterModel later;
    later.setClock(&clock);
    // Preparation happens before any search is set or the model is activated.
    QVERIFY(prepare(later, partsPrepared));
    later.setSearchText(search);
    later.setActive(true);

    // The reading of every line, once for the search at its instant: the rows that differ
    // only in how far the texts were folded ahead expect the same.
    static QHash<QString, QStringList> expectedFor;
    QStringList &expected = expectedFor[instant + QLatin1Char('\n') + search];
    if (expected.isEmpty()) {
        const OnAirSearch wanted(search);
        ScheduleReader whole;
        QList<QList<DayTransmission>> days;
        for (const QList<DayTransmission> &day :
             whole.readDays(season, QString(), now.date(), 2, true)) {
            QList<DayTransmission> near;
            for (const DayTransmission &part : day) {
                // A match counts only if it is a frequency search or its line lies inside the
                // bands, as the model does without the setting.
                if (wanted.matches(part.record) &&
                    (wanted.looksForFrequency() || part.record.bandIndex != otherBandIndex()))
                    near << part;
            }
            days << near;
        }
        // Turns the filtered days into starts after the instant, in the order the model is
        // expected to list them.
        for (const TransmissionStart &start : startsAfter(days, now.date(), now))
            expected << start.at.toString(Qt::ISODate) + ' ' + key(start.transmission.record);
    }
    QStringList found;
    for (const TransmissionStart &start : later.starts())
        found << start.at.toString(Qt::ISODate) + ' ' + key(start.transmission.record);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(found, expected);
}

void TestLaterModel::aNewScheduleIsTheOneSearched_data() {
    QTest::addColumn<int>("partsPrepared");
    QTest::addColumn<bool>("preparedAgain");
    // A positive part count stops partway through preparation; -1 finishes it. Each case runs with
    // and without a second preparation on the new file.
    QTest::newRow("during the preparation") << 3 << false;
    QTest::newRow("during the preparation, prepared again") << 3 << true;
    QTest::newRow("after it") << -1 << false;
    QTest::newRow("after it, prepared again") << -1 << true;
}

// Texts folded of the season are not those of the schedule stored after it: its lines stand
// elsewhere, and some are gone.
void TestLaterModel::aNewScheduleIsTheOneSearched() {
    QFETCH(int, partsPrepared);
    QFETCH(bool, preparedAgain);
    TestSupport::writeFile(UpdateDatabase::databasePath(),
                           TestSupport::readFile(TestSupport::dataPath("sked-a26.csv")));
    const auto restore =
        qScopeGuard([] { TestSupport::writeFile(UpdateDatabase::databasePath(), fixture()); });
    const QDateTime now = utc("2026-12-12 12:08");
    MinuteClock clock;
    clock.setSource([now] { return now; });
    LaterModel later;
    later.setClock(&clock);
    // The preparation is done on the whole season.
    QVERIFY(prepare(later, partsPrepared));

    // The trimmed schedule now replaces the season, so lines sit at other offsets and some no
    // longer exist.
    TestSupport::writeFile(UpdateDatabase::databasePath(), fixture());
    later.reload();
    // Reloading must discard the preparation done on the old file.
    QVERIFY(!later.prepared());
    if (preparedAgain)
        QVERIFY(prepare(later, -1));
    later.setSearchText("polskie");
    later.setActive(true);

    // A model built only after the file changed gives the starts the reloaded model must match.
    LaterModel fresh;
    fresh.setClock(&clock);
    fresh.setSearchText("polskie");
    fresh.setActive(true);
    auto starts = [](const LaterModel &model) {
        QStringList found;
        for (const TransmissionStart &start : model.starts())
            found << start.at.toString(Qt::ISODate) + ' ' + key(start.transmission.record);
        return found;
    };
    QVERIFY(fresh.rowCount() > 0);
    QCOMPARE(starts(later), starts(fresh));
}

KELVARA_TEST_MAIN(TestLaterModel)
#include "tst_latermodel.moc"
