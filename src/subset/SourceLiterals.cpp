#include "subset/SourceLiterals.h"

#include "subset/JoinedSource.h"
#include "subset/LiteralPieces.h"

#include <array>
#include <cstdint>
#include <string>

namespace {

// What a numeric escape's value is: a byte of UTF-8 (plain and u8 literals), or a code unit of
// UTF-16 (u) or of 32 bits (U, and L as GCC and Clang make it on Linux).
enum class Units { Bytes, Utf16, Utf32 };

// Values above this are all equally out of range; a long run of hex digits stops growing here.
constexpr uint32_t kPastAnyCharacter = 0x110000;
// The spelling of an escape in a note, cut short for a long run of digits.
constexpr std::size_t kMostSpelledDigits = 12;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsOctal(char c) { return c >= '0' && c <= '7'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
uint32_t HexValue(char c) {
  return static_cast<uint32_t>(IsDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10);
}
// Letters, digits, _ and the bytes of non-ASCII characters, which C++ allows in names.
bool IsWordByte(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
         static_cast<uint8_t>(c) >= 0x80;
}
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }
bool IsScalarValue(uint32_t code) {
  return code < 0xD800 || (code > 0xDFFF && code < kPastAnyCharacter);
}

// Directives whose text never reaches the program: file names, messages to the compiler.
bool SkipsItsLine(const std::string &directive) {
  static const std::array<const char *, 9> names = {
      "include", "include_next", "import", "embed", "error", "warning", "line", "pragma", "ident"};
  for (const char *name : names) {
    if (directive == name) {
      return true;
    }
  }
  return false;
}

class LiteralScanner {
public:
  LiteralScanner(std::string_view text, CharacterSink &sink) : source_(text), sink_(sink) {}

  bool Scan() {
    bool lineStart = true;
    while (good_ && !source_.AtEnd()) {
      const char c = source_.Peek();
      if (c == '\n') {
        source_.Advance();
        lineStart = true;
      } else if (source_.Next("//")) {
        SkipLine();
      } else if (source_.Next("/*")) {
        SkipComment();
      } else if (c == '#' && lineStart) {
        source_.Advance();
        Directive();
        lineStart = false;
      } else if (c == '"' || c == '\'') {
        Quoted(Units::Bytes);
        lineStart = false;
      } else if (IsWordByte(c)) {
        Word();
        lineStart = false;
      } else {
        lineStart = lineStart && IsBlank(c);
        source_.Advance();
      }
    }
    return good_;
  }

private:
  void SkipLine() {
    while (!source_.AtEnd() && source_.Peek() != '\n') {
      source_.Advance();
    }
  }

  void SkipComment() {
    source_.Advance(2);
    while (!source_.AtEnd() && !source_.Next("*/")) {
      source_.Advance();
    }
    source_.Advance(2);
  }

  void Directive() {
    while (IsBlank(source_.Peek())) {
      source_.Advance();
    }
    std::string name;
    while (IsWordByte(source_.Peek()) && name.size() < 16) {
      name += source_.Peek();
      source_.Advance();
    }
    if (SkipsItsLine(name)) {
      SkipLine();
    }
  }

  // A name or number, and the literal it may be the prefix of.
  void Word() {
    const bool number = IsDigit(source_.Peek());
    std::string word;
    for (;;) {
      const char c = source_.Peek();
      // A ' between the digits of a number separates them and begins no literal.
      const bool separator = number && c == '\'' && IsWordByte(source_.Peek(1));
      if (!IsWordByte(c) && !separator) {
        break;
      }
      if (word.size() < 4) { // enough to tell a prefix (u8R the longest) from a longer name
        word += c;
      }
      source_.Advance();
    }
    const char next = source_.Peek();
    if (number || (next != '"' && next != '\'')) {
      return;
    }
    const bool raw = !word.empty() && word.back() == 'R' && next == '"';
    if (raw) {
      word.pop_back();
    }
    Units units = Units::Bytes;
    if (word == "u") {
      units = Units::Utf16;
    } else if (word == "U" || word == "L") {
      units = Units::Utf32;
    } else if (!word.empty() && word != "u8") {
      return; // a name just before a literal, which the next turn reads
    }
    if (raw) {
      Raw(units);
    } else {
      Quoted(units);
    }
  }

  // A literal in quotes; it ends at its quote, or unterminated at its line's end.
  void Quoted(Units units) {
    const char quote = source_.Peek();
    source_.Advance();
    LiteralPieces pieces(sink_);
    while (!source_.AtEnd() && source_.Peek() != quote && source_.Peek() != '\n') {
      if (source_.Peek() == '\\') {
        Escape(units, pieces);
      } else {
        pieces.Written(source_.Peek(), source_.Line());
        source_.Advance();
      }
    }
    good_ = pieces.End() && good_;
    if (source_.Peek() == quote) {
      source_.Advance();
    }
  }

