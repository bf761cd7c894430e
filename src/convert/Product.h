#pragma once

#include "messages/Message.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// An input as its caller has it: the name messages call it by, and its bytes, which the caller
// keeps for as long as the call lasts.
struct NamedInput {
  std::string name;
  std::string_view bytes;
};

// An output made: the name it is made for and its bytes.
struct OutputFile {
  std::string name;
  std::vector<uint8_t> bytes;
};

// A character that has no glyph in the fonts, with where it was first seen ("sketch.ino:12", or
// "text" for a text given directly).
struct MissingCharacter {
  uint32_t code = 0;
  std::string where;
};

// What one call gives: the files made, what was said while making them, and the characters that
// had no glyph (said after the files, with MissingMessages). ok when the product is made and
// lacks nothing that was asked for; a product may be made and still not be ok (a subset with
// missing characters).
struct Product {
  bool ok = false;
  std::vector<OutputFile> files;
  Messages messages;
  std::vector<MissingCharacter> missing;
};

// A product made whole: one file of text.
Product TextFileProduct(const std::string &output, const std::string &text);

// The messages that say which characters had no glyph.
Messages MissingMessages(const std::vector<MissingCharacter> &missing);

// "U+4E9C 亜": a character as messages name it.
std::string CharacterName(uint32_t code);
