// The style the pages take their sizes and colours from: it follows the interface scale and
// the chosen theme, reads the real theme documents and hands the colours to the status bar.
#include "app.h"
#include "environment.h"
#include "qmltypes.h"
#include "startup.h"
#include "statusbar.h"
#include "style.h"
#include "testsupport.h"

#include <QQmlEngine>
#include <QScopedPointer>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>

namespace {

// Relative luminance and contrast ratio as the Web Content Accessibility Guidelines define
// them.
double luminance(const QColor &colour) {
    // Each channel is linearised, divided below 0.03928 and raised to the 2.4 power above, then
    // weighted; white gives 1 and black 0.
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor &a, const QColor &b) {
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    // The ratio runs from 1 for equal colours to 21 for white on black, (1 + 0.05) / (0 + 0.05),
    // and does not depend on argument order.
    return (lighter + 0.05) / (darker + 0.05);
}

} // namespace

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
    void themeColoursAreReadable_data();
    void themeColoursAreReadable();

private:
    // The shared application; cleanup returns its scale and theme to 100 and 0 so that each test
    // starts the same.
    App *app = nullptr;
    // Every address the recording loader was asked for, in order.
    QStringList loadedAddresses;
    // Returns a loader that records each address and answers dark colours with theme 1 when the
    // address ends in DarkTheme, and light ones with theme 0 otherwise.
    Style::ThemeLoader recordingLoader();
};

void TestStyle::initTestCase() {
    app = App::instance();
    registerQmlTypes();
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
    // At 150% the 14-pixel base draws at 21 and a 24-unit icon at 36; the dpi scales the same way.
    app->setUiScalling(150);
    Style style(app, 14, recordingLoader());
    QCOMPARE(style.baseFontPixelSize(), 14.0);
    QCOMPARE(style.fontSize(), 21.0);
    QCOMPARE(style.dpi(), app->environment()->dpi() * 1.5);

    QCOMPARE(style.iconSize(), 36.0);

    QSignalSpy dpiChanges(&style, &Style::dpiChanged);
    QSignalSpy fontChanges(&style, &Style::fontSizeChanged);
    // Each change of scale emits dpiChanged and fontSizeChanged once.
    app->setUiScalling(200);
    QCOMPARE(style.fontSize(), 28.0);
    QCOMPARE(style.iconSize(), 48.0);
    QCOMPARE(style.dpi(), app->environment()->dpi() * 2);
    QCOMPARE(dpiChanges.size(), 1);
    QCOMPARE(fontChanges.size(), 1);
    // The same scale again announces nothing.
    app->setUiScalling(200);
    QCOMPARE(dpiChanges.size(), 1);
    QCOMPARE(fontChanges.size(), 1);
    // A scale older versions offered draws at the smallest one offered now.
    app->setUiScalling(50);
    // 50 is drawn as 75: 14 * 0.75 is 10.5.
    QCOMPARE(style.fontSize(), 10.5);
    QCOMPARE(style.dpi(), app->environment()->dpi() * 0.75);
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
    // The opposite theme is set first so that the choice is a real change; for the unknown 7 that
    // is dark, then back to light.
    app->setColorTheme(choice == 1 ? 0 : 1);
    Style style(app, 14, recordingLoader());
    QSignalSpy themeChanges(&style, &Style::themeChanged);
    app->setColorTheme(choice);
    QCOMPARE(themeChanges.size(), 1);
    QCOMPARE(loadedAddresses.last(), address);
    QCOMPARE(app->colorTheme(), stored);
    QCOMPARE(style.backgroundColor(), statusBarColor);
    // The status bar receives the same background colour and theme the style holds.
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
    QTest::newRow("light") << 0 << 0 << QColor("#1565c0") << QColor("#fcfcfc") << QColor("#252525")
                           << QColor("#f2f2f2");
    QTest::newRow("dark") << 1 << 1 << QColor("#ff9800") << QColor("#2d2d2d") << QColor("#ffffff")
                          << QColor("#39393b");
}

void TestStyle::themeDocumentsGiveTheColours() {
    QFETCH(int, choice);
    app->setColorTheme(choice);
    QQmlEngine engine;
    prepareEngine(engine);
    // Style::create reads the real theme documents through an engine set up by prepareEngine, for
    // the theme stored on the app.
    QScopedPointer<Style> style(Style::create(engine));
    QTEST(style->theme(), "theme");
    QTEST(style->accentColor(), "accent");
    QTEST(style->backgroundColor(), "background");
    QTEST(style->foregroundColor(), "foreground");
    QTEST(style->primaryColor(), "primary");
    QVERIFY(style->baseFontPixelSize() > 0);
}

void TestStyle::themeColoursAreReadable_data() {
    QTest::addColumn<int>("choice");
    QTest::newRow("light") << 0;
    QTest::newRow("dark") << 1;
}

// The colours as the documents give them to the pages: body text, titles and the band bar in
// the accent, links, the secondary text of the rows and the headings on their band must reach
// 4.5 : 1; separators must stand out from the page; the dim behind a dialog must darken it.
void TestStyle::themeColoursAreReadable() {
    QFETCH(int, choice);
    app->setColorTheme(choice);
    QQmlEngine engine;
    prepareEngine(engine);
    QScopedPointer<Style> style(Style::create(engine));
    const ThemeColours &colours = style->colours();
    QCOMPARE(colours.theme, choice);

    // Each pair is a foreground, its ground and the least contrast it must reach.
    const struct {
        const char *what;
        QColor text;
        QColor ground;
        double least;
    } pairs[] = {
        {"text", colours.foregroundColor, colours.backgroundColor, 4.5},
        {"titles and band bar", colours.accentColor, colours.backgroundColor, 4.5},
        {"links", colours.linkColor, colours.backgroundColor, 4.5},
        {"headings", colours.foregroundColor, colours.headingBackgroundColor, 4.5},
        {"countries and icons", colours.secondaryColor, colours.backgroundColor, 4.5},
        {"separators", colours.separatorColor, colours.backgroundColor, 1.5},
    };
    for (const auto &pair : pairs) {
        QVERIFY2(pair.text.isValid() && pair.ground.isValid(), pair.what);
        const double ratio = contrast(pair.text, pair.ground);
        // On failure the message names the pair, both colours and the ratio to two decimals.
        QVERIFY2(ratio >= pair.least,
                 qPrintable(QStringLiteral("%1: %2 on %3 is %4 : 1")
                                .arg(pair.what, pair.text.name(), pair.ground.name())
                                .arg(ratio, 0, 'f', 2)));
    }

    const QColor dim = colours.dimColor;
    // The dim must be noticeably opaque, more than 0.2.
    QVERIFY(dim.alphaF() > 0.2);
    const QColor &ground = colours.backgroundColor;
    const double a = dim.alphaF();
    // The dim is laid over the background channel by channel, taking a of the dim and 1 - a of the
    // ground, as an opaque result.
    const QColor dimmed = QColor::fromRgbF(dim.redF() * a + ground.redF() * (1 - a),
                                           dim.greenF() * a + ground.greenF() * (1 - a),
                                           dim.blueF() * a + ground.blueF() * (1 - a));
    QVERIFY2(luminance(dimmed) < luminance(ground), "the dim lightens the window");
}

KELVARA_TEST_MAIN(TestStyle)
#include "tst_style.moc"
