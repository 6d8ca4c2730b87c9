/*
 * Builds the rows of a station page, or of a frequency page when frequencyKhz is above 0, for the
 * UTC day to be shown. follow does all the work: it reads whole days through the ScheduleReader
 * into days, indexed from today, finds the next start with nextAfter, picks the day with
 * dayToShow, then fills and marks the entries or only re-marks them. Setting station, frequency or
 * clock rereads, and each clock minute calls follow again; a new UTC date throws the cached days
 * away. Nothing runs between classBegin and componentComplete, so properties set while QML builds
 * the object lead to a single read.
 */
#include "stationpagemodel.h"

#include "onairsearch.h"
#include "stationtexts.h"
#include "transmittersites.h"
#include "updatedatabase.h"

#include <QLocale>
#include <QTime>

#include <algorithm>

StationPageModel::StationPageModel(QObject *parent)
    : QAbstractListModel(parent)
    , reader(std::make_unique<ScheduleReader>()) {}

StationPageModel::~StationPageModel() = default;

int StationPageModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : m_entries.size();
}

QVariant StationPageModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.model() != this || index.row() >= m_entries.size())
        return QVariant();
    const Entry &entry = m_entries.at(index.row());
    const StationRecord &record = entry.part.record;
    switch (role) {
    case FrequencyRole:
        return record.frequency.trimmed();
    case FrequencyKhzRole:
        return record.frequencyKhz;
    case BandRole:
        return StationTexts::bandName(record.bandIndex);
    case BandIndexRole:
        return record.bandIndex;
    case FrequencyRowRole:
        return entry.frequencyRow;
    case StartMinuteRole:
        return entry.part.startMinute;
    case EndMinuteRole:
        return entry.part.endMinute;
    case TimeRole:
        return record.time;
    case AllDayRole:
        return record.allDay();
    case LanguageRole:
        return record.language;
    case TargetAreaRole:
        return record.targetArea;
    case HomeCountryRole:
        return record.homeCountry;
    case RelayCountryRole:
        // A relay country is given only with its code; otherwise the role is empty.
        return record.relayCountryCode.isEmpty() ? QString() : record.relayCountry;
    case TransmitterSiteRole:
        return StationTexts::transmitterSite(record);
    case OnAirRole:
        return entry.onAir;
    case UpNextRole:
        return entry.upNext;
    case EndedRole:
        return entry.ended;
    case NameRole:
        return record.name;
    case CourseRole:
        // Without a place there is no course to give.
        return m_place ? m_place->courseTextTo(record.site) : QString();
    case LimitsRole:
        return StationTexts::limits(record);
    case SiteIndexRole:
        return siteIndex(record);
    case WindowStartMinuteRole:
        return record.startMinute();
    case WindowEndMinuteRole:
        return record.endMinute();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> StationPageModel::roleNames() const {
    return {{FrequencyRole, "frequency"},
            {FrequencyKhzRole, "frequencyKhz"},
            {BandRole, "band"},
            {BandIndexRole, "bandIndex"},
            {FrequencyRowRole, "frequencyRow"},
            {StartMinuteRole, "startMinute"},
            {EndMinuteRole, "endMinute"},
            {TimeRole, "time"},
            {AllDayRole, "allDay"},
            {LanguageRole, "language"},
            {TargetAreaRole, "targetArea"},
            {HomeCountryRole, "homeCountry"},
            {RelayCountryRole, "relayCountry"},
            {TransmitterSiteRole, "transmitterSite"},
            {OnAirRole, "onAir"},
            {UpNextRole, "upNext"},
            {EndedRole, "ended"},
            {NameRole, "name"},
            {CourseRole, "course"},
            {LimitsRole, "limits"},
            {SiteIndexRole, "siteIndex"},
            {WindowStartMinuteRole, "windowStartMinute"},
            {WindowEndMinuteRole, "windowEndMinute"}};
}

void StationPageModel::setStation(const QString &station) {
    if (station == m_station)
        return;
    m_station = station;
    emit stationChanged();
    follow(true);
}

void StationPageModel::setFrequencyKhz(double frequencyKhz) {
    if (frequencyKhz == m_frequencyKhz)
        return;
    m_frequencyKhz = frequencyKhz;
    emit stationChanged();
    follow(true);
}

void StationPageModel::setClock(MinuteClock *clock) {
    if (clock == m_clock)
        return;
    if (m_clock)
        disconnect(m_clock, nullptr, this, nullptr);
    m_clock = clock;
    if (m_clock)
        connect(m_clock, &MinuteClock::minuteChanged, this, [this] { follow(false); });
    emit clockChanged();
    follow(false);
}

void StationPageModel::setPlace(ListenerPlace *place) {
    if (place == m_place)
        return;
    if (m_place)
        disconnect(m_place, nullptr, this, nullptr);
    m_place = place;
    // Courses depend only on the place, so only that role is signalled, over all rows; with no
    // rows nothing is emitted.
    const auto coursesChanged = [this] {
        if (!m_entries.isEmpty())
            emit dataChanged(index(0), index(m_entries.size() - 1), {CourseRole});
    };
    if (m_place) {
        connect(m_place, &ListenerPlace::placeChanged, this, coursesChanged);
        connect(m_place, &ListenerPlace::milesChanged, this, coursesChanged);
    }
    emit placeChanged();
    coursesChanged();
}

QString StationPageModel::dateText() const {
    // The shown day may be a later day than today, so it is added to today.
    return today.isValid() ? QLocale().toString(today.addDays(shownDay), QLocale::LongFormat)
                           : QString();
}

void StationPageModel::reload() {
    follow(true);
}

void StationPageModel::classBegin() {
    // follow returns early until componentComplete, which then reads with all properties set.
    complete = false;
}

void StationPageModel::componentComplete() {
    complete = true;
    follow(true);
}

void StationPageModel::follow(bool reread) {
    if (!complete)
        return;
    const QDateTime now = (m_clock ? m_clock->now() : QDateTime::currentDateTimeUtc()).toUTC();
    // The cached days are counted from today, so a new date makes them wrong; a reread also clears
    // a failed read so it is tried again.
    if (reread || now.date() != today) {
        reread = true;
        days.clear();
        readFailed = false;
        failure.clear();
        today = now.date();
    }
    // Example: 23:10 UTC gives 23 * 60 + 10 = 1390.
    minuteNow = now.time().hour() * 60 + now.time().minute();
    const Next next = nextAfter(now);
    const int show = dayToShow(next);

    // Other rows or another day need a reset; otherwise the entries are unchanged and only the
    // flags are re-marked.
    if (reread || show != shownDay) {
        beginResetModel();
        shownDay = show;
        fillEntries();
        markEntries(next);
        endResetModel();
        emit dayChanged();
    } else {
        // The copy lines up row by row with the re-marked entries, because no fill took place, and
        // only rows whose flags moved are signalled.
        const QVector<Entry> before = m_entries;
        markEntries(next);
        for (int row = 0; row < m_entries.size(); ++row) {
            const Entry &was = before.at(row);
            const Entry &is = m_entries.at(row);
            if (was.onAir != is.onAir || was.upNext != is.upNext || was.ended != is.ended)
                emit dataChanged(index(row), index(row), {OnAirRole, UpNextRole, EndedRole});
        }
    }
    m_nextText = describe(next);
    // nextAfter has read at least today and tomorrow, so days.at(0) exists here. The texts tell
    // apart a today that had transmissions, now ended, from one that had none.
    if (readFailed)
        m_notice = tr("The schedule cannot be read: %1").arg(failure);
    else if (next.day < 0 && !std::any_of(m_entries.cbegin(), m_entries.cend(),
                                          [](const Entry &e) { return !e.ended; }))
        m_notice = days.at(0).isEmpty()
                       ? tr("No transmissions today or in the next seven days (UTC).")
                       : tr("Off the air for the rest of today and the next seven days (UTC).");
    else if (shownDay > 0)
        m_notice = days.at(0).isEmpty() ? tr("No transmissions today (UTC).")
                                        : tr("Off the air for the rest of today (UTC).");
    else
        m_notice.clear();
    emit nowChanged();
}

void StationPageModel::readDays(int count) {
    const int missing = count - days.size();
    // Days already read are kept; only later days are added.
    if (missing <= 0)
        return;
    const QString station = m_station.trimmed();
    const bool byFrequency = m_frequencyKhz > 0;
    // A failed read is not tried again each minute: the next reload does.
    if ((station.isEmpty() && !byFrequency) || readFailed) {
        for (int day = 0; day < missing; ++day)
            days.append(QList<DayTransmission>());
        return;
    }
    // Within the search's distance, as a frequency typed into the search finds them; a little
    // slack for the binary fraction.
    const double distance = OnAirSearch::frequencyToleranceKhz + 1e-6;
    // A frequency page reads every station, limited to that frequency's range; a station page
    // clears any range left from before.
    if (byFrequency)
        reader->setFrequencyRange(m_frequencyKhz - distance, m_frequencyKhz + distance);
    else
        reader->clearFrequencyRange();
    // Reading starts at the first day not yet held, so index n of days stays today plus n.
    days += reader->readDays(UpdateDatabase::databasePath(), byFrequency ? QString() : station,
                             today.addDays(days.size()), missing, true);
    // A negative code marks the read as failed; its text feeds the notice.
    if (reader->errorCode() < 0) {
        readFailed = true;
        failure = reader->errorText();
    }
}

StationPageModel::Next StationPageModel::nextAfter(const QDateTime &now) {
    // Today and tomorrow hold the 24 hours after any instant of today.
    readDays(2);
    for (int day = 0; day < daysLookedAhead; ++day) {
        if (day > 0)
            readDays(daysLookedAhead + 1);
        // The first pass needs only today and tomorrow; when it finds nothing, the rest of the
        // days ahead are read once, and later passes move the instant a day on each time.
        const QList<TransmissionStart> starts = startsAfter(days, today, now.addDays(day));
        if (starts.isEmpty())
            continue;
        Next next;
        // Days from today to the first start listed, so a start after midnight gives 1.
        next.day = int(today.daysTo(starts.first().at.date()));
        next.minute = starts.first().transmission.startMinute;
        for (const TransmissionStart &start : starts) {
            // Every part starting at the very same instant as the first one listed joins it, so
            // simultaneous starts on several frequencies are named together.
            if (start.at == starts.first().at)
                next.parts << start.transmission;
        }
        return next;
    }
    // A default Next, with a negative day, means nothing starts in the days looked ahead.
    return Next();
}

int StationPageModel::dayToShow(const Next &next) const {
    const QList<DayTransmission> &todays = days.at(0);
    const bool left = std::any_of(todays.cbegin(), todays.cend(), [this](const DayTransmission &p) {
        return p.endMinute > minuteNow;
    });
    // Today stays shown while any of its transmissions is still on or to come; otherwise the day
    // of the next start is shown, or today when there is none.
    return left || next.day < 0 ? 0 : next.day;
}

void StationPageModel::fillEntries() {
    m_entries.clear();
    m_frequencies.clear();
    // The parts come by frequency in the list's order: a new frequency, a new row. On a
    // frequency's day each station has a row of its own on each frequency, so that its bars
    // can be told from the others'.
    QHash<QString, int> rowOf;
    // Labels are keyed by text, so a row keeps the index it first got whatever order the parts
    // arrive in.
    for (const DayTransmission &part : qAsConst(days.at(shownDay))) {
        const QString frequency = part.record.frequency.trimmed();
        const QString label =
            m_frequencyKhz > 0 ? frequency + QLatin1Char(' ') + part.record.name : frequency;
        auto row = rowOf.constFind(label);
        if (row == rowOf.cend()) {
            row = rowOf.insert(label, m_frequencies.size());
            m_frequencies << label;
        }
        Entry entry;
        entry.part = part;
        entry.frequencyRow = *row;
        m_entries << entry;
    }
    // A stable sort orders rows by start while keeping the list's order among parts starting
    // together.
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry &a, const Entry &b) {
        return a.part.startMinute < b.part.startMinute;
    });
}

