<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Copyright © VOSTREL </source>
        <translation>Copyright © VOSTREL </translation>
    </message>
    <message>
        <source>Schedule data: the EiBi shortwave schedules</source>
        <translation>Sendeplandaten: die EiBi-Kurzwellen­sendepläne</translation>
    </message>
    <message>
        <source>Schedule %1, downloaded %2, %3 entries</source>
        <translation>Sendeplan %1, heruntergeladen %2, %3 Einträge</translation>
    </message>
    <message>
        <source>No schedule downloaded yet</source>
        <translation>Noch kein Sendeplan heruntergeladen</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
</context>
<context>
    <name>BookmarkExport</name>
    <message>
        <source>Give a file name to save the bookmarks to.</source>
        <translation>Geben Sie einen Dateinamen für die Lesezeichen an.</translation>
    </message>
    <message>
        <source>%1 exists already: choose another name.</source>
        <translation>%1 gibt es schon: Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Saved as Gqrx bookmarks to %1, rows: %2</source>
        <translation>Als Gqrx-Lesezeichen in %1 gespeichert, Zeilen: %2</translation>
    </message>
</context>
<context>
    <name>BookmarksSave</name>
    <message>
        <source>Save the list as shown as Gqrx bookmarks (its bookmarks.csv format)</source>
        <translation>Die angezeigte Liste als Gqrx-Lesezeichen speichern (im Format seiner bookmarks.csv)</translation>
    </message>
    <message>
        <source>File to save to</source>
        <translation>Zieldatei</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>Busy</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 received</source>
        <translation>%1 empfangen</translation>
    </message>
    <message>
        <source>Downloading the schedule</source>
        <translation>Der Sendeplan wird heruntergeladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CalendarExport</name>
    <message>
        <source>Language: %1</source>
        <translation>Sprache: %1</translation>
    </message>
    <message>
        <source>Target: %1</source>
        <translation>Zielgebiet: %1</translation>
    </message>
    <message>
        <source>Site: %1</source>
        <translation>Standort: %1</translation>
    </message>
    <message>
        <source>Country: %1</source>
        <translation>Land: %1</translation>
    </message>
    <message>
        <source>%1 kHz %2 (%3)</source>
        <translation>%1 kHz %2 (%3)</translation>
    </message>
</context>
<context>
    <name>CalendarSave</name>
    <message>
        <source>Save the next 7 days of %1 as a calendar file (.ics)</source>
        <translation>Die nächsten 7 Tage von %1 als Kalenderdatei (.ics) speichern</translation>
    </message>
    <message>
        <source>File to save to</source>
        <translation>Zieldatei</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>CloseToTray</name>
    <message>
        <source>Show Kelvara</source>
        <translation>Kelvara anzeigen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Kelvara</source>
        <translation>Kelvara</translation>
    </message>
    <message>
        <source>Kelvara keeps running in the tray to give reminders. Quit it from there.</source>
        <translation>Kelvara läuft im Infobereich weiter, um an Sendungen zu erinnern. Beenden Sie es dort.</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Update Database</source>
        <translation>Sendeplan aktualisieren</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Neu einlesen</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>World map</source>
        <translation>Weltkarte</translation>
    </message>
    <message>
        <source>Export list as Gqrx bookmarks…</source>
        <translation>Liste als Gqrx-Lesezeichen exportieren…</translation>
    </message>
</context>
<context>
    <name>DialogTheme</name>
    <message>
        <source>Theme</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
</context>
<context>
    <name>ErrorMessage</name>
    <message>
        <source>Oops, something went wrong!</source>
        <translation>Hoppla, da ist etwas schiefgegangen!</translation>
    </message>
</context>
<context>
    <name>Favourites</name>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>On the air, %1 kHz</source>
        <translation>Auf Sendung, %1 kHz</translation>
    </message>
    <message>
        <source>%1 on %2 kHz</source>
        <translation>%1 auf %2 kHz</translation>
    </message>
    <message>
        <source>Tune</source>
        <translation>Abstimmen</translation>
    </message>
    <message>
        <source>No favourites yet: star a station on the list or on its page.</source>
        <translation>Noch keine Favoriten: einen Sender in der Liste oder auf seiner Seite mit dem Stern markieren.</translation>
    </message>
    <message>
        <source>Nothing of your favourites is on the air now or within a day.</source>
        <translation>Von Ihren Favoriten ist jetzt und innerhalb eines Tages nichts auf Sendung.</translation>
    </message>
</context>
<context>
    <name>FavouritesModel</name>
    <message>
        <source>tomorrow %1</source>
        <translation>morgen %1</translation>
    </message>
</context>
<context>
    <name>LaterRow</name>
    <message>
        <source>%1 %2 · %3 kHz · %4</source>
        <extracomment>When a transmission begins, and where: &quot;Sat 12 Dec 13:00 · 1386 kHz · Polskie Radio&quot;.</extracomment>
        <translation>%1 %2 · %3 kHz · %4</translation>
    </message>
