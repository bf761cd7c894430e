#!/usr/bin/env bash
# Counts the instructions of a whole `fontrel-cli binary shnmk12.bdf out.bin` run, start-up
# included, under callgrind (a count that does not depend on the machine's load), and prints them
# per byte of the font. Exits 1 above the goal of 6 instructions per byte.
#   scripts/callgrind-binary.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR}
cli="$build/src/cli/fontrel-cli"
font="$build/test-fonts/shnmk12.bdf"
limit=6
for file in "$cli" "$font"; do
  [ -e "$file" ] || { echo "$0: $file is missing; build the project first" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" \
  "$cli" binary "$font" "$work/out.bin" 2>"$work/valgrind.log" ||
  { cat "$work/valgrind.log" >&2; exit 2; }

instructions=$(sed -n 's/^summary: *//p' "$work/callgrind.out")
bytes=$(stat -c %s "$font")
awk -v i="$instructions" -v b="$bytes" -v limit="$limit" 'BEGIN {
  perByte = i / b
  printf "%.2f instructions per input byte (%d instructions, %d bytes)\n", perByte, i, b
  exit perByte <= limit ? 0 : 1
}'
