#include "image/ImageReader.h"

#include "codes/JisToSjis.h"
#include "codes/JisX0208Mapping.h"
#include "codes/UnicodeTable.h"

extern "C" {
#include "fontrel.h"
}

#include <cstdint>
#include <cstring>
#include <map>

namespace {

uint8_t ReadMemory(void *context, uint32_t offset, uint8_t *buffer, uint8_t length) {
  std::memcpy(buffer, static_cast<const uint8_t *>(context) + offset, length);
  return 1;
}

// Why the library does not open the image, from its header's bytes.
std::string NotOpened(const std::vector<uint8_t> &image, uint8_t verdict) {
  if (image.size() < FONTREL_IMAGE_HEADER_BYTES ||
      std::memcmp(image.data(), FONTREL_IMAGE_MAGIC, 4) != 0) {
    return "no Fontrel storage image";
  }
  if (image[FONTREL_IMAGE_AT_VERSION] != FONTREL_IMAGE_VERSION) {
    return "a storage image of version " + std::to_string(image[FONTREL_IMAGE_AT_VERSION]) +
           ", which this tool does not read";
  }
  uint32_t length = 0;
  for (int i = 3; i >= 0; --i) {
    length = length << 8 | image[FONTREL_IMAGE_AT_LENGTH + i];
  }
  if (verdict == FONTREL_IMAGE_DAMAGED && length > image.size()) {
    return "its header gives " + std::to_string(length) + " bytes, the file has " +
           std::to_string(image.size());
  }
  return "its header is damaged: a layout, height, count or offset it cannot have";
}

// The glyph the library found, its bytes as many as its width takes in the image's layout.
SubsetGlyph GlyphFound(uint32_t code, const fontrel_glyph &glyph, PanelLayout layout) {
  SubsetGlyph found;
  found.code = code;
  found.width = glyph.width;
  const std::size_t bytes = InRows(layout)
                                ? static_cast<std::size_t>((glyph.width + 7) / 8 * glyph.height)
                                : static_cast<std::size_t>(glyph.width * ((glyph.height + 7) / 8));
  found.bytes.assign(glyph.bits, glyph.bits + bytes);
  return found;
}

bool SameGlyph(const SubsetGlyph &a, const SubsetGlyph &b) {
  return a.width == b.width && a.bytes == b.bytes;
}

// The glyph each double-byte Shift_JIS code of the image's table must give: that of the character
// it maps to, the last such with a glyph, as the writer fills the table in code order.
std::map<int32_t, const SubsetGlyph *> ShiftJisGlyphs(const SubsetFont &font) {
  UnicodeTable mapping;
  FillBuiltinUnicodeTable(mapping);
  std::map<int32_t, const SubsetGlyph *> glyphs;
  for (const SubsetGlyph &glyph : font.glyphs) {
    // The library takes no glyph without width from the table.
    const int32_t sjis = mapping[glyph.code];
    if (SjisToJis(sjis) >= 0 && glyph.width > 0) {
      glyphs[sjis] = &glyph;
    }
  }
  return glyphs;
}

// The Shift_JIS codes the library finds in the image's table, each checked against the glyph of
// its character; false with the reason at the first that differs.
bool CheckShiftJisTable(const fontrel_image &opened, const SubsetFont &font,
                        std::size_t &shiftJisCodes, std::string &problem) {
  shiftJisCodes = 0;
  if (opened.shift_jis_at == 0) {
    return true;
  }
  const std::map<int32_t, const SubsetGlyph *> expected = ShiftJisGlyphs(font);
  for (int32_t row = 0x21; row < 0x21 + static_cast<int32_t>(FONTREL_IMAGE_JIS_CELLS); ++row) {
    for (int32_t cell = 0x21; cell < 0x21 + static_cast<int32_t>(FONTREL_IMAGE_JIS_CELLS); ++cell) {
      const int32_t sjis = JisToSjis(row << 8 | cell);
      fontrel_glyph glyph;
      const bool found = fontrel_image_find_sjis(&opened, static_cast<uint16_t>(sjis), &glyph);
      const auto wanted = expected.find(sjis);
      const bool agrees = found ? wanted != expected.end() &&
                                      SameGlyph(GlyphFound(0, glyph, font.layout), *wanted->second)
                                : wanted == expected.end();
      if (!agrees) {
        problem = "its Shift_JIS table is damaged: the entry of JIS row " +
                  std::to_string(row - 0x20) + " cell " + std::to_string(cell - 0x20) +
                  " is not the glyph of its character";
        return false;
      }
      shiftJisCodes += found ? 1 : 0;
    }
  }
  return true;
}

} // namespace

bool ReadStorageImage(const std::vector<uint8_t> &image, SubsetFont &font,
                      std::size_t &shiftJisCodes, std::string &problem) {
  fontrel_image opened;
  // A file larger than the reads count is no image the library can take.
  const uint8_t verdict =
      image.size() > UINT32_MAX
          ? static_cast<uint8_t>(FONTREL_IMAGE_DAMAGED)
          : fontrel_image_open_any_layout(&opened, ReadMemory, const_cast<uint8_t *>(image.data()),
                                          0, static_cast<uint32_t>(image.size()));
  if (verdict != FONTREL_IMAGE_OPEN) {
    problem = NotOpened(image, verdict);
    return false;
  }
  fontrel_image_cache cache;
  fontrel_image_use_cache(&opened, &cache);
  font.height = opened.height;
  font.layout = static_cast<PanelLayout>(opened.layout);
  font.glyphs.clear();
  for (uint32_t code = 0; code <= 0xFFFF; ++code) {
    fontrel_glyph glyph;
    if (fontrel_image_find(&opened, static_cast<uint16_t>(code), &glyph)) {
      font.glyphs.push_back(GlyphFound(code, glyph, font.layout));
    }
  }
  const std::size_t counted = static_cast<std::size_t>(image[FONTREL_IMAGE_AT_GLYPHS]) |
                              static_cast<std::size_t>(image[FONTREL_IMAGE_AT_GLYPHS + 1]) << 8;
  if (font.glyphs.size() != counted) {
    problem = "its counts are damaged: the header gives " + std::to_string(counted) +
              " glyphs, the chip's library finds " + std::to_string(font.glyphs.size()) +
              " (a damaged index or glyph)";
    return false;
  }
  return CheckShiftJisTable(opened, font, shiftJisCodes, problem);
}
