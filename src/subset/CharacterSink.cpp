#include "subset/CharacterSink.h"

#include "subset/StrictUtf8.h"

namespace {

// A program with a table of command bytes on every line is not worth a page of notes.
constexpr std::size_t kMostNotes = 10;

} // namespace

CharacterSink::~CharacterSink() {
  if (unsaidNotes_ > 0) {
    reading_.notes.push_back(Word(Say::MoreNotes, {std::to_string(unsaidNotes_)}));
  }
}

void CharacterSink::Add(uint32_t code, int line) {
  if (IsControlCharacter(code)) {
    return;
  }
  // The place is made only for a character not seen before: a long text repeats most of its.
  const auto place = places_.lower_bound(code);
  if (place == places_.end() || place->first != code) {
    places_.emplace_hint(place, code, name_ + ":" + std::to_string(line));
  }
}

bool CharacterSink::AddText(std::string_view text, int line) {
  const char *at = text.data();
  const char *const end = at + text.size();
  while (at != end) {
    uint32_t code = 0;
    if (!NextUtf8Character(at, end, code)) {
      reading_.problem = Word(Say::TextNotUtf8, {std::to_string(line)});
      return false;
    }
    line += code == '\n';
    Add(code, line);
  }
  return true;
}

void CharacterSink::Note(int line, Say what, std::vector<std::string> arguments) {
  if (reading_.notes.size() < kMostNotes) {
    arguments.insert(arguments.begin(), std::to_string(line));
    reading_.notes.push_back(Word(what, std::move(arguments)));
  } else {
    ++unsaidNotes_;
  }
}
