#pragma once

#include "messages/Wording.h"
#include <cstddef>
#include <cstdint>

#include <map>
#include <string>
#include <string_view>
#include <vector>

// Where each character was first seen: "name:line".
using CharacterPlaces = std::map<uint32_t, std::string>;

// What reading one text gave besides its characters.
struct TextReading {
  Wording problem;            // why the text was refused, "line N: ..."; no text when read
  std::vector<Wording> notes; // what was left out and is worth saying, "line N: ..."
};

// Takes the characters of one text into places, with the line each was first seen on. Control
// characters (C0, DEL and C1) are left out: they have no glyph and end no line on the panel.
class CharacterSink {
public:
  CharacterSink(const std::string &name, CharacterPlaces &places, TextReading &reading)
      : name_(name), places_(places), reading_(reading) {}
  ~CharacterSink();
  CharacterSink(const CharacterSink &) = delete;
  CharacterSink &operator=(const CharacterSink &) = delete;

  void Add(uint32_t code, int line);
  // Adds every character of text, which begins on line; false, with the problem set, when it is
  // not UTF-8.
  bool AddText(std::string_view text, int line);
  // Something left out at line, said with the line and the arguments.
  void Note(int line, Say what, std::vector<std::string> arguments = {});

private:
  const std::string &name_;
  CharacterPlaces &places_;
  TextReading &reading_;
  std::size_t unsaidNotes_ = 0;
};
