/*
 * Loads a font by trying the window's reader first, then the general reader from the same stream
 * position. Whichever reader succeeds, a font wholly of classic sizes ends up in font.classic, and
 * any other in font.others. FixedFormatRefusal explains the second case for formats that need
 * classic glyphs.
 */
#include "font/ClassicFontLoad.h"

#include "font/BdfReader.h"
#include "font/ClassicGlyph.h"

#include <utility>

void ReadFontForCommands(std::FILE *stream, CodeReading codes, CommandFont &font) {
  font.others.Clear();
  font.readByWindowReader = false;
  font.longGlyphs.clear();
  font.reading = BdfGlyphReading();
  font.reading.readerMessage = "";
  // Negative when the stream cannot tell its position, as with a pipe; that matters only if a
  // second read is needed.
  const long start = std::ftell(stream);
  if (codes != CodeReading::Encoding) {
    BdfReadResult windowRead = ReadBdfFont(stream, font.classic);
    if (windowRead.Succeeded() && font.classic.Count() > 0) {
      font.reading.ok = true;
      font.readByWindowReader = true;
      font.longGlyphs = std::move(windowRead.longGlyphs);
      return;
    }
    // The general reader tells what the window's reader could not take, or reads the codes
    // another way.
    if (start < 0 || std::fseek(stream, start, SEEK_SET) != 0) {
      // Drops the glyphs stored before the window's reader stopped, so a failed load leaves none
      // behind.
      font.classic.Empty();
      font.reading.readerMessage = windowRead.Message();
      font.reading.error = {0,
                            windowRead.Succeeded() ? "no BDF glyphs found" : windowRead.Message()};
      return;
    }
  }
  font.classic.Empty();
  font.reading = ReadBdfGlyphs(stream, codes, font.others);
  // An index equal to Count() means that no glyph has another size.
  if (font.reading.ok && FirstNonClassicGlyph(font.others) == font.others.Count()) {
    FillClassicStore(font.others, font.classic);
    font.others.Clear();
  }
}

FontMessage FixedFormatRefusal(const GlyphSet &others, ClassicFormat format) {
  // The set must hold a non-classic glyph; otherwise this index is Count(), one past the last
  // glyph.
  const std::size_t index = FirstNonClassicGlyph(others);
  const GlyphView glyph = others.Glyph(index);
  const GlyphSet::Origin &origin = others.OriginOf(index);
  const char *needs = format == ClassicFormat::Header ? "`header` writes 6×12 glyphs"
                                                      : "`binary` writes 12×12 glyphs";
  return {origin.line, "glyph " + origin.name + " is " + GlyphSizeText(glyph.width, glyph.height) +
                           "; " + needs + " (use `subset` or `render` for other sizes)"};
}
