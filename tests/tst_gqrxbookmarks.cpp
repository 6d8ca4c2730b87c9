/*
 * Tests the bookmark export: a station list is written as a semicolon-separated bookmark file and
 * read back with parse(), which splits it the way the reading program does. shownListAsBookmarks
 * loads the test season's database, filters it by search text at a pinned clock and saves through
 * BookmarkExport. The other tests call GqrxBookmarks::write directly to check escaping and
 * deduplication, and they check that save refuses to overwrite a file. initTestCase must run
 * first, because the models read the database it copies into place.
 */
#include "bookmarkexport.h"
#include "gqrxbookmarks.h"
#include "modelstations.h"
#include "onairfiltermodel.h"
#include "testsupport.h"
#include "updatedatabase.h"

#include <QTemporaryDir>

#include <memory>

namespace {

// The file as Gqrx reads it: lines starting with '#' and blank ones are not bookmarks, the
// others split at ';' with their fields trimmed. The tags come before the first blank line.
struct Parsed {
    // Lines before the first blank line, one field list each; the tests expect exactly one tag
    // line.
    QList<QStringList> tags;
    // Bookmark lines after the first blank line, each expected as frequency in Hz, name, mode,
    // bandwidth and tag.
    QList<QStringList> rows;
};

Parsed parse(const QByteArray &file) {
    Parsed parsed;
    // Once any blank line is seen, the tag section is over for good, so a later blank line between
    // rows does not switch back to tags.
    bool inTags = true;
    for (const QString &line : QString::fromUtf8(file).split(QLatin1Char('\n'))) {
        // The line is trimmed first, so a line of spaces or a lone trailing '\r' also counts as
        // blank.
        if (line.trimmed().isEmpty()) {
            inTags = false;
            continue;
        }
        // Only a '#' in the first column makes a comment; a name beginning with '#' sits in the
        // second field, so its row is kept.
        if (line.startsWith(QLatin1Char('#')))
            continue;
        // The split knows no quoting, so a ';' inside a name would add a field; fieldsStayWhole
        // checks that the writer never lets one through.
        QStringList fields = line.split(QLatin1Char(';'));
        for (QString &f : fields)
            f = f.trimmed();
        (inTags ? parsed.tags : parsed.rows).append(fields);
    }
    return parsed;
}

StationRecord record(const QString &name, const QString &frequency) {
    StationRecord r;
    r.name = name;
    r.frequency = frequency;
    // The kHz text also gives frequencyKhz: "9410.5" becomes 9410.5, which the writer turns into
    // 9410500 Hz, and "0" gives 0, which the writer drops.
    r.frequencyKhz = frequency.toDouble();
    return r;
}

} // namespace

class TestGqrxBookmarks : public QObject {
    Q_OBJECT

private slots:
    // Any earlier file is removed because QFile::copy does not overwrite, so every model in this
    // test reads the same copied season.
    void initTestCase() {
        TestSupport::isolateUserFolders();
        QDir().mkpath(QFileInfo(UpdateDatabase::databasePath()).path());
        QFile::remove(UpdateDatabase::databasePath());
        QVERIFY(QFile::copy(TestSupport::dataPath("sked-a26.csv"), UpdateDatabase::databasePath()));
    }

