#include "latermodel.h"

#include "bandtable.h"
#include "schedulereader.h"
#include "stationtexts.h"
#include "updatedatabase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLocale>

#include <algorithm>

LaterModel::LaterModel(QObject *parent)
    : QAbstractListModel(parent)
    , reader(std::make_unique<ScheduleReader>()) {
    // A zero timer runs when nothing else waits: a part between frames and input.
    idle.setInterval(0);
    connect(&idle, &QTimer::timeout, this, &LaterModel::prepareSlice);
    // The list rebuilt with the schedule has its frame first.
    afterReload.setSingleShot(true);
    afterReload.setInterval(pauseAfterReloadMs);
    connect(&afterReload, &QTimer::timeout, &idle, qOverload<>(&QTimer::start));
}

LaterModel::~LaterModel() = default;

int LaterModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : m_starts.size();
}

QVariant LaterModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.model() != this || index.row() >= m_starts.size())
        return QVariant();
    const TransmissionStart &start = m_starts.at(index.row());
    const StationRecord &record = start.transmission.record;
    switch (role) {
    case NameRole:
        return record.name;
    case FrequencyRole:
        return record.frequency.trimmed();
    case FrequencyKhzRole:
        return record.frequencyKhz;
    case BandRole:
        return StationTexts::bandName(record.bandIndex);
    case BandIndexRole:
        return record.bandIndex;
    case TimeRole:
        return record.time;
    case LanguageRole:
        return record.language;
    case TargetAreaRole:
        return record.targetArea;
    case HomeCountryRole:
        return record.homeCountry;
    case StartTimeRole:
        return start.at.toString(QStringLiteral("HH:mm"));
    case StartDayRole: {
        const QLocale locale;
        return locale.dayName(start.at.date().dayOfWeek(), QLocale::ShortFormat) +
               QLatin1Char(' ') + locale.toString(start.at.date(), QStringLiteral("d MMM"));
    }
    case StartsTodayRole:
        return start.at.date() == firstDay;
    case StartRole:
        return start.at;
    case StartMinuteRole:
        return record.startMinute();
    case EndMinuteRole:
        return record.endMinute();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> LaterModel::roleNames() const {
    return {{NameRole, "name"},
            {FrequencyRole, "frequency"},
            {FrequencyKhzRole, "frequencyKhz"},
            {BandRole, "band"},
            {BandIndexRole, "bandIndex"},
            {TimeRole, "time"},
            {LanguageRole, "language"},
            {TargetAreaRole, "targetArea"},
            {HomeCountryRole, "homeCountry"},
            {StartTimeRole, "startTime"},
            {StartDayRole, "startDay"},
            {StartsTodayRole, "startsToday"},
            {StartRole, "startUtc"},
            {StartMinuteRole, "startMinute"},
            {EndMinuteRole, "endMinute"}};
}

void LaterModel::setClock(MinuteClock *clock) {
    if (clock == m_clock)
        return;
    if (m_clock)
        disconnect(m_clock, nullptr, this, nullptr);
    m_clock = clock;
    if (m_clock)
        connect(m_clock, &MinuteClock::minuteChanged, this, &LaterModel::refresh);
    emit clockChanged();
    refresh();
}

void LaterModel::setSearchText(const QString &text) {
    if (text == m_searchText)
        return;
    m_searchText = text;
    search = OnAirSearch(text);
    verdicts.clear();
    emit searchTextChanged();
    refresh();
}

void LaterModel::setActive(bool active) {
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
    refresh();
}

void LaterModel::setIncludeOtherBands(bool include) {
    if (include == m_includeOtherBands)
        return;
    m_includeOtherBands = include;
    emit includeOtherBandsChanged();
    refresh();
}

void LaterModel::setPrepareAhead(bool ahead) {
    if (ahead == m_prepareAhead)
        return;
    m_prepareAhead = ahead;
    emit prepareAheadChanged();
    afterReload.stop();
    if (m_prepareAhead && !m_prepared)
        idle.start();
    else
        idle.stop();
}

void LaterModel::setPrepared(bool prepared) {
    if (prepared == m_prepared)
        return;
    m_prepared = prepared;
    emit preparedChanged();
}

bool LaterModel::checkFold() {
    if (fold && foldChecked)
        return true;
    QFile file(UpdateDatabase::databasePath());
    if (!file.open(QIODevice::ReadOnly)) {
        fold.reset();
        return false;
    }
    const QByteArray bytes = file.readAll();
    // The same schedule stored again, or the list rebuilt for another reason: its fold holds.
    if (!fold || !fold->holds(bytes))
        fold = std::make_unique<FoldedSchedule>(bytes);
    foldChecked = true;
    return true;
}

bool LaterModel::prepareSlice() {
    QElapsedTimer timer;
    timer.start();
    // Some 128 lines take a quarter of a millisecond: the time is looked at between them.
    constexpr int linesAtOnce = 128;
    if (checkFold()) {
        while (!fold->advance(linesAtOnce) && timer.nsecsElapsed() < sliceNanoseconds) {
        }
    }
    const bool finished = !fold || fold->done();
    if (finished) {
        idle.stop();
        setPrepared(fold != nullptr);
    }
    return finished;
}

void LaterModel::reload() {
    foldChecked = false;
    setPrepared(false);
    idle.stop();
    if (m_prepareAhead)
        afterReload.start();
    everyLineFolded = false;
    wordsLines.clear();
    wordsLinesText.clear();
    days.clear();
    lines.clear();
    matching.clear();
    matchingValid = false;
    foldedTexts.clear();
    verdicts.clear();
    firstDay = QDate();
    refresh();
}

void LaterModel::indexLines() {
    lines.clear();
    QHash<qint64, int> lineOf;
    for (int day = 0; day < days.size(); ++day) {
        const QList<DayTransmission> &parts = days.at(day);
        for (int index = 0; index < parts.size(); ++index) {
            const StationRecord &record = parts.at(index).record;
            auto known = lineOf.constFind(record.sourceOffset);
            if (known == lineOf.cend()) {
                known = lineOf.insert(record.sourceOffset, lines.size());
                Line line;
                line.offset = record.sourceOffset;
                line.bandIndex = record.bandIndex;
                line.frequencyKhz = record.frequencyKhz;
                lines << line;
            }
            lines[*known].parts << qMakePair(day, index);
        }
    }
}

std::vector<qint64> LaterModel::linesMatchingWords() {
    if (wordsLinesText == m_searchText && everyLineFolded)
        return wordsLines;
    if (!everyLineFolded) {
        // Every line of the schedule, whatever its days: the days read after it then make the
        // records of the few lines that match, and no others. What the idle parts have not
        // folded yet is folded now, so that the search finds what it would without them.
        if (!checkFold())
            return {};
        fold->finish();
        idle.stop();
        afterReload.stop();
        setPrepared(true);
        foldedTexts = fold->texts(); // shared, not copied
        everyLineFolded = true;
    }
    wordsLines = fold->linesMatching(search);
    wordsLinesText = m_searchText;
    return wordsLines;
}

bool LaterModel::mayMatch(qint64 offset) {
    const auto known = verdicts.constFind(offset);
    if (known != verdicts.cend())
        return *known;
    const auto folded = foldedTexts.constFind(offset);
    if (folded == foldedTexts.cend())
        return true;
    const bool found = search.matches(folded->frequencyKhz, folded->text);
    verdicts.insert(offset, found);
    return found;
}

bool LaterModel::matches(const Line &line) {
    if (!search.looksForWords())
        return search.matches(line.frequencyKhz, QString());
    // Looked up without a change: the texts are the fold's, shared, and a change would copy
    // them all.
    if (foldedTexts.constFind(line.offset) == foldedTexts.cend()) {
        const QPair<int, int> first = line.parts.first();
        foldedTexts.insert(line.offset,
                           {line.frequencyKhz, OnAirSearch::searchableText(
                                                   days.at(first.first).at(first.second).record)});
    }
    return mayMatch(line.offset);
}

void LaterModel::refresh() {
    QList<TransmissionStart> found;
    if (m_active && !search.isEmpty()) {
        const QDateTime now = (m_clock ? m_clock->now() : QDateTime::currentDateTimeUtc()).toUTC();
        // A frequency searched is read alone: its lines are few, the schedule's are many.
        const double frequency = search.frequency();
        const QString words = search.looksForWords() ? m_searchText : QString();
        if (now.date() != firstDay || frequency != readFrequency || words != readText) {
            firstDay = now.date();
            readFrequency = frequency;
            readText = words;
            const double distance = OnAirSearch::frequencyToleranceKhz + 1e-6;
            if (frequency > 0)
                reader->setFrequencyRange(frequency - distance, frequency + distance);
            else
                reader->clearFrequencyRange();
            // Words alone: every line is folded once, and only those that match are read. A
            // frequency's few lines are folded as they come.
            if (words.isEmpty() || frequency > 0)
                reader->keepToAllLines();
            else
                reader->keepToLines(linesMatchingWords());
            // Every band: whether those outside them count depends on what is searched.
            days = reader->readDays(UpdateDatabase::databasePath(), QString(), firstDay, 2, true);
            indexLines();
            matchingValid = false;
        }
        const bool otherBands = m_includeOtherBands || search.looksForFrequency();
        if (!matchingValid || matchedText != m_searchText || matchedOtherBands != otherBands) {
            const int other = otherBandIndex();
            QVector<QVector<int>> kept(days.size());
            for (const Line &line : qAsConst(lines)) {
                // Judged by the words first, whatever its band: a line folded once is never
                // read again for the words it does not match.
                if (!matches(line) || (!otherBands && line.bandIndex == other))
                    continue;
                for (const QPair<int, int> &part : line.parts)
                    kept[part.first] << part.second;
            }
            // In each day's own order, which the list's is.
            matching.clear();
            for (int day = 0; day < days.size(); ++day) {
                std::sort(kept[day].begin(), kept[day].end());
                QList<DayTransmission> parts;
                for (int index : qAsConst(kept[day]))
                    parts << days.at(day).at(index);
                matching << parts;
            }
            matchingValid = true;
            matchedText = m_searchText;
            matchedOtherBands = otherBands;
        }
        found = startsAfter(matching, firstDay, now);
    }
    if (found.isEmpty() && m_starts.isEmpty())
        return;
    const bool counted = found.size() != m_starts.size();
    beginResetModel();
    m_starts.swap(found);
    endResetModel();
    if (counted)
        emit countChanged();
}
