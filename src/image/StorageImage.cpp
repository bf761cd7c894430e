/*
 * Checks whether a font fits a storage image and writes it as one byte vector: header, top index,
 * block records, optional Shift_JIS table, glyph slots. Glyphs are first grouped into blocks of
 * codes and each block's slot size settled, because the offsets depend on both; the vector is then
 * sized once and filled in place. ImageProblem must find nothing before MakeStorageImage runs,
 * which repeats none of its checks.
 */
#include "image/StorageImage.h"

#include "codes/CodeText.h"
#include "codes/JisToSjis.h"
#include "codes/Utf8Of.h"

extern "C" {
#include "fontrel.h"
}

#include <algorithm>
#include <cstring>
#include <map>

namespace {

// Stores the low count bytes of value, least significant first, over bytes that must already
// exist: 0x1234 with count 2 gives 34 12.
void PutLittle(std::vector<uint8_t> &bytes, std::size_t at, uint32_t value, int count) {
  for (int i = 0; i < count; ++i) {
    bytes[at + static_cast<std::size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
  }
}

std::size_t Room(int height) { return static_cast<std::size_t>(FONTREL_SQUARE_BYTES(height)); }

// The glyphs of one block of codes, and how its slots are laid out.
struct Block {
  // Borrowed from the font, which must outlive the block.
  std::vector<const SubsetGlyph *> glyphs;
  uint8_t width = 0; // 0: widths differ, each slot begins with its glyph's width
  uint8_t slot = 0;
};

// Needs at least one glyph, since the first one's width is the measure for the others.
Block LaidOut(std::vector<const SubsetGlyph *> glyphs) {
  Block block;
  block.glyphs = std::move(glyphs);
  std::size_t widest = 0;
  bool oneWidth = true;
  for (const SubsetGlyph *glyph : block.glyphs) {
    widest = std::max(widest, glyph->bytes.size());
    oneWidth = oneWidth && glyph->width == block.glyphs.front()->width;
  }
  // A shared width of 0 cannot go into the record, where 0 means that widths differ, so such a
  // block also keeps a width in each slot.
  if (oneWidth && block.glyphs.front()->width > 0) {
    block.width = block.glyphs.front()->width;
    block.slot = static_cast<uint8_t>(widest);
  } else {
    // One byte more for the width: glyphs 12 high and 6 or 12 wide take 12 or 24 bytes, so each
    // slot has 25.
    block.slot = static_cast<uint8_t>(widest + 1);
  }
  return block;
}

} // namespace

// The height is tested first, so Room is only asked about a height in range; the first glyph too
// large ends the search.
Wording ImageProblem(const SubsetFont &font) {
  if (font.height < 1 || font.height > FONTREL_MAX_HEIGHT) {
    return Word(Say::ImageHeight,
                {std::to_string(font.height), std::to_string(FONTREL_MAX_HEIGHT)});
  }
  if (font.glyphs.size() > kImageMostGlyphs) {
    return Word(Say::ImageTooManyGlyphs,
                {std::to_string(font.glyphs.size()), std::to_string(kImageMostGlyphs)});
  }
  for (const SubsetGlyph &glyph : font.glyphs) {
    if (glyph.bytes.size() > Room(font.height)) {
      return Word(Say::ImageGlyphTooWide, {UnicodeCode(glyph.code) + " " + Utf8Of(glyph.code),
                                           std::to_string(glyph.width)});
    }
  }
  return {};
}

std::vector<uint8_t> MakeStorageImage(const SubsetFont &font, const UnicodeTable *shiftJis) {
  std::map<uint32_t, std::vector<const SubsetGlyph *>> byBlock;
  for (const SubsetGlyph &glyph : font.glyphs) {
    byBlock[glyph.code / FONTREL_IMAGE_BLOCK_CODES].push_back(&glyph);
  }
  std::vector<Block> blocks;
  std::size_t glyphBytes = 0;
  for (auto &[number, glyphs] : byBlock) {
    blocks.push_back(LaidOut(std::move(glyphs)));
    glyphBytes += blocks.back().glyphs.size() * blocks.back().slot;
  }
  const std::size_t topAt = FONTREL_IMAGE_HEADER_BYTES;
  const std::size_t recordsAt = topAt + FONTREL_IMAGE_TOP_BYTES;
  const std::size_t shiftJisAt = recordsAt + blocks.size() * FONTREL_IMAGE_RECORD_BYTES;
  const std::size_t glyphsAt = shiftJisAt + (shiftJis ? FONTREL_IMAGE_SHIFT_JIS_BYTES : 0);
  // All zero at first: top entries, presence bits and Shift_JIS entries not written below stay 0
  // and so mean "none".
  std::vector<uint8_t> image(glyphsAt + glyphBytes);

  std::memcpy(image.data(), FONTREL_IMAGE_MAGIC, 4);
  image[FONTREL_IMAGE_AT_VERSION] = FONTREL_IMAGE_VERSION;
  image[FONTREL_IMAGE_AT_HEIGHT] = static_cast<uint8_t>(font.height);
  image[FONTREL_IMAGE_AT_LAYOUT] = static_cast<uint8_t>(font.layout);
  PutLittle(image, FONTREL_IMAGE_AT_GLYPHS, static_cast<uint32_t>(font.glyphs.size()), 2);
  PutLittle(image, FONTREL_IMAGE_AT_BLOCKS, static_cast<uint32_t>(blocks.size()), 2);
  PutLittle(image, FONTREL_IMAGE_AT_LENGTH, static_cast<uint32_t>(image.size()), 4);
  PutLittle(image, FONTREL_IMAGE_AT_TOP_AT, static_cast<uint32_t>(topAt), 4);
  PutLittle(image, FONTREL_IMAGE_AT_RECORDS_AT, static_cast<uint32_t>(recordsAt), 4);
  PutLittle(image, FONTREL_IMAGE_AT_GLYPHS_AT, static_cast<uint32_t>(glyphsAt), 4);
  PutLittle(image, FONTREL_IMAGE_AT_SHIFT_JIS_AT, shiftJis ? static_cast<uint32_t>(shiftJisAt) : 0,
            4);

  std::size_t slotAt = glyphsAt;
  for (std::size_t number = 0; number < blocks.size(); ++number) {
    const Block &block = blocks[number];
    const uint32_t first = block.glyphs.front()->code / FONTREL_IMAGE_BLOCK_CODES;
    // Numbered from 1, as 0 marks a block without glyphs.
    PutLittle(image, topAt + 2 * first, static_cast<uint32_t>(number + 1), 2);
    const std::size_t record = recordsAt + number * FONTREL_IMAGE_RECORD_BYTES;
    PutLittle(image, record + FONTREL_IMAGE_RECORD_FIRST_AT, static_cast<uint32_t>(slotAt), 4);
    image[record + FONTREL_IMAGE_RECORD_WIDTH] = block.width;
    image[record + FONTREL_IMAGE_RECORD_SLOT] = block.slot;
    for (std::size_t rank = 0; rank < block.glyphs.size(); ++rank) {
      const SubsetGlyph *glyph = block.glyphs[rank];
      const uint32_t within = glyph->code % FONTREL_IMAGE_BLOCK_CODES;
      // Code 13 of a block sets bit 5 of byte 1.
      image[record + FONTREL_IMAGE_RECORD_PRESENT + within / 8] |=
          static_cast<uint8_t>(1u << (within % 8));
      // The groups of codes after this glyph's have it below them.
      for (uint32_t group = within / FONTREL_IMAGE_GROUP_CODES + 1;
           group < FONTREL_IMAGE_BLOCK_CODES / FONTREL_IMAGE_GROUP_CODES; ++group) {
        ++image[record + FONTREL_IMAGE_RECORD_BELOW + group];
      }
      std::size_t at = slotAt;
      if (block.width == 0) {
        image[at++] = glyph->width;
      }
      // Negative without a mapping or when the character has no JIS code; the glyph then gets no
      // table entry.
      const int32_t jis = shiftJis ? SjisToJis((*shiftJis)[glyph->code]) : -1;
      if (jis >= 0) {
        const std::size_t entry =
            shiftJisAt + (static_cast<std::size_t>((jis >> 8) - 0x21) * FONTREL_IMAGE_JIS_CELLS +
                          static_cast<std::size_t>((jis & 0xFF) - 0x21)) *
                             FONTREL_IMAGE_SHIFT_JIS_ENTRY;
        // Taken after the width byte is passed, so the entry leads straight to the bitmap; a later
        // glyph with the same JIS code overwrites it.
        PutLittle(image, entry, static_cast<uint32_t>(at), 3);
        image[entry + 3] = glyph->width;
      }
      std::copy(glyph->bytes.begin(), glyph->bytes.end(), image.begin() + static_cast<long>(at));
      // Advances by the whole slot, leaving zeros behind a narrower glyph.
      slotAt += block.slot;
    }
  }
  return image;
}
