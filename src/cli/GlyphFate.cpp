/*
 * Settles for each glyph which output holds it or why neither does, and supplies the words for
 * both reports. The coverage decides first; a reason is derived from the code only for a glyph
 * that neither output holds. The two helpers therefore give wrong answers if called for a glyph
 * that was written.
 */
#include "cli/GlyphFate.h"

#include "cli/JisCodes.h"

namespace {

GlyphFate FateOfSingleByte(int32_t code) {
  // A code within the header's range that still got no place must be taken by another glyph: 0x41
  // gives RepeatedCode, 0x1F OutsideHeaderCodes. The end code itself is outside.
  return code >= kHeaderFirstCode && code < kHeaderEndCode ? GlyphFate::RepeatedCode
                                                           : GlyphFate::OutsideHeaderCodes;
}

GlyphFate FateOfDoubleByte(int32_t code) {
  if (!IsJisX0208Code(code)) {
    return GlyphFate::NotJisCode;
  }
  // ShiftJisOrder is what remains once the other two reasons are ruled out; it is not tested for
  // itself.
  return IsBeyondBinaryRows(code) ? GlyphFate::BeyondBinaryRows : GlyphFate::ShiftJisOrder;
}

} // namespace

const char *FateKey(GlyphFate fate) {
  // Without a default label, compilers can warn when a new fate has no case. The empty string
  // after the switch answers only for a value that is no enumerator.
  switch (fate) {
  case GlyphFate::InHeader:
    return "header";
  case GlyphFate::InBinary:
    return "binary";
  case GlyphFate::OutsideHeaderCodes:
    return "single-byte-outside-20-df";
  case GlyphFate::RepeatedCode:
    return "repeated-code";
  case GlyphFate::BeyondBinaryRows:
    return "row-75-7e";
  case GlyphFate::NotJisCode:
    return "not-jis-x-0208";
  case GlyphFate::ShiftJisOrder:
    return "shift-jis-repeats-or-falls-behind";
  }
  return "";
}

const char *FateDescription(GlyphFate fate) {
  switch (fate) {
  case GlyphFate::InHeader:
    return "in the header";
  case GlyphFate::InBinary:
    return "in the binary";
  case GlyphFate::OutsideHeaderCodes:
    return "single-byte code outside 20-df";
  case GlyphFate::RepeatedCode:
    return "single-byte code the header already holds";
  case GlyphFate::BeyondBinaryRows:
    return "row byte 75-7e, past the binary's last slot";
  case GlyphFate::NotJisCode:
    return "not a JIS X 0208 code";
  case GlyphFate::ShiftJisOrder:
    return "Shift_JIS code repeats or falls behind the one before";
  }
  return "";
}

// The result has one fate per glyph, at the glyph's index in the store. Both coverage lists must
// be at least as long as the store, as they are indexed without a check.
std::vector<GlyphFate> DecideGlyphFates(const GlyphStore &store, const OutputCoverage &coverage) {
  std::vector<GlyphFate> fates;
  fates.reserve(store.Count());
  for (uint32_t i = 0; i < store.Count(); ++i) {
    const int32_t code = store.Element(i).jisCode;
    // Asked before the binary, so a glyph marked in both counts as in the header.
    if (coverage.inHeader[i]) {
      fates.push_back(GlyphFate::InHeader);
    } else if (coverage.inBinary[i]) {
      fates.push_back(GlyphFate::InBinary);
    } else if (IsSingleByteCode(code)) {
      fates.push_back(FateOfSingleByte(code));
    } else {
      fates.push_back(FateOfDoubleByte(code));
    }
  }
  return fates;
}
