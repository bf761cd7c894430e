/*
 * Works out the figures of a font in passes over its glyph store: widths and code range, then
 * where each glyph lands, then the glyphs with too many rows. Each pass adds to its own fields of
 * one report. The counters and hasCodes must start at their defaults, so MakeFontReport uses a new
 * report for every font.
 */
#include "cli/FontReport.h"

#include "codes/CodeKinds.h"
#include "font/SingleByteHeader.h"

#include <algorithm>

namespace {

void CountWidthsAndCodes(const GlyphStore &store, FontReport &report) {
  report.glyphs = store.Count();
  for (uint32_t i = 0; i < store.Count(); ++i) {
    const GlyphRecord &record = store.Element(i);
    if (record.halfWidth != 0) {
      ++report.halfWidth;
    } else {
      ++report.fullWidth;
    }
    // The first glyph sets both ends of the range, as hasCodes is still false; otherwise the
    // default 0 would remain the lowest code. Codes 0x2422 and then 0x41 give 0x41 to 0x2422.
    report.firstCode =
        report.hasCodes ? std::min(report.firstCode, record.jisCode) : record.jisCode;
    report.lastCode = report.hasCodes ? std::max(report.lastCode, record.jisCode) : record.jisCode;
    report.hasCodes = true;
  }
}

void SortGlyphsByDestination(const GlyphStore &store, FontReport &report) {
  const FontPlacement placement = PlaceGlyphs(store);
  for (uint32_t i = 0; i < store.Count(); ++i) {
    const GlyphRecord &record = store.Element(i);
    // The placement's records run parallel to the store, so one index serves both.
    const GlyphDestination destination = placement.records[i].destination;
    if (destination == GlyphDestination::HeaderLine) {
      report.headerCodes.push_back(record.jisCode);
      // A glyph that loses ink is still in the header, so its code is in both lists; stray codes
      // overlap binaryCodes likewise.
      if (HeaderLosesInk(record)) {
        report.headerColumnLoss.push_back(record.jisCode);
      }
    } else if (destination == GlyphDestination::BinarySlot) {
      report.binaryCodes.push_back(record.jisCode);
      if (!IsJisX0208Code(record.jisCode)) {
        report.binaryStrayCodes.push_back(record.jisCode);
      }
    } else {
      report.dropped.push_back({record.jisCode, destination});
    }
  }
  // These count codes and bytes of the output rather than glyphs, so they come from the placement
  // as a whole.
  report.headerBlankCodes = placement.HeaderBlankLines();
  report.headerUnwrittenCodes = placement.HeaderUnwrittenCodes();
  report.headerArrayBytes = SingleByteHeaderArrayBytes(placement);
}

void FindExcessRows(const GlyphStore &store, const std::vector<LongGlyph> &longGlyphs,
                    FontReport &report) {
  for (const LongGlyph &glyph : longGlyphs) {
    report.rowsPast12.push_back({store.Element(glyph.record).jisCode, glyph.rows});
  }
}

} // namespace

FontReport MakeFontReport(const std::string &file, const GlyphStore &store,
                          const std::vector<LongGlyph> &longGlyphs) {
  FontReport report;
  report.file = file;
  CountWidthsAndCodes(store, report);
  SortGlyphsByDestination(store, report);
  FindExcessRows(store, longGlyphs, report);
  return report;
}
