#include "cli/FontWarnings.h"

#include "cli/CodeRanges.h"
#include "cli/DestinationText.h"
#include "codes/JisX0208.h"

#include <array>

namespace {

// ShiftJisOrder is the last destination.
constexpr std::size_t kGlyphDestinations =
    static_cast<std::size_t>(GlyphDestination::ShiftJisOrder) + 1;

std::string CodeList(const std::vector<int32_t> &codes) {
  std::string text;
  for (const std::string &range : CodeRangeTexts(codes)) {
    text += (text.empty() ? "" : ", ") + range;
  }
  return text;
}

// What one walk of the placement finds: the codes dropped, by destination, and the codes of the
// glyphs each output holds but loses something of.
struct Losses {
  std::array<std::vector<int32_t>, kGlyphDestinations> dropped;
  std::vector<int32_t> headerInk;      // header glyphs with ink in columns 6-11
  std::vector<int32_t> headerLongRows; // header glyphs with bitmap rows past the 12th
  std::vector<int32_t> binaryStray;    // binary glyphs that are not JIS X 0208
  std::vector<int32_t> binaryLongRows; // binary glyphs with bitmap rows past the 12th
  bool anyBinarySlot = false;
};

Losses FindLosses(const GlyphStore &store, const FontPlacement &placement,
                  const std::vector<LongGlyph> &longGlyphs) {
  Losses losses;
  for (uint32_t i = 0; i < store.Count(); ++i) {
    const GlyphRecord &record = store.Element(i);
    const GlyphDestination destination = placement.records[i].destination;
    if (destination == GlyphDestination::HeaderLine) {
      if (HeaderLosesInk(record)) {
        losses.headerInk.push_back(record.jisCode);
      }
    } else if (destination == GlyphDestination::BinarySlot) {
      losses.anyBinarySlot = true;
      if (!IsJisX0208Code(record.jisCode)) {
        losses.binaryStray.push_back(record.jisCode);
      }
    } else {
      losses.dropped[static_cast<std::size_t>(destination)].push_back(record.jisCode);
    }
  }
  for (const LongGlyph &glyph : longGlyphs) {
    const GlyphDestination destination = placement.records[glyph.record].destination;
    const int32_t code = store.Element(glyph.record).jisCode;
    if (destination == GlyphDestination::HeaderLine) {
      losses.headerLongRows.push_back(code);
    } else if (destination == GlyphDestination::BinarySlot) {
      losses.binaryLongRows.push_back(code);
    }
  }
  return losses;
}

void AddIfAny(std::vector<std::string> &warnings, const std::vector<int32_t> &codes,
              const std::string &what) {
  if (!codes.empty()) {
    warnings.push_back(what + ": " + CodeList(codes));
  }
}

} // namespace

std::vector<std::string> HeaderWarnings(const GlyphStore &store, const FontPlacement &placement,
                                        const std::vector<LongGlyph> &longGlyphs) {
  std::vector<std::string> warnings;
  const std::size_t lines = placement.headerLines.size();
  std::vector<int32_t> blanks;
  for (std::size_t i = 0; i < lines; ++i) {
    if (placement.headerLines[i] == FontPlacement::kBlankLine) {
      blanks.push_back(kHeaderFirstCode + static_cast<int32_t>(i));
    }
  }
  if (blanks.size() == lines) {
    warnings.emplace_back("has no half-width glyph with a code from 20 to df: the header holds "
                          "no glyph");
    return warnings;
  }
  AddIfAny(warnings, blanks,
           "codes missing from the header, each written as 24 zero bytes, which moves every later "
           "glyph by 12 bytes");
  if (placement.HeaderUnwrittenCodes() > 0) {
    const int32_t firstUnwritten = kHeaderFirstCode + static_cast<int32_t>(lines);
    const int32_t last = kHeaderEndCode - 1;
    const std::string unwritten =
        firstUnwritten == last ? HexCode(last) : HexCode(firstUnwritten) + "-" + HexCode(last);
    warnings.push_back("the header ends at code " + HexCode(firstUnwritten - 1) + ": " + unwritten +
                       " get no line");
  }
  const Losses losses = FindLosses(store, placement, longGlyphs);
  AddIfAny(warnings, losses.dropped[static_cast<std::size_t>(GlyphDestination::RepeatedCode)],
           "repeated codes, of which only the first glyph is in the header");
  AddIfAny(warnings, losses.headerInk, "ink in columns 6-11, which the header does not write");
  AddIfAny(warnings, losses.headerLongRows,
           "bitmap rows past the 12th, which the header does not write");
  return warnings;
}

std::vector<std::string> BinaryWarnings(const GlyphStore &store, const FontPlacement &placement,
                                        const std::vector<LongGlyph> &longGlyphs) {
  std::vector<std::string> warnings;
  const Losses losses = FindLosses(store, placement, longGlyphs);
  if (!losses.anyBinarySlot) {
    warnings.emplace_back("has no full-width glyph the binary can hold: the binary is all zero "
                          "bytes");
  }
  for (const GlyphDestination destination :
       {GlyphDestination::BeyondBinaryRows, GlyphDestination::NotJisCode,
        GlyphDestination::ShiftJisOrder}) {
    AddIfAny(warnings, losses.dropped[static_cast<std::size_t>(destination)],
             std::string("not in the binary, ") + DestinationDescription(destination));
  }
  AddIfAny(warnings, losses.binaryStray,
           "not JIS X 0208, each written in the slot of another character");
  AddIfAny(warnings, losses.binaryLongRows,
           "bitmap rows past the 12th, which the binary does not write");
  return warnings;
}