</context>
<context>
    <name>ListenerPlace</name>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>E</source>
        <translation>O</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>NW</translation>
    </message>
    <message>
        <source>Type a locator such as JO62qm, or a latitude and longitude in degrees such as 52.52, 13.41.</source>
        <translation>Geben Sie einen Locator wie JO62qm ein oder Breite und Länge in Grad wie 52.52, 13.41.</translation>
    </message>
    <message>
        <source>A locator has 4 or 6 characters, such as JO62 or JO62qm.</source>
        <translation>Ein Locator hat 4 oder 6 Zeichen, etwa JO62 oder JO62qm.</translation>
    </message>
    <message>
        <source>A locator begins with two letters from A to R.</source>
        <translation>Ein Locator beginnt mit zwei Buchstaben von A bis R.</translation>
    </message>
    <message>
        <source>The third and fourth characters of a locator are digits.</source>
        <translation>Das dritte und vierte Zeichen eines Locators sind Ziffern.</translation>
    </message>
    <message>
        <source>The fifth and sixth characters of a locator are letters from A to X.</source>
        <translation>Das fünfte und sechste Zeichen eines Locators sind Buchstaben von A bis X.</translation>
    </message>
    <message>
        <source>The latitude lies between -90 and 90 degrees.</source>
        <translation>Die Breite liegt zwischen -90 und 90 Grad.</translation>
    </message>
    <message>
        <source>The longitude lies between -180 and 180 degrees.</source>
        <translation>Die Länge liegt zwischen -180 und 180 Grad.</translation>
    </message>
    <message>
        <source>%1 mi</source>
        <translation>%1 mi</translation>
    </message>
    <message>
        <source>%1 km</source>
        <translation>%1 km</translation>
    </message>
    <message>
        <source>%1, %2° %3</source>
        <translation>%1, %2° %3</translation>
    </message>
</context>
<context>
    <name>MapView</name>
    <message>
        <source>%1 kHz  %2  %3  %4</source>
        <translation>%1 kHz  %2  %3  %4</translation>
    </message>
</context>
<context>
    <name>MinuteClock</name>
    <message>
        <source>%1 %2, %3 UTC — not live</source>
        <extracomment>A chosen time shown instead of the live one: &quot;Sat 12 Dec, 18:00 UTC — not live&quot;.</extracomment>
        <translation>%1 %2, %3 UTC — nicht live</translation>
    </message>
    <message>
        <source>%1 local</source>
        <extracomment>A time on the listener&apos;s own clock, beside UTC: &quot;15:05 local&quot;, &quot;Sun 01:05 local&quot;.</extracomment>
        <translation>%1 Ortszeit</translation>
    </message>
    <message>
        <source>%1 %2, %3 local</source>
        <extracomment>The chosen time on the listener&apos;s own clock, under the badge: &quot;Sat 12 Dec, 19:00 local&quot;.</extracomment>
        <translation>%1 %2, %3 Ortszeit</translation>
    </message>
</context>
<context>
    <name>ModelStations</name>
    <message>
        <source>Current time: %1 UTC
Stations: %2
Scan time: %3 ms</source>
        <translation>Uhrzeit: %1 UTC
Sender: %2
Suchdauer: %3 ms</translation>
    </message>
</context>
<context>
    <name>NewVersionMessage</name>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>New updates are available. Start the update?</source>
        <translation>Eine neue Version ist verfügbar. Jetzt aktualisieren?</translation>
    </message>
</context>
<context>
    <name>NoUpdatesMessage</name>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>No updates available. You are already using the latest version.</source>
        <translation>Keine Aktualisierung verfügbar. Sie verwenden bereits die neueste Version.</translation>
    </message>
