#include "sheet/PalettePng.h"

#include "files/FailureText.h"

#include <cerrno>
#include <png.h>

namespace {

constexpr int kBitDepth = 4;
static_assert(kSheetColourCount <= (1 << kBitDepth), "the palette must fit the bit depth");

struct PngFailure {
  std::string message;
  int error = 0; // errno of a failed write, 0 for libpng's own failures
};

[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
  static_cast<PngFailure *>(png_get_error_ptr(png))->message = message;
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// libpng's own writer fails with a bare "Write Error"; this one keeps the system's reason.
void WriteBytes(png_structp png, png_bytep bytes, png_size_t size) {
  auto *out = static_cast<std::FILE *>(png_get_io_ptr(png));
  if (std::fwrite(bytes, 1, size, out) != size) {
    static_cast<PngFailure *>(png_get_error_ptr(png))->error = errno;
    png_error(png, "cannot write");
  }
}

void FlushBytes(png_structp png) { std::fflush(static_cast<std::FILE *>(png_get_io_ptr(png))); }

// libpng reports errors by longjmp back to this frame. Nothing here or in the frames a longjmp
// can skip (libpng's own) has a destructor to run: the row callback has returned before each
// libpng call.
bool WriteImage(png_structp png, png_infop info, std::FILE *out, uint32_t width, uint32_t height,
                const std::function<const uint8_t *(uint32_t y)> &row) {
  if (setjmp(png_jmpbuf(png)) != 0) {
    return false;
  }
  png_set_write_fn(png, out, WriteBytes, FlushBytes);
  // libpng refuses images over a million rows unless told otherwise; a large font needs more.
  png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
  // Unfiltered palette rows with zlib's default effort: the high levels spend several times the
  // time in the match search for a file a few percent smaller.
  png_set_compression_level(png, 6);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_IHDR(png, info, width, height, kBitDepth, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[kSheetColourCount];
  for (int i = 0; i < kSheetColourCount; ++i) {
    palette[i] = {kSheetPalette[i].red, kSheetPalette[i].green, kSheetPalette[i].blue};
  }
  png_set_PLTE(png, info, palette, kSheetColourCount);
  png_write_info(png, info);
  png_set_packing(png);
  for (uint32_t y = 0; y < height; ++y) {
    const uint8_t *pixels = row(y);
    png_write_row(png, pixels);
  }
  png_write_end(png, info);
  return true;
}

} // namespace

bool WritePalettePng(std::FILE *out, uint32_t width, uint32_t height,
                     const std::function<const uint8_t *(uint32_t y)> &row, std::string &error) {
  PngFailure failure;
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, OnPngError, OnPngWarning);
  if (png == nullptr) {
    error = "cannot start libpng";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  const bool started = info != nullptr;
  const bool written = started && WriteImage(png, info, out, width, height, row);
  png_destroy_write_struct(&png, started ? &info : nullptr);
  if (!started) {
    error = "cannot start libpng";
  } else if (!written) {
    error = failure.error != 0 ? DescribeFailure("cannot write the PNG", failure.error)
                               : "cannot write the PNG: " + failure.message;
  }
  return written;
}
