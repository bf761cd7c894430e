#include "convert/PreviewCode.h"

#include "codes/FontCodes.h"
#include "text/NumberText.h"

extern "C" {
#include "fontrel.h"
}

namespace {

constexpr uint32_t kLastUnicode = 0x10FFFF;
constexpr std::size_t kMostUnicodeDigits = 6;

bool IsHexDigits(const std::string &text, std::size_t from) {
  return from < text.size() &&
         text.find_first_not_of("0123456789abcdefABCDEF", from) == std::string::npos;
}

// An optional sign, an optional 0x, then only hexadecimal digits.
bool IsHexCode(const std::string &text) {
  std::size_t digits = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  if (text.compare(digits, 2, "0x") == 0 || text.compare(digits, 2, "0X") == 0) {
    digits += 2;
  }
  return IsHexDigits(text, digits);
}

std::optional<uint32_t> UnicodeNotation(const std::string &text) {
  if (text.size() < 3 || (text[0] != 'U' && text[0] != 'u') || text[1] != '+' ||
      text.size() - 2 > kMostUnicodeDigits || !IsHexDigits(text, 2)) {
    return std::nullopt;
  }
  const uint32_t value = static_cast<uint32_t>(std::stoul(text.substr(2), nullptr, 16));
  return value <= kLastUnicode ? std::optional<uint32_t>(value) : std::nullopt;
}

// The value of text when it is exactly one well-formed UTF-8 character of 16 bits, as the chip's
// decoder takes it. U+FFFD, which stands for what is no character, has no code in any case.
std::optional<uint32_t> SingleCharacter(const std::string &text) {
  const char *next = text.data();
  const char *const end = text.data() + text.size();
  if (next == end) {
    return std::nullopt;
  }
  const uint16_t value = fontrel_utf8_next(&next, end);
  if (next != end || value == FONTREL_REPLACEMENT) {
    return std::nullopt;
  }
  return value;
}

} // namespace

std::optional<int32_t> ParsePreviewCode(const std::string &text) {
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
  return code >= 0 ? std::optional<int32_t>(code) : std::nullopt;
}