</context>
<context>
    <name>OnAirLister</name>
    <message>
        <source>it does not start with the data set&apos;s header line</source>
        <translation>er beginnt nicht mit der Kopfzeile des Datensatzes</translation>
    </message>
    <message>
        <source>a line is longer than %1 bytes</source>
        <translation>eine Zeile ist länger als %1 Bytes</translation>
    </message>
    <message>
        <source>its lines are not the data set&apos;s</source>
        <translation>seine Zeilen sind nicht die des Datensatzes</translation>
    </message>
    <message>
        <source>Kelvara&apos;s stored schedule: %1</source>
        <translation>Der gespeicherte Sendeplan von Kelvara: %1</translation>
    </message>
    <message>
        <source>The schedule to read (default: Kelvara&apos;s stored schedule).</source>
        <translation>Der zu lesende Sendeplan (Standard: der gespeicherte Sendeplan von Kelvara).</translation>
    </message>
    <message>
        <source>Print a JSON array of objects instead.</source>
        <translation>Stattdessen ein JSON-Array von Objekten ausgeben.</translation>
    </message>
    <message>
        <source>Only transmissions that match, as the application&apos;s search does: words in the station, language, target or country, without regard to case or accents; a number is a frequency in kHz (7780), or in MHz with a decimal point (7.78), found within 5 kHz.</source>
        <translation>Nur passende Sendungen, wie die Suche der Anwendung sie findet: Wörter im Sender, in der Sprache, im Zielgebiet oder im Land, ohne Rücksicht auf Groß- und Kleinschreibung oder Akzente; eine Zahl ist eine Frequenz in kHz (7780) oder, mit Dezimalpunkt, in MHz (7.78), gefunden auf 5 kHz genau.</translation>
    </message>
    <message>
        <source>Include utility stations and the transmissions outside the broadcast bands, under &quot;Other&quot;.</source>
        <translation>Auch Funkdienste und die Sendungen außerhalb der Rundfunkbänder aufführen, unter „Andere“.</translation>
    </message>
    <message>
        <source>Every transmission of the UTC day (of --at, or today) instead of those on the air, one row per part of the day: a transmission across midnight gives two. Two columns first: from and to (UTC). Best with --station.</source>
        <translation>Jede Sendung des UTC-Tages (von --at, sonst von heute) statt der laufenden, eine Zeile je Teil des Tages: eine Sendung über Mitternacht ergibt zwei. Zuerst zwei Spalten: from und to (von und bis, UTC). Am besten mit --station.</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>cannot read --at &quot;%1&quot;: give a UTC instant as &quot;YYYY-MM-DD HH:MM&quot;</source>
        <translation>--at „%1“ ist nicht lesbar: einen Zeitpunkt in UTC als &quot;YYYY-MM-DD HH:MM&quot; angeben</translation>
    </message>
    <message>
        <source>there is no schedule at %1 (Kelvara downloads one; or name a file with --file)</source>
        <translation>unter %1 liegt kein Sendeplan (Kelvara lädt einen herunter; oder mit --file eine Datei nennen)</translation>
    </message>
    <message>
        <source>%1 is not a schedule: %2</source>
        <translation>%1 ist kein Sendeplan: %2</translation>
    </message>
    <message>
        <source>path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>instant</source>
        <translation>Zeitpunkt</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Lists the shortwave transmissions on the air from the EiBi schedule that Kelvara keeps, grouped by band as the application shows them. By default one tab-separated line per transmission, after a header line naming the columns: band, frequency (kHz), time (UTC), station, language, target, country (with the relay&apos;s site), the transmitter&apos;s site.</source>
        <translation>Listet die Kurzwellensendungen, die gerade laufen, aus dem EiBi-Sendeplan, den Kelvara aufbewahrt, nach Bändern geordnet wie in der Anwendung. Standardmäßig eine durch Tabulatoren getrennte Zeile je Sendung, nach einer Kopfzeile mit den Namen der Spalten: band (Band), frequency (Frequenz in kHz), time (Zeit, UTC), station (Sender), language (Sprache), target (Zielgebiet), country (Land, mit dem Standort einer Relaisstation), site (Senderstandort).</translation>
    </message>
    <message>
        <source>Where you listen: a Maidenhead locator (JO62qm) or latitude,longitude in degrees (52.52,13.41). Adds two columns: the distance to the transmitter&apos;s site in kilometres and the bearing to it in degrees.</source>
        <translation>Wo Sie hören: ein Maidenhead-Locator (JO62qm) oder Breite,Länge in Grad (52.52,13.41). Fügt zwei Spalten hinzu: die Entfernung zum Senderstandort in Kilometern und die Richtung dorthin in Grad.</translation>
    </message>
    <message>
        <source>place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>The UTC instant, as &quot;YYYY-MM-DD HH:MM&quot; or &quot;YYYY-MM-DD HH:MM:SS&quot; (default: now); with --day a date alone, &quot;YYYY-MM-DD&quot;, will do.</source>
        <translation>Der Zeitpunkt in UTC, als &quot;YYYY-MM-DD HH:MM&quot; oder &quot;YYYY-MM-DD HH:MM:SS&quot; (Standard: jetzt); mit --day genügt ein Datum allein, &quot;YYYY-MM-DD&quot;.</translation>
    </message>
    <message>
        <source>Only this station&apos;s transmissions: its whole name without regard to case (&quot;bbc&quot;), or else every station whose name holds it.</source>
        <translation>Nur die Sendungen dieses Senders: sein ganzer Name ohne Rücksicht auf Groß- und Kleinschreibung („bbc“), sonst jeder Sender, dessen Name ihn enthält.</translation>
    </message>
    <message>
        <source>Only transmissions within 5 kHz of this frequency, in any band: kHz (1386, &quot;1386 kHz&quot;) or MHz (9.42). With --day, the frequency&apos;s day.</source>
        <translation>Nur Sendungen bis 5 kHz um diese Frequenz, in jedem Band: kHz (1386, „1386 kHz“) oder MHz (9.42). Mit --day der Tag der Frequenz.</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>The next N transmissions that start after --at (or now), within 24 hours, earliest first; the column start (UTC) comes first.</source>
        <translation>Die nächsten N Sendungen, die nach --at (oder jetzt) beginnen, innerhalb von 24 Stunden, die früheste zuerst; die Spalte start (UTC) steht vorn.</translation>
    </message>
    <message>
        <source>cannot read --from &quot;%1&quot;: give a Maidenhead locator of 4 or 6 characters (JO62qm) or latitude,longitude in degrees (52.52,13.41)</source>
        <translation>--from „%1“ ist nicht lesbar: einen Maidenhead-Locator mit 4 oder 6 Zeichen (JO62qm) oder Breite,Länge in Grad (52.52,13.41) angeben</translation>
    </message>
    <message>
        <source>no station in %1 matches &quot;%2&quot;</source>
        <translation>kein Sender in %1 passt zu „%2“</translation>
    </message>
    <message>
        <source>cannot read --frequency &quot;%1&quot;: give it in kHz (1386) or MHz (9.42)</source>
        <translation>--frequency „%1“ ist nicht lesbar: in kHz (1386) oder MHz (9.42) angeben</translation>
    </message>
    <message>
        <source>cannot read --next &quot;%1&quot;: give how many, 1 or more</source>
        <translation>--next „%1“ ist nicht lesbar: angeben, wie viele, 1 oder mehr</translation>
    </message>
