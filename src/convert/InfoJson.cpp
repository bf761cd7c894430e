#include "convert/DestinationText.h"
#include "convert/InfoText.h"

#include <nlohmann/json.hpp>

namespace {

// Keys stay in the order they are set, as the report reads.
using Json = nlohmann::ordered_json;

Json CodeOrNull(bool present, int32_t code) { return present ? Json(code) : Json(nullptr); }

Json Header(const FontReport &report) {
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
  Json dropped = Json::array();
  for (const DroppedGlyph &glyph : report.dropped) {
    dropped.push_back({{"code", glyph.code}, {"reason", DestinationKey(glyph.destination)}});
  }
  return dropped;
}

Json InkLost(const FontReport &report) {
  Json rowsPast12 = Json::array();
  for (const RowExcess &glyph : report.rowsPast12) {
    rowsPast12.push_back({{"code", glyph.code}, {"rows", glyph.rows}});
  }
  return {{"headerColumns6to11", report.headerColumnLoss}, {"rowsPast12", rowsPast12}};
}

// Messages about glyphs: left out, or what the file lacks.
Json Messages(const std::vector<FontMessage> &messages) {
  Json list = Json::array();
  for (const FontMessage &message : messages) {
    list.push_back(
        {{"glyph", message.glyph}, {"line", message.line}, {"reason", CountedText(message)}});
  }
  return list;
}

// The size of a font the classic outputs do not take.
void AddSize(const FontReport &report, Json &json) {
  const GlyphView &sample = report.fullWidth > 0 ? report.fullSample : report.halfSample;
  Json widths = Json::array();
  for (const GlyphView *glyph : {&report.fullSample, &report.halfSample}) {
    if (glyph->width > 0) {
      widths.push_back(glyph->width);
    }
  }
  json["height"] = sample.height;
  json["pages"] = sample.Pages();
  json["widths"] = widths;
}

} // namespace

std::string FormatInfoJson(const std::string &file, const FontReport &report,
                           const FontCompleteness &completeness,
                           const std::vector<FontMessage> &leftOut) {
  Json json = {
      {"file", file},
      {"glyphs", report.glyphs},
      {"fullWidth", report.fullWidth},
      {"halfWidth", report.halfWidth},
      {"withoutCode", report.withoutCode},
  };
  if (!report.classic) {
    AddSize(report, json);
  }
  json["firstCode"] = CodeOrNull(report.hasCodes, report.firstCode);
  json["lastCode"] = CodeOrNull(report.hasCodes, report.lastCode);
  if (report.classic) {
    json["header"] = Header(report);
    json["binary"] = Binary(report);
    json["dropped"] = Dropped(report);
    json["inkLost"] = InkLost(report);
  }
  json["leftOut"] = Messages(leftOut);
  json["declaredGlyphs"] =
      completeness.declaredGlyphs ? Json(*completeness.declaredGlyphs) : Json(nullptr);
  json["readGlyphs"] = completeness.readGlyphs;
  json["incomplete"] = Messages(completeness.warnings);
  // File and glyph names are any bytes: those that are not UTF-8 become U+FFFD, so the text stays
  // JSON.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}
