/*
 * Turns a schedule file into the command line's output. run() parses the options, checks the --at,
 * --from, --frequency and --next values and confirms that the file passes the download check. It
 * then reads, through ScheduleReader, the records on the air, one day's transmissions or the next
 * starts. Records pass one filter built from the station list, the search and the frequency, and
 * are printed as tab-separated lines under a header or as an indented JSON array. The column table
 * drives headers, cells and JSON alike, and a place from --from adds distance and bearing.
 */
#include "onairlister.h"

#include "bandtable.h"
#include "course.h"
#include "onairsearch.h"
#include "schedulecheck.h"
#include "schedulereader.h"
#include "transmittersites.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextCodec>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Usage is returned for unreadable options or arguments, Failure for a missing or unreadable
// schedule or a station that matches nothing.
enum ExitStatus { Success = 0, Failure = 1, Usage = 2 };

// The station's country and, when another country's transmitter carries it, that one, as
// the window's country column says them: "Poland, relayed from Viesintos, Lithuania".
QString countryText(const StationRecord &record) {
    // Example: a home country with a relay site gives "<home>, relayed from <site text>"; without
    // a site text the relay's country is named, and without a home country the relay part stands
    // alone.
    if (record.relayCountryCode.isEmpty())
        return record.homeCountry;
    const QString site = record.site ? record.site->text() : QString();
    const QString relay = QCoreApplication::translate("StationTexts", "relayed from %1")
                              .arg(site.isEmpty() ? record.relayCountry : site);
    return record.homeCountry.isEmpty() ? relay : record.homeCountry + QStringLiteral(", ") + relay;
}

// The columns in the order printed, each with the text it shows of a record.
struct Column {
    const char *name;
    QString (*text)(const StationRecord &);
};
QString siteText(const StationRecord &record) {
    return record.site ? record.site->text() : QString();
}
// This order is the order of headers, cells and JSON keys; band shows the translated "Other" for
// records with the other band's index.
const Column columns[] = {
    {"band",
     [](const StationRecord &r) {
         return r.bandIndex == otherBandIndex()
                    ? QCoreApplication::translate("StationTexts", "Other")
                    : r.band;
     }},
    {"frequency", [](const StationRecord &r) { return r.frequency; }},
    {"time", [](const StationRecord &r) { return r.time; }},
    {"station", [](const StationRecord &r) { return r.name; }},
    {"language", [](const StationRecord &r) { return r.language; }},
    {"target", [](const StationRecord &r) { return r.targetArea; }},
    {"country", countryText},
    {"site", &siteText},
};

