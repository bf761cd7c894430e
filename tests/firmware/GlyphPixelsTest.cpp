// Every glyph of the real Shinonome 12-dot fonts, from every source the library reads, and of
// the 14- and 16-dot kanji and efont's 24-dot glyphs from subsets, drawn at all eight offsets
// within a page row and within a byte of a row, gives exactly the BDF's pixels.
#include "firmware/PanelModel.h"
#include "firmware/TestFonts.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 40;

// Draws each glyph found by `find` at (5, 8) to (12, 15): every offset within a byte across and
// down; fails at the first difference.
void ExpectEveryGlyph(const std::vector<BdfGlyph> &glyphs,
                      const std::function<int32_t(const BdfGlyph &)> &keyOf,
                      const std::function<uint8_t(uint16_t, fontrel_glyph *)> &find) {
  int drawn = 0;
  for (const BdfGlyph &bdf : glyphs) {
    const int32_t key = keyOf(bdf);
    if (key < 0) {
      continue;
    }
    fontrel_glyph glyph;
    ASSERT_TRUE(find(static_cast<uint16_t>(key), &glyph)) << std::hex << bdf.code;
    ASSERT_EQ(glyph.width, bdf.width) << std::hex << bdf.code;
    for (int offset = 0; offset < 8; ++offset) {
      const int x = 5 + offset;
      const int y = 8 + offset;
      GuardedPanel panel(kWidth, kHeight);
      ExpectedPanel expected(kWidth, kHeight);
      PutGlyph(expected, bdf, x, y);
      ASSERT_EQ(fontrel_draw_glyph(&panel.Panel(), static_cast<int16_t>(x), static_cast<int16_t>(y),
                                   &glyph, FONTREL_SET),
                bdf.width);
      ASSERT_EQ(panel.Bytes(), expected.Bytes())
          << std::hex << "glyph " << bdf.code << std::dec << " at " << x << "," << y << "\n"
          << PanelPicture(panel.Bytes(), kWidth, kHeight) << "expected\n"
          << PanelPicture(expected.Bytes(), kWidth, kHeight);
    }
    ++drawn;
  }
  EXPECT_GT(drawn, 0);
}

int32_t OwnCode(const BdfGlyph &glyph) { return glyph.code; }

std::vector<const BdfGlyph *> Pointers(const std::vector<BdfGlyph> &glyphs) {
  std::vector<const BdfGlyph *> pointers;
  for (const BdfGlyph &glyph : glyphs) {
    pointers.push_back(&glyph);
  }
  return pointers;
}

TEST(GlyphPixels, FullWidthFromASubsetSplitIntoArrays) {
  const std::vector<BdfGlyph> &glyphs = FontGlyphs("shnmk12");
  ASSERT_EQ(glyphs.size(), 6879u);
  // 256 glyphs an array: 27 arrays, the last one short.
  const TestSubset subset(Pointers(glyphs), OwnCode, 12);
  ExpectEveryGlyph(glyphs, OwnCode, [&](uint16_t code, fontrel_glyph *glyph) {
    return fontrel_subset_find(&subset.Font(), code, glyph);
  });
}

TEST(GlyphPixels, FullWidthFromSubsetsOf14And16Dots) {
  // 14 dots end within their last band's upper row below y 3 within a page, 16 dots only when
  // aligned.
  for (const auto &[name, height] :
       {std::pair<const char *, int>{"shnmk14", 14}, {"shnmk16", 16}}) {
    const std::vector<BdfGlyph> &glyphs = FontGlyphs(name);
    ASSERT_EQ(glyphs.size(), 6879u) << name;
    const TestSubset subset(Pointers(glyphs), OwnCode, height);
    ExpectEveryGlyph(glyphs, OwnCode, [&](uint16_t code, fontrel_glyph *glyph) {
      return fontrel_subset_find(&subset.Font(), code, glyph);
    });
  }
}

TEST(GlyphPixels, FullAndHalfWidthOf24DotsFromASubset) {
  // efont's glyphs, keyed by ENCODING: 24 rows, three bands or three bytes a row.
  const std::vector<BdfGlyph> &glyphs = FontGlyphs("b24");
  ASSERT_EQ(glyphs.size(), 30641u);
  const auto encoding = [](const BdfGlyph &glyph) { return glyph.encoding; };
  const TestSubset subset(Pointers(glyphs), encoding, 24);
  ExpectEveryGlyph(glyphs, encoding, [&](uint16_t code, fontrel_glyph *glyph) {
    return fontrel_subset_find(&subset.Font(), code, glyph);
  });
}

TEST(GlyphPixels, HalfWidthFromASubset) {
  const std::vector<BdfGlyph> &glyphs = FontGlyphs("shnm6x12r");
  ASSERT_EQ(glyphs.size(), 256u);
  const TestSubset subset(Pointers(glyphs), OwnCode, 12);
  ExpectEveryGlyph(glyphs, OwnCode, [&](uint16_t code, fontrel_glyph *glyph) {
    return fontrel_subset_find(&subset.Font(), code, glyph);
  });
}

TEST(GlyphPixels, FullWidthFromTheClassicBinary) {
  const fontrel_classic font = Classic().Font();
  ExpectEveryGlyph(
      FontGlyphs("shnmk12"), [](const BdfGlyph &glyph) { return ShiftJisOfJis(glyph.code); },
      [&](uint16_t code, fontrel_glyph *glyph) {
        return fontrel_classic_find_sjis(&font, code, glyph);
      });
}

