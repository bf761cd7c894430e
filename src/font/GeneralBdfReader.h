#pragma once

#include "font/FontMessage.h"
#include "font/GlyphSet.h"

#include <string>
#include <string_view>
#include <vector>

// Where the glyphs' codes come from.
enum class CodeReading {
  Automatic, // the glyph names when every one is a hexadecimal number, ENCODING otherwise
  Name,      // the glyph names, read as hexadecimal, as the window reads them
  Encoding,  // ENCODING, read according to CHARSET_REGISTRY
};

// What kind of fault refused a font, for advice on what to do about it.
enum class FontFault {
  None,
  NameNotACode, // codes were to come from the names, and a name is no hexadecimal code
  NoFaceChosen, // a collection of fonts, and no face chosen
  Other,
};

struct BdfGlyphReading {
  bool ok = false;
  FontMessage error; // why the font is refused, when not ok
  FontFault fault = FontFault::None;
  const char *readerMessage = ""; // the window's own message for the same fault, or ""
  CodeReading used = CodeReading::Name;
  std::vector<FontMessage> notes;   // how the codes were read
  std::vector<FontMessage> leftOut; // glyphs not kept, each with the reason
};

// Reads a monospaced BDF font of 8 to 24 dots (full-width glyphs and their half-width ones) from
// its bytes into glyphs, ordered by code. A font coded in ISO 10646 keeps every glyph of
// the Basic Multilingual Plane, those without a single-byte or JIS X 0208 code under kNoCode. Tells
// apart the inputs that are no BDF font (empty, compressed, PCF, other text) and names the first
// fault of a BDF font with its line. On failure glyphs is left empty.
BdfGlyphReading ReadGeneralBdf(std::string_view bytes, CodeReading codes, GlyphSet &glyphs);
