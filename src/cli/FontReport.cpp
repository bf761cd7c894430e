#include "cli/FontReport.h"

#include "cli/JisCodes.h"

#include <algorithm>

namespace {

constexpr std::size_t kHeaderBytesPerGlyph = 12;
constexpr std::size_t kHeaderBytesPerBlank = 24;
constexpr int kGlyphRows = 12;

bool HasInkPastColumn5(const GlyphRecord &record) {
  for (std::size_t column = 6; column < 12; ++column) {
    if (record.upperBand[column] != 0 || record.lowerBand[column] != 0) {
      return true;
    }
  }
  return false;
}

void CountWidthsAndCodes(const GlyphStore &store, FontReport &report) {
  report.glyphs = store.Count();
  for (uint32_t i = 0; i < store.Count(); ++i) {
    const GlyphRecord &record = store.Element(i);
    if (record.halfWidth != 0) {
      ++report.halfWidth;
    } else {
      ++report.fullWidth;
    }
    report.firstCode =
        report.hasCodes ? std::min(report.firstCode, record.jisCode) : record.jisCode;
    report.lastCode = report.hasCodes ? std::max(report.lastCode, record.jisCode) : record.jisCode;
    report.hasCodes = true;
  }
}

void SortGlyphsByFate(const GlyphStore &store, FontReport &report) {
  const OutputCoverage coverage = FindOutputCoverage(store);
  const std::vector<GlyphFate> fates = DecideGlyphFates(store, coverage);
  for (uint32_t i = 0; i < store.Count(); ++i) {
    const GlyphRecord &record = store.Element(i);
    switch (fates[i]) {
    case GlyphFate::InHeader:
      report.headerCodes.push_back(record.jisCode);
      if (HasInkPastColumn5(record)) {
        report.headerColumnLoss.push_back(record.jisCode);
      }
      break;
    case GlyphFate::InBinary:
      report.binaryCodes.push_back(record.jisCode);
      if (!IsJisX0208Code(record.jisCode)) {
        report.binaryStrayCodes.push_back(record.jisCode);
      }
      break;
    default:
      report.dropped.push_back({record.jisCode, fates[i]});
      break;
    }
  }
  report.headerBlankCodes = coverage.headerBlankCodes;
  report.headerUnwrittenCodes = coverage.headerUnwrittenCodes;
  report.headerArrayBytes =
      report.headerCodes.size() * kHeaderBytesPerGlyph +
      static_cast<std::size_t>(coverage.headerBlankCodes) * kHeaderBytesPerBlank;
}

void FindExcessRows(const GlyphStore &store, const std::vector<int> &rowsPerGlyph,
                    FontReport &report) {
  const std::size_t count = std::min<std::size_t>(store.Count(), rowsPerGlyph.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (rowsPerGlyph[i] > kGlyphRows) {
      report.rowsPast12.push_back(
          {store.Element(static_cast<uint32_t>(i)).jisCode, rowsPerGlyph[i]});
    }
  }
}

} // namespace

FontReport MakeFontReport(const std::string &file, const GlyphStore &store,
                          const std::vector<int> &rowsPerGlyph) {
  FontReport report;
  report.file = file;
  CountWidthsAndCodes(store, report);
  SortGlyphsByFate(store, report);
  FindExcessRows(store, rowsPerGlyph, report);
  return report;
}
