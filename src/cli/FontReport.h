#pragma once

#include "font/BdfReader.h"
#include "font/GlyphPlacement.h"
#include "font/GlyphStore.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct DroppedGlyph {
  int32_t code;
  GlyphDestination destination;
};

struct RowExcess {
  int32_t code;
  int rows;
};

// What a font holds and what the two output files keep of it: the figures of `info`.
struct FontReport {
  std::string file;
  uint32_t glyphs = 0;
  uint32_t halfWidth = 0;
  uint32_t fullWidth = 0;
  bool hasCodes = false; // false for an empty font
  int32_t firstCode = 0; // the lowest and highest JIS codes
  int32_t lastCode = 0;

  std::vector<int32_t> headerCodes; // the glyphs the header holds
  int headerBlankCodes = 0;         // codes 32-223 written as 24 zero bytes
  int headerUnwrittenCodes = 0;     // codes 32-223 after the header's last line
  std::size_t headerArrayBytes = 0;

  std::vector<int32_t> binaryCodes;      // the glyphs the binary holds
  std::vector<int32_t> binaryStrayCodes; // of those, codes that are not JIS X 0208: each sits in
                                         // the slot of another character

  std::vector<DroppedGlyph> dropped; // in neither output, in store order

  std::vector<int32_t> headerColumnLoss; // header glyphs with ink in columns 6-11, which the header
                                         // does not write
  std::vector<RowExcess> rowsPast12;     // glyphs whose text has more than 12 bitmap rows
};

// longGlyphs: the records whose text has bitmap rows past the 12th, as the reader found them.
FontReport MakeFontReport(const std::string &file, const GlyphStore &store,
                          const std::vector<LongGlyph> &longGlyphs);
