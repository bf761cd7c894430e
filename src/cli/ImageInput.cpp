/*
 * Reads a storage image into a SubsetFont and reports a failure under its path. LoadImage reads
 * the file and goes on to LoadImageFrom, which works on bytes already in memory.
 */
#include "cli/ImageInput.h"

#include "cli/ErrorReport.h"
#include "cli/FontInput.h"
#include "image/ImageReader.h"

// An input shorter than four bytes is compared as it is, without an error.
bool StartsAsImage(std::string_view bytes) { return bytes.substr(0, 4) == FONTREL_IMAGE_MAGIC; }

bool LoadImage(const std::string &path, SubsetFont &image, ImageFacts &facts) {
  InputBytes input;
  return ReadInput(path, kFontInputLimit, input) && LoadImageFrom(path, input, image, facts);
}

bool LoadImageFrom(const std::string &path, const InputBytes &input, SubsetFont &image,
                   ImageFacts &facts) {
  facts.bytes = input.size;
  const std::vector<uint8_t> file(input.data.get(), input.data.get() + input.size);
  std::string problem;
  if (!ReadStorageImage(file, image, facts.shiftJisCodes, problem)) {
    ReportError(path, problem);
    return false;
  }
  return true;
}
