#include "font/FontLoad.h"

namespace {

void ReadWithEitherReader(std::string_view bytes, CodeReading codes, LoadedFont &font) {
  font.readByWindowReader = false;
  font.longGlyphs.clear();
  font.reading = BdfGlyphReading();
  font.reading.readerMessage = "";
  if (codes != CodeReading::Encoding) {
    BdfReadResult windowRead = ReadBdfFont(bytes, font.glyphs);
    if (windowRead.Succeeded() && font.glyphs.Count() > 0) {
      font.reading.ok = true;
      font.readByWindowReader = true;
      font.longGlyphs = std::move(windowRead.longGlyphs);
      return;
    }
  }
  // The general reader tells what the window's reader could not take, or reads the codes
  // another way.
  font.reading = ReadBdfGlyphs(bytes, codes, font.glyphs);
}

} // namespace

void ReadFont(std::string_view bytes, CodeReading codes, LoadedFont &font) {
  ReadWithEitherReader(bytes, codes, font);
  font.completeness =
      font.reading.ok
          ? CheckFontCompleteness(bytes, font.glyphs.Count() + font.reading.leftOut.size())
          : FontCompleteness();
}

std::size_t FirstNonClassicGlyph(const GlyphSet &glyphs) {
  if (glyphs.AllClassicSize()) {
    return glyphs.Count();
  }
  for (std::size_t i = 0; i < glyphs.Count(); ++i) {
    if (!glyphs.Glyph(i).IsClassicSize()) {
      return i;
    }
  }
  return glyphs.Count();
}
