/*
 * Finds and changes values in INI text through byte offsets into it. ParseLine classifies one
 * line, ForEachLine walks the lines and tracks the section, and FindValue and WithValue are
 * visitors on that walk. WriteValues checks the names and values, reads the file, applies
 * WithValue to a copy in memory once per entry, and replaces the file if the copy differs.
 */
#include "settings/IniFile.h"

#include "files/AtomicFile.h"
#include "files/StdioFile.h"

#include <cerrno>
#include <cstdio>

namespace ini {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) {
    // An empty view that still points into the text, because ParseLine computes offsets from
    // data(). For "key=  " the value is empty at offset 6, so a new value goes in behind the
    // blanks.
    return text.substr(text.size());
  }
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// Bytes outside A to Z stay as they are, so other letters have to match exactly, whatever the
// locale.
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) {
      return false;
    }
  }
  return true;
}

// One line of the text, located by offsets into it.
struct Line {
  // kOther covers blank lines, comments, a "[" without "]" and text without "=".
  enum class Kind { kOther, kSection, kEntry };
  std::size_t begin = 0;
  std::size_t contentEnd = 0; // before "\r\n", "\n", or a "\r" that ends the text
  std::size_t end = 0;        // after the line feed, if there is one
  Kind kind = Kind::kOther;
  std::string_view name; // the section's or the key's name, trimmed
  std::size_t valueBegin = 0;
  std::size_t valueEnd = 0;
};

// For "a = 1\r\n" at offset 0, contentEnd is 5, end is 7, the name is "a" and the value spans 4 to
// 5.
Line ParseLine(std::string_view text, std::size_t begin) {
  Line line;
  line.begin = begin;
  const auto feed = text.find('\n', begin);
  line.end = (feed == std::string_view::npos) ? text.size() : feed + 1;
  line.contentEnd = (feed == std::string_view::npos) ? text.size() : feed;
  // The first test keeps an empty line from looking at the byte before its own start.
  if (line.contentEnd > begin && text[line.contentEnd - 1] == '\r') {
    --line.contentEnd;
  }
  const std::string_view content = text.substr(begin, line.contentEnd - begin);
  const std::string_view trimmed = TrimBlanks(content);
  if (trimmed.empty() || trimmed.front() == ';') {
    return line;
  }
  if (trimmed.front() == '[') {
    // The first "]" ends the name and the rest of the line is ignored. Without one the line is not
    // an entry either, even if it holds "=".
    const auto close = trimmed.find(']');
    if (close != std::string_view::npos) {
      line.kind = Line::Kind::kSection;
      line.name = TrimBlanks(trimmed.substr(1, close - 1));
    }
    return line;
  }
  // The first "=" separates, so "a=b=c" has the key "a" and the value "b=c".
  const auto equals = content.find('=');
  if (equals == std::string_view::npos) {
    return line;
  }
  line.kind = Line::Kind::kEntry;
  line.name = TrimBlanks(content.substr(0, equals));
  const std::string_view value = TrimBlanks(content.substr(equals + 1));
  line.valueBegin = static_cast<std::size_t>(value.data() - text.data());
  line.valueEnd = line.valueBegin + value.size();
  return line;
}

// Calls visit(line, inSection) for each line in order until it returns false; inSection tells
// whether the line lies in a section named section (the section's own line included).
template <typename Visit>
void ForEachLine(std::string_view text, std::string_view section, Visit visit) {
  // Entries above the first section line belong to no section and do not match, even for an empty
  // section name. Sections that repeat a name all count.
  bool inSection = false;
  for (std::size_t begin = 0; begin < text.size();) {
    const Line line = ParseLine(text, begin);
    if (line.kind == Line::Kind::kSection) {
      inSection = SameName(line.name, section);
    }
    if (!visit(line, inSection)) {
      return;
    }
    // Past begin on each turn, since a line holds at least one byte here; this is what ends the
    // loop.
    begin = line.end;
  }
}

std::string_view LineEndOf(std::string_view text) {
  const auto feed = text.find('\n');
  return (feed != std::string_view::npos && feed > 0 && text[feed - 1] == '\r') ? "\r\n" : "\n";
}

std::string EntryLine(std::string_view key, std::string_view value, std::string_view lineEnd) {
  std::string entry(key);
  entry += '=';
  entry += value;
  entry += lineEnd;
  return entry;
}

// What the last line of text needs before another line can follow it: nothing after a line feed,
// the missing line feed after a carriage return, else a whole line end.
std::string_view LineEndToAdd(std::string_view text, std::string_view lineEnd) {
  // Returns views of literals or of lineEnd, not of text, so the result can be appended to the
  // same string.
  if (text.empty() || text.back() == '\n') {
    return {};
  }
  return text.back() == '\r' ? "\n" : lineEnd;
}

bool HasOuterBlank(std::string_view name) {
  return !name.empty() && (kBlanks.find(name.front()) != std::string_view::npos ||
                           kBlanks.find(name.back()) != std::string_view::npos);
}

} // namespace

