/* Glyphs of a storage image in external storage: the top table's entry for the code's block, the
   block's record, then the glyph's slot, each read once, and nothing read past the image's end. */
#include "fontrel.h"
#include "fontrel_bits.h"

#include <stddef.h>
#include <string.h>

/* The width byte that begins a slot of mixed widths is read into in_program_memory, the glyph's
   bytes just after it into its buffer: one read. */
typedef char fontrel_width_byte_before_buffer
    [offsetof(fontrel_glyph, in_program_memory) + 1 == offsetof(fontrel_glyph, buffer) ? 1 : -1];

static uint16_t little16(const uint8_t *bytes) {
  return (uint16_t)(bytes[0] | (uint16_t)bytes[1] << 8);
}

static uint32_t little32(const uint8_t *bytes) {
  return (uint32_t)little16(bytes) | (uint32_t)little16(bytes + 2) << 16;
}

static uint8_t read_image(const fontrel_image *image, uint32_t offset, uint8_t *buffer,
                          uint8_t length) {
  return offset <= image->length && image->length - offset >= length &&
         image->read(image->context, image->at + offset, buffer, length);
}

static uint8_t read_memory(void *context, uint32_t offset, uint8_t *buffer, uint8_t length) {
  memcpy(buffer, (const uint8_t *)context + offset, length);
  return 1;
}

/* The header's checks for both opening calls; the library's own takes only its own layout. */
static uint8_t open_image(fontrel_image *image, fontrel_read_fn read, void *context, uint32_t at,
                          uint32_t length, uint8_t any_layout) {
  uint8_t header[FONTREL_IMAGE_HEADER_BYTES];
  uint32_t image_length;

  image->read = read;
  image->context = context;
  image->at = at;
  /* Until the header is found good, nothing is read and text is drawn as nothing. */
  image->length = 0;
  image->height = 0;
  image->cache = 0;
  if (length < FONTREL_IMAGE_HEADER_BYTES)
    return FONTREL_IMAGE_NO_IMAGE;
  if ((uint32_t)(at + length) < at || !read(context, at, header, FONTREL_IMAGE_HEADER_BYTES))
    return FONTREL_IMAGE_UNREADABLE;
  if (memcmp(header + FONTREL_IMAGE_AT_MAGIC, FONTREL_IMAGE_MAGIC, 4) != 0 ||
      header[FONTREL_IMAGE_AT_VERSION] != FONTREL_IMAGE_VERSION)
    return FONTREL_IMAGE_NO_IMAGE;
  image->layout = header[FONTREL_IMAGE_AT_LAYOUT];
  if (!any_layout && image->layout != FONTREL_LAYOUT)
    return FONTREL_IMAGE_OTHER_LAYOUT;
  image_length = little32(header + FONTREL_IMAGE_AT_LENGTH);
  image->top_at = little32(header + FONTREL_IMAGE_AT_TOP_AT);
  image->records_at = little32(header + FONTREL_IMAGE_AT_RECORDS_AT);
  image->glyphs_at = little32(header + FONTREL_IMAGE_AT_GLYPHS_AT);
  image->shift_jis_at = little32(header + FONTREL_IMAGE_AT_SHIFT_JIS_AT);
  image->blocks = little16(header + FONTREL_IMAGE_AT_BLOCKS);
  image->height = header[FONTREL_IMAGE_AT_HEIGHT];
  /* Each section within the image, past the header; a height the glyphs' buffer holds. */
  if (header[FONTREL_IMAGE_AT_ZERO] != 0 || image->layout > FONTREL_ROWS_LSB ||
      image_length > length || image->height == 0 || image->height > FONTREL_MAX_HEIGHT ||
      image->blocks > FONTREL_IMAGE_TOP_ENTRIES || image->top_at < FONTREL_IMAGE_HEADER_BYTES ||
      image->top_at > image_length || image_length - image->top_at < FONTREL_IMAGE_TOP_BYTES ||
      image->records_at < FONTREL_IMAGE_HEADER_BYTES || image->records_at > image_length ||
      (image_length - image->records_at) / FONTREL_IMAGE_RECORD_BYTES < image->blocks ||
      image->glyphs_at < FONTREL_IMAGE_HEADER_BYTES || image->glyphs_at > image_length ||
      (image->shift_jis_at != 0 &&
       (image->shift_jis_at < FONTREL_IMAGE_HEADER_BYTES || image->shift_jis_at > image_length ||
        image_length - image->shift_jis_at < FONTREL_IMAGE_SHIFT_JIS_BYTES))) {
    image->height = 0;
    return FONTREL_IMAGE_DAMAGED;
  }
  image->length = image_length;
  return FONTREL_IMAGE_OPEN;
}

