/*
 * Tests ScheduleCheck, which is fed a download in pieces and judges whether it is a schedule. It
 * counts entries and bytes, refuses a bad first line once that line's break arrives, and flags a
 * line longer than maximumLineBytes as soon as that byte is fed. The table cases change the
 * bundled season's bytes and give the expected verdict and entry count. Other cases show that the
 * split into pieces does not matter and when each flag turns on.
 */
#include "schedulecheck.h"
#include "testsupport.h"

namespace {

QByteArray season() {
    return TestSupport::readFile(TestSupport::dataPath("sked-a26.csv"));
}

// The first line with its newline; with no newline indexOf gives -1 and the result is empty.
QByteArray header() {
    const QByteArray all = season();
    return all.left(all.indexOf('\n') + 1);
}

// The season with every nth line replaced by the stray one.
QByteArray withEvery(int n, const QByteArray &stray = "9999;0000-2400;;D;Station;E;Eu;;1;\r") {
    QList<QByteArray> lines = season().split('\n');
    for (int i = n; i < lines.size() - 1; i += n)
        lines[i] = stray;
    return lines.join('\n');
}

// The season's lines less those that withEvery(n) replaced.
int entriesWithEvery(int n) {
    // For n = 100: 9391 - 9390 / 100 = 9391 - 93 = 9298.
    return 9391 - (9391 - 1) / n;
}

} // namespace

class TestScheduleCheck : public QObject {
    Q_OBJECT
private slots:
    void body_data();
    void body();
    void piecesMakeNoDifference();
    void refusedHeaderIsKnownAtItsLineBreak();
    void longLineIsKnownAtItsByte();
};

void TestScheduleCheck::body_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("schedule");
    QTest::addColumn<int>("entries");

    const QByteArray all = season();
    QTest::newRow("real season") << all << true << 9391;
    QTest::newRow("LF line ends") << QByteArray(all).replace("\r\n", "\n") << true << 9391;
    // Without its final line break the last line is not counted: 9390 entries, and not a schedule.
    QTest::newRow("no final line break") << all.left(all.size() - 2) << false << 9390;
    const QByteArray half = all.left(all.indexOf('\n', all.size() / 2) + 1);
    // Entries are the newlines less the header's.
    QTest::newRow("cut at a line break") << half << true << half.count('\n') - 1;
    QTest::newRow("header only") << header() << false << 0;
    QTest::newRow("header with a field missing")
        << QByteArray(all).replace("Start:60;", "") << false << 9391;
    // With the header at the end, a data line stands where the header should be, which refuses the
    // file and costs one entry.
    QTest::newRow("header not first") << all.mid(header().size()) + header() << false << 9390;
    // Blank lines neither count nor spoil the file.
    QTest::newRow("blank lines between")
        << QByteArray(all).replace("\r\n26163;", "\r\n\r\n\r\n26163;") << true << 9391;
    // One bad line in a hundred is still accepted; one in fifty is not.
    QTest::newRow("one line in a hundred astray")
        << withEvery(100) << true << entriesWithEvery(100);
    QTest::newRow("one line in fifty astray") << withEvery(50) << false << entriesWithEvery(50);
    QByteArray halfAstray = all;
    // Each line ending in ";;1;;" loses a field.
    halfAstray.replace(";;1;;\r\n", ";1;;\r\n");
    QTest::newRow("half the lines a field short")
        << halfAstray << false << 9391 - all.count(";;1;;\r\n");
    // Every line starting with 1 or 2 gets an x in front of its frequency.
    const QByteArray numbers =
        QByteArray(all).replace("\r\n1", "\r\nx1").replace("\r\n2", "\r\nx2");
    QTest::newRow("frequency not a number") << numbers << false << 9391 - numbers.count("\nx");
    // Eleven fields with a frequency first, but no daily window: shaped, not well formed.
    QTest::newRow("window not HHmm-HHmm")
        << withEvery(2, "9999;2 pm;;D;Station;E;Eu;;1;;\r") << false << entriesWithEvery(2);
    QTest::newRow("window with a blank inside")
        << withEvery(2, "9999;0000 -2400;;D;Station;E;Eu;;1;;\r") << false << entriesWithEvery(2);
    // A stray with blanks around a valid window still counts, so all 9391 entries remain.
    QTest::newRow("blanks around the window")
        << withEvery(2, "9999; 0000-2400 ;;D;Station;E;Eu;;1;;\r") << true << 9391;
    const QByteArray part = all.left(all.indexOf('\n', 60000) + 1);
    QTest::newRow("lines of blanks count for nothing")
        << part + QByteArray("   \t \r\n").repeated(5000) << true << part.count('\n') - 1;
    const QByteArray head = "26100;0000-2400;;GRC;";
    const QByteArray tail = ";E;Eu;;1;;";
    const QByteArray longName =
        head + QByteArray(ScheduleCheck::maximumLineBytes - head.size() - tail.size(), 'N') + tail;
    QTest::newRow("line of 4096 bytes") << all + longName + "\r\n" << true << 9392;
    QTest::newRow("line of 4097 bytes") << all + longName + "N\r\n" << false << 9392;
    // A field far over the bound still adds an entry but makes the file no schedule.
    QTest::newRow("field of 1 MiB")
        << all + "26100;0000-2400;;GRC;" + QByteArray(1 << 20, 'N') + ";E;Eu;;1;;\r\n"
        << false << 9392;
    QByteArray html = "<html><body>\n";
    while (html.size() < 20000)
        html += "<p>Sign in; then connect.</p>\n";
    QTest::newRow("HTML") << html << false << 0;
    QTest::newRow("NUL bytes") << header() + QByteArray(20000, '\0') + "\n" << false << 0;
    QTest::newRow("empty") << QByteArray() << false << 0;
}

