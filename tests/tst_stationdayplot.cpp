// A station's day as drawn: painted into an image at one pixel a minute, each bar in its band's
// colour on its frequency's row, the line at the current minute, only the part in sight when
// scrolled; and the bar found under a point.
#include "minuteclock.h"
#include "schedulefixture.h"
#include "stationdayplot.h"
#include "stationpagemodel.h"
#include "testsupport.h"
#include "updatedatabase.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>

namespace {

// The schedule of the tests: the season file's header and these lines.
QByteArray fixture() {
    return ScheduleFixture::header + "15500;1200-1300;;GRC;Example Radio;E;NAm;;;;\r\n"
                                     "9420;2300-0100;;GRC;Example Radio;GR;Eu;;;;\r\n"
                                     "1386;1300-1330;;GRC;Example Radio;GR;Eu;;;;\r\n"
                                     "6000;1200-1230;;CUB;Late Radio;S;Car;;;;\r\n";
}

constexpr int labelWidth = 60;
constexpr int rowHeight = 20;

} // namespace

class TestStationDayPlot : public QObject {
    Q_OBJECT
private slots:
    void init();
    void barsOnTheirRowsInTheirBandsColours();
    void onlyThePartInSightIsDrawn();
    void barUnderAPoint_data();
    void barUnderAPoint();
    void choiceGoesWithTheDay();

private:
    QImage paint();
    // The pixel at a minute of the day on a frequency row, in the whole day.
    QRgb at(const QImage &image, int minute, int frequencyRow, qreal viewTop = 0);
    qreal axisHeight() const { return plot->fullHeight() - page->frequencies().size() * rowHeight; }

    MinuteClock clock;
    QDateTime now;
    std::unique_ptr<StationPageModel> page;
    std::unique_ptr<StationDayPlot> plot;
};

void TestStationDayPlot::init() {
    TestSupport::writeFile(UpdateDatabase::databasePath(), fixture());
    now = QDateTime(QDate(2026, 6, 13), QTime(12, 10), Qt::UTC);
    clock.setSource([this] { return now; });
    page = std::make_unique<StationPageModel>();
    page->setClock(&clock);
    page->setStation("Example Radio");
    plot = std::make_unique<StationDayPlot>();
    plot->setPage(page.get());
    // A pixel a minute.
    plot->setLabelWidth(labelWidth);
    plot->setRightMargin(0);
    plot->setRowHeight(rowHeight);
    QFont font;
    font.setPixelSize(12);
    plot->setFont(font);
    plot->setTextColor(Qt::black);
    plot->setMarkColor(QColor(0x21, 0x96, 0xf3));
    plot->setSize(QSizeF(labelWidth + 24 * 60, plot->fullHeight()));
}

