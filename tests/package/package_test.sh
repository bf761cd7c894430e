#!/usr/bin/env bash
# Checks the Debian package as a user gets it: its contents unpacked into a fresh root (the tools
# run from there, the man pages render, the desktop entry and the AppStream file validate, the
# icons are there at every size), lintian finds no error, and, as root in CI, `apt-get install`
# of the file, then both programs run from the system and the package is purged again.
#
#   tests/package/package_test.sh fontrel_VERSION_ARCH.deb
set -euo pipefail

deb=$(realpath "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/fontrel-package-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
checks=0

pass() {
  checks=$((checks + 1))
  echo "ok: $*"
}
fail() {
  checks=$((checks + 1))
  failures=$((failures + 1))
  echo "FAIL: $*"
}
# Runs a check quietly; its output is shown only when it fails.
check() {
  local what=$1
  shift
  if "$@" >"$work/check.log" 2>&1; then
    pass "$what"
  else
    fail "$what"
    sed 's/^/    /' "$work/check.log"
  fi
}

version=$(dpkg-deb -f "$deb" Version)

# 亜 (JIS 3021) as `preview` prints it.
cat >"$work/3021.txt" <<'GLYPH'
JIS:3021, SJIS:889f
............
.##########.
....#..#....
....#..#....
..########..
..#.#..#.#..
..#.#..#.#..
..#.#..#.#..
..########..
....#..#....
....#..#....
.##########.
............
............
............
............
GLYPH

# Debian's Shinonome 12-dot font, as the README makes it.
zcat /usr/share/fonts/X11/misc/shnmk12.pcf.gz >"$work/k12.pcf"
pcf2bdf -o "$work/shnmk12.bdf" "$work/k12.pcf"

# A conversion with the fontrel-cli at $1: the preview of 亜 and a binary of the right size.
converts() {
  local cli=$1
  "$cli" preview "$work/shnmk12.bdf" 3021 >"$work/preview.txt" &&
    diff -u "$work/3021.txt" "$work/preview.txt" &&
    "$cli" binary "$work/shnmk12.bdf" "$work/kanji.bin" &&
    [ "$(stat -c %s "$work/kanji.bin")" -eq 258048 ]
}
reports_version() {
  [ "$("$1" --version)" = "fontrel-cli $version" ]
}
# Starts the window at $1 without a display, sees it still running after a while, and closes it.
window_starts() {
  local fontrel=$1 pid status
  QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" "$fontrel" &
  pid=$!
  sleep 2
  kill -0 "$pid" || { wait "$pid" || true; return 1; }
  kill -TERM "$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 143 ] # ended by the signal, not by a failure of its own
}

# --- the unpacked package -------------------------------------------------------------------
root=$work/root
dpkg-deb -x "$deb" "$root"
usr=$root/usr

for program in fontrel fontrel-cli; do
  check "$program is stripped" sh -c "file '$usr/bin/$program' | grep -q ', stripped'"
done
check "fontrel-cli --version from the unpacked root" reports_version "$usr/bin/fontrel-cli"
check "a conversion from the unpacked root" converts "$usr/bin/fontrel-cli"
check "the window from the unpacked root starts offscreen and closes" window_starts "$usr/bin/fontrel"

for page in fontrel fontrel-cli; do
  manual=$usr/share/man/man1/$page.1.gz
  check "man page $page(1) renders without warnings" \
    sh -c "LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l '$manual' 2>&1 >/dev/null | (! grep .)"
done
check "bash completion of fontrel-cli" \
  bash -c "source '$usr/share/bash-completion/completions/fontrel-cli' && complete -p fontrel-cli"
check "desktop-file-validate" desktop-file-validate "$usr/share/applications/fontrel.desktop"
check "appstreamcli validate" appstreamcli validate --no-net "$usr/share/metainfo/"*.metainfo.xml
for size in 16 24 32 48 64 128 256; do
  check "icon ${size}x$size" sh -c \
    "file '$usr/share/icons/hicolor/${size}x$size/apps/fontrel.png' | grep -q 'PNG image data, $size x $size,'"
done
check "scalable icon" test -s "$usr/share/icons/hicolor/scalable/apps/fontrel.svg"
check "copyright" test -s "$usr/share/doc/fontrel/copyright"
check "changelog of version $version" \
  sh -c "zcat '$usr/share/doc/fontrel/changelog.gz' > '$work/changelog' &&
         [ \"\$(dpkg-parsechangelog -l '$work/changelog' -S Version)\" = '$version' ]"
check "dependencies name the dialog font" sh -c "dpkg-deb -f '$deb' Depends | grep -q fonts-ipafont-gothic"
check "dependencies name Qt's libraries" sh -c "dpkg-deb -f '$deb' Depends | grep -q libqt6widgets6"
# The firmware library: its sources as in the repository, complete enough to compile.
firmware=$(dirname "$0")/../../firmware
if [ -d "$firmware" ]; then
  installed=$usr/share/fontrel/firmware
  check "firmware library sources as in the repository" \
    diff -r --exclude=CMakeLists.txt --exclude='.*' "$firmware" "$installed"
  compiles() {
    local compiler=$1 source
    shift
    for source in "$installed"/src/*.c "$installed"/src/layouts/*.c; do
      "$compiler" "$@" -std=c99 -Wall -Wextra -Wpedantic -Werror -c "$source" \
        -o "$work/$(basename "$source").o" || return 1
    done
  }
  check "firmware library compiles from the installed sources" compiles cc
  if command -v avr-gcc >/dev/null; then
    check "firmware library compiles for the ATmega328P" compiles avr-gcc -mmcu=atmega328p -Os
  fi
fi
# The library ZIP for the Arduino IDE, PlatformIO and ESP-IDF, its folder the library's sources.
zip=$usr/share/fontrel/Fontrel-$version.zip
check "the library ZIP" sh -c "unzip -tq '$zip' && unzip -l '$zip' | grep -q ' Fontrel/library.properties$'"
# The browser's page: one file that opens where it is installed, needing nothing else.
web=$usr/share/fontrel/web
check "the page and its JavaScript module" test -s "$web/fontrel.html" -a -s "$web/fontrel.mjs"
# Driven as the page's own tests drive it (tests/web): opened, then waited for until it is ready,
# as its WebAssembly is compiled off the page's thread, which a fixed dump time does not wait for.
webtests=$(dirname "$0")/../web
if command -v chromium >/dev/null && command -v node >/dev/null; then
  [ -d "$webtests/node_modules/puppeteer-core" ] ||
    (cd "$webtests" && npm ci --no-audit --no-fund >/dev/null 2>&1) || true
  check "the installed page opens offline in headless Chromium" \
    node "$webtests/page_ready.mjs" "$web/fontrel.html"
fi
if command -v lintian >/dev/null; then
  check "lintian finds no error" lintian --fail-on error "$deb"
fi

# --- installed through apt, as root in CI ---------------------------------------------------
if [ "$(id -u)" -eq 0 ] && [ "${CI:-}" = true ]; then
  apt() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120 -y -qq "$@"; }
  check "apt-get install ./$(basename "$deb")" apt install "$deb"
  check "fontrel-cli --version from the system" reports_version /usr/bin/fontrel-cli
  check "a conversion from the system" converts /usr/bin/fontrel-cli
  check "the installed window starts offscreen and closes" window_starts /usr/bin/fontrel
  check "apt-get purge fontrel" apt purge fontrel
  # The window keeps its settings in the user's folder, never beside the installed program.
  check "nothing of Fontrel left in /usr/bin" sh -c "! ls -d /usr/bin/fontrel* 2>/dev/null"
fi

echo "package: $((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
