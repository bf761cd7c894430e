#include "codes/FontCodes.h"

#include "codes/JisX0208.h"
#include "codes/JisX0208Mapping.h"

#include <cctype>

namespace {

bool BeginsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) {
    return false;
  }
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) != prefix[i]) {
      return false;
    }
  }
  return true;
}

} // namespace

FontCodeSet CodeSetOfRegistry(std::string_view registry) {
  if (BeginsWithIgnoringCase(registry, "JISX0208")) {
    return FontCodeSet::JisX0208;
  }
  if (BeginsWithIgnoringCase(registry, "JISX0201")) {
    return FontCodeSet::JisX0201;
  }
  if (BeginsWithIgnoringCase(registry, "ISO10646")) {
    return FontCodeSet::Unicode;
  }
  return FontCodeSet::Unknown;
}

int32_t FontCodeOfEncoding(FontCodeSet codeSet, int32_t value) {
  switch (codeSet) {
  case FontCodeSet::JisX0208:
    return IsJisX0208Code(value) ? value : -1;
  case FontCodeSet::JisX0201:
    return value >= 0 && value <= 0xFF ? value : -1;
  case FontCodeSet::Unicode:
    return value >= 0 ? FontCodeOfUnicode(static_cast<uint32_t>(value)) : -1;
  case FontCodeSet::Unknown:
    break;
  }
  return -1;
}

int32_t FontCodeOfUnicode(uint32_t unicode) {
  constexpr uint32_t kFirstHalfWidthKatakana = 0xFF61; // HALFWIDTH IDEOGRAPHIC FULL STOP
  constexpr uint32_t kLastHalfWidthKatakana = 0xFF9F;
  if (unicode <= 0x7F) {
    return static_cast<int32_t>(unicode);
  }
  if (unicode >= kFirstHalfWidthKatakana && unicode <= kLastHalfWidthKatakana) {
    return static_cast<int32_t>(unicode - kFirstHalfWidthKatakana + 0xA1);
  }
  const int32_t jis = JisX0208OfUnicode(unicode);
  return jis != 0 ? jis : -1;
}
