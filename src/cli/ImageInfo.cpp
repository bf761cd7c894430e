/*
 * Describes a storage image as text or as JSON. Both forms start from FiguresOf, which counts the
 * glyphs by width and works out the size of the index from the codes, so the two cannot disagree.
 * The caller gives the file's whole size, which the glyphs do not tell.
 */
#include "cli/ImageInfo.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <map>
#include <set>

namespace {

using Json = nlohmann::ordered_json;

// Indexed by the numeric value of the image's layout, so the order here must follow that
// enumeration.
const char *const kLayoutNames[] = {"pages", "pages-msb", "rows", "rows-lsb"};

// The figures both forms give.
struct ImageFigures {
  std::map<int, std::size_t> byWidth; // glyphs of each width
  std::size_t blocks = 0;
  std::size_t indexBytes = 0; // header, top table and block records
};

ImageFigures FiguresOf(const SubsetFont &image) {
  ImageFigures figures;
  // A set, because glyphs whose codes fall in the same block share one record and must count once.
  std::set<uint32_t> blocks;
  for (const SubsetGlyph &glyph : image.glyphs) {
    ++figures.byWidth[glyph.width];
    blocks.insert(glyph.code / FONTREL_IMAGE_BLOCK_CODES);
  }
  figures.blocks = blocks.size();
  figures.indexBytes = FONTREL_IMAGE_HEADER_BYTES + FONTREL_IMAGE_TOP_BYTES +
                       figures.blocks * FONTREL_IMAGE_RECORD_BYTES;
  return figures;
}

std::string Code(uint32_t code) {
  char text[8];
  // Pads to at least four digits: 0x41 becomes "U+0041".
  std::snprintf(text, sizeof text, "U+%04X", code);
  return text;
}

} // namespace

std::string FormatImageInfoText(const std::string &file, const SubsetFont &image,
                                std::size_t bytes) {
  const ImageFigures figures = FiguresOf(image);
  std::string out = file + ": Fontrel storage image, " + std::to_string(image.height) +
                    " dots high, layout " + kLayoutNames[static_cast<int>(image.layout)] + "\n";
  out += "  glyphs: " + std::to_string(image.glyphs.size());
  // An image without glyphs has no front or back to read. The two codes are the lowest and highest
  // only when the glyphs are in code order.
  if (!image.glyphs.empty()) {
    out += ", " + Code(image.glyphs.front().code) + " to " + Code(image.glyphs.back().code);
  }
  out += "\n";
  for (const auto &[width, count] : figures.byWidth) {
    out += "  " + std::to_string(width) + " dots wide: " + std::to_string(count) + "\n";
  }
  // Whatever is not index counts as glyph bytes. The subtraction is unsigned, so bytes must be at
  // least indexBytes.
  out += "  bytes: " + std::to_string(bytes) + " (index " + std::to_string(figures.indexBytes) +
         " in " + std::to_string(figures.blocks) + " blocks of " +
         std::to_string(FONTREL_IMAGE_BLOCK_CODES) + " codes, glyphs " +
         std::to_string(bytes - figures.indexBytes) + ")\n";
  return out;
}

std::string FormatImageInfoJson(const std::string &file, const SubsetFont &image,
                                std::size_t bytes) {
  const ImageFigures figures = FiguresOf(image);
  // Starts as an object so that an image without glyphs gives {} and not null. The map hands over
  // the widths in numeric order, 6 before 12, and ordered_json keeps it although the keys are
  // strings.
  Json widths = Json::object();
  for (const auto &[width, count] : figures.byWidth) {
    widths[std::to_string(width)] = count;
  }
  const Json info = {
      {"file", file},
      {"kind", "image"},
      {"height", image.height},
      {"layout", kLayoutNames[static_cast<int>(image.layout)]},
      {"glyphs", image.glyphs.size()},
      {"glyphsByWidth", widths},
      {"blocks", figures.blocks},
      {"bytes", bytes},
      {"indexBytes", figures.indexBytes},
  };
  return info.dump(2) + "\n";
}