uint8_t fontrel_image_open(fontrel_image *image, fontrel_read_fn read, void *context, uint32_t at,
                           uint32_t length) {
  return open_image(image, read, context, at, length, 0);
}

uint8_t fontrel_image_open_any_layout(fontrel_image *image, fontrel_read_fn read, void *context,
                                      uint32_t at, uint32_t length) {
  return open_image(image, read, context, at, length, 1);
}

void fontrel_image_use_cache(fontrel_image *image, fontrel_image_cache *cache) {
  image->cache = cache;
  if (cache)
    cache->block = 0;
}

uint8_t fontrel_image_open_memory(fontrel_image *image, const uint8_t *bytes, uint32_t length) {
  return fontrel_image_open(image, read_memory, (void *)(uintptr_t)bytes, 0, length);
}

/* The bits set in each value of a nibble. */
static const uint8_t FONTREL_PROGMEM nibble_bits[16] = {0, 1, 1, 2, 1, 2, 2, 3,
                                                        1, 2, 2, 3, 2, 3, 3, 4};

static uint8_t bits_set(uint8_t byte) {
  return (uint8_t)(FONTREL_TABLE_BYTE(nibble_bits, byte & 15u) +
                   FONTREL_TABLE_BYTE(nibble_bits, byte >> 4));
}

/* The bytes of a glyph `width` wide in the image's layout, for widths up to FONTREL_MAX_WIDTH:
   the library's own, unless a tool opened an image of another. */
static fontrel_glyph_size bytes_of(const fontrel_image *image, uint8_t width) {
  const uint8_t height = image->height;
  /* The rows layouts follow the pages ones; the header's layout is one of the four. */
  if (image->layout >= FONTREL_ROWS)
    return (fontrel_glyph_size)((fontrel_glyph_size)((uint8_t)(width + 7u) >> 3) * height);
  return (fontrel_glyph_size)(width * (fontrel_glyph_size)((uint8_t)(height + 7u) >> 3));
}

uint8_t fontrel_image_find(const fontrel_image *image, uint16_t code, fontrel_glyph *glyph) {
  uint8_t own[FONTREL_IMAGE_RECORD_BYTES];
  const uint16_t block = code / FONTREL_IMAGE_BLOCK_CODES;
  fontrel_image_cache *const cache = image->cache;
  uint8_t *const record = cache ? cache->record : own;
  const uint8_t within = (uint8_t)(code & (FONTREL_IMAGE_BLOCK_CODES - 1));
  const uint8_t byte = (uint8_t)(within >> 3);
  const fontrel_glyph_size room = (fontrel_glyph_size)FONTREL_SQUARE_BYTES(image->height);
  const uint8_t *present;
  uint16_t entry;
  uint8_t below;
  uint8_t width;
  uint8_t slot;
  fontrel_glyph_size glyph_bytes;
  uint32_t at;

  /* The block's record, unless the cache holds it; the cache is emptied first, so that a failed
     read leaves no record behind. */
  if (!cache || cache->block != block + 1u) {
    if (cache)
      cache->block = 0;
    if (!read_image(image, image->top_at + 2u * block, record, 2))
      return 0;
    entry = little16(record);
    /* Below FONTREL_IMAGE_TOP_ENTRIES records: the offset within the records fits 16 bits. */
    if (entry == 0 || entry > image->blocks ||
        !read_image(image, image->records_at + (uint16_t)((entry - 1) * FONTREL_IMAGE_RECORD_BYTES),
                    record, FONTREL_IMAGE_RECORD_BYTES))
      return 0;
    if (cache)
      cache->block = (uint16_t)(block + 1u);
  }
  present = record + FONTREL_IMAGE_RECORD_PRESENT;
  if (!(present[byte] & (1u << (within & 7u))))
    return 0;
  /* The glyph's place in its block: the glyphs before its 16 codes, then those of its codes
     below it. */
  below = record[FONTREL_IMAGE_RECORD_BELOW + within / FONTREL_IMAGE_GROUP_CODES];
  if (byte & 1)
    below = (uint8_t)(below + bits_set(present[byte - 1]));
  below = (uint8_t)(below + bits_set((uint8_t)(present[byte] & ((1u << (within & 7u)) - 1))));
  width = record[FONTREL_IMAGE_RECORD_WIDTH];
  slot = record[FONTREL_IMAGE_RECORD_SLOT];
  at = little32(record + FONTREL_IMAGE_RECORD_FIRST_AT) + (uint16_t)((uint16_t)below * slot);
  /* A slot among the glyphs, not in the index before them. */
  if (at < image->glyphs_at)
    return 0;
  if (width) {
    if (width > FONTREL_MAX_WIDTH)
      return 0;
    glyph_bytes = bytes_of(image, width);
    if (glyph_bytes > slot || glyph_bytes > room ||
        !read_image(image, at, glyph->buffer, (uint8_t)glyph_bytes))
      return 0;
  } else {
    /* A slot of mixed widths: its width byte, then the glyph, read in one. */
    if (slot == 0 || slot - 1u > room ||
        !read_image(image, at, (uint8_t *)glyph + offsetof(fontrel_glyph, in_program_memory), slot))
      return 0;
    width = glyph->in_program_memory;
    if (width > FONTREL_MAX_WIDTH || bytes_of(image, width) > slot - 1u)
      return 0;
  }
  glyph->bits = glyph->buffer;
  glyph->width = width;
  glyph->height = image->height;
  glyph->in_program_memory = 0;
  return 1;
}

