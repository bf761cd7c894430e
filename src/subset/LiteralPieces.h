#pragma once

#include "subset/CharacterSink.h"

#include <cstdint>
#include <string>

// The text of one literal as it is read: characters as written, characters from escapes, and
// runs of byte escapes. A run counts as the characters it spells when it is UTF-8 as a whole;
// otherwise its bytes are bytes (controller commands, say) and no character.
class LiteralPieces {
public:
  explicit LiteralPieces(CharacterSink &sink) : sink_(sink) {}

  // One byte of the literal as written (UTF-8, checked when the piece ends).
  void Written(char byte, int line);
  void Byte(uint8_t byte, int line);
  void Character(uint32_t code, int line);
  // Ends the literal; false when its written text is not UTF-8.
  bool End();

private:
  bool EndWritten();
  void EndBytes();

  CharacterSink &sink_;
  std::string written_;
  int writtenLine_ = 0;
  std::string bytes_;
  int bytesLine_ = 0;
  bool good_ = true;
};
