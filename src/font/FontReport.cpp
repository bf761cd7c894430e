#include "font/FontReport.h"

#include "codes/JisX0208.h"
#include "font/SingleByteHeader.h"

#include <cstdint>

namespace {

void CountGlyph(const GlyphView &glyph, FontReport &report) {
  if (glyph.IsHalfWidth()) {
    if (report.halfWidth++ == 0) {
      report.halfSample = glyph;
    }
  } else if (report.fullWidth++ == 0) {
    report.fullSample = glyph;
  }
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
void SortByDestination(const GlyphSet &glyphs, std::size_t index, GlyphDestination destination,
                       bool holds, FontReport &report) {
  const int32_t code = glyphs.CodeOf(index);
  switch (destination) {
  case GlyphDestination::HeaderLine:
    if (holds) {
      report.headerCodes.push_back(code);
    }
    if (HeaderLosesInk(glyphs.Glyph(index))) {
      report.headerColumnLoss.push_back(code);
    }
    break;
  case GlyphDestination::BinarySlot:
    ++report.binaryGlyphs;
    if (holds) {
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

} // namespace

FontReport MakeFontReport(const GlyphSet &glyphs, const std::vector<LongGlyph> &longGlyphs,
                          ReportScope scope) {
  const bool everything = scope == ReportScope::Everything;
  FontReport report;
  report.glyphs = static_cast<uint32_t>(glyphs.Count());
  report.firstCode = INT32_MAX;
  report.lastCode = INT32_MIN;
  report.classic = glyphs.AllClassicSize();
  if (report.classic) {
    report.placement = PlaceGlyphs(glyphs);
    if (everything) {
      report.binaryCodes.reserve(glyphs.Count());
    }
  }
  for (std::size_t i = 0; i < glyphs.Count(); ++i) {
    if (everything) {
      CountGlyph(glyphs.Glyph(i), report);
    }
    if (report.classic) {
      SortByDestination(glyphs, i, report.placement.glyphs[i].destination, everything, report);
    } else {
      report.withoutCode += glyphs.CodeOf(i) == kNoCode;
    }
  }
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
  for (const LongGlyph &glyph : longGlyphs) {
    report.rowsPast12.push_back({glyphs.Glyph(glyph.record).code, glyph.rows,
                                 report.placement.glyphs[glyph.record].destination});
  }
  return report;
}
