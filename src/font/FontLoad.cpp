#include "font/FontLoad.h"

#include "files/FileKind.h"
#include "files/InputBytes.h"
#include "font/GzipBytes.h"
#include "font/OpenTypeReader.h"
#include "font/PcfText.h"

#include <ft2build.h>
#include FT_CONFIG_OPTIONS_H

#include <string>

namespace {

// WOFF2 needs FreeType built with brotli, as Debian's is; the page's is not.
#ifdef FT_CONFIG_OPTION_USE_BROTLI
constexpr bool kReadsWoff2 = true;
#else
constexpr bool kReadsWoff2 = false;
#endif

void Refuse(std::string text, LoadedFont &font) {
  font.glyphs.Clear();
  font.reading.ok = false;
  font.reading.error = {0, Word(Say::FontRefused, {std::move(text)})};
}

// True when the window's reader read it and found every glyph whole.
bool ReadBdfWithEitherReader(std::string_view bytes, CodeReading codes, LoadedFont &font) {
  if (codes != CodeReading::Encoding) {
    WindowBdfResult windowRead = ReadWindowBdf(bytes, font.glyphs);
    if (windowRead.Succeeded() && font.glyphs.Count() > 0) {
      font.reading.ok = true;
      font.readByWindowReader = true;
      font.longGlyphs = std::move(windowRead.longGlyphs);
      return windowRead.regular;
    }
  }
  // The general reader tells what the window's reader could not take, or reads the codes
  // another way.
  font.reading = ReadGeneralBdf(bytes, codes, font.glyphs);
  return false;
}

// A BDF font's text, then what the text lacks, whichever reader read it. A classic font read
// whole is told complete by its ends: reading it all again would cost more than the reading.
void ReadBdf(std::string_view bytes, CodeReading codes, LoadedFont &font) {
  const bool readWhole = ReadBdfWithEitherReader(bytes, codes, font);
  if (!font.reading.ok) {
    font.completeness = FontCompleteness();
    return;
  }
  const std::size_t found = font.glyphs.Count() + font.reading.leftOut.size();
  std::optional<FontCompleteness> quick;
  if (readWhole) {
    quick = CompletenessFromEnds(bytes, found);
  }
  font.completeness = quick ? std::move(*quick) : CheckFontCompleteness(bytes, found);
}

// A font that is not gzip-compressed.
void ReadUnpacked(std::string_view bytes, FileKind kind, const FontOptions &options,
                  LoadedFont &font) {
  switch (kind) {
  case FileKind::Pcf: {
    font.source.format = "PCF";
    std::string text;
    const std::string problem = PcfAsBdfText(bytes, text);
    if (!problem.empty()) {
      Refuse(problem, font);
      return;
    }
    ReadBdf(text, options.codes, font);
    // Lines of a text the user never saw point nowhere.
    font.glyphs.ForgetLines();
    font.reading.error.line = 0;
    for (auto *messages : {&font.reading.notes, &font.reading.leftOut}) {
      for (FontMessage &message : *messages) {
        message.line = 0;
      }
    }
    return;
  }
  case FileKind::Woff2:
    if (!kReadsWoff2) {
      Refuse("is a WOFF2 web font, which this build of Fontrel cannot unpack; its TrueType or "
             "OpenType file can be read",
             font);
      return;
    }
    [[fallthrough]];
  case FileKind::OpenType:
  case FileKind::Collection:
  case FileKind::Woff:
    font.reading = ReadOpenTypeFont(bytes, options, font.glyphs, font.source);
    return;
  default:
    ReadBdf(bytes, options.codes, font);
    return;
  }
}

} // namespace

void ReadFont(std::string_view bytes, const FontOptions &options, LoadedFont &font) {
  font.readByWindowReader = false;
  font.longGlyphs.clear();
  font.source = FontSource();
  font.completeness = FontCompleteness();
  font.reading = BdfGlyphReading();
  const FileKind kind = FileKindOfHead(bytes);
  if (kind != FileKind::Gzip) {
    ReadUnpacked(bytes, kind, options, font);
    return;
  }
  std::string unpacked;
  const std::string problem = Gunzip(bytes, kFontInputLimit, unpacked);
  const FileKind inner = FileKindOfHead(unpacked);
  if (!problem.empty() || inner == FileKind::Gzip) {
    Refuse(problem.empty() ? "is gzip-compressed twice" : problem, font);
    return;
  }
  ReadUnpacked(unpacked, inner, options, font);
  font.source.gzipped = true;
  // A refusal of what the file holds, not of the file.
  if (!font.reading.ok) {
    font.reading.error.wording = Word(Say::Unpacked, {font.reading.error.wording.text});
  }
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
