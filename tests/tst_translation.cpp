// The German translation: the real main window under a German system locale (CTest sets
// LANG and LANGUAGE for this process), and every text of the sources translated.
#include "app.h"
#include "httpserver.h"
#include "modelstations.h"
#include "startup.h"
#include "testsupport.h"
#include "updatedatabase.h"

#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

const QString germanTexts = QStringLiteral(KELVARA_SOURCE_DIR "/i18n/KelvaraSchedules_de.ts");

// Context and source text of each message of a translation file, with its translation when
// it is finished.
QMap<QString, QString> messages(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QMap<QString, QString> found;
    QXmlStreamReader reader(&file);
    QString context;
    QString source;
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (reader.name() == QLatin1String("source")) {
            source = reader.readElementText();
        } else if (reader.name() == QLatin1String("translation")) {
            const bool unfinished = reader.attributes().hasAttribute(QStringLiteral("type"));
            const QString translation = reader.readElementText();
            found.insert(context + QStringLiteral(" | ") + source,
                         unfinished ? QString() : translation);
        }
    }
    return found;
}

// What an English text of ours looks like on screen: the source with its placeholders
// filled by anything. Only texts whose German differs can give themselves away; the
// framework's own words of its standard buttons stand beside them.
QList<QRegularExpression> englishTexts() {
    QList<QRegularExpression> patterns;
    const QMap<QString, QString> shipped = messages(germanTexts);
    QStringList sources;
    for (auto it = shipped.cbegin(); it != shipped.cend(); ++it) {
        const QString source = it.key().section(QStringLiteral(" | "), 1);
        // With placeholders, the words around them must be enough not to be taken for a
        // station's name ("%1 of %2" would find "Voice of America").
        const QString words = QString(source).remove(QRegularExpression(QStringLiteral("%\\d")));
        const int letters = words.count(QRegularExpression(QStringLiteral("\\w")));
        if (!it.value().isEmpty() && it.value() != source && letters >= (words == source ? 3 : 6))
            sources << source;
    }
    sources << QStringList{"Cancel", "Yes", "No", "Close", "Apply", "Save", "Open"};
    for (const QString &source : sources) {
        QString pattern;
        const QStringList pieces = source.split(QRegularExpression(QStringLiteral("%\\d")));
        for (const QString &piece : pieces)
            pattern +=
                (pattern.isEmpty() && piece == pieces.first() ? QString()
                                                              : QStringLiteral("[\\s\\S]*")) +
                QRegularExpression::escape(piece);
        patterns << QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$"));
    }
    return patterns;
}

// Every text shown in the window, its dialogs and notices included, that is one of ours in
// English.
QStringList untranslated(QQuickItem *item, const QList<QRegularExpression> &english) {
    QStringList found;
    if (!item->isVisible() || item->opacity() <= 0)
        return found;
    const QVariant text = item->property("text");
    if (text.userType() == QMetaType::QString && !text.toString().isEmpty()) {
        for (const QRegularExpression &pattern : english) {
            if (pattern.match(text.toString()).hasMatch())
                found << text.toString();
        }
    }
    for (QQuickItem *child : item->childItems())
        found << untranslated(child, english);
    return found;
}

// The texts of the visible items whose objectName is name.
QStringList shownTexts(QQuickItem *item, const QString &name) {
    QStringList texts;
    if (!item->isVisible())
        return texts;
    if (item->objectName() == name)
        texts << item->property("text").toString();
    for (QQuickItem *child : item->childItems())
        texts << shownTexts(child, name);
    return texts;
}

} // namespace

class TestTranslation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyTextIsTranslated();
    void mainWindowSpeaksGerman();
    void noticesAndDialogsSpeakGerman();
    void englishFirstStaysEnglish();

private:
    QTranslator translator;
};

void TestTranslation::initTestCase() {
    QVERIFY2(QLocale::system().uiLanguages().value(0).startsWith(QLatin1String("de")),
             "CTest runs this test under a German locale");
    TestSupport::writeFile(UpdateDatabase::databasePath(),
                           TestSupport::readFile(TestSupport::dataPath("sked-a26.csv")));
    installSystemTranslation(translator);
    QVERIFY(!translator.isEmpty());
    QCOMPARE(translator.language(), QStringLiteral("de"));
}

