/*
 * Reads and changes single values in INI text, and reads and replaces the files that hold it.
 * There is no parsed model: ForEachLine walks the text, ParseLine locates each line by offsets,
 * and FindValue and WithValue use those offsets to cut out or replace just the bytes concerned, so
 * comments, blanks and line ends elsewhere survive. For a change, the text passes from
 * ReadFileForChange through WithValue to ReplaceFileText, which writes a temporary file and
 * renames it over the target.
 */
#include "platform/IniFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace ini {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) {
    // An empty view at the end of text rather than a default one: ParseLine subtracts pointers to
    // find the value's offset, also for an empty value as in "key=  ".
    return text.substr(text.size());
  }
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// Folds A to Z alone, whatever the locale; bytes of non-ASCII characters must match exactly.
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
  // Points into the parsed text and is valid only as long as that text.
  std::string_view name; // the section's or the key's name, trimmed
  std::size_t valueBegin = 0;
  std::size_t valueEnd = 0;
};

// For "a = 1\r\n" at 0 the line feed is at 6, so end is 7 and contentEnd 5; the name is "a" and
// the value runs from 4 to 5.
Line ParseLine(std::string_view text, std::size_t begin) {
  Line line;
  line.begin = begin;
  const auto feed = text.find('\n', begin);
  line.end = (feed == std::string_view::npos) ? text.size() : feed + 1;
  line.contentEnd = (feed == std::string_view::npos) ? text.size() : feed;
  if (line.contentEnd > begin && text[line.contentEnd - 1] == '\r') {
    --line.contentEnd;
  }
  const std::string_view content = text.substr(begin, line.contentEnd - begin);
  const std::string_view trimmed = TrimBlanks(content);
  if (trimmed.empty() || trimmed.front() == ';') {
    return line;
  }
  if (trimmed.front() == '[') {
    // Whatever follows the first "]" is ignored.
    const auto close = trimmed.find(']');
    if (close != std::string_view::npos) {
      line.kind = Line::Kind::kSection;
      line.name = TrimBlanks(trimmed.substr(1, close - 1));
    }
    return line;
  }
  // The first "=" divides the line, so "a=b=c" has the value "b=c".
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
  // Lines before the first section header belong to no section.
  bool inSection = false;
  for (std::size_t begin = 0; begin < text.size();) {
    const Line line = ParseLine(text, begin);
    if (line.kind == Line::Kind::kSection) {
      // Decided anew at each header, so a section that occurs several times is entered each time.
      inSection = SameName(line.name, section);
    }
    if (!visit(line, inSection)) {
      return;
    }
    begin = line.end;
  }
}

std::string_view LineEndOf(std::string_view text) {
  // The first line feed decides for the whole text; without one, "\n" is used.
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
  if (text.empty() || text.back() == '\n') {
    return {};
  }
  return text.back() == '\r' ? "\n" : lineEnd;
}

// ParseLine trims names, so one with outer blanks could not be found again.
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
      // The first match wins, also across repeated sections. The result is a view into text, not a
      // copy.
      found = text.substr(line.valueBegin, line.valueEnd - line.valueBegin);
      return false;
    }
    return true;
  });
  return found;
}

