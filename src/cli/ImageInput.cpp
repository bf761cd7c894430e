#include "cli/ImageInput.h"

#include "cli/ErrorReport.h"
#include "cli/FontInput.h"
#include "files/StdioFile.h"
#include "image/StorageImage.h"

#include <cstdio>
#include <cstring>

bool StartsAsImage(const std::string &path) {
  const StdioFile file = StdioFile::Open(path, "rb");
  char magic[4] = {};
  return file && std::fread(magic, 1, sizeof magic, file.Get()) == sizeof magic &&
         std::memcmp(magic, FONTREL_IMAGE_MAGIC, sizeof magic) == 0;
}

bool LoadImage(const std::string &path, SubsetFont &image, ImageFacts &facts) {
  InputBytes input;
  if (!ReadInput(path, kFontInputLimit, input)) {
    return false;
  }
  facts.bytes = input.size;
  const std::vector<uint8_t> file(input.data.get(), input.data.get() + input.size);
  std::string problem;
  if (!ReadStorageImage(file, image, facts.shiftJisCodes, problem)) {
    ReportError(path, problem);
    return false;
  }
  return true;
}