uint8_t fontrel_image_find_sjis(const fontrel_image *image, uint16_t code, fontrel_glyph *glyph) {
  const uint8_t lead = (uint8_t)(code >> 8);
  const uint8_t trail = (uint8_t)code;
  uint8_t entry[FONTREL_IMAGE_SHIFT_JIS_ENTRY];
  uint8_t row;
  uint8_t cell;
  uint32_t glyph_at;
  fontrel_glyph_size bytes;

  if (lead == 0) {
    if (trail >= 0xA1 && trail <= 0xDF)
      return fontrel_image_find(image, (uint16_t)(trail - 0xA1 + 0xFF61u), glyph);
    return trail >= 0x20 && trail < 0x7F && fontrel_image_find(image, trail, glyph);
  }
  /* Two rows of JIS X 0208 a lead byte: the trail bytes 40-7E and 80-9E the first, 9F-FC the
     second. */
  if (!image->shift_jis_at || trail < 0x40 || trail == 0x7F || trail > 0xFC ||
      !((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEF)))
    return 0;
  row = (uint8_t)(((lead >= 0xE0 ? lead - 0xC1 : lead - 0x81) << 1) + (trail >= 0x9F));
  cell = (uint8_t)(trail >= 0x9F ? trail - 0x9F : trail - (trail > 0x7F ? 0x41 : 0x40));
  if (!read_image(image,
                  image->shift_jis_at + (uint16_t)((uint16_t)row * FONTREL_IMAGE_JIS_CELLS + cell) *
                                            (uint32_t)FONTREL_IMAGE_SHIFT_JIS_ENTRY,
                  entry, FONTREL_IMAGE_SHIFT_JIS_ENTRY))
    return 0;
  glyph_at = little32(entry) & 0xFFFFFFul;
  /* No entry, or one that names no glyph's bytes: a glyph of no width or wider than the box,
     bytes outside the glyphs. */
  if (!glyph_at || glyph_at < image->glyphs_at || entry[3] == 0 || entry[3] > FONTREL_MAX_WIDTH)
    return 0;
  bytes = bytes_of(image, entry[3]);
  if (bytes > FONTREL_SQUARE_BYTES(image->height) ||
      !read_image(image, glyph_at, glyph->buffer, (uint8_t)bytes))
    return 0;
  glyph->bits = glyph->buffer;
  glyph->width = entry[3];
  glyph->height = image->height;
  glyph->in_program_memory = 0;
  return 1;
}
