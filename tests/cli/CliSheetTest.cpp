// sheet draws every glyph from its column bytes: decoded back, each glyph's pixels must be the
// font's bitmap, labelled with its codes, framed red when neither output holds it.
#include "cli/BdfText.h"
#include "cli/CliRunner.h"
#include "cli/DigitFont.h"
#include "cli/PngDecode.h"
#include "cli/SheetLayout.h"
#include "cli/SheetPalette.h"
#include "cli/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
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

struct SheetCase {
  const char *name;
  std::string font; // "%name" a real font, "@name" test data
  int scale;
  std::set<int32_t> dropped;           // codes in neither output
  std::map<int32_t, int32_t> shiftJis; // Shift_JIS of codes the standard rule does not cover
};

void PrintTo(const SheetCase &value, std::ostream *out) { *out << value.name; }

class CliSheetTest : public testing::TestWithParam<SheetCase> {
protected:
  std::string FontPath() const {
    const std::string &font = GetParam().font;
    return font[0] == '%' ? TestFontPath(font.substr(1)) : CliDataPath(font.substr(1));
  }

  // The layout has one free size, the label width; find one that gives the image's width (labels
  // shorter than the frame all give the same).
  static SheetLayout LayoutOf(const RgbImage &image, int scale) {
    SheetLayout layout;
    layout.scale = scale;
    for (layout.labelDigits = 1; layout.labelDigits <= 8; ++layout.labelDigits) {
      if (static_cast<uint32_t>(layout.Width()) == image.width) {
        return layout;
      }
    }
    ADD_FAILURE() << "no layout is " << image.width << " pixels wide";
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
  const CliResult result = RunCli(
      {"sheet", FontPath(), "sheet.png", "--scale", std::to_string(sheet.scale)}, folder.Path());
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out + result.err, "");
  const std::optional<RgbImage> image = DecodePng(folder / "sheet.png");
  ASSERT_TRUE(image.has_value());
  const std::vector<BdfGlyph> glyphs = ParseBdfGlyphs(ReadFileBytes(FontPath()));
  const SheetLayout layout = LayoutOf(*image, sheet.scale);
  ASSERT_EQ(image->height, layout.Height(static_cast<uint32_t>(glyphs.size())));

  int mismatches = 0;
  for (uint32_t index = 0; index < glyphs.size() && mismatches < 10; ++index) {
    const BdfGlyph &glyph = glyphs[index];
    const int64_t x = layout.CellX(index);
    const int64_t y = layout.CellY(index);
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
    {"ShinonomeKanjiAtScale1", "%shnmk12.bdf", 1, {}, {}},
    {"ShinonomeHalfWidthAtScale3", "%shnm6x12r.bdf", 3, {}, {}},
    {"OddGlyphsAtScale2",
     "@odd-glyphs.bdf",
     2,
     {0x2200, 0x2221, 0x7521},
     {{0x217F, 0x819F}, {0x2200, 0x817D}}},
};

INSTANTIATE_TEST_SUITE_P(Sheets, CliSheetTest, testing::ValuesIn(kSheetCases),
                         [](const testing::TestParamInfo<SheetCase> &info) {
                           return std::string(info.param.name);
                         });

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
