/*
 * Writes the description of a storage image that has already been read, either as lines of text or
 * as JSON. Both forms first pass the image and its facts through FiguresOf, so the counts and byte
 * sizes derived there agree between them. The glyph list gives the widths and blocks, while the
 * total size and the Shift_JIS count come from the facts.
 */
#include "convert/ImageInfo.h"

#include "codes/CodeText.h"
#include "convert/SafeText.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace {

using Json = nlohmann::ordered_json;

// The figures both forms give.
struct ImageFigures {
  // Ordered by width, so both forms list the narrowest glyphs first.
  std::map<int, std::size_t> byWidth; // glyphs of each width
  std::size_t blocks = 0;
  std::size_t indexBytes = 0; // header, top table and block records
  std::size_t shiftJisBytes = 0;
};

ImageFigures FiguresOf(const SubsetFont &image, const ImageFacts &facts) {
  ImageFigures figures;
  std::set<uint32_t> blocks;
  for (const SubsetGlyph &glyph : image.glyphs) {
    ++figures.byWidth[glyph.width];
    // Codes that share a quotient share a block, and the set counts that block once: were a block
    // 256 codes, 0x3042 and 0x30A2 would both give 48.
    blocks.insert(glyph.code / FONTREL_IMAGE_BLOCK_CODES);
  }
  figures.blocks = blocks.size();
  // Header and top table count once whatever the glyphs, and a record is added for a block that
  // has at least one glyph, so an image without glyphs still has an index size.
  figures.indexBytes = FONTREL_IMAGE_HEADER_BYTES + FONTREL_IMAGE_TOP_BYTES +
                       figures.blocks * FONTREL_IMAGE_RECORD_BYTES;
  // The table has one fixed size, however many codes it maps.
  figures.shiftJisBytes = facts.shiftJisCodes > 0 ? FONTREL_IMAGE_SHIFT_JIS_BYTES : 0;
  return figures;
}

} // namespace

std::string FormatImageInfoText(const std::string &file, const SubsetFont &image,
                                const ImageFacts &facts) {
  const ImageFigures figures = FiguresOf(image, facts);
  std::string out = SafeText(file) + ": Fontrel storage image, " + std::to_string(image.height) +
                    " dots high, layout " + PanelLayoutName(image.layout) + "\n";
  out += "  glyphs: " + std::to_string(image.glyphs.size());
  // front() and back() need a list that is not empty; the range shown runs from the first stored
  // glyph to the last.
  if (!image.glyphs.empty()) {
    out += ", " + UnicodeCode(image.glyphs.front().code) + " to " +
           UnicodeCode(image.glyphs.back().code);
  }
  out += "\n";
  for (const auto &[width, count] : figures.byWidth) {
    out += "  " + std::to_string(width) + " dots wide: " + std::to_string(count) + "\n";
  }
  out += "  Shift_JIS table: " +
         (facts.shiftJisCodes > 0 ? std::to_string(facts.shiftJisCodes) + " codes" : "none") + "\n";
  // The glyph bytes are what remains after index and table, so facts.bytes must be the size of the
  // whole image: 5000 bytes with an index of 1000 and no table leave 4000.
  out += "  bytes: " + std::to_string(facts.bytes) + " (index " +
         std::to_string(figures.indexBytes) + " in " + std::to_string(figures.blocks) +
         " blocks of " + std::to_string(FONTREL_IMAGE_BLOCK_CODES) + " codes, Shift_JIS table " +
         std::to_string(figures.shiftJisBytes) + ", glyphs " +
         std::to_string(facts.bytes - figures.indexBytes - figures.shiftJisBytes) + ")\n";
  return out;
}

std::string FormatImageInfoJson(const std::string &file, const SubsetFont &image,
                                const ImageFacts &facts) {
  const ImageFigures figures = FiguresOf(image, facts);
  Json widths = Json::object();
  for (const auto &[width, count] : figures.byWidth) {
    // JSON keys are strings, so the width 12 becomes the key "12".
    widths[std::to_string(width)] = count;
  }
  const Json info = {
      {"file", file},
      {"kind", "image"},
      {"height", image.height},
      {"layout", PanelLayoutName(image.layout)},
      {"glyphs", image.glyphs.size()},
      {"glyphsByWidth", widths},
      {"blocks", figures.blocks},
      {"shiftJisCodes", facts.shiftJisCodes},
      {"bytes", facts.bytes},
      {"indexBytes", figures.indexBytes},
      {"shiftJisBytes", figures.shiftJisBytes},
  };
  // A path is any bytes: those that are not UTF-8 become U+FFFD, so the text stays JSON.
  return info.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}
