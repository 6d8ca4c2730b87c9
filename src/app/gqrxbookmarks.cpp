/*
 * Turns station records into the text of a Gqrx bookmarks file: write emits the tag section and a
 * column heading, then one AM row per distinct frequency and name, each name passed through field
 * first so that it can neither split a row nor end a line.
 */
#include "gqrxbookmarks.h"

#include <QSet>

QByteArray GqrxBookmarks::write(const QList<StationRecord> &records) {
    QByteArray out;
    out += "# Tag name          ;  color\n";
    out += QStringLiteral("%1; #1f78b4\n").arg(QLatin1String(tag), -20).toUtf8();
    out += "\n";
    out += "# Frequency ;  Name                     ; Modulation          ;  Bandwidth; Tags\n";
    QSet<QString> written;
    for (const StationRecord &record : records) {
        // Rounded to whole hertz: 5975.0 kHz gives 5975000.
        const qint64 hertz = qRound64(record.frequencyKhz * 1000);
        const QString name = field(record.name);
        const QString key = QString::number(hertz) + QLatin1Char(';') + name;
        // Rows without a positive frequency are dropped. The key uses the cleaned name, so two
        // names that differ only by ';' or control characters become one bookmark.
        if (hertz <= 0 || written.contains(key))
            continue;
        written.insert(key);
        out += QStringLiteral("%1; %2; %3; %4; %5\n")
                   .arg(hertz, 12)
                   .arg(name, -25)
                   .arg(QStringLiteral("AM"), -20)
                   .arg(bandwidthHz, 10)
                   .arg(QLatin1String(tag))
                   .toUtf8();
    }
    return out;
}

QString GqrxBookmarks::field(const QString &text) {
    QString clean = text;
    clean.replace(QLatin1Char(';'), QLatin1Char(','));
    for (QChar &c : clean) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    }
    return clean.simplified();
}
