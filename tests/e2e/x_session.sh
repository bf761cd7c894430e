# Helpers of the end-to-end tests, sourced: an X server of the test's own (with a window manager
# if asked), waiting, failing, and the windows the tool shows. The sourcing script sets $work (a
# fresh folder), which goes at exit with the processes started here and $app_pid.

xvfb_pid=
wm_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# Qt's file dialog keeps its own history and last folder in the user's configuration: each run
# gets a fresh one, so runs side by side cannot steer each other's dialogs.
export XDG_CONFIG_HOME="$work/config"
# Polls a command until it succeeds, for at most $1 tenths of a second.
wait_for() {
  local tenths=$1
  shift
  for ((i = 0; i < tenths; i++)); do
    if "$@"; then
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# The first visible window whose name matches the pattern, once one shows (up to 30 s). A window
# that closes while a search looks at it ends that search with BadWindow; the next one goes on.
window_named() { # pattern
  local id tries
  for ((tries = 0; tries < 300; tries++)); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

fail() {
  echo "FAIL: $*"
  if [ -s "$work/fontrel.log" ]; then
    echo "fontrel printed:"
    sed 's/^/  /' "$work/fontrel.log"
  fi
  if [ -n "${DISPLAY:-}" ]; then
    echo "visible windows:"
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
      echo "  $id $(xdotool getwindowname "$id")"
    done
    if [ -n "${FONTREL_E2E_FAILURE_SCREEN:-}" ]; then
      import -window root "$FONTREL_E2E_FAILURE_SCREEN" || true
    fi
  fi
  exit 1
}

# Starts Xvfb on a free display with the screen size $1 (such as 1024x768x24) and exports DISPLAY.
start_x() {
  for attempt in 1 2 3 4 5; do
    display=$((97 + RANDOM % 400))
    [ -e "/tmp/.X${display}-lock" ] && continue
    # -noreset: the server stays as it is when its last client leaves, such as the probe below.
    Xvfb ":$display" -screen 0 "$1" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    # Started once it answers, not once its socket is there.
    if wait_for 100 bash -c "kill -0 $xvfb_pid 2>/dev/null && DISPLAY=:$display xprop -root >/dev/null 2>&1"; then
      break
    fi
    kill "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  done
  [ -n "$xvfb_pid" ] || fail "no X server could be started"
  export DISPLAY=":$display"
  export QT_QPA_PLATFORM=xcb
}

# Starts openbox on the X server and waits until it manages the screen.
start_window_manager() {
  openbox >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  wait_for 100 bash -c "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'" ||
    { cat "$work/openbox.log"; fail "openbox did not start"; }
}

# The visible window besides $main, once it shows.
other_window() {
  local id
  for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    [ "$id" != "$main" ] && echo "$id" && return 0
  done
  return 1
}

# Types a path into the file dialog that shows and presses Return; sets file_dialog to its window.
# The dialog completes names as they are typed; a slow (sanitized) build needs the keys a little
# apart to take each of them.
type_into_file_dialog() { # path
  wait_for 100 other_window >/dev/null || fail "no file dialog"
  file_dialog=$(other_window)
  xdotool windowfocus --sync "$file_dialog"
  sleep 0.3
  xdotool type --delay 25 "$1"
  xdotool key Return
}

# The same, and waits for the dialog to close.
answer_file_dialog() { # path
  type_into_file_dialog "$1"
  wait_for 100 bash -c "! xdotool search --onlyvisible --name '.' | grep -qx '$file_dialog'" ||
    fail "the file dialog stayed open"
}
