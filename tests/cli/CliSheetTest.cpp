// sheet draws every glyph from its column bytes: decoded back, each glyph's pixels must be the
// font's bitmap, labelled with its codes, framed red when neither output holds it.
#include "sheet/DigitFont.h"
#include "sheet/SheetLayout.h"
#include "sheet/SheetPalette.h"
#include "support/BdfText.h"
#include "support/CliRunner.h"
#include "support/PngDecode.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>

namespace {

RgbImage::Rgb Colour(SheetColour colour) {
  return {kSheetPalette[colour].red, kSheetPalette[colour].green, kSheetPalette[colour].blue};
}

// Shift_JIS of a single-byte or JIS X 0208 code, by the standard's rule; others from `special`.
int32_t ShiftJisOf(int32_t code, const std::map<int32_t, int32_t> &special) {
  if (special.count(code) != 0) {
    return special.at(code);
  }
  if (code < 256) {
    return code;
  }
  const int32_t row = code >> 8;
  const int32_t cell = code & 0xFF;
  const int32_t lead = ((row + 1) >> 1) + (row <= 0x5E ? 0x70 : 0xB0);
  const int32_t trail = row % 2 != 0 ? cell + (cell <= 0x5F ? 0x1F : 0x20) : cell + 0x7E;
  return lead << 8 | trail;
}

std::string Hex(int32_t code) {
  char text[16];
  std::snprintf(text, sizeof text, "%x", static_cast<uint32_t>(code));
  return text;
}

struct Place {
  int row;
  int column;
};

struct SheetCase {
  const char *name;
  std::string font; // "%name" a real font, "@name" test data
  int scale;
  std::set<int32_t> dropped;           // codes in neither output
  std::map<int32_t, int32_t> shiftJis; // Shift_JIS of codes the standard rule does not cover
  std::map<int32_t, Place> places;     // where each glyph goes, when not by the plain grid rule
  std::vector<std::string> range;      // --range and its value, or nothing
};

// The plain grid: a JIS row byte per sheet row, the cell byte 21-7e giving the column; or, for
// single-byte codes, 16 a row by the last hexadecimal digit.
std::map<int32_t, Place> GridPlaces(const std::vector<int32_t> &codes) {
  std::map<int32_t, Place> places;
  std::map<int32_t, int> rows;
  for (const int32_t code : codes) {
    const bool singleByte = code < 256;
    const int32_t key = singleByte ? code >> 4 : code >> 8;
    rows.emplace(key, static_cast<int>(rows.size()));
    places[code] = {rows.at(key), singleByte ? code & 0xF : (code & 0xFF) - 0x21};
  }
  return places;
}

void PrintTo(const SheetCase &value, std::ostream *out) { *out << value.name; }

class CliSheetTest : public testing::TestWithParam<SheetCase> {
protected:
  std::string FontPath() const {
    const std::string &font = GetParam().font;
    return font[0] == '%' ? TestFontPath(font.substr(1)) : CliDataPath(font.substr(1));
  }

  static SheetLayout LayoutOf(int scale, const std::vector<BdfGlyph> &glyphs,
                              const std::map<int32_t, int32_t> &shiftJis) {
    SheetLayout layout;
    layout.scale = scale;
    layout.columns = glyphs.back().code >= 256 ? 94 : 16;
    layout.labelDigits = 1;
    layout.rowLabelDigits = 2;
    for (const BdfGlyph &glyph : glyphs) {
      layout.labelDigits =
          std::max({layout.labelDigits, static_cast<int>(Hex(glyph.code).size()),
                    static_cast<int>(Hex(ShiftJisOf(glyph.code, shiftJis)).size())});
      // Rows are labelled by their JIS row or single-byte codes' first digit (two digits), rows of
      // other codes by their first code.
      const int32_t cell = glyph.code & 0xFF;
      if (glyph.code >= 256 && (cell < 0x21 || cell > 0x7E)) {
        layout.rowLabelDigits =
            std::max(layout.rowLabelDigits, static_cast<int>(Hex(glyph.code).size()));
      }
    }
    return layout;
  }

