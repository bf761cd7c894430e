// The tool's reading of a storage image file (info, render --image) on arbitrary bytes: it reads
// only within them, and an image it takes gives glyphs the drawing takes, as many as its header
// counts.
#include "image/ImageGlyphs.h"
#include "image/ImageReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  const std::vector<uint8_t> file(data, data + size);
  SubsetFont font;
  std::size_t shiftJisCodes = 0;
  std::string problem;
  if (!ReadStorageImage(file, font, shiftJisCodes, problem)) {
    if (problem.empty()) {
      std::abort();
    }
    return 0;
  }
  if (font.glyphs.size() != (static_cast<std::size_t>(data[8]) | std::size_t{data[9]} << 8)) {
    std::abort();
  }
  const GlyphSet glyphs = GlyphSetOfImage(font);
  if (glyphs.Count() != font.glyphs.size()) {
    std::abort();
  }
  return 0;
}