// Three cases: replace the value of an existing entry, add the entry to the section's first
// occurrence, or append a new section. Arguments that CanWrite refuses could produce lines that
// ParseLine reads differently.
std::string WithValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value) {
  std::optional<Line> entry;           // the key's line
  std::optional<std::size_t> insertAt; // after the last line that belongs to the first section
  bool sectionSeen = false;
  bool inFirstSection = false;
  ForEachLine(text, section, [&](const Line &line, bool inSection) {
    if (line.kind == Line::Kind::kSection) {
      // Turns false at the next header, even one that repeats the same section.
      inFirstSection = inSection && !sectionSeen;
      sectionSeen = sectionSeen || inSection;
    }
    if (inSection && line.kind == Line::Kind::kEntry && SameName(line.name, key)) {
      entry = line;
      // Stops at the entry that FindValue would return, so the changed value is the one read back.
      return false;
    }
    // The header counts, so an empty section takes the entry right below it. Blank lines and
    // comments do not, so after "x=1" and a blank line the new entry goes directly below "x=1".
    if (inFirstSection && line.kind != Line::Kind::kOther) {
      insertAt = line.end;
    }
    return true;
  });

  std::string result(text);
  const std::string_view lineEnd = LineEndOf(text);
  if (entry) {
    // The key's spelling and the blanks around the value stay as they were.
    result.replace(entry->valueBegin, entry->valueEnd - entry->valueBegin, value);
  } else if (insertAt) {
    // The section's last entry may also end the text without a line feed; the new entry must not
    // join it.
    std::string inserted(LineEndToAdd(text.substr(0, *insertAt), lineEnd));
    inserted += EntryLine(key, value, lineEnd);
    result.insert(*insertAt, inserted);
  } else {
    if (!result.empty()) {
      // The first addition completes the last line, the second leaves a blank line before the new
      // section.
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

// True when the written names would be parsed back as the same section and key. A value may have
// outer blanks, but they are trimmed on reading.
bool CanWrite(std::string_view section, std::string_view key, std::string_view value) {
  constexpr std::string_view kLineEnds = "\r\n";
  // ParseLine would take such a line for a section header or a comment.
  const bool keyLooksLikeOtherLine = !key.empty() && (key.front() == '[' || key.front() == ';');
  return !HasOuterBlank(section) && !HasOuterBlank(key) && !keyLooksLikeOtherLine &&
         section.find_first_of(kLineEnds) == std::string_view::npos &&
         section.find(']') == std::string_view::npos &&
         key.find_first_of(kLineEnds) == std::string_view::npos &&
         key.find('=') == std::string_view::npos &&
         value.find_first_of(kLineEnds) == std::string_view::npos;
}

namespace {

struct FileCloser {
  void operator()(std::FILE *file) const { std::fclose(file); }
};
using UniqueFile = std::unique_ptr<std::FILE, FileCloser>;

// Reads the whole stream; false on a read error.
bool ReadAll(std::FILE *file, std::string *text) {
  char chunk[4096];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
    text->append(chunk, got);
  }
  // A count of zero means either the end or an error; this tells them apart.
  return std::ferror(file) == 0;
}

// A temporary file, removed unless it was moved into place.
class TemporaryFile {
public:
  // Lies beside the target, so the rename stays within one file system. mkstemp writes the real
  // name into path_, which is declared first and so is ready by then. created_ stays true after
  // Close resets fd_, so the destructor still knows there is a file to remove.
  explicit TemporaryFile(const std::string &target)
      : path_(target + ".XXXXXX"), fd_(::mkstemp(path_.data())), created_(fd_ >= 0) {}
  ~TemporaryFile() {
    Close();
    if (created_ && !moved_) {
      ::unlink(path_.c_str());
    }
  }
  TemporaryFile(const TemporaryFile &) = delete;
  TemporaryFile &operator=(const TemporaryFile &) = delete;

  bool IsOpen() const { return fd_ >= 0; }

  bool Write(std::string_view text) {
    // A single write may take just part of the text, so it repeats with the rest; an interrupted
    // call is tried again.
    while (!text.empty()) {
      const ssize_t written = ::write(fd_, text.data(), text.size());
      if (written < 0 && errno == EINTR) {
        continue;
      }
      if (written <= 0) {
        return false;
      }
      text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  }

  // Sets the permissions, flushes to the disk and puts the file in target's place.
  bool MoveTo(const std::string &target, mode_t mode) {
    // The order matters: the data must be on the disk before the name points to it, or a crash
    // could leave an incomplete file. The result of Close counts too, since a write error may show
    // up only there.
    if (::fchmod(fd_, mode) != 0 || ::fsync(fd_) != 0 || !Close() ||
        std::rename(path_.c_str(), target.c_str()) != 0) {
      return false;
    }
    moved_ = true;
    return true;
  }

private:
  bool Close() {
    if (fd_ < 0) {
      return true;
    }
    const int fd = fd_;
    // Cleared first, so the destructor does not close the descriptor again even if this close
    // fails.
    fd_ = -1;
    return ::close(fd) == 0;
  }

  std::string path_;
  int fd_;
  bool created_;
  bool moved_ = false;
};

mode_t NewFileMode() {
  // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives mode
  // 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The file a path names, through any symbolic links; the path itself when it names nothing yet.
std::string ResolvedPath(const char *path) {
  // With a null buffer realpath allocates its result, which free must release.
  std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path, nullptr), &std::free);
  return resolved ? std::string(resolved.get()) : std::string(path);
}

} // namespace

std::optional<std::string> ReadFileText(const char *path) {
  const UniqueFile file(std::fopen(path, "rb"));
  std::string text;
  // A missing file and a read error both give nullopt, whereas an empty file gives an empty
  // string.
  if (!file || !ReadAll(file.get(), &text)) {
    return std::nullopt;
  }
  return text;
}

bool ReadFileForChange(const char *path, std::string *text) {
  text->clear();
  const UniqueFile file(std::fopen(path, "rb"));
  if (!file) {
    // A missing file counts as empty text, so that a change can create it. Any other failure must
    // be reported, or the caller would replace existing contents as if there were none.
    return errno == ENOENT;
  }
  return ReadAll(file.get(), text);
}

bool ReplaceFileText(const char *path, std::string_view text) {
  // Renaming onto a symbolic link would replace the link instead of the file it names.
  const std::string target = ResolvedPath(path);
  mode_t mode = NewFileMode();
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0) {
    // A rename needs write permission for the folder, not for the file, so a protected file has to
    // be refused here. The bits are tested as well because access can grant writing to a
    // privileged user regardless of them.
    const bool readOnly = (existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    if (!S_ISREG(existing.st_mode) || readOnly || ::access(target.c_str(), W_OK) != 0) {
      return false;
    }
    // Keeps the existing file's permission bits, since the replacement is a new file.
    mode = existing.st_mode & 07777;
  }
  TemporaryFile temporary(target);
  // A failure at any step leaves the target as it was, and the destructor removes the temporary
  // file.
  return temporary.IsOpen() && temporary.Write(text) && temporary.MoveTo(target, mode);
}

} // namespace ini
