// The characters subset takes from a text. Plain text: accepted exactly when it is UTF-8, and then
// its characters are exactly those a decoder written here from the encoding's definition finds.
// A source: any bytes are read to their end with well-formed results.
#include "FuzzInput.h"
#include "subset/TextCharacters.h"

#include <set>

namespace {

// The characters of UTF-8 bytes by the table of well-formed sequences (lead byte, then the range
// of the second byte; later bytes are 80-BF). False when the bytes are not UTF-8.
bool DecodeUtf8(const std::string &bytes, std::vector<uint32_t> &codes) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    const uint8_t lead = static_cast<uint8_t>(bytes[at]);
    std::size_t length = 0;
    uint8_t low = 0x80;
    uint8_t high = 0xBF;
    if (lead <= 0x7F) {
      length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      low = lead == 0xE0 ? 0xA0 : 0x80;
      high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      low = lead == 0xF0 ? 0x90 : 0x80;
      high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
      return false;
    }
    if (bytes.size() - at < length) {
      return false;
    }
    uint32_t code = length == 1 ? lead : lead & (0xFFu >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
      const uint8_t next = static_cast<uint8_t>(bytes[at + i]);
      if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) {
        return false;
      }
      code = code << 6 | (next & 0x3Fu);
    }
    codes.push_back(code);
    at += length;
  }
  return true;
}

void CheckPlainText(const std::string &text) {
  std::vector<uint32_t> codes;
  const bool utf8 = DecodeUtf8(text, codes);
  std::set<uint32_t> expected;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const uint32_t code = codes[i];
    const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F);
    if (!control && !(i == 0 && code == 0xFEFF)) {
      expected.insert(code);
    }
  }
  CharacterPlaces places;
  const TextReading reading = CollectCharacters(text, false, "t", places);
  FUZZ_CHECK(reading.problem.text.empty() == utf8);
  FUZZ_CHECK(reading.notes.empty());
  if (utf8) {
    std::set<uint32_t> collected;
    for (const auto &place : places) {
      collected.insert(place.first);
    }
    FUZZ_CHECK(collected == expected);
  }
}

void CheckSource(const std::string &text) {
  CharacterPlaces places;
  const TextReading reading = CollectCharacters(text, true, "s.ino", places);
  for (const auto &place : places) {
    const uint32_t code = place.first;
    FUZZ_CHECK(code >= 0x20 && !(code >= 0x7F && code <= 0x9F));
    FUZZ_CHECK(code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF));
  }
  FUZZ_CHECK(reading.problem.text.empty() || reading.problem.text.compare(0, 5, "line ") == 0);
  FUZZ_CHECK(reading.notes.size() <= 11);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  const std::string text(reinterpret_cast<const char *>(data), size);
  CheckPlainText(text);
  CheckSource(text);
  return 0;
}
