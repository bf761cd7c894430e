#!/usr/bin/env bash
# Builds the Debian package in its own release build, with Debian's hardening flags, and prints
# the path of the .deb on standard output (the build's progress goes to standard error).
#   scripts/package.sh [BUILD_DIR]    (build-deb by default)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package >&2
build=${1:-build-deb}

# The flags Debian builds its own packages with (fortified functions, stack protector,
# read-only relocations, immediate binding).
flags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)
eval "$flags"
export CFLAGS="$CFLAGS $CPPFLAGS" CXXFLAGS="$CXXFLAGS $CPPFLAGS" LDFLAGS

# The browser's page, which the package installs beside the programs.
page=$(scripts/web.sh)

# Built for /usr, where the package puts it: the window knows its installed folder by that name
# and keeps its settings in the user's folder when it runs from there.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DFONTREL_TESTS=OFF -DFONTREL_BENCH=OFF -DFONTREL_DOCS=ON -DFONTREL_STATIC_CLI=OFF \
  -DCMAKE_STRIP="$(pwd)/packaging/strip.sh" -DFONTREL_WEB_DIR="$(dirname "$page")" >/dev/null
cmake --build "$build" -j"$(nproc)" >&2
rm -f "$build"/fontrel_*.deb
if ! (cd "$build" && cpack -G DEB) >"$build/cpack.log" 2>&1; then
  cat "$build/cpack.log" >&2
  exit 1
fi
ls "$(pwd)/$build"/fontrel_*.deb