</context>
<context>
    <name>OnTheAir</name>
    <message>
        <source>On the air</source>
        <translation>Auf Sendung</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Search by station, language, country or frequency (Ctrl+F)</source>
        <translation>Nach Sender, Sprache, Land oder Frequenz suchen (Strg+F)</translation>
    </message>
    <message>
        <source>Station, language, country, or kHz / MHz</source>
        <translation>Sender, Sprache, Land oder kHz / MHz</translation>
    </message>
    <message>
        <source>Close the search</source>
        <translation>Suche schließen</translation>
    </message>
    <message>
        <source>Close the search (Esc)</source>
        <translation>Suche schließen (Esc)</translation>
    </message>
    <message>
        <source>kHz</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Zielgebiet</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>Zeit (UTC)</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Nothing on the air now matches “%1”.</source>
        <translation>Zu „%1“ ist gerade nichts auf Sendung.</translation>
    </message>
    <message>
        <source>Schedule %1 — couldn&apos;t update, showing the stored one</source>
        <translation>Sendeplan %1 – Aktualisierung fehlgeschlagen, der gespeicherte wird gezeigt</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Kelvara lists what is on the air from the EiBi shortwave schedule, which it keeps on this computer. There is no schedule here yet.</source>
        <translation>Kelvara zeigt, was laut dem EiBi-Kurzwellensendeplan gerade gesendet wird; den Sendeplan speichert es auf diesem Computer. Hier ist noch kein Sendeplan vorhanden.</translation>
    </message>
    <message>
        <source>Download schedule</source>
        <translation>Sendeplan herunterladen</translation>
    </message>
    <message>
        <source>Couldn&apos;t update the schedule, showing the stored one</source>
        <translation>Aktualisierung fehlgeschlagen, der gespeicherte Sendeplan wird gezeigt</translation>
    </message>
    <message>
        <source>Choose the time shown</source>
        <translation>Angezeigte Zeit wählen</translation>
    </message>
    <message>
        <source>Choose the time shown (Ctrl+Left, Ctrl+Right: 15 min; Ctrl+Up, Ctrl+Down: 1 h; Ctrl+Home: now)</source>
        <translation>Angezeigte Zeit wählen (Strg+Links, Strg+Rechts: 15 min; Strg+Hoch, Strg+Runter: 1 h; Strg+Pos1: jetzt)</translation>
    </message>
    <message>
        <source>Nothing on the air at %1 matches “%2”.</source>
        <translation>Um %1 ist nichts auf Sendung, das zu „%2“ passt.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Its day</source>
        <translation>Sein Tag</translation>
    </message>
    <message>
        <source>The day on %1 kHz</source>
        <translation>Der Tag auf %1 kHz</translation>
    </message>
    <message>
        <source>Every transmission within 5 kHz of %1 kHz over the day</source>
        <translation>Alle Sendungen bis 5 kHz um %1 kHz über den Tag</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Entfernung</translation>
    </message>
    <message>
        <source>Follow the receiver</source>
        <translation>Dem Empfänger folgen</translation>
    </message>
    <message>
        <source>Follow the receiver: show what is on the air where it is tuned</source>
        <translation>Dem Empfänger folgen: zeigen, was auf seiner Frequenz gesendet wird</translation>
    </message>
    <message>
        <source>Receiver not connected</source>
        <translation>Empfänger nicht verbunden</translation>
    </message>
    <message>
        <source>Following %1</source>
        <translation>Folgt %1</translation>
    </message>
    <message>
        <source>Receiver: %1</source>
        <translation>Empfänger: %1</translation>
    </message>
    <message>
        <source>Nothing on the air now within 5 kHz of %1.</source>
        <translation>Derzeit wird nichts innerhalb von 5 kHz um %1 gesendet.</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Favourites: what of your starred stations is on the air and comes next</source>
        <translation>Favoriten: was von Ihren markierten Sendern auf Sendung ist und als Nächstes kommt</translation>
    </message>
</context>
<context>
    <name>PageHeader</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Back (Esc)</source>
        <translation>Zurück (Esc)</translation>
    </message>
