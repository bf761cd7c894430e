#include "subset/TextCharacters.h"

#include "subset/SourceLiterals.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool EndsWith(const std::string &text, const std::string &end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

bool IsSourceName(const std::string &name) {
  static const std::array<const char *, 8> extensions = {".c", ".cc", ".cpp", ".cxx",
                                                         ".h", ".hh", ".hpp", ".ino"};
  return std::any_of(extensions.begin(), extensions.end(),
                     [&](const char *extension) { return EndsWith(name, extension); });
}

TextReading CollectCharacters(const std::string &text, bool source, const std::string &name,
                              CharacterPlaces &places) {
  std::string_view content = text;
  // Editors on Windows begin UTF-8 files with it; it marks the encoding and is no character.
  if (content.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    content.remove_prefix(kByteOrderMark.size());
  }
  TextReading reading;
  {
    CharacterSink sink(name, places, reading);
    if (source) {
      CollectSourceLiterals(content, sink);
    } else {
      sink.AddText(content, 1);
    }
  }
  return reading;
}
