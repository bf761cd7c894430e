// The front door's products as values: what a call is given and what it gives back, without a
// file or a line printed.
#include "convert/ClassicOutputs.h"
#include "convert/MessageLine.h"
#include "convert/TextOutputs.h"
#include "support/BdfText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<OpenedFont> Opened(const std::string &name, const std::string &bytes,
                                   Messages &messages) {
  auto font = std::make_unique<OpenedFont>();
  OpenFont({name, bytes}, {}, *font, messages);
  return font;
}

// A refusal comes as a value: its kind, input, line, identifier and arguments, its English text
// made from them, and the command line's line with its advice.
TEST(FrontDoor, ARefusedFontSaysWhyAsValues) {
  const std::string bytes = "STARTFONT 2.1\nCHARSET_REGISTRY \"ISO10646\"\nSTARTCHAR uni4E9C\n"
                            "ENCODING 20124\nBBX 12 12 0 -2\nBITMAP\nZZ\n";
  Messages messages;
  const auto font = Opened("cut.bdf", bytes, messages);
  ASSERT_EQ(messages.size(), 1u);
  const Message &refusal = messages[0];
  EXPECT_EQ(refusal.kind, MessageKind::Error);
  EXPECT_EQ(refusal.input, "cut.bdf");
  EXPECT_EQ(refusal.line, 7u);
  EXPECT_STREQ(refusal.wording.Id(), "glyph-row-not-hex");
  EXPECT_EQ(refusal.wording.arguments, std::vector<std::string>{"uni4E9C"});
  EXPECT_EQ(MessageLine(refusal),
            "fontrel-cli: cut.bdf:7: glyph uni4E9C has a bitmap row that is not hexadecimal");
}

TEST(FrontDoor, TheCommandLinesAdviceStaysOutOfTheText) {
  Messages messages;
  Opened("fonts.zip", std::string("PK\3\4\0\0\0\0", 8), messages);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0].wording.text, "is a ZIP archive, not a BDF font");
  EXPECT_EQ(
      MessageLine(messages[0]),
      "fontrel-cli: fonts.zip: is a ZIP archive, not a BDF font; take the font out of it first");
}

// A subset made from fonts read once: its header, and the characters without a glyph with where
// each was first seen, said after the file.
TEST(FrontDoor, SubsetGivesItsFileAndWhatIsMissing) {
  Messages messages;
  const auto kanji = Opened("shnmk12.bdf", ReadFileBytes(TestFontPath("shnmk12.bdf")), messages);
  const std::string sketch = "// ☃ in a comment\nconst char *s = \"亜☃\";\n";
  const Product product =
      MakeSubset({&kanji->font.glyphs}, {{"s.ino", sketch}}, {"jp.h", "jp", PanelLayout::Pages});
  EXPECT_FALSE(product.ok);
  ASSERT_EQ(product.files.size(), 1u);
  EXPECT_EQ(product.files[0].name, "jp.h");
  ASSERT_EQ(product.missing.size(), 1u);
  EXPECT_EQ(product.missing[0].code, 0x2603u);
  EXPECT_EQ(product.missing[0].where, "s.ino:2");
  const Messages missing = MissingMessages(product.missing);
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(MessageLine(missing[0]), "fontrel-cli: s.ino:2: no glyph in the fonts for U+2603 ☃");
}

TEST(FrontDoor, StrictMakesNothingAndSaysSo) {
  Messages messages;
  const auto kanji = Opened("shnmk12.bdf", ReadFileBytes(TestFontPath("shnmk12.bdf")), messages);
  const Product header = MakeClassicHeader(*kanji, {"font.h", true, ""});
  EXPECT_FALSE(header.ok);
  EXPECT_TRUE(header.files.empty());
  ASSERT_FALSE(header.messages.empty());
  EXPECT_EQ(header.messages.front().kind, MessageKind::Warning);
  EXPECT_STREQ(header.messages.back().wording.Id(), "strict-not-written");
  EXPECT_EQ(header.messages.back().input, "font.h");
}

TEST(FrontDoor, APanelTheChipCannotHaveIsRefused) {
  const struct {
    PanelOptions panel;
    const char *id;
  } cases[] = {
      {{128, 0, 0, 0, std::nullopt}, "panel-size"},
      {{0, 64, 0, 0, std::nullopt}, "panel-size"},
      {{4097, 64, 0, 0, std::nullopt}, "panel-size"},
      {{128, 64, 40000, 0, std::nullopt}, "panel-position"},
  };
  for (const auto &c : cases) {
    RenderedPanel panel;
    const Product drawn = DrawText({}, nullptr, "A", c.panel, panel);
    EXPECT_FALSE(drawn.ok);
    ASSERT_EQ(drawn.messages.size(), 1u);
    EXPECT_STREQ(drawn.messages[0].wording.Id(), c.id);
  }
}

} // namespace
