/*
 * Recognises a storage image by its first bytes and reads it, recording its size and Shift_JIS
 * code count in the facts.
 */
#include "convert/ImageOpening.h"

#include "image/ImageReader.h"

// An input under four bytes gives a shorter view here, not an exception.
bool StartsAsImage(std::string_view bytes) { return bytes.substr(0, 4) == FONTREL_IMAGE_MAGIC; }

bool OpenImage(const NamedInput &input, SubsetFont &image, ImageFacts &facts, Messages &messages) {
  facts.bytes = input.bytes.size();
  const std::vector<uint8_t> file(input.bytes.begin(), input.bytes.end());
  std::string problem;
  if (!ReadStorageImage(file, image, facts.shiftJisCodes, problem)) {
    messages.push_back({MessageKind::Error, input.name, 0, Word(Say::ImageRefused, {problem})});
    return false;
  }
  return true;
}
