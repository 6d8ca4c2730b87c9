#include "transmittersites.h"

#include "codewarnings.h"
#include "countrytable.h"
#include "logging.h"

#include <QDebug>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

// Resources of a static library must be registered by name, outside every namespace.
static void registerTransmitterSites() {
    Q_INIT_RESOURCE(transmittersites);
}

namespace {

const char *const unknownSite = "Unknown transmitter site";

struct Sites {
    std::vector<TransmitterSite> rows;
    // Packed country and site codes to rows, in the keys' order: a country's sites stand
    // together, its undesignated one first. The codes are told apart by case ("L", "l").
    std::vector<std::pair<quint64, int>> byCode;
};

// A country code of one to three characters in the high bytes, a site code of none to three
// in the low ones, all ASCII; 0 when they do not pack, which no site does.
template <typename Char>
quint64 packedKey(const Char *country, int countrySize, const Char *site, int siteSize) {
    if (countrySize < 1 || countrySize > 3 || siteSize < 0 || siteSize > 3)
        return 0;
    quint64 key = 0;
    for (int i = 0; i < countrySize; ++i) {
        const unsigned unit = unsigned(country[i]);
        if (unit == 0 || unit > 0x7f)
            return 0;
        key |= quint64(unit) << (56 - 8 * i);
    }
    for (int i = 0; i < siteSize; ++i) {
        const unsigned unit = unsigned(site[i]);
        if (unit == 0 || unit > 0x7f)
            return 0;
        key |= quint64(unit) << (16 - 8 * i);
    }
    return key;
}

quint64 packedKey(QStringView country, QStringView site) {
    return packedKey(country.utf16(), int(country.size()), site.utf16(), int(site.size()));
}

constexpr quint64 siteBits = 0xffffff;

// One line's tab-separated fields, as they lie in the bytes.
struct Fields {
    const char *begin[5];
    int size[5];
};

bool splitLine(const char *line, const char *lineEnd, Fields *fields) {
    for (int i = 0; i < 5; ++i) {
        const char *tab =
            i < 4 ? static_cast<const char *>(std::memchr(line, '\t', size_t(lineEnd - line)))
                  : lineEnd;
        if (!tab)
            return false;
        fields->begin[i] = line;
        fields->size[i] = int(tab - line);
        line = tab + 1;
    }
    return true;
}

double coordinate(const char *text, int size) {
    // The table's coordinates are plain decimals ("-34.5333"): read as whole numbers and one
    // division, which rounds as the general reader does, at a fraction of its cost.
    int at = 0;
    const bool negative = size > 0 && text[0] == '-';
    if (negative)
        ++at;
    qint64 digits = 0;
    double scale = 1;
    bool seenPoint = false;
    int count = 0;
    for (; at < size && count < 15; ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + (c - '0');
            if (seenPoint)
                scale *= 10;
            ++count;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (at == size && count > 0)
        return (negative ? -double(digits) : double(digits)) / scale;
    bool ok = false;
    const double value = QByteArray::fromRawData(text, size).toDouble(&ok);
    return ok ? value : std::nan("");
}

// Read straight from the bytes: the first scan pays for this, at start-up.
const Sites &sites() {
    static const std::unique_ptr<const Sites> made = [] {
        registerTransmitterSites();
        auto table = std::make_unique<Sites>();
        QFile file(QStringLiteral(":/schedule/transmitter-sites.tsv"));
        if (!file.open(QIODevice::ReadOnly))
            qCritical() << "Cannot read the transmitter sites:" << file.errorString();
        const QByteArray bytes = file.readAll();
        const char *line = bytes.constData();
        const char *const end = line + bytes.size();
        table->rows.reserve(2048);
        table->byCode.reserve(2048);
        bool heading = true;
        QString country;
        while (line < end) {
            const char *lineEnd =
                static_cast<const char *>(std::memchr(line, '\n', size_t(end - line)));
            if (!lineEnd)
                lineEnd = end;
            Fields fields;
            const bool split = !std::exchange(heading, false) && splitLine(line, lineEnd, &fields);
            line = lineEnd + 1;
            if (!split)
                continue;
            const quint64 key =
                packedKey(reinterpret_cast<const uchar *>(fields.begin[0]), fields.size[0],
                          reinterpret_cast<const uchar *>(fields.begin[1]), fields.size[1]);
            if (key == 0)
                continue;
            TransmitterSite site;
            site.name = QString::fromUtf8(fields.begin[2], fields.size[2]).trimmed();
            if (site.name.isEmpty())
                continue;
            // The sites of a country stand together: they share one text of its code.
            if (country != QLatin1String(fields.begin[0], fields.size[0]))
                country = QString::fromLatin1(fields.begin[0], fields.size[0]);
            site.countryCode = country;
            site.code = QString::fromLatin1(fields.begin[1], fields.size[1]);
            site.latitude = coordinate(fields.begin[3], fields.size[3]);
            site.longitude = coordinate(fields.begin[4], fields.size[4]);
            site.index = int(table->rows.size());
            table->byCode.emplace_back(key, site.index);
            table->rows.push_back(std::move(site));
        }
        // Were a code listed twice, the first would stand, as a reader of the printed list
        // takes it.
        std::stable_sort(table->byCode.begin(), table->byCode.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        table->byCode.erase(
            std::unique(table->byCode.begin(), table->byCode.end(),
                        [](const auto &a, const auto &b) { return a.first == b.first; }),
            table->byCode.end());
        return table;
    }();
    return *made;
}

} // namespace

QString TransmitterSite::text() const {
    const QString *country = countryName(QStringView(countryCode));
    const QString &countryText = country ? *country : countryCode;
    // An island's only site often bears the island's name.
    return name == countryText ? name : name + QStringLiteral(", ") + countryText;
}

namespace TransmitterSites {

const TransmitterSite *find(QStringView countryCode, QStringView siteCode) {
    const quint64 key = packedKey(countryCode, siteCode);
    if (key == 0)
        return nullptr;
    const Sites &table = sites();
    const auto found =
        std::lower_bound(table.byCode.begin(), table.byCode.end(), std::make_pair(key, -1));
    return found != table.byCode.end() && found->first == key ? &table.rows[size_t(found->second)]
                                                              : nullptr;
}

const TransmitterSite *resolve(QStringView homeCountryCode, QStringView relayCountryCode,
                               QStringView siteCode, CodeWarnings *warnings) {
    const QStringView country = relayCountryCode.isEmpty() ? homeCountryCode : relayCountryCode;
    if (country.isEmpty() || (relayCountryCode.isEmpty() && siteCode.isEmpty()))
        return nullptr;
    const Sites &table = sites();
    if (siteCode.isEmpty()) {
        // The undesignated site, which sorts first, or else the only one.
        const quint64 key = packedKey(country, QStringView());
        const auto first =
            std::lower_bound(table.byCode.begin(), table.byCode.end(), std::make_pair(key, -1));
        const auto inCountry = [key, &table](decltype(first) at) {
            return at != table.byCode.end() && (at->first & ~siteBits) == key;
        };
        if (key != 0 && inCountry(first)) {
            if (first->first == key || !inCountry(first + 1))
                return &table.rows[size_t(first->second)];
            return nullptr; // several sites and no default: the country alone
        }
    } else if (const TransmitterSite *site = find(country, siteCode)) {
        return site;
    }
    QString code = country.toString();
    if (!siteCode.isEmpty())
        code += QLatin1Char('-') + siteCode.toString();
    if (warnings)
        warnings->note(unknownSite, QStringView(code));
    else
        warnQuoted(unknownSite, code);
    return nullptr;
}

int count() {
    return int(sites().rows.size());
}

const TransmitterSite &at(int index) {
    return sites().rows.at(size_t(index));
}

} // namespace TransmitterSites
