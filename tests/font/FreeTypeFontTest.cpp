// Fonts read through FreeType: TrueType and OpenType at a pixel size, PCF, and gzip-compressed
// fonts, each against the BDF of the same glyphs as the tests' own reading gives it.
#include "font/FontLoad.h"
#include "support/BdfText.h"
#include "support/Gzipped.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace {

const char *const kUnifontOtf = "/usr/share/fonts/opentype/unifont/unifont.otf";
const char *const kDotGothic = "/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf";
const char *const kNotoCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
const char *const kX11Fonts = "/usr/share/fonts/X11/misc/";

std::string FileBytes(const std::string &path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  EXPECT_TRUE(file.good()) << path;
  return bytes.str();
}

std::unique_ptr<LoadedFont> Read(const std::string &bytes, const FontOptions &options = {}) {
  auto font = std::make_unique<LoadedFont>();
  ReadFont(bytes, options, *font);
  return font;
}

FontOptions AtSize(int size, int face = -1) {
  FontOptions options;
  options.size = size;
  options.face = face;
  return options;
}

// The first difference of the glyph from the BDF's, "" when there is none.
std::string Difference(const GlyphView &glyph, const BdfGlyph &expected) {
  if (glyph.width != expected.width || glyph.height != expected.height) {
    return "size " + GlyphSizeText(glyph.width, glyph.height) + ", the BDF's " +
           GlyphSizeText(expected.width, expected.height);
  }
  for (int row = 0; row < glyph.height; ++row) {
    for (int column = 0; column < glyph.width; ++column) {
      if (glyph.Ink(column, row) != expected.Ink(column, row)) {
        return "row " + std::to_string(row) + " column " + std::to_string(column);
      }
    }
  }
  return "";
}

// Each glyph of the BDF text against the set's glyph of the same key (its Unicode value, or the
// code its name gives), but the skipped characters: width, height and every pixel. Returns how
// many were compared; a glyph the set lacks is a failure when mustHave.
std::size_t ExpectGlyphsAsBdf(const GlyphSet &glyphs, const std::string &bdf, bool byUnicode,
                              bool mustHave, const std::set<uint32_t> &skipped = {}) {
  std::map<int64_t, std::size_t> index;
  for (std::size_t i = 0; i < glyphs.Count(); ++i) {
    index[byUnicode ? int64_t{glyphs.UnicodeOf(i)} : int64_t{glyphs.CodeOf(i)}] = i;
  }
  std::size_t compared = 0;
  int failures = 0;
  for (const BdfGlyph &expected : ParseBdfGlyphs(bdf)) {
    const int64_t key = byUnicode ? expected.encoding : expected.code;
    if ((byUnicode && key > 0xFFFF) || skipped.count(static_cast<uint32_t>(key)) > 0) {
      continue;
    }
    const auto found = index.find(key);
    if (found == index.end()) {
      EXPECT_FALSE(mustHave) << "no glyph for " << expected.name;
      continue;
    }
    const std::string difference = Difference(glyphs.Glyph(found->second), expected);
    if (!difference.empty()) {
      ADD_FAILURE() << expected.name << ": " << difference;
      if (++failures == 5) {
        return compared;
      }
    }
    ++compared;
  }
  return compared;
}

// The characters the font draws with no advance: combining marks, which have no cell of their
// own in an OpenType font (FreeType asked directly).
std::set<uint32_t> MarksOfNoAdvance(const std::string &bytes) {
  std::set<uint32_t> marks;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  EXPECT_EQ(FT_Init_FreeType(&library), 0);
  EXPECT_EQ(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte *>(bytes.data()),
                               static_cast<FT_Long>(bytes.size()), 0, &face),
            0);
  FT_UInt index = 0;
  for (FT_ULong c = FT_Get_First_Char(face, &index); index != 0;
       c = FT_Get_Next_Char(face, c, &index)) {
    FT_Fixed advance = 0;
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    if (advance == 0) {
      marks.insert(static_cast<uint32_t>(c));
    }
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return marks;
}

// GNU Unifont's OpenType drawn at its design size gives exactly the pixels of its PCF, for every
// character that has a cell in both.
TEST(FreeTypeFontTest, UnifontOpenTypeAt16IsItsPcfGlyphForGlyph) {
  const std::string otf = FileBytes(kUnifontOtf);
  const auto font = Read(otf, AtSize(16));
  ASSERT_TRUE(font->reading.ok) << font->reading.error.wording.text;
  EXPECT_FALSE(font->source.fromStrike);
  EXPECT_TRUE(font->source.outlines);
  const std::string bdf = FileBytes(TestFontPath("unifont.bdf"));
  const std::set<uint32_t> marks = MarksOfNoAdvance(otf);
  EXPECT_LT(marks.size(), 2000u);
  const std::size_t compared = ExpectGlyphsAsBdf(font->glyphs, bdf, true, false, marks);
  EXPECT_GT(compared, 55000u);
}

// A TrueType font with only a bitmap strike, made by FontForge from the BDF: its glyphs are the
// BDF's, each under the JIS code of its character.
TEST(FreeTypeFontTest, BitmapOnlyTrueTypeIsTheBdfItWasMadeFrom) {
  const auto font = Read(FileBytes(TestFontPath("shnmk12-bitmaps.ttf")));
  ASSERT_TRUE(font->reading.ok) << font->reading.error.wording.text;
  EXPECT_TRUE(font->source.fromStrike);
  EXPECT_FALSE(font->source.outlines);
  EXPECT_EQ(font->source.strikes, std::vector<int>{12});
  EXPECT_EQ(font->glyphs.Count(), 6879u);
  EXPECT_EQ(ExpectGlyphsAsBdf(font->glyphs, FileBytes(TestFontPath("shnmk12.bdf")), false, true),
            6879u);
}

