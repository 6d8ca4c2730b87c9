/*
 * Tests the calendar export end to end and in its pieces. StationCalendar reads a schedule CSV,
 * takes the present from a MinuteClock set to a fixed UTC instant, and saves one station's coming
 * week as an .ics file; parsedEvents reads that file back with python3-icalendar, so the format is
 * judged by a parser other than the writer. The static functions of CalendarExport are tested
 * directly: events joins per-day parts into events, escapeText escapes text values, foldLine folds
 * long lines and write builds the whole file.
 */
#include "calendarexport.h"
#include "minuteclock.h"
#include "stationcalendar.h"
#include "testsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Reads a calendar file with python3-icalendar, another implementation of the format, and
// gives its events as it understood them.
QJsonArray parsedEvents(const QString &path) {
    // The script prints one JSON object with the calendar's VERSION and PRODID and, for each
    // VEVENT, its UID, start, end, summary and description; the times come out as isoformat
    // strings carrying their UTC offset.
    static const char script[] = R"(
import json, sys
from icalendar import Calendar
with open(sys.argv[1], 'rb') as f:
    cal = Calendar.from_ical(f.read())
out = []
for e in cal.walk('VEVENT'):
    s, t = e.decoded('DTSTART'), e.decoded('DTEND')
    out.append({'uid': str(e['UID']), 'start': s.isoformat(), 'end': t.isoformat(),
                'summary': str(e['SUMMARY']), 'description': str(e['DESCRIPTION'])})
print(json.dumps({'version': str(cal['VERSION']), 'prodid': str(cal['PRODID']), 'events': out}))
)";
    QProcess python;
    // KELVARA_PYTHON3 names the interpreter; the script goes in with -c, and the file path becomes
    // sys.argv[1].
    python.start(QStringLiteral(KELVARA_PYTHON3),
                 {QStringLiteral("-c"), QString::fromLatin1(script), path});
    // A missing module, a parse error or a hang of 60 s all give an empty array, which then fails
    // the caller's size check, with the interpreter's error text in the log.
    if (!python.waitForFinished(60000) || python.exitCode() != 0) {
        qWarning() << python.readAllStandardError();
        return {};
    }
    const QJsonObject root = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    // A file without VERSION 2.0 or without any PRODID also counts as unparsed, so these two
    // header values are checked in every test that reads a file.
    if (root.value(QStringLiteral("version")).toString() != QLatin1String("2.0") ||
        root.value(QStringLiteral("prodid")).toString().isEmpty())
        return {};
    return root.value(QStringLiteral("events")).toArray();
}

// Builds one day's part of a schedule line: line becomes sourceOffset, which is all that tells
// parts of different lines apart in joinsAtMidnight; start and end are minutes of the day, from 0
// to 1440.
DayTransmission part(qint64 line, int start, int end, const QString &frequency = "9410") {
    DayTransmission t;
    t.record.name = QStringLiteral("BBC");
    t.record.frequency = frequency;
    t.record.language = QStringLiteral("E");
    t.record.sourceOffset = line;
    t.startMinute = start;
    t.endMinute = end;
    return t;
}

// Forces UTC, so a time without an offset is not read as local time, which would move every
// expected instant by the machine's zone.
QDateTime utc(const QString &text) {
    QDateTime at = QDateTime::fromString(text, Qt::ISODate);
    at.setTimeSpec(Qt::UTC);
    return at;
}

} // namespace

class TestCalendarExport : public QObject {
    Q_OBJECT

private slots:
    // Keeps StationCalendar's settings and files out of the user's own folders.
    void initTestCase() { TestSupport::isolateUserFolders(); }

    // A real station's week from the real season, as another parser reads it: every
    // transmission once, the one across midnight whole, in UTC, its title with the frequency.
    void realStationWeek() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        MinuteClock clock;
        // The exported week starts from this instant, so the expected counts below depend on it.
        clock.showTime(utc(QStringLiteral("2026-06-13T12:07:00")));
        StationCalendar calendar;
        calendar.setSchedulePath(TestSupport::dataPath(QStringLiteral("sked-a26.csv")));
        calendar.setClock(&clock);
        calendar.setStation(QStringLiteral("R.Cultura Amauta, Huanta"));
        // The name is given without its ending, as a user types it.
        QVERIFY2(calendar.save(dir.filePath(QStringLiteral("amauta"))),
                 qPrintable(calendar.message()));
        const QString path = dir.filePath(QStringLiteral("amauta.ics"));
        // The message ends with the count of transmissions written.
        QVERIFY(calendar.message().endsWith(QLatin1String("transmissions: 15")));

