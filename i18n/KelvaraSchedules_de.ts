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
        <translation>Sendeplandaten: die EiBi-Kurzwellensendepläne</translation>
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
    <name>BandSection</name>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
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
    <name>OnTheAir</name>
    <message>
        <source>On the air</source>
        <translation>Auf Sendung</translation>
    </message>
    <message>
        <source>Back to all stations</source>
        <translation>Zurück zu allen Sendern</translation>
    </message>
    <message>
        <source>Back to all stations (Esc)</source>
        <translation>Zurück zu allen Sendern (Esc)</translation>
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
        <source>Include transmissions outside the broadcast bands</source>
        <translation>Sendungen außerhalb der Rundfunkbänder einbeziehen</translation>
    </message>
</context>
<context>
    <name>Station</name>
    <message>
        <source>On the air</source>
        <translation>Auf Sendung</translation>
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
</context>
<context>
    <name>Stations</name>
    <message>
        <source>Stations</source>
        <translation>Sender</translation>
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
