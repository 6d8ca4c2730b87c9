#!/usr/bin/env bash
# Takes the README's screenshots of the real application under a virtual display, with the
# bundled season schedule at a fixed time. Usage: scripts/screenshots.sh [build folder] [only]
# where "only" limits the run to the files whose names hold it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
only=${2:-}
probe="$build/tests/screenshot_probe"
out=docs
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A virtual screen of each density whose size in millimetres is a whole number, so that the
# display server reports the density exactly, as a desktop's scale setting does.
declare -A screens=([96]=2400x1920 [192]=2880x1920)

# scene theme scale width height dpi language file; "search:TEXT" types TEXT ("+" for a blank)
# into the list's search, "station:NAME" opens the station's page (":rows" after it shows its
# rows from the first on the air), "at:YYYY-MM-DD+HH:MM" shows the list at a chosen UTC time
# (":picker" after it opens the picker), "frequency:KHZ" a frequency's day; an optional last field is the UTC time of the clock
# (default 2026-06-13 14:10:00)
shots=(
  "main 0 100 480 700 96 en on-the-air-light.png"
  "main 1 100 480 700 96 en on-the-air-dark.png"
  "main 0 100 1280 800 96 en on-the-air-wide-light.png"
  "main 1 100 1280 800 96 en on-the-air-wide-dark.png"
  "main 0 150 1280 800 96 en on-the-air-wide-150.png"
  "search:radio+habana 0 100 480 700 96 en search.png"
  "search:7780 0 100 480 700 96 en identify-7780.png"
  "search:5.025 1 100 480 700 96 en identify-5025.png"
  "stations 0 100 480 700 96 en stations.png"
  "settings 0 100 480 700 96 en settings.png"
  "settings 1 100 480 700 96 en settings-dark.png"
  "about 1 100 480 700 96 en about.png"
  "menu 0 100 1280 800 96 de german.png"
  "main 0 100 480 700 192 en on-the-air-192dpi.png"
  "station:BBC 0 100 480 700 96 en station-day.png"
  "station:BBC 0 100 1280 800 96 en station-day-wide.png"
  "station:BBC:rows 0 100 480 700 96 en station-rows.png"
  "station:BBC 1 100 480 700 192 en station-day-dark-192dpi.png"
  "at:2026-12-12+18:00 0 100 480 700 96 en chosen-time.png 2026-12-12+12:08:00"
  "at:2026-12-12+18:00:picker 0 100 480 700 96 en time-picker.png 2026-12-12+12:08:00"
  "search:1386 0 100 480 700 96 en later-1386.png 2026-12-12+12:08:00"
  "frequency:1386 0 100 480 700 96 en frequency-day.png 2026-12-12+12:08:00"
  "main 0 150 480 700 96 en narrow-150.png"
  "main 0 200 480 700 96 en narrow-200.png"
  "main 1 100 320 600 96 en narrow-320.png"
  "main 0 100 760 700 96 de german-760.png"
  "settings 0 200 480 700 96 en settings-200.png"
  "settings 0 100 480 1000 96 en settings-reminders.png"
  "station:R.Cultura+Amauta,+Huanta:calendar 0 100 480 700 96 en calendar-save.png"
  "bookmarks 0 100 480 700 96 en gqrx-bookmarks-save.png"
)
# With a receiver: Hamlib's dummy rig behind rigctld, tuned to 9420 kHz first.
receiver_shots=(
  "main 0 100 1280 800 96 en tune-wide.png"
  "follow 0 100 480 700 96 en follow.png"
  "station:BBC:rows 0 100 480 700 96 en station-tune.png"
  "favourites 0 100 480 700 96 en favourites.png"
)
# shoot SHOT [SETTINGS]: SETTINGS are more lines for the [user] group of the settings.
shoot() {
  local scene theme scale width height dpi language file instant
  read -r scene theme scale width height dpi language file instant <<<"$1"
  instant=${instant:-2026-06-13+14:10:00}
  [[ "$file" == *"$only"* ]] || return 0
  home="$work/$file"
  mkdir -p "$home/data/VOSTREL/Kelvara" "$home/config/VOSTREL"
  cp tests/data/sked-a26.csv "$home/data/VOSTREL/Kelvara/eibi.csv"
  printf 'color_theme_id=%s\nwin_width=%s\nwin_height=%s\n\n[user]\nuiScalling=%s\n%s' \
    "$theme" "$width" "$height" "$scale" "${2:-}" >"$home/config/VOSTREL/Kelvara.conf"
  if [ "$language" = de ]; then
    locale=(LC_ALL= LANG=de_DE.UTF-8 LANGUAGE=de_DE:de LC_MESSAGES=de_DE.UTF-8)
  else
    locale=(LC_ALL= LANG=C.UTF-8 LANGUAGE= LC_MESSAGES=C.UTF-8)
  fi
  env "${locale[@]}" HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" TZ="$zone" \
    FAKETIME_DONT_FAKE_MONOTONIC=1 \
    xvfb-run -a -s "-screen 0 ${screens[$dpi]}x24 -dpi $dpi" faketime -f "@${instant/+/ }" \
    "$probe" "$out/$file" "$scene" >/dev/null 2>&1
  echo "$out/$file"
}

