#pragma once

#include "font/GlyphPlacement.h"
#include "font/GlyphSet.h"
#include "font/WindowBdfReader.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct DroppedGlyph {
  int32_t code;
  GlyphDestination destination;
};

struct RowExcess {
  int32_t code;
  int rows;
  GlyphDestination destination;
};

// What a font holds and, when every glyph is 12-dot, what the two classic outputs keep of it:
// the figures of `info` and the warnings of `header` and `binary`, from one walk of the glyphs
// and their placement.
struct FontReport {
  uint32_t glyphs = 0;
  uint32_t halfWidth = 0;
  uint32_t fullWidth = 0;
  uint32_t withoutCode = 0; // a Unicode font's characters without a single-byte or JIS code
  bool hasCodes = false;    // false when no glyph has a code
  int32_t firstCode = 0;    // the lowest and highest codes
  int32_t lastCode = 0;
  GlyphView fullSample; // a glyph of each width; width 0 when the font has none
  GlyphView halfSample;

  bool classic = false; // every glyph 12-dot, so that the header and the binary take the font
  // The rest is filled for a classic font only.
  FontPlacement placement;
  std::vector<int32_t> headerCodes; // the glyphs the header holds
  int headerBlankCodes = 0;         // codes 32-223 written as 24 zero bytes
  int headerUnwrittenCodes = 0;     // codes 32-223 after the header's last line
  std::size_t headerArrayBytes = 0;
  std::size_t binaryGlyphs = 0;          // how many glyphs the binary holds
  std::vector<int32_t> binaryCodes;      // the glyphs the binary holds
  std::vector<int32_t> binaryStrayCodes; // of those, codes that are not JIS X 0208: each sits in
                                         // the slot of another character
  std::vector<DroppedGlyph> dropped;     // in neither output, in the set's order
  std::vector<int32_t> headerColumnLoss; // header glyphs with ink in columns 6-11, which the
                                         // header does not write
  std::vector<RowExcess> rowsPast12;     // glyphs whose text has more than 12 bitmap rows
};

// What a report is made for: Everything for `info` and `sheet`; Losses, for the warnings of a
// conversion, leaves out the widths, the code range and the lists of what each output holds
// (empty), so that writing the binary costs little more than placing its glyphs.
enum class ReportScope { Losses, Everything };

// longGlyphs: the glyphs whose text has bitmap rows past the 12th, as the reader found them.
FontReport MakeFontReport(const GlyphSet &glyphs, const std::vector<LongGlyph> &longGlyphs,
                          ReportScope scope = ReportScope::Everything);