// Text in lines of at most helpWidth characters, broken between words only.
// A line break in the text is kept. A word longer than a line (a deep path) stands alone.
QString wrapped(const QString &text) {
    // Example: with a line of 75 characters, a 5-letter word would make 81, so the line is closed
    // and the word starts the next; an empty paragraph stays an empty line.
    constexpr int helpWidth = 79;
    QStringList lines;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString &word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (!line.isEmpty() && line.size() + 1 + word.size() > helpWidth) {
                lines << line;
                line.clear();
            }
            // The space goes only between words, so no line starts or ends with one.
            line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

// The course from the listener to the record's site; false when either is not known.
bool courseOf(const StationRecord &record, const PlaceReading *from, Course *course) {
    // A missing or unread place, a record without a site, or a site without a position gives false
    // and leaves course untouched.
    if (!from || !from->ok() || !record.site || !record.site->hasPosition())
        return false;
    *course = Course::between(from->latitude, from->longitude, record.site->latitude,
                              record.site->longitude);
    return true;
}

// The site's place in JSON: its coordinates, or null where the list has none; with a place
// to measure from, the distance in kilometres and the bearing in degrees.
void insertPlace(QJsonObject &object, const StationRecord &record, const PlaceReading *from) {
    // latitude and longitude are always present, as null when unknown; distance and bearing appear
    // only with a place.
    const QJsonValue none(QJsonValue::Null);
    const bool known = record.site && record.site->hasPosition();
    object.insert(QStringLiteral("latitude"), known ? QJsonValue(record.site->latitude) : none);
    object.insert(QStringLiteral("longitude"), known ? QJsonValue(record.site->longitude) : none);
    if (!from)
        return;
    Course course;
    const bool measured = courseOf(record, from, &course);
    object.insert(QStringLiteral("distance"),
                  measured ? QJsonValue(std::round(course.kilometres * 10) / 10) : none);
    object.insert(QStringLiteral("bearing"),
                  measured ? QJsonValue(std::round(course.bearing * 10) / 10) : none);
}

// The distance (whole kilometres) and bearing (whole degrees) cells, empty when not known.
QStringList courseCells(const StationRecord &record, const PlaceReading *from) {
    // Without a place no cells are added, matching columnNames(); with one, an unmeasurable record
    // gets two empty cells, so every row keeps the header's width.
    if (!from)
        return {};
    Course course;
    if (!courseOf(record, from, &course))
        return {QString(), QString()};
    // The bearing is rounded and wrapped, so 359.6 degrees rounds to 360 and prints as 0.
    return {QString::number(std::llround(course.kilometres)),
            QString::number(std::lround(course.bearing) % 360)};
}

const QStringList courseColumns{QStringLiteral("distance"), QStringLiteral("bearing")};

// A field must never break the line or the column it stands in.
QString cell(QString text) {
    // A tab or line break inside a field would split the tab-separated output, so each becomes a
    // space.
    for (QChar &c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return text.trimmed();
}

// Minutes of the day as "HH:MM".
QString clock(int minutes) {
    // Example: 605 minutes gives "10:05", both parts padded to two digits.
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
    // Reading stops as soon as the header is refused or a line is too long; otherwise the whole
    // file is fed.
    while (!check.headerRefused() && !check.lineTooLong() &&
           (count = file.read(piece.data(), piece.size())) > 0)
        check.feed(piece.constData(), count);
    // A whole schedule and a header-only file both pass; an empty file is reported as lacking the
    // header line.
    if (check.isSchedule() || check.isEmptySchedule())
        return QString();
    if (check.headerRefused() || check.size() == 0)
        return OnAirLister::tr("it does not start with the data set's header line");
    if (check.lineTooLong())
        return OnAirLister::tr("a line is longer than %1 bytes")
            .arg(ScheduleCheck::maximumLineBytes);
    return OnAirLister::tr("its lines are not the data set's");
}

// The values behind the texts, for scripts: the frequency as a number and the window's start
// and end apart, "HH:MM".
void addValues(QJsonObject &object, const StationRecord &record) {
    // frequencyKhz keeps the number, so 6010.1 stays fractional, while the frequency column keeps
    // the schedule's text.
    object.insert(QStringLiteral("frequencyKhz"), record.frequencyKhz);
    object.insert(QStringLiteral("start"), clock(record.startMinute()));
    object.insert(QStringLiteral("end"), clock(record.endMinute()));
}

// A record's cells after whatever leads its line: the list's columns, then the course.
QStringList recordCells(const StationRecord &record, const PlaceReading *from) {
    QStringList cells;
    for (const Column &column : columns)
        cells << cell(column.text(record));
    return cells << courseCells(record, from);
}

// A record's fields in JSON: the list's columns, the site's place and the values behind them.
void insertRecord(QJsonObject &object, const StationRecord &record, const PlaceReading *from) {
    for (const Column &column : columns)
        object.insert(QLatin1String(column.name), column.text(record).trimmed());
    insertPlace(object, record, from);
    addValues(object, record);
}

QString lines(const QStringList &header, const QList<QStringList> &rows) {
    // The header line always comes first, so an empty result is still one line naming the columns.
    QString text = header.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const QStringList &row : rows)
        text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}

QString indented(const QJsonArray &array) {
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
}

} // namespace

QStringList OnAirLister::dayColumnNames(const PlaceReading *from) {
    return QStringList{QStringLiteral("from"), QStringLiteral("to")} + columnNames(from);
}

QString OnAirLister::tabSeparated(const QList<DayTransmission> &day, const PlaceReading *from) {
    QList<QStringList> rows;
    for (const DayTransmission &transmission : day)
        rows << QStringList{clock(transmission.startMinute), clock(transmission.endMinute)} +
                    recordCells(transmission.record, from);
    return lines(dayColumnNames(from), rows);
}

