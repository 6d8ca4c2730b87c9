/*
 * Tests the settings helpers readSettings and writeSettings and the App properties built on them:
 * the scale, the interface scale and the colour theme. readSettings and writeSettings place keys
 * under the "user" group of the platform's native store, while the theme id lives at the top
 * level. When the scale and theme reads find a value outside the accepted range, they write a
 * default back without emitting a change signal. Store failures are expected as critical log lines
 * that quote the key and the QSettings status.
 */
#include "app.h"
#include "settingsstore.h"
#include "testsupport.h"

#include <QSettings>
#include <QSignalSpy>

class TestSettingsStore : public QObject {
    Q_OBJECT
private slots:
    void init();
    void readAndWriteStayInTheUserGroup();
    void missingKeyGivesTheDefault();
    void storeProblemsAreLoggedAsCriticalLines();
    void scale_data();
    void scale();
    void scaleWriteIsNotChecked();
    void interfaceScale_data();
    void interfaceScale();
    void themeLivesAtTheTopLevel();
    void unknownThemeIsRepairedByTheLookUp();
    void themeName_data();
    void themeName();
};

// Qt Test runs init() before each test, so every case starts from an empty store; sync() flushes
// the clear before the code under test opens its own QSettings.
void TestSettingsStore::init() {
    QSettings settings;
    settings.clear();
    settings.sync();
}

void TestSettingsStore::readAndWriteStayInTheUserGroup() {
    // The key is written without a group, yet it must land under user/ and not at the top level.
    QVERIFY(writeSettings("uiScalling", 150));
    QSettings settings;
    QCOMPARE(settings.value("user/uiScalling").toInt(), 150);
    QVERIFY(!settings.contains("uiScalling"));
    QCOMPARE(readSettings("uiScalling", 100).toInt(), 150);
    // The store is the platform's native one for the organisation and application.
    QCOMPARE(QFileInfo(settings.fileName()).fileName(), QStringLiteral("Kelvara.conf"));
    QCOMPARE(QFileInfo(settings.fileName()).dir().dirName(), QStringLiteral("VOSTREL"));
    // Ties the store file to the temporary home set up by the test support.
    QVERIFY(settings.fileName().startsWith(TestSupport::temporaryHome()));
}

void TestSettingsStore::missingKeyGivesTheDefault() {
    TestSupport::MessageRecorder recorder;
    QCOMPARE(readSettings("nothing", 42).toInt(), 42);
    QVERIFY(recorder.allLines().isEmpty());
}

void TestSettingsStore::storeProblemsAreLoggedAsCriticalLines() {
    // A store file that does not parse reports a format error on reading.
    const QString fileName = QSettings().fileName();
    {
        QSettings settings;
        // Writing first makes the file exist, and ending the scope syncs and drops this object
        // before the file is overwritten below.
        settings.setValue("user/uiScalling", 125);
    }
    TestSupport::writeFile(fileName, "[user]\nuiScalling=125\n[broken\n=\n\x01\x02");
    TestSupport::MessageRecorder recorder;
    readSettings("uiScalling", 100);
    QCOMPARE(
        recorder.lines(QtCriticalMsg),
        QStringList{"Error read settings, key: \"uiScalling\" status: QSettings::FormatError"});

    // A store that cannot be written reports an access error on writing.
    QFile::remove(fileName);
    // A folder at the file's path makes the write fail with an access error, and writeSettings
    // must then return false.
    QDir().mkpath(fileName); // a folder where the file should be
    recorder.clear();
    QVERIFY(!writeSettings("uiScalling", 75));
    QCOMPARE(
        recorder.lines(QtCriticalMsg),
        QStringList{"Error write settings, key: \"uiScalling\" status: QSettings::AccessError"});
    QDir(fileName).removeRecursively();
}

void TestSettingsStore::scale_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("read");
    QTest::addColumn<QVariant>("storedAfterwards");

    // A stored value from 25 to 200 inclusive is read as stored, even off a step. Anything else,
    // including a string, reads as 100 and 100 is written back. A missing key reads as 100 but
    // stays missing.
    QTest::newRow("missing") << QVariant() << 100 << QVariant();
    QTest::newRow("lower bound") << QVariant(25) << 25 << QVariant(25);
    QTest::newRow("upper bound") << QVariant(200) << 200 << QVariant(200);
    QTest::newRow("not a step") << QVariant(30) << 30 << QVariant(30);
    QTest::newRow("below") << QVariant(24) << 100 << QVariant(100);
    QTest::newRow("above") << QVariant(201) << 100 << QVariant(100);
    QTest::newRow("zero") << QVariant(0) << 100 << QVariant(100);
    QTest::newRow("not a number") << QVariant("large") << 100 << QVariant(100);
}

void TestSettingsStore::scale() {
    QFETCH(QVariant, stored);
    QFETCH(int, read);
    QFETCH(QVariant, storedAfterwards);

    if (stored.isValid())
        QSettings().setValue("user/uiScalling", stored);
    QSignalSpy changes(App::instance(), &App::uiScallingChanged);
    QCOMPARE(App::instance()->uiScalling(), read);
    // Repairing a bad stored value must not emit uiScallingChanged.
    QCOMPARE(changes.size(), 0);
    const QVariant after = QSettings().value("user/uiScalling");
    QCOMPARE(after.isValid(), storedAfterwards.isValid());
    if (storedAfterwards.isValid())
        QCOMPARE(after.toInt(), storedAfterwards.toInt());
}