std::optional<std::string_view> FindValue(std::string_view text, std::string_view section,
                                          std::string_view key) {
  std::optional<std::string_view> found;
  ForEachLine(text, section, [&](const Line &line, bool inSection) {
    if (inSection && line.kind == Line::Kind::kEntry && SameName(line.name, key)) {
      // A view into the caller's text, valid no longer than that text is.
      found = text.substr(line.valueBegin, line.valueEnd - line.valueBegin);
      return false;
    }
    return true;
  });
  return found;
}

// One walk finds either the entry to replace or the place to insert. The search covers all
// sections of that name, while a new line goes into the first. Adding y=2 to "[a]\nx=1\n\n[b]\n"
// inserts at offset 8, before the blank line.
std::string WithValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value) {
  std::optional<Line> entry;           // the key's line
  std::optional<std::size_t> insertAt; // after the last line that belongs to the first section
  bool sectionSeen = false;
  bool inFirstSection = false;
  ForEachLine(text, section, [&](const Line &line, bool inSection) {
    if (line.kind == Line::Kind::kSection) {
      // Has to come before sectionSeen is updated, or the first matching section would not be
      // recognised as the first.
      inFirstSection = inSection && !sectionSeen;
      sectionSeen = sectionSeen || inSection;
    }
    if (inSection && line.kind == Line::Kind::kEntry && SameName(line.name, key)) {
      entry = line;
      return false;
    }
    // Blank lines and comments do not move the place, so a new entry stays with the entries above
    // them.
    if (inFirstSection && line.kind != Line::Kind::kOther) {
      insertAt = line.end;
    }
    return true;
  });

  std::string result(text);
  const std::string_view lineEnd = LineEndOf(text);
  if (entry) {
    result.replace(entry->valueBegin, entry->valueEnd - entry->valueBegin, value);
  } else if (insertAt) {
    // Adds something when the section's last line ends the text without a line feed; otherwise the
    // new entry would run on in that line.
    std::string inserted(LineEndToAdd(text.substr(0, *insertAt), lineEnd));
    inserted += EntryLine(key, value, lineEnd);
    result.insert(*insertAt, inserted);
  } else {
    if (!result.empty()) {
      // The first addition completes the last line, the second makes the blank line: "x=1" becomes
      // "x=1\n\n[a]\nk=v\n".
      result += LineEndToAdd(result, lineEnd);
      result += lineEnd;
    }
    result += '[';
    result += section;
    result += ']';
    result += lineEnd;
    result += EntryLine(key, value, lineEnd);
  }
  return result;
}

// The rules mirror ParseLine: a key with "=" would be split early, and one starting with ";" would
// read back as a comment. An "=" in the value is fine because the first one separates. Blanks
// around the value are accepted but do not come back from a lookup.
bool CanWrite(std::string_view section, std::string_view key, std::string_view value) {
  constexpr std::string_view kLineEnds = "\r\n";
  const bool keyLooksLikeOtherLine = !key.empty() && (key.front() == '[' || key.front() == ';');
  return !HasOuterBlank(section) && !HasOuterBlank(key) && !keyLooksLikeOtherLine &&
         section.find_first_of(kLineEnds) == std::string_view::npos &&
         section.find(']') == std::string_view::npos &&
         key.find_first_of(kLineEnds) == std::string_view::npos &&
         key.find('=') == std::string_view::npos &&
         value.find_first_of(kLineEnds) == std::string_view::npos;
}

namespace {

// Reads the whole stream; false on a read error.
bool ReadAll(std::FILE *file, std::string *text) {
  char chunk[4096];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
    text->append(chunk, got);
  }
  // fread returns 0 both at the end and on an error; only ferror tells them apart. After an error,
  // text holds what was read so far.
  return std::ferror(file) == 0;
}

} // namespace

std::optional<std::string> ReadFileText(const char *path) {
  // Binary mode keeps "\r\n" as it stands in the file. An empty file gives an empty string, not
  // nullopt.
  const StdioFile file = StdioFile::Open(path, "rb");
  std::string text;
  if (!file || !ReadAll(file.Get(), &text)) {
    return std::nullopt;
  }
  return text;
}

bool ReadFileForChange(const char *path, std::string *text) {
  text->clear();
  const StdioFile file = StdioFile::Open(path, "rb");
  if (!file) {
    // Relies on errno from the failed open, so no other call may come in between.
    return errno == ENOENT;
  }
  return ReadAll(file.Get(), text);
}

bool WriteValues(const char *path, std::string_view section, const std::vector<Entry> &entries) {
  // All entries are checked before the file is read, so one bad entry means that none is written.
  for (const Entry &entry : entries) {
    if (!CanWrite(section, entry.key, entry.value)) {
      return false;
    }
  }
  std::string content;
  if (!ReadFileForChange(path, &content)) {
    return false;
  }
  std::string changed = content;
  for (const Entry &entry : entries) {
    // Each pass works on the result of the one before. A key given twice ends with its last value,
    // since the second pass finds the line the first one wrote.
    changed = WithValue(changed, section, entry.key, entry.value);
  }
  // A file that already holds the values is not written again: nothing to lose, no disk sync
  // to wait for.
  return changed == content || ReplaceFileContent(path, changed);
}

} // namespace ini
