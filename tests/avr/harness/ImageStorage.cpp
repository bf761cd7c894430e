/*
 * Lays two image files out in one byte vector, each at its own fixed offset, so that a position in
 * the vector is a storage offset. Either file missing or empty gives an empty vector, never half a
 * storage.
 */
#include "avr/harness/ImageStorage.h"

extern "C" {
#include "avr/ImageScenes.h"
}

#include <fstream>
#include <iterator>

namespace {

std::vector<uint8_t> FileBytes(const std::string &path) {
  std::ifstream file(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(file),
                              std::istreambuf_iterator<char>());
}

} // namespace

std::vector<uint8_t> ImageScenesStorage(const std::string &layout) {
  const std::string folder =
      std::string(FONTREL_AVR_MADE_DIR) + (layout == "pages" ? "" : "/" + layout);
  const std::vector<uint8_t> twelve = FileBytes(folder + "/jp12.img");
  const std::vector<uint8_t> sixteen = FileBytes(folder + "/jp16.img");
  if (twelve.empty() || sixteen.empty()) {
    return {};
  }
  // Ends with the 16-dot image's last byte, so the 12-dot image must fit before that end; bytes
  // neither image covers stay zero.
  std::vector<uint8_t> storage(IMAGE_16_AT + sixteen.size());
  std::copy(twelve.begin(), twelve.end(), storage.begin() + IMAGE_12_AT);
  std::copy(sixteen.begin(), sixteen.end(), storage.begin() + IMAGE_16_AT);
  return storage;
}
