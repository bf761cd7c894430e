#!/bin/sh
# The library ZIP unpacked into an empty sketchbook's libraries/, as the Arduino IDE's "Add .ZIP
# Library" leaves it, then every example in it and every sketch folder ZIP given compiled with
# arduino-builder exactly as the IDE compiles them, for the Uno and the Mega 2560.
# Usage: compile_sketches.sh LIBRARY.zip WORK_DIR [SKETCH_FOLDER.zip]...
set -eu
library_zip=$1 work=$2
shift 2

rm -rf "$work"
mkdir -p "$work/sketchbook/libraries" "$work/sketches"
unzip -q "$library_zip" -d "$work/sketchbook/libraries"
for example in "$work"/sketchbook/libraries/Fontrel/examples/*/; do
  cp -r "$example" "$work/sketches/"
done
for sketch_zip in "$@"; do
  unzip -q "$sketch_zip" -d "$work/sketches"
done

failed=0
# The Mega's board takes its chip from a menu: the 2560.
for board in uno mega:cpu=atmega2560; do
  for sketch in "$work"/sketches/*/; do
    name=$(basename "$sketch")
    build=$work/build/${board%%:*}/$name
    mkdir -p "$build"
    # Debian's avr-gcc 5.4 needs DECIMAL_DIG for the core's C++ headers; the second -hardware
    # brings arduino-builder's ctags recipe.
    if arduino-builder -compile -hardware /usr/share/arduino/hardware \
      -hardware /usr/share/arduino-builder -tools /usr/bin \
      -libraries "$work/sketchbook/libraries" -fqbn "arduino:avr:$board" -build-path "$build" \
      -prefs=runtime.tools.avr-gcc.path=/usr -prefs=runtime.tools.ctags.path=/usr/bin \
      -prefs=compiler.cpp.extra_flags=-DDECIMAL_DIG=__DECIMAL_DIG__ \
      "$sketch$name.ino" >"$build.log" 2>&1; then
      echo "${board%%:*} $name: $(grep -o 'Sketch uses [0-9]* bytes' "$build.log")"
    else
      echo "${board%%:*} $name: does not compile" >&2
      cat "$build.log" >&2
      failed=1
    fi
  done
done
exit $failed
