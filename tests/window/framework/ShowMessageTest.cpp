// The framework's message box: formatted text, cut at 511 characters, in an ownerless
// information box with its fixed caption.

#include "window/framework/ShowMessage.h"
#include "platform/TestSeam.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Switches on the recording of message boxes before each test and resets it afterwards, so that
// the owner, text, caption and type passed on by ShowMessage can be compared.
class ShowMessageTest : public testing::Test {
protected:
  void SetUp() override { testseam::RecordMessageBoxes(); }
  void TearDown() override { testseam::Reset(); }
};

TEST_F(ShowMessageTest, ShowsTheFormattedTextInAnOwnerlessInformationBox) {
  ShowMessage("%d glyphs read from %s.", 6879, "shnmk12.bdf");
  // A fatal check, because the next line takes the first element.
  ASSERT_EQ(testseam::MessageBoxes().size(), 1u);
  const auto &box = testseam::MessageBoxes()[0];
  EXPECT_EQ(box.owner, nullptr);
  EXPECT_EQ(box.text, "6879 glyphs read from shnmk12.bdf.");
  EXPECT_EQ(box.caption, "デバッグ情報");
  EXPECT_EQ(box.type, MB_ICONINFORMATION);
}

TEST_F(ShowMessageTest, CutsALongTextAt511Characters) {
  std::string text;
  // Repeating digits make a skipped or shifted character visible, and 2000 of them go well past
  // the limit.
  for (int i = 0; text.size() < 2000; ++i) {
    text += std::to_string(i % 10);
  }
  ShowMessage("%s", text.c_str());
  ASSERT_EQ(testseam::MessageBoxes().size(), 1u);
  EXPECT_EQ(testseam::MessageBoxes()[0].text, text.substr(0, 511));
}

} // namespace
