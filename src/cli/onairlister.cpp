#include "onairlister.h"

#include "onairsearch.h"
#include "schedulecheck.h"
#include "schedulereader.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextCodec>
#include <QTextStream>

#include <algorithm>
#include <utility>

namespace {

enum ExitStatus { Success = 0, Failure = 1, Usage = 2 };

// The columns in the order printed, each with the record's field it shows.
struct Column {
    const char *name;
    QString StationRecord::*field;
};
const Column columns[] = {
    {"band", &StationRecord::band},           {"frequency", &StationRecord::frequency},
    {"time", &StationRecord::time},           {"station", &StationRecord::name},
    {"language", &StationRecord::language},   {"target", &StationRecord::targetArea},
    {"country", &StationRecord::homeCountry},
};

// A field must never break the line or the column it stands in.
QString cell(QString text) {
    for (QChar &c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return text.trimmed();
}

// Minutes of the day as "HH:MM".
QString clock(int minutes) {
    return QStringLiteral("%1:%2")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// Why the file is not a schedule, by the check a download passes; empty when it is one. A
// header alone is an empty schedule.
QString notScheduleReason(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString(); // the reader tells why
    ScheduleCheck check;
    QByteArray piece(64 * 1024, Qt::Uninitialized);
    qint64 count = 0;
    while (!check.headerRefused() && !check.lineTooLong() &&
           (count = file.read(piece.data(), piece.size())) > 0)
        check.feed(piece.constData(), count);
    if (check.isSchedule() || check.isEmptySchedule())
        return QString();
    if (check.headerRefused() || check.size() == 0)
        return QStringLiteral("it does not start with the data set's header line");
    if (check.lineTooLong())
        return QStringLiteral("a line is longer than %1 bytes")
            .arg(ScheduleCheck::maximumLineBytes);
    return QStringLiteral("its lines are not the data set's");
}

// The values behind the texts, for scripts: the frequency as a number and the window's start
// and end apart, "HH:MM".
void addValues(QJsonObject &object, const StationRecord &record) {
    object.insert(QStringLiteral("frequencyKhz"), record.frequencyKhz);
    object.insert(QStringLiteral("start"), clock(record.startMinute()));
    object.insert(QStringLiteral("end"), clock(record.endMinute()));
}

} // namespace

QStringList OnAirLister::dayColumnNames() {
    return QStringList{QStringLiteral("from"), QStringLiteral("to")} + columnNames();
}

QString OnAirLister::tabSeparated(const QList<DayTransmission> &day) {
    QString text = dayColumnNames().join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const DayTransmission &transmission : day) {
        QStringList cells{clock(transmission.startMinute), clock(transmission.endMinute)};
        for (const Column &column : columns)
            cells << cell(transmission.record.*column.field);
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

QString OnAirLister::json(const QList<DayTransmission> &day) {
    QJsonArray array;
    for (const DayTransmission &transmission : day) {
        QJsonObject object;
        object.insert(QStringLiteral("from"), clock(transmission.startMinute));
        object.insert(QStringLiteral("to"), clock(transmission.endMinute));
        for (const Column &column : columns)
            object.insert(QLatin1String(column.name),
                          (transmission.record.*column.field).trimmed());
        addValues(object, transmission.record);
        object.insert(QStringLiteral("fromMinute"), transmission.startMinute);
        object.insert(QStringLiteral("toMinute"), transmission.endMinute);
        array.append(object);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
}

QStringList OnAirLister::nextColumnNames() {
    return QStringList{QStringLiteral("start")} + columnNames();
}

QString OnAirLister::tabSeparated(const QList<TransmissionStart> &starts) {
    QString text = nextColumnNames().join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const TransmissionStart &start : starts) {
        QStringList cells{start.at.toString(QStringLiteral("yyyy-MM-dd HH:mm"))};
        for (const Column &column : columns)
            cells << cell(start.transmission.record.*column.field);
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

QString OnAirLister::json(const QList<TransmissionStart> &starts) {
    QJsonArray array;
    for (const TransmissionStart &start : starts) {
        QJsonObject object;
        object.insert(QStringLiteral("startsAt"),
                      start.at.toString(QStringLiteral("yyyy-MM-ddTHH:mm:00Z")));
        for (const Column &column : columns)
            object.insert(QLatin1String(column.name),
                          (start.transmission.record.*column.field).trimmed());
        addValues(object, start.transmission.record);
        array.append(object);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
}

QStringList OnAirLister::columnNames() {
    QStringList names;
    for (const Column &column : columns)
        names << QLatin1String(column.name);
    return names;
}

QString OnAirLister::tabSeparated(const QList<StationRecord> &records) {
    QString text = columnNames().join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const StationRecord &record : records) {
        QStringList cells;
        for (const Column &column : columns)
            cells << cell(record.*column.field);
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

QString OnAirLister::json(const QList<StationRecord> &records) {
    QJsonArray array;
    for (const StationRecord &record : records) {
        QJsonObject object;
        for (const Column &column : columns)
            object.insert(QLatin1String(column.name), (record.*column.field).trimmed());
        addValues(object, record);
        array.append(object);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
}

QDateTime OnAirLister::readInstant(const QString &text, bool dateAlone) {
    // The date and the time apart: read together they would be a local time, which a
    // daylight-saving gap can make invalid.
    const QString trimmed = text.trimmed();
    const QDate date = QDate::fromString(trimmed.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return QDateTime();
    if (trimmed.size() == 10)
        return dateAlone ? QDateTime(date, QTime(0, 0), Qt::UTC) : QDateTime();
    if ((trimmed.size() != 16 && trimmed.size() != 19) ||
        (trimmed.at(10) != QLatin1Char(' ') && trimmed.at(10) != QLatin1Char('T')))
        return QDateTime();
    const QTime time =
        QTime::fromString(trimmed.mid(11), trimmed.size() == 16 ? QStringLiteral("HH:mm")
                                                                : QStringLiteral("HH:mm:ss"));
    if (!time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

QStringList OnAirLister::stationsMatching(const QString &path, const QString &wanted) {
    QStringList whole;
    QStringList part;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return whole;
    QTextCodec *codec = QTextCodec::codecForName("Windows-1252");
    bool header = true;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (std::exchange(header, false))
            continue;
        const QList<QByteArray> fields = line.split(';');
        if (fields.size() < 5)
            continue;
        const QString name = codec->toUnicode(fields.at(4)).trimmed();
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) {
            if (!whole.contains(name))
                whole << name;
        } else if (name.contains(wanted, Qt::CaseInsensitive) && !part.contains(name)) {
            part << name;
        }
    }
    return whole.isEmpty() ? part : whole;
}

int OnAirLister::run(const QStringList &arguments, QTextStream &out, QTextStream &err) const {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Lists the shortwave transmissions on the air from the EiBi schedule that Kelvara keeps,\n"
        "grouped by band as the application shows them. By default one tab-separated line per\n"
        "transmission, after a header line naming the columns: band, frequency (kHz), time\n"
        "(UTC), station, language, target, country."));
    const QCommandLineOption fileOption(
        QStringLiteral("file"),
        QStringLiteral("The schedule to read (default: Kelvara's stored schedule, %1).")
            .arg(defaultFile),
        QStringLiteral("path"));
    const QCommandLineOption atOption(
        QStringLiteral("at"),
        QStringLiteral("The UTC instant, as \"YYYY-MM-DD HH:MM\" or \"YYYY-MM-DD HH:MM:SS\"\n"
                       "(default: now); with --day a date alone, \"YYYY-MM-DD\", will do."),
        QStringLiteral("instant"));
    const QCommandLineOption stationOption(
        QStringLiteral("station"),
        QStringLiteral("Only this station's transmissions: its whole name without regard to\n"
                       "case (\"bbc\"), or else every station whose name holds it."),
        QStringLiteral("name"));
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        QStringLiteral("Print a JSON array of objects instead."));
    const QCommandLineOption searchOption(
        QStringLiteral("search"),
        QStringLiteral("Only transmissions that match, as the application's search does: words\n"
                       "in the station, language, target or country, without regard to case or\n"
                       "accents; a number is a frequency in kHz (7780), or in MHz with a\n"
                       "decimal point (7.78), found within 5 kHz."),
        QStringLiteral("text"));
    const QCommandLineOption allOption(
        QStringLiteral("all"),
        QStringLiteral("Include the transmissions outside the broadcast bands, under \"Other\"."));
    const QCommandLineOption dayOption(
        QStringLiteral("day"),
        QStringLiteral("Every transmission of the UTC day (of --at, or today) instead of those on\n"
                       "the air, one row per part of the day: a transmission across midnight\n"
                       "gives two. Two columns first: from and to (UTC). Best with --station."));
    const QCommandLineOption frequencyOption(
        QStringLiteral("frequency"),
        QStringLiteral("Only transmissions within 5 kHz of this frequency, in any band: kHz\n"
                       "(1386, \"1386 kHz\") or MHz (9.42). With --day, the frequency's day."),
        QStringLiteral("frequency"));
    const QCommandLineOption nextOption(
        QStringLiteral("next"),
        QStringLiteral("The next N transmissions that start after --at (or now), within 24\n"
                       "hours, earliest first; the column start (UTC) comes first."),
        QStringLiteral("N"));
    parser.addOptions({fileOption, atOption, stationOption, searchOption, frequencyOption,
                       allOption, dayOption, nextOption, jsonOption});
    const QCommandLineOption helpOption = parser.addHelpOption();

    const QString program =
        QFileInfo(arguments.value(0, QStringLiteral("kelvara-list"))).fileName();
    if (!parser.parse(arguments)) {
        err << program << ": " << parser.errorText() << '\n';
        return Usage;
    }
    if (parser.isSet(helpOption)) {
        out << parser.helpText();
        return Success;
    }
    if (!parser.positionalArguments().isEmpty()) {
        err << program << ": unexpected argument \"" << parser.positionalArguments().first()
            << "\"\n";
        return Usage;
    }

    QDateTime instant = defaultInstant.isValid() ? defaultInstant : QDateTime::currentDateTimeUtc();
    if (parser.isSet(atOption)) {
        instant = readInstant(parser.value(atOption), parser.isSet(dayOption));
        if (!instant.isValid()) {
            err << program << ": cannot read --at \"" << parser.value(atOption)
                << "\": give a UTC instant as \"YYYY-MM-DD HH:MM\"\n";
            return Usage;
        }
    }
    const QString path = parser.isSet(fileOption) ? parser.value(fileOption) : defaultFile;

    if (!QFileInfo::exists(path)) {
        err << program << ": there is no schedule at " << path
            << " (Kelvara downloads one; or name a file with --file)\n";
        return Failure;
    }
    const QString reason = notScheduleReason(path);
    if (!reason.isEmpty()) {
        err << program << ": " << path << " is not a schedule: " << reason << '\n';
        return Failure;
    }
    // The stations asked for; all when none is named.
    QStringList stations;
    if (parser.isSet(stationOption)) {
        stations = stationsMatching(path, parser.value(stationOption).trimmed());
        if (stations.isEmpty()) {
            err << program << ": no station in " << path << " matches \""
                << parser.value(stationOption) << "\"\n";
            return Failure;
        }
    }
    // One station is selected by the reader itself; several are picked from every one.
    const QString readStation = stations.size() == 1 ? stations.first() : QString();
    const auto asked = [&stations](const StationRecord &record) {
        return stations.isEmpty() || stations.contains(record.name);
    };
    const OnAirSearch search(parser.value(searchOption));
    const OnAirSearch frequency(parser.value(frequencyOption));
    if (parser.isSet(frequencyOption) &&
        (!frequency.looksForFrequency() || frequency.looksForWords())) {
        err << program << ": cannot read --frequency \"" << parser.value(frequencyOption)
            << "\": give it in kHz (1386) or MHz (9.42)\n";
        return Usage;
    }
    int next = 0;
    if (parser.isSet(nextOption)) {
        bool number = false;
        next = parser.value(nextOption).toInt(&number);
        if (!number || next < 1) {
            err << program << ": cannot read --next \"" << parser.value(nextOption)
                << "\": give how many, 1 or more\n";
            return Usage;
        }
    }
    const auto wanted = [&](const StationRecord &record) {
        return asked(record) && (search.isEmpty() || search.matches(record)) &&
               (frequency.isEmpty() || frequency.matches(record));
    };
    // Identifying a signal by its frequency must never miss one outside the bands.
    const bool withOtherBands =
        parser.isSet(allOption) || search.looksForFrequency() || frequency.looksForFrequency();
    ScheduleReader reader;
    if (next > 0) {
        // Today and tomorrow hold the 24 hours after the instant.
        QList<QList<DayTransmission>> days =
            reader.readDays(path, readStation, instant.date(), 2, withOtherBands);
        if (reader.errorCode() < 0) {
            err << program << ": " << reader.errorText() << '\n';
            return Failure;
        }
        for (QList<DayTransmission> &day : days) {
            day.erase(std::remove_if(day.begin(), day.end(),
                                     [&](const DayTransmission &t) { return !wanted(t.record); }),
                      day.end());
        }
        const QList<TransmissionStart> starts =
            startsAfter(days, instant.date(), instant).mid(0, next);
        out << (parser.isSet(jsonOption) ? json(starts) : tabSeparated(starts));
        return Success;
    }
    if (parser.isSet(dayOption)) {
        QList<DayTransmission> day =
            reader.readDay(path, readStation, instant.date(), withOtherBands);
        if (reader.errorCode() < 0) {
            err << program << ": " << reader.errorText() << '\n';
            return Failure;
        }
        auto found = std::remove_if(day.begin(), day.end(),
                                    [&](const DayTransmission &t) { return !wanted(t.record); });
        day.erase(found, day.end());
        // The day as it passes, from its first minute on; at one minute in the list's order.
        std::stable_sort(day.begin(), day.end(),
                         [](const DayTransmission &a, const DayTransmission &b) {
                             return a.startMinute < b.startMinute;
                         });
        out << (parser.isSet(jsonOption) ? json(day) : tabSeparated(day));
        return Success;
    }
    OnAirScan scan = reader.readOnAir(path, readStation, instant, withOtherBands);
    if (reader.errorCode() < 0) {
        err << program << ": " << reader.errorText() << '\n';
        return Failure;
    }
    auto found = std::remove_if(scan.records.begin(), scan.records.end(),
                                [&](const StationRecord &r) { return !wanted(r); });
    scan.records.erase(found, scan.records.end());
    out << (parser.isSet(jsonOption) ? json(scan.records) : tabSeparated(scan.records));
    return Success;
}