</context>
<context>
    <name>ReceiverSettings</name>
    <message>
        <source>Tune a receiver (Hamlib rigctl, Gqrx, SDR programs)</source>
        <translation>Einen Empfänger abstimmen (Hamlib rigctl, Gqrx, SDR-Programme)</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>AM, broadcast passband</source>
        <translation>AM, Rundfunk-Bandbreite</translation>
    </message>
    <message>
        <source>Keep the receiver&apos;s mode</source>
        <translation>Betriebsart des Empfängers beibehalten</translation>
    </message>
</context>
<context>
    <name>ReminderSettings</name>
    <message>
        <source>Remind me, minutes before a start</source>
        <translation>Erinnern, Minuten vor einem Beginn</translation>
    </message>
    <message>
        <source>Of each start of a starred station, and of transmissions marked with the bell on a station&apos;s page. Sent as desktop notifications, with a Tune action when a receiver is set; shown in the window when the desktop has no notification service.</source>
        <translation>An jeden Beginn eines Sender-Favoriten und an die Sendungen, die auf der Seite eines Senders mit der Glocke markiert sind. Als Desktop-Benachrichtigung, mit der Aktion „Abstimmen“, wenn ein Empfänger eingerichtet ist; im Fenster, wenn der Desktop keinen Benachrichtigungsdienst hat.</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>%1 at %2 UTC</source>
        <extracomment>A reminder&apos;s title: the station and when it begins, &quot;Example Radio at 23:00 UTC&quot;.</extracomment>
        <translation>%1 um %2 UTC</translation>
    </message>
    <message>
        <source>%1 kHz · %2 · to %3</source>
        <extracomment>A reminder&apos;s text: frequency, language and target area, &quot;9420 kHz · Greek · to Europe&quot;.</extracomment>
        <translation>%1 kHz · %2 · nach %3</translation>
    </message>
    <message>
        <source>It does not begin within a day: no reminder was set</source>
        <translation>Sie beginnt nicht innerhalb eines Tages: keine Erinnerung gesetzt</translation>
    </message>
    <message>
        <source>Reminder: %1</source>
        <extracomment>An in-window reminder when the desktop has no notification service.</extracomment>
        <translation>Erinnerung: %1</translation>
    </message>
    <message>
        <source>Tune</source>
        <translation>Abstimmen</translation>
    </message>
    <message>
        <source>and %1 more frequencies</source>
        <extracomment>Below the first frequencies of a reminder: how many more begin at the same time.</extracomment>
        <translation>und %1 weitere Frequenzen</translation>
    </message>
</context>
<context>
    <name>RigControl</name>
    <message>
        <source>Receiver at %1 did not answer</source>
        <translation>Empfänger unter %1 hat nicht geantwortet</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>No receiver is set up: turn it on in the settings</source>
        <translation>Kein Empfänger eingerichtet: in den Einstellungen einschalten</translation>
    </message>
    <message>
        <source>No frequency to tune to</source>
        <translation>Keine Frequenz zum Abstimmen</translation>
    </message>
    <message>
        <source>the frequency %1 kHz</source>
        <translation>die Frequenz %1 kHz</translation>
    </message>
    <message>
        <source>the mode %1</source>
        <translation>die Betriebsart %1</translation>
    </message>
    <message>
        <source>Receiver at %1 gave an answer that is not rigctl</source>
        <translation>Empfänger unter %1 antwortete nicht im rigctl-Protokoll</translation>
    </message>
    <message>
        <source>Receiver at %1 refused %2 (error %3)</source>
        <translation>Empfänger unter %1 lehnte %2 ab (Fehler %3)</translation>
    </message>
    <message>
        <source>the reading of the frequency</source>
        <translation>das Lesen der Frequenz</translation>
    </message>
    <message>
        <source>Receiver at %1 refused the connection</source>
        <translation>Empfänger unter %1 hat die Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>Receiver at %1: no such host</source>
        <translation>Empfänger unter %1: Rechner nicht gefunden</translation>
    </message>
    <message>
        <source>Receiver at %1 closed the connection</source>
        <translation>Empfänger unter %1 hat die Verbindung beendet</translation>
    </message>
    <message>
        <source>Receiver at %1: %2</source>
        <translation>Empfänger unter %1: %2</translation>
    </message>
    <message>
        <source>the reading of the mode</source>
        <translation>das Lesen der Betriebsart</translation>
    </message>
</context>
<context>
    <name>ScrollbarBands</name>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
</context>
<context>
    <name>SettingsActivity</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>Interface scale</source>
        <translation>Skalierung der Oberfläche</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Include utility stations and transmissions outside the broadcast bands</source>
        <translation>Funkdienste und Sendungen außerhalb der Bänder des Rundfunks einbeziehen</translation>
    </message>
    <message>
        <source>Your place</source>
        <translation>Ihr Standort</translation>
    </message>
    <message>
        <source>Latitude %1°, longitude %2°. Distances are measured from here.</source>
        <translation>Breite %1°, Länge %2°. Entfernungen werden von hier gemessen.</translation>
    </message>
    <message>
        <source>Without a place, no distances are shown. Nothing is looked up over the network.</source>
        <translation>Ohne Standort werden keine Entfernungen gezeigt. Nichts wird über das Netz nachgeschlagen.</translation>
    </message>
    <message>
        <source>Distances in miles</source>
        <translation>Entfernungen in Meilen</translation>
    </message>
    <message>
        <source>e.g. JO62qm</source>
        <translation>z. B. JO62qm</translation>
    </message>
    <message>
        <source>Show local time beside UTC</source>
        <translation>Ortszeit neben UTC anzeigen</translation>
    </message>
    <message>
        <source>Keep running in the tray when closed</source>
        <translation>Beim Schließen im Infobereich weiterlaufen</translation>
    </message>
