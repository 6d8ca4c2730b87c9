// The style the pages take their sizes and colours from: it follows the interface scale and
// the chosen theme, reads the real theme documents and hands the colours to the status bar.
#include "app.h"
#include "environment.h"
#include "startup.h"
#include "statusbar.h"
#include "style.h"
#include "testsupport.h"

#include <QQmlEngine>
#include <QScopedPointer>
#include <QSignalSpy>

class TestStyle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void sizesFollowTheScale();
    void themeFollowsTheChoice_data();
    void themeFollowsTheChoice();
    void themeDocumentsGiveTheColours_data();
    void themeDocumentsGiveTheColours();

private:
    App *app = nullptr;
    QStringList loadedAddresses;
    Style::ThemeLoader recordingLoader();
};

void TestStyle::initTestCase() {
    app = App::instance();
    registerApplicationTypes();
}

void TestStyle::cleanup() {
    app->setUiScalling(100);
    app->setColorTheme(0);
    loadedAddresses.clear();
}

Style::ThemeLoader TestStyle::recordingLoader() {
    return [this](const QString &address) {
        loadedAddresses << address;
        ThemeColours colours;
        colours.theme = address.endsWith(QLatin1String("DarkTheme")) ? 1 : 0;
        colours.backgroundColor = colours.theme ? QColor("#2d2d2d") : QColor("#fcfcfc");
        return colours;
    };
}

void TestStyle::sizesFollowTheScale() {
    app->setUiScalling(150);
    Style style(app, 14, recordingLoader());
    QCOMPARE(style.baseFontPixelSize(), 14.0);
    QCOMPARE(style.fontSize(), 21.0);
    QCOMPARE(style.dpi(), app->environment()->dpi() * 1.5);
    QCOMPARE(style.iconSize(), 36.0);

    QSignalSpy dpiChanges(&style, &Style::dpiChanged);
    QSignalSpy fontChanges(&style, &Style::fontSizeChanged);
    QSignalSpy iconChanges(&style, &Style::iconSizeChanged);
    app->setUiScalling(50);
    QCOMPARE(style.fontSize(), 7.0);
    QCOMPARE(style.dpi(), app->environment()->dpi() * 0.5);
    QCOMPARE(style.iconSize(), 12.0);
    QCOMPARE(dpiChanges.size(), 1);
    QCOMPARE(fontChanges.size(), 1);
    QCOMPARE(iconChanges.size(), 1);
    // The same scale again announces nothing.
    app->setUiScalling(50);
    QCOMPARE(dpiChanges.size(), 1);
    QCOMPARE(fontChanges.size(), 1);
    QCOMPARE(iconChanges.size(), 1);
}

void TestStyle::themeFollowsTheChoice_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QColor>("statusBarColor");
    QTest::newRow("dark") << 1 << "qrc:/qml/Theme/DarkTheme" << 1 << QColor("#2d2d2d");
    QTest::newRow("light") << 0 << "qrc:/qml/Theme/LightTheme" << 0 << QColor("#fcfcfc");
    // A stored choice that names no theme falls back to the light one and is reset.
    QTest::newRow("unknown") << 7 << "qrc:/qml/Theme/LightTheme" << 0 << QColor("#fcfcfc");
}

void TestStyle::themeFollowsTheChoice() {
    QFETCH(int, choice);
    QFETCH(QString, address);
    QFETCH(int, stored);
    QFETCH(QColor, statusBarColor);
    app->setColorTheme(choice == 1 ? 0 : 1);
    Style style(app, 14, recordingLoader());
    QSignalSpy themeChanges(&style, &Style::themeChanged);
    app->setColorTheme(choice);
    QCOMPARE(themeChanges.size(), 1);
    QCOMPARE(loadedAddresses.last(), address);
    QCOMPARE(app->colorTheme(), stored);
    QCOMPARE(style.backgroundColor(), statusBarColor);
    QCOMPARE(StatusBar::color(), statusBarColor);
    QCOMPARE(int(StatusBar::theme()), style.theme());
}

void TestStyle::themeDocumentsGiveTheColours_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("theme");
    QTest::addColumn<QColor>("accent");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<QColor>("primary");
    QTest::newRow("light") << 0 << 0 << QColor("#2196f3") << QColor("#fcfcfc") << QColor("#252525")
                           << QColor("#f2f2f2");
    QTest::newRow("dark") << 1 << 1 << QColor("#ff9800") << QColor("#2d2d2d") << QColor("#ffffff")
                          << QColor("#39393b");
}

void TestStyle::themeDocumentsGiveTheColours() {
    QFETCH(int, choice);
    app->setColorTheme(choice);
    QQmlEngine engine;
    prepareEngine(engine);
    QScopedPointer<Style> style(Style::create(engine));
    QTEST(style->theme(), "theme");
    QTEST(style->accentColor(), "accent");
    QTEST(style->backgroundColor(), "background");
    QTEST(style->foregroundColor(), "foreground");
    QTEST(style->primaryColor(), "primary");
    QVERIFY(style->baseFontPixelSize() > 0);
}

KELVARA_TEST_MAIN(TestStyle)
#include "tst_style.moc"
