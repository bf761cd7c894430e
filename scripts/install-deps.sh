#!/usr/bin/env bash
# Installs the Debian 12 packages Fontrel needs for one purpose. Quick when all is there.
#   scripts/install-deps.sh run      build fontrel and fontrel-cli and start the window (scripts/run.sh)
#   scripts/install-deps.sh package  build the Debian package (scripts/package.sh)
#   scripts/install-deps.sh web      build the page and the JavaScript module (scripts/web.sh) and
#                                    test them in a headless browser
#   scripts/install-deps.sh test     build and check everything: tests, benchmarks, fuzzers, the
#                                    page and the package (scripts/test.sh, CI); the default
set -euo pipefail

# Compiling fontrel and fontrel-cli. Qt's CMake package looks for libxkbcommon's headers, which
# qt6-base-dev does not bring. FreeType reads TrueType, OpenType and PCF fonts; fontrel-cli links
# it, with the brotli decoder it calls for WOFF2, and zlib, which unpacks gzip-compressed fonts.
build=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev libxkbcommon-dev
  libpng-dev libcli11-dev nlohmann-json3-dev
  libfreetype-dev libbrotli-dev zlib1g-dev
)
# Running the window: its dialog font.
run=(fonts-ipafont-gothic)
# The man pages, the desktop icons, and the package with the libraries its programs need.
package=(scdoc librsvg2-bin dpkg-dev file)
# The tests, benchmarks and fuzzers with the real fonts they read, and the tools that check the
# package. openbox: the end-to-end test of the window runs it under a window manager. dosfstools
# and fusefat: the writing commands are tested on a FAT file system, as on an SD card.
# arduino-builder and the AVR core compile the library ZIP's examples as the Arduino IDE does;
# unzip unpacks the ZIPs as a user would.
# FontForge's Python module makes a TrueType font of bitmaps from a BDF font for the tests.
test=(
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xfonts-shinonome xfonts-efont-unicode xfonts-kaname pcf2bdf locales
  xfonts-unifont fonts-unifont fonts-dotgothic16 fonts-noto-cjk fonts-dejavu-core
  python3-fontforge
  gcc-avr avr-libc binutils-avr simavr libsimavr-dev libelf-dev
  arduino-builder arduino-core-avr unzip
  xvfb xdotool x11-utils imagemagick openbox
  clang libclang-rt-14-dev valgrind clang-format
  lintian man-db desktop-file-utils appstream
  dosfstools fusefat
)

# The browser's Fontrel: the compiler to WebAssembly, the browser its tests drive, and Node with
# npm, which brings the driver (tests/web/package.json). dpkg-dev unpacks the sources of zlib,
# libpng and FreeType that scripts/web.sh compiles.
web=(emscripten chromium nodejs dpkg-dev)
# Node may come from elsewhere with its own npm; Debian's npm only where there is none.
command -v npm >/dev/null || web+=(npm)

purpose=${1:-test}
case $purpose in
  run) packages=("${build[@]}" "${run[@]}") ;;
  package) packages=("${build[@]}" "${package[@]}" "${web[@]}") ;;
  web) packages=("${build[@]}" "${web[@]}") ;;
  test) packages=("${build[@]}" "${run[@]}" "${package[@]}" "${web[@]}" "${test[@]}") ;;
  *)
    echo "usage: $0 [run|package|web|test]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
