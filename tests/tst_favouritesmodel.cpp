// The starred stations: kept with the settings by name, and listed with what of theirs is on
// the air and what begins within a day, in time order, across midnight.
#include "favouritesmodel.h"
#include "minuteclock.h"
#include "schedulefixture.h"
#include "testsupport.h"
#include "updatedatabase.h"

#include <QSettings>

namespace {

QByteArray fixture() {
    return ScheduleFixture::header + "1386;1200-1230;;GRC;Example Radio;GR;Eu;;;;\r\n"
                                     "4625;1400-1500;;GRC;Example Radio;GR;Eu;;;;\r\n"
                                     "6000;1200-1230;;CUB;Late Radio;S;Car;;;;\r\n"
                                     "9420;2300-0100;;GRC;Example Radio;GR;Eu;;;;\r\n"
                                     "9420;0600-0700;;GRC;Example Radio;GR;Eu;;;;\r\n"
                                     "15500;0800-0900;Mo-Fr;GRC;Example Radio;GR;Eu;;;;\r\n"
                                     "15500;1200-1300;;GRC;Example Radio;E;NAm;/MLI;;;\r\n";
}

// 2026-06-13 is a Saturday.
QDateTime utc(int day, int hour, int minute) {
    return QDateTime(QDate(2026, 6, day), QTime(hour, minute), Qt::UTC);
}

// "frequency starts" per row, "on" for those on the air.
QStringList rows(const FavouritesModel &model) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        texts << QStringLiteral("%1 %2").arg(
            index.data(FavouritesModel::FrequencyRole).toString(),
            index.data(FavouritesModel::OnAirRole).toBool()
                ? QStringLiteral("on")
                : index.data(FavouritesModel::StartsRole).toString());
    }
    return texts;
}

} // namespace

class TestFavouritesModel : public QObject {
    Q_OBJECT
private slots:
    void init();
    void onTheAirAndTheNextDay_data();
    void onTheAirAndTheNextDay();
    void keptByNameAcrossSchedules();

private:
    MinuteClock clock;
    QDateTime now;
};

void TestFavouritesModel::init() {
    TestSupport::writeFile(UpdateDatabase::databasePath(), fixture());
    clock.setSource([this] { return now; });
    QSettings().remove(QStringLiteral("user/favourite_stations"));
}

void TestFavouritesModel::onTheAirAndTheNextDay_data() {
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<QStringList>("starred");
    QTest::addColumn<QStringList>("expected");

    // On the air across midnight, and the next day up to the same minute, in time order; the
    // weekday line is left out on a Sunday.
    QTest::newRow("across midnight") << utc(13, 23, 30) << QStringList{"Example Radio"}
                                     << QStringList{"9420 on",
                                                    "9420 tomorrow 06:00",
                                                    "15500 tomorrow 12:00",
                                                    "1386 tomorrow 12:00",
                                                    "4625 tomorrow 14:00",
                                                    "9420 tomorrow 23:00"};
    // Two stations mixed by time; at one instant the higher frequency first.
    QTest::newRow("two stations") << utc(13, 11, 0) << QStringList{"Late Radio", "Example Radio"}
                                  << QStringList{"15500 12:00", "6000 12:00",
                                                 "1386 12:00",  "4625 14:00",
                                                 "9420 23:00",  "9420 tomorrow 06:00"};
    QTest::newRow("nothing starred") << utc(13, 11, 0) << QStringList() << QStringList();
}

void TestFavouritesModel::onTheAirAndTheNextDay() {
    QFETCH(QDateTime, instant);
    QFETCH(QStringList, starred);
    QFETCH(QStringList, expected);
    now = instant;
    FavouritesModel model;
    model.setClock(&clock);
    for (const QString &station : starred)
        model.toggle(station);
    QCOMPARE(rows(model), expected);
}

void TestFavouritesModel::keptByNameAcrossSchedules() {
    now = utc(13, 12, 10);
    {
        FavouritesModel model;
        model.setClock(&clock);
        QSignalSpy changed(&model, &FavouritesModel::starredChanged);
        model.toggle(QStringLiteral(" Example Radio "));
        model.toggle(QStringLiteral("Late Radio"));
        model.toggle(QStringLiteral("Late Radio"));
        QCOMPARE(changed.count(), 3);
        QVERIFY(model.isStarred(QStringLiteral("Example Radio")));
        QVERIFY(!model.isStarred(QStringLiteral("Late Radio")));
    }
    QCOMPARE(QSettings().value(QStringLiteral("user/favourite_stations")).toStringList(),
             QStringList{"Example Radio"});

    // A schedule without the station: nothing to list, and the star stays for the next one.
    TestSupport::writeFile(UpdateDatabase::databasePath(),
                           ScheduleFixture::header +
                               "6000;1200-1230;;CUB;Late Radio;S;Car;;;;\r\n");
    FavouritesModel later;
    later.setClock(&clock);
    later.reload();
    QCOMPARE(later.rowCount(), 0);
    QCOMPARE(later.stations(), QStringList{"Example Radio"});
    TestSupport::writeFile(UpdateDatabase::databasePath(), fixture());
    later.reload();
    // Tomorrow's 12:00 is within 24 hours of 12:10, though on the air now as well.
    QCOMPARE(rows(later),
             (QStringList{"15500 on", "1386 on", "4625 14:00", "9420 23:00", "9420 tomorrow 06:00",
                          "15500 tomorrow 12:00", "1386 tomorrow 12:00"}));
    QCOMPARE(later.index(0).data(FavouritesModel::TargetAreaRole).toString(),
             QStringLiteral("North America"));
}

KELVARA_TEST_MAIN(TestFavouritesModel)
#include "tst_favouritesmodel.moc"
