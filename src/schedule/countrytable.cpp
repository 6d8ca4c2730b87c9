#include "countrytable.h"

#include <memory>

#include "codewarnings.h"
#include "logging.h"
#include "packedcode.h"

#include <QDebug>
#include <QFile>
#include <QTextStream>

#include <vector>

namespace {

struct Countries {
    PackedCodeIndex index{10};
    std::vector<QString> names;
    std::vector<QString> relays; // "relayed from " and the name, shared by the records
};

const char *const unknownCountry = "Unknown country code";

QString toText(QLatin1String code) {
    return QString(code);
}

QString toText(QStringView code) {
    return code.toString();
}

} // namespace

// Resources of a static library must be registered by name, outside every namespace.
static void registerCountryCodes() {
    Q_INIT_RESOURCE(countrycodes);
}

namespace {

const Countries &countries() {
    static const std::unique_ptr<const Countries> made = [] {
        registerCountryCodes();
        auto table = std::make_unique<Countries>();
        QFile file(QStringLiteral(":/schedule/country-codes.tsv"));
        if (!file.open(QIODevice::ReadOnly))
            qCritical() << "Cannot read the country codes:" << file.errorString();
        QTextStream stream(&file);
        stream.setCodec("UTF-8");
        QString line;
        while (stream.readLineInto(&line)) {
            if (line.startsWith(QLatin1Char('#')))
                continue;
            const int tab = line.indexOf(QLatin1Char('\t'));
            if (tab <= 0)
                continue;
            const quint32 key = packedCode(QStringView(line).left(tab));
            if (key == 0 || table->index.find(key) >= 0)
                continue;
            table->index.insert(key, int(table->names.size()));
            table->names.push_back(line.mid(tab + 1).trimmed());
            table->relays.push_back(QStringLiteral("relayed from ") + table->names.back());
        }
        return table;
    }();
    return *made;
}

template <typename Text> int countryRow(const Text &code) {
    return countries().index.find(packedCode(code));
}

template <typename Text> QString homeCountry(const Text &code, CodeWarnings *warnings) {
    if (code.isEmpty())
        return QString();
    const int row = countryRow(code);
    if (row >= 0)
        return countries().names[size_t(row)];
    if (warnings)
        warnings->note(unknownCountry, code);
    else
        warnQuoted(unknownCountry, toText(code));
    return toText(code);
}

template <typename Text> QString site(const Text &remark, CodeWarnings *warnings) {
    if (!remark.startsWith(QLatin1Char('/')))
        return toText(remark);
    const int dash = remark.indexOf(QLatin1Char('-'));
    const Text code = dash < 0 ? remark.mid(1) : remark.mid(1, dash - 1);
    if (code.isEmpty())
        return toText(remark);
    const int row = countryRow(code);
    QString text;
    if (row >= 0) {
        if (dash < 0)
            return countries().relays[size_t(row)];
        text = countries().relays[size_t(row)];
    } else {
        if (warnings)
            warnings->note(unknownCountry, code);
        else
            warnQuoted(unknownCountry, toText(code));
        text = QStringLiteral("relayed from ") + toText(code);
    }
    const Text siteCode = dash < 0 ? Text() : remark.mid(dash + 1);
    if (!siteCode.isEmpty())
        text += QStringLiteral(" (") + toText(siteCode) + QLatin1Char(')');
    return text;
}

} // namespace

const QString *countryName(QLatin1String code) {
    const int row = countryRow(code);
    return row < 0 ? nullptr : &countries().names[size_t(row)];
}

const QString *countryName(QStringView code) {
    const int row = countryRow(code);
    return row < 0 ? nullptr : &countries().names[size_t(row)];
}

QString homeCountryName(QLatin1String code, CodeWarnings *warnings) {
    return homeCountry(code, warnings);
}

QString homeCountryName(QStringView code, CodeWarnings *warnings) {
    return homeCountry(code, warnings);
}

QString transmitterSite(QLatin1String remark, CodeWarnings *warnings) {
    return site(remark, warnings);
}

QString transmitterSite(QStringView remark, CodeWarnings *warnings) {
    return site(remark, warnings);
}
