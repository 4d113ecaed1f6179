#!/usr/bin/env bash
# Packs the programs of a build folder with the project's debian/ folder into a .deb (in a
# temporary folder, without building again), then checks what the package holds, what it depends
# on and what lintian says of it: a packaging fault fails the tests.
# Usage: package_check.sh SOURCE_FOLDER BUILD_FOLDER
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
source_folder=$(realpath "$1")
build_folder=$(realpath "$2")

for tool in dpkg-buildpackage:dpkg-dev dh:debhelper lintian:lintian fakeroot:fakeroot; do
  if ! command -v "${tool%%:*}" >/dev/null; then
    echo "${tool%%:*} is missing: install the Debian package ${tool#*:} (scripts/install-deps.sh)" >&2
    exit 1
  fi
done

# A build of its own, not a part of the make that runs the tests.
unset MAKEFLAGS MFLAGS MAKELEVEL
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/opaltint"
cp -r "$source_folder/debian" "$work/opaltint/"
cd "$work/opaltint"
if ! OPALTINT_PREBUILT="$build_folder" DEB_BUILD_OPTIONS="nocheck noautodbgsym" \
  dpkg-buildpackage -us -uc -b -Pnocheck >"$work/build.log" 2>&1; then
  cat "$work/build.log"
  echo "dpkg-buildpackage failed" >&2
  exit 1
fi
version=$(dpkg-parsechangelog -S Version)
deb="$work/opaltint_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no package $deb" >&2; ls "$work" >&2; exit 1; }

failed=0
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
app_id=org.opaltint.OpalTint
expected=(./usr/bin/opaltint ./usr/bin/opaltint-cli
  "./usr/share/applications/$app_id.desktop" "./usr/share/metainfo/$app_id.metainfo.xml"
  "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" ./usr/share/mime/packages/opaltint-drawing.xml
  ./usr/share/man/man1/opaltint.1.gz ./usr/share/man/man1/opaltint-cli.1.gz ./usr/share/doc/opaltint/copyright)
for size in 16 22 24 32 48 64 128 256; do expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"); done
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$contents" || { echo "the package lacks $path" >&2; failed=1; }
done
# Only what belongs to the system's folders: nothing of the build machine, no local prefix.
if grep -vE '^\./(usr/(bin|share)/.*)?$|^\./usr/$' <<<"$contents" | grep -q .; then
  echo "the package holds files outside /usr/bin and /usr/share:" >&2
  grep -vE '^\./(usr/(bin|share)/.*)?$|^\./usr/$' <<<"$contents" >&2
  failed=1
fi
depends=$(dpkg-deb -f "$deb" Depends)
grep -q 'libqt6widgets6' <<<"$depends" || { echo "Depends lacks Qt: $depends" >&2; failed=1; }
grep -q 'qt6-wayland' <<<"$(dpkg-deb -f "$deb" Recommends)" || { echo "Recommends lacks qt6-wayland" >&2; failed=1; }

# Errors and warnings fail. (The programs here are the test build's, without the package build's
# hardening flags; lintian's notes of that are mere information.)
if ! lintian --fail-on error,warning "$deb"; then
  failed=1
fi
[ "$failed" -eq 0 ] && echo "the package holds what it should, and lintian finds no fault"
exit "$failed"
