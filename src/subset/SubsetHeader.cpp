/*
 * Prints a subset as the text of a C header, strictly from top to bottom: macros, the codes, the
 * starts, the glyph bytes cut into chunks, then a way to find each array. That last part is a
 * function on chips with far flash and a pointer table elsewhere. The name is pasted into every
 * identifier unchecked, so WriteSubsetHeader relies on one that IsSubsetName accepts. Array sizes
 * come before their contents, so they are worked out ahead of the bytes.
 */
#include "subset/SubsetHeader.h"

#include "codes/Utf8Of.h"

#include <algorithm>
#include <cctype>

namespace {

// The cast matters: isalnum is undefined for a negative char, which a byte past 0x7F can be.
bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// The character itself, for the comment beside its glyph; nothing for one that could end the
// comment or the line early.
std::string Shown(uint32_t code) {
  if (code == '*' || code == '/' || code == '\\') {
    return "";
  }
  return Utf8Of(code);
}

// "a, b, c" with a line break after every perLine items.
template <typename Item, typename Format>
void WriteList(std::FILE *out, const std::vector<Item> &items, std::size_t perLine, Format format) {
  // The last item gets a comma too, which a C initializer allows. With perLine 10, eleven items
  // make a line of ten and a line of one.
  for (std::size_t i = 0; i < items.size(); ++i) {
    std::fputs(i % perLine == 0 ? "  " : " ", out);
    format(items[i]);
    std::fputs((i + 1) % perLine == 0 || i + 1 == items.size() ? ",\n" : ",", out);
  }
}

const char *GlyphBytesDescription(PanelLayout layout) {
  switch (layout) {
  case PanelLayout::Pages:
    return "each glyph's columns page by page, bit 0 the top row";
  case PanelLayout::PagesMsb:
    return "each glyph's columns page by page, bit 7 the top row";
  case PanelLayout::Rows:
    return "each glyph's rows of (width + 7) / 8 bytes, bit 7 the leftmost column";
  case PanelLayout::RowsLsb:
    return "each glyph's rows of (width + 7) / 8 bytes, bit 0 the leftmost column";
  }
  return "";
}

} // namespace

bool IsSubsetName(const std::string &name) {
  // The empty test comes first because all_of accepts an empty range.
  return !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0])) &&
         std::all_of(name.begin(), name.end(), IsNameCharacter);
}

bool IsLibraryName(const std::string &name) {
  const std::string upper = Upper(name);
  // rfind from position 0 tests the prefix only. "Fontrel_x" matches, but "fontrels" does not, for
  // want of the underscore.
  return upper == "FONTREL" || upper.rfind("FONTREL_", 0) == 0;
}

