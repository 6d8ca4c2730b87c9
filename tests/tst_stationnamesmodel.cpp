// The stations page's names narrowed by the words typed, as the list's search finds words.
#include "stationnamesmodel.h"
#include "testsupport.h"

#include <QSignalSpy>

namespace {

// The fixed names every case starts from, in the order expected back when nothing narrows them;
// two differ only by an accent, so folding is checked in both directions.
const QStringList names = {"BBC", "Radio 1", "Radio Habana Cuba", "Rádio Inconfidência",
                           "Voice of Korea"};

// Collects the shown names row by row through NameRole, so a case compares the whole visible list
// and its order at once.
QStringList shown(const StationNamesModel &model) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row).data(StationNamesModel::NameRole).toString();
    return texts;
}

} // namespace

class TestStationNamesModel : public QObject {
    Q_OBJECT
private slots:
    void narrowedByTheWordsTyped_data();
    void narrowedByTheWordsTyped();
    void newNamesAreNarrowedAlike();
};

// Blank input narrows nothing; otherwise each typed word must occur in the name, ignoring case and
// accents, whatever the order of the words.
void TestStationNamesModel::narrowedByTheWordsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("nothing") << "" << names;
    QTest::newRow("blanks") << "  " << names;
    QTest::newRow("any case, accents folded")
        << "RADIO" << QStringList({"Radio 1", "Radio Habana Cuba", "Rádio Inconfidência"});
    QTest::newRow("accents typed") << "rádio habana" << QStringList{"Radio Habana Cuba"};
    QTest::newRow("accents left out") << "inconfidencia" << QStringList{"Rádio Inconfidência"};
    QTest::newRow("every word, in any order") << "cuba radio" << QStringList{"Radio Habana Cuba"};
    QTest::newRow("a part of a word") << "kor" << QStringList{"Voice of Korea"};
    QTest::newRow("a number is a word of the name") << "radio 1" << QStringList{"Radio 1"};
    QTest::newRow("no name") << "zzz" << QStringList();
}

void TestStationNamesModel::narrowedByTheWordsTyped() {
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    StationNamesModel model;
    model.setNames(names);
    QSignalSpy counts(&model, &StationNamesModel::countChanged);
    model.setFilterText(typed);
    QCOMPARE(shown(model), expected);
    QCOMPARE(model.property("count").toInt(), expected.size());
    // countChanged comes once when the filter changes how many names are shown, and not at all
    // when every name stays, as with empty or blank input.
    QCOMPARE(counts.size(), expected.size() == names.size() ? 0 : 1);
    QCOMPARE(model.nameAt(0), expected.value(0));
    // nameAt one past the last row, and at row 0 when nothing is shown, gives an empty string.
    QCOMPARE(model.nameAt(expected.size()), QString());
}

// A filter set before any names is kept: setNames resets the model once and applies it, and names
// set again are narrowed the same way.
void TestStationNamesModel::newNamesAreNarrowedAlike() {
    StationNamesModel model;
    model.setFilterText("radio");
    QCOMPARE(model.rowCount(), 0);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setNames(names);
    QCOMPARE(resets.size(), 1);
    QCOMPARE(model.rowCount(), 3);
    model.setNames({"Radio Free Asia", "BBC"});
    QCOMPARE(shown(model), QStringList{"Radio Free Asia"});
}

KELVARA_TEST_MAIN(TestStationNamesModel)
#include "tst_stationnamesmodel.moc"