QString OnAirLister::json(const QList<DayTransmission> &day, const PlaceReading *from) {
    QJsonArray array;
    for (const DayTransmission &transmission : day) {
        QJsonObject object;
        object.insert(QStringLiteral("from"), clock(transmission.startMinute));
        object.insert(QStringLiteral("to"), clock(transmission.endMinute));
        insertRecord(object, transmission.record, from);
        // Besides the "HH:MM" texts, the minutes of the day are given as numbers for scripts.
        object.insert(QStringLiteral("fromMinute"), transmission.startMinute);
        object.insert(QStringLiteral("toMinute"), transmission.endMinute);
        array.append(object);
    }
    return indented(array);
}

QStringList OnAirLister::nextColumnNames(const PlaceReading *from) {
    return QStringList{QStringLiteral("start")} + columnNames(from);
}

QString OnAirLister::tabSeparated(const QList<TransmissionStart> &starts,
                                  const PlaceReading *from) {
    QList<QStringList> rows;
    for (const TransmissionStart &start : starts)
        rows << QStringList{start.at.toString(QStringLiteral("yyyy-MM-dd HH:mm"))} +
                    recordCells(start.transmission.record, from);
    return lines(nextColumnNames(from), rows);
}

QString OnAirLister::json(const QList<TransmissionStart> &starts, const PlaceReading *from) {
    QJsonArray array;
    for (const TransmissionStart &start : starts) {
        QJsonObject object;
        // Seconds are written as 00 and the T and Z are literal text; toString() converts nothing,
        // so start.at is printed as it stands.
        object.insert(QStringLiteral("startsAt"),
                      start.at.toString(QStringLiteral("yyyy-MM-ddTHH:mm:00Z")));
        insertRecord(object, start.transmission.record, from);
        array.append(object);
    }
    return indented(array);
}

QStringList OnAirLister::columnNames(const PlaceReading *from) {
    QStringList names;
    for (const Column &column : columns)
        names << QLatin1String(column.name);
    // The course columns are named only with a place, matching the cells that courseCells() adds.
    if (from)
        names << courseColumns;
    return names;
}

QString OnAirLister::tabSeparated(const QList<StationRecord> &records, const PlaceReading *from) {
    QList<QStringList> rows;
    for (const StationRecord &record : records)
        rows << recordCells(record, from);
    return lines(columnNames(from), rows);
}

QString OnAirLister::json(const QList<StationRecord> &records, const PlaceReading *from) {
    QJsonArray array;
    for (const StationRecord &record : records) {
        QJsonObject object;
        insertRecord(object, record, from);
        array.append(object);
    }
    return indented(array);
}

