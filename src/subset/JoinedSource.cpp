/*
 * A cursor over source text that hides joined lines while counting them. Between calls it does not
 * rest on a join: the constructor, Advance and SkipWritten all finish with SkipJoins, so the other
 * methods can read at_ directly.
 */
#include "subset/JoinedSource.h"

#include <algorithm>

JoinedSource::JoinedSource(std::string_view text) : text_(text) { SkipJoins(); }

char JoinedSource::Peek(std::size_t ahead) const {
  std::size_t at = at_;
  for (; ahead > 0 && at < text_.size(); --ahead) {
    at = After(at);
  }
  return at < text_.size() ? text_[at] : '\0';
}

// Looks through joins, so a token split over two lines still matches. Looking ahead leaves line_
// alone; it changes only when the cursor moves.
bool JoinedSource::Next(std::string_view token) const {
  std::size_t at = at_;
  for (const char c : token) {
    if (at >= text_.size() || text_[at] != c) {
      return false;
    }
    at = After(at);
  }
  return true;
}

void JoinedSource::Advance(std::size_t count) {
  for (; count > 0 && at_ < text_.size(); --count) {
    line_ += text_[at_] == '\n';
    ++at_;
    SkipJoins();
  }
}

void JoinedSource::SkipWritten(std::size_t count) {
  const std::size_t end = std::min(text_.size(), at_ + count);
  // Counts the line ends in the raw span, joins included, since SkipJoins sees only those after
  // it.
  line_ += static_cast<int>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(at_),
                                       text_.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
  at_ = end;
  SkipJoins();
}

std::size_t JoinedSource::JoinAt(std::size_t at) const {
  if (at >= text_.size() || text_[at] != '\\') {
    return 0;
  }
  std::size_t end = at + 1;
  while (end < text_.size() && (text_[end] == ' ' || text_[end] == '\t')) {
    ++end;
  }
  if (end < text_.size() && text_[end] == '\r') {
    ++end;
  }
  // A backslash, a blank, CR and LF give 4.
  return end < text_.size() && text_[end] == '\n' ? end + 1 - at : 0;
}

std::size_t JoinedSource::After(std::size_t at) const {
  ++at;
  while (const std::size_t join = JoinAt(at)) {
    at += join;
  }
  return at;
}

void JoinedSource::SkipJoins() {
  while (const std::size_t join = JoinAt(at_)) {
    at_ += join;
    ++line_;
  }
}
