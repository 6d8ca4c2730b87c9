#include "app.h"
#include "bandtable.h"
#include "countrytable.h"
#include "filedownloader.h"
#include "httpserver.h"
#include "minuteclock.h"
#include "modelstations.h"
#include "schedulefixture.h"
#include "schedulereader.h"
#include "testsupport.h"
#include "toastmessage.h"
#include "transmittersites.h"
#include "updatedatabase.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QSignalSpy>

namespace {

const QByteArray header = "kHz;Time;Days;ITU;Station;Lng;Target;Remarks;P;Start;Stop\r\n";
// On the air at 10:00 UTC on Saturday 2026-12-12 are the first four; the fifth is not.
const QByteArray fixture = header + "6000;0900-1100;;D;B;D;Eu;;;;\r\n"
                                    "7300;0900-1100;;D;a;E;NAf;;;;\r\n"
                                    "9420;0000-2400;;GRC;A;GR;Eu;;;;\r\n"
                                    "15100;0900-1100;;USA;B;E;SAm;/ASC-a;;;\r\n"
                                    "17500;1200-1300;;USA;C;E;Af;;;;\r\n";

QDateTime fixedInstant() {
    return QDateTime(QDate(2026, 12, 12), QTime(10, 0), Qt::UTC);
}

} // namespace

// Records every signal of the model, and the toasts, in the order they come.
class SignalRecorder : public QObject {
    Q_OBJECT
public:
    explicit SignalRecorder(ModelStations *model) {
        connect(model, &ModelStations::startUpdateDatabase, this,
                [this] { events << "startUpdateDatabase"; });
        connect(model, &ModelStations::rebuilt, this, [this] { events << "rebuilt"; });
        connect(model, &ModelStations::errorHappen, this,
                [this](const QString &text) { events << "errorHappen:" + text; });
        connect(model, &ModelStations::enabledFilterChanged, this,
                [this](bool on) { events << QString("enabledFilterChanged:%1").arg(on); });
        connect(model, &ModelStations::notice, this,
                [this](const QString &) { events << "toast"; });
    }
    QStringList events;
};

namespace {

// The texts of a row as the roles 257 to 264 give them, for comparing and for messages.
QString rowTexts(const QAbstractItemModel &model, int row) {
    QStringList texts;
    for (int role = ModelStations::NameRole; role <= ModelStations::HomeCountryRole; ++role)
        texts << model.index(row, 0).data(role).toString();
    return texts.join('|');
}

QStringList rowsOf(const QAbstractItemModel &model) {
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows << rowTexts(model, row);
    return rows;
}

} // namespace

// A view's copy of the rows, which learns of a change only from the model's signals, where and
// when they tell of it, as a list view keeps its delegates. After any rebuild it must read as
// the model does; a signal that names rows the copy cannot have is a fault. It counts the rows
// each kind of signal touched.
class RowMirror : public QObject {
    Q_OBJECT
public:
    explicit RowMirror(QAbstractItemModel *model)
        : model(model) {
        connect(model, &QAbstractItemModel::modelReset, this,
                [this] { rows = rowsOf(*this->model); });
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex &, int first, int last) {
                    checkRange("removal", first, last, last < rows.size());
                });
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &, int first, int last) {
                    if (first >= 0 && last >= first && last < rows.size())
                        rows.erase(rows.begin() + first, rows.begin() + last + 1);
                    removed += last - first + 1;
                    sameCount("removal");
                });
        connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [this](const QModelIndex &, int first, int last) {
                    checkRange("insertion", first, last, first <= rows.size());
                });
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) {
                    for (int row = qMax(first, 0); row <= last && row <= rows.size(); ++row)
                        rows.insert(row, rowTexts(*this->model, row));
                    inserted += last - first + 1;
                    sameCount("insertion");
                });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                        ++changed;
                        if (row >= 0 && row < rows.size())
                            rows[row] = rowTexts(*this->model, row);
                        else
                            faults << QString("change of row %1 of %2").arg(row).arg(rows.size());
                    }
                });
        // A list that only grows, shrinks and changes in place has no use for these.
        connect(model, &QAbstractItemModel::rowsMoved, this, [this] { faults << "move"; });
        connect(model, &QAbstractItemModel::layoutChanged, this, [this] { faults << "layout"; });
    }

    QStringList rows;
    QStringList faults;
    int removed = 0;
    int inserted = 0;
    int changed = 0;

