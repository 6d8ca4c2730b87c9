/*
 * Maps the schedule's English language names to the names their speakers use, so a search for
 * "deutsch" or "русский" can find a record listed as German or Russian. One table, built on first
 * use, holds each English name with its spellings, separated by spaces. of() turns a record's
 * whole language text into these spellings, and knows() tests a single name.
 */
#include "languageendonyms.h"

#include <QHash>
#include <QStringList>

namespace {

// By the language table's English names; the season's most frequent languages first. Native
// script first, then the Latin spellings listeners use.
const QHash<QString, QString> &table() {
    // Keys must equal the schedule's names exactly, slash and case included: "Spanish/Castellano"
    // is found, while "Spanish" or "french" find nothing.
    static const QHash<QString, QString> names = {
        {QStringLiteral("Mandarin"), QStringLiteral("普通话 中文 汉语 华语 putonghua zhongwen")},
        {QStringLiteral("English"), QStringLiteral("english")},
        {QStringLiteral("Spanish/Castellano"), QStringLiteral("español")},
        {QStringLiteral("French"), QStringLiteral("français")},
        {QStringLiteral("Russian"), QStringLiteral("русский russkiy")},
        {QStringLiteral("Korean"), QStringLiteral("한국어 조선말 hangugeo")},
        {QStringLiteral("Vietnamese"), QStringLiteral("tiếng việt")},
        {QStringLiteral("Japanese"), QStringLiteral("日本語 nihongo")},
        {QStringLiteral("Arabic"), QStringLiteral("العربية al-arabiya")},
        {QStringLiteral("Tibetan"), QStringLiteral("བོད་སྐད bod skad")},
        {QStringLiteral("German"), QStringLiteral("deutsch")},
        {QStringLiteral("Farsi"), QStringLiteral("فارسی parsi persian")},
        {QStringLiteral("Norwegian"), QStringLiteral("norsk")},
        {QStringLiteral("Portuguese"), QStringLiteral("português")},
        {QStringLiteral("Dari"), QStringLiteral("دری")},
        {QStringLiteral("Pashto"), QStringLiteral("پښتو pakhto")},
        {QStringLiteral("Cantonese"), QStringLiteral("廣東話 粵語 gwongdungwaa")},
        {QStringLiteral("Uighur"), QStringLiteral("ئۇيغۇرچە uyghurche")},
        {QStringLiteral("Haussa"), QStringLiteral("hausa")},
        {QStringLiteral("Amoy"), QStringLiteral("閩南語 minnan hokkien")},
        {QStringLiteral("Mongolian"), QStringLiteral("монгол mongol")},
        {QStringLiteral("Italian"), QStringLiteral("italiano")},
        {QStringLiteral("Thai"), QStringLiteral("ภาษาไทย")},
        {QStringLiteral("Romanian"), QStringLiteral("română")},
        {QStringLiteral("Hindi"), QStringLiteral("हिन्दी")},
        {QStringLiteral("Burmese"), QStringLiteral("မြန်မာ myanmar")},
        {QStringLiteral("Hakka"), QStringLiteral("客家話 hakka")},
        {QStringLiteral("Turkish"), QStringLiteral("türkçe")},
        {QStringLiteral("Indonesian"), QStringLiteral("bahasa indonesia")},
        {QStringLiteral("Urdu"), QStringLiteral("اردو")},
        {QStringLiteral("Kazakh"), QStringLiteral("қазақша qazaqsha")},
        {QStringLiteral("Bengali/Bangla"), QStringLiteral("বাংলা")},
        {QStringLiteral("Somali"), QStringLiteral("soomaali")},
        {QStringLiteral("Khmer"), QStringLiteral("ខ្មែរ")},
        {QStringLiteral("Swahili/Kisuaheli"), QStringLiteral("kiswahili")},
        {QStringLiteral("Ukrainian"), QStringLiteral("українська ukrainska")},
        {QStringLiteral("Amharic"), QStringLiteral("አማርኛ amarinya")},
        {QStringLiteral("Oromo"), QStringLiteral("afaan oromoo")},
        {QStringLiteral("Tamil"), QStringLiteral("தமிழ்")},
        {QStringLiteral("Dutch"), QStringLiteral("nederlands")},
        {QStringLiteral("Tigrinya/Tigray"), QStringLiteral("ትግርኛ")},
        {QStringLiteral("Quechua"), QStringLiteral("runa simi")},
        {QStringLiteral("Esperanto"), QStringLiteral("esperanto")},
        {QStringLiteral("Nepali/Lhotshampa"), QStringLiteral("नेपाली")},
        {QStringLiteral("Lao"), QStringLiteral("ພາສາລາວ")},
        {QStringLiteral("Tagalog"), QStringLiteral("wikang tagalog filipino")},
        {QStringLiteral("Greek"), QStringLiteral("ελληνικά ellinika")},
        {QStringLiteral("Bulgarian"), QStringLiteral("български balgarski")},
        {QStringLiteral("Armenian"), QStringLiteral("հայերեն hayeren")},
        {QStringLiteral("Serbian"), QStringLiteral("српски srpski")},
        {QStringLiteral("Finnish"), QStringLiteral("suomi")},
        {QStringLiteral("Creole"), QStringLiteral("kreyòl")},
        {QStringLiteral("Tajik"), QStringLiteral("тоҷикӣ tojiki")},
        {QStringLiteral("Croatian/Hrvatski"), QStringLiteral("hrvatski")},
        {QStringLiteral("Polish"), QStringLiteral("polski")},
        {QStringLiteral("Albanian"), QStringLiteral("shqip")},
        {QStringLiteral("Hungarian"), QStringLiteral("magyar")},
        {QStringLiteral("Malay"), QStringLiteral("bahasa melayu")},
        {QStringLiteral("Kurdish"), QStringLiteral("kurdî کوردی")},
        {QStringLiteral("Azeri/Azerbaijani"), QStringLiteral("azərbaycanca")},
        {QStringLiteral("Czech"), QStringLiteral("čeština")},
        {QStringLiteral("Byelorussian"), QStringLiteral("беларуская belaruskaya")},
        {QStringLiteral("Hebrew"), QStringLiteral("עברית ivrit")},
        {QStringLiteral("Swedish"), QStringLiteral("svenska")},
    };
    // A reference to the one static table, so no call copies or rebuilds the hash.
    return names;
}

} // namespace

namespace LanguageEndonyms {

// Looks the whole text up first, then each part. For example, "French, English" is no key, so it
// splits into "French" and "English", giving "français\nenglish". Unknown parts are dropped, so
// "Klingon, French" gives "français". When no part is known, the join of an empty list gives an
// empty text.
QString of(const QString &languages) {
    // An empty language text returns at once, without touching the table.
    if (languages.isEmpty())
        return QString();
    // Most records name one language: no splitting for them.
    const auto alone = table().constFind(languages);
    // Only a text that is one whole key ends here, with no split and no list built.
    if (alone != table().cend())
        return *alone;
    QStringList found;
    // The separator is exactly comma and space, so "French,English" stays one part that matches no
    // key.
    for (const QString &language : languages.split(QStringLiteral(", "))) {
        const auto known = table().constFind(language);
        // A language named twice adds its spellings twice.
        if (known != table().cend())
            found << *known;
    }
    // Line breaks keep the languages apart, while spaces separate one language's spellings.
    return found.join(QLatin1Char('\n'));
}

// Matches only a whole single name: "French, English" is not known here, even though of() gives
// text for it.
bool knows(const QString &language) {
    return table().contains(language);
}

} // namespace LanguageEndonyms
