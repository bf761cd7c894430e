#!/usr/bin/env bash
# Builds Fontrel and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target fontrel fontrel-cli
exec build/src/Korvane_1/fontrel