void TestSettingsStore::scaleWriteIsNotChecked() {
    QSignalSpy changes(App::instance(), &App::uiScallingChanged);
    // The setter stores 300 and emits without checking the range; only the next read repairs it to
    // 100.
    App::instance()->setUiScalling(300);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().first().toInt(), 300);
    QCOMPARE(QSettings().value("user/uiScalling").toInt(), 300);
    QCOMPARE(App::instance()->uiScalling(), 100);
    QCOMPARE(QSettings().value("user/uiScalling").toInt(), 100);
}

void TestSettingsStore::interfaceScale_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QVariant>("storedAfterwards");

    // Scales older versions offered are shown as the smallest one offered now, and are left
    // stored as they are for those versions.
    QTest::newRow("25 of an older version") << QVariant(25) << 75 << QVariant(25);
    QTest::newRow("50 of an older version") << QVariant(50) << 75 << QVariant(50);
    QTest::newRow("not a step, below") << QVariant(30) << 75 << QVariant(30);
    QTest::newRow("smallest offered") << QVariant(75) << 75 << QVariant(75);
    QTest::newRow("not a step, above") << QVariant(110) << 110 << QVariant(110);
    QTest::newRow("largest") << QVariant(200) << 200 << QVariant(200);
    QTest::newRow("missing") << QVariant() << 100 << QVariant();
    QTest::newRow("out of range is repaired") << QVariant(20) << 100 << QVariant(100);
}

void TestSettingsStore::interfaceScale() {
    QFETCH(QVariant, stored);
    QFETCH(int, shown);
    QFETCH(QVariant, storedAfterwards);

    if (stored.isValid())
        QSettings().setValue("user/uiScalling", stored);
    QCOMPARE(App::instance()->interfaceScale(), shown);
    const QVariant after = QSettings().value("user/uiScalling");
    QCOMPARE(after.isValid(), storedAfterwards.isValid());
    if (storedAfterwards.isValid())
        QCOMPARE(after.toInt(), storedAfterwards.toInt());

    // A choice made in the settings is drawn at once.
    const QMetaProperty property =
        App::staticMetaObject.property(App::staticMetaObject.indexOfProperty("interfaceScale"));
    // The spy listens on whatever signal the interfaceScale property declares as its notifier;
    // setUiScalling must fire it once.
    QSignalSpy changes(App::instance(), property.notifySignal());
    App::instance()->setUiScalling(150);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(App::instance()->interfaceScale(), 150);
}

void TestSettingsStore::themeLivesAtTheTopLevel() {
    QSignalSpy changes(App::instance(), &App::colorThemeChanged);
    QCOMPARE(App::instance()->colorTheme(), 0);
    App::instance()->setColorTheme(1);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().first().toInt(), 1);
    QSettings settings;
    QCOMPARE(settings.value("color_theme_id").toInt(), 1);
    // The theme id is stored as color_theme_id at the top level, outside the user group that
    // readSettings and writeSettings use.
    QVERIFY(!settings.contains("user/color_theme_id"));
    QCOMPARE(App::instance()->colorThemeStr(), "qrc:/qml/Theme/DarkTheme");
    App::instance()->setColorTheme(0);
    QCOMPARE(App::instance()->colorThemeStr(), "qrc:/qml/Theme/LightTheme");
}

void TestSettingsStore::unknownThemeIsRepairedByTheLookUp() {
    QSettings().setValue("color_theme_id", 5);
    QSignalSpy changes(App::instance(), &App::colorThemeChanged);
    // The raw getter returns the unknown id 5 unchanged. Only colorThemeStr() maps it to the light
    // theme and writes 0 back, again without a change signal.
    QCOMPARE(App::instance()->colorTheme(), 5);
    QCOMPARE(App::instance()->colorThemeStr(), "qrc:/qml/Theme/LightTheme");
    QCOMPARE(QSettings().value("color_theme_id").toInt(), 0);
    QCOMPARE(App::instance()->colorTheme(), 0);
    QCOMPARE(changes.size(), 0);
}

void TestSettingsStore::themeName_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("name");

    QTest::newRow("light") << 0 << "Light";
    QTest::newRow("dark") << 1 << "Dark";
    QTest::newRow("unknown, shown as the theme it gets") << 5 << "Light";
}

void TestSettingsStore::themeName() {
    QFETCH(int, stored);
    QFETCH(QString, name);

    QSettings().setValue("color_theme_id", stored);
    QCOMPARE(App::instance()->colorThemeName(), name);
    const QMetaProperty property =
        App::staticMetaObject.property(App::staticMetaObject.indexOfProperty("colorThemeName"));
    QSignalSpy changes(App::instance(), property.notifySignal());
    // Switches to the other theme so that a change always happens: from 1 to 0, and from 0 or the
    // unknown 5, shown as Light, to 1.
    App::instance()->setColorTheme(stored == 1 ? 0 : 1);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(App::instance()->colorThemeName(), stored == 1 ? "Light" : "Dark");
}

KELVARA_TEST_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
