// The INI engine: a value written is the value read back, and nothing else in the file changes.
// The input is six fields separated by the byte 0x1E: section, key, value, then a second section
// and key whose value must survive the write, then the file's text.
#include "FuzzInput.h"
#include "settings/IniFile.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

constexpr char kFieldSeparator = '\x1e';

struct Case {
  std::string_view section, key, value, otherSection, otherKey, text;
};

Case Split(std::string_view input) {
  std::array<std::string_view, 5> fields;
  for (std::string_view &field : fields) {
    const std::size_t end = std::min(input.find(kFieldSeparator), input.size());
    field = input.substr(0, end);
    input.remove_prefix(std::min(end + 1, input.size()));
  }
  return {fields[0], fields[1], fields[2], fields[3], fields[4], input};
}

bool HasOuterBlank(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  return !text.empty() && (blank(text.front()) || blank(text.back()));
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// The lines of a text, each with its line feed.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return lines;
}

// How a line ends: a line feed, with the carriage return before it, or for the last line of a
// text also a carriage return alone.
std::string_view LineEnd(std::string_view line, bool last) {
  if (line.size() >= 2 && line.substr(line.size() - 2) == "\r\n") {
    return "\r\n";
  }
  if (!line.empty() && (line.back() == '\n' || (last && line.back() == '\r'))) {
    return line.substr(line.size() - 1);
  }
  return {};
}

std::string_view Content(std::string_view line, bool last) {
  return line.substr(0, line.size() - LineEnd(line, last).size());
}

// Every line of before is in after, in order, except at most one: a line whose value was replaced
// (it keeps its line end), or the last line, which now has a line feed where it had none.
void CheckOtherLinesKept(std::string_view before, std::string_view after) {
  const std::vector<std::string_view> old = Lines(before);
  const std::vector<std::string_view> now = Lines(after);
  std::size_t prefix = 0;
  while (prefix < old.size() && prefix < now.size() && old[prefix] == now[prefix]) {
    ++prefix;
  }
  std::size_t suffix = 0;
  while (suffix < old.size() - prefix && suffix < now.size() - prefix &&
         old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix]) {
    ++suffix;
  }
  const std::size_t changed = old.size() - prefix - suffix;
  FUZZ_CHECK(changed <= 1);
  if (changed == 1) {
    const bool oldLast = prefix + 1 == old.size();
    const bool nowLast = prefix + 1 == now.size();
    const std::string_view line = old[prefix];
    const std::string_view nowLine = now[prefix];
    const bool replaced =
        now.size() == old.size() && LineEnd(nowLine, nowLast) == LineEnd(line, oldLast);
    const bool ended = oldLast && line.back() != '\n' && nowLine.back() == '\n' &&
                       Content(nowLine, nowLast) == Content(line, oldLast);
    FUZZ_CHECK(replaced || ended);
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  const Case c = Split(std::string_view(reinterpret_cast<const char *>(data), size));
  const auto found = ini::FindValue(c.text, c.section, c.key);
  if (found) {
    FUZZ_CHECK(!HasOuterBlank(*found));
    FUZZ_CHECK(found->find('\n') == std::string_view::npos);
  }
  // Values are read without the blanks around them.
  if (!ini::CanWrite(c.section, c.key, c.value) || HasOuterBlank(c.value)) {
    return 0;
  }
  const std::string written = ini::WithValue(c.text, c.section, c.key, c.value);
  FUZZ_CHECK(ini::FindValue(written, c.section, c.key) == c.value);
  FUZZ_CHECK(ini::WithValue(written, c.section, c.key, c.value) == written);
  if (!SameNameIgnoringCase(c.section, c.otherSection) ||
      !SameNameIgnoringCase(c.key, c.otherKey)) {
    FUZZ_CHECK(ini::FindValue(written, c.otherSection, c.otherKey) ==
               ini::FindValue(c.text, c.otherSection, c.otherKey));
  }
  CheckOtherLinesKept(c.text, written);
  return 0;
}