private:
    // A removal names rows the copy has; an insertion starts at most just after the last.
    void checkRange(const char *change, int first, int last, bool withinTheRows) {
        if (first < 0 || last < first || !withinTheRows)
            faults << QString("%1 of %2 to %3 with %4 rows")
                          .arg(change)
                          .arg(first)
                          .arg(last)
                          .arg(rows.size());
    }

    void sameCount(const char *after) {
        if (rows.size() != model->rowCount())
            faults << QString("%1 rows after a %2, the model has %3")
                          .arg(rows.size())
                          .arg(after)
                          .arg(model->rowCount());
    }

    QAbstractItemModel *model;
};

class TestModelStations : public QObject {
    Q_OBJECT
private slots:
    void init();
    void updateSignals_data();
    void updateSignals();
    void rolesCarryTheRecords();
    void stationsListIsOrderedAndDistinct();
    void stationsListFollowsTheFilter();
    void dataOutsideTheRows();
    void typedRolesAgreeWithTheTexts_data();
    void typedRolesAgreeWithTheTexts();
    void modelStaysConsistentAcrossRebuilds();
    void rebuildKeepsTheRowsThatStay_data();
    void rebuildKeepsTheRowsThatStay();
    void anotherStationIsANewList();
    void inPlaceRebuildsGiveTheReadersList_data();
    void inPlaceRebuildsGiveTheReadersList();
    void otherBandsSetting();
    void summaryToast();
    void minuteTurnMovesTheListInPlace();
    void minuteTurnWithoutScheduleStaysQuiet();
    void emptyFileIsNoError();
    void finishedDownloadRebuildsWithToast();
    void rescanFloodIsCoalesced();
    void downloadErrorIsForwarded();

private:
    QString path;
};

void TestModelStations::init() {
    path = UpdateDatabase::databasePath();
    QFile::remove(path);
}

void TestModelStations::updateSignals_data() {
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("calls");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("filter");

    const QString missing =
        "errorHappen:The database file does not exist! " + UpdateDatabase::databasePath();
    QTest::newRow("no file") << false << "" << 1
                             << QStringList{"enabledFilterChanged:0", missing, "rebuilt"} << 0
                             << false;
    QTest::newRow("with a file") << true << "" << 1
                                 << QStringList{"enabledFilterChanged:0", "toast", "rebuilt"} << 4
                                 << false;
    QTest::newRow("a station") << true << "B" << 1
                               << QStringList{"enabledFilterChanged:1", "toast", "rebuilt"} << 2
                               << true;
    QTest::newRow("blank name") << true << "   " << 1
                                << QStringList{"enabledFilterChanged:0", "toast", "rebuilt"} << 0
                                << false;
    QTest::newRow("absent station")
        << true << "Nobody" << 1 << QStringList{"enabledFilterChanged:1", "toast", "rebuilt"} << 0
        << true;
    QTest::newRow("twice in a row")
        << true << "B" << 2 << QStringList{"enabledFilterChanged:1", "toast", "rebuilt",
                                           "enabledFilterChanged:1", "toast", "rebuilt"}
        << 2 << true;
}

void TestModelStations::updateSignals() {
    QFETCH(bool, withFile);
    QFETCH(QString, name);
    QFETCH(int, calls);
    QFETCH(QStringList, events);
    QFETCH(int, rows);
    QFETCH(bool, filter);

    if (withFile)
        TestSupport::writeFile(path, fixture);
    ModelStations model;
    model.setFixedTime(fixedInstant());
    SignalRecorder recorder(&model);
    for (int i = 0; i < calls; ++i)
        model.updateModel(name);
    QCOMPARE(recorder.events, events);
    QCOMPARE(model.rowCount(), rows);
    QCOMPARE(model.property("enabledFilter").toBool(), filter);
}

