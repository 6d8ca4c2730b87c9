/*
 * Tests the startup helpers: translation file names built from the user's language list, loading
 * the first of those files that exists in a folder, leaving the translator empty when none exists,
 * and the exit code of the probe program when its main document is absent.
 */
#include "startup.h"
#include "testsupport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void translationFilesFollowTheUsersLanguages();
    void firstTranslationThatExistsIsLoaded();
    void noTranslationLeavesTheTextsAsWritten();
    void missingMainDocumentExitsWithMinusOne();
};

void TestStartup::translationFilesFollowTheUsersLanguages() {
    // Each language keeps its place in the list, with its hyphen turned into an underscore:
    // "fr-CA" gives KelvaraSchedules_fr_CA under ":/i18n/".
    QCOMPARE(translationFileNames({"fr-CA", "en-US"}),
             QStringList({":/i18n/KelvaraSchedules_fr_CA", ":/i18n/KelvaraSchedules_en_US"}));
}

void TestStartup::firstTranslationThatExistsIsLoaded() {
    QTemporaryDir folder;
    // The smallest file the translator accepts: the translation file's magic number alone.
    const QByteArray magic("\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd", 16);
    TestSupport::writeFile(folder.filePath("KelvaraSchedules_en_US.qm"), magic);
    TestSupport::writeFile(folder.filePath("KelvaraSchedules_de_DE.qm"), magic);

    QTranslator translator;
    // No file exists for fr-CA, so en_US is the first match and de_DE, though present, is passed
    // over; the returned path has no ".qm" suffix.
    QCOMPARE(loadTranslation(translator, {"fr-CA", "en-US", "de-DE"}, folder.path() + "/"),
             folder.path() + "/KelvaraSchedules_en_US");
}

void TestStartup::noTranslationLeavesTheTextsAsWritten() {
    QTranslator translator;
    // With the default folder, no file is found for these languages, so the returned path is empty
    // and nothing is loaded.
    QVERIFY(loadTranslation(translator, {"fr-CA", "en-US"}).isEmpty());
    QVERIFY(translator.isEmpty());
}

void TestStartup::missingMainDocumentExitsWithMinusOne() {
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The probe program named by KELVARA_STARTUP_PROBE is given a qrc path that has no document
    // behind it.
    probe.start(QStringLiteral(KELVARA_STARTUP_PROBE), {"qrc:/qml/absent"});
    // A 30-second limit, so a hang fails the test instead of blocking it.
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 255); // -1 as the process reports it
}

KELVARA_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
