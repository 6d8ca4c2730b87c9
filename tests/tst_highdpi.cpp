// The real window on X screens of several densities (each its own virtual display): the
// framework's scale factor, unrounded, grows the window, its type and its icons together, and
// the interface's own length unit stays put in device-independent pixels.
#include "testsupport.h"
#include "updatedatabase.h"

#include <QProcess>
#include <QSettings>

namespace {

using Figures = QMap<QString, QList<double>>;

// A virtual screen of that density whose size in millimetres is a whole number, so that the
// display server reports the density exactly, as a desktop's setting does.
QString screenFor(int dotsPerInch) {
    const QMap<int, QString> screens{
        {96, "2400x1920"}, {120, "2400x1800"}, {144, "2160x1440"}, {192, "2880x1920"}};
    return QStringLiteral("-screen 0 %1x24 -dpi %2")
        .arg(screens.value(dotsPerInch))
        .arg(dotsPerInch);
}

// Runs the probe on its own virtual display and returns what it measured, by name.
Figures measure(int dotsPerInch, const QString &scaleFactor = QString()) {
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.remove("QT_FONT_DPI");
    if (scaleFactor.isEmpty())
        environment.remove("QT_SCALE_FACTOR");
    else
        environment.insert("QT_SCALE_FACTOR", scaleFactor);
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral("xvfb-run"),
                {"-a", "-s", screenFor(dotsPerInch), QStringLiteral(KELVARA_SCALE_PROBE)});
    Figures figures;
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0) {
        qWarning().noquote() << "the probe failed:" << probe.readAllStandardError().right(2000);
        return figures;
    }
    const QStringList lines = QString::fromLocal8Bit(probe.readAllStandardOutput()).split('\n');
    for (const QString &line : lines) {
        QStringList words = line.split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        const QString name = words.takeFirst();
        for (const QString &word : words)
            figures[name] << word.toDouble();
    }
    return figures;
}

} // namespace

class TestHighDpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void scaleFactorDoublesTheWindowAndItsIcons();
    void desktopScaleIsTakenUnrounded_data();
    void desktopScaleIsTakenUnrounded();
    void interfaceScaleAppliesOnTop();

private:
    // The window on a screen of 96 dpi with no scale factor set, as the other runs compare it.
    Figures plain;
};

void TestHighDpi::initTestCase() {
    TestSupport::writeFile(UpdateDatabase::databasePath(),
                           TestSupport::readFile(TestSupport::dataPath("sked-a26.csv")));
    plain = measure(96);
    QVERIFY(!plain.isEmpty());
    QCOMPARE(plain["ratio"].first(), 1.0);
}

void TestHighDpi::scaleFactorDoublesTheWindowAndItsIcons() {
    const Figures single = measure(96, "1");
    const Figures twice = measure(96, "2");
    QVERIFY(!single.isEmpty());
    QVERIFY(!twice.isEmpty());
    QCOMPARE(single["ratio"].first(), 1.0);
    QCOMPARE(twice["ratio"].first(), 2.0);
    // The same window in device-independent pixels, twice the device pixels.
    QCOMPARE(single["window"], QList<double>({480, 700}));
    QCOMPARE(twice["window"], single["window"]);
    QCOMPARE(twice["picture"], QList<double>({960, 1400}));
    // The length unit does not grow a second time.
    QCOMPARE(twice["unit"], single["unit"]);
    // The icons are drawn at the device's resolution, twice as large, give or take the
    // antialiased pixel at each edge.
    for (const char *icon : {"menuIcon", "arrowIcon"}) {
        QVERIFY2(single[icon].at(0) >= 5 && single[icon].at(1) >= 5, icon);
        for (int side = 0; side < 2; ++side)
            QVERIFY2(qAbs(twice[icon].at(side) - 2 * single[icon].at(side)) <= 2,
                     qPrintable(QStringLiteral("%1: %2 then %3")
                                    .arg(icon)
                                    .arg(single[icon].at(side))
                                    .arg(twice[icon].at(side))));
    }
}

void TestHighDpi::desktopScaleIsTakenUnrounded_data() {
    QTest::addColumn<int>("density");
    QTest::addColumn<double>("ratio");
    // A desktop at 125 %, 150 % and 200 % sets 120, 144 and 192 dpi.
    QTest::newRow("125 %") << 120 << 1.25;
    QTest::newRow("150 %") << 144 << 1.5;
    QTest::newRow("200 %") << 192 << 2.0;
}

void TestHighDpi::desktopScaleIsTakenUnrounded() {
    QFETCH(int, density);
    QFETCH(double, ratio);
    const Figures scaled = measure(density);
    QVERIFY(!scaled.isEmpty());
    QCOMPARE(scaled["ratio"].first(), ratio);
    QCOMPARE(scaled["window"], plain["window"]);
    QCOMPARE(scaled["unit"], plain["unit"]);
    QCOMPARE(scaled["picture"].at(0), ratio * plain["picture"].at(0));
    QVERIFY(qAbs(scaled["menuIcon"].at(0) - ratio * plain["menuIcon"].at(0)) <= 2);
    QVERIFY(qAbs(scaled["arrowIcon"].at(1) - ratio * plain["arrowIcon"].at(1)) <= 2);
    // The size stored on the way out is the one it opened with: a restart on the same
    // screen keeps the window as it was.
    QCOMPARE(measure(density)["window"], scaled["window"]);
}

void TestHighDpi::interfaceScaleAppliesOnTop() {
    QSettings().setValue("user/uiScalling", 150);
    const Figures both = measure(192);
    QSettings().remove("user/uiScalling");
    QVERIFY(!both.isEmpty());
    // The screen's factor in device pixels, the user's in the interface's own unit.
    QCOMPARE(both["ratio"].first(), 2.0);
    QCOMPARE(both["unit"].first(), 1.5 * plain["unit"].first());
    QVERIFY(qAbs(both["menuIcon"].at(0) - 3 * plain["menuIcon"].at(0)) <= 3);
    QVERIFY(qAbs(both["arrowIcon"].at(1) - 3 * plain["arrowIcon"].at(1)) <= 3);
}

KELVARA_TEST_MAIN(TestHighDpi)
#include "tst_highdpi.moc"
