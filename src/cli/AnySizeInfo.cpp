/*
 * Builds the text and the JSON report on a font's glyph set. Both formatters first run ShapeOf, a
 * single pass that counts the full-width and half-width glyphs and keeps a sample glyph of each
 * kind, then take the sizes they print from those samples. Both also read the first and the last
 * glyph for the code range, so the set must hold at least one glyph.
 */
#include "cli/AnySizeInfo.h"

#include "cli/CodeRanges.h"
#include "cli/InfoText.h"
#include "cli/LeftOutReport.h"
#include "cli/SafeText.h"

#include <nlohmann/json.hpp>

namespace {

// Keys stay in the order they are set, as the report reads.
using Json = nlohmann::ordered_json;

// A sample describes real glyphs only while its count is above 0; otherwise it is a default
// GlyphView.
struct Shape {
  std::size_t fullWidth = 0;
  std::size_t halfWidth = 0;
  GlyphView full;
  GlyphView half;
};

Shape ShapeOf(const GlyphSet &glyphs) {
  Shape shape;
  for (std::size_t i = 0; i < glyphs.Count(); ++i) {
    const GlyphView glyph = glyphs.Glyph(i);
    if (glyph.IsHalfWidth()) {
      ++shape.halfWidth;
      // Each glyph overwrites the sample before it, so the last of its kind stays. A size line
      // speaks for the whole kind only where its glyphs share one size.
      shape.half = glyph;
    } else {
      ++shape.fullWidth;
      shape.full = glyph;
    }
  }
  return shape;
}

std::string SizeLine(const GlyphView &glyph, const char *kind) {
  return "  " + std::string(kind) + ": " + GlyphSizeText(glyph.width, glyph.height) + ", " +
         std::to_string(glyph.Pages()) + " pages of " + std::to_string(glyph.width) +
         " column bytes, " + std::to_string(glyph.ByteCount()) + " bytes a glyph\n";
}

} // namespace

std::string FormatAnySizeInfoText(const std::string &file, const GlyphSet &glyphs) {
  const Shape shape = ShapeOf(glyphs);
  std::string out = "font: " + SafeText(file) + "\n";
  out += "glyphs: " + std::to_string(glyphs.Count()) + " (full-width " +
         std::to_string(shape.fullWidth) + ", half-width " + std::to_string(shape.halfWidth) +
         ")\n";
  // First and last by position, which are the lowest and highest codes only if the set is in code
  // order. With an empty set Count() - 1 would wrap round. A single code 65 prints as "41", not
  // "41-41".
  const int32_t first = glyphs.Glyph(0).code;
  const int32_t last = glyphs.Glyph(glyphs.Count() - 1).code;
  out += "codes: " + (first == last ? HexCode(first) : HexCode(first) + "-" + HexCode(last)) + "\n";
  out += "size:\n";
  if (shape.fullWidth > 0) {
    out += SizeLine(shape.full, "full-width");
  }
  if (shape.halfWidth > 0) {
    out += SizeLine(shape.half, "half-width");
  }
  // Added whatever the glyph size, so the caller must bring only fonts that are not 12-dot.
  out += "header, binary: 12-dot glyphs only, so neither holds this font (use `subset` or "
         "`render`)\n";
  return out;
}

std::string FormatAnySizeInfoJson(const std::string &file, const GlyphSet &glyphs,
                                  const std::vector<FontMessage> &leftOut) {
  const Shape shape = ShapeOf(glyphs);
  // Height and pages are reported once, from the full-width sample where there is one, else from
  // the half-width one.
  const GlyphView sample = shape.fullWidth > 0 ? shape.full : shape.half;
  Json widths = Json::array();
  for (const GlyphView *glyph : {&shape.full, &shape.half}) {
    // Relies on a default GlyphView having width 0: a kind without glyphs then adds nothing, and
    // the array holds the full-width width before the half-width one.
    if (glyph->width > 0) {
      widths.push_back(glyph->width);
    }
  }
  const Json json = {
      {"file", file},
      {"glyphs", glyphs.Count()},
      {"fullWidth", shape.fullWidth},
      {"halfWidth", shape.halfWidth},
      {"height", sample.height},
      {"pages", sample.Pages()},
      {"widths", widths},
      {"firstCode", glyphs.Glyph(0).code},
      {"lastCode", glyphs.Glyph(glyphs.Count() - 1).code},
      {"leftOut", LeftOutJson(leftOut)},
  };
  // File and glyph names are any bytes: those that are not UTF-8 become U+FFFD.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}
