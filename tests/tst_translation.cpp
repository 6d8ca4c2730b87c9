// The German translation: the real main window under a German system locale (CTest sets
// LANG and LANGUAGE for this process), and every text of the sources translated.
#include "app.h"
#include "startup.h"
#include "testsupport.h"
#include "updatedatabase.h"

#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlExpression>
#include <QQuickWindow>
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

} // namespace

class TestTranslation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyTextIsTranslated();
    void mainWindowSpeaksGerman();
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
    for (int i = 0; i < 9; ++i)
        entries << evaluate(
                       QStringLiteral("stackView.currentItem.contextMenu.itemAt(%1).text").arg(i))
                       .toString();
    QCOMPARE(entries,
             QStringList({"Sendeplan aktualisieren", "Neu einlesen", "", "Sender", "Weltkarte", "",
                          "Einstellungen", "Über", "Nach Aktualisierungen suchen"}));

    evaluate(QStringLiteral("stackView.currentItem.contextMenu.itemAt(6).triggered()"));
    QTRY_COMPARE(evaluate(QStringLiteral("stackView.depth")).toInt(), 2);
    QTRY_VERIFY(window->findChild<QObject *>(QStringLiteral("themeLine")));
    QObject *themeLine = window->findChild<QObject *>(QStringLiteral("themeLine"));
    QCOMPARE(themeLine->property("text").toString(), QStringLiteral("Hell"));
    QCOMPARE(window->findChild<QObject *>(QStringLiteral("scaleList"))
                 ->property("displayText")
                 .toString(),
             QStringLiteral("100 %"));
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
