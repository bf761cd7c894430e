#!/usr/bin/env bash
# Every command that `fontrel-cli --help` lists and every option that it or a command's --help
# names is described in the manual page fontrel-cli(1).
#
#   man_coverage.sh FONTREL_CLI fontrel-cli.1.gz
set -euo pipefail
cli=$1
manual=$2

page=$(LC_ALL=C.UTF-8 MANWIDTH=1000 man -E UTF-8 -l "$manual")
help=$("$cli" --help)
# Commands are the words that open a line indented by two spaces.
commands=$(sed -n 's/^  \([a-z][a-z0-9-]*\)\( .*\)\{0,1\}$/\1/p' <<<"$help")
if [ -z "$commands" ]; then
  echo "FAIL: no command found in the output of --help:"
  echo "$help"
  exit 1
fi
every_help=$help
for command in $commands; do
  every_help+=$'\n'$("$cli" "$command" --help 2>&1 || true)
done
options=$(grep -oE -- '(^|[^A-Za-z0-9_-])--?[A-Za-z][A-Za-z0-9-]*' <<<"$every_help" |
  sed 's/^[^-]*//' | sort -u)

missing=0
for command in $commands; do
  # A command's entry opens a line of the COMMANDS section.
  if ! grep -qE "^ +$command( |$)" <<<"$page"; then
    echo "FAIL: command '$command' is not described in $(basename "$manual")"
    missing=$((missing + 1))
  fi
done
for option in $options; do
  if ! grep -qE -- "(^|[^A-Za-z0-9-])$option([^A-Za-z0-9-]|$)" <<<"$page"; then
    echo "FAIL: option '$option' is not described in $(basename "$manual")"
    missing=$((missing + 1))
  fi
done
echo "$(wc -w <<<"$commands") commands and $(wc -w <<<"$options") options looked up"
[ "$missing" -eq 0 ]
