#include "font/ClassicFontLoad.h"

#include "font/BdfReader.h"
#include "font/ClassicGlyph.h"

namespace {

std::string FormatNeeds(ClassicFormat format) {
  return format == ClassicFormat::Header ? "`header` writes 6×12 glyphs"
                                         : "`binary` writes 12×12 glyphs";
}

} // namespace

BdfGlyphReading ReadClassicFont(std::FILE *stream, CodeReading codes, ClassicFormat format,
                                GlyphStore &store) {
  const long start = std::ftell(stream);
  if (codes != CodeReading::Encoding) {
    const BdfReadResult classic = ReadBdfFont(stream, store);
    if (classic.Succeeded() && store.Count() > 0) {
      BdfGlyphReading reading;
      reading.ok = true;
      reading.readerMessage = "";
      return reading;
    }
    // The general reader tells what the window's reader could not take, or reads the codes
    // another way.
    if (start < 0 || std::fseek(stream, start, SEEK_SET) != 0) {
      BdfGlyphReading reading;
      reading.readerMessage = classic.Message();
      reading.error = {0, classic.Succeeded() ? "no BDF glyphs found" : classic.Message()};
      return reading;
    }
  }
  GlyphSet glyphs;
  BdfGlyphReading reading = ReadBdfGlyphs(stream, codes, glyphs);
  store.Empty();
  if (!reading.ok) {
    return reading;
  }
  const std::size_t wrong = FirstNonClassicGlyph(glyphs);
  if (wrong < glyphs.Count()) {
    const GlyphView glyph = glyphs.Glyph(wrong);
    const GlyphSet::Origin &origin = glyphs.OriginOf(wrong);
    reading.ok = false;
    reading.readerMessage = kBdfWrongSizeMessage;
    reading.error = {origin.line, "glyph " + origin.name + " is " +
                                      GlyphSizeText(glyph.width, glyph.height) + "; " +
                                      FormatNeeds(format) +
                                      " (use `subset` or `render` for other sizes)"};
    return reading;
  }
  FillClassicStore(glyphs, store);
  return reading;
}
