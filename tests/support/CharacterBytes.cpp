/*
 * Encodes one character by passing it to iconv as four little-endian bytes; the top byte is a
 * constant 0, since Unicode ends at 10FFFF.
 */
#include "CharacterBytes.h"

#include <iconv.h>

std::string CharacterBytes(const char *encoding, char32_t unicode) {
  iconv_t converter = iconv_open(encoding, "UTF-32LE");
  char in[4] = {static_cast<char>(unicode), static_cast<char>(unicode >> 8),
                static_cast<char>(unicode >> 16), 0};
  char out[8] = {};
  char *inAt = in;
  char *outAt = out;
  std::size_t inLeft = sizeof in;
  std::size_t outLeft = sizeof out;
  const bool converted = iconv(converter, &inAt, &inLeft, &outAt, &outLeft) != std::size_t(-1);
  iconv_close(converter);
  // outLeft is what remains unused of the 8 bytes.
  return converted ? std::string(out, sizeof out - outLeft) : "";
}
