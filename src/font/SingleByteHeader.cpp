/*
 * Builds the whole header as one string, then writes it with a single fwrite. HeaderText takes the
 * order of the lines from PlaceGlyphs; a line holds either a glyph's bytes or the zeros of a
 * missing code, then a comment with the code. SingleByteHeaderArrayBytes works out the array's
 * size from a placement without building the text, so its two byte counts must match what those
 * lines hold.
 */
#include "font/SingleByteHeader.h"

#include "font/GlyphPlacement.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace {

constexpr const char *kClosing = "};\n#endif\n";
// A code without a glyph gets 24 zeros, twice as many as a glyph has.
constexpr const char *kMissingCode = "0,0,0,0,0,0,0,0,0,0,0,0, 0,0,0,0,0,0,0,0,0,0,0,0, ";
constexpr std::size_t kBytesPerGlyph = FONTREL_HEADER_GLYPH_BYTES;
constexpr std::size_t kBytesPerBlank = 2 * kBytesPerGlyph;

void AppendNumber(std::string &text, unsigned value, int base) {
  // Enough for the values passed here: a byte takes at most three decimal digits, a code up to 223
  // two hexadecimal ones.
  char digits[8];
  const auto result = std::to_chars(digits, digits + sizeof digits, value, base);
  text.append(digits, result.ptr);
}

void AppendPresentBytes(std::string &text, const GlyphView &glyph) {
  for (int page = 0; page < FONTREL_CLASSIC_PAGES; ++page) {
    for (int c = 0; c < kHeaderColumns; ++c) {
      // stride leads from the upper band to the lower: with a stride of 12 the second page starts
      // at byte 12, and the columns past the header's are passed over.
      AppendNumber(text, glyph.columns[page * glyph.stride + c], 10);
      text += ", ";
    }
  }
}

// const, so that avr-gcc may put the array in program memory at all.
std::string Opening(const std::string &arrayName) {
  const std::string guard =
      arrayName == kClassicHeaderArrayName ? "_FONT1_H_" : "FONTREL_" + arrayName + "_H";
  return "#ifndef " + guard + "\n#define " + guard + "\n\nconst uint8_t " + arrayName +
         "[] PROGMEM = {\n/* from 32(20h) to 223(DFh) */\n";
}

std::string HeaderText(const GlyphSet &glyphs, const std::string &arrayName) {
  std::string text = Opening(arrayName);
  const FontPlacement placement = PlaceGlyphs(glyphs);
  int32_t code = kHeaderFirstCode;
  for (const int32_t line : placement.headerLines) {
    if (line == FontPlacement::kBlankLine) {
      text += kMissingCode;
    } else {
      AppendPresentBytes(text, glyphs.Glyph(static_cast<std::size_t>(line)));
    }
    text += "// ";
    // Blank lines advance the code too, which keeps the comments in step with the lines.
    AppendNumber(text, static_cast<unsigned>(code++), 16);
    text += '\n';
  }
  text += kClosing;
  return text;
}

} // namespace

void WriteSingleByteHeader(const GlyphSet &glyphs, std::FILE *out, const std::string &arrayName) {
  const std::string text = HeaderText(glyphs, arrayName);
  std::fwrite(text.data(), 1, text.size(), out);
}

bool IsCIdentifier(std::string_view name) {
  const auto isLetter = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  };
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  // Emptiness is tested first because front() needs a character.
  if (name.empty() || !isLetter(name.front())) {
    return false;
  }
  for (const char c : name) {
    if (!isLetter(c) && !isDigit(c)) {
      return false;
    }
  }
  return true;
}

std::size_t SingleByteHeaderArrayBytes(const FontPlacement &placement) {
  const auto blanks = static_cast<std::size_t>(placement.HeaderBlankLines());
  // For example, 192 lines with 2 blanks take 190 * 12 + 2 * 24 = 2328 bytes.
  return (placement.headerLines.size() - blanks) * kBytesPerGlyph + blanks * kBytesPerBlank;
}