# The machine's zone, which local time beside UTC follows; the clock's time is read in it.
zone=UTC
for shot in "${shots[@]}"; do
  shoot "$shot"
done

# Local time beside UTC, in New York (the clock's time below is New York's: 01:30 UTC, the
# evening before there) and in Berlin.
zone=America/New_York
shoot "main 0 100 1280 800 96 en local-time-wide.png 2026-12-12+20:30:00" "show_local_time=true"
zone=Europe/Berlin
shoot "at:2026-12-12+18:00 0 100 320 600 96 en local-time-320.png 2026-12-12+13:08:00" \
  "show_local_time=true"
shoot "search:1386 0 200 480 700 96 en local-time-later-200.png 2026-12-12+13:08:00" \
  "show_local_time=true"
shoot "station:BBC:rows 0 100 480 700 96 en local-time-station.png 2026-12-12+13:08:00" \
  "show_local_time=true"
zone=UTC

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
rigctld -m 1 -T 127.0.0.1 -t "$port" &
rig=$!
trap 'kill $rig; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  if exec 3<>"/dev/tcp/127.0.0.1/$port"; then break; fi 2>/dev/null
  sleep 0.05
done
printf 'F 9420000\n' >&3
read -r _ <&3
exec 3>&-
for shot in "${receiver_shots[@]}"; do
  shoot "$shot" "$(printf 'receiver_enabled=true\nreceiver_port=%s\nfavourite_stations=BBC, Voice of Korea, China National Radio 6\n' "$port")"
done

# A reminder shown in the window, as without a notification service: five minutes before
# 14:00, when BBC starts seven frequencies and Voice of Mongolia one.
shoot "reminder 0 100 480 700 96 en reminder-notice.png 2026-06-13+13:55:00" \
  "$(printf 'favourite_stations=BBC, Voice of Mongolia\n')"

# With the listener's place: the distances and the world map.
place_shots=(
  "main 0 100 1280 800 96 en distances-wide-light.png"
  "station:BBC:rows 1 100 480 700 96 en station-distances-dark.png"
  "settings 0 100 480 700 96 en settings-place.png"
  "map 0 100 1280 800 96 en map-world-light.png 2026-12-12+12:07:00"
  "map 1 100 1280 800 96 en map-world-dark.png 2026-12-12+12:07:00"
  "map:centred 0 100 1280 800 96 en map-centred-light.png 2026-12-12+12:07:00"
  "map:centred 1 100 1280 800 96 en map-centred-dark.png 2026-12-12+12:07:00"
)
for shot in "${place_shots[@]}"; do
  shoot "$shot" "listener_place=JO62qm"
done
