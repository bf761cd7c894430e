// The general BDF reader under every code reading, and the commands' reading on top of it.
// A font it takes holds glyphs of one height from 8 to 24, of one width and at most its half,
// strictly ascending in code, with nothing in the rows past the height; a refusal says why and
// keeps nothing.
#include "FuzzInput.h"
#include "font/BdfGlyphReader.h"
#include "font/ClassicFontLoad.h"

namespace {

void CheckGlyphs(const BdfGlyphReading &reading, const GlyphSet &glyphs) {
  if (!reading.ok) {
    FUZZ_CHECK(!reading.error.text.empty());
    FUZZ_CHECK(glyphs.Count() == 0);
    return;
  }
  FUZZ_CHECK(glyphs.Count() > 0);
  const GlyphView first = glyphs.Glyph(0);
  int widest = 0;
  for (std::size_t i = 0; i < glyphs.Count(); ++i) {
    const GlyphView glyph = glyphs.Glyph(i);
    FUZZ_CHECK(glyph.height == first.height);
    FUZZ_CHECK(glyph.height >= kSmallestGlyphHeight && glyph.height <= kLargestGlyphHeight);
    FUZZ_CHECK(glyph.width >= 1 && glyph.width <= kWidestGlyph);
    widest = glyph.width > widest ? glyph.width : widest;
    FUZZ_CHECK(i == 0 || glyphs.Glyph(i - 1).code < glyph.code);
    const int lastPage = glyph.Pages() - 1;
    const uint8_t unusedRows = static_cast<uint8_t>(0xFF >> (glyph.height - 8 * lastPage));
    for (int column = 0; column < glyph.width; ++column) {
      FUZZ_CHECK((glyph.columns[lastPage * glyph.width + column] & unusedRows) == 0);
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
    GlyphSet glyphs;
    {
      const FilePointer input = OpenInput(data, size);
      CheckGlyphs(ReadBdfGlyphs(input.get(), codes, glyphs), glyphs);
    }
    static CommandFont font;
    const FilePointer input = OpenInput(data, size);
    ReadFontForCommands(input.get(), codes, font);
    // Read, the glyphs are in exactly one of the two; refused, in neither.
    FUZZ_CHECK(font.reading.ok == ((font.classic.Count() > 0) != (font.others.Count() > 0)));
    if (font.others.Count() > 0) {
      CheckGlyphs(font.reading, font.others);
    }
  }
  return 0;
}
