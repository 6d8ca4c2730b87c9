/*
 * Checks the search filter that sits over the station list model: typed text narrows the rows,
 * results keep the source's order, a search survives clock ticks and rescans, the filter reports
 * which bands it shows and where each one starts, and an open search readies the transmissions
 * outside the bands. initTestCase copies the bundled season into the database path once. init
 * builds a fresh model and filter for every test, with the model's clock reading the member now,
 * so a test moves time by assigning now and ticking the clock.
 */
#include "bandtable.h"
#include "minuteclock.h"
#include "modelstations.h"
#include "onairfiltermodel.h"
#include "testsupport.h"
#include "updatedatabase.h"

#include <QAbstractItemModelTester>

#include <memory>

namespace {

// Discards every message; installed for the whole run so the model's logging stays out of the test
// output.
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// Turns band indices into their labels, in the given order, so band lists can be compared as
// readable text.
QStringList labels(const QList<int> &bands) {
    QStringList names;
    for (int band : bands)
        names << bandLabelAt(band);
    return names;
}

// Reads one role from column 0 of every row, top to bottom; an empty model gives an empty list.
QStringList column(const QAbstractItemModel &model, int role) {
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.index(row, 0).data(role).toString();
    return values;
}

} // namespace

class TestOnAirFilterModel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void typingNarrowsTheList_data();
    void typingNarrowsTheList();
    void resultsKeepTheListsOrder();
    void searchSurvivesRebuilds();
    void bandsOnTheList();
    void openSearchReadiesTheOtherBands();

private:
    // Saved by initTestCase and put back by cleanupTestCase.
    QtMessageHandler previousHandler = nullptr;
    std::unique_ptr<ModelStations> model;
    std::unique_ptr<OnAirFilterModel> filter;
    // Read by the clock lambda through this, so a new value takes effect on the next tick or
    // rebuild.
    QDateTime now;
};

void TestOnAirFilterModel::initTestCase() {
    previousHandler = qInstallMessageHandler(quiet);
    QDir().mkpath(QFileInfo(UpdateDatabase::databasePath()).absolutePath());
    QFile::remove(UpdateDatabase::databasePath());
    QVERIFY(QFile::copy(TestSupport::dataPath("sked-a26.csv"), UpdateDatabase::databasePath()));
}

void TestOnAirFilterModel::cleanupTestCase() {
    qInstallMessageHandler(previousHandler);
}

void TestOnAirFilterModel::init() {
    // The filter is released before the model it was given as its source, so it never holds a
    // destroyed source.
    filter.reset();
    model.reset();
    now = QDateTime(QDate(2026, 6, 13), QTime(14, 10), Qt::UTC);
    model = std::make_unique<ModelStations>();
    model->setClock([this] { return now; });
    filter = std::make_unique<OnAirFilterModel>();
    filter->setSourceModel(model.get());
    // The filter is connected before the first fill, so it sees the source's rows arrive.
    model->updateModel(QString(), false);
}

void TestOnAirFilterModel::typingNarrowsTheList_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("frequencies");

    QTest::newRow("station, letter by letter")
        << "radio habana" << QStringList{"15230", "15140", "11760", "9710"};
    QTest::newRow("accents") << "inconfidencia" << QStringList{"15190", "6010.1", "880"};
    // A decimal is read as megahertz, so 9.42 finds the rows on 9420 and 9425 kHz.
    QTest::newRow("MHz") << "9.42" << QStringList{"9425", "9420", "9420"};
    QTest::newRow("nothing") << "no such station" << QStringList{};
}

void TestOnAirFilterModel::typingNarrowsTheList() {
    QFETCH(QString, typed);
    QFETCH(QStringList, frequencies);

    // The tester checks the model contract on every change the search below causes.
    QAbstractItemModelTester tester(filter.get(), TestSupport::contractFailures);
    const int all = filter->rowCount();
    QCOMPARE(all, model->rowCount());
    QSignalSpy changes(filter.get(), &OnAirFilterModel::searchTextChanged);
    // Feeds the text one prefix at a time, as typing does: "9.42" sets "9", "9.", "9.4" and
    // "9.42", which must give 4 searchTextChanged signals.
    for (int length = 1; length <= typed.size(); ++length)
        filter->setSearchText(typed.left(length));
    QCOMPARE(changes.size(), typed.size());
    QVERIFY(filter->searching());
    QCOMPARE(column(*filter, ModelStations::FrequencyRole), frequencies);

    // Deleting the search shows the whole list again.
    filter->setSearchText(QString());
    QVERIFY(!filter->searching());
    QCOMPARE(filter->rowCount(), all);
}

void TestOnAirFilterModel::resultsKeepTheListsOrder() {
    // Every row the plain matcher accepts, in the list's order, under its band.
    filter->setSearchText("english");
    // Runs the same matcher directly on records built from the source's roles, giving the expected
    // rows without the filter.
    const OnAirSearch search("english");
    QStringList expected;
    for (int row = 0; row < model->rowCount(); ++row) {
        StationRecord record;
        const QModelIndex index = model->index(row);
        record.name = index.data(ModelStations::NameRole).toString();
        record.frequency = index.data(ModelStations::FrequencyRole).toString();
        record.language = index.data(ModelStations::LanguageRole).toString();
        record.targetArea = index.data(ModelStations::TargetAreaRole).toString();
        record.country = index.data(ModelStations::CountryRole).toString();
        if (search.matches(record))
            expected << record.frequency + ' ' + index.data(ModelStations::BandRole).toString();
    }
    // More than 20 matches across bands, so a filter that reordered rows would show up.
    QVERIFY(expected.size() > 20);
    QStringList shown;
    for (int row = 0; row < filter->rowCount(); ++row) {
        const QModelIndex index = filter->index(row, 0);
        shown << index.data(ModelStations::FrequencyRole).toString() + ' ' +
                     index.data(ModelStations::BandRole).toString();
    }
    QCOMPARE(shown, expected);
}

