// The general BDF reader under every code reading, and the commands' reading on top of it.
// A font it takes holds glyphs of one height from 8 to 24, of one width and at most its half,
// strictly ascending in code (those without a code first), each character once, with nothing in
// the rows past the height; a refusal says why and keeps nothing.
#include "FuzzInput.h"
#include "font/FontLoad.h"
#include "font/GeneralBdfReader.h"

#include <set>
#include <string_view>

namespace {

// ascending: each code once (the window's reader may give a code again, at an ENDCHAR without a
// STARTCHAR before it).
void CheckGlyphs(const BdfGlyphReading &reading, const GlyphSet &glyphs, bool ascending) {
  if (!reading.ok) {
    FUZZ_CHECK(!reading.error.wording.text.empty());
    FUZZ_CHECK(glyphs.Count() == 0);
    return;
  }
  FUZZ_CHECK(glyphs.Count() > 0);
  const GlyphView first = glyphs.Glyph(0);
  int widest = 0;
  std::set<uint32_t> characters;
  for (std::size_t i = 0; i < glyphs.Count(); ++i) {
    const GlyphView glyph = glyphs.Glyph(i);
    FUZZ_CHECK(glyph.height == first.height);
    FUZZ_CHECK(glyph.height >= kSmallestGlyphHeight && glyph.height <= kLargestGlyphHeight);
    FUZZ_CHECK(glyph.width >= 1 && glyph.width <= kWidestGlyph);
    FUZZ_CHECK(glyph.stride == StrideOf(glyph.width, glyph.height));
    widest = glyph.width > widest ? glyph.width : widest;
    const int32_t before = i == 0 ? kNoCode : glyphs.Glyph(i - 1).code;
    FUZZ_CHECK(i == 0 || before < glyph.code ||
               (before == glyph.code && (!ascending || glyph.code == kNoCode)));
    if (glyphs.KeyedBy() == GlyphSet::Keys::Unicode) {
      FUZZ_CHECK(glyphs.UnicodeOf(i) <= 0xFFFF);
      FUZZ_CHECK(characters.insert(glyphs.UnicodeOf(i)).second);
    } else {
      FUZZ_CHECK(glyph.code != kNoCode);
    }
    const int lastPage = glyph.Pages() - 1;
    const uint8_t unusedRows = static_cast<uint8_t>(0xFF >> (glyph.height - 8 * lastPage));
    for (int column = 0; column < glyph.stride; ++column) {
      FUZZ_CHECK((glyph.columns[lastPage * glyph.stride + column] & unusedRows) == 0);
    }
  }
  for (std::size_t i = 0; i < glyphs.Count(); ++i) {
    const int width = glyphs.Glyph(i).width;
    FUZZ_CHECK(width == widest || width * 2 == widest);
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  for (const CodeReading codes :
       {CodeReading::Automatic, CodeReading::Name, CodeReading::Encoding}) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    GlyphSet glyphs;
    CheckGlyphs(ReadGeneralBdf(bytes, codes, glyphs), glyphs, true);
    static LoadedFont font;
    ReadFont(bytes, codes, font);
    FUZZ_CHECK(font.reading.ok == (font.glyphs.Count() > 0));
    CheckGlyphs(font.reading, font.glyphs, !font.readByWindowReader);
  }
  return 0;
}
