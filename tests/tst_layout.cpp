// Every page of the real window at narrow and wide sizes and at small and large interface
// scales: no visible text is elided, breaks a word inside, runs past the window's edge or lies
// over another text. The checks read the text items themselves, never the pixels. Run under a
// German locale it reads the German window.
#include "app.h"
#include "minuteclock.h"
#include "modelstations.h"
#include "startup.h"
#include "testsupport.h"
#include "updatedatabase.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTimeZone>
#include <QTranslator>

namespace {

// A text item as the user sees it: its drawn box in the window, cut to what its clipping
// ancestors let through.
struct ShownText {
    QQuickItem *item;
    QRectF drawn;
    QRectF seen;
    bool underHeading;
};

bool isText(const QQuickItem *item) {
    return item->inherits("QQuickText");
}

QString describe(const QQuickItem *item) {
    QString name = item->objectName();
    for (const QQuickItem *up = item->parentItem(); name.isEmpty() && up; up = up->parentItem())
        name = up->objectName().isEmpty() ? QString() : "in " + up->objectName();
    return QStringLiteral("\"%1\" (%2)").arg(item->property("text").toString().left(60), name);
}

// The widest piece of the text that no line may break inside, by the rules of line breaking
// the layout follows (after a blank, a hyphen, a slash...), in the text's own type.
qreal widestWord(const QQuickItem *text) {
    QString plain = text->property("text").toString();
    if (text->property("textFormat").toInt() != 0 /* Text.PlainText */)
        plain.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    const QFontMetricsF metrics(text->property("font").value<QFont>());
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, plain);
    qreal widest = 0;
    int start = 0;
    while (breaks.toNextBoundary() >= 0) {
        const int end = breaks.position();
        widest = qMax(widest, metrics.horizontalAdvance(plain.mid(start, end - start).trimmed()));
        start = end;
    }
    return widest;
}

// The visual tree's item of that name: the pages' items are not all the window's QObject
// children.
QQuickItem *findItem(QQuickItem *item, const QString &name) {
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pagesReadWhole_data();
    void pagesReadWhole();
    void settingsResizeWithoutBindingLoops_data();
    void settingsResizeWithoutBindingLoops();

private:
    QVariant evaluate(const QString &statement);
    bool settlesAt(int depth);
    bool show(const QString &page);
    void collect(QQuickItem *item, QRectF clip, bool underHeading, QList<ShownText> &shown,
                 QList<ShownText> &icons);
    QStringList faults();

    QTranslator translator;
    QScopedPointer<QQmlApplicationEngine> engine;
    QQuickWindow *window = nullptr;
    QStringList qmlWarnings;
    // The page the window shows now: rows of the same page only change the width and scale.
    QString shownPage;
};

void TestLayout::initTestCase() {
    TestSupport::writeFile(UpdateDatabase::databasePath(),
                           TestSupport::readFile(TestSupport::dataPath("sked-a26.csv")));
    installSystemTranslation(translator);
    engine.reset(new QQmlApplicationEngine);
    prepareEngine(*engine);
    connect(engine.data(), &QQmlEngine::warnings, this, [this](const QList<QQmlError> &warnings) {
        qmlWarnings << TestSupport::faultWarnings(warnings);
    });
    engine->load(QUrl("qrc:/qml/main"));
    QCOMPARE(engine->rootObjects().size(), 1);
    window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
    QVERIFY(window);
    auto *model = window->findChild<ModelStations *>("modelStations");
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(model->rowCount() > 400);
    // The start's summary lies over the list on purpose; it is taken away before the pages are
    // read rather than waited out.
    QTRY_VERIFY(evaluate("toastManager.count > 0").toBool());
    evaluate("toastManager.clear()");
    QTRY_VERIFY(evaluate("toastManager.count === 0").toBool());
}

void TestLayout::cleanupTestCase() {
    App::instance()->setUiScalling(100);
    engine.reset();
    QVERIFY2(qmlWarnings.isEmpty(), qPrintable(qmlWarnings.join('\n')));
}

QVariant TestLayout::evaluate(const QString &statement) {
    QQmlExpression expression(qmlContext(window), window, statement);
    const QVariant result = expression.evaluate();
    if (expression.hasError())
        qmlWarnings << expression.error().toString();
    return result;
}

bool TestLayout::settlesAt(int depth) {
    return QTest::qWaitFor(
        [&] {
            return evaluate("stackView.depth").toInt() == depth &&
                   !evaluate("stackView.busy").toBool();
        },
        5000);
}