void TestOnAirFilterModel::searchSurvivesRebuilds() {
    QAbstractItemModelTester tester(filter.get(), TestSupport::contractFailures);
    filter->setSearchText("habana");
    QCOMPARE(filter->rowCount(), 4);
    // At 15:00 the transmissions of 13-15 end and those of 15-18 begin, one more of them; the
    // 6000 kHz one of 14-16 is the winter's and stays off this summer list.
    now = QDateTime(QDate(2026, 6, 13), QTime(15, 30), Qt::UTC);
    // The tick makes the model rebuild its rows for the new time while the search stays set.
    model->clock()->tick();
    QCOMPARE(column(*filter, ModelStations::FrequencyRole),
             QStringList({"15230", "15140", "11880", "11760"}));
    QCOMPARE(column(*filter, ModelStations::TimeRole).first(), "15:00 - 18:00");
    // A rescan keeps the search.
    model->updateModel(QString(), false);
    QCOMPARE(filter->searchText(), "habana");
    // Every row shown still belongs to the searched station after the rescan.
    QVERIFY(column(*filter, ModelStations::NameRole).count("Radio Habana Cuba") ==
            filter->rowCount());
}

void TestOnAirFilterModel::bandsOnTheList() {
    QSignalSpy changes(filter.get(), &OnAirFilterModel::bandsChanged);
    const QList<int> all = filter->bands();
    QCOMPARE(labels(all).first(), "11 m");
    // Bands come in the list's order, shortest wavelength first.
    QCOMPARE(labels(all).last(), "MW"); // no long wave on the air at this hour
    // For each band the first row must carry that band, and the row above must belong to another
    // band, proving it is the first.
    for (int band : all) {
        const int row = filter->firstRowOfBand(band);
        QVERIFY(row >= 0);
        QCOMPARE(filter->index(row, 0).data(ModelStations::BandRole).toString(), bandLabelAt(band));
        if (row > 0)
            QVERIFY(filter->index(row - 1, 0).data(ModelStations::BandIndexRole).toInt() != band);
    }

    filter->setSearchText("radio habana");
    QCOMPARE(labels(filter->bands()), QStringList({"19 m", "25 m", "31 m"}));
    // Row 2 means exactly two 19 m rows come before the 25 m ones.
    QCOMPARE(filter->firstRowOfBand(bandLabels().indexOf("25 m")), 2);
    QCOMPARE(filter->firstRowOfBand(bandLabels().indexOf("11 m")), -1);
    // Setting the whole text at once changes the band list once; the empty result changes it a
    // second time.
    QCOMPARE(changes.size(), 1);
    filter->setSearchText("no such station");
    QCOMPARE(filter->bands(), QList<int>());
    QCOMPARE(changes.size(), 2);
}

void TestOnAirFilterModel::openSearchReadiesTheOtherBands() {
    QAbstractItemModelTester tester(filter.get(), TestSupport::contractFailures);
    const int inTheBands = model->rowCount();
    // Opening the search makes the source load the transmissions outside the bands while the
    // filter keeps hiding them.
    filter->setSearchOpen(true);
    // The list holds the transmissions outside the bands, but shows none of them yet.
    QVERIFY(model->rowCount() > inTheBands);
    QCOMPARE(filter->rowCount(), inTheBands);
    QVERIFY(!filter->bands().contains(otherBandIndex()));

    // Words find rows in the bands only, as the list shows them.
    filter->setSearchText("radio");
    for (int row = 0; row < filter->rowCount(); ++row)
        QVERIFY(filter->index(row, 0).data(ModelStations::BandRole).toString() != "Other");

    // A frequency finds them without the list being read again: the time signals on 5 MHz.
    QSignalSpy sourceInsertions(model.get(), &QAbstractItemModel::rowsInserted);
    filter->setSearchText("5");
    filter->setSearchText("50");
    filter->setSearchText("500");
    filter->setSearchText("5000");
    QCOMPARE(sourceInsertions.size(), 0);
    QCOMPARE(column(*filter, ModelStations::FrequencyRole),
             (QStringList{"5000", "5000", "5000", "5000", "4996"}));
    QCOMPARE(filter->bands(), QList<int>{otherBandIndex()});

    // The setting shows them with words too; closing the search lets the list drop them.
    model->setIncludeOtherBands(true);
    filter->setSearchText("wwv");
    QVERIFY(column(*filter, ModelStations::FrequencyRole).contains("5000"));
    QCOMPARE(filter->bands(), QList<int>{otherBandIndex()});
    // Without the setting the word "wwv" matches only out-of-band rows, so nothing remains shown.
    model->setIncludeOtherBands(false);
    QCOMPARE(filter->rowCount(), 0);
    filter->setSearchText(QString());
    // Clearing the text and closing the search lets the source drop the out-of-band rows again.
    filter->setSearchOpen(false);
    QCOMPARE(model->rowCount(), inTheBands);
    QCOMPARE(filter->rowCount(), inTheBands);
}

KELVARA_TEST_MAIN(TestOnAirFilterModel)
#include "tst_onairfiltermodel.moc"
