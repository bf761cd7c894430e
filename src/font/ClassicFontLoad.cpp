#include "font/ClassicFontLoad.h"

#include "font/BdfReader.h"
#include "font/ClassicGlyph.h"

BdfGlyphReading ReadFontForCommands(std::FILE *stream, CodeReading codes, GlyphStore &classic,
                                    GlyphSet &others) {
  others.Clear();
  const long start = std::ftell(stream);
  if (codes != CodeReading::Encoding) {
    const BdfReadResult windowRead = ReadBdfFont(stream, classic);
    if (windowRead.Succeeded() && classic.Count() > 0) {
      BdfGlyphReading reading;
      reading.ok = true;
      reading.readerMessage = "";
      return reading;
    }
    // The general reader tells what the window's reader could not take, or reads the codes
    // another way.
    if (start < 0 || std::fseek(stream, start, SEEK_SET) != 0) {
      BdfGlyphReading reading;
      reading.readerMessage = windowRead.Message();
      reading.error = {0, windowRead.Succeeded() ? "no BDF glyphs found" : windowRead.Message()};
      classic.Empty();
      return reading;
    }
  }
  classic.Empty();
  BdfGlyphReading reading = ReadBdfGlyphs(stream, codes, others);
  if (reading.ok && FirstNonClassicGlyph(others) == others.Count()) {
    FillClassicStore(others, classic);
    others.Clear();
  }
  return reading;
}

FontMessage FixedFormatRefusal(const GlyphSet &others, ClassicFormat format) {
  const std::size_t index = FirstNonClassicGlyph(others);
  const GlyphView glyph = others.Glyph(index);
  const GlyphSet::Origin &origin = others.OriginOf(index);
  const char *needs = format == ClassicFormat::Header ? "`header` writes 6×12 glyphs"
                                                      : "`binary` writes 12×12 glyphs";
  return {origin.line, "glyph " + origin.name + " is " + GlyphSizeText(glyph.width, glyph.height) +
                           "; " + needs + " (use `subset` or `render` for other sizes)"};
}