</context>
<context>
    <name>Station</name>
    <message>
        <source>%1 kHz, its day</source>
        <translation>%1 kHz, der Tag</translation>
    </message>
    <message>
        <source>Remove from favourites</source>
        <translation>Aus den Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Zu den Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Save week as calendar…</source>
        <translation>Woche als Kalender speichern…</translation>
    </message>
    <message>
        <source>Calendar…</source>
        <translation>Kalender…</translation>
    </message>
</context>
<context>
    <name>StationCalendar</name>
    <message>
        <source>Give a file name to save the week to.</source>
        <translation>Geben Sie einen Dateinamen für die Woche an.</translation>
    </message>
    <message>
        <source>The schedule could not be read: %1</source>
        <translation>Der Sendeplan konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Saved to %1, transmissions: %2</source>
        <translation>In %1 gespeichert, Sendungen: %2</translation>
    </message>
</context>
<context>
    <name>StationDay</name>
    <message>
        <source>Today (UTC), %1</source>
        <translation>Heute (UTC), %1</translation>
    </message>
    <message>
        <source>Tomorrow (UTC), %1</source>
        <translation>Morgen (UTC), %1</translation>
    </message>
    <message>
        <source>%1 (UTC)</source>
        <translation>%1 (UTC)</translation>
    </message>
</context>
<context>
    <name>StationDayPlot</name>
    <message>
        <source>%1 kHz, %2 UTC
%3, to %4</source>
        <translation>%1 kHz, %2 UTC
%3, Zielgebiet %4</translation>
    </message>
    <message>
        <source>%1
%2 kHz, %3 UTC
%4, to %5</source>
        <translation>%1
%2 kHz, %3 UTC
%4, Zielgebiet %5</translation>
    </message>
</context>
<context>
    <name>StationPageModel</name>
    <message>
        <source>The schedule cannot be read: %1</source>
        <translation>Der Sendeplan lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>No transmissions today or in the next seven days (UTC).</source>
        <translation>Heute und in den nächsten sieben Tagen keine Sendungen (UTC).</translation>
    </message>
    <message>
        <source>Off the air for the rest of today and the next seven days (UTC).</source>
        <translation>Für den Rest des Tages und die nächsten sieben Tage nicht auf Sendung (UTC).</translation>
    </message>
    <message>
        <source>No transmissions today (UTC).</source>
        <translation>Heute keine Sendungen (UTC).</translation>
    </message>
    <message>
        <source>Off the air for the rest of today (UTC).</source>
        <translation>Für den Rest des Tages nicht auf Sendung (UTC).</translation>
    </message>
    <message>
        <source>Next: %1 on %2 kHz</source>
        <translation>Als Nächstes: %1 auf %2 kHz</translation>
    </message>
    <message>
        <source>Next: tomorrow, %1 on %2 kHz</source>
        <translation>Als Nächstes: morgen, %1 auf %2 kHz</translation>
    </message>
    <message>
        <source>Next: %1, %2 on %3 kHz</source>
        <translation>Als Nächstes: %1, %2 auf %3 kHz</translation>
    </message>
</context>
<context>
    <name>StationRow</name>
    <message>
        <source>Lang: </source>
        <translation>Sprache: </translation>
    </message>
    <message>
        <source>Target: </source>
        <translation>Zielgebiet: </translation>
    </message>
    <message>
        <source>all day</source>
        <translation>ganztägig</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>bis %1</translation>
    </message>
    <message>
        <source>Tune</source>
        <translation>Abstimmen</translation>
    </message>
    <message>
        <source>Tune the receiver to %1 kHz (Ctrl+T)</source>
        <translation>Empfänger auf %1 kHz abstimmen (Strg+T)</translation>
    </message>
    <message>
        <source>Remove from favourites</source>
        <translation>Aus den Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Zu den Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Open the station&apos;s page</source>
        <translation>Die Seite des Senders öffnen</translation>
    </message>
</context>
<context>
    <name>StationTexts</name>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>relayed from %1</source>
        <translation>über %1</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>So</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>ab %1</translation>
    </message>
    <message>
        <source>until %1</source>
        <translation>bis %1</translation>
    </message>