void WriteSubsetHeader(const SubsetFont &font, const std::string &name, std::FILE *out) {
  const char *n = name.c_str();
  const std::size_t count = font.glyphs.size();
  const std::string guard = Upper(name) + "_FONTREL_SUBSET_H";
  std::fprintf(out,
               "/* %s: %zu characters of a %d-dot font for the Fontrel library, written by "
               "fontrel-cli subset.\n"
               "   Draw with: fontrel_subset font = FONTREL_SUBSET(%s); */\n"
               "#ifndef %s\n#define %s\n\n#include <stdint.h>\n"
               "#if defined(__AVR__)\n#include <avr/pgmspace.h>\n"
               "#elif !defined(PROGMEM)\n#define PROGMEM\n#endif\n\n",
               n, count, font.height, n, guard.c_str(), guard.c_str());
  std::fprintf(out, "#define %s_COUNT %zu\n#define %s_HEIGHT %d\n#define %s_LAYOUT %s\n\n", n,
               count, n, font.height, n, PanelLayoutMacro(font.layout));

  // An empty subset still has arrays of one element: C has no empty ones.
  std::vector<uint32_t> codes;
  for (const SubsetGlyph &glyph : font.glyphs) {
    codes.push_back(glyph.code);
  }
  const std::vector<uint32_t> starts = GlyphStarts(font);
  const std::size_t bytes = SubsetBytes(font);
  // The test runs when the chip's code is compiled, so the header is written at any size. Exactly
  // 65536 bytes still passes.
  if (bytes > kNearFlashBytes) {
    std::fprintf(out,
                 "#if defined(__AVR__) && !defined(__AVR_HAVE_ELPM__)\n"
                 "#error \"%s: %zu bytes, more than the 64 KB of flash this chip reaches\"\n"
                 "#endif\n\n",
                 n, bytes);
  }
  std::fprintf(out,
               "/* The Unicode values, ascending. */\nconst uint16_t %s_codes[%zu] PROGMEM = {\n",
               n, std::max<std::size_t>(count, 1));
  WriteList(out, codes.empty() ? std::vector<uint32_t>{0} : codes, 10,
            [&](uint32_t code) { std::fprintf(out, "0x%04X", code); });
  // Both formats take the same arguments in the same order; a change to one must keep the other in
  // step. In rows, widths 5 and 6 give starts 0, 5, 14: the second glyph is columns 8 to 13. In
  // pages they give 0, 5, 11.
  std::fprintf(out,
               InRows(font.layout)
                   ? "};\n/* Glyph i is columns %s_starts[i] rounded up to a multiple of 8 to "
                     "%s_starts[i + 1] - 1%s. */\n"
                     "const uint16_t %s_starts[%zu] PROGMEM = {\n"
                   : "};\n/* Glyph i is columns %s_starts[i] to %s_starts[i + 1] - 1%s. */\n"
                     "const uint16_t %s_starts[%zu] PROGMEM = {\n",
               n, n, starts.back() > 0xFFFFu ? ", counted modulo 65536" : "", n, starts.size());
  // Counted modulo 65536: the library takes differences of two in one array.
  WriteList(out, starts, 12, [&](uint32_t start) { std::fprintf(out, "%u", start & 0xFFFFu); });
  std::fputs("};\n", out);

  // Rounded up, and at least one so that the lookup below has an array to name. With chunks of
  // 256, 257 glyphs take two.
  const std::size_t chunks =
      std::max<std::size_t>((count + FONTREL_SUBSET_CHUNK - 1) / FONTREL_SUBSET_CHUNK, 1);
  for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
    const std::size_t first = chunk * FONTREL_SUBSET_CHUNK;
    const std::size_t end = std::min<std::size_t>(first + FONTREL_SUBSET_CHUNK, count);
    std::size_t bytes = 0;
    for (std::size_t i = first; i < end; ++i) {
      bytes += font.glyphs[i].bytes.size();
    }
    // The range is inclusive. For an empty subset, end - 1 would wrap around in size_t, so first
    // is printed instead.
    std::fprintf(out, "/* Glyphs %zu-%zu: %s. */\nconst uint8_t %s_glyphs_%zu[%zu] PROGMEM = {\n",
                 first, end == first ? first : end - 1, GlyphBytesDescription(font.layout), n,
                 chunk, std::max<std::size_t>(bytes, 1));
    // Fills the one element declared above when the chunk has no bytes.
    if (bytes == 0) {
      std::fputs("  0,\n", out);
    }
    for (std::size_t i = first; i < end; ++i) {
      const SubsetGlyph &glyph = font.glyphs[i];
      std::fprintf(out, "  /* U+%04X %s */", glyph.code, Shown(glyph.code).c_str());
      for (const uint8_t byte : glyph.bytes) {
        std::fprintf(out, " 0x%02X,", byte);
      }
      std::fputs("\n", out);
    }
    std::fputs("};\n", out);
  }
  // Past 64 KB of flash an address takes 24 bits, which no pointer of avr-gcc holds and no
  // initializer can write: there a function gives each array's address, as the library asks.
  std::fprintf(out,
               "#if defined(__AVR_HAVE_ELPM__)\n"
               "/* Where the arrays lie in flash, in full: 0 the codes, 1 the starts, 2 + i "
               "glyphs %u * i on. */\n"
               "static inline uint32_t %s_far(uint16_t array) {\n  switch (array) {\n"
               "  case 0:\n    return pgm_get_far_address(%s_codes);\n"
               "  case 1:\n    return pgm_get_far_address(%s_starts);\n",
               FONTREL_SUBSET_CHUNK, n, n, n);
  for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
    // The last chunk is the default, so every value of array returns an address. Three chunks give
    // case 2, case 3 and default; a single chunk gives only default.
    if (chunk + 1 == chunks) {
      std::fputs("  default:\n", out);
    } else {
      std::fprintf(out, "  case %zu:\n", chunk + 2);
    }
    std::fprintf(out, "    return pgm_get_far_address(%s_glyphs_%zu);\n", n, chunk);
  }
  // Closes the far function, then lists the chunks in index order for the other targets.
  std::fprintf(out, "  }\n}\n#else\nconst uint8_t *const %s_chunks[%zu] PROGMEM = {", n, chunks);
  for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
    std::fprintf(out, "%s%s_glyphs_%zu", chunk ? ", " : "", n, chunk);
  }
  // The first #endif ends the choice of lookup, the second the include guard.
  std::fprintf(out, "};\n#endif\n\n#endif\n");
}
