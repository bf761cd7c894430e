/*
 * Decodes a PNG through libpng's simplified interface, which converts to the requested RGB format
 * whatever the file holds.
 */
#include "PngDecode.h"

#include <png.h>

RgbImage::Rgb RgbImage::At(int64_t x, int64_t y) const {
  // Rows are packed without padding: at width 10, pixel (2, 1) starts at (10 + 2) * 3 = 36.
  const std::size_t offset =
      (static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * 3;
  return {pixels[offset], pixels[offset + 1], pixels[offset + 2]};
}

std::optional<RgbImage> DecodePng(const std::string &path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGB;
  RgbImage decoded;
  decoded.width = image.width;
  decoded.height = image.height;
  decoded.pixels.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, decoded.pixels.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return std::nullopt;
  }
  return decoded;
}
