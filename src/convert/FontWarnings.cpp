/*
 * Turns a finished font report into the warnings for the two classic outputs, the header and the
 * binary. Both functions read the report without changing it and add a wording for a kind of loss,
 * with the codes concerned joined as ranges, and nothing where the list of codes is empty. The
 * caller receives the wordings in the order they are added here. HeaderWarnings stops after a
 * single warning when the header would hold no glyph, while BinaryWarnings goes on to its other
 * checks.
 */
#include "convert/FontWarnings.h"

#include "codes/CodeText.h"
#include "convert/DestinationText.h"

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

void AddIfAny(std::vector<Wording> &warnings, const std::vector<int32_t> &codes, Say what) {
  if (!codes.empty()) {
    warnings.push_back(Word(what, {CodeList(codes)}));
  }
}

} // namespace

std::vector<Wording> HeaderWarnings(const FontReport &report) {
  const FontPlacement &placement = report.placement;
  std::vector<Wording> warnings;
  const std::size_t lines = placement.headerLines.size();
  std::vector<int32_t> blanks;
  for (std::size_t i = 0; i < lines; ++i) {
    if (placement.headerLines[i] == FontPlacement::kBlankLine) {
      // The index counts from kHeaderFirstCode, so entry 0 is that code and entry 5 is five codes
      // later.
      blanks.push_back(kHeaderFirstCode + static_cast<int32_t>(i));
    }
  }
  // Also true when there are no lines at all, 0 blanks of 0, so below this point at least one line
  // exists and firstUnwritten - 1 is a header code.
  if (blanks.size() == lines) {
    warnings.push_back(Word(Say::HeaderNoGlyph));
    return warnings;
  }
  AddIfAny(warnings, blanks, Say::HeaderMissingCodes);
  if (placement.HeaderUnwrittenCodes() > 0) {
    // With codes 20 to df and 95 lines, the first unwritten code is 7f, so the warning names 7e as
    // the end and 7f-df as unwritten; a single unwritten code stands without a dash.
    const int32_t firstUnwritten = kHeaderFirstCode + static_cast<int32_t>(lines);
    const int32_t last = kHeaderEndCode - 1;
    const std::string unwritten =
        firstUnwritten == last ? HexCode(last) : HexCode(firstUnwritten) + "-" + HexCode(last);
    warnings.push_back(Word(Say::HeaderEndsAt, {HexCode(firstUnwritten - 1), unwritten}));
  }
  AddIfAny(warnings, CodesLanding(report.dropped, GlyphDestination::RepeatedCode),
           Say::HeaderRepeatedCodes);
  AddIfAny(warnings, report.headerColumnLoss, Say::HeaderColumnInk);
  AddIfAny(warnings, CodesLanding(report.rowsPast12, GlyphDestination::HeaderLine),
           Say::HeaderRowsPast12);
  return warnings;
}

std::vector<Wording> BinaryWarnings(const FontReport &report) {
  std::vector<Wording> warnings;
  if (report.binaryGlyphs == 0) {
    warnings.push_back(Word(Say::BinaryNoGlyph));
  }
  for (const GlyphDestination destination :
       {GlyphDestination::BeyondBinaryRows, GlyphDestination::NotJisCode,
        GlyphDestination::ShiftJisOrder}) {
    const std::vector<int32_t> codes = CodesLanding(report.dropped, destination);
    if (!codes.empty()) {
      warnings.push_back(
          Word(Say::BinaryLeftOut, {DestinationDescription(destination), CodeList(codes)}));
    }
  }
  AddIfAny(warnings, report.binaryStrayCodes, Say::BinaryStrayCodes);
  AddIfAny(warnings, CodesLanding(report.rowsPast12, GlyphDestination::BinarySlot),
           Say::BinaryRowsPast12);
  return warnings;
}
