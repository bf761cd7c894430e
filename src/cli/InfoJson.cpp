#include "cli/InfoJson.h"

#include "cli/DestinationText.h"
#include "cli/JsonWriter.h"

namespace {

void WriteCodes(JsonWriter &json, const char *key, const std::vector<int32_t> &codes) {
  json.Key(key);
  json.BeginArray();
  for (const int32_t code : codes) {
    json.Number(code);
  }
  json.EndArray();
}

void WriteCodeOrNull(JsonWriter &json, const char *key, bool present, int32_t code) {
  json.Key(key);
  if (present) {
    json.Number(code);
  } else {
    json.Null();
  }
}

void WriteHeader(JsonWriter &json, const FontReport &report) {
  json.Key("header");
  json.BeginObject();
  WriteCodes(json, "codes", report.headerCodes);
  json.Key("missingCodes");
  json.Number(report.headerBlankCodes + report.headerUnwrittenCodes);
  json.Key("blankCodes");
  json.Number(report.headerBlankCodes);
  json.Key("unwrittenCodes");
  json.Number(report.headerUnwrittenCodes);
  json.Key("arrayBytes");
  json.Number(static_cast<int64_t>(report.headerArrayBytes));
  json.EndObject();
}

void WriteBinary(JsonWriter &json, const FontReport &report) {
  json.Key("binary");
  json.BeginObject();
  WriteCodes(json, "codes", report.binaryCodes);
  WriteCodes(json, "strayCodes", report.binaryStrayCodes);
  json.EndObject();
}

void WriteDropped(JsonWriter &json, const FontReport &report) {
  json.Key("dropped");
  json.BeginArray();
  for (const DroppedGlyph &glyph : report.dropped) {
    json.BeginObject();
    json.Key("code");
    json.Number(glyph.code);
    json.Key("reason");
    json.String(DestinationKey(glyph.destination));
    json.EndObject();
  }
  json.EndArray();
}

void WriteInkLost(JsonWriter &json, const FontReport &report) {
  json.Key("inkLost");
  json.BeginObject();
  WriteCodes(json, "headerColumns6to11", report.headerColumnLoss);
  json.Key("rowsPast12");
  json.BeginArray();
  for (const RowExcess &glyph : report.rowsPast12) {
    json.BeginObject();
    json.Key("code");
    json.Number(glyph.code);
    json.Key("rows");
    json.Number(glyph.rows);
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
}

} // namespace

std::string FormatInfoJson(const FontReport &report) {
  JsonWriter json;
  json.BeginObject();
  json.Key("file");
  json.String(report.file);
  json.Key("glyphs");
  json.Number(report.glyphs);
  json.Key("fullWidth");
  json.Number(report.fullWidth);
  json.Key("halfWidth");
  json.Number(report.halfWidth);
  WriteCodeOrNull(json, "firstCode", report.hasCodes, report.firstCode);
  WriteCodeOrNull(json, "lastCode", report.hasCodes, report.lastCode);
  WriteHeader(json, report);
  WriteBinary(json, report);
  WriteDropped(json, report);
  WriteInkLost(json, report);
  json.EndObject();
  return json.Text() + "\n";
}
