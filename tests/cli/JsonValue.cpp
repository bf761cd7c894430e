/*
 * Reads a JSON text into a tree of JsonValue by recursive descent, or gives nothing at all.
 * ParseJson checks the UTF-8 of the whole text, then a JsonParser walks it once, left to right,
 * with one shared position that never moves back. A false from a nested step passes up to
 * ParseDocument, which drops the half-built tree. The lookups at the end read a finished tree and
 * answer with defaults where something is absent.
 */
#include "cli/JsonValue.h"

#include <cctype>
#include <cstdlib>

namespace {

// Good for one document: the position starts at 0 and is not reset. The text is held by reference
// and must outlive the parser.
class JsonParser {
public:
  explicit JsonParser(const std::string &text) : text_(text) {}

  std::optional<JsonValue> ParseDocument() {
    JsonValue value;
    if (!ParseValue(value, 0)) {
      return std::nullopt;
    }
    SkipSpace();
    // Only white space may follow the value: "1 2" stops at the 2 and is refused.
    if (position_ != text_.size()) {
      return std::nullopt;
    }
    return value;
  }

private:
  // The outermost value has depth 0, so 65 nested arrays are read and a 66th is refused. The limit
  // keeps deep nesting from exhausting the stack.
  static constexpr int kMaxDepth = 64;

  void SkipSpace() {
    while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\t' ||
                                        text_[position_] == '\n' || text_[position_] == '\r')) {
      ++position_;
    }
  }

  // On a mismatch the white space stays skipped but the character is not consumed, so a caller can
  // try ',' and then the closing bracket.
  bool Take(char expected) {
    SkipSpace();
    if (position_ < text_.size() && text_[position_] == expected) {
      ++position_;
      return true;
    }
    return false;
  }

  bool TakeWord(const char *word) {
    const std::string expected(word);
    // At the end of the text this compares with an empty string and fails. Nothing checks what
    // follows the word: "truex" gives true here, and the x is refused by the caller's next step.
    if (text_.compare(position_, expected.size(), expected) != 0) {
      return false;
    }
    position_ += expected.size();
    return true;
  }

  // The first character decides the kind. The value must come in fresh, since strings, items and
  // members are appended to it; after a false it may be partly filled.
  bool ParseValue(JsonValue &value, int depth) {
    if (depth > kMaxDepth) {
      return false;
    }
    SkipSpace();
    if (position_ >= text_.size()) {
      return false;
    }
    const char c = text_[position_];
    if (c == '{') {
      return ParseObject(value, depth);
    }
    if (c == '[') {
      return ParseArray(value, depth);
    }
    if (c == '"') {
      value.kind = JsonValue::Kind::String;
      return ParseString(value.text);
    }
    if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
      return ParseNumber(value);
    }
    if (TakeWord("true") || TakeWord("false")) {
      value.kind = JsonValue::Kind::Boolean;
      // c is still the first letter of the word just taken, so it tells true from false.
      value.boolean = c == 't';
      return true;
    }
    value.kind = JsonValue::Kind::Null;
    return TakeWord("null");
  }

  bool ParseObject(JsonValue &value, int depth) {
    value.kind = JsonValue::Kind::Object;
    ++position_;
    if (Take('}')) {
      return true;
    }
    // Each comma must be followed by another member: in {"a":1,} the next ParseString meets '}'
    // and fails.
    do {
      std::string key;
      JsonValue member;
      // ParseString expects the quote at once; unlike Take and ParseValue it skips no space.
      SkipSpace();
      if (!ParseString(key) || !Take(':') || !ParseValue(member, depth + 1)) {
        return false;
      }
      // Repeated keys are all kept, in text order; a lookup finds the first.
      value.members.emplace_back(std::move(key), std::move(member));
    } while (Take(','));
    return Take('}');
  }

  bool ParseArray(JsonValue &value, int depth) {
    value.kind = JsonValue::Kind::Array;
    ++position_;
    if (Take(']')) {
      return true;
    }
    do {
      JsonValue item;
      if (!ParseValue(item, depth + 1)) {
        return false;
      }
      value.items.push_back(std::move(item));
    } while (Take(','));
    return Take(']');
  }

  bool ParseNumber(JsonValue &value) {
    const std::size_t start = position_;
    if (text_[position_] == '-') {
      ++position_;
    }
    const std::size_t digits = position_;
    while (position_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[position_]))) {
      ++position_;
    }
    const std::size_t count = position_ - digits;
    // Refuses a lone minus and leading zeros such as 01, while 0 and -0 pass. Eighteen digits
    // always fit in 64 bits, so strtoll cannot overflow. In 1.5 only the 1 is taken, and the
    // caller then refuses the point.
    if (count == 0 || (count > 1 && text_[digits] == '0') || count > 18) {
      return false;
    }
    value.kind = JsonValue::Kind::Number;
    value.number = std::strtoll(text_.c_str() + start, nullptr, 10);
    return true;
  }

  bool ParseHex4(uint32_t &unit) {
    if (position_ + 4 > text_.size()) {
      return false;
    }
    unit = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text_[position_++];
      if (!std::isxdigit(static_cast<unsigned char>(c))) {
        return false;
      }
      // Each digit shifts the earlier ones up by four bits: 4E9C goes 0x4, 0x4E, 0x4E9, 0x4E9C.
      unit = unit * 16 + static_cast<uint32_t>(std::isdigit(static_cast<unsigned char>(c))
                                                   ? c - '0'
                                                   : std::tolower(c) - 'a' + 10);
    }
    return true;
  }

  // The lead byte carries the length and the top bits, each further byte six bits more: U+4E9C
  // becomes E4 BA 9C.
  static void AppendUtf8(std::string &out, uint32_t point) {
    if (point < 0x80) {
      out += static_cast<char>(point);
    } else if (point < 0x800) {
      out += static_cast<char>(0xC0 | point >> 6);
      out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
      out += static_cast<char>(0xE0 | point >> 12);
      out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | point >> 18);
      out += static_cast<char>(0x80 | (point >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (point & 0x3F));
    }
  }

  bool ParseEscape(std::string &out) {
    if (position_ >= text_.size()) {
      return false;
    }
    const char c = text_[position_++];
    switch (c) {
    case '"':
    case '\\':
    case '/':
      out += c;
      return true;
    case 'b':
      out += '\b';
      return true;
    case 'f':
      out += '\f';
      return true;
    case 'n':
      out += '\n';
      return true;
    case 'r':
      out += '\r';
      return true;
    case 't':
      out += '\t';
      return true;
    case 'u':
      break;
    default:
      return false;
    }
    uint32_t unit = 0;
    if (!ParseHex4(unit)) {
      return false;
    }
    if (unit >= 0xD800 && unit < 0xDC00) {
      uint32_t low = 0;
      if (!TakeWord("\\u") || !ParseHex4(low) || low < 0xDC00 || low > 0xDFFF) {
        return false;
      }
      // Each surrogate half gives ten bits: D83D and DE00 make 0x10000 + 0xF400 + 0x200 = 0x1F600.
      unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    } else if (unit >= 0xDC00 && unit < 0xE000) {
      // A low half without a high half before it is no character and would make the output
      // ill-formed UTF-8.
      return false;
    }
    AppendUtf8(out, unit);
    return true;
  }

  bool ParseString(std::string &out) {
    if (position_ >= text_.size() || text_[position_] != '"') {
      return false;
    }
    ++position_;
    while (position_ < text_.size()) {
      const char c = text_[position_++];
      if (c == '"') {
        return true;
      }
      // Control characters must be escaped in JSON. Without the cast, bytes from 0x80 up would be
      // negative where char is signed, and be refused too.
      if (static_cast<unsigned char>(c) < 0x20) {
        return false;
      }
      if (c == '\\') {
        if (!ParseEscape(out)) {
          return false;
        }
      } else {
        out += c;
      }
    }
    return false;
  }

  const std::string &text_;
  std::size_t position_ = 0;
};