void TestModelStations::rolesCarryTheRecords() {
    TestSupport::writeFile(path, fixture);
    ModelStations model;
    model.setFixedTime(fixedInstant());
    model.updateModel(QString(), false);
    QCOMPARE(model.rowCount(), 4);

    const QHash<int, QByteArray> roles = model.roleNames();
    QCOMPARE(roles.value(Qt::DisplayRole), QByteArray("display"));
    const QList<QByteArray> names = {"mName",       "mFrequency",   "mBand",
                                     "mTime",       "mLanguage",    "mCountry",
                                     "mTargetArea", "mHomeCountry", "mTransmitterSite"};
    for (int k = 0; k < names.size(); ++k)
        QCOMPARE(roles.value(257 + k), names.at(k));

    const QStringList expected = {"B", "15100", "19 m", "09:00 - 11:00", "English", "USA",
                                  "South America", "United States",
                                  // "a" is no site of Ascension's: the country alone.
                                  "relayed from Ascension Island"};
    for (int k = 0; k < expected.size(); ++k)
        QCOMPARE(model.data(model.index(0), 257 + k).toString(), expected.at(k));
    QCOMPARE(model.data(model.index(3), 263).toString(),
             "Europe (often including North Africa/Middle East)");
    QCOMPARE(model.data(model.index(3), 259).toString(), "49 m");
    // The days and dates come after the roles callers know and the course's, at 276.
    QCOMPARE(roles.value(276), QByteArray("mLimits"));
    QCOMPARE(model.data(model.index(0), 276).toString(), QString());
}

void TestModelStations::stationsListIsOrderedAndDistinct() {
    QByteArray content = fixture + "9500;0000-2400;;X;;E;Eu;;;;\r\n";
    for (const char *name :
         {"funklust", "AIR", "Yunnan", "Adventist", "Radio 10", "Radio 9", "\xc9glise", "Ecuador"})
        content += QByteArray("9600;0000-2400;;X;") + name + ";E;Eu;;;;\r\n";
    TestSupport::writeFile(path, content);
    // The user's language decides the alphabet; the C locale of a test machine has none.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    auto restore = qScopeGuard([&previous] { QLocale::setDefault(previous); });
    ModelStations model;
    model.setFixedTime(fixedInstant());
    QVERIFY(model.getStationsList().isEmpty());
    model.updateModel(QString(), false);
    // Case and accents don't split the alphabet; numbers count as numbers.
    QCOMPARE(model.getStationsList(), QStringList({"", "A", "a", "Adventist", "AIR", "B", "Ecuador",
                                                   QString::fromUtf8("\xc3\x89glise"), "funklust",
                                                   "Radio 9", "Radio 10", "Yunnan"}));
}

void TestModelStations::stationsListFollowsTheFilter() {
    TestSupport::writeFile(path, fixture);
    ModelStations model;
    model.setFixedTime(fixedInstant());
    model.updateModel("B", false);
    QCOMPARE(model.getStationsList(), QStringList{"B"});
}

void TestModelStations::typedRolesAgreeWithTheTexts_data() {
    QTest::addColumn<QDateTime>("instant");
    QTest::newRow("midday") << QDateTime(QDate(2026, 6, 13), QTime(12, 7), Qt::UTC);
    QTest::newRow("after midnight") << QDateTime(QDate(2026, 6, 14), QTime(0, 30), Qt::UTC);
    QTest::newRow("evening") << QDateTime(QDate(2026, 6, 15), QTime(19, 59), Qt::UTC);
}

// The typed roles are what the views sort, filter and draw by; the texts are what the user
// reads. Over a real season, every row's two must say the same.
void TestModelStations::typedRolesAgreeWithTheTexts() {
    QFETCH(QDateTime, instant);
    TestSupport::writeFile(path, TestSupport::readFile(TestSupport::dataPath("sked-a26.csv")));
    ModelStations model;
    model.setFixedTime(instant);
    model.updateModel(QString(), false);
    // Those outside the bands too, without the setting being stored.
    model.setHoldingOtherBands(true);
    QVERIFY(model.rowCount() > 500);
    const QStringList bands = bandLabels();
    const QRegularExpression window(QStringLiteral("^(\\d\\d):(\\d\\d) - (\\d\\d):(\\d\\d)$"));
    int relayed = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        const auto text = [&index](int role) { return index.data(role).toString(); };
        const QString where = QString::number(row) + ": " + text(ModelStations::FrequencyRole) +
                              " " + text(ModelStations::NameRole);
        QCOMPARE(index.data(ModelStations::FrequencyKhzRole).toDouble(),
                 text(ModelStations::FrequencyRole).trimmed().toDouble());
        const int band = index.data(ModelStations::BandIndexRole).toInt();
        QVERIFY2(band == otherBandIndex() ? text(ModelStations::BandRole) == "Other"
                                          : bands.value(band) == text(ModelStations::BandRole),
                 qPrintable(where));
        const QRegularExpressionMatch time = window.match(text(ModelStations::TimeRole));
        QVERIFY2(time.hasMatch(), qPrintable(where));
        QCOMPARE(index.data(ModelStations::StartMinuteRole).toInt(),
                 time.captured(1).toInt() * 60 + time.captured(2).toInt());
        QCOMPARE(index.data(ModelStations::EndMinuteRole).toInt(),
                 time.captured(3).toInt() * 60 + time.captured(4).toInt());
        QCOMPARE(index.data(ModelStations::AllDayRole).toBool(),
                 text(ModelStations::TimeRole) == "00:00 - 24:00");
        QCOMPARE(text(ModelStations::HomeCountryCodeRole),
                 text(ModelStations::CountryRole).trimmed());
        const QString relay = text(ModelStations::RelayCountryCodeRole);
        QVERIFY2(relay.isEmpty() !=
                     text(ModelStations::TransmitterSiteRole).startsWith("relayed from "),
                 qPrintable(where));
        if (!relay.isEmpty()) {
            ++relayed;
            const QString *name = countryName(QStringView(relay));
            const StationRecord &record = model.record(index.row());
            QCOMPARE(text(ModelStations::TransmitterSiteRole),
                     "relayed from " + (record.site ? record.site->text()
                                        : name      ? *name
                                                    : relay));
            if (record.site)
                QCOMPARE(record.site->countryCode, relay);
        }
    }
    QVERIFY(relayed > 50);
}

