// Any bytes as a font, through the one reading every command uses: content recognition, gzip,
// FreeType's TrueType, OpenType and PCF readers and the drawing into cells. The first byte picks
// the pixel size and the face. Whatever the input, a refusal keeps no glyph and says why, and a
// font read has glyphs of one height within the glyph model's limits.
#include "FuzzInput.h"
#include "font/FontLoad.h"

#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  FontOptions options;
  options.size = data[0] & 0x80 ? 0 : kSmallestGlyphHeight + data[0] % 17;
  options.face = data[0] & 0x40 ? 1 : (data[0] & 0x20 ? -1 : 0);
  const std::string_view bytes(reinterpret_cast<const char *>(data) + 1, size - 1);
  const auto font = std::make_unique<LoadedFont>();
  ReadFont(bytes, options, *font);
  const GlyphSet &glyphs = font->glyphs;
  if (!font->reading.ok) {
    FUZZ_CHECK(glyphs.Count() == 0);
    FUZZ_CHECK(!font->reading.error.wording.text.empty());
    return 0;
  }
  FUZZ_CHECK(glyphs.Count() > 0);
  const int height = glyphs.Glyph(0).height;
  FUZZ_CHECK(height >= kSmallestGlyphHeight && height <= kLargestGlyphHeight);
  FUZZ_CHECK(font->source.size == 0 || font->source.size == height);
  for (std::size_t i = 0; i < glyphs.Count(); ++i) {
    const GlyphView glyph = glyphs.Glyph(i);
    FUZZ_CHECK(glyph.height == height);
    FUZZ_CHECK(glyph.width >= 1 && glyph.width <= kWidestGlyph);
    FUZZ_CHECK(glyphs.UnicodeOf(i) <= 0xFFFF);
  }
  return 0;
}