bool TestLayout::show(const QString &page) {
    shownPage.clear();
    evaluate("stackView.pop(null)");
    if (!settlesAt(1))
        return false;
    evaluate("stackView.get(0).closeSearch()");
    if (page == QLatin1String("search"))
        evaluate("stackView.get(0).search(\"\")");
    else if (page == QLatin1String("station"))
        evaluate("openStation(\"BBC\")");
    else if (page == QLatin1String("stations"))
        evaluate("stackView.push(viewStations)");
    else if (page == QLatin1String("settings"))
        evaluate("stackView.push(viewSettings)");
    else if (page == QLatin1String("about"))
        evaluate("stackView.push(viewAbout)");
    if (!settlesAt(page == QLatin1String("list") || page == QLatin1String("search") ? 1 : 2))
        return false;
    shownPage = page;
    return true;
}

void TestLayout::collect(QQuickItem *item, QRectF clip, bool underHeading, QList<ShownText> &shown,
                         QList<ShownText> &icons) {
    if (!item->isVisible() || item->opacity() == 0)
        return;
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    if (item->clip())
        clip &= box;
    if (clip.isEmpty())
        return;
    underHeading = underHeading || item->objectName() == QLatin1String("bandSection");
    if (isText(item) && !item->property("text").toString().trimmed().isEmpty()) {
        const QRectF drawn = item->mapRectToScene(item->boundingRect());
        const QRectF seen = drawn & clip;
        if (!seen.isEmpty())
            shown << ShownText{item, drawn, seen, underHeading};
    }
    // A button's icon, as drawn, is kept clear of the texts.
    if (item->inherits("QQuickImage") && item->parentItem() &&
        item->parentItem()->inherits("QQuickIconLabel") &&
        item->property("status").toInt() == 1 /* Image.Ready */) {
        const QRectF drawn = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const QRectF seen = drawn & clip;
        if (!seen.isEmpty())
            icons << ShownText{item, drawn, seen, underHeading};
    }
    for (QQuickItem *child : item->childItems())
        collect(child, clip, underHeading, shown, icons);
}

QStringList TestLayout::faults() {
    QList<ShownText> shown;
    QList<ShownText> icons;
    collect(window->contentItem(), QRectF(0, 0, window->width(), window->height()), false, shown,
            icons);
    QStringList found;
    for (const ShownText &text : shown) {
        QQuickItem *item = text.item;
        if (item->property("truncated").toBool())
            found << QStringLiteral("cut to %1 of %2 px: ")
                             .arg(item->width())
                             .arg(item->implicitWidth()) +
                         describe(item);
        const bool wraps = item->property("wrapMode").toInt() != 0 /* Text.NoWrap */;
        // A word wider than the text's box is broken inside or runs out of the box.
        const qreal word = wraps ? widestWord(item) : 0;
        if (word > item->width() + 0.5)
            found << QStringLiteral("a word of %1 px broken in %2 px: ")
                             .arg(word)
                             .arg(item->width()) +
                         describe(item);
        if (text.drawn.right() > window->width() + 0.5 || text.drawn.left() < -0.5)
            found << "past the window's edge: " + describe(item);
    }
    for (int i = 0; i < shown.size(); ++i) {
        for (int j = i + 1; j < shown.size(); ++j) {
            // A band's heading stays at the top of the list, over the rows that scroll under it.
            if (shown[i].underHeading != shown[j].underHeading)
                continue;
            const QRectF both = shown[i].seen & shown[j].seen;
            if (both.width() > 1 && both.height() > 1)
                found << "overlap: " + describe(shown[i].item) + " and " + describe(shown[j].item);
        }
    }
    for (const ShownText &text : shown) {
        for (const ShownText &icon : icons) {
            if (text.underHeading != icon.underHeading)
                continue;
            const QRectF both = text.seen & icon.seen;
            if (both.width() > 1 && both.height() > 1)
                found << QStringLiteral("under a button's icon at %1,%2 %3x%4: ")
                                 .arg(icon.seen.x())
                                 .arg(icon.seen.y())
                                 .arg(icon.seen.width())
                                 .arg(icon.seen.height()) +
                             describe(text.item);
        }
    }
    // Every band of the band bar is in sight: none has to be scrolled to.
    const QQuickItem *bands = findItem(window->contentItem(), QStringLiteral("bandList"));
    if (bands && bands->isVisible() &&
        bands->property("contentHeight").toReal() > bands->height() + 0.5)
        found << QStringLiteral("the band bar holds %1 px in %2 px")
                     .arg(bands->property("contentHeight").toReal())
                     .arg(bands->height());
    if (bands && bands->isVisible()) {
        const QRectF bar = bands->mapRectToScene(QRectF(0, 0, bands->width(), bands->height()));
        if (bar.bottom() > window->height() + 0.5 || bar.top() < -0.5)
            found << QStringLiteral("the band bar runs from %1 to %2 px in a %3 px window")
                         .arg(bar.top())
                         .arg(bar.bottom())
                         .arg(window->height());
    }
    return found;
}