void TestModelStations::dataOutsideTheRows() {
    TestSupport::writeFile(path, fixture);
    ModelStations model;
    model.setFixedTime(fixedInstant());
    model.updateModel(QString(), false);
    QCOMPARE(model.rowCount(model.index(0)), 0);
    QVERIFY(!model.data(model.index(0), 256).isValid());
    QVERIFY(!model.data(model.index(0), ModelStations::LimitsRole + 1).isValid());
    QVERIFY(!model.data(QModelIndex(), 257).isValid());

    // An index handed out before a rebuild that left fewer rows.
    const QModelIndex stale = model.index(3);
    QVERIFY(stale.isValid());
    model.updateModel("A", false);
    QCOMPARE(model.rowCount(), 1);
    QVERIFY(!model.data(stale, 257).isValid());
}

void TestModelStations::modelStaysConsistentAcrossRebuilds() {
    TestSupport::writeFile(path, fixture);
    QDateTime now = fixedInstant();
    ModelStations model;
    model.setClock([&now] { return now; });
    // Checks every signal against the rows the model reports, from before the first rebuild.
    QAbstractItemModelTester tester(&model, TestSupport::contractFailures);
    model.updateModel(QString(), false);
    model.updateModel("B", false);
    model.updateModel(QString(), false);
    now = now.addSecs(2 * 3600 + 30 * 60); // 12:30: only the all-day line and 17500 on the air
    model.updateModel(QString(), false);
    QCOMPARE(model.rowCount(), 2);
    TestSupport::writeFile(path, header);
    model.updateModel(QString(), false);
    QCOMPARE(model.rowCount(), 0);
    QFile::remove(path);
    model.updateModel(QString(), false);
    QCOMPARE(model.rowCount(), 0);
}

void TestModelStations::rebuildKeepsTheRowsThatStay_data() {
    QTest::addColumn<QTime>("later");
    QTest::addColumn<QStringList>("frequencies");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("inserted");

    QTest::newRow("nothing changes")
        << QTime(10, 30) << QStringList{"15100", "9420", "7300", "6000"} << 0 << 0;
    QTest::newRow("three end, one begins")
        << QTime(12, 30) << QStringList{"17500", "9420"} << 3 << 1;
    QTest::newRow("all but the all-day line end") << QTime(11, 30) << QStringList{"9420"} << 3 << 0;
}