// JSON text is UTF-8: well-formed sequences only, no surrogates, nothing past U+10FFFF.
bool IsWellFormedUtf8(const std::string &text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    uint32_t point = 0;
    if (lead < 0x80) {
      length = 1;
      point = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      point = lead & 0x07;
    } else {
      return false;
    }
    // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
    // is refused.
    if (i + static_cast<std::size_t>(length) > text.size()) {
      return false;
    }
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) {
        return false;
      }
      point = point << 6 | (next & 0x3F);
    }
    // Indexed by length: the smallest code point that needs so many bytes. C0 80 gives 0 in two
    // bytes, below 0x80, and is refused as overlong.
    const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point < 0xE000)) {
      return false;
    }
    i += static_cast<std::size_t>(length);
  }
  return true;
}

} // namespace

const JsonValue &JsonValue::operator[](const std::string &key) const {
  // Static, so the returned reference stays valid and lookups can be chained through absent keys.
  static const JsonValue missing;
  for (const auto &member : members) {
    if (member.first == key) {
      return member.second;
    }
  }
  return missing;
}

// Tells an absent key from one whose value is null, which operator[] does not.
bool JsonValue::Has(const std::string &key) const {
  for (const auto &member : members) {
    if (member.first == key) {
      return true;
    }
  }
  return false;
}

std::vector<int32_t> JsonValue::Numbers() const {
  std::vector<int32_t> numbers;
  for (const JsonValue &item : items) {
    // An item that is not a number gives 0, the default of its field.
    numbers.push_back(static_cast<int32_t>(item.number));
  }
  return numbers;
}

std::optional<JsonValue> ParseJson(const std::string &text) {
  if (!IsWellFormedUtf8(text)) {
    return std::nullopt;
  }
  return JsonParser(text).ParseDocument();
}