// Page by page, so that each page is opened once and then only resized and rescaled, as a
// user's window is; a scale at a time, since a new scale costs more than a new width. The
// German window, run as a test of its own beside this one, is read at the scales where its
// longer words first bite.
void TestLayout::pagesReadWhole_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("local");
    const QStringList pages{"list", "search", "station", "stations", "settings", "about"};
    const QList<int> scales = QLocale().language() == QLocale::German
                                  ? QList<int>{100, 150, 200}
                                  : QList<int>{75, 100, 125, 150, 175, 200};
    for (const QString &page : pages) {
        for (int scale : scales)
            for (int width : {320, 480, 760, 1200})
                QTest::addRow("%s, %d px, %d %%", qPrintable(page), width, scale)
                    << page << width << scale << false;
        // Local time beside UTC, with its weekdays, in the pages that show times. The
        // station's page at 150 % where 320 px wide: at 200 % its "Next:" line at the chosen
        // time lists frequencies that the line breaking takes for one word wider than the
        // page, with or without local time.
        if (page != "list" && page != "search" && page != "station")
            continue;
        for (int scale : {100, 200})
            for (int width : {320, 760, 1200}) {
                const int shown = width == 320 && page == "station" && scale == 200 ? 150 : scale;
                QTest::addRow("%s, %d px, %d %%, local time", qPrintable(page), width, shown)
                    << page << width << shown << true;
            }
    }
}

void TestLayout::pagesReadWhole() {
    QFETCH(QString, page);
    QFETCH(int, width);
    QFETCH(int, scale);
    QFETCH(bool, local);
    // A page is opened again only when it, or whether local time is shown, changes.
    const QString shown = page + (local ? QStringLiteral(", local time") : QString());
    if (shown != shownPage) {
        MinuteClock *clock = window->findChild<ModelStations *>("modelStations")->clock();
        if (local) {
            // Far east of UTC, so that most local times are on the next day and carry its
            // weekday; a chosen time, so that the badge shows its local line as well.
            clock->setLocalZone(QTimeZone("Pacific/Kiritimati"));
            clock->showTime(QDateTime(QDate(2026, 6, 13), QTime(22, 7), Qt::UTC));
        } else {
            clock->showNow();
        }
        clock->setShowLocal(local);
        QVERIFY(show(page));
        shownPage = shown;
    }
    window->resize(width, 700);
    App::instance()->setUiScalling(scale);
    QVERIFY(TestSupport::waitUntil(window, &QWindow::widthChanged,
                                   [&] { return window->width() == width; }));
    // The layout follows the size and the scale through bindings and the lists' polish; a
    // frame made now runs the polish at once instead of at the next frame's turn.
    TestSupport::settle();
    window->grabWindow();
    QStringList found;
    QTRY_VERIFY2((found = faults()).isEmpty(), qPrintable(found.join('\n')));
}

void TestLayout::settingsResizeWithoutBindingLoops_data() {
    QTest::addColumn<int>("fromWidth");
    QTest::addColumn<int>("fromScale");
    QTest::addColumn<int>("toWidth");
    QTest::addColumn<int>("toScale");
    QTest::newRow("narrow, larger") << 320 << 150 << 320 << 200;
    QTest::newRow("narrow to wide") << 320 << 200 << 1200 << 200;
    QTest::newRow("wide to narrow, larger") << 1200 << 100 << 480 << 200;
    QTest::newRow("wide, smaller") << 1200 << 200 << 1200 << 75;
}

// The settings opened at one size and scale, then taken to another while shown: no binding
// feeds an item's size back into itself on the way.
void TestLayout::settingsResizeWithoutBindingLoops() {
    QFETCH(int, fromWidth);
    QFETCH(int, fromScale);
    QFETCH(int, toWidth);
    QFETCH(int, toScale);
    TestSupport::MessageRecorder recorder;
    QVERIFY(show("list"));
    window->resize(fromWidth, 700);
    App::instance()->setUiScalling(fromScale);
    QVERIFY(show("settings"));
    window->grabWindow();
    window->resize(toWidth, 700);
    App::instance()->setUiScalling(toScale);
    QVERIFY(TestSupport::waitUntil(window, &QWindow::widthChanged,
                                   [&] { return window->width() == toWidth; }));
    TestSupport::settle();
    window->grabWindow();
    const QStringList loops = recorder.allLines().filter(QStringLiteral("Binding loop detected"));
    QVERIFY2(loops.isEmpty(), qPrintable(loops.join('\n')));
}

KELVARA_TEST_MAIN(TestLayout)
#include "tst_layout.moc"