QImage TestStationDayPlot::paint() {
    QImage image(plot->size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    plot->paint(&painter);
    return image;
}

QRgb TestStationDayPlot::at(const QImage &image, int minute, int frequencyRow, qreal viewTop) {
    return image.pixel(labelWidth + minute,
                       int(axisHeight() + (frequencyRow + 0.5) * rowHeight - viewTop));
}

void TestStationDayPlot::barsOnTheirRowsInTheirBandsColours() {
    QCOMPARE(page->frequencies(), QStringList({"15500", "9420", "1386"}));
    const QImage image = paint();
    const QRgb band19 = plot->bandColor(4).rgb();
    const QRgb band31 = plot->bandColor(7).rgb();
    const QRgb mediumWave = plot->bandColor(14).rgb();
    QVERIFY(band19 != band31 && band31 != mediumWave);
    QCOMPARE(at(image, 12 * 60 + 30, 0), band19);
    QCOMPARE(at(image, 30, 1), band31);
    QCOMPARE(at(image, 23 * 60 + 30, 1), band31);
    QCOMPARE(at(image, 13 * 60 + 15, 2), mediumWave);
    // Nothing where nothing is on: a bar on no other row, none at other times.
    QVERIFY(at(image, 12 * 60 + 30, 1) != band19);
    QVERIFY(at(image, 18 * 60, 1) != band31);
    QVERIFY(at(image, 11 * 60, 0) != band19);
    // The line at 12:10, across the rows.
    QCOMPARE(at(image, 12 * 60 + 10, 1), plot->markColor().rgb());
    QCOMPARE(at(image, 12 * 60 + 10, 2), plot->markColor().rgb());
    // The hours along the top: something is written at 00.
    const QImage axis = image.copy(labelWidth, 0, 20, int(axisHeight()));
    bool written = false;
    for (int x = 0; x < axis.width() && !written; ++x)
        for (int y = 0; y < axis.height() && !written; ++y)
            written = qGray(axis.pixel(x, y)) < 200;
    QVERIFY(written);

    // Another day shown has no line at the current minute.
    now = QDateTime(QDate(2026, 6, 13), QTime(23, 59), Qt::UTC);
    page->setStation("Late Radio");
    QCOMPARE(page->daysAhead(), 1);
    plot->setHeight(plot->fullHeight());
    const QImage tomorrow = paint();
    QCOMPARE(at(tomorrow, 12 * 60 + 15, 0), plot->bandColor(9).rgb());
    QVERIFY(at(tomorrow, 23 * 60 + 59, 0) != plot->markColor().rgb());
}

void TestStationDayPlot::onlyThePartInSightIsDrawn() {
    // Scrolled past the hours and the first row: the item shows the second row at its top.
    const qreal viewTop = axisHeight() + rowHeight;
    plot->setViewTop(viewTop);
    plot->setHeight(rowHeight * 2);
    const QImage image = paint();
    QCOMPARE(image.height(), rowHeight * 2);
    QCOMPARE(at(image, 30, 1, viewTop), plot->bandColor(7).rgb());
    QCOMPARE(at(image, 13 * 60 + 15, 2, viewTop), plot->bandColor(14).rgb());
    QCOMPARE(at(image, 12 * 60 + 10, 1, viewTop), plot->markColor().rgb());
    // What lies above is not drawn over it.
    for (int x = labelWidth + 12 * 60; x < labelWidth + 13 * 60; ++x)
        QVERIFY(image.pixel(x, 0) != plot->bandColor(4).rgb());
}

void TestStationDayPlot::barUnderAPoint_data() {
    QTest::addColumn<qreal>("viewTop");
    QTest::addColumn<int>("minute");
    QTest::addColumn<qreal>("rowPart"); // where in the frequency rows, 1.5 the second's middle
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<int>("start");

    QTest::newRow("inside") << 0.0 << 12 * 60 + 30 << 0.5 << "15500" << 720;
    QTest::newRow("at a row's edge") << 0.0 << 12 * 60 + 30 << 0.05 << "15500" << 720;
    QTest::newRow("just past the end") << 0.0 << 13 * 60 + 3 << 0.5 << "15500" << 720;
    QTest::newRow("too far past it") << 0.0 << 13 * 60 + 8 << 0.5 << "" << -1;
    QTest::newRow("both ends of a row, early") << 0.0 << 10 << 1.5 << "9420" << 0;
    QTest::newRow("both ends of a row, late") << 0.0 << 23 * 60 + 10 << 1.5 << "9420" << 1380;
    QTest::newRow("on the hours") << 0.0 << 12 * 60 + 30 << -0.5 << "" << -1;
    QTest::newRow("below the rows") << 0.0 << 13 * 60 + 10 << 3.5 << "" << -1;
    QTest::newRow("scrolled") << qreal(rowHeight) << 13 * 60 + 10 << 2.5 << "1386" << 780;
}

void TestStationDayPlot::barUnderAPoint() {
    QFETCH(qreal, viewTop);
    QFETCH(int, minute);
    QFETCH(qreal, rowPart);
    QFETCH(QString, frequency);
    QFETCH(int, start);
    plot->setViewTop(viewTop);
    const int row = plot->barAt(labelWidth + minute, axisHeight() + rowPart * rowHeight - viewTop);
    if (start < 0) {
        QCOMPARE(row, -1);
        return;
    }
    QVERIFY(row >= 0);
    QCOMPARE(page->index(row).data(StationPageModel::FrequencyRole).toString(), frequency);
    QCOMPARE(page->index(row).data(StationPageModel::StartMinuteRole).toInt(), start);
}

void TestStationDayPlot::choiceGoesWithTheDay() {
    QSignalSpy choices(plot.get(), &StationDayPlot::chosenChanged);
    plot->chooseAt(labelWidth + 23 * 60 + 10, axisHeight() + 1.5 * rowHeight);
    QCOMPARE(choices.size(), 1);
    QCOMPARE(plot->chosenDetails(),
             "9420 kHz, 23:00 - 01:00 UTC\nGreek, to Europe (often including North Africa/Middle "
             "East)");
    QCOMPARE(plot->chosenRect(), plot->barRect(plot->chosen()));
    // The minute passing keeps it; another station's day does not.
    now = now.addSecs(60);
    clock.tick();
    QVERIFY(plot->chosen() >= 0);
    page->setStation("Late Radio");
    QCOMPARE(plot->chosen(), -1);
    QCOMPARE(plot->chosenDetails(), QString());
    QCOMPARE(plot->chosenRect(), QRectF());
}

KELVARA_TEST_MAIN(TestStationDayPlot)
#include "tst_stationdayplot.moc"
