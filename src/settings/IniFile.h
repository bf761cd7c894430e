#pragma once

// The INI engine behind the profile functions, in plain C++. The text is kept byte for byte:
// a lookup only reads it, and a change replaces one value or inserts one line, nothing else.
//
// A line "[name]" starts a section, a line "key=value" is an entry of the section above it,
// a line starting with ";" is a comment; leading and trailing blanks (spaces and tabs) around
// names and values do not count. Section and key names match without regard to ASCII case;
// the first matching entry in the file wins.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ini {

// The value of key in section, without its surrounding blanks; nothing when the section or the
// key is missing.
std::optional<std::string_view> FindValue(std::string_view text, std::string_view section,
                                          std::string_view key);

// The text with key's value in section set to value. An existing value is replaced in place
// (the blanks around it stay); a missing key is inserted after the last entry of its section
// (after the section's line when it has none); a missing section is appended at the end, after
// a blank line. New lines end like the text's first line ("\r\n" or "\n"); a carriage return
// that ends the text gets its line feed.
std::string WithValue(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value);

// True when the names and the value can be written so that the value is found again under those
// names and the file keeps its structure: no line ends anywhere, no blanks around the names, no
// "]" in the section name, no "=" in the key and no "[" or ";" at its start.
bool CanWrite(std::string_view section, std::string_view key, std::string_view value);

// The file's content; nothing when it cannot be opened or read.
std::optional<std::string> ReadFileText(const char *path);

// Reads the file for a change: an absent file reads as empty text; false when the file exists but
// cannot be read, so that a change never replaces what could not be seen.
bool ReadFileForChange(const char *path, std::string *text);

// One value to write under its key.
struct Entry {
  std::string_view key;
  std::string_view value;
};

// Sets each key of entries in section to its value, in one replacement of the whole file (through
// a temporary file beside it, so a failed write leaves the old file whole; a symbolic link is
// written through). A file that already holds every value is left alone. False when a name or a
// value cannot be written (CanWrite), or when the file cannot be read, or replaced because it is
// read-only or its folder cannot be written.
bool WriteValues(const char *path, std::string_view section, const std::vector<Entry> &entries);

} // namespace ini
