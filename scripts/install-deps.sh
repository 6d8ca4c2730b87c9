#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Kelvara need.
# Idempotent: when every package is already present it returns at once.
set -euo pipefail

packages=(
  build-essential cmake make pkg-config zlib1g-dev
  qtbase5-dev qtdeclarative5-dev qtquickcontrols2-5-dev qtdeclarative5-dev-tools
  libqt5svg5 fonts-dejavu-core
  qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-controls2
  qml-module-qtquick-templates2 qml-module-qtquick-layouts qml-module-qtqml qml-module-qtqml-models2
  qml-module-qt-labs-settings qml-module-qttest
  clang-14 libclang-rt-14-dev
  faketime xvfb xauth
  appstream desktop-file-utils qttools5-dev qttools5-dev-tools libgl1-mesa-dri
  qttranslations5-l10n
  libgeographiclib-dev geographiclib-tools libnova-dev gmt-gshhg-low
  libhamlib-utils dunst dbus dbus-daemon python3-icalendar trayer xdotool libxcb1-dev
  lintian dpkg-dev file
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
