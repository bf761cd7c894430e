#pragma once

#include <cstddef>
#include <string_view>

// C and C++ source as the compiler reads it once lines are joined: a backslash at the end of a
// line (LF or CRLF, with blanks between as GCC and Clang allow) joins the next line to it,
// in comments, directives and literals alike. Lines are counted as written.
class JoinedSource {
public:
  explicit JoinedSource(std::string_view text);

  bool AtEnd() const { return at_ >= text_.size(); }
  // The character ahead places on, '\0' past the end.
  char Peek(std::size_t ahead = 0) const;
  // Whether the characters from here begin with token.
  bool Next(std::string_view token) const;
  void Advance(std::size_t count = 1);
  int Line() const { return line_; }

  // The bytes from here as written, lines not joined: a raw string literal reads them so.
  std::string_view Written() const { return text_.substr(at_); }
  // Moves past count bytes as written.
  void SkipWritten(std::size_t count);

private:
  // The length of the backslash, blanks and line end at at, 0 when there is no join there.
  std::size_t JoinAt(std::size_t at) const;
  // Where the next character after the one at at is, past any joins.
  std::size_t After(std::size_t at) const;
  void SkipJoins();

  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
};
