#!/usr/bin/env bash
# Draws the icon's PNG sizes from desktop/org.opaltint.OpalTint.svg into desktop/icons/SIZExSIZE.png.
# Run after changing the SVG and commit the PNGs; rsvg-convert comes from librsvg2-bin.
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
cd "$(dirname "$0")/.."
svg=desktop/org.opaltint.OpalTint.svg
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" "$svg" --output "desktop/icons/${size}x${size}.png"
done
