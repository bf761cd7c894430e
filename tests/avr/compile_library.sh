#!/bin/sh
# The library compiles with warnings as errors for chips with and without mul and lpm Rd, Z+,
# and with more than 64 KB of flash, at every optimisation level.
# Usage: compile_library.sh AVR_GCC FIRMWARE_SOURCE_DIR
set -eu
gcc=$1 source=$2

for build in 'attiny85 -O0' 'attiny85 -Os' 'at90s8515 -Os' 'atmega328p -O0' 'atmega328p -Og' \
  'atmega328p -O1' 'atmega328p -O2' 'atmega328p -O3' 'atmega328p -Os' 'atmega2560 -O0' \
  'atmega2560 -Os'; do
  set -- $build
  for file in "$source"/*.c; do
    "$gcc" -mmcu="$1" "$2" -std=c99 -Wall -Wextra -Wpedantic -Werror -c "$file" -o /dev/null
  done
  echo "compiled for $1 at $2"
done
