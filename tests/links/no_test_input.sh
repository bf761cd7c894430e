#!/bin/sh
# Fails when the program holds any of the input helpers that tests use to drive its windows.
#
#   no_test_input.sh FONTREL
set -eu
symbols=$(nm -C "$1") || { echo "nm could not read $1"; exit 1; }
# A binary without its symbol table would pass for the wrong reason.
printf '%s\n' "$symbols" | grep -q 'KorvaneDlg::OpenBdfFile()' ||
  { echo "$1 has no symbols to check"; exit 1; }
found=$(printf '%s\n' "$symbols" |
  grep -E 'testseam::(PressKey|TypeText|ClickButton|ClickCloseBox|WindowPixel)\(' || true)
if [ -n "$found" ]; then
  echo "$1 links test input:"
  echo "$found"
  exit 1
fi
echo "no test input in $1"