void TestModelStations::rebuildKeepsTheRowsThatStay() {
    QFETCH(QTime, later);
    QFETCH(QStringList, frequencies);
    QFETCH(int, removed);
    QFETCH(int, inserted);

    TestSupport::writeFile(path, fixture);
    QDateTime now = fixedInstant();
    ModelStations model;
    model.setClock([&now] { return now; });
    model.updateModel(QString(), false);
    const QPersistentModelIndex allDay = model.index(1);
    QCOMPARE(allDay.data(ModelStations::FrequencyRole).toString(), "9420");

    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy insertions(&model, &QAbstractItemModel::rowsInserted);
    now.setTime(later);
    model.updateModel(QString(), false);

    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.index(row).data(ModelStations::FrequencyRole).toString();
    QCOMPARE(shown, frequencies);
    QCOMPARE(resets.size(), 0);
    int removedRows = 0;
    for (const QList<QVariant> &range : removals)
        removedRows += range.at(2).toInt() - range.at(1).toInt() + 1;
    int insertedRows = 0;
    for (const QList<QVariant> &range : insertions)
        insertedRows += range.at(2).toInt() - range.at(1).toInt() + 1;
    QCOMPARE(removedRows, removed);
    QCOMPARE(insertedRows, inserted);
    // A view's hold on a row that stayed still finds that row.
    QVERIFY(allDay.isValid());
    QCOMPARE(allDay.data(ModelStations::FrequencyRole).toString(), "9420");
}

void TestModelStations::anotherStationIsANewList() {
    TestSupport::writeFile(path, fixture);
    ModelStations model;
    model.setFixedTime(fixedInstant());
    model.updateModel(QString(), false);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.updateModel("B", false);
    QCOMPARE(resets.size(), 1);
    model.updateModel("B", false);
    QCOMPARE(resets.size(), 1);
    model.updateModel(QString(), false);
    QCOMPARE(resets.size(), 2);
    QCOMPARE(model.rowCount(), 4);
}

void TestModelStations::inPlaceRebuildsGiveTheReadersList_data() {
    QTest::addColumn<QByteArray>("schedule");
    QTest::addColumn<bool>("contractChecked");

    const QByteArray season = TestSupport::readFile(TestSupport::dataPath("sked-a26.csv"));
    QTest::newRow("real season") << season << false;
    // Each value the season has in the columns that decide which lines are on the air and in
    // what order (frequencies, times, days, dates), in a few hundred lines: small enough for
    // the model's whole contract to be checked at every signal.
    QTest::newRow("every value of the season, contract checked")
        << ScheduleFixture::ruleVariety(season) << true;
}

void TestModelStations::inPlaceRebuildsGiveTheReadersList() {
    QFETCH(QByteArray, schedule);
    QFETCH(bool, contractChecked);

    // The walk over old and new rows relies on both standing in the list's order. Over a day,
    // every few minutes, across midnight into the next, with the other bands on and off: the
    // model shows the reader's rows, and so does a view that follows its signals; each line
    // that stays on the air stays the same row, so that a view keeps its place, and only the
    // lines that went or came are removed or inserted.
    TestSupport::writeFile(path, schedule);
    QDateTime now(QDate(2026, 6, 13), QTime(0, 0), Qt::UTC);
    const QDateTime end = now.addSecs((24 * 60 + 10) * 60);
    ModelStations model;
    model.setClock([&now] { return now; });
    RowMirror view(&model);
    std::unique_ptr<QAbstractItemModelTester> tester;
    if (contractChecked)
        tester = std::make_unique<QAbstractItemModelTester>(&model, TestSupport::contractFailures);
    // The setting is the user's: the next model would start with it.
    auto restore = qScopeGuard([&model] { model.setIncludeOtherBands(false); });
    ScheduleReader reader;
    TestSupport::MessageRecorder quiet;
    // The lines on the air at the last step, by where they start in the file.
    QSet<qint64> before;
    for (int step = 0; now < end; ++step, now = now.addSecs(37 * 60)) {
        const bool otherBands = step % 5 == 4;
        view.removed = view.inserted = view.changed = 0;
        model.setIncludeOtherBands(otherBands);
        model.updateModel(QString(), false);
        QStringList expected;
        QSet<qint64> lines;
        for (const StationRecord &r : reader.readOnAir(path, QString(), now, otherBands).records) {
            expected << QStringList{r.name,     r.frequency, r.band,       r.time,
                                    r.language, r.country,   r.targetArea, r.homeCountry}
                            .join('|');
            lines.insert(r.sourceOffset);
        }
        QVERIFY2(!expected.isEmpty(), qPrintable(now.toString(Qt::ISODate)));
        QCOMPARE(rowsOf(model), expected);
        QCOMPARE(view.faults, QStringList());
        QCOMPARE(view.rows, expected);
        const int stayed = QSet<qint64>(lines).intersect(before).size();
        QCOMPARE(view.removed, before.size() - stayed);
        QCOMPARE(view.inserted, lines.size() - stayed);
        QCOMPARE(view.changed, 0);
        before = lines;
    }
}

