/*
 * Words the losses in a font report as warnings, in a fixed order; an empty result means there is
 * nothing to warn of. For each kind of loss the codes are picked from the report, and AddIfAny
 * turns them into one message or none. Nothing is printed here.
 */
#include "cli/FontWarnings.h"

#include "cli/DestinationText.h"
#include "codes/CodeText.h"

namespace {

std::string CodeList(const std::vector<int32_t> &codes) {
  std::string text;
  for (const std::string &range : CodeRangeTexts(codes)) {
    text += (text.empty() ? "" : ", ") + range;
  }
  return text;
}

// The codes of the glyphs of a report's list (dropped glyphs, long glyphs) that land there.
template <typename Glyph>
std::vector<int32_t> CodesLanding(const std::vector<Glyph> &glyphs, GlyphDestination destination) {
  std::vector<int32_t> codes;
  for (const Glyph &glyph : glyphs) {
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
  const FontPlacement &placement = report.placement;
  std::vector<std::string> warnings;
  const std::size_t lines = placement.headerLines.size();
  std::vector<int32_t> blanks;
  for (std::size_t i = 0; i < lines; ++i) {
    // A line's index gives its code: index 0 is code 0x20, index 33 is 0x41.
    if (placement.headerLines[i] == FontPlacement::kBlankLine) {
      blanks.push_back(kHeaderFirstCode + static_cast<int32_t>(i));
    }
  }
  // Also true when there are no lines at all, as both counts are then 0. Returning here keeps a
  // list of every blank code from following, and means that the code below has at least one line.
  if (blanks.size() == lines) {
    warnings.emplace_back("has no half-width glyph with a code from 20 to df: the header holds "
                          "no glyph");
    return warnings;
  }
  AddIfAny(warnings, blanks,
           "codes missing from the header, each written as 24 zero bytes, which moves every later "
           "glyph by 12 bytes");
  if (placement.HeaderUnwrittenCodes() > 0) {
    // The code after the last line. With 95 lines it is 32 + 95 = 127, so the header ends at 0x7E
    // and 0x7F to 0xDF get no line; with 191 lines it equals last, and a single code is named
    // instead of a range.
    const int32_t firstUnwritten = kHeaderFirstCode + static_cast<int32_t>(lines);
    const int32_t last = kHeaderEndCode - 1;
    const std::string unwritten =
        firstUnwritten == last ? HexCode(last) : HexCode(firstUnwritten) + "-" + HexCode(last);
    warnings.push_back("the header ends at code " + HexCode(firstUnwritten - 1) + ": " + unwritten +
                       " get no line");
  }
  AddIfAny(warnings, CodesLanding(report.dropped, GlyphDestination::RepeatedCode),
           "repeated codes, of which only the first glyph is in the header");
  AddIfAny(warnings, report.headerColumnLoss,
           "ink in columns 6-11, which the header does not write");
  // rowsPast12 covers the whole font, so it is narrowed to the glyphs that land in this output; a
  // long glyph bound for the binary is left to BinaryWarnings.
  AddIfAny(warnings, CodesLanding(report.rowsPast12, GlyphDestination::HeaderLine),
           "bitmap rows past the 12th, which the header does not write");
  return warnings;
}

std::vector<std::string> BinaryWarnings(const FontReport &report) {
  std::vector<std::string> warnings;
  // No early return here, unlike for the header: the dropped codes listed next can tell why the
  // binary is empty.
  if (report.binaryGlyphs == 0) {
    warnings.emplace_back("has no full-width glyph the binary can hold: the binary is all zero "
                          "bytes");
  }
  // One warning for each reason, in this order, so codes dropped for different reasons are not
  // mixed in one list.
  for (const GlyphDestination destination :
       {GlyphDestination::BeyondBinaryRows, GlyphDestination::NotJisCode,
        GlyphDestination::ShiftJisOrder}) {
    AddIfAny(warnings, CodesLanding(report.dropped, destination),
             std::string("not in the binary, ") + DestinationDescription(destination));
  }
  // These glyphs are written, unlike those above, so they come from their own list and not from
  // dropped.
  AddIfAny(warnings, report.binaryStrayCodes,
           "not JIS X 0208, each written in the slot of another character");
  AddIfAny(warnings, CodesLanding(report.rowsPast12, GlyphDestination::BinarySlot),
           "bitmap rows past the 12th, which the binary does not write");
  return warnings;
}
