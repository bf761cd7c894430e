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

# zlib (less its gz file functions, which libpng does not call), libpng and FreeType compiled to
# WebAssembly from Debian's sources of the libraries fontrel-cli links, so that a PNG of the page
# has the CLI's bytes and the page reads the fonts the CLI reads.
deps=$(pwd)/$build/deps
apt=(apt-get -qq -o Dir::Etc::sourcelist="$deps/apt/sources.list" -o Dir::Etc::sourceparts=/dev/null
  -o Dir::State::Lists="$deps/apt/lists" -o Dir::Cache="$deps/apt/cache" -o APT::Sandbox::User=root)
# Unpacks Debian's source package $1 into $deps/src/$2.
unpack_source() {
  if [ ! -d "$deps/apt/lists/partial" ]; then
    mkdir -p "$deps/apt/lists/partial" "$deps/apt/cache"
    # Debian's source index in a folder of its own: the system's apt settings stay as they are.
    echo "deb-src http://deb.debian.org/debian bookworm main" >"$deps/apt/sources.list"
    "${apt[@]}" update >&2
  fi
  (cd "$deps/src" && "${apt[@]}" source --download-only "$1" >&2 && dpkg-source -x "$1"_*.dsc "$2" >&2)
}
if [ ! -f "$deps/lib/libpng.a" ]; then
  rm -rf "$deps" && mkdir -p "$deps/src" "$deps/lib" "$deps/include"
  unpack_source zlib zlib
  unpack_source libpng1.6 libpng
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
# FreeType with only the parts Fontrel calls: the TrueType, OpenType (CFF) and PCF readers, the
# auto-hinter and the PostScript hinter (without it the CFF outlines come out unlike Debian's
# library's), and the gray rasteriser; WOFF through the zlib above. The page stays small: no
# Type 1, no LZW, no WOFF2 (brotli).
if [ ! -f "$deps/lib/libfreetype.a" ]; then
  rm -rf "$deps/src/freetype" "$deps/src"/freetype_*
  unpack_source freetype freetype
  src=$deps/src/freetype
  sed -i -e 's|^#define FT_CONFIG_OPTION_USE_LZW|/* no LZW */|' \
    -e 's|^/\* #define FT_CONFIG_OPTION_SYSTEM_ZLIB \*/|#define FT_CONFIG_OPTION_SYSTEM_ZLIB|' \
    "$src/include/freetype/config/ftoption.h"
  cat >"$src/include/freetype/config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )
FT_USE_MODULE( FT_Driver_ClassRec, pcf_driver_class )
FT_USE_MODULE( FT_Module_Class, psaux_module_class )
FT_USE_MODULE( FT_Module_Class, pshinter_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
  objects=()
  for source in base/ftsystem base/ftinit base/ftdebug base/ftbase base/ftbitmap base/ftbdf \
    base/ftfntfmt autofit/autofit truetype/truetype cff/cff pcf/pcf psaux/psaux pshinter/pshinter \
    psnames/psnames \
    sfnt/sfnt smooth/smooth gzip/ftgzip; do
    emcc -Os -DFT2_BUILD_LIBRARY -I"$src/include" -I"$deps/include" -c "$src/src/$source.c" \
      -o "$src/${source//\//-}.o"
    objects+=("$src/${source//\//-}.o")
  done
  emar rcs "$deps/lib/libfreetype.a" "${objects[@]}"
  rm -rf "$deps/include/freetype2" && mkdir -p "$deps/include/freetype2"
  cp -r "$src/include/ft2build.h" "$src/include/freetype" "$deps/include/freetype2/"
fi

# The built-in JIS X 0208 mapping is made by a program of the host, from its C library's converter.
mkdir -p "$build/host"
generator=$(pwd)/$build/host/make_jis_x0208_mapping
if [ ! -x "$generator" ] || [ src/codes/generator/MakeJisX0208Mapping.cpp -nt "$generator" ]; then
  c++ -std=c++17 -O2 -Wall -Wextra -Werror -Isrc src/codes/generator/MakeJisX0208Mapping.cpp \
    -o "$generator"
fi

# Optimised for speed: at -Os the page read a sketch's literals nine times slower, to save a tenth
# of the page's size.
emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DFONTREL_GUI=OFF -DFONTREL_TESTS=OFF -DFONTREL_BENCH=OFF -DFONTREL_DOCS=OFF \
  -DFONTREL_STATIC_CLI=OFF -DCMAKE_CXX_FLAGS=-fexceptions \
  -DPNG_LIBRARY="$deps/lib/libpng.a" -DPNG_PNG_INCLUDE_DIR="$deps/include" \
  -DZLIB_LIBRARY="$deps/lib/libz.a" -DZLIB_INCLUDE_DIR="$deps/include" \
  -DFREETYPE_LIBRARY="$deps/lib/libfreetype.a" \
  -DFREETYPE_INCLUDE_DIR_ft2build="$deps/include/freetype2" \
  -DFREETYPE_INCLUDE_DIR_freetype2="$deps/include/freetype2" \
  -DCLI11_DIR="$(pwd)/src/web/cmake" -Dnlohmann_json_DIR="$(pwd)/src/web/cmake" \
  -DFONTREL_HOST_MAPPING_GENERATOR="$generator" >&2
cmake --build "$build" --target fontrel_web -j2 >&2
ls "$(pwd)/$build/fontrel.html"
