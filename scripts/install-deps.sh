#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing OpalTint need, if any is missing.
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-dejavu-core fonts-urw-base35
  libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-format libclang-rt-14-dev
  xvfb xauth xdotool xclip libxcb1-dev openbox x11-utils
  dbus at-spi2-core
  desktop-file-utils shared-mime-info xdg-utils libfile-mimeinfo-perl libglib2.0-bin
  appstream qt6-wayland weston
  build-essential debhelper fakeroot lintian librsvg2-bin
  libchafa-dev libglib2.0-dev figlet
  chromium imagemagick
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
