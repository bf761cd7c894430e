#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The storage the image scenes read (ImageScenes.h): the 12-dot image at IMAGE_12_AT, the 16-dot
// one at IMAGE_16_AT, as the build made them in the layout ("pages", "rows"). Empty when they
// cannot be read.
std::vector<uint8_t> ImageScenesStorage(const std::string &layout);
