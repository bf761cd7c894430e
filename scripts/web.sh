#!/usr/bin/env bash
# Builds Fontrel for the browser with Debian's emscripten: build-web/fontrel.mjs, the core as
# WebAssembly with its JavaScript API (Node and pages), and build-web/fontrel.html, the page in
# one file that needs nothing else.
#   scripts/web.sh [BUILD_DIR]    (build-web by default)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh web >&2
build=${1:-build-web}
# emscripten's JavaScript optimizer needs Debian's Node modules (acorn).
export NODE_PATH=/usr/share/nodejs

# zlib (less its gz file functions, which libpng does not call) and libpng compiled to WebAssembly
# from Debian's sources of the libraries fontrel-cli links, so that a PNG of the page has the CLI's
# bytes.
deps=$(pwd)/$build/deps
if [ ! -f "$deps/lib/libpng.a" ]; then
  rm -rf "$deps" && mkdir -p "$deps/src" "$deps/lib" "$deps/include" "$deps/apt/lists/partial" \
    "$deps/apt/cache"
  # Debian's source index in a folder of its own: the system's apt settings stay as they are.
  echo "deb-src http://deb.debian.org/debian bookworm main" >"$deps/apt/sources.list"
  apt=(apt-get -qq -o Dir::Etc::sourcelist="$deps/apt/sources.list" -o Dir::Etc::sourceparts=/dev/null
    -o Dir::State::Lists="$deps/apt/lists" -o Dir::Cache="$deps/apt/cache" -o APT::Sandbox::User=root)
  "${apt[@]}" update >&2
  (cd "$deps/src" && "${apt[@]}" source --download-only zlib libpng1.6 >&2)
  (cd "$deps/src" && dpkg-source -x zlib_*.dsc zlib >&2 && dpkg-source -x libpng1.6_*.dsc libpng >&2)
  cp "$deps/src/libpng/scripts/pnglibconf.h.prebuilt" "$deps/src/libpng/pnglibconf.h"
  for library in zlib libpng; do
    src=$deps/src/$library
    if [ $library = zlib ]; then
      sources=(adler32 compress crc32 deflate infback inffast inflate
        inftrees trees uncompr zutil)
      headers=(zlib.h zconf.h)
    else
      sources=(png pngerror pngget pngmem pngpread pngread pngrio pngrtran pngrutil pngset pngtrans
        pngwio pngwrite pngwtran pngwutil)
      headers=(png.h pngconf.h pnglibconf.h)
    fi
    objects=()
    for source in "${sources[@]}"; do
      emcc -O2 -I"$deps/src/zlib" -c "$src/$source.c" -o "$src/$source.o"
      objects+=("$src/$source.o")
    done
    emar rcs "$deps/lib/${library#lib}.a" "${objects[@]}"
    for header in "${headers[@]}"; do cp "$src/$header" "$deps/include/"; done
  done
  mv "$deps/lib/png.a" "$deps/lib/libpng.a"
  mv "$deps/lib/zlib.a" "$deps/lib/libz.a"
fi

# The built-in JIS X 0208 mapping is made by a program of the host, from its C library's converter.
mkdir -p "$build/host"
generator=$(pwd)/$build/host/make_jis_x0208_mapping
if [ ! -x "$generator" ] || [ src/codes/generator/MakeJisX0208Mapping.cpp -nt "$generator" ]; then
  c++ -std=c++17 -O2 -Wall -Wextra -Werror -Isrc src/codes/generator/MakeJisX0208Mapping.cpp \
    -o "$generator"
fi

emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DFONTREL_GUI=OFF -DFONTREL_TESTS=OFF -DFONTREL_BENCH=OFF -DFONTREL_DOCS=OFF \
  -DFONTREL_STATIC_CLI=OFF -DCMAKE_CXX_FLAGS=-fexceptions \
  -DPNG_LIBRARY="$deps/lib/libpng.a" -DPNG_PNG_INCLUDE_DIR="$deps/include" \
  -DZLIB_LIBRARY="$deps/lib/libz.a" -DZLIB_INCLUDE_DIR="$deps/include" \
  -DCLI11_DIR="$(pwd)/src/web/cmake" -Dnlohmann_json_DIR="$(pwd)/src/web/cmake" \
  -DFONTREL_HOST_MAPPING_GENERATOR="$generator" >&2
cmake --build "$build" --target fontrel_web -j2 >&2
ls "$(pwd)/$build/fontrel.html"