void TestModelStations::otherBandsSetting() {
    TestSupport::writeFile(path, fixture + "5070;0000-2400;;B;Outside;P;B;;;;\r\n");
    {
        ModelStations model;
        model.setFixedTime(fixedInstant());
        QCOMPARE(model.property("includeOtherBands").toBool(), false);
        model.updateModel(QString(), false);
        QCOMPARE(model.rowCount(), 4);

        QSignalSpy changes(&model, &ModelStations::includeOtherBandsChanged);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QVERIFY(model.setProperty("includeOtherBands", true));
        QCOMPARE(changes.size(), 1);
        // The list follows at once, the rows that stay kept.
        QCOMPARE(resets.size(), 0);
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(model.index(4).data(ModelStations::BandRole).toString(), "Other");
        QCOMPARE(model.index(4).data(ModelStations::FrequencyRole).toString(), "5070");
        model.setIncludeOtherBands(true);
        QCOMPARE(changes.size(), 1);
    }
    // The choice is the user's setting: a new model starts with it.
    ModelStations again;
    QCOMPARE(again.includeOtherBands(), true);
    again.setIncludeOtherBands(false);
    QCOMPARE(ModelStations().includeOtherBands(), false);

    // Without a schedule the choice is stored and nothing is read: no error.
    QFile::remove(path);
    SignalRecorder recorder(&again);
    again.setIncludeOtherBands(true);
    QVERIFY(recorder.events.isEmpty());
    QCOMPARE(ModelStations().includeOtherBands(), true);
    again.setIncludeOtherBands(false);
}

void TestModelStations::summaryToast() {
    TestSupport::writeFile(path, fixture);
    ModelStations model;
    model.setFixedTime(fixedInstant());
    QSignalSpy toasts(&model, &ModelStations::notice);
    model.updateModel(QString(), true);
    QCOMPARE(toasts.size(), 1);
    const QString summary = toasts.first().first().toString();
    QVERIFY2(QRegularExpression("^Current time: 10:00 UTC\nStations: 4\nScan time: \\d+ ms$")
                 .match(summary)
                 .hasMatch(),
             qPrintable(summary));
    model.updateModel(QString(), false);
    QCOMPARE(toasts.size(), 1);

    // An empty schedule reports no stations; a missing one posts nothing but the error.
    TestSupport::writeFile(path, header);
    model.updateModel(QString(), true);
    QCOMPARE(toasts.size(), 2);
    QVERIFY(toasts.last().first().toString().contains("\nStations: 0\n"));
    QFile::remove(path);
    model.updateModel(QString(), true);
    QCOMPARE(toasts.size(), 2);
}

void TestModelStations::minuteTurnMovesTheListInPlace() {
    // The top row runs all day; below it one transmission ends at 15:00 and one begins.
    TestSupport::writeFile(path, header + "6000;1500-1600;;D;Begins;D;Eu;;;;\r\n"
                                          "7300;1400-1500;;D;Ends;E;NAf;;;;\r\n"
                                          "9420;0000-2400;;GRC;All day;GR;Eu;;;;\r\n");
    QDateTime now(QDate(2026, 12, 12), QTime(14, 59), Qt::UTC);
    ModelStations model;
    model.setClock([&now] { return now; });
    QAbstractItemModelTester tester(&model, TestSupport::contractFailures);
    model.updateModel(QString(), false);
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(model.clock()->isActive());
    const QPersistentModelIndex top = model.index(0);
    QCOMPARE(top.data(ModelStations::NameRole).toString(), "All day");

    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy rebuilds(&model, &ModelStations::rebuilt);
    QSignalSpy toasts(&model, &ModelStations::notice);
    QSignalSpy clockText(model.clock(), &MinuteClock::minuteChanged);
    now = now.addSecs(60);
    model.clock()->tick();
    QCOMPARE(model.clock()->utcTime(), "15:00 UTC");
    QCOMPARE(clockText.size(), 1);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(top.row(), 0);
    QCOMPARE(top.data(ModelStations::NameRole).toString(), "All day");
    QCOMPARE(model.index(1).data(ModelStations::NameRole).toString(), "Begins");
    QCOMPARE(resets.size(), 0);
    QCOMPARE(toasts.size(), 0);
    QCOMPARE(rebuilds.size(), 0);
}