  static bool IsDropped(const SheetCase &sheet, int32_t code) {
    if (code >= 0 && code < 256) {
      return code < 32 || code > 223;
    }
    return sheet.dropped.count(code) != 0;
  }

  // The label at (x, y) read back through the digit shapes; "?" for a shape that is no digit.
  static std::string ReadLabel(const RgbImage &image, const SheetLayout &layout, int64_t x,
                               int64_t y, SheetColour colour) {
    std::string label;
    // Read digits until a blank place, as far as the cell reaches.
    for (int position = 0;
         layout.DigitX(position) + layout.Unit(SheetLayout::kDigitWidth) <= layout.CellWidth();
         ++position) {
      DigitPattern pattern{};
      for (int row = 0; row < SheetLayout::kDigitHeight; ++row) {
        for (int column = 0; column < SheetLayout::kDigitWidth; ++column) {
          const int64_t px = x + layout.DigitX(position) - layout.LabelX() + layout.Unit(column);
          const int64_t py = y + layout.Unit(row);
          if (image.At(px, py) == Colour(colour)) {
            pattern[row] |= static_cast<uint8_t>(1 << (SheetLayout::kDigitWidth - 1 - column));
          }
        }
      }
      if (pattern == DigitPattern{}) {
        break;
      }
      char found = '?';
      for (const char digit : std::string("0123456789abcdef")) {
        if (HexDigitPattern(digit) == pattern) {
          found = digit;
        }
      }
      label += found;
    }
    return label;
  }
};

TEST_P(CliSheetTest, EveryGlyphIsItsBitmapWithItsCodes) {
  const SheetCase &sheet = GetParam();
  TempFolder folder;
  std::vector<std::string> arguments = {"sheet", FontPath(), "sheet.png", "--scale",
                                        std::to_string(sheet.scale)};
  arguments.insert(arguments.end(), sheet.range.begin(), sheet.range.end());
  const CliResult result = RunCli(arguments, folder.Path());
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out + result.err, "");
  const std::optional<RgbImage> image = DecodePng(folder / "sheet.png");
  ASSERT_TRUE(image.has_value());
  std::vector<BdfGlyph> glyphs = ParseBdfGlyphs(ReadFileBytes(FontPath()));
  if (!sheet.range.empty()) {
    const int32_t first = std::stoi(sheet.range[1].substr(0, 4), nullptr, 16);
    const int32_t last = std::stoi(sheet.range[1].substr(5), nullptr, 16);
    glyphs.erase(std::remove_if(glyphs.begin(), glyphs.end(),
                                [&](const BdfGlyph &glyph) {
                                  return glyph.code < first || glyph.code > last;
                                }),
                 glyphs.end());
  }
  std::vector<int32_t> codes;
  for (const BdfGlyph &glyph : glyphs) {
    codes.push_back(glyph.code);
  }
  const std::map<int32_t, Place> places = sheet.places.empty() ? GridPlaces(codes) : sheet.places;
  int rows = 0;
  for (const auto &[code, place] : places) {
    rows = std::max(rows, place.row + 1);
  }
  const SheetLayout layout = LayoutOf(sheet.scale, glyphs, sheet.shiftJis);
  ASSERT_EQ(image->width, static_cast<uint32_t>(layout.Width()));
  ASSERT_EQ(image->height, layout.Height(rows));
  // What common image tools open.
  if (sheet.scale == 1) {
    EXPECT_LT(image->width, 16384u);
    EXPECT_LT(image->height, 16384u);
  }

