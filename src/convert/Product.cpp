/*
 * Gives the other outputs their common pieces: a character's name for messages, a finished product
 * of one text file, and one error message for each character without a glyph, worded with that
 * name.
 */
#include "convert/Product.h"

#include "codes/CodeText.h"
#include "codes/Utf8Of.h"

std::string CharacterName(uint32_t code) {
  const std::string text = UnicodeCode(code);
  // A raw control character such as a line feed would break the message apart, so its code stands
  // alone.
  if (code < 0x20 || code == 0x7F) {
    return text;
  }
  return text + ' ' + Utf8Of(code);
}

Product TextFileProduct(const std::string &output, const std::string &text) {
  Product product;
  product.files.push_back({output, std::vector<uint8_t>(text.begin(), text.end())});
  product.ok = true;
  return product;
}

Messages MissingMessages(const std::vector<MissingCharacter> &missing) {
  Messages messages;
  for (const MissingCharacter &character : missing) {
    // U+FFFF still gets the ordinary wording; U+10000 is the first to get the other.
    const Say what = character.code > 0xFFFF ? Say::NoGlyphForPastBmp : Say::NoGlyphFor;
    messages.push_back(
        {MessageKind::Error, character.where, 0, Word(what, {CharacterName(character.code)})});
  }
  return messages;
}
