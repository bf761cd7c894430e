#include "image/StorageImage.h"

#include "codes/CodeText.h"
#include "codes/JisToSjis.h"
#include "subset/Utf8Of.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {

void PutLittle(std::vector<uint8_t> &bytes, std::size_t at, uint32_t value, int count) {
  for (int i = 0; i < count; ++i) {
    bytes[at + static_cast<std::size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
  }
}

uint32_t Little(const std::vector<uint8_t> &bytes, std::size_t at, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) {
    value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
  }
  return value;
}

std::size_t Room(int height) { return static_cast<std::size_t>(FONTREL_SQUARE_BYTES(height)); }

// The bytes of a glyph `width` wide in the layout.
std::size_t GlyphBytes(int width, int height, PanelLayout layout) {
  return static_cast<std::size_t>(InRows(layout) ? (width + 7) / 8 * height
                                                 : width * ((height + 7) / 8));
}

// The glyphs of one block of codes, and how its slots are laid out.
struct Block {
  std::vector<const SubsetGlyph *> glyphs;
  uint8_t width = 0; // 0: widths differ, each slot begins with its glyph's width
  uint8_t slot = 0;
};

Block LaidOut(std::vector<const SubsetGlyph *> glyphs) {
  Block block;
  block.glyphs = std::move(glyphs);
  std::size_t widest = 0;
  bool oneWidth = true;
  for (const SubsetGlyph *glyph : block.glyphs) {
    widest = std::max(widest, glyph->bytes.size());
    oneWidth = oneWidth && glyph->width == block.glyphs.front()->width;
  }
  if (oneWidth && block.glyphs.front()->width > 0) {
    block.width = block.glyphs.front()->width;
    block.slot = static_cast<uint8_t>(widest);
  } else {
    block.slot = static_cast<uint8_t>(widest + 1);
  }
  return block;
}

} // namespace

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
    PutLittle(image, topAt + 2 * first, static_cast<uint32_t>(number + 1), 2);
    const std::size_t record = recordsAt + number * FONTREL_IMAGE_RECORD_BYTES;
    PutLittle(image, record + FONTREL_IMAGE_RECORD_FIRST_AT, static_cast<uint32_t>(slotAt), 4);
    image[record + FONTREL_IMAGE_RECORD_WIDTH] = block.width;
    image[record + FONTREL_IMAGE_RECORD_SLOT] = block.slot;
    for (std::size_t rank = 0; rank < block.glyphs.size(); ++rank) {
      const SubsetGlyph *glyph = block.glyphs[rank];
      const uint32_t within = glyph->code % FONTREL_IMAGE_BLOCK_CODES;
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
      const int32_t jis = shiftJis ? SjisToJis((*shiftJis)[glyph->code]) : -1;
      if (jis >= 0) {
        const std::size_t entry =
            shiftJisAt + (static_cast<std::size_t>((jis >> 8) - 0x21) * FONTREL_IMAGE_JIS_CELLS +
                          static_cast<std::size_t>((jis & 0xFF) - 0x21)) *
                             FONTREL_IMAGE_SHIFT_JIS_ENTRY;
        PutLittle(image, entry, static_cast<uint32_t>(at), 3);
        image[entry + 3] = glyph->width;
      }
      std::copy(glyph->bytes.begin(), glyph->bytes.end(), image.begin() + static_cast<long>(at));
      slotAt += block.slot;
    }
  }
  return image;
}

