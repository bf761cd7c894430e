#!/usr/bin/env bash
# The real fontrel under Xvfb with a window manager (openbox), as a desktop user meets it:
# a placement saved off the screen comes back on it; the success box leaves the display field
# usable; a file dialog reopens in the folder last used; a failed save shows its box and leaves
# the old file as it was; an installed copy, run as an ordinary user, keeps its placement in the
# user's configuration folder and writes nothing beside the program.
#
#   window_wm_e2e.sh BUILD_FOLDER FONTREL FONT.bdf
#
# Exits 77 (skipped) when Xvfb or openbox is not installed.
set -euo pipefail

build=$(realpath "$1")
fontrel=$2
font=$(realpath "$3")

for tool in Xvfb openbox; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
for tool in xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool"; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/fontrel-wm-e2e-XXXXXX")
# shellcheck source=x_session.sh
source "$(dirname "$(realpath "$0")")/x_session.sh"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$(realpath "$0")")/lsan-system.supp"

start_x 1024x768x24
start_window_manager

# Starts a command that shows the main window; sets app_pid and main.
start_window() { # command...
  "$@" >"$work/fontrel.log" 2>&1 &
  app_pid=$!
  main=$(window_named '^Fontrel$') ||
    { cat "$work/fontrel.log"; fail "the main window did not appear"; }
  # The window manager frames the window some time after it shows.
  sleep 1
}

end_with_escape() {
  xdotool windowfocus --sync "$main"
  xdotool key Escape
  local status=0
  wait "$app_pid" || status=$?
  app_pid=
  [ "$status" = 0 ] || { cat "$work/fontrel.log"; fail "fontrel ended with status $status"; }
}

click_control() { # x y width height (dialog units)
  xdotool windowfocus --sync "$main"
  xdotool mousemove --window "$main" $(($1 * 7 / 4 + $3 * 7 / 8)) $(($2 * 13 / 8 + $4 * 13 / 16)) click 1
}

profile_value() { # file section key
  sed -n "/^\[$2\]/,/^\[/p" "$1" | sed -n "s/^$3=//p"
}

# --- a copy in a folder of its own, its placement saved far off the 1024 x 768 screen ----------
mkdir -p "$work/app" "$work/fonts"
cp "$fontrel" "$work/app/fontrel"
cp "$font" "$work/fonts/font.bdf"
printf '[Window]\nLeft=3000\nTop=2000\nRight=3563\nBottom=2350\n' >"$work/app/fontrel.ini"
start_window "$work/app/fontrel"
eval "$(xdotool getwindowgeometry --shell "$main")"
# On the screen: the whole width and most of the height (the frame the window manager adds to
# the saved outer size may push the bottom edge a little past the screen's).
((X >= 0 && Y >= 0 && X + WIDTH <= 1024 && Y + HEIGHT / 2 <= 768)) ||
  fail "the window is at $X,$Y ($WIDTH x $HEIGHT), not on the screen"
origin_x=$X
origin_y=$Y

# --- the success box up, the display field still takes typing ---------------------------------
click_control 5 10 80 20
answer_file_dialog "$work/fonts/font.bdf"
report=$(window_named '^デバッグ情報$') ||
  fail "no success report"
click_control 40 40 80 15
xdotool type --delay 20 3021
# The glyph's cells are drawn below y = 200 from x = 50: black ink only once 3021 was typed.
glyph_inked() {
  import -window root "$work/screen.png"
  [ "$(convert "$work/screen.png" -crop "120x100+$((origin_x + 50))+$((origin_y + 200))" +repage \
    -colorspace Gray -format '%[fx:minima]' info:)" = 0 ]
}
wait_for 20 glyph_inked || fail "typing with the report up drew no glyph"
xdotool search --onlyvisible --name '^デバッグ情報$' | grep -qx "$report" || fail "the report closed"
xdotool windowfocus --sync "$report"
xdotool key Return
wait_for 100 bash -c "! xdotool search --onlyvisible --name '^デバッグ情報\$' >/dev/null" ||
  fail "the report stayed open"

# --- the file dialog reopens in the folder last used: a bare name lands beside the font --------
click_control 175 10 80 20
answer_file_dialog "kanji.bin"
wait_for 100 bash -c "[ \$(stat -c %s '$work/fonts/kanji.bin' 2>/dev/null) = 258048 ]" ||
  fail "kanji.bin was not written in the folder last used"

# --- a failed save: a box of the window's own, the old file byte-identical ---------------------
printf 'the old bytes\n' >"$work/fonts/old.bin"
chmod 444 "$work/fonts/old.bin"
cp "$work/fonts/old.bin" "$work/old-copy.bin"
click_control 175 10 80 20
type_into_file_dialog "$work/fonts/old.bin"
# The file dialog asks before replacing an existing file: yes.
question() { xdotool search --onlyvisible --name '^Save As$' 2>/dev/null | grep -vx "$file_dialog"; }
wait_for 100 question >/dev/null || fail "no question before replacing"
xdotool windowfocus --sync "$(question | head -n 1)"
xdotool key alt+y
error_box=
find_error_box() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Fontrel$' 2>/dev/null); do
    [ "$id" != "$main" ] && error_box=$id && return 0
  done
  return 1
}
wait_for 100 find_error_box || fail "no box for the failed save"
cmp "$work/fonts/old.bin" "$work/old-copy.bin" || fail "the old file changed"
[ -z "$(find "$work/fonts" -name '.fontrel-*')" ] || fail "a temporary file was left"
xdotool windowfocus --sync "$error_box"
xdotool key Return
end_with_escape
[ "$(profile_value "$work/app/fontrel.ini" FileDialog Folder)" = "$work/fonts" ] ||
  fail "the folder last used is not kept"

# --- an installed copy, run by an ordinary user ------------------------------------------------
cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install failed"; }
home="$work/home"
mkdir -p "$home"
chmod 755 "$work"
ls "$work/prefix/bin" >"$work/bin-before.txt"
if [ "$(id -u)" = 0 ]; then
  chown nobody "$home"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups env -u XDG_CONFIG_HOME HOME="$home")
else
  chmod a-w "$work/prefix/bin"
  as_user=(env -u XDG_CONFIG_HOME HOME="$home")
fi
config="$home/.config/fontrel/fontrel.ini"
start_window "${as_user[@]}" "$work/prefix/bin/fontrel"
end_with_escape
[ -f "$config" ] || fail "no profile in the configuration folder"
[ "$(profile_value "$config" Window Right)" != "" ] || { cat "$config"; fail "no placement kept"; }
ls "$work/prefix/bin" | cmp -s - "$work/bin-before.txt" || fail "something was written into bin/"
# The placement kept there is the one the next start uses.
sed -i 's/^Left=.*/Left=130/;s/^Top=.*/Top=120/;s/^Right=.*/Right=693/;s/^Bottom=.*/Bottom=470/' "$config"
start_window "${as_user[@]}" "$work/prefix/bin/fontrel"
eval "$(xdotool getwindowgeometry --shell "$main")"
((X >= 130 && X <= 140 && Y >= 120 && Y <= 160)) ||
  fail "the installed copy did not restore its placement (client at $X,$Y)"
end_with_escape

echo "PASS"