QDateTime OnAirLister::readInstant(const QString &text, bool dateAlone) {
    // The date and the time apart: read together they would be a local time, which a
    // daylight-saving gap can make invalid.
    const QString trimmed = text.trimmed();
    const QDate date = QDate::fromString(trimmed.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return QDateTime();
    // A date alone (10 characters) is midnight UTC with dateAlone and unreadable without it; 16
    // characters take HH:mm and 19 take HH:mm:ss, after a space or a T.
    if (trimmed.size() == 10)
        return dateAlone ? QDateTime(date, QTime(0, 0), Qt::UTC) : QDateTime();
    if ((trimmed.size() != 16 && trimmed.size() != 19) ||
        (trimmed.at(10) != QLatin1Char(' ') && trimmed.at(10) != QLatin1Char('T')))
        return QDateTime();
    const QTime time =
        QTime::fromString(trimmed.mid(11), trimmed.size() == 16 ? QStringLiteral("HH:mm")
                                                                : QStringLiteral("HH:mm:ss"));
    // An hour such as 24 fails here and gives an invalid instant.
    if (!time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

QStringList OnAirLister::stationsMatching(const QString &path, const QString &wanted) {
    QStringList whole;
    QStringList part;
    QFile file(path);
    // An unreadable file gives an empty list, which run() reports as no matching station.
    if (!file.open(QIODevice::ReadOnly))
        return whole;
    // Names are decoded as Windows-1252, the encoding this reader assumes for the file.
    QTextCodec *codec = QTextCodec::codecForName("Windows-1252");
    bool header = true;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        // std::exchange() returns true only for the first line, the header, which is skipped.
        if (std::exchange(header, false))
            continue;
        const QList<QByteArray> fields = line.split(';');
        // The station name is the fifth field of a semicolon-separated line; shorter lines are
        // skipped.
        if (fields.size() < 5)
            continue;
        const QString name = codec->toUnicode(fields.at(4)).trimmed();
        // An exact match, ignoring case, wins over all partial ones: with "bbc", "BBC" alone is
        // returned even if "BBC World" matched too. Each name is listed once, in file order.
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
    // The parser wraps the options' texts, but prints the description as it is given.
    parser.setApplicationDescription(
        wrapped(tr("Lists the shortwave transmissions on the air from the EiBi schedule that "
                   "Kelvara keeps, grouped by band as the application shows them. By default one "
                   "tab-separated line per transmission, after a header line naming the columns: "
                   "band, frequency (kHz), time (UTC), station, language, target, country (with "
                   "the relay's site), the transmitter's site.") +
                QStringLiteral("\n\n") + tr("Kelvara's stored schedule: %1").arg(defaultFile)));
    const QCommandLineOption fileOption(
        QStringLiteral("file"), tr("The schedule to read (default: Kelvara's stored schedule)."),
        tr("path"));
    const QCommandLineOption atOption(
        QStringLiteral("at"),
        tr("The UTC instant, as \"YYYY-MM-DD HH:MM\" or \"YYYY-MM-DD HH:MM:SS\" (default: "
           "now); with --day a date alone, \"YYYY-MM-DD\", will do."),
        tr("instant"));
    const QCommandLineOption stationOption(
        QStringLiteral("station"),
        tr("Only this station's transmissions: its whole name without regard to case "
           "(\"bbc\"), or else every station whose name holds it."),
        tr("name"));
    const QCommandLineOption jsonOption(QStringLiteral("json"),
                                        tr("Print a JSON array of objects instead."));
    const QCommandLineOption searchOption(
        QStringLiteral("search"),
        tr("Only transmissions that match, as the application's search does: words in "
           "the station, language, target or country, without regard to case or "
           "accents; a number is a frequency in kHz (7780), or in MHz with a decimal "
           "point (7.78), found within 5 kHz."),
        tr("text"));
    const QCommandLineOption allOption(QStringLiteral("all"),
                                       tr("Include utility stations and the transmissions "
                                          "outside the broadcast bands, under \"Other\"."));
    const QCommandLineOption dayOption(
        QStringLiteral("day"),
        tr("Every transmission of the UTC day (of --at, or today) instead of those on "
           "the air, one row per part of the day: a transmission across midnight gives "
           "two. Two columns first: from and to (UTC). Best with --station."));
    const QCommandLineOption frequencyOption(
        QStringLiteral("frequency"),
        tr("Only transmissions within 5 kHz of this frequency, in any band: kHz (1386, "
           "\"1386 kHz\") or MHz (9.42). With --day, the frequency's day."),
        tr("frequency"));
    const QCommandLineOption nextOption(
        QStringLiteral("next"),
        tr("The next N transmissions that start after --at (or now), within 24 hours, "
           "earliest first; the column start (UTC) comes first."),
        QStringLiteral("N"));
    const QCommandLineOption fromOption(
        QStringLiteral("from"),
        tr("Where you listen: a Maidenhead locator (JO62qm) or latitude,longitude in degrees "
           "(52.52,13.41). Adds two columns: the distance to the transmitter's site in "
           "kilometres and the bearing to it in degrees."),
        tr("place"));
    // The help text lists the options in this order.
    parser.addOptions({fileOption, atOption, stationOption, searchOption, frequencyOption,
                       allOption, dayOption, nextOption, jsonOption, fromOption});
    const QCommandLineOption helpOption = parser.addHelpOption();

    // Messages name the program by the file name of the first argument, or by a fixed name when
    // there is none.
    const QString program =
        QFileInfo(arguments.value(0, QStringLiteral("kelvara-list"))).fileName();
    // Unknown options and missing values end here with status 2.
    if (!parser.parse(arguments)) {
        err << program << ": " << parser.errorText() << '\n';
        return Usage;
    }
    if (parser.isSet(helpOption)) {
        out << parser.helpText();
        return Success;
    }
    // Any positional argument is refused: a schedule is named with --file only.
    if (!parser.positionalArguments().isEmpty()) {
        err << program << ": "
            << tr("unexpected argument \"%1\"").arg(parser.positionalArguments().first()) << '\n';
        return Usage;
    }

    // A valid defaultInstant replaces the current time as the default for --at.
    QDateTime instant = defaultInstant.isValid() ? defaultInstant : QDateTime::currentDateTimeUtc();
    if (parser.isSet(atOption)) {
        // --day is passed along so that a date alone is accepted only with it.
        instant = readInstant(parser.value(atOption), parser.isSet(dayOption));
        if (!instant.isValid()) {
            err << program << ": "
                << tr("cannot read --at \"%1\": give a UTC instant as \"YYYY-MM-DD HH:MM\"")
                       .arg(parser.value(atOption))
                << '\n';
            return Usage;
        }
    }
    PlaceReading from;
    if (parser.isSet(fromOption)) {
        from = PlaceReading::read(parser.value(fromOption));
        if (!from.ok()) {
            err << program << ": "
                << tr("cannot read --from \"%1\": give a Maidenhead locator of 4 or 6 "
                      "characters (JO62qm) or latitude,longitude in degrees (52.52,13.41)")
                       .arg(parser.value(fromOption))
                << '\n';
            return Usage;
        }
    }
    // place is null without --from, and every output function then leaves out the course columns.
    const PlaceReading *place = parser.isSet(fromOption) ? &from : nullptr;
    const QString path = parser.isSet(fileOption) ? parser.value(fileOption) : defaultFile;

    // Only existence is checked here; a file that cannot be opened passes notScheduleReason() and
    // fails in the reader, whose errorText() is printed.
    if (!QFileInfo::exists(path)) {
        err << program << ": "
            << tr("there is no schedule at %1 (Kelvara downloads one; or name a file with "
                  "--file)")
                   .arg(path)
            << '\n';
        return Failure;
    }
    const QString reason = notScheduleReason(path);
    if (!reason.isEmpty()) {
        err << program << ": " << tr("%1 is not a schedule: %2").arg(path, reason) << '\n';
        return Failure;
    }
    // The stations asked for; all when none is named.
    QStringList stations;
    if (parser.isSet(stationOption)) {
        // The name is trimmed before matching, while the message quotes it as given.
        stations = stationsMatching(path, parser.value(stationOption).trimmed());
        if (stations.isEmpty()) {
            err << program << ": "
                << tr("no station in %1 matches \"%2\"").arg(path, parser.value(stationOption))
                << '\n';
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
    // A value that OnAirSearch does not read as a frequency, or reads as holding words too, is
    // refused with status 2.
    if (parser.isSet(frequencyOption) &&
        (!frequency.looksForFrequency() || frequency.looksForWords())) {
        err << program << ": "
            << tr("cannot read --frequency \"%1\": give it in kHz (1386) or MHz (9.42)")
                   .arg(parser.value(frequencyOption))
            << '\n';
        return Usage;
    }
    int next = 0;
    if (parser.isSet(nextOption)) {
        bool number = false;
        next = parser.value(nextOption).toInt(&number);
        // toInt() fails on text, and 0 or a negative count is refused, so N is at least 1.
        if (!number || next < 1) {
            err << program << ": "
                << tr("cannot read --next \"%1\": give how many, 1 or more")
                       .arg(parser.value(nextOption))
                << '\n';
            return Usage;
        }
    }
    // Every output path applies this one filter: the station list, then the search, then the
    // frequency, each passing when not given.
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
        // A negative errorCode() is the reader's failure: its text goes to stderr and the status
        // is 1.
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
        out << (parser.isSet(jsonOption) ? json(starts, place) : tabSeparated(starts, place));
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
        out << (parser.isSet(jsonOption) ? json(day, place) : tabSeparated(day, place));
        return Success;
    }
    // Without --next or --day the records on the air at the instant are listed, filtered in place;
    // --next is checked first, so it wins over --day.
    OnAirScan scan = reader.readOnAir(path, readStation, instant, withOtherBands);
    if (reader.errorCode() < 0) {
        err << program << ": " << reader.errorText() << '\n';
        return Failure;
    }
    auto found = std::remove_if(scan.records.begin(), scan.records.end(),
                                [&](const StationRecord &r) { return !wanted(r); });
    scan.records.erase(found, scan.records.end());
    // --json picks the array for each of the three forms; otherwise tab-separated lines are
    // printed.
    out << (parser.isSet(jsonOption) ? json(scan.records, place)
                                     : tabSeparated(scan.records, place));
    return Success;
}