bool ReadStorageImage(const std::vector<uint8_t> &image, SubsetFont &font,
                      std::size_t &shiftJisCodes, std::string &problem) {
  const auto fail = [&](const std::string &reason) {
    problem = reason;
    return false;
  };
  if (image.size() < FONTREL_IMAGE_HEADER_BYTES ||
      std::memcmp(image.data(), FONTREL_IMAGE_MAGIC, 4) != 0) {
    return fail("no Fontrel storage image");
  }
  if (image[FONTREL_IMAGE_AT_VERSION] != FONTREL_IMAGE_VERSION) {
    return fail("a storage image of version " + std::to_string(image[FONTREL_IMAGE_AT_VERSION]) +
                ", which this tool does not read");
  }
  const int layout = image[FONTREL_IMAGE_AT_LAYOUT];
  font.height = image[FONTREL_IMAGE_AT_HEIGHT];
  const std::size_t glyphCount = Little(image, FONTREL_IMAGE_AT_GLYPHS, 2);
  const std::size_t blockCount = Little(image, FONTREL_IMAGE_AT_BLOCKS, 2);
  const std::size_t length = Little(image, FONTREL_IMAGE_AT_LENGTH, 4);
  const std::size_t topAt = Little(image, FONTREL_IMAGE_AT_TOP_AT, 4);
  const std::size_t recordsAt = Little(image, FONTREL_IMAGE_AT_RECORDS_AT, 4);
  const std::size_t glyphsAt = Little(image, FONTREL_IMAGE_AT_GLYPHS_AT, 4);
  const std::size_t shiftJisAt = Little(image, FONTREL_IMAGE_AT_SHIFT_JIS_AT, 4);
  if (length != image.size()) {
    return fail("its header gives " + std::to_string(length) + " bytes, the file has " +
                std::to_string(image.size()));
  }
  if (layout > static_cast<int>(PanelLayout::RowsLsb) || image[FONTREL_IMAGE_AT_ZERO] != 0 ||
      font.height < 1 || font.height > FONTREL_MAX_HEIGHT ||
      blockCount > FONTREL_IMAGE_TOP_ENTRIES || topAt < FONTREL_IMAGE_HEADER_BYTES ||
      topAt + FONTREL_IMAGE_TOP_BYTES > length || recordsAt < FONTREL_IMAGE_HEADER_BYTES ||
      recordsAt + blockCount * FONTREL_IMAGE_RECORD_BYTES > length ||
      glyphsAt < FONTREL_IMAGE_HEADER_BYTES || glyphsAt > length ||
      (shiftJisAt != 0 && (shiftJisAt < FONTREL_IMAGE_HEADER_BYTES ||
                           shiftJisAt + FONTREL_IMAGE_SHIFT_JIS_BYTES > length))) {
    return fail("its header is damaged: a layout, height, count or offset it cannot have");
  }
  font.layout = static_cast<PanelLayout>(layout);
  font.glyphs.clear();
  std::size_t nextRecord = 1;
  for (uint32_t top = 0; top < FONTREL_IMAGE_TOP_ENTRIES; ++top) {
    const std::size_t entry = Little(image, topAt + 2 * top, 2);
    if (entry == 0) {
      continue;
    }
    // The writer numbers the blocks in code order; any other order is damage.
    if (entry != nextRecord++) {
      return fail("its index is damaged: block " + UnicodeCode(top * FONTREL_IMAGE_BLOCK_CODES) +
                  " has record " + std::to_string(entry));
    }
    const std::size_t record = recordsAt + (entry - 1) * FONTREL_IMAGE_RECORD_BYTES;
    const int width = image[record + FONTREL_IMAGE_RECORD_WIDTH];
    const std::size_t slot = image[record + FONTREL_IMAGE_RECORD_SLOT];
    std::size_t at = Little(image, record + FONTREL_IMAGE_RECORD_FIRST_AT, 4);
    std::size_t inBlock = 0;
    for (uint32_t within = 0; within < FONTREL_IMAGE_BLOCK_CODES; ++within) {
      if (within % FONTREL_IMAGE_GROUP_CODES == 0 &&
          image[record + FONTREL_IMAGE_RECORD_BELOW + within / FONTREL_IMAGE_GROUP_CODES] !=
              inBlock) {
        return fail("its index is damaged: the counts of block " +
                    UnicodeCode(top * FONTREL_IMAGE_BLOCK_CODES) + " are not its glyphs'");
      }
      if (!(image[record + FONTREL_IMAGE_RECORD_PRESENT + within / 8] >> (within % 8) & 1)) {
        continue;
      }
      ++inBlock;
      SubsetGlyph glyph;
      glyph.code = top * FONTREL_IMAGE_BLOCK_CODES + within;
      const std::size_t skip = width == 0 ? 1 : 0;
      if (at < glyphsAt || slot < skip || at + slot > length) {
        return fail("the glyph of " + UnicodeCode(glyph.code) + " lies outside the image's glyphs");
      }
      glyph.width = static_cast<uint8_t>(width == 0 ? image[at] : width);
      const std::size_t bytes = GlyphBytes(glyph.width, font.height, font.layout);
      if (glyph.width > FONTREL_MAX_WIDTH || bytes + skip > slot || bytes > Room(font.height)) {
        return fail("the glyph of " + UnicodeCode(glyph.code) +
                    " is damaged: " + std::to_string(glyph.width) + " dots wide in a slot of " +
                    std::to_string(slot) + " bytes");
      }
      glyph.bytes.assign(image.begin() + static_cast<long>(at + skip),
                         image.begin() + static_cast<long>(at + skip + bytes));
      font.glyphs.push_back(std::move(glyph));
      at += slot;
    }
  }
  shiftJisCodes = 0;
  for (std::size_t entry = 0;
       shiftJisAt != 0 && entry < FONTREL_IMAGE_JIS_CELLS * FONTREL_IMAGE_JIS_CELLS; ++entry) {
    const std::size_t at = shiftJisAt + entry * FONTREL_IMAGE_SHIFT_JIS_ENTRY;
    const std::size_t glyph = Little(image, at, 3);
    const int width = image[at + 3];
    if (glyph == 0) {
      continue;
    }
    if (glyph < glyphsAt || width == 0 || width > FONTREL_MAX_WIDTH ||
        glyph + GlyphBytes(width, font.height, font.layout) > length) {
      return fail("its Shift_JIS table is damaged: the glyph of JIS row " +
                  std::to_string(entry / FONTREL_IMAGE_JIS_CELLS + 1) + " cell " +
                  std::to_string(entry % FONTREL_IMAGE_JIS_CELLS + 1) +
                  " lies outside the image's glyphs");
    }
    ++shiftJisCodes;
  }
  if (nextRecord - 1 != blockCount || font.glyphs.size() != glyphCount) {
    return fail("its counts are damaged: the header gives " + std::to_string(glyphCount) +
                " glyphs in " + std::to_string(blockCount) + " blocks, its index " +
                std::to_string(font.glyphs.size()) + " in " + std::to_string(nextRecord - 1));
  }
  return true;
}
