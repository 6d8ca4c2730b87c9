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
