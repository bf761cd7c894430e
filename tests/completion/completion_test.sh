#!/bin/bash
# The bash completion of fontrel-cli, driven as bash drives it, against the real program.
# Usage: completion_test.sh FONTREL_CLI COMPLETION_SCRIPT
set -u
program=$1
source "$2"

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" && touch kanji.bdf kana.bdf notes.txt

failures=0
# expect "WORDS TYPED" "COMPLETIONS": the last word is the one being completed.
expect() {
  local -a words
  read -r -a words <<<"$1"
  [[ -z $1 || $1 == *" " ]] && words+=("")
  COMP_WORDS=("$program" "${words[@]}")
  COMP_CWORD=${#words[@]}
  _fontrel_cli
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')
  if [ "$got" != "$2 " ]; then
    echo "FAIL: fontrel-cli $1<TAB> gave '$got', expected '$2 '"
    failures=$((failures + 1))
  fi
}

expect "" "binary header help image info preview render sheet subset table"
expect "he" "header help"
expect "--" "--help --version"
expect "header --" "--codes --face --help --name --size --strict"
expect "subset --" "--codes --face --font --help --layout --msb-top --name --size"
expect "render --font kanji.bdf --codes " "encoding name"
expect "subset --codes e" "encoding"
expect "sheet kanji.bdf out.png --" "--codes --face --help --range --scale --size"
expect "subset --font k" "kana.bdf kanji.bdf"
expect "table --b" "--builtin"
expect "info k" "kana.bdf kanji.bdf"
expect "header kanji.bdf out.h --name " ""
expect "sheet kanji.bdf out.png --scale " ""
expect "help pr" "preview"
exit $((failures > 0))
