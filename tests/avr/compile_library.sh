#!/bin/sh
# The library compiles with warnings as errors for chips with and without mul and lpm Rd, Z+,
# and with more than 64 KB of flash, at every optimisation level, in every layout, with the other
# layouts' code (layouts/) beside it.
# Usage: compile_library.sh AVR_GCC FIRMWARE_SOURCE_DIR
set -eu
gcc=$1 source=$2

for build in 'attiny85 -O0 PAGES' 'attiny85 -Os PAGES' 'attiny85 -Os ROWS' 'at90s8515 -Os PAGES' \
  'atmega328p -O0 PAGES' 'atmega328p -Og PAGES' 'atmega328p -O1 PAGES' 'atmega328p -O2 PAGES' \
  'atmega328p -O3 PAGES' 'atmega328p -Os PAGES' 'atmega328p -Os PAGES_MSB' \
  'atmega328p -O0 ROWS' 'atmega328p -Os ROWS' 'atmega328p -Os ROWS_LSB' 'atmega2560 -O0 PAGES' \
  'atmega2560 -Os PAGES' 'atmega2560 -Os ROWS'; do
  set -- $build
  for file in "$source"/*.c "$source"/layouts/*.c; do
    "$gcc" -mmcu="$1" "$2" -DFONTREL_LAYOUT="FONTREL_$3" -std=c99 -Wall -Wextra -Wpedantic \
      -Werror -c "$file" -o /dev/null
  done
  echo "compiled for $1 at $2 in $3"
done