TEST(GlyphPixels, HalfWidthFromTheClassicHeader) {
  const fontrel_classic font = Classic().Font();
  const auto inHeader = [](const BdfGlyph &glyph) {
    return (glyph.code >= 0x20 && glyph.code <= 0x7E) || (glyph.code >= 0xA1 && glyph.code <= 0xDF)
               ? glyph.code
               : -1;
  };
  ExpectEveryGlyph(FontGlyphs("shnm6x12r"), inHeader, [&](uint16_t code, fontrel_glyph *glyph) {
    return fontrel_classic_find_sjis(&font, code, glyph);
  });
  // The same glyphs by Unicode value: ASCII as itself, katakana from U+FF61.
  ExpectEveryGlyph(
      FontGlyphs("shnm6x12r"),
      [&](const BdfGlyph &glyph) {
        const int32_t code = inHeader(glyph);
        return code >= 0xA1 ? code - 0xA1 + 0xFF61 : code;
      },
      [&](uint16_t code, fontrel_glyph *glyph) {
        return fontrel_classic_find_unicode(&font, code, glyph);
      });
}

TEST(GlyphPixels, FullWidthByUnicodeThroughTheTable) {
  const fontrel_classic font = Classic().Font();
  const std::vector<BdfGlyph> &glyphs = FontGlyphs("shnmk12");
  for (const auto &[unicode, jis] :
       {std::pair<uint16_t, int32_t>{0x4E9C, 0x3021}, {0x3042, 0x2422}}) {
    const auto bdf = std::find_if(glyphs.begin(), glyphs.end(),
                                  [&](const BdfGlyph &glyph) { return glyph.code == jis; });
    ASSERT_NE(bdf, glyphs.end());
    ExpectEveryGlyph({*bdf}, OwnCode, [&](uint16_t, fontrel_glyph *glyph) {
      return fontrel_classic_find_unicode(&font, unicode, glyph);
    });
  }
}

// A glyph found in an image with at most three reads, the index's of at most 32 bytes each, none
// outside the image.
std::function<uint8_t(uint16_t, fontrel_glyph *)> FindInImage(WatchedImage &storage,
                                                              const fontrel_image &image) {
  return [&](uint16_t code, fontrel_glyph *glyph) {
    storage.Clear();
    const uint8_t found = fontrel_image_find(&image, code, glyph);
    EXPECT_EQ(storage.Reads().size(), 3u) << std::hex << code;
    for (std::size_t i = 0; i + 1 < storage.Reads().size(); ++i) {
      EXPECT_LE(storage.Reads()[i], 32) << std::hex << code;
    }
    EXPECT_EQ(storage.StrayReads(), 0);
    return found;
  };
}

// efont's ENCODING is the Unicode value; the image leaves out the control characters.
int32_t UnicodeOfEfont(const BdfGlyph &glyph) {
  const int32_t code = glyph.encoding;
  return code <= 0xFFFF && code >= 0x20 && (code < 0x7F || code > 0x9F) ? code : -1;
}

// The same by Shift_JIS code: two reads for a double-byte code (its table entry, the glyph).
std::function<uint8_t(uint16_t, fontrel_glyph *)> FindShiftJisInImage(WatchedImage &storage,
                                                                      const fontrel_image &image) {
  return [&](uint16_t code, fontrel_glyph *glyph) {
    storage.Clear();
    const uint8_t found = fontrel_image_find_sjis(&image, code, glyph);
    EXPECT_EQ(storage.Reads().size(), code < 0x100 ? 3u : 2u) << std::hex << code;
    EXPECT_EQ(storage.StrayReads(), 0);
    return found;
  };
}

TEST(GlyphPixels, EveryShinonomeGlyphFromAnImage) {
  for (const auto &[full, half] : {std::pair<std::string, std::string>{"shnmk12", "shnm6x12r"},
                                   {"shnmk14", "shnm7x14r"},
                                   {"shnmk16", "shnm8x16r"}}) {
    WatchedImage storage(ImageOfFonts({"--shift-jis", "--font", TestFontPath(full + ".bdf"),
                                       "--font", TestFontPath(half + ".bdf")}));
    fontrel_image image;
    ASSERT_EQ(storage.Open(&image), FONTREL_IMAGE_OPEN) << full;
    ExpectEveryGlyph(
        FontGlyphs(full), [](const BdfGlyph &glyph) { return UnicodeOfJis(glyph.code); },
        FindInImage(storage, image));
    ExpectEveryGlyph(
        FontGlyphs(half), [](const BdfGlyph &glyph) { return UnicodeOfSingleByte(glyph.code); },
        FindInImage(storage, image));
    ExpectEveryGlyph(
        FontGlyphs(full), [](const BdfGlyph &glyph) { return ShiftJisOfJis(glyph.code); },
        FindShiftJisInImage(storage, image));
    ExpectEveryGlyph(
        FontGlyphs(half),
        [](const BdfGlyph &glyph) { return UnicodeOfSingleByte(glyph.code) < 0 ? -1 : glyph.code; },
        FindShiftJisInImage(storage, image));
  }
}

// efont's every glyph up to U+FFFF: Chinese, Korean and the rest, half- and full-width mixed in
// some blocks of codes.
TEST(GlyphPixels, EveryEfontGlyphFromAnImage) {
  for (const char *font : {"b16", "b24"}) {
    WatchedImage storage(
        ImageOfFonts({"--codes", "encoding", "--font", TestFontPath(std::string(font) + ".bdf")}));
    fontrel_image image;
    ASSERT_EQ(storage.Open(&image), FONTREL_IMAGE_OPEN) << font;
    ExpectEveryGlyph(FontGlyphs(font), UnicodeOfEfont, FindInImage(storage, image));
  }
}

} // namespace
