// The sketch folder: its names as the Arduino IDE wants them (the folder and the .ino alike), the
// header whole, the library's layout chosen before fontrel.h, the text as written, and a driver
// for the panel. That it compiles is the library ZIP's compile test's (library_sketches_compile).
#include "sketch/SketchFolder.h"
#include "subset/SourceLiterals.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SketchFolder, TheInoAndTheHeaderInAFolderOfTheSketchsName) {
  const FolderFiles files =
      MakeSketchFolder("日本語", {250, 122, PanelLayout::Rows}, "jp", "/* the header */\n");
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].name, "Fontrel_250x122_rows/Fontrel_250x122_rows.ino");
  EXPECT_EQ(files[1].name, "Fontrel_250x122_rows/jp_font.h");
  EXPECT_EQ(files[1].bytes, "/* the header */\n");
  EXPECT_NE(files[0].bytes.find("#include \"jp_font.h\"\n"), std::string::npos);
  EXPECT_NE(files[0].bytes.find("FONTREL_SUBSET(jp)"), std::string::npos);
  // A name every Arduino IDE takes: letters, digits and '_'.
  EXPECT_EQ(SketchName({200, 200, PanelLayout::RowsLsb}), "Fontrel_200x200_rows_lsb");
}

TEST(SketchFolder, EachLayoutIsChosenBeforeTheLibraryIsIncludedWithItsDriver) {
  const struct {
    SketchPanel panel;
    const char *macro;
    const char *driver;
    const char *band;
  } cases[] = {
      {{128, 64, PanelLayout::Pages}, "FONTREL_PAGES", "SSD1306", "band_bytes[128]"},
      {{128, 32, PanelLayout::Pages}, "FONTREL_PAGES", "0xDA, 0x02", "kBands = 4"},
      {{128, 64, PanelLayout::Rows}, "FONTREL_ROWS", "ST7920", "kBands = (64 + 7) / 8"},
      {{250, 122, PanelLayout::Rows}, "FONTREL_ROWS", "SSD1680", "kBands = (122 + 7) / 8"},
      {{296, 128, PanelLayout::Rows}, "FONTREL_ROWS", "(uint8_t)(295 >> 8)", "(296 + 7) / 8"},
      {{128, 64, PanelLayout::PagesMsb}, "FONTREL_PAGES_MSB", "Serial.write", "band_bytes[128]"},
      {{200, 200, PanelLayout::RowsLsb}, "FONTREL_ROWS_LSB", "Serial.write", "(200 + 7) / 8"},
  };
  for (const auto &c : cases) {
    const std::string ino = MakeSketchFolder("A", c.panel, "jp", "")[0].bytes;
    SCOPED_TRACE(ino);
    const std::size_t layout = ino.find(std::string("#define FONTREL_LAYOUT ") + c.macro + "\n");
    ASSERT_NE(layout, std::string::npos);
    EXPECT_LT(layout, ino.find("#include <fontrel.h>"));
    EXPECT_LT(ino.find("#include <fontrel.h>"), ino.find("#include \"jp_font.h\""));
    EXPECT_NE(ino.find(c.driver), std::string::npos);
    EXPECT_NE(ino.find(c.band), std::string::npos);
    EXPECT_EQ(ino.find('@'), std::string::npos);
  }
}

// The literal gives the compiler the text as written: quotes, backslashes and newlines escaped,
// the rest as UTF-8; a digit after an escaped control character stays a digit.
TEST(SketchFolder, TheTextIsTheLiteralsText) {
  const std::string text = "温度 \"23\" \\ ｶﾀｶﾅ\n二行目\t1";
  const std::string ino = MakeSketchFolder(text, {}, "jp", "")[0].bytes;
  EXPECT_NE(ino.find("kText[] PROGMEM = \"温度 \\\"23\\\" \\\\ ｶﾀｶﾅ\\n二行目\\0111\";"),
            std::string::npos)
      << ino;
  const std::string inoName = "ino";
  const std::string textName = "text";
  CharacterPlaces fromIno;
  TextReading inoReading;
  {
    CharacterSink sink(inoName, fromIno, inoReading);
    ASSERT_TRUE(CollectSourceLiterals(ino, sink));
  }
  CharacterPlaces fromText;
  TextReading textReading;
  {
    CharacterSink sink(textName, fromText, textReading);
    ASSERT_TRUE(sink.AddText(text, 1));
  }
  std::string inoCharacters;
  std::string textCharacters;
  for (const auto &place : fromIno) {
    inoCharacters += std::to_string(place.first) + " ";
  }
  for (const auto &place : fromText) {
    textCharacters += std::to_string(place.first) + " ";
  }
  EXPECT_EQ(inoCharacters, textCharacters);
}

} // namespace
