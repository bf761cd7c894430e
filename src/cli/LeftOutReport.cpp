/*
 * Reports the glyphs a reading left out, as text or as JSON. Only the text form passes names and
 * reasons through SafeText; the JSON form keeps them as they are.
 */
#include "cli/LeftOutReport.h"

#include "cli/InfoText.h"
#include "cli/SafeText.h"

std::string FormatLeftOutText(const std::vector<FontMessage> &leftOut) {
  // Also protects front() below, which needs at least one message.
  if (leftOut.empty()) {
    return "";
  }
  std::vector<std::string> names;
  for (const FontMessage &message : leftOut) {
    names.push_back(SafeText(message.glyph)); // a glyph's name is the font's own text
  }
  std::string out = "left out when reading: " + std::to_string(leftOut.size()) + "\n";
  out += "  the first: " + SafeText(leftOut.front().text) + "\n";
  AppendList(out, "glyphs", names);
  return out;
}

nlohmann::ordered_json LeftOutJson(const std::vector<FontMessage> &leftOut) {
  // Made an array at once so that an empty list gives [] and not null.
  nlohmann::ordered_json left = nlohmann::ordered_json::array();
  for (const FontMessage &message : leftOut) {
    left.push_back({{"glyph", message.glyph}, {"line", message.line}, {"reason", message.text}});
  }
  return left;
}
