#!/usr/bin/env bash
# Builds Fontrel and runs every test: the normal build with the browser's page, the Debian package
# made and installed, then the same suite under AddressSanitizer and UndefinedBehaviorSanitizer,
# then a short run of each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test

jobs=$(nproc)
# The browser's page and module, which the normal build's tests check against fontrel-cli.
page=$(scripts/web.sh)
# The options are given every time: scripts/run.sh turns them off in the same build folder.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFONTREL_TESTS=ON -DFONTREL_BENCH=ON -DFONTREL_DOCS=ON -DFONTREL_WEB_DIR="$(dirname "$page")"
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

deb=$(scripts/package.sh build-deb)
tests/package/package_test.sh "$deb"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFONTREL_SANITIZE=ON -DFONTREL_BENCH=OFF
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan --output-on-failure -j"$jobs"

if [ -x scripts/fuzz.sh ]; then
  scripts/fuzz.sh 10
fi
