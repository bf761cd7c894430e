/*
 * Drops one leading byte-order mark, then feeds the rest to a CharacterSink, whole or through the
 * literal scanner as the caller's flag says. CollectCharacters never consults IsSourceName itself.
 */
#include "subset/TextCharacters.h"

#include "files/FileName.h"
#include "subset/SourceLiterals.h"

#include <algorithm>
#include <array>
#include <string_view>

bool IsSourceName(const std::string &name) {
  static const std::array<const char *, 8> extensions = {".c", ".cc", ".cpp", ".cxx",
                                                         ".h", ".hh", ".hpp", ".ino"};
  return std::any_of(extensions.begin(), extensions.end(),
                     [&](const char *extension) { return NameEndsWith(name, extension); });
}

TextReading CollectCharacters(std::string_view text, bool source, const std::string &name,
                              CharacterPlaces &places) {
  std::string_view content = text;
  // Editors on Windows begin UTF-8 files with it; it marks the encoding and is no character.
  if (content.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    // Only the view shrinks. substr stops at the text's end, so a shorter or empty text just
    // compares unequal.
    content.remove_prefix(kByteOrderMark.size());
  }
  TextReading reading;
  {
    // The block destroys the sink before reading is returned.
    CharacterSink sink(name, places, reading);
    if (source) {
      CollectSourceLiterals(content, sink);
    } else {
      sink.AddText(content, 1);
    }
  }
  return reading;
}
