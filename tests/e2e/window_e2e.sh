#!/usr/bin/env bash
# Drives the real fontrel under Xvfb as a user would: open the Shinonome font, look at 亜 (3021),
# save the double-byte file, close with Escape. Checks the picture on the screen, the saved bytes
# against fontrel-cli and the profile file.
#
#   window_e2e.sh FONTREL FONTREL_CLI FONT.bdf
#
# Exits 77 (skipped) when Xvfb is not installed. With FONTREL_E2E_SCREENSHOT set, the window is
# also saved there as a picture once the glyph shows.
set -euo pipefail

fontrel=$1
cli=$2
font=$(realpath "$3")

if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed: skipped"
  exit 77
fi
for tool in xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool"; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/fontrel-e2e-XXXXXX")
# shellcheck source=x_session.sh
source "$(dirname "$(realpath "$0")")/x_session.sh"

# --- an X server of our own on a free display ---------------------------------------------------
start_x 1024x768x24

# --- start the tool from a folder of its own, so its profile file lands there -------------------
cp "$fontrel" "$work/fontrel"
# A sanitized build checks for leaks at exit: those of the system's session bus library are not ours.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$(realpath "$0")")/lsan-system.supp"
(cd "$work" && exec ./fontrel >"$work/fontrel.log" 2>&1) &
app_pid=$!

main=$(window_named '^Fontrel$') ||
  fail "the main window did not appear"
eval "$(xdotool getwindowgeometry --shell "$main")" # X, Y, WIDTH, HEIGHT of the client area
origin_x=$X
origin_y=$Y

# Dialog units to client pixels with the dialog font's base units (7 x 13).
centre_of() { # x y width height (dialog units) -> "px py"
  echo "$(($1 * 7 / 4 + $3 * 7 / 4 / 2)) $(($2 * 13 / 8 + $4 * 13 / 8 / 2))"
}

click_control() { # x y width height (dialog units)
  local position
  position=$(centre_of "$@")
  xdotool windowfocus --sync "$main"
  # shellcheck disable=SC2086
  xdotool mousemove --window "$main" $position click 1
}

# --- Open BDF file... ---------------------------------------------------------------------------
click_control 5 10 80 20
answer_file_dialog "$font"
report=$(window_named '^デバッグ情報$') ||
  fail "no success report (the dialog answered in the folder" \
    "'$(sed -n 's/^Folder=//p' "$work/fontrel.ini" 2>/dev/null)')"
xdotool windowfocus --sync "$report"
xdotool key Return
wait_for 100 bash -c "! xdotool search --onlyvisible --name '^デバッグ情報\$' >/dev/null" ||
  fail "the report stayed open"

# --- type 3021 into the display field and look at the screen ------------------------------------
click_control 40 40 80 15
xdotool type --delay 20 3021

pixel() { # x y in client coordinates -> RRGGBB
  convert "$work/screen.png" -format "%[hex:p{$((origin_x + $1)),$((origin_y + $2))}]" info:
}

# The glyph's rows from the font, then each visible cell of the grid (12 full cell rows fit the
# default client height) averaged to one pixel: black for ink, white for paper.
mapfile -t rows < <(sed -n '/^STARTCHAR 3021$/,/^ENDCHAR$/p' "$font" | sed -n '/^BITMAP$/,/^ENDCHAR$/p' |
  sed '1d;$d')
[ "${#rows[@]}" = 12 ] || fail "glyph 3021 not found in $font"
visible_rows=$(((HEIGHT - 200) / 10))
[ "$visible_rows" -gt 12 ] && visible_rows=12

# Takes a picture of the screen and prints what in it is not as it should be (nothing when all is).
screen_faults() {
  import -window root "$work/screen.png"
  [ "$(pixel 10 300)" = C0C0C0 ] || echo "the background is $(pixel 10 300), not light grey"
  local text_min cells wrong=0
  text_min=$(convert "$work/screen.png" -crop "130x14+$((origin_x + 50))+$((origin_y + 150))" \
    +repage -colorspace Gray -format '%[fx:minima]' info:)
  [ "$text_min" = 0 ] || echo "no text at (50, 150)"
  cells=$(convert "$work/screen.png" \
    -crop "120x$((visible_rows * 10))+$((origin_x + 50))+$((origin_y + 200))" +repage \
    -scale "12x${visible_rows}!" -depth 8 txt:- | tail -n +2)
  while read -r position _ hex _; do
    column=${position%%,*}
    row=${position#*,}
    row=${row%:}
    bits=$((16#${rows[$row]}))
    if (((bits >> (15 - column)) & 1)); then expected='#000000'; else expected='#FFFFFF'; fi
    if [ "$hex" != "$expected" ]; then
      echo "cell ($column, $row) shows $hex, expected $expected"
      wrong=$((wrong + 1))
    fi
  done <<<"$cells"
  [ "$wrong" = 0 ] || echo "$wrong cells of 亜 are wrong"
  [ "$(echo "$cells" | wc -l)" = $((12 * visible_rows)) ] || echo "cells not read"
}

# The window draws once it has taken the keys, which a loaded machine may take a while to do.
for attempt in $(seq 20); do
  faults=$(screen_faults)
  [ -z "$faults" ] && break
  sleep 0.5
done
[ -z "$faults" ] || { echo "$faults"; fail "the screen does not show 亜 as the font draws it"; }

if [ -n "${FONTREL_E2E_SCREENSHOT:-}" ]; then
  import -window "$main" "$FONTREL_E2E_SCREENSHOT"
fi

# --- Save multi-byte letters... ----------------------------------------------------------------
click_control 175 10 80 20
answer_file_dialog "$work/kanji.bin"
wait_for 100 test -s "$work/kanji.bin" || fail "kanji.bin not written"
wait_for 50 bash -c "[ \$(stat -c %s '$work/kanji.bin') = 258048 ]" || fail "kanji.bin is not 258048 bytes"
"$cli" binary "$font" "$work/cli.bin"
cmp "$work/kanji.bin" "$work/cli.bin" || fail "kanji.bin differs from fontrel-cli's"

# --- close with Escape --------------------------------------------------------------------------
xdotool windowfocus --sync "$main"
xdotool key Escape
wait_for 100 bash -c "! kill -0 $app_pid 2>/dev/null" || fail "fontrel did not end on Escape"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" = 0 ] || { cat "$work/fontrel.log"; fail "fontrel ended with status $status"; }

profile="$work/fontrel.ini"
[ -f "$profile" ] || fail "no profile file"
for section in Window SettingWindow; do
  keys=$(sed -n "/^\[$section\]/,/^\[/p" "$profile" | grep -cE '^(Left|Top|Right|Bottom)=-?[0-9]+$' || true)
  [ "$keys" = 4 ] || { cat "$profile"; fail "section $section has $keys of its 4 keys"; }
done

echo "PASS"
