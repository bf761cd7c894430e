#include "subset/TextCharacters.h"

#include "subset/Utf8Of.h"

extern "C" {
#include "fontrel.h"
}

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

namespace {

bool EndsWith(const std::string &text, const std::string &end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A four-byte sequence at the start of bytes, which the chip's decoder takes as one replacement:
// its code point, or 0 when it is not well formed.
uint32_t FourByteCode(const char *bytes, const char *end) {
  const auto *at = reinterpret_cast<const uint8_t *>(bytes);
  if (end - bytes < 4 || at[0] < 0xF0 || at[0] > 0xF4) {
    return 0;
  }
  uint32_t code = at[0] & 0x07u;
  for (int i = 1; i < 4; ++i) {
    if ((at[i] & 0xC0) != 0x80) {
      return 0;
    }
    code = code << 6 | (at[i] & 0x3Fu);
  }
  return code >= 0x10000 && code <= 0x10FFFF ? code : 0;
}

// Decodes UTF-8 with the chip's own decoder, so that both agree on every character.
class Utf8Collector {
public:
  Utf8Collector(const std::string &name, CharacterPlaces &places) : name_(name), places_(places) {}

  // Counts lines when the bytes are the file's own text rather than a literal's.
  bool Add(const std::string &bytes, int line, bool countLines, std::string &problem) {
    const char *text = bytes.data();
    const char *const end = text + bytes.size();
    while (text != end) {
      const char *start = text;
      uint32_t code = fontrel_utf8_next(&text, end);
      if (code == FONTREL_REPLACEMENT && std::string(start, text) != "\xEF\xBF\xBD") {
        code = FourByteCode(start, end);
        if (code == 0) {
          problem = "line " + std::to_string(line) + ": not UTF-8";
          return false;
        }
        text = start + 4;
      }
      if (code == '\n') {
        line += countLines;
      } else if (code >= 0x20 && code != 0x7F) {
        places_.emplace(code, name_ + ":" + std::to_string(line));
      }
    }
    return true;
  }

private:
  const std::string &name_;
  CharacterPlaces &places_;
};

// Reads C and C++ source text: comments skipped, literals' bytes gathered with their line.
class SourceScanner {
public:
  explicit SourceScanner(const std::string &text) : text_(text) {}

  // Calls literal(bytes, line) for each string or character literal, in order.
  template <typename Literal> void Scan(Literal literal) {
    bool lineStart = true;
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '\n') {
        ++line_;
        ++at_;
        lineStart = true;
      } else if (Next("//")) {
        SkipTo("\n", false);
      } else if (Next("/*")) {
        SkipTo("*/", true);
      } else if (lineStart && c == '#') {
        Directive();
        lineStart = false;
      } else if (c == '"' || c == '\'') {
        const int line = line_;
        literal(Quoted(c), line);
        lineStart = false;
      } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
        // A whole word: the prefix of a raw string, or an identifier or number (whose digit
        // separators are no character literals).
        const std::size_t start = at_;
        while (at_ < text_.size() &&
               (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '_' ||
                (IsDigit(text_[start]) && Separator()))) {
          ++at_;
        }
        const std::string word = text_.substr(start, at_ - start);
        if (at_ < text_.size() && text_[at_] == '"' &&
            (word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR")) {
          const int line = line_;
          literal(Raw(), line);
        }
        lineStart = false;
      } else {
        if (c != ' ' && c != '\t' && c != '\r') {
          lineStart = false;
        }
        ++at_;
      }
    }
  }

private:
  bool Next(const char *token) const { return text_.compare(at_, std::strlen(token), token) == 0; }

  void SkipTo(const char *end, bool past) {
    for (; at_ < text_.size() && !Next(end); ++at_) {
      line_ += text_[at_] == '\n';
    }
    if (past && at_ < text_.size()) {
      at_ += std::strlen(end);
    }
  }