void TestTranslation::everyTextIsTranslated() {
    // The texts as the sources have them now, gathered afresh.
    QTemporaryDir folder;
    const QString gathered = folder.filePath(QStringLiteral("current.ts"));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    lupdate.start(QStringLiteral(KELVARA_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral(KELVARA_SOURCE_DIR "/src"),
                   QStringLiteral(KELVARA_SOURCE_DIR "/qml"), QStringLiteral("-ts"), gathered});
    QVERIFY(lupdate.waitForFinished(60000));
    QCOMPARE(lupdate.exitCode(), 0);
    const QMap<QString, QString> current = messages(gathered);
    QVERIFY(current.size() > 20);

    const QMap<QString, QString> shipped = messages(germanTexts);
    QStringList missing;
    for (auto it = current.cbegin(); it != current.cend(); ++it) {
        if (shipped.value(it.key()).isEmpty())
            missing << it.key();
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not translated (run `make "
                                                          "translations` and translate):\n") +
                                           missing.join('\n')));
}

void TestTranslation::mainWindowSpeaksGerman() {
    // The scan's notices about codes it does not know are not what this test is about.
    TestSupport::MessageRecorder quiet;
    QQmlApplicationEngine engine;
    prepareEngine(engine);
    engine.load(QUrl(QStringLiteral("qrc:/qml/main")));
    QCOMPARE(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const auto evaluate = [window](const QString &statement) {
        QQmlExpression expression(qmlContext(window), window, statement);
        const QVariant result = expression.evaluate();
        if (expression.hasError())
            qWarning() << expression.error();
        return result;
    };

    QObject *menuButton = window->findChild<QObject *>(QStringLiteral("menuButton"));
    QVERIFY(menuButton);
    QVERIFY(QMetaObject::invokeMethod(menuButton, "released"));
    QTRY_VERIFY(evaluate(QStringLiteral("stackView.currentItem.contextMenu.opened")).toBool());
    QStringList entries;
    for (int i = 0; i < 10; ++i)
        entries << evaluate(
                       QStringLiteral("stackView.currentItem.contextMenu.itemAt(%1).text").arg(i))
                       .toString();
    QCOMPARE(entries,
             QStringList({"Sendeplan aktualisieren", "Neu einlesen",
                          "Liste als Gqrx-Lesezeichen exportieren…", "", "Sender", "Weltkarte", "",
                          "Einstellungen", "Über", "Nach Aktualisierungen suchen"}));

    evaluate(QStringLiteral("stackView.currentItem.contextMenu.itemAt(7).triggered()"));
    QTRY_COMPARE(evaluate(QStringLiteral("stackView.depth")).toInt(), 2);
    QTRY_VERIFY(window->findChild<QObject *>(QStringLiteral("themeLine")));
    QObject *themeLine = window->findChild<QObject *>(QStringLiteral("themeLine"));
    QCOMPARE(themeLine->property("text").toString(), QStringLiteral("Hell"));
    QCOMPARE(window->findChild<QObject *>(QStringLiteral("scaleList"))
                 ->property("displayText")
                 .toString(),
             QStringLiteral("100 %"));
}

// What the window says after the user's own requests: the notices of a rescan and of a
// download, the progress, the error dialog and a dialog of the framework's standard buttons.
void TestTranslation::noticesAndDialogsSpeakGerman() {
    TestSupport::MessageRecorder quiet;
    const QList<QRegularExpression> english = englishTexts();
    QVERIFY(english.size() > 50);
    QQmlApplicationEngine engine;
    prepareEngine(engine);
    engine.load(QUrl(QStringLiteral("qrc:/qml/main")));
    QCOMPARE(engine.rootObjects().size(), 1);
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *model = window->findChild<ModelStations *>(QStringLiteral("modelStations"));
    QVERIFY(model);
    QTRY_VERIFY(model->rowCount() > 0);
    const auto evaluate = [window](const QString &statement) {
        QQmlExpression expression(qmlContext(window), window, statement);
        const QVariant result = expression.evaluate();
        if (expression.hasError())
            qWarning() << expression.error();
        return result;
    };
    // The menu's entries, as it calls them.
    const auto menu = [model](const char *entry) {
        QVERIFY(QMetaObject::invokeMethod(model, entry));
    };
    QQuickItem *content = window->contentItem();
    QVERIFY2(untranslated(content, english).isEmpty(),
             qPrintable(untranslated(content, english).join('\n')));

    // A rescan's notice, its count written the German way when there are thousands.
    model->setIncludeOtherBands(true);
    QVERIFY(model->rowCount() >= 1000);
    menu("rescan");
    const QRegularExpression summary(
        QStringLiteral("^Uhrzeit: \\d\\d:\\d\\d UTC\nSender: \\d\\.\\d{3}\nSuchdauer: \\d+ ms$"));
    const auto summaryShown = [&] {
        const QStringList shown = shownTexts(content, QStringLiteral("toastText"));
        return std::any_of(shown.cbegin(), shown.cend(), [&summary](const QString &text) {
            return summary.match(text).hasMatch();
        });
    };
    // Notices take their turn: this one may wait behind the start's.
    QTRY_VERIFY2_WITH_TIMEOUT(
        summaryShown(), qPrintable(shownTexts(content, QStringLiteral("toastText")).join('|')),
        15000);
    model->setIncludeOtherBands(false);

    // The user's download from a server of the test's own: the progress, then the notice.
    HttpServer server;
    QVERIFY(server.start());
    const QByteArray season = TestSupport::readFile(TestSupport::dataPath("sked-a26.csv"));
    server.setResponse(QStringLiteral("/dx/sked-a26.csv"), HttpServer::ok(season));
    UpdateDatabase *updater = model->updater();
    updater->setUrlHead(server.url(QStringLiteral("/dx/")));
    updater->setClock([] { return QDateTime(QDate(2026, 6, 13), QTime(14, 10), Qt::UTC); });
    menu("updateDatabase");
    QTRY_VERIFY_WITH_TIMEOUT(shownTexts(content, QStringLiteral("toastText"))
                                 .contains(QStringLiteral("Aktualisiert: A26, 9.391 Einträge")),
                             15000);
    QVERIFY2(untranslated(content, english).isEmpty(),
             qPrintable(untranslated(content, english).join('\n')));

    // A failed download: the error dialog explains it in German, with the framework's button.
    server.setResponse(QStringLiteral("/dx/sked-a26.csv"), HttpServer::notFound());
    menu("updateDatabase");
    QTRY_VERIFY(evaluate(QStringLiteral("errorHappen !== null && errorHappen.opened")).toBool());
    const QString explanation = evaluate(QStringLiteral("errorHappen.text")).toString();
    QVERIFY2(explanation.startsWith(QStringLiteral("Der Sendeplan wurde auf dem Server nicht")),
             qPrintable(explanation));
    QVERIFY2(untranslated(content, english).isEmpty(),
             qPrintable(untranslated(content, english).join('\n')));
    evaluate(QStringLiteral("errorHappen.close()"));
    QTRY_VERIFY(!evaluate(QStringLiteral("errorHappen.visible")).toBool());

    // The framework's Yes and No, from its own German catalogue.
    evaluate(QStringLiteral("applicationWindow.app.newVersion()"));
    QTRY_VERIFY(evaluate(QStringLiteral("newVersion !== null && newVersion.opened")).toBool());
    QStringList buttons;
    for (const QString &role : {QStringLiteral("Yes"), QStringLiteral("No")})
        buttons << evaluate(
                       QStringLiteral("newVersion.footer.standardButton(Dialog.%1).text").arg(role))
                       .toString();
    QCOMPARE(buttons, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));
    QVERIFY2(untranslated(content, english).isEmpty(),
             qPrintable(untranslated(content, english).join('\n')));
}

// The texts are written in English: a user who prefers English and reads German too gets the
// English ones, not the first translation further down the list.
void TestTranslation::englishFirstStaysEnglish() {
    QTranslator english;
    QCOMPARE(loadTranslation(english, {"en-GB", "de-DE"}),
             QStringLiteral(":/i18n/KelvaraSchedules_en_GB"));
    QVERIFY(english.isEmpty());
    QTranslator german;
    QCOMPARE(loadTranslation(german, {"fr-FR", "de-AT"}),
             QStringLiteral(":/i18n/KelvaraSchedules_de_AT"));
    QCOMPARE(german.translate("ContextMenu", "Rescan"), QStringLiteral("Neu einlesen"));
}

KELVARA_TEST_MAIN(TestTranslation)
#include "tst_translation.moc"