// PCF and gzip-compressed fonts read directly give the glyphs of the BDF made from them.
TEST(FreeTypeFontTest, PcfAndGzipReadAsTheirBdf) {
  struct Case {
    const char *name;
    std::string bytes;
    const char *bdf;
    bool byUnicode;
  };
  const std::string k12 = FileBytes(TestFontPath("shnmk12.bdf"));
  const Case cases[] = {
      {"JIS X 0208 .pcf.gz", FileBytes(std::string(kX11Fonts) + "shnmk12.pcf.gz"), "shnmk12.bdf",
       false},
      {"JIS X 0201 .pcf.gz", FileBytes(std::string(kX11Fonts) + "shnm6x12r.pcf.gz"),
       "shnm6x12r.bdf", false},
      {"ISO 10646 .pcf", FileBytes(TestFontPath("b12.pcf")), "b12.bdf", true},
      {".bdf.gz", Gzipped(k12), "shnmk12.bdf", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const auto font = Read(c.bytes);
    ASSERT_TRUE(font->reading.ok) << font->reading.error.wording.text;
    const std::string bdf = FileBytes(TestFontPath(c.bdf));
    EXPECT_EQ(ExpectGlyphsAsBdf(font->glyphs, bdf, c.byUnicode, true), font->glyphs.Count());
    EXPECT_EQ(font->glyphs.Count(), Read(bdf)->glyphs.Count());
  }
  // A JIS-coded font is read by the window's own reader, as its BDF is.
  EXPECT_TRUE(Read(Gzipped(k12))->readByWindowReader);
  EXPECT_TRUE(Read(FileBytes(TestFontPath("shnmk12.pcf")))->readByWindowReader);
}

// Outline fonts at the sizes they are used at: one cell height, the Japanese sets covered, and the
// same baseline for every font of a size.
TEST(FreeTypeFontTest, OutlineFontsAtEachSize) {
  const std::string noto = FileBytes(kNotoCjk);
  for (const int size : {12, 16, 24}) {
    SCOPED_TRACE(size);
    const auto font = Read(noto, AtSize(size, 0));
    ASSERT_TRUE(font->reading.ok) << font->reading.error.wording.text;
    EXPECT_EQ(font->source.faces.at(0), "Noto Sans CJK JP Regular");
    const GlyphSet &glyphs = font->glyphs;
    const GlyphView kanji = glyphs.Glyph(glyphs.Find(0x3441)); // 漢
    const GlyphView letter = glyphs.Glyph(glyphs.Find('A'));
    EXPECT_EQ(kanji.width, size);
    EXPECT_EQ(letter.width, size / 2);
    // A capital letter stands on the baseline an eighth of the cell above its bottom.
    int lowest = -1;
    for (int row = 0; row < size; ++row) {
      for (int column = 0; column < letter.width; ++column) {
        lowest = letter.Ink(column, row) ? row : lowest;
      }
    }
    EXPECT_NEAR(lowest + 1, size - size / 8, 1);
  }
}

// What cannot be read is named, with FreeType's reason where it gives one, and nothing is kept.
TEST(FreeTypeFontTest, RefusalsSayWhy) {
  const std::string dotGothic = FileBytes(kDotGothic);
  const std::string noto = FileBytes(kNotoCjk);
  const std::string k12 = FileBytes(TestFontPath("shnmk12-bitmaps.ttf"));
  const std::string gzipped = Gzipped(FileBytes(TestFontPath("shnm6x12r.bdf")));
  struct Case {
    const char *name;
    std::string bytes;
    FontOptions options;
    const char *message;
  };
  const Case cases[] = {
      {"cut TrueType", dotGothic.substr(0, 2000), AtSize(16),
       "is damaged: FreeType cannot read it: "},
      {"zeroed TrueType tables", dotGothic.substr(0, 12) + std::string(4000, '\0'), AtSize(16),
       "is damaged: FreeType cannot read it: "},
      {"collection without a face", noto, AtSize(16),
       "is a collection of 10 fonts; choose one with --face N: 0 Noto Sans CJK JP Regular, 1 "},
      {"face past the last", noto, AtSize(16, 10), "has faces 0 to 9, not 10: 0 Noto Sans"},
      {"face of a single font", dotGothic, AtSize(16, 1), "is a single font, not a collection"},
      {"size without bitmaps", k12, AtSize(16),
       "has bitmaps only, at 12 pixels: --size 16 is none of them"},
      {"size too large", dotGothic, AtSize(32), "Fontrel takes sizes from 8 to 24"},
      {"gzip cut short", gzipped.substr(0, gzipped.size() / 2), {}, "cut short"},
      {"gzip twice", Gzipped(gzipped), {}, "is gzip-compressed twice"},
      {"gzip of a PNG", Gzipped("\x89PNG\r\n\x1a\n"), {}, "unpacked: is a PNG picture"},
      {"ZIP", std::string("PK\3\4", 4) + std::string(60, 'x'), {}, "is a ZIP archive"},
      {"PDF", "%PDF-1.4\n", {}, "is a PDF document"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const auto font = Read(c.bytes, c.options);
    EXPECT_FALSE(font->reading.ok);
    EXPECT_EQ(font->glyphs.Count(), 0u);
    EXPECT_NE(font->reading.error.wording.text.find(c.message), std::string::npos)
        << font->reading.error.wording.text;
  }
}

} // namespace
