#include "cli/FontWarnings.h"

#include "cli/CodeRanges.h"
#include "cli/DestinationText.h"

#include <algorithm>

namespace {

std::string CodeList(const std::vector<int32_t> &codes) {
  std::string text;
  for (const std::string &range : CodeRangeTexts(codes)) {
    text += (text.empty() ? "" : ", ") + range;
  }
  return text;
}

// The codes of the glyphs of one output that have more than 12 bitmap rows.
std::vector<int32_t> TallGlyphs(const FontReport &report, const std::vector<int32_t> &held) {
  std::vector<int32_t> codes;
  for (const RowExcess &glyph : report.rowsPast12) {
    if (std::find(held.begin(), held.end(), glyph.code) != held.end()) {
      codes.push_back(glyph.code);
    }
  }
  return codes;
}

std::vector<int32_t> DroppedCodes(const FontReport &report, GlyphDestination destination) {
  std::vector<int32_t> codes;
  for (const DroppedGlyph &glyph : report.dropped) {
    if (glyph.destination == destination) {
      codes.push_back(glyph.code);
    }
  }
  return codes;
}

void AddIfAny(std::vector<std::string> &warnings, const std::vector<int32_t> &codes,
              const std::string &what) {
  if (!codes.empty()) {
    warnings.push_back(what + ": " + CodeList(codes));
  }
}

} // namespace

std::vector<std::string> HeaderWarnings(const FontReport &report) {
  std::vector<std::string> warnings;
  if (report.headerCodes.empty()) {
    warnings.emplace_back("has no half-width glyph with a code from 20 to df: the header holds "
                          "no glyph");
    return warnings;
  }
  // The lines run from 20 up to the last code written; those without a glyph are the blanks.
  const int32_t endOfLines = kHeaderEndCode - report.headerUnwrittenCodes;
  std::vector<int32_t> blanks;
  for (int32_t code = kHeaderFirstCode; code < endOfLines; ++code) {
    if (!std::binary_search(report.headerCodes.begin(), report.headerCodes.end(), code)) {
      blanks.push_back(code);
    }
  }
  AddIfAny(warnings, blanks,
           "codes missing from the header, each written as 24 zero bytes, which moves every later "
           "glyph by 12 bytes");
  if (report.headerUnwrittenCodes > 0) {
    const int32_t last = kHeaderEndCode - 1;
    const std::string unwritten =
        endOfLines == last ? HexCode(last) : HexCode(endOfLines) + "-" + HexCode(last);
    warnings.push_back("the header ends at code " + HexCode(endOfLines - 1) + ": " + unwritten +
                       " get no line");
  }
  AddIfAny(warnings, DroppedCodes(report, GlyphDestination::RepeatedCode),
           "repeated codes, of which only the first glyph is in the header");
  AddIfAny(warnings, report.headerColumnLoss,
           "ink in columns 6-11, which the header does not write");
  AddIfAny(warnings, TallGlyphs(report, report.headerCodes),
           "more than 12 bitmap rows, of which the header keeps 12");
  return warnings;
}

std::vector<std::string> BinaryWarnings(const FontReport &report) {
  std::vector<std::string> warnings;
  if (report.binaryCodes.empty()) {
    warnings.emplace_back("has no full-width glyph the binary can hold: the binary is all zero "
                          "bytes");
  }
  for (const GlyphDestination destination :
       {GlyphDestination::BeyondBinaryRows, GlyphDestination::NotJisCode,
        GlyphDestination::ShiftJisOrder}) {
    AddIfAny(warnings, DroppedCodes(report, destination),
             std::string("not in the binary, ") + DestinationDescription(destination));
  }
  AddIfAny(warnings, report.binaryStrayCodes,
           "not JIS X 0208, each written in the slot of another character");
  AddIfAny(warnings, TallGlyphs(report, report.binaryCodes),
           "more than 12 bitmap rows, of which the binary keeps 12");
  return warnings;
}