</context>
<context>
    <name>StationTransmission</name>
    <message>
        <source>all day</source>
        <translation>ganztägig</translation>
    </message>
    <message>
        <source>%1 kHz</source>
        <translation>%1 kHz</translation>
    </message>
    <message>
        <source>On the air</source>
        <translation>Auf Sendung</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Als Nächstes</translation>
    </message>
    <message>
        <source>%1, to %2</source>
        <translation>%1, Zielgebiet %2</translation>
    </message>
    <message>
        <source>Tune</source>
        <translation>Abstimmen</translation>
    </message>
    <message>
        <source>Tune the receiver to %1 kHz (Ctrl+T)</source>
        <translation>Empfänger auf %1 kHz abstimmen (Strg+T)</translation>
    </message>
    <message>
        <source>Show on the map</source>
        <translation>Auf der Karte zeigen</translation>
    </message>
    <message>
        <source>Show the site and its path on the world map (Ctrl+M)</source>
        <translation>Den Senderstandort und seinen Weg auf der Weltkarte zeigen (Strg+M)</translation>
    </message>
    <message>
        <source>Cancel the reminder</source>
        <translation>Erinnerung aufheben</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Erinnern</translation>
    </message>
    <message>
        <source>A reminder comes before its next start; click to cancel it</source>
        <translation>Vor dem nächsten Beginn kommt eine Erinnerung; klicken, um sie aufzuheben</translation>
    </message>
    <message>
        <source>Remind me %1 minutes before its next start</source>
        <translation>%1 Minuten vor dem nächsten Beginn erinnern</translation>
    </message>
</context>
<context>
    <name>Stations</name>
    <message>
        <source>Stations</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>There is no schedule yet, so there are no stations to list. Download the schedule from the main page.</source>
        <translation>Es gibt noch keinen Sendeplan und daher keine Sender. Laden Sie den Sendeplan auf der Hauptseite herunter.</translation>
    </message>
    <message>
        <source>Filter by name</source>
        <translation>Nach Namen filtern</translation>
    </message>
    <message>
        <source>Filter the stations by name</source>
        <translation>Sender nach Namen filtern</translation>
    </message>
    <message>
        <source>No station on the air now matches “%1”.</source>
        <translation>Kein Sender, der jetzt sendet, passt zu „%1“.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtern</translation>
    </message>
    <message>
        <source>Open the station&apos;s page</source>
        <translation>Die Seite des Senders öffnen</translation>
    </message>
</context>
<context>
    <name>TimeBadge</name>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Back to the live time</source>
        <translation>Zurück zur aktuellen Zeit</translation>
    </message>
    <message>
        <source>Back to the live time (Ctrl+Home)</source>
        <translation>Zurück zur aktuellen Zeit (Strg+Pos1)</translation>
    </message>