        const QByteArray bytes = TestSupport::readFile(path);
        QVERIFY(bytes.endsWith("END:VCALENDAR\r\n"));
        // Equal counts of CRLF pairs and line feeds mean no line ends in a bare LF.
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));

        const QJsonArray events = parsedEvents(path);
        // 4955 kHz daily 1000-1400, on the air at 12:07 on the 13th, to the 20th: 8; daily
        // 2100-0115 from the 13th to the 19th: 7. The one that began on the 12th is over.
        QCOMPARE(events.size(), 15);
        QSet<QString> uids;
        int acrossMidnight = 0;
        for (const QJsonValue &value : events) {
            const QJsonObject event = value.toObject();
            // The UIDs are collected to show each event is distinct: 15 events must give 15 UIDs.
            uids.insert(event.value("uid").toString());
            const QString summary = event.value("summary").toString();
            QCOMPARE(
                summary,
                QStringLiteral("4955 kHz R.Cultura Amauta, Huanta (Spanish/Castellano, Quechua)"));
            QCOMPARE(event.value("description").toString(),
                     QStringLiteral("Language: Spanish/Castellano, Quechua\nTarget: Peru\n"
                                    "Site: Huanta/Vista Alegre (Pasaje Amauta), Peru\n"
                                    "Country: Peru"));
            const QDateTime start =
                QDateTime::fromString(event.value("start").toString(), Qt::ISODate);
            const QDateTime end = QDateTime::fromString(event.value("end").toString(), Qt::ISODate);
            QCOMPARE(start.offsetFromUtc(), 0);
            QCOMPARE(end.offsetFromUtc(), 0);
            // A time written without a zone would parse here as LocalTime, which the offset checks
            // above alone would not catch on a machine running in UTC.
            QVERIFY(start.timeSpec() != Qt::LocalTime);
            // The two daily transmissions are told apart by their start: the 21:00 one crosses
            // midnight and lasts 4 h 15 min to 01:15 the next day, and every other must start at
            // 10:00 and last 4 h.
            if (start.time() == QTime(21, 0)) {
                ++acrossMidnight;
                QCOMPARE(end.toUTC(), start.toUTC().addSecs(4 * 3600 + 15 * 60));
                QCOMPARE(end.toUTC().date(), start.toUTC().date().addDays(1));
            } else {
                QCOMPARE(start.time(), QTime(10, 0));
                QCOMPARE(end.toUTC(), start.toUTC().addSecs(4 * 3600));
            }
        }
        QCOMPARE(acrossMidnight, 7);
        QCOMPARE(uids.size(), 15);
        // The first and last events are the morning transmissions at the two ends of the week.
        QCOMPARE(events.first().toObject().value("start").toString(),
                 QStringLiteral("2026-06-13T10:00:00+00:00"));
        QCOMPARE(events.last().toObject().value("start").toString(),
                 QStringLiteral("2026-06-20T10:00:00+00:00"));
    }

    // A calendar importing the week again updates its events instead of doubling them.
    void uidsStayAcrossExports() {
        QTemporaryDir dir;
        MinuteClock clock;
        clock.showTime(utc(QStringLiteral("2026-06-13T12:07:00")));
        StationCalendar calendar;
        calendar.setSchedulePath(TestSupport::dataPath(QStringLiteral("sked-a26.csv")));
        calendar.setClock(&clock);
        calendar.setStation(QStringLiteral("R.Cultura Amauta, Huanta"));
        QVERIFY(calendar.save(dir.filePath(QStringLiteral("a.ics"))));
        // The clock moves on a day and the same station is saved again.
        clock.showTime(utc(QStringLiteral("2026-06-14T12:07:00")));
        QVERIFY(calendar.save(dir.filePath(QStringLiteral("b.ics"))));
        const QJsonArray first = parsedEvents(dir.filePath(QStringLiteral("a.ics")));
        const QJsonArray second = parsedEvents(dir.filePath(QStringLiteral("b.ics")));
        QCOMPARE(first.size(), 15);
        QCOMPARE(second.size(), 15);
        // The week moved by a day: all but the first day's two events are in both.
        QCOMPARE(first.at(2).toObject().value("uid"), second.at(0).toObject().value("uid"));
        // The shared UID also carries the same start, so a calendar updating by UID moves nothing.
        QCOMPARE(first.at(2).toObject().value("start"), second.at(0).toObject().value("start"));
    }

    // Which parts make one event: only the same line going on at midnight.
    void joinsAtMidnight() {
        // from is noon on the 13th; days[0] is the 13th and days[1] the 14th.
        const QDate day(2026, 6, 13);
        const QDateTime from(day, QTime(12, 0), Qt::UTC);
        // Line 1 2300-0100; line 2 ends at 24:00 and line 3, another, starts at 00:00.
        const QList<QList<DayTransmission>> days = {
            {part(1, 23 * 60, 1440), part(2, 22 * 60, 1440)},
            {part(1, 0, 60), part(3, 0, 30)},
        };
        const auto events = CalendarExport::events(days, day, from, from.addDays(7));
        QCOMPARE(events.size(), 3);
        QCOMPARE(events.at(0).record.sourceOffset, 2);
        QCOMPARE(events.at(1).start, QDateTime(day, QTime(23, 0), Qt::UTC));
        QCOMPARE(events.at(1).end, QDateTime(day.addDays(1), QTime(1, 0), Qt::UTC));
        QCOMPARE(events.at(2).record.sourceOffset, 3);

        // A whole-day line, day after day, is one event; what ended before from is left out.
        const QList<QList<DayTransmission>> allDay = {
            {part(5, 0, 60)}, {part(4, 0, 1440)}, {part(4, 0, 1440)}, {part(4, 0, 1440)}};
        const auto whole = CalendarExport::events(allDay, day.addDays(-1), from, from.addDays(7));
        QCOMPARE(whole.size(), 1);
        QCOMPARE(whole.at(0).start, QDateTime(day, QTime(0, 0), Qt::UTC));
        QCOMPARE(whole.at(0).end, QDateTime(day.addDays(3), QTime(0, 0), Qt::UTC));
    }

    void escapesText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("plain") << "BBC World Service"
                               << "BBC World Service";
        QTest::newRow("comma") << "R.Cultura Amauta, Huanta"
                               << "R.Cultura Amauta\\, Huanta";
        QTest::newRow("semicolon") << "A;B"
                                   << "A\\;B";
        // Backslash is escaped before the others, so the backslashes added for comma and semicolon
        // are not doubled: \,; becomes \\\,\; .
        QTest::newRow("backslash first") << "\\,;"
                                         << "\\\\\\,\\;";
        QTest::newRow("newline") << "a\nb"
                                 << "a\\nb";
        // CRLF, a lone CR and LF each become a single \n escape, so a CRLF break does not give
        // two.
        QTest::newRow("CRLF is one break") << "a\r\nb"
                                           << "a\\nb";
        QTest::newRow("lone CR") << "a\rb"
                                 << "a\\nb";
        // Tab and other control characters are dropped rather than escaped; a colon needs no
        // escape in a text value.
        QTest::newRow("other controls dropped") << QString("a\tb\x01") << "ab";
        QTest::newRow("colon stays") << "Target: Eu"
                                     << "Target: Eu";
        QTest::newRow("non-ASCII")
            << QString::fromUtf8("Rádio Educación") << QString::fromUtf8("Rádio Educación");
    }
    void escapesText() {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(CalendarExport::escapeText(text), escaped);
    }

    void foldsLines_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("pieces");
        QTest::newRow("short") << QByteArray("VERSION:2.0") << 1;
        // 75 octets is the most one physical line may hold without its CRLF; a continuation spends
        // one of its 75 on the leading space, so 149 octets fit in two pieces and 150 need three.
        QTest::newRow("75 octets") << QByteArray(75, 'x') << 1;
        QTest::newRow("76 octets") << QByteArray(76, 'x') << 2;
        QTest::newRow("75 + 74") << QByteArray(149, 'x') << 2;
        QTest::newRow("75 + 74 + 1") << QByteArray(150, 'x') << 3;
        // Two-octet characters from an odd start: a cut at 75 would split one.
        QTest::newRow("UTF-8 not split")
            << (QByteArray("S:") + QString(60, QChar(0x00E1)).toUtf8()) << 2;
        // 3 + 18 × 4 = 75 octets fill the first piece; a continuation has 74 octets after its
        // space, room for 18 more characters, which leaves 4 characters for a third piece.
        QTest::newRow("four-octet characters")
            << (QByteArray("S:x") + QString::fromUtf8("\xF0\x9F\x93\xBB").repeated(40).toUtf8())
            << 3;
    }
    void foldsLines() {
        QFETCH(QByteArray, line);
        QFETCH(int, pieces);
        const QByteArray folded = CalendarExport::foldLine(line);
        QVERIFY(folded.endsWith("\r\n"));
        // chopped(2) drops the final CRLF; splitting on LF then leaves each piece but the last
        // ending in CR, which is checked and removed.
        const QList<QByteArray> physical = folded.chopped(2).split('\n');
        QCOMPARE(physical.size(), pieces);
        for (int i = 0; i < physical.size(); ++i) {
            QByteArray piece = physical.at(i);
            if (i + 1 < physical.size()) {
                QVERIFY(piece.endsWith('\r'));
                piece.chop(1);
            }
            QVERIFY2(piece.size() <= 75, piece.constData());
            if (i > 0)
                QVERIFY(piece.startsWith(' '));
            // Each piece is whole UTF-8 on its own.
            const QByteArray text = i > 0 ? piece.mid(1) : piece;
            // Round-tripping through QString and looking for U+FFFD catches a piece that begins or
            // ends inside a multi-octet character.
            QCOMPARE(QString::fromUtf8(text).toUtf8(), text);
            QVERIFY(!QString::fromUtf8(text).contains(QChar::ReplacementCharacter));
        }
        // Unfolding gives the line back.
        QCOMPARE(folded.chopped(2).replace("\r\n ", ""), line);
    }

    // A name a parser would split, through the whole file and back.
    void specialCharactersSurviveParsing() {
        QTemporaryDir dir;
        CalendarEvent event;
        // The name holds a semicolon, quotes, a comma, a backslash and non-ASCII text, and the 80
        // x's push the summary line past 75 octets, so escaping and folding are both exercised in
        // one value.
        event.record.name = QString::fromUtf8("Voz; \"Libre\", de \\ Perú — ") + QString(80, 'x');
        event.record.frequency = QStringLiteral("6010");
        event.record.language = QStringLiteral("S");
        event.start = utc(QStringLiteral("2026-06-13T23:00:00"));
        event.end = utc(QStringLiteral("2026-06-14T01:00:00"));
        const QString path = dir.filePath(QStringLiteral("x.ics"));
        // The file is written through writeFile, so only CalendarExport::write is under test here,
        // not StationCalendar.
        TestSupport::writeFile(path, CalendarExport::write({event}, event.start));
        const QJsonArray events = parsedEvents(path);
        QCOMPARE(events.size(), 1);
        // The parser must give the name back unescaped and unfolded, in the summary pattern of
        // frequency, kHz, name and language in parentheses.
        QCOMPARE(events.at(0).toObject().value("summary").toString(),
                 QStringLiteral("6010 kHz %1 (S)").arg(event.record.name));
        QCOMPARE(events.at(0).toObject().value("end").toString(),
                 QStringLiteral("2026-06-14T01:00:00+00:00"));
    }

    // A file that cannot be written is said so, and is not reported as saved.
    void failedSave() {
        QTemporaryDir dir;
        StationCalendar calendar;
        calendar.setSchedulePath(TestSupport::dataPath(QStringLiteral("sked-a26.csv")));
        calendar.setStation(QStringLiteral("R.Cultura Amauta, Huanta"));
        const QString path = dir.filePath(QStringLiteral("no/such/folder/week.ics"));
        // A folder that does not exist makes the write fail: save returns false, the message says
        // so, and no file is left behind.
        QVERIFY(!calendar.save(path));
        QVERIFY(calendar.message().contains(QLatin1String("Could not write")));
        QVERIFY(!QFile::exists(path));

        // A schedule that cannot be read makes save fail before anything is written.
        calendar.setSchedulePath(dir.filePath(QStringLiteral("missing.csv")));
        QVERIFY(!calendar.save(dir.filePath(QStringLiteral("week.ics"))));
        QVERIFY(calendar.message().contains(QLatin1String("could not be read")));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("week.ics"))));
    }
};

// Runs without a GUI application, so KELVARA_TEST_MAIN's animation clock is not installed;
// initTestCase isolates the user folders instead.
QTEST_GUILESS_MAIN(TestCalendarExport)
#include "tst_calendarexport.moc"