  int mismatches = 0;
  for (uint32_t index = 0; index < glyphs.size() && mismatches < 10; ++index) {
    const BdfGlyph &glyph = glyphs[index];
    const Place place = places.at(glyph.code);
    const int64_t x = layout.CellX(place.column);
    const int64_t y = layout.CellY(place.row);
    const bool inHeader = glyph.code >= 32 && glyph.code <= 223;
    for (int row = 0; row < 12; ++row) {
      for (int column = 0; column < 12; ++column) {
        const SheetColour paper = inHeader && column >= 6 ? kSheetUnwrittenPaper : kSheetPaper;
        const RgbImage::Rgb expected = Colour(glyph.Ink(column, row) ? kSheetInk : paper);
        // Every pixel of the scale x scale block.
        for (int dy = 0; dy < sheet.scale; ++dy) {
          for (int dx = 0; dx < sheet.scale; ++dx) {
            if (!(image->At(x + layout.PixelX(column) + dx, y + layout.PixelY(row) + dy) ==
                  expected)) {
              ADD_FAILURE() << "glyph " << Hex(glyph.code) << " column " << column << " row "
                            << row;
              ++mismatches;
              dx = dy = sheet.scale;
            }
          }
        }
      }
    }
    const SheetColour frame = IsDropped(sheet, glyph.code) ? kSheetDroppedFrame : kSheetFrame;
    EXPECT_TRUE(image->At(x + layout.FrameX(), y + layout.FrameY()) == Colour(frame))
        << Hex(glyph.code);
    EXPECT_TRUE(image->At(x + layout.FrameX(), y + layout.PageLineY(1)) == Colour(kSheetPageLine))
        << Hex(glyph.code);
    EXPECT_EQ(
        ReadLabel(*image, layout, x + layout.LabelX(), y + layout.JisLabelY(), kSheetJisLabel),
        Hex(glyph.code));
    EXPECT_EQ(ReadLabel(*image, layout, x + layout.LabelX(), y + layout.SjisLabelY(),
                        kSheetShiftJisLabel),
              Hex(ShiftJisOf(glyph.code, sheet.shiftJis)));
  }
  EXPECT_EQ(mismatches, 0);
}

const SheetCase kSheetCases[] = {
    {"ShinonomeKanjiAtScale1", "%shnmk12.bdf", 1, {}, {}, {}, {}},
    {"ShinonomeHalfWidthAtScale3", "%shnm6x12r.bdf", 3, {}, {}, {}, {}},
    {"ShinonomeKanaRange", "%shnmk12.bdf", 2, {}, {}, {}, {"--range", "2421-2573"}},
    // Codes outside both grids follow in the next free column of a row of their own.
    {"OddGlyphsAtScale2",
     "@odd-glyphs.bdf",
     2,
     {0x2200, 0x2221, 0x7521},
     {{0x217F, 0x819F}, {0x2200, 0x817D}},
     {{0x10, {0, 0}},
      {0x41, {1, 1}},
      {0x42, {1, 2}},
      {0xE0, {2, 0}},
      {0x2121, {3, 0}},
      {0x217F, {4, 0}},
      {0x2200, {4, 1}},
      {0x2221, {5, 0}},
      {0x3021, {6, 0}},
      {0x7521, {7, 0}}},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Sheets, CliSheetTest, testing::ValuesIn(kSheetCases),
                         [](const testing::TestParamInfo<SheetCase> &info) {
                           return std::string(info.param.name);
                         });

TEST(CliSheetRangeTest, ARangeWithoutGlyphsWritesNothing) {
  TempFolder folder;
  const CliResult result = RunCli(
      {"sheet", TestFontPath("shnmk12.bdf"), "sheet.png", "--range", "7500-7fff"}, folder.Path());
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("no glyph with a code in 7500-7fff"), std::string::npos) << result.err;
  EXPECT_FALSE(std::filesystem::exists(folder / "sheet.png"));
}

TEST(CliDigitFontTest, EveryDigitHasItsOwnShape) {
  const std::string digits = "0123456789abcdef";
  std::set<DigitPattern> shapes;
  for (const char digit : digits) {
    EXPECT_NE(HexDigitPattern(digit), DigitPattern{}) << digit;
    shapes.insert(HexDigitPattern(digit));
  }
  EXPECT_EQ(shapes.size(), digits.size());
}

} // namespace
