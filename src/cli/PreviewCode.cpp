/*
 * Turns what the user typed for a character into a font code. ParsePreviewCode tries three
 * notations in turn: a hexadecimal code, U+ notation and the character itself. The first is used
 * as a font code directly; the other two give a Unicode value that FontCodeOfUnicode must be able
 * to map.
 */
#include "cli/PreviewCode.h"

#include "codes/FontCodes.h"
#include "framework/NumberText.h"

namespace {

constexpr uint32_t kLastUnicode = 0x10FFFF;
constexpr std::size_t kMostUnicodeDigits = 6;

bool IsHexDigits(const std::string &text, std::size_t from) {
  // At least one digit is required, so a bare "0x" or "-" is no code.
  return from < text.size() &&
         text.find_first_not_of("0123456789abcdefABCDEF", from) == std::string::npos;
}

// An optional sign, an optional 0x, then only hexadecimal digits.
bool IsHexCode(const std::string &text) {
  // Counts the characters before the digits: "-0x1F" gives 1 for the sign, then 3 with the prefix,
  // leaving "1F".
  std::size_t digits = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  if (text.compare(digits, 2, "0x") == 0 || text.compare(digits, 2, "0X") == 0) {
    digits += 2;
  }
  return IsHexDigits(text, digits);
}

std::optional<uint32_t> UnicodeNotation(const std::string &text) {
  // The length is tested before text[1] is read, and the limit of six digits keeps stoul at
  // 0xFFFFFF or less, so the cast loses nothing.
  if (text.size() < 3 || (text[0] != 'U' && text[0] != 'u') || text[1] != '+' ||
      text.size() - 2 > kMostUnicodeDigits || !IsHexDigits(text, 2)) {
    return std::nullopt;
  }
  const uint32_t value = static_cast<uint32_t>(std::stoul(text.substr(2), nullptr, 16));
  return value <= kLastUnicode ? std::optional<uint32_t>(value) : std::nullopt;
}

// The value of text when it is exactly one well-formed UTF-8 character.
std::optional<uint32_t> SingleCharacter(const std::string &text) {
  if (text.empty()) {
    return std::nullopt;
  }
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  uint32_t value = 0;
  if (lead < 0x80) {
    length = 1;
    value = lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
  }
  // length is still 0 when the first byte cannot start a character. A longer text, such as two
  // characters, is refused as well.
  if (length == 0 || text.size() != length) {
    return std::nullopt;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) {
      return std::nullopt;
    }
    // Each further byte adds six bits: E3 81 82 starts as 3, becomes 0xC1 and ends as 0x3042.
    value = value << 6 | (next & 0x3F);
  }
  // Overlong forms, surrogates and values past Unicode's end are not characters.
  const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // smallest is indexed by the length in bytes: E0 80 80 gives 0, below the 0x800 that three bytes
  // must reach.
  if (value < smallest[length] || (value >= 0xD800 && value <= 0xDFFF) || value > kLastUnicode) {
    return std::nullopt;
  }
  return value;
}

} // namespace

std::optional<int32_t> ParsePreviewCode(const std::string &text) {
  // Tried first, so "a" means code 0xA and not the letter, while "g" falls through to
  // SingleCharacter.
  if (IsHexCode(text)) {
    return ParseHexClamped(text);
  }
  std::optional<uint32_t> unicode = UnicodeNotation(text);
  if (!unicode) {
    unicode = SingleCharacter(text);
  }
  if (!unicode) {
    return std::nullopt;
  }
  const int32_t code = FontCodeOfUnicode(*unicode);
  // A negative result means the character has no font code.
  return code >= 0 ? std::optional<int32_t>(code) : std::nullopt;
}