void TestScheduleCheck::body() {
    QFETCH(QByteArray, body);
    QFETCH(bool, schedule);
    QFETCH(int, entries);

    ScheduleCheck check;
    check.feed(body.constData(), body.size());
    QCOMPARE(check.isSchedule(), schedule);
    QCOMPARE(check.entries(), entries);
    // size counts every byte fed, whatever the verdict.
    QCOMPARE(check.size(), qint64(body.size()));
}

void TestScheduleCheck::piecesMakeNoDifference() {
    const QByteArray all = season();
    // Pieces of 1, 7 and 4096 bytes cut lines at many points; the verdict must equal that of one
    // whole feed.
    for (int piece : {1, 7, 4096}) {
        ScheduleCheck check;
        for (int at = 0; at < all.size(); at += piece)
            check.feed(all.constData() + at, qMin(piece, all.size() - at));
        QVERIFY(check.isSchedule());
        QCOMPARE(check.entries(), 9391);
    }
}

void TestScheduleCheck::refusedHeaderIsKnownAtItsLineBreak() {
    ScheduleCheck check;
    // Without its line break the first line is not judged yet.
    check.feed("<!DOCTYPE html>", 15);
    QVERIFY(!check.headerRefused());
    check.feed("\n", 1);
    QVERIFY(check.headerRefused());

    ScheduleCheck good;
    good.feed(header().constData(), header().size());
    QVERIFY(!good.headerRefused());
}

void TestScheduleCheck::longLineIsKnownAtItsByte() {
    ScheduleCheck check;
    check.feed(header().constData(), header().size());
    const QByteArray line(ScheduleCheck::maximumLineBytes, 'x');
    // Exactly maximumLineBytes bytes with no newline yet: still allowed.
    check.feed(line.constData(), line.size());
    QVERIFY(!check.lineTooLong());
    check.feed("x", 1);
    // One byte over sets the flag at once, and the following newline does not clear it.
    QVERIFY(check.lineTooLong());
    check.feed("\n", 1);
    QVERIFY(check.lineTooLong());
}

KELVARA_TEST_MAIN(TestScheduleCheck)
#include "tst_schedulecheck.moc"
