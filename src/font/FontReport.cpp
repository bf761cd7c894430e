/*
 * Gathers a font's figures in one walk of its glyphs. For a classic font the placement is made
 * first, because the walk looks up each glyph's destination there by the glyph's index. The scope
 * chooses the template instance that walks, and a font that is not classic returns before the
 * figures that need a placement.
 */
#include "font/FontReport.h"

#include "codes/JisX0208.h"
#include "font/SingleByteHeader.h"

#include <cstdint>

namespace {

void CountGlyph(const GlyphView &glyph, FontReport &report) {
  if (glyph.IsHalfWidth()) {
    // The count is tested before it is raised, so the first glyph of a width becomes its sample.
    if (report.halfWidth++ == 0) {
      report.halfSample = glyph;
    }
  } else if (report.fullWidth++ == 0) {
    report.fullSample = glyph;
  }
  // A glyph without a code still counts for its width but must not move the code range.
  if (glyph.code == kNoCode) {
    return;
  }
  if (glyph.code < report.firstCode) {
    report.firstCode = glyph.code;
  }
  if (glyph.code > report.lastCode) {
    report.lastCode = glyph.code;
  }
}

// holds: also list the codes each output holds. Only a header line needs the glyph's bytes.
template <bool holds>
void SortByDestination(const GlyphSet &glyphs, std::size_t index, GlyphDestination destination,
                       FontReport &report) {
  const int32_t code = glyphs.CodeOf(index);
  switch (destination) {
  case GlyphDestination::HeaderLine:
    if constexpr (holds) {
      report.headerCodes.push_back(code);
    }
    if (HeaderLosesInk(glyphs.Glyph(index))) {
      report.headerColumnLoss.push_back(code);
    }
    break;
  case GlyphDestination::BinarySlot:
    // Counted in both scopes, since binaryCodes stays empty in a Losses report.
    ++report.binaryGlyphs;
    if constexpr (holds) {
      report.binaryCodes.push_back(code);
    }
    if (!IsJisX0208Code(code)) {
      report.binaryStrayCodes.push_back(code);
    }
    break;
  case GlyphDestination::NoCode:
    ++report.withoutCode;
    break;
  default:
    report.dropped.push_back({code, destination});
  }
}

// One walk for each scope, so that a conversion's walk carries nothing of the other.
template <bool everything> void WalkGlyphs(const GlyphSet &glyphs, FontReport &report) {
  for (std::size_t i = 0; i < glyphs.Count(); ++i) {
    if constexpr (everything) {
      CountGlyph(glyphs.Glyph(i), report);
    }
    if (report.classic) {
      SortByDestination<everything>(glyphs, i, report.placement.glyphs[i].destination, report);
    } else {
      // No placement exists here, so the codes themselves tell which glyphs have none.
      report.withoutCode += glyphs.CodeOf(i) == kNoCode;
    }
  }
}

} // namespace

FontReport MakeFontReport(const GlyphSet &glyphs, const std::vector<LongGlyph> &longGlyphs,
                          ReportScope scope) {
  const bool everything = scope == ReportScope::Everything;
  FontReport report;
  report.glyphs = static_cast<uint32_t>(glyphs.Count());
  // The range starts inverted, so that the first code counted sets both ends.
  report.firstCode = INT32_MAX;
  report.lastCode = INT32_MIN;
  report.classic = glyphs.AllClassicSize();
  if (report.classic) {
    report.placement = PlaceGlyphs(glyphs);
    if (everything) {
      report.binaryCodes.reserve(glyphs.Count());
    }
  }
  if (everything) {
    WalkGlyphs<true>(glyphs, report);
  } else {
    WalkGlyphs<false>(glyphs, report);
  }
  // False for an empty set too, as 0 < 0 does not hold; the range then becomes 0 to 0.
  report.hasCodes = report.withoutCode < report.glyphs;
  if (!report.hasCodes) {
    report.firstCode = report.lastCode = 0;
  }
  if (!report.classic) {
    return report;
  }
  report.headerBlankCodes = report.placement.HeaderBlankLines();
  report.headerUnwrittenCodes = report.placement.HeaderUnwrittenCodes();
  report.headerArrayBytes = SingleByteHeaderArrayBytes(report.placement);
  // record indexes both the set and its placement, so longGlyphs must come from the reading that
  // filled this set.
  for (const LongGlyph &glyph : longGlyphs) {
    report.rowsPast12.push_back({glyphs.Glyph(glyph.record).code, glyph.rows,
                                 report.placement.glyphs[glyph.record].destination});
  }
  return report;
}