    // The list as searched, from the real season, into the file and back as Gqrx splits it.
    void shownListAsBookmarks_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("one station")
            << "radio habana"
            << QStringList{"15230000|Radio Habana Cuba", "15140000|Radio Habana Cuba",
                           "11760000|Radio Habana Cuba", "9710000|Radio Habana Cuba"};
        // Decimal kHz values must come out as whole Hz: 6010.1 kHz becomes 6010100.
        QTest::newRow("decimals") << "inconfidencia"
                                  << QStringList{"15190000|Rádio Inconfidência",
                                                 "6010100|Rádio Inconfidência",
                                                 "880000|Rádio Inconfidência"};
        // Two stations on one frequency are two bookmarks.
        QTest::newRow("one frequency")
            << "9.42"
            << QStringList{"9425000|Voice of Korea", "9420000|China National Radio 6",
                           "9420000|China National Radio 13"};
    }
    void shownListAsBookmarks() {
        QFETCH(QString, search);
        QFETCH(QStringList, rows);
        ModelStations model;
        // The clock is pinned so that the on-air filter keeps the same rows on every run.
        const QDateTime now(QDate(2026, 6, 13), QTime(14, 10), Qt::UTC);
        model.setClock([now] { return now; });
        OnAirFilterModel filter;
        filter.setSourceModel(&model);
        model.updateModel(QString(), false);
        filter.setSearchText(search);
        // This catches a missing database or an empty filter result before the file checks run.
        QVERIFY(filter.rowCount() > 0);

        QTemporaryDir dir;
        BookmarkExport exporter;
        exporter.setList(&filter);
        const QString path = dir.filePath(QStringLiteral("bookmarks.csv"));
        // If save fails, QVERIFY2 shows the exporter's own message.
        QVERIFY2(exporter.save(path), qPrintable(exporter.message()));

        const Parsed parsed = parse(TestSupport::readFile(path));
        QCOMPARE(parsed.tags.size(), 1);
        QCOMPARE(parsed.tags.first().first(), QStringLiteral("Kelvara"));
        QStringList found;
        for (const QStringList &fields : parsed.rows) {
            // Every row has the same mode, bandwidth and tag, so only frequency and name are
            // collected and compared in order.
            QCOMPARE(fields.size(), 5);
            QCOMPARE(fields.at(2), QStringLiteral("AM"));
            QCOMPARE(fields.at(3), QStringLiteral("10000"));
            QCOMPARE(fields.at(4), QStringLiteral("Kelvara"));
            found << fields.at(0) + '|' + fields.at(1);
        }
        QCOMPARE(found, rows);
    }

    // No text can add a field or a line to a row.
    void fieldsStayWhole_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "Voice of Greece"
                               << "Voice of Greece";
        // A ';' in a name is written as ',', so the row keeps its five fields.
        QTest::newRow("semicolon") << "R. A;B"
                                   << "R. A,B";
        // Line breaks and tabs become spaces; once parse() has trimmed the field, "Two\nlines\r\n"
        // reads as "Two lines".
        QTest::newRow("line break") << "Two\nlines\r\n"
                                    << "Two lines";
        QTest::newRow("tab") << "a\tb"
                             << "a b";
        QTest::newRow("hash kept") << "#1 Radio"
                                   << "#1 Radio";
    }
    void fieldsStayWhole() {
        QFETCH(QString, name);
        QFETCH(QString, field);
        // write() takes the records directly, without a model; the 9420 kHz record becomes 9420000
        // Hz.
        const Parsed parsed = parse(GqrxBookmarks::write({record(name, "9420")}));
        QCOMPARE(parsed.rows.size(), 1);
        QCOMPARE(parsed.rows.first(), (QStringList{"9420000", field, "AM", "10000", "Kelvara"}));
    }

    // A station heard on one frequency at several times of the list is one bookmark.
    void oneBookmarkPerStationAndFrequency() {
        // A repeat of the same name and frequency collapses into the first one. 9410.5 kHz is a
        // separate bookmark at 9410500 Hz, RFI on 9410 is separate by name, and the zero frequency
        // is dropped. Rows keep the order in which they first appear.
        const Parsed parsed = parse(GqrxBookmarks::write(
            {record("BBC", "9410"), record("BBC", "9410"), record("BBC", "9410.5"),
             record("RFI", "9410"), record("Bad", "0")}));
        QStringList found;
        for (const QStringList &fields : parsed.rows)
            found << fields.at(0) + '|' + fields.at(1);
        QCOMPARE(found, (QStringList{"9410000|BBC", "9410500|BBC", "9410000|RFI"}));
    }

    // A file that is there is never overwritten: it may be Gqrx's own bookmarks.
    void keepsAFileThatIsThere() {
        // The list stays empty; save must still refuse before it writes anything.
        ModelStations model;
        OnAirFilterModel filter;
        filter.setSourceModel(&model);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bookmarks.csv"));
        // The existing bytes must come through untouched, and save reports the clash in its
        // message.
        TestSupport::writeFile(path, "mine\n");
        BookmarkExport exporter;
        exporter.setList(&filter);
        QVERIFY(!exporter.save(path));
        QVERIFY(exporter.message().contains(QLatin1String("exists already")));
        QCOMPARE(TestSupport::readFile(path), QByteArray("mine\n"));

        // A folder that does not exist gives a different message, so the two failures can be told
        // apart.
        QVERIFY(!exporter.save(dir.filePath(QStringLiteral("no/such/folder/b.csv"))));
        QVERIFY(exporter.message().contains(QLatin1String("Could not write")));
    }
};

QTEST_GUILESS_MAIN(TestGqrxBookmarks)
#include "tst_gqrxbookmarks.moc"