</context>
<context>
    <name>TimePicker</name>
    <message>
        <source>Show the list at (UTC)</source>
        <translation>Liste zeigen für (UTC)</translation>
    </message>
    <message>
        <source>− 1 day</source>
        <translation>− 1 Tag</translation>
    </message>
    <message>
        <source>− 1 h</source>
        <translation>− 1 h</translation>
    </message>
    <message>
        <source>− 15 min</source>
        <translation>− 15 min</translation>
    </message>
    <message>
        <source>UTC date and time</source>
        <translation>UTC-Datum und -Uhrzeit</translation>
    </message>
    <message>
        <source>Give a UTC time as YYYY-MM-DD HH:MM</source>
        <translation>UTC-Zeit als JJJJ-MM-TT HH:MM angeben</translation>
    </message>
    <message>
        <source>+ 15 min</source>
        <translation>+ 15 min</translation>
    </message>
    <message>
        <source>+ 1 h</source>
        <translation>+ 1 h</translation>
    </message>
    <message>
        <source>+ 1 day</source>
        <translation>+ 1 Tag</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>UpdateDatabase</name>
    <message>
        <source>The stored schedule was kept.</source>
        <translation>Der gespeicherte Sendeplan bleibt erhalten.</translation>
    </message>
    <message>
        <source>There is no stored schedule yet.</source>
        <translation>Es ist noch kein Sendeplan gespeichert.</translation>
    </message>
    <message>
        <source>The server&apos;s reply was not a schedule.</source>
        <translation>Die Antwort des Servers war kein Sendeplan.</translation>
    </message>
    <message>
        <source>The schedule could not be downloaded.</source>
        <translation>Der Sendeplan konnte nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <source>The new schedule could not be saved.</source>
        <translation>Der neue Sendeplan konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>There is no schedule yet.</source>
        <translation>Es gibt noch keinen Sendeplan.</translation>
    </message>
    <message>
        <source>Choose Download schedule on the main page.</source>
        <translation>Wählen Sie auf der Hauptseite „Sendeplan herunterladen“.</translation>
    </message>
    <message>
        <source>The stored schedule is not a file that can be read.</source>
        <translation>Der gespeicherte Sendeplan ist keine lesbare Datei.</translation>
    </message>
    <message>
        <source>Remove or rename it (its place is below), then download the schedule again.</source>
        <translation>Entfernen oder benennen Sie ihn um (der Speicherort steht unten) und laden Sie den Sendeplan dann erneut herunter.</translation>
    </message>
    <message>
        <source>Details: </source>
        <translation>Details: </translation>
    </message>
    <message>
        <source>Kelvara cannot write %1, so it looks for a new schedule at every start (once a day while it runs).</source>
        <translation>Kelvara kann %1 nicht schreiben und sucht deshalb bei jedem Start nach einem neuen Sendeplan (während es läuft, einmal am Tag).</translation>
    </message>
    <message>
        <source>The server sent the request round in a loop.</source>
        <translation>Der Server hat die Anfrage im Kreis weitergeleitet.</translation>
    </message>
    <message>
        <source>The provider&apos;s site is probably being changed. </source>
        <translation>Die Website des Anbieters wird vermutlich gerade umgestellt. </translation>
    </message>
    <message>
        <source>The server took too long to answer.</source>
        <translation>Der Server hat zu lange nicht geantwortet.</translation>
    </message>
    <message>
        <source>Check the internet connection, or try again later.</source>
        <translation>Prüfen Sie die Internetverbindung oder versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The schedule was not found on the server.</source>
        <translation>Der Sendeplan wurde auf dem Server nicht gefunden.</translation>
    </message>
    <message>
        <source>The provider may not have published this season&apos;s file yet. </source>
        <translation>Der Anbieter hat die Datei dieser Saison vielleicht noch nicht veröffentlicht. </translation>
    </message>
    <message>
        <source>The server could not send the schedule.</source>
        <translation>Der Server konnte den Sendeplan nicht senden.</translation>
    </message>
    <message>
        <source>The server sent only part of the schedule, or not the file asked for.</source>
        <translation>Der Server hat nur einen Teil des Sendeplans gesendet oder nicht die angefragte Datei.</translation>
    </message>
    <message>
        <source>The stored schedule cannot be read.</source>
        <translation>Der gespeicherte Sendeplan kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Check that your user may read the file (its place is below), or remove it and download the schedule again.</source>
        <translation>Prüfen Sie, ob Ihr Benutzer die Datei lesen darf (ihr Ort steht unten), oder entfernen Sie sie und laden Sie den Sendeplan erneut herunter.</translation>
    </message>
    <message>
        <source>The published version could not be read.</source>
        <translation>Die veröffentlichte Version konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Try Check for Updates again later.</source>
        <translation>Versuchen Sie „Nach Updates suchen“ später erneut.</translation>
    </message>
    <message>
        <source>Already up to date</source>
        <translation>Bereits aktuell</translation>
    </message>
    <message>
        <source>Updated: %1, %2 entries</source>
        <translation>Aktualisiert: %1, %2 Einträge</translation>
    </message>
    <message>
        <source>Update Database</source>
        <translation>Sendeplan aktualisieren</translation>
    </message>
    <message>
        <source>Download schedule</source>
        <translation>Sendeplan herunterladen</translation>
    </message>
    <message>
        <source>Choose %1 again later.</source>
        <translation>Wählen Sie später erneut „%1“.</translation>
    </message>
    <message>
        <source>If this network shows a sign-in page (hotel, train, café), sign in with the browser first. Then choose %1 again.</source>
        <translation>Falls dieses Netz eine Anmeldeseite zeigt (Hotel, Zug, Café), melden Sie sich zuerst im Browser an. Wählen Sie dann erneut „%1“.</translation>
    </message>
    <message>
        <source>Check the internet connection, then choose %1 again.</source>
        <translation>Prüfen Sie die Internetverbindung und wählen Sie dann erneut „%1“.</translation>
    </message>
    <message>
        <source>Check that the disk has free space and that the data folder can be written to, then choose %1 again.</source>
        <translation>Prüfen Sie, ob auf dem Datenträger Platz frei ist und der Datenordner beschreibbar ist, und wählen Sie dann erneut „%1“.</translation>
    </message>
</context>
<context>
    <name>WorldMap</name>
    <message>
        <source>World map</source>
        <translation>Weltkarte</translation>
    </message>
    <message>
        <source>Centred on my place</source>
        <translation>Um meinen Standort</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n site(s) on the air</source>
        <translation>
            <numerusform>%1 · %n Senderstandort in Betrieb</numerusform>
            <numerusform>%1 · %n Senderstandorte in Betrieb</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %n site(s) on the air · set your place in the settings</source>
        <translation>
            <numerusform>%1 · %n Senderstandort in Betrieb · eigenen Standort in den Einstellungen festlegen</numerusform>
            <numerusform>%1 · %n Senderstandorte in Betrieb · eigenen Standort in den Einstellungen festlegen</numerusform>
        </translation>
    </message>
    <message>
        <source>World map: drag or use the arrow keys to move, the wheel or + and - to zoom, 0 to show it whole</source>
        <translation>Weltkarte: ziehen oder Pfeiltasten zum Verschieben, Mausrad oder + und - zum Zoomen, 0 zeigt sie ganz</translation>
    </message>
    <message>
        <source>Tune</source>
        <translation>Abstimmen</translation>
    </message>
    <message>
        <source>Tune the receiver to %1 kHz</source>
        <translation>Empfänger auf %1 kHz abstimmen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Kelvara</source>
        <translation>Kelvara</translation>
    </message>
</context>
</TS>
