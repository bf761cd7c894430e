#!/usr/bin/env bash
# Builds the window and the command-line tool, nothing else, and starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
# The options are given every time: scripts/test.sh turns them on in the same build folder.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFONTREL_TESTS=OFF -DFONTREL_BENCH=OFF -DFONTREL_DOCS=OFF >/dev/null
cmake --build build -j"$(nproc)" --target fontrel fontrel-cli
exec build/src/window/fontrel "$@"
