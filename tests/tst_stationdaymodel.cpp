// The bars of the station page's timeline: the list's station on the list's UTC day, read
// again when the list is rebuilt and when the day turns, the current minute in between.
#include "minuteclock.h"
#include "modelstations.h"
#include "stationdaymodel.h"
#include "testsupport.h"
#include "updatedatabase.h"

#include <QSignalSpy>

namespace {

// Example Radio has five lines and Another Radio one. 9420's 2300-0100 crosses midnight, the Mo-Fr
// line appears only on weekdays, and 4625 kHz is left out while other bands are off.
const QByteArray fixture =
    "kHz:75;Time(UTC):93;Days:59;ITU:49;Station:201;Lng:49;Target:62;Remarks:135;P:35;"
    "Start:60;Stop:60;\r\n"
    "9420;2300-0100;;GRC;Example Radio;GR;Eu;;;;\r\n"
    "15500;0800-0900;Mo-Fr;GRC;Example Radio;GR;Eu;;;;\r\n"
    "15500;1200-1300;;GRC;Example Radio;E;NAm;;;;\r\n"
    "9420;0600-0700;;GRC;Example Radio;GR;Eu;;;;\r\n"
    "4625;0000-2400;;GRC;Example Radio;GR;Eu;;;;\r\n"
    "9500;0000-2400;;GRC;Another Radio;GR;Eu;;;;\r\n";

// Every date is a June 2026 day in UTC.
QDateTime utc(int day, int hour, int minute) {
    return QDateTime(QDate(2026, 6, day), QTime(hour, minute), Qt::UTC);
}

// "frequency row start-end" per bar.
QStringList bars(const StationDayModel &model) {
    QStringList texts;
    for (int i = 0; i < model.rowCount(); ++i) {
        const QModelIndex index = model.index(i);
        // Start and end are minutes from UTC midnight, so 12:00-13:00 reads 720-780.
        texts << QStringLiteral("%1 %2 %3-%4")
                     .arg(index.data(StationDayModel::FrequencyRole).toString())
                     .arg(index.data(StationDayModel::FrequencyRowRole).toInt())
                     .arg(index.data(StationDayModel::StartMinuteRole).toInt())
                     .arg(index.data(StationDayModel::EndMinuteRole).toInt());
    }
    return texts;
}

} // namespace

class TestStationDayModel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void barsOfTheStationsDay();
    void followsTheListsStation();
    void dayTurnsAtMidnight();
    void otherBandsFollowTheChoice();

private:
    // The model is built afresh in each init and dropped in cleanup, so no test sees another
    // test's clock, station or band choice.
    std::unique_ptr<ModelStations> stations;
    QDateTime now;
};

void TestStationDayModel::init() {
    TestSupport::writeFile(UpdateDatabase::databasePath(), fixture);
    stations = std::make_unique<ModelStations>();
    // With other bands off, 4625 stays out until otherBandsFollowTheChoice turns them on.
    stations->setIncludeOtherBands(false);
    now = utc(13, 14, 10); // a Saturday
    // The lambda reads the member now, so assigning now and calling tick moves the time.
    stations->setClock([this] { return now; });
    stations->updateModel("Example Radio", false);
}

void TestStationDayModel::cleanup() {
    stations.reset();
}

void TestStationDayModel::barsOfTheStationsDay() {
    StationDayModel day;
    QSignalSpy dayChanges(&day, &StationDayModel::dayChanged);
    day.setStations(stations.get());
    // Taking the station list reads the day once and raises dayChanged once.
    QCOMPARE(dayChanges.size(), 1);
    QCOMPARE(day.station(), "Example Radio");
    QCOMPARE(day.frequencies(), QStringList({"15500", "9420"}));
    // Saturday: no weekday line; the window across midnight at both edges of its row.
    QCOMPARE(bars(day),
             QStringList({"15500 0 720-780", "9420 1 0-60", "9420 1 360-420", "9420 1 1380-1440"}));
    // The current minute of 14:10 is 14 * 60 + 10 = 850.
    QCOMPARE(day.nowMinute(), 14 * 60 + 10);
    const QModelIndex first = day.index(0);
    QCOMPARE(first.data(StationDayModel::BandRole).toString(), "19 m");
    QCOMPARE(first.data(StationDayModel::TimeRole).toString(), "12:00 - 13:00");
    QCOMPARE(first.data(StationDayModel::LanguageRole).toString(), "English");
    QCOMPARE(first.data(StationDayModel::TargetAreaRole).toString(), "North America");
    // The window across midnight keeps its whole time text "23:00 - 01:00", though it is drawn as
    // the bars 0-60 and 1380-1440.
    QCOMPARE(day.index(1).data(StationDayModel::TimeRole).toString(), "23:00 - 01:00");
    QVERIFY(day.dateText().contains("2026"));
    // The row role is exposed to QML under the name "frequencyRow".
    QCOMPARE(day.roleNames().value(StationDayModel::FrequencyRowRole), "frequencyRow");
}

void TestStationDayModel::followsTheListsStation() {
    StationDayModel day;
    day.setStations(stations.get());
    // The spy is set up after setStations, so it counts only the resets caused by the station
    // change.
    QSignalSpy resets(&day, &QAbstractItemModel::modelReset);
    stations->updateModel("Another Radio", false);
    QCOMPARE(resets.size(), 1);
    QCOMPARE(bars(day), QStringList{"9500 0 0-1440"});
    // Back on the whole list there is no station, and no day to read.
    stations->updateModel("", false);
    QCOMPARE(day.rowCount(), 0);
    QVERIFY(day.frequencies().isEmpty());
}

void TestStationDayModel::dayTurnsAtMidnight() {
    // The model is rebuilt at Sunday 23:58, so the tick to 23:59 stays on the same day.
    now = utc(14, 23, 58); // a Sunday
    stations->updateModel("Example Radio", false);
    StationDayModel day;
    day.setStations(stations.get());
    QSignalSpy resets(&day, &QAbstractItemModel::modelReset);
    QSignalSpy minutes(&day, &StationDayModel::nowMinuteChanged);
    now = utc(14, 23, 59);
    stations->clock()->tick();
    QCOMPARE(day.nowMinute(), 23 * 60 + 59);
    QCOMPARE(minutes.size(), 1);
    QCOMPARE(resets.size(), 0); // the same day: only the mark moves
    now = utc(15, 0, 0);        // Monday: the weekday line is there
    stations->clock()->tick();
    // The turn to Monday resets the model once, and the Mo-Fr line adds the bar 480-540.
    QCOMPARE(resets.size(), 1);
    QCOMPARE(day.nowMinute(), 0);
    QCOMPARE(bars(day), QStringList({"15500 0 480-540", "15500 0 720-780", "9420 1 0-60",
                                     "9420 1 360-420", "9420 1 1380-1440"}));
}

void TestStationDayModel::otherBandsFollowTheChoice() {
    StationDayModel day;
    day.setStations(stations.get());
    QVERIFY(!day.frequencies().contains("4625"));
    // Turning other bands on in the station list changes the day's rows with no new setStations
    // call; the extra frequency comes last, in the band "Other".
    stations->setIncludeOtherBands(true);
    QCOMPARE(day.frequencies(), QStringList({"15500", "9420", "4625"}));
    QCOMPARE(day.index(day.rowCount() - 1).data(StationDayModel::BandRole).toString(), "Other");
    stations->setIncludeOtherBands(false);
}

KELVARA_TEST_MAIN(TestStationDayModel)
#include "tst_stationdaymodel.moc"