void TestModelStations::minuteTurnWithoutScheduleStaysQuiet() {
    TestSupport::writeFile(path, fixture);
    ModelStations model;
    model.setFixedTime(fixedInstant());
    SignalRecorder recorder(&model);
    // Nothing shown yet: the turn of a minute reads nothing.
    model.clock()->tick();
    QCOMPARE(recorder.events, QStringList());
    model.updateModel(QString(), false);
    QCOMPARE(model.rowCount(), 4);
    // The schedule went away: the rows stay until the user asks, and no dialog opens.
    QFile::remove(path);
    recorder.events.clear();
    model.clock()->tick();
    QCOMPARE(recorder.events, QStringList());
    QCOMPARE(model.rowCount(), 4);
}

void TestModelStations::emptyFileIsNoError() {
    TestSupport::writeFile(path, QByteArray());
    ModelStations model;
    QVERIFY(model.existDatabase());
    SignalRecorder recorder(&model);
    model.updateModel(QString(), false);
    QCOMPARE(recorder.events, QStringList({"enabledFilterChanged:0", "rebuilt"}));
    QCOMPARE(model.rowCount(), 0);
}

void TestModelStations::finishedDownloadRebuildsWithToast() {
    HttpServer server;
    QVERIFY(server.start());
    // The data set's own header; lines off the air at the fixed instant make up the size of a
    // schedule.
    const QByteArray real = TestSupport::readFile(TestSupport::dataPath("sked-a26.csv"));
    const QByteArray seasonHeader = real.left(real.indexOf('\n') + 1);
    QByteArray season = seasonHeader + fixture.mid(header.size());
    for (int i = 0; i < 2000; ++i)
        season.append("3000;2000-2100;;D;Pad;E;Eu;;;;\r\n");
    server.setResponse("/dx/sked-b26.csv", HttpServer::ok(season));

    ModelStations model;
    model.setFixedTime(fixedInstant());
    model.updater()->setClock(fixedInstant);
    model.updater()->setUrlHead(server.url("/dx/"));
    QVERIFY(!model.existDatabase());
    SignalRecorder recorder(&model);
    QSignalSpy toasts(&model, &ModelStations::notice);
    model.updateDatabase();
    QCOMPARE(recorder.events, QStringList{"startUpdateDatabase"});
    // The toast comes last.
    QVERIFY(toasts.wait(10000));
    TestSupport::settle();
    QCOMPARE(recorder.events,
             QStringList({"startUpdateDatabase", "enabledFilterChanged:0", "rebuilt", "toast"}));
    QCOMPARE(toasts.first().first().toString(), "Updated: B26, 2,005 entries");
    QCOMPARE(model.rowCount(), 4);
    QVERIFY(model.existDatabase());
}

void TestModelStations::downloadErrorIsForwarded() {
    HttpServer server;
    QVERIFY(server.start());
    ModelStations model;
    model.updater()->setUrlHead(server.url("/nothing/"));
    SignalRecorder recorder(&model);
    QSignalSpy errors(&model, &ModelStations::errorHappen);
    model.updateDatabase();
    QVERIFY(errors.wait(10000));
    TestSupport::settle();
    QCOMPARE(recorder.events.size(), 2);
    QCOMPARE(recorder.events.at(0), "startUpdateDatabase");
    QVERIFY2(
        recorder.events.at(1).startsWith("errorHappen:Error download file ... Error transferring"),
        qPrintable(recorder.events.at(1)));
    QCOMPARE(model.rowCount(), 0);
}

void TestModelStations::rescanFloodIsCoalesced() {
    TestSupport::writeFile(path, fixture);
    ModelStations model;
    model.setFixedTime(fixedInstant());
    model.updateModel(QString(), false);
    QSignalSpy toasts(&model, &ModelStations::notice);
    QSignalSpy rebuilt(&model, &ModelStations::rebuilt);
    // The pause can only end in the event loop, which the rescans below never reach.
    model.setRescanPause(1);
    for (int i = 0; i < 1000; ++i)
        model.rescan();
    // One at once, and one for all the rest once the pause is over.
    QCOMPARE(rebuilt.size(), 1);
    QVERIFY(rebuilt.wait(5000));
    TestSupport::settle();
    QCOMPARE(rebuilt.size(), 2);
    QCOMPARE(toasts.size(), 2);
    QCOMPARE(model.rowCount(), 4);
}

KELVARA_TEST_MAIN(TestModelStations)
#include "tst_modelstations.moc"