  void Escape(Units units, LiteralPieces &pieces) {
    static const std::string simple = "abefnrtv\\'\"?";
    static const std::string values = "\a\b\x1B\f\n\r\t\v\\'\"?";
    const int line = source_.Line();
    source_.Advance();
    const char c = source_.Peek();
    if (source_.AtEnd()) {
      return;
    }
    if (simple.find(c) != std::string::npos) {
      pieces.Character(static_cast<uint8_t>(values[simple.find(c)]), line);
      source_.Advance();
    } else if (IsOctal(c)) {
      std::string digits;
      uint32_t value = 0;
      while (digits.size() < 3 && IsOctal(source_.Peek())) {
        digits += source_.Peek();
        value = value * 8 + static_cast<uint32_t>(source_.Peek() - '0');
        source_.Advance();
      }
      Number(units, value, "\\" + digits, line, pieces);
    } else if (c == 'x') {
      source_.Advance();
      std::string digits;
      const uint32_t value = HexDigits(SIZE_MAX, digits);
      if (digits.empty()) {
        sink_.Note(line, Say::EscapeNoDigits);
      } else {
        Number(units, value, "\\x" + digits, line, pieces);
      }
    } else if (c == 'u' || c == 'U') {
      source_.Advance();
      std::string digits;
      const std::size_t length = c == 'u' ? 4 : 8;
      const uint32_t value = HexDigits(length, digits);
      const std::string spelling = std::string("\\") + c + digits;
      if (digits.size() < length) {
        sink_.Note(line, Say::EscapeFewDigits, {spelling, std::to_string(length)});
      } else if (!IsScalarValue(value)) {
        sink_.Note(line, Say::EscapeNoCharacter, {spelling});
      } else {
        pieces.Character(value, line);
      }
    }
    // Any other escape is the character itself (with a compiler's warning), read as written.
  }

  // The value of an octal or hex escape, as its literal's code units take it.
  void Number(Units units, uint32_t value, const std::string &spelling, int line,
              LiteralPieces &pieces) {
    if (units == Units::Bytes && value <= 0xFF) {
      pieces.Byte(static_cast<uint8_t>(value), line);
    } else if (units == Units::Bytes) {
      sink_.Note(line, Say::EscapeByteRange, {spelling});
    } else if (IsScalarValue(value) && (units == Units::Utf32 || value <= 0xFFFF)) {
      pieces.Character(value, line);
    } else {
      sink_.Note(line, Say::EscapeNotOfLiteral, {spelling});
    }
  }

  // Up to most hex digits (all there are for SIZE_MAX), their spelling shortened in digits.
  uint32_t HexDigits(std::size_t most, std::string &digits) {
    uint32_t value = 0;
    for (std::size_t taken = 0; taken < most && IsHex(source_.Peek()); ++taken) {
      if (digits.size() < kMostSpelledDigits) {
        digits += source_.Peek();
      } else if (digits.size() == kMostSpelledDigits) {
        digits += "...";
      }
      value =
          value >= kPastAnyCharacter ? kPastAnyCharacter : value * 16 + HexValue(source_.Peek());
      source_.Advance();
    }
    return value;
  }

  // R"delimiter(...)delimiter", read as written: lines are not joined inside it.
  void Raw(Units units) {
    const std::string_view written = source_.Written();
    std::size_t open = 1;
    while (open < written.size() && open <= 17 && IsDelimiterCharacter(written[open])) {
      ++open;
    }
    if (open >= written.size() || written[open] != '(' || open > 17) {
      // No raw string, which compilers refuse: read its quote as an ordinary literal's.
      Quoted(units);
      return;
    }
    const std::string close = ")" + std::string(written.substr(1, open - 1)) + "\"";
    const std::size_t end = written.find(close, open + 1);
    if (end == std::string_view::npos) {
      sink_.Note(source_.Line(), Say::RawStringNeverEnds);
      source_.SkipWritten(written.size());
      return;
    }
    good_ = sink_.AddText(written.substr(open + 1, end - open - 1), source_.Line()) && good_;
    source_.SkipWritten(end + close.size());
  }

  static bool IsDelimiterCharacter(char c) {
    return c != '(' && c != ')' && c != '\\' && c != ' ' && !IsBlank(c) && c != '\n';
  }

  JoinedSource source_;
  CharacterSink &sink_;
  bool good_ = true;
};

} // namespace

bool CollectSourceLiterals(std::string_view source, CharacterSink &sink) {
  return LiteralScanner(source, sink).Scan();
}
