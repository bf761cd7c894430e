/*
 * Settles under which code a glyph is kept, from a font's registry and ENCODING or from a Unicode
 * value. The registry is first turned into a code set, which then decides how an ENCODING value is
 * checked or converted. Unicode values try the single-byte codes before JIS X 0208, whose
 * characters come from the built-in mapping or the caller's table.
 */
#include "codes/FontCodes.h"

#include "codes/JisToSjis.h"
#include "codes/JisX0208.h"
#include "codes/JisX0208Mapping.h"

#include <cctype>

namespace {

// Only text is upper-cased, so prefix must be given in capitals. The cast is needed because
// toupper is undefined for negative char values other than EOF.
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

namespace {

constexpr uint32_t kLastAscii = 0x7F;
constexpr uint32_t kFirstHalfWidthKatakana = 0xFF61; // HALFWIDTH IDEOGRAPHIC FULL STOP
constexpr uint32_t kLastHalfWidthKatakana = 0xFF9F;
constexpr int32_t kFirstKatakanaCode = 0xA1;

// The single-byte code of ASCII and half-width katakana, -1 for every other value.
int32_t SingleByteCodeOfUnicode(uint32_t unicode) {
  if (unicode <= kLastAscii) {
    return static_cast<int32_t>(unicode);
  }
  if (unicode >= kFirstHalfWidthKatakana && unicode <= kLastHalfWidthKatakana) {
    // For example U+FF71 lies 0x10 past the first, which gives 0xA1 + 0x10 = 0xB1.
    return static_cast<int32_t>(unicode - kFirstHalfWidthKatakana) + kFirstKatakanaCode;
  }
  return -1;
}

} // namespace

int32_t FontCodeOfUnicode(uint32_t unicode) {
  const int32_t single = SingleByteCodeOfUnicode(unicode);
  if (single >= 0) {
    return single;
  }
  const int32_t jis = JisX0208OfUnicode(unicode);
  // The mapping answers 0 for no character, while callers here expect -1.
  return jis != 0 ? jis : -1;
}

int32_t FontCodeOfUnicode(uint32_t unicode, const UnicodeTable &mapping) {
  const int32_t single = SingleByteCodeOfUnicode(unicode);
  if (single >= 0) {
    return single;
  }
  // The size is checked first, as a value past U+FFFF would index beyond the table. An entry that
  // is no Shift_JIS double-byte code also ends as -1, through SjisToJis.
  return unicode < mapping.size() && mapping[unicode] != 0 ? SjisToJis(mapping[unicode]) : -1;
}

uint32_t UnicodeOfFontCode(int32_t code) {
  if (code >= 0 && static_cast<uint32_t>(code) <= kLastAscii) {
    return static_cast<uint32_t>(code);
  }
  // The upper bound comes to 0xA1 + 0x3E = 0xDF.
  if (code >= kFirstKatakanaCode &&
      code <= kFirstKatakanaCode +
                  static_cast<int32_t>(kLastHalfWidthKatakana - kFirstHalfWidthKatakana)) {
    return kFirstHalfWidthKatakana + static_cast<uint32_t>(code - kFirstKatakanaCode);
  }
  // Single-byte codes outside both ranges, such as 0x80 or 0xE0, also come here and give 0.
  return UnicodeOfJisX0208(code);
}
