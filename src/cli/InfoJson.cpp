/*
 * Turns a FontReport into the single line of JSON that `info --json` prints. FormatInfoJson lays
 * out the top level, and a helper builds each nested part from the same report. The figures are
 * copied as they stand, apart from the sum in Header.
 */
#include "cli/InfoJson.h"

#include "cli/DestinationText.h"
#include "cli/LeftOutReport.h"

#include <nlohmann/json.hpp>

namespace {

// Keys stay in the order they are set, as the report reads.
using Json = nlohmann::ordered_json;

// A font without codes gives null, so a reader cannot take a leftover number for a real code.
Json CodeOrNull(bool present, int32_t code) { return present ? Json(code) : Json(nullptr); }

Json Header(const FontReport &report) {
  // missingCodes is the sum of the two counts after it: 3 blank and 2 unwritten codes give 5.
  return {
      {"codes", report.headerCodes},
      {"missingCodes", report.headerBlankCodes + report.headerUnwrittenCodes},
      {"blankCodes", report.headerBlankCodes},
      {"unwrittenCodes", report.headerUnwrittenCodes},
      {"arrayBytes", report.headerArrayBytes},
  };
}

Json Binary(const FontReport &report) {
  return {{"codes", report.binaryCodes}, {"strayCodes", report.binaryStrayCodes}};
}

Json Dropped(const FontReport &report) {
  // Made an array at once: a default Json would come out as null, not [], when nothing was
  // dropped.
  Json dropped = Json::array();
  for (const DroppedGlyph &glyph : report.dropped) {
    // The library reads a braced list of pairs that each begin with a string as an object, so this
    // appends one object and not nested arrays.
    dropped.push_back({{"code", glyph.code}, {"reason", DestinationKey(glyph.destination)}});
  }
  return dropped;
}

Json InkLost(const FontReport &report) {
  // An array from the start for the same reason as in Dropped: no such glyphs must give [].
  Json rowsPast12 = Json::array();
  for (const RowExcess &glyph : report.rowsPast12) {
    rowsPast12.push_back({{"code", glyph.code}, {"rows", glyph.rows}});
  }
  return {{"headerColumns6to11", report.headerColumnLoss}, {"rowsPast12", rowsPast12}};
}

} // namespace

std::string FormatInfoJson(const FontReport &report, const std::vector<FontMessage> &leftOut) {
  const Json json = {
      {"file", report.file},
      {"glyphs", report.glyphs},
      {"fullWidth", report.fullWidth},
      {"halfWidth", report.halfWidth},
      {"firstCode", CodeOrNull(report.hasCodes, report.firstCode)},
      {"lastCode", CodeOrNull(report.hasCodes, report.lastCode)},
      {"header", Header(report)},
      {"binary", Binary(report)},
      {"dropped", Dropped(report)},
      {"inkLost", InkLost(report)},
      {"leftOut", LeftOutJson(leftOut)},
  };
  // A file name is any bytes: those that are not UTF-8 become U+FFFD, so the text stays JSON.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}