  // #include "name" and <name> hold file names, not text: the rest of the line is skipped.
  void Directive() {
    std::size_t word = at_ + 1;
    while (word < text_.size() && (text_[word] == ' ' || text_[word] == '\t')) {
      ++word;
    }
    if (text_.compare(word, 7, "include") == 0) {
      SkipTo("\n", false);
    } else {
      ++at_;
    }
  }

  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  // A ' between two digits of a number.
  bool Separator() const {
    return text_[at_] == '\'' && at_ + 1 < text_.size() &&
           std::isalnum(static_cast<unsigned char>(text_[at_ + 1]));
  }

  // The bytes of R"delimiter(...)delimiter", at its quote.
  std::string Raw() {
    const std::size_t open = text_.find('(', at_ + 1);
    if (open == std::string::npos) {
      at_ = text_.size();
      return "";
    }
    const std::string close = ")" + text_.substr(at_ + 1, open - at_ - 1) + "\"";
    const std::size_t end = text_.find(close, open + 1);
    const std::size_t stop = end == std::string::npos ? text_.size() : end;
    std::string bytes = text_.substr(open + 1, stop - open - 1);
    line_ += static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
    at_ = end == std::string::npos ? text_.size() : end + close.size();
    return bytes;
  }

  // The bytes of a quoted literal, escapes resolved; it ends at its quote or its line's end.
  std::string Quoted(char quote) {
    std::string bytes;
    ++at_;
    while (at_ < text_.size() && text_[at_] != quote && text_[at_] != '\n') {
      if (text_[at_] != '\\' || at_ + 1 >= text_.size()) {
        bytes += text_[at_++];
        continue;
      }
      Escape(bytes);
    }
    if (at_ < text_.size() && text_[at_] == quote) {
      ++at_;
    }
    return bytes;
  }

  void Escape(std::string &bytes) {
    static const std::string simple = "abfnrtv\\'\"?";
    static const std::string values = "\a\b\f\n\r\t\v\\'\"?";
    const char c = text_[at_ + 1];
    at_ += 2;
    if (simple.find(c) != std::string::npos) {
      bytes += values[simple.find(c)];
    } else if (c == '\n') {
      ++line_; // a line continued inside the literal
    } else if (c >= '0' && c <= '7') {
      unsigned value = static_cast<unsigned>(c - '0');
      for (int i = 0; i < 2 && at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '7'; ++i) {
        value = value * 8 + static_cast<unsigned>(text_[at_++] - '0');
      }
      bytes += static_cast<char>(value);
    } else if (c == 'x') {
      bytes += static_cast<char>(HexDigits(SIZE_MAX));
    } else if (c == 'u' || c == 'U') {
      bytes += Utf8Of(HexDigits(c == 'u' ? 4 : 8));
    } else {
      bytes += c;
    }
  }

  uint32_t HexDigits(std::size_t most) {
    uint32_t value = 0;
    for (std::size_t i = 0;
         i < most && at_ < text_.size() && std::isxdigit(static_cast<unsigned char>(text_[at_]));
         ++i) {
      const char digit = static_cast<char>(std::tolower(static_cast<unsigned char>(text_[at_++])));
      value = value * 16 + static_cast<uint32_t>(digit <= '9' ? digit - '0' : digit - 'a' + 10);
      value &= 0x1FFFFF;
    }
    return value;
  }

  const std::string &text_;
  std::size_t at_ = 0;
  int line_ = 1;
};

} // namespace

bool IsSourceName(const std::string &name) {
  static const std::array<const char *, 8> extensions = {".c", ".cc", ".cpp", ".cxx",
                                                         ".h", ".hh", ".hpp", ".ino"};
  return std::any_of(extensions.begin(), extensions.end(),
                     [&](const char *extension) { return EndsWith(name, extension); });
}

bool CollectCharacters(const std::string &text, bool source, const std::string &name,
                       CharacterPlaces &places, std::string &problem) {
  Utf8Collector collector(name, places);
  if (!source) {
    return collector.Add(text, 1, true, problem);
  }
  bool good = true;
  SourceScanner(text).Scan([&](const std::string &bytes, int line) {
    good = good && collector.Add(bytes, line, false, problem);
  });
  return good;
}
