#include "font/FontReport.h"

#include "codes/JisX0208.h"
#include "font/FontLoad.h"
#include "font/SingleByteHeader.h"

#include <algorithm>

namespace {

void CountGlyph(const GlyphView &glyph, FontReport &report) {
  if (glyph.IsHalfWidth()) {
    ++report.halfWidth;
    report.halfSample = glyph;
  } else {
    ++report.fullWidth;
    report.fullSample = glyph;
  }
  if (glyph.code == kNoCode) {
    ++report.withoutCode;
    return;
  }
  report.firstCode = report.hasCodes ? std::min(report.firstCode, glyph.code) : glyph.code;
  report.lastCode = report.hasCodes ? std::max(report.lastCode, glyph.code) : glyph.code;
  report.hasCodes = true;
}

void SortByDestination(const GlyphView &glyph, GlyphDestination destination, FontReport &report) {
  switch (destination) {
  case GlyphDestination::HeaderLine:
    report.headerCodes.push_back(glyph.code);
    if (HeaderLosesInk(glyph)) {
      report.headerColumnLoss.push_back(glyph.code);
    }
    break;
  case GlyphDestination::BinarySlot:
    report.binaryCodes.push_back(glyph.code);
    if (!IsJisX0208Code(glyph.code)) {
      report.binaryStrayCodes.push_back(glyph.code);
    }
    break;
  case GlyphDestination::NoCode:
    break;
  default:
    report.dropped.push_back({glyph.code, destination});
  }
}

} // namespace

FontReport MakeFontReport(const GlyphSet &glyphs, const std::vector<LongGlyph> &longGlyphs) {
  FontReport report;
  report.glyphs = static_cast<uint32_t>(glyphs.Count());
  report.classic = FirstNonClassicGlyph(glyphs) == glyphs.Count();
  if (report.classic) {
    report.placement = PlaceGlyphs(glyphs);
    report.binaryCodes.reserve(glyphs.Count());
  }
  for (std::size_t i = 0; i < glyphs.Count(); ++i) {
    const GlyphView glyph = glyphs.Glyph(i);
    CountGlyph(glyph, report);
    if (report.classic) {
      SortByDestination(glyph, report.placement.glyphs[i].destination, report);
    }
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
