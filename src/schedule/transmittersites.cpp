#include "transmittersites.h"

#include "codewarnings.h"
#include "countrytable.h"
#include "logging.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QTextStream>

#include <memory>
#include <vector>

// Resources of a static library must be registered by name, outside every namespace.
static void registerTransmitterSites() {
    Q_INIT_RESOURCE(transmittersites);
}

namespace {

const char *const unknownSite = "Unknown transmitter site";

struct Sites {
    std::vector<TransmitterSite> rows;
    // "ABC\tx" to its row. The codes are told apart by case ("L" and "l" differ).
    QHash<QString, int> byCode;
    // A country's only site or its undesignated one; -1 where several sites leave it open.
    QHash<QString, int> byCountry;
};

QString keyOf(QStringView country, QStringView site) {
    QString key;
    key.reserve(country.size() + 1 + site.size());
    key.append(country);
    key.append(QLatin1Char('\t'));
    key.append(site);
    return key;
}

double coordinate(QStringView text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : std::nan("");
}

const Sites &sites() {
    static const std::unique_ptr<const Sites> made = [] {
        registerTransmitterSites();
        auto table = std::make_unique<Sites>();
        QFile file(QStringLiteral(":/schedule/transmitter-sites.tsv"));
        if (!file.open(QIODevice::ReadOnly))
            qCritical() << "Cannot read the transmitter sites:" << file.errorString();
        QTextStream stream(&file);
        stream.setCodec("UTF-8");
        QString line;
        stream.readLineInto(&line); // the heading
        QHash<QString, int> sitesOfCountry;
        while (stream.readLineInto(&line)) {
            const QVector<QStringRef> parts = line.splitRef(QLatin1Char('\t'));
            if (parts.size() < 5 || parts[0].isEmpty() || parts[2].trimmed().isEmpty())
                continue;
            TransmitterSite site;
            site.countryCode = parts[0].toString();
            site.code = parts[1].toString();
            site.name = parts[2].trimmed().toString();
            site.latitude = coordinate(parts[3]);
            site.longitude = coordinate(parts[4]);
            // The list names a few codes twice; the first stands, as the reader of the
            // printed list would take it.
            const QString key = keyOf(site.countryCode, site.code);
            if (table->byCode.contains(key))
                continue;
            const int row = int(table->rows.size());
            site.index = row;
            table->byCode.insert(key, row);
            ++sitesOfCountry[site.countryCode];
            if (site.code.isEmpty())
                table->byCountry.insert(site.countryCode, row);
            else if (!table->byCountry.contains(site.countryCode))
                table->byCountry.insert(site.countryCode, row);
            table->rows.push_back(std::move(site));
        }
        // A country of several sites has a default only when one of them is undesignated.
        for (auto it = table->byCountry.begin(); it != table->byCountry.end(); ++it) {
            if (!table->rows[size_t(it.value())].code.isEmpty() && sitesOfCountry[it.key()] > 1)
                it.value() = -1;
        }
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
    const Sites &table = sites();
    const int row = table.byCode.value(keyOf(countryCode, siteCode), -1);
    return row < 0 ? nullptr : &table.rows[size_t(row)];
}

const TransmitterSite *resolve(QStringView homeCountryCode, QStringView relayCountryCode,
                               QStringView siteCode, CodeWarnings *warnings) {
    const QStringView country = relayCountryCode.isEmpty() ? homeCountryCode : relayCountryCode;
    if (country.isEmpty() || (relayCountryCode.isEmpty() && siteCode.isEmpty()))
        return nullptr;
    const Sites &table = sites();
    if (siteCode.isEmpty()) {
        const auto found = table.byCountry.constFind(country.toString());
        if (found != table.byCountry.cend())
            return found.value() < 0 ? nullptr : &table.rows[size_t(found.value())];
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
