#!/bin/sh
# The sketch folders the page hands over, one for each display they drive: a pages panel (128x64
# SSD1306), a rows panel of a height no multiple of 8 (250x122 e-paper), the 128x64 ST7920 and a
# layout sent over the serial port; each with the subset of its text made from the Shinonome
# 12-dot fonts, as ZIPs in OUT_DIR.
# Usage: sketch_folders.sh FONTREL_CLI WRITE_SKETCH_ZIP FONT_DIR OUT_DIR
set -eu
cli=$1 writer=$2 fonts=$3 out=$4

rm -rf "$out"
mkdir -p "$out"
printf 'こんにちは、世界！\n温度 23℃ "ABC" \\ ｶﾀｶﾅ' >"$out/text.txt"
for panel in '128x64 pages' '250x122 rows' '128x64 rows' '200x200 rows-lsb'; do
  set -- $panel
  "$cli" subset --font "$fonts/shnmk12.bdf" --font "$fonts/shnm6x12r.bdf" --layout "$2" \
    --name jp "$out/text.txt" "$out/jp_$1_$2.h"
  "$writer" "$out/text.txt" "$1" "$2" "$out/jp_$1_$2.h" jp "$out/sketch_$1_$2.zip"
done
