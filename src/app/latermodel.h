#pragma once

#include "daytransmission.h"
#include "foldedschedule.h"
#include "minuteclock.h"
#include "onairsearch.h"

#include <QAbstractListModel>
#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVector>

#include <memory>
#include <vector>

class ScheduleReader;

// What the search finds that begins later: the transmissions that start within 24 hours
// after the time shown, earliest first. Said where nothing found is on the air, so that
// "1386" at 12:08 still tells of Polskie Radio at 13:00. It reads only while active: the
// page makes it so only while the search finds nothing on the air.
class LaterModel : public QAbstractListModel {
    Q_OBJECT
    // The time shown, the list's.
    Q_PROPERTY(MinuteClock *clock READ clock WRITE setClock NOTIFY clockChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    // The transmissions outside the broadcast bands, as the list's setting has them; a
    // frequency searched finds them whatever the setting, as on the list.
    Q_PROPERTY(bool includeOtherBands READ includeOtherBands WRITE setIncludeOtherBands NOTIFY
                   includeOtherBandsChanged)
    // How many transmissions are to come.
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Whether the texts of the schedule's lines are folded in idle moments, before any word
    // is searched: the window sets it once its first frame is shown, never before.
    Q_PROPERTY(bool prepareAhead READ prepareAhead WRITE setPrepareAhead NOTIFY prepareAheadChanged)
    // Whether the schedule in use is ready for a word search, its every line folded.
    Q_PROPERTY(bool prepared READ prepared NOTIFY preparedChanged)
public:
    enum Roles {
        NameRole = Qt::UserRole + 1,
        FrequencyRole, // as the schedule writes it
        FrequencyKhzRole,
        BandRole,
        BandIndexRole,
        TimeRole, // the whole window, "13:00 - 14:00"
        LanguageRole,
        TargetAreaRole,
        HomeCountryRole,
        StartTimeRole,   // "13:00"
        StartDayRole,    // "Sat 12 Dec"
        StartsTodayRole, // on the shown time's UTC day
        StartRole,       // the UTC instant it begins
        StartMinuteRole, // the daily window in minutes of the UTC day, end 1440 for 24:00
        EndMinuteRole,
    };

    explicit LaterModel(QObject *parent = nullptr);
    ~LaterModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    MinuteClock *clock() const { return m_clock; }
    void setClock(MinuteClock *clock);
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    bool active() const { return m_active; }
    void setActive(bool active);
    bool includeOtherBands() const { return m_includeOtherBands; }
    void setIncludeOtherBands(bool include);

    const QList<TransmissionStart> &starts() const { return m_starts; }
    int count() const { return m_starts.size(); }

    bool prepareAhead() const { return m_prepareAhead; }
    void setPrepareAhead(bool ahead);
    bool prepared() const { return m_prepared; }

    // One part of the preparation, of about sliceNanoseconds (the idle timer's part, which
    // a caller may also drive); whether the preparation is finished.
    bool prepareSlice();
    // How long a part may take: well under a frame, so that no frame is late for it. Zero
    // folds one small batch of lines a part, the same every time.
    static constexpr qint64 defaultSliceNanoseconds = 1000000;
    void setSliceNanoseconds(qint64 nanoseconds) { sliceNanoseconds = nanoseconds; }

    // Reads the schedule again, as after a new one was stored.
    Q_INVOKABLE void reload();

signals:
    void clockChanged();
    void searchTextChanged();
    void activeChanged();
    void includeOtherBandsChanged();
    void countChanged();
    void prepareAheadChanged();
    void preparedChanged();

private:
    void refresh();
    // The fold of the stored schedule, begun anew when the schedule's bytes are no longer
    // those folded; false when there is no schedule to read.
    bool checkFold();
    void setPrepared(bool prepared);

    bool m_prepareAhead = false;
    bool m_prepared = false;
    qint64 sliceNanoseconds = defaultSliceNanoseconds;
    QTimer idle;
    // A schedule read again waits this long before its texts are looked at, so that the
    // list's rebuild reaches the screen first.
    static constexpr int pauseAfterReloadMs = 200;
    QTimer afterReload;
    std::unique_ptr<FoldedSchedule> fold;
    // Whether fold was compared with the stored schedule since it was last said to change.
    bool foldChecked = false;

    QPointer<MinuteClock> m_clock;
    QString m_searchText;
    OnAirSearch search;
    bool m_active = false;
    bool m_includeOtherBands = false;
    std::unique_ptr<ScheduleReader> reader;
    // The two UTC days read, the shown time's and the next, with every band; kept while the
    // time stays on them and no other frequency is searched, so that typing words reads
    // nothing.
    QDate firstDay;
    double readFrequency = 0; // the frequency the days were read for; 0 for all
    QString readText;         // the words they were read for; empty for all
    QList<QList<DayTransmission>> days;
    // A line of the days read, with where its parts stand in them: a line runs on most days
    // and often twice a day, and is judged once.
    struct Line {
        qint64 offset = 0;
        int bandIndex = 0;
        double frequencyKhz = 0;
        QVector<QPair<int, int>> parts; // (day, index in the day)
    };
    void indexLines();
    bool matches(const Line &line);

    QVector<Line> lines;
    // What of the days read the search finds, day by day in the days' order, and what it was
    // found for: a step of the time within the days looks only through these. Without them a
    // word search tried every line of two days again at each step.
    QList<QList<DayTransmission>> matching;
    bool matchingValid = false;
    QString matchedText;
    bool matchedOtherBands = false;
    QList<TransmissionStart> m_starts;
    // Each line's searchable texts folded once, by where the line starts, with its
    // frequency, for as long as the schedule is the same: folding is most of a word search's
    // cost. For words, every line of the schedule is folded (by fold, ahead where it could),
    // and a day is read only for the lines that match; making the records of two whole days
    // cost 30 times a rebuild of the list, and looking at each line of them for another day
    // twice a rebuild.
    using Folded = FoldedSchedule::Text;
    QHash<qint64, Folded> foldedTexts;
    bool everyLineFolded = false;
    // Whether a line matches the words searched, by where it starts, once asked.
    QHash<qint64, bool> verdicts;
    // Whether the line that starts at offset may match the words: not when it was folded and
    // does not.
    bool mayMatch(qint64 offset);
    // Where the lines that match the words start, every line folded first.
    std::vector<qint64> linesMatchingWords();
    std::vector<qint64> wordsLines;
    QString wordsLinesText;
};
