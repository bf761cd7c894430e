#!/usr/bin/env bash
# How long fontrel takes to end after Escape, under Xvfb with a window manager (openbox): start
# it with the font, close the success report, press Escape, wait until the process is gone.
# The time runs from just before xdotool sends the key (its own start-up included) to the moment
# the process has been reaped. Prints each run and the median, in milliseconds.
#
#   exit_time.sh FONTREL FONT.bdf [RUNS]     (cmake --build build --target exit_time_bench)
set -euo pipefail

fontrel=$(realpath "$1")
font=$(realpath "$2")
runs=${3:-10}

work=$(mktemp -d "${TMPDIR:-/tmp}/fontrel-exit-XXXXXX")
# shellcheck source=../tests/e2e/x_session.sh
source "$(dirname "$(realpath "$0")")/../tests/e2e/x_session.sh"

start_x 1280x800x24
start_window_manager
cp "$fontrel" "$work/fontrel"

times=()
for ((run = 1; run <= runs; run++)); do
  "$work/fontrel" "$font" >"$work/fontrel.log" 2>&1 &
  app_pid=$!
  main=$(timeout 30 xdotool search --sync --onlyvisible --name '^Fontrel$' | head -n 1) ||
    fail "the main window did not appear"
  report=$(timeout 30 xdotool search --sync --onlyvisible --name '^デバッグ情報$' | head -n 1) ||
    fail "the font was not read"
  xdotool windowfocus --sync "$report"
  xdotool key Return
  wait_for 100 bash -c "! xdotool search --onlyvisible --name '^デバッグ情報\$' >/dev/null" ||
    fail "the report stayed open"
  xdotool windowfocus --sync "$main"
  sleep 0.5
  start=$(date +%s%N)
  xdotool key Escape
  wait "$app_pid"
  end=$(date +%s%N)
  app_pid=
  times+=($(((end - start) / 1000000)))
  echo "run $run: ${times[-1]} ms"
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "exit after Escape: median ${sorted[$((runs / 2))]} ms, fastest ${sorted[0]} ms, slowest ${sorted[-1]} ms ($runs runs)"
