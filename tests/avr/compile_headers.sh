#!/bin/sh
# Headers from fontrel-cli compile for the chip they are for, with today's avr-gcc and avr-g++ and
# warnings as errors: alone, and two of different --names in one program.
# Usage: compile_headers.sh FONTREL_CLI FONT.bdf AVR_GCC AVR_GXX SOURCE_DIR WORK_DIR
set -eu
cli=$1 font=$2 gcc=$3 gxx=$4 source=$5 work=$6

rm -rf "$work"
mkdir -p "$work"
"$cli" header "$font" "$work/font1.h" --strict
"$cli" header "$font" "$work/kana.h" --name KANA --strict

for program in one_font two_fonts; do
  "$gcc" -mmcu=atmega328p -std=c99 -Wall -Wextra -Werror -Os -I"$work" \
    "$source/$program.c" -o "$work/$program-c.elf"
  "$gxx" -mmcu=atmega328p -x c++ -Wall -Wextra -Werror -Os -I"$work" \
    "$source/$program.c" -o "$work/$program-cxx.elf"
done
echo "compiled for atmega328p with $("$gcc" -dumpversion): one_font and two_fonts, as C and C++"
