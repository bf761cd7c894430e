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

// Keys for what a BDF font's text does not tell: the file's format and how its glyphs were made.
void AddSource(const FontSource &source, Json &json) {
  json["format"] = source.format;
  json["gzipped"] = source.gzipped;
  if (!source.faces.empty()) {
    json["face"] = source.face;
    json["faces"] = source.faces;
  }
  if (source.format != "BDF" && source.format != "PCF") {
    json["outlines"] = source.outlines;
    json["bitmapSizes"] = source.strikes;
    json["pixelSize"] = source.size;
    json["fromBitmaps"] = source.fromStrike;
    json["pastU+FFFF"] = source.pastBmp;
  }
}

// The result is valid UTF-8 JSON whatever the names hold.
std::string Dump(const Json &json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

} // namespace

std::string FormatInfoJson(const std::string &file, const FontInfo &info) {
  const FontReport &report = info.report;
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
  AddSource(info.source, json);
  json["coverage"] = {{"jisX0208", info.coverage.jisX0208},
                      {"halfWidth", info.coverage.halfWidth},
                      {"bmp", info.coverage.bmp}};
  json["leftOut"] = Messages(info.leftOut);
  json["declaredGlyphs"] =
      info.completeness.declaredGlyphs ? Json(*info.completeness.declaredGlyphs) : Json(nullptr);
  json["readGlyphs"] = info.completeness.readGlyphs;
  json["incomplete"] = Messages(info.completeness.warnings);
  // File and glyph names are any bytes: those that are not UTF-8 become U+FFFD, so the text stays
  // JSON.
  return Dump(json);
}

std::string FormatFacesJson(const std::string &file, const std::vector<std::string> &faces) {
  return Dump({{"file", file}, {"faces", faces}});
}
