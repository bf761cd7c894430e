#include "subset/CharacterSink.h"

#include "subset/StrictUtf8.h"

namespace {

// A program with a table of command bytes on every line is not worth a page of notes.
constexpr std::size_t kMostNotes = 10;

std::string LineText(int line) { return "line " + std::to_string(line) + ": "; }

} // namespace

CharacterSink::~CharacterSink() {
  if (unsaidNotes_ > 0) {
    reading_.notes.push_back("and " + std::to_string(unsaidNotes_) + " more like these");
  }
}

void CharacterSink::Add(uint32_t code, int line) {
  if (!IsControlCharacter(code)) {
    places_.emplace(code, name_ + ":" + std::to_string(line));
  }
}

bool CharacterSink::AddText(std::string_view text, int line) {
  const char *at = text.data();
  const char *const end = at + text.size();
  while (at != end) {
    uint32_t code = 0;
    if (!NextUtf8Character(at, end, code)) {
      reading_.problem = LineText(line) + "not UTF-8";
      return false;
    }
    line += code == '\n';
    Add(code, line);
  }
  return true;
}

void CharacterSink::Note(int line, const std::string &message) {
  if (reading_.notes.size() < kMostNotes) {
    reading_.notes.push_back(LineText(line) + message);
  } else {
    ++unsaidNotes_;
  }
}
