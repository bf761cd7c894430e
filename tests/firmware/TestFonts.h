#pragma once

#include "support/BdfText.h"

extern "C" {
#include "fontrel.h"
}

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The glyphs of one of the real test fonts, read by the tests' own BDF parser (once per process).
const std::vector<BdfGlyph> &FontGlyphs(const std::string &name);
// The glyph of one of them with the code (an exception when there is none).
const BdfGlyph &GlyphOf(const std::string &font, int32_t code);

// A subset font built by the test from BDF glyphs, as fontrel-cli subset writes it: the keys
// sorted, each glyph's bytes in the panel's layout, arrays of FONTREL_SUBSET_CHUNK glyphs.
class TestSubset {
public:
  // keyOf gives each glyph's key; glyphs it gives -1 for are left out.
  TestSubset(const std::vector<const BdfGlyph *> &glyphs,
             const std::function<int32_t(const BdfGlyph &)> &keyOf, int height);
  TestSubset(const TestSubset &) = delete;
  TestSubset &operator=(const TestSubset &) = delete;

  const fontrel_subset &Font() const { return font_; }

private:
  std::vector<uint16_t> codes_;
  std::vector<uint16_t> starts_;
  std::vector<std::vector<uint8_t>> chunks_;
  std::vector<const uint8_t *> chunkPointers_;
  fontrel_subset font_{};
};

// Fontrel's classic outputs of the Shinonome fonts, as fontrel-cli writes them (made once per
// process), and a small Unicode table written out by hand: 亜, the ideographic space, あ.
struct ClassicOutputs {
  std::vector<uint8_t> fonts;  // the header's FONTS array, parsed from its text
  std::vector<uint8_t> binary; // 258048 bytes
  std::vector<uint8_t> table;  // 131072 bytes
  // Reads from the table at offset 0 and the binary at kBinaryAt.
  static constexpr uint32_t kBinaryAt = 0x100000;
  fontrel_classic Font() const;
};
const ClassicOutputs &Classic();

// The pixels of one BDF glyph drawn at (x, y) onto the model panel.
class ExpectedPanel;
void PutGlyph(ExpectedPanel &panel, const BdfGlyph &glyph, int x, int y, bool lit = true);
// The box drawn for a missing character in a size x size cell.
void PutBox(ExpectedPanel &panel, int size, int x, int y, bool lit = true);

// The test's own JIS X 0208 to Shift_JIS conversion.
uint16_t ShiftJisOfJis(int32_t jis);

// The Unicode value of a JIS X 0208 code from glibc's SHIFT_JIS charmap, its double-byte entries
// (apart from the C library converter the tool's mapping comes from); -1 for none.
int32_t UnicodeOfJis(int32_t jis);
// The Unicode value of a JIS X 0201 code of the half-width fonts: ASCII as itself, katakana from
// U+FF61; -1 for the others.
int32_t UnicodeOfSingleByte(int32_t code);

// The storage image fontrel-cli image writes of the fonts (its arguments), in the library's layout.
std::vector<uint8_t> ImageOfFonts(const std::vector<std::string> &fontArguments);

// An image in storage at kAt, read through a callback that checks and counts every read: a read
// that is not wholly within the image's bytes is recorded as stray and fails.
class WatchedImage {
public:
  static constexpr uint32_t kAt = 0x1000;
  explicit WatchedImage(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  WatchedImage(const WatchedImage &) = delete;
  WatchedImage &operator=(const WatchedImage &) = delete;

  // fontrel_image_open on it, with `length` bytes given (the image's own length if not given).
  uint8_t Open(fontrel_image *image, int64_t length = -1);
  std::vector<uint8_t> &Bytes() { return bytes_; }
  // The lengths of the reads since the last Clear, in order.
  const std::vector<int> &Reads() const { return reads_; }
  int StrayReads() const { return stray_; }
  void Clear() { reads_.clear(); }

private:
  static uint8_t Read(void *context, uint32_t offset, uint8_t *buffer, uint8_t length);
  std::vector<uint8_t> bytes_;
  std::vector<int> reads_;
  int stray_ = 0;
};