void StationPageModel::markEntries(const Next &next) {
    const bool isToday = shownDay == 0;
    for (Entry &entry : m_entries) {
        const DayTransmission &part = entry.part;
        // On- and ended-flags apply only when today is shown; a later day's rows are all still to
        // come.
        entry.onAir = isToday && part.startMinute <= minuteNow && minuteNow < part.endMinute;
        entry.ended = isToday && part.endMinute <= minuteNow;
        // Up next must be on the shown day, start at the next minute, and be one of the next
        // parts, matched by the record's sourceOffset.
        entry.upNext =
            next.day == shownDay && part.startMinute == next.minute &&
            std::any_of(next.parts.cbegin(), next.parts.cend(),
                        [&part](const DayTransmission &starting) {
                            return starting.record.sourceOffset == part.record.sourceOffset;
                        });
    }
}

QString StationPageModel::describe(const Next &next) const {
    if (next.day < 0)
        return QString();
    QStringList frequencies;
    for (const DayTransmission &part : next.parts) {
        const QString frequency = part.record.frequency.trimmed();
        // Frequencies are named once each, in the order of the parts.
        if (!frequencies.contains(frequency))
            frequencies << frequency;
    }
    // Example: minute 1390 gives 23:10, read as "Next: 23:10 on …" today and "Next: tomorrow,
    // 23:10 on …" for day 1.
    const QString time = QTime(0, 0).addSecs(next.minute * 60).toString(QStringLiteral("HH:mm"));
    const QString on = frequencies.join(QStringLiteral(", "));
    if (next.day == 0)
        return tr("Next: %1 on %2 kHz").arg(time, on);
    if (next.day == 1)
        return tr("Next: tomorrow, %1 on %2 kHz").arg(time, on);
    // Further days are named by the weekday in the user's language.
    return tr("Next: %1, %2 on %3 kHz")
        .arg(QLocale().dayName(today.addDays(next.day).dayOfWeek()), time, on);
}

const StationPageModel::Entry *StationPageModel::currentEntry() const {
    // A transmission on the air wins; otherwise the first one up next. Rows are in start order, so
    // the earliest such row is returned.
    for (const Entry &entry : m_entries) {
        if (entry.onAir)
            return &entry;
    }
    for (const Entry &entry : m_entries) {
        if (entry.upNext)
            return &entry;
    }
    return nullptr;
}

double StationPageModel::tuneFrequency() const {
    const Entry *entry = currentEntry();
    return entry ? entry->part.record.frequencyKhz : 0;
}

int StationPageModel::mapSite() const {
    const Entry *entry = currentEntry();
    return entry ? siteIndex(entry->part.record) : -1;
}

int StationPageModel::siteIndex(const StationRecord &record) {
    // A site without a position gives -1, as no site does.
    return record.site && record.site->hasPosition() ? record.site->index : -1;
}
