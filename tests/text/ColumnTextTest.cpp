#include "text/ColumnText.h"

#include <gtest/gtest.h>

namespace {

// The second column is wrapped at the last blank that keeps a line within the width, its further
// lines indented to the column; a line with no blank within the room is left whole.
TEST(ColumnText, SecondColumnWrappedAtBlanksWithinTheWidth) {
  const std::string text = TwoColumnText(
      {{"-a", "one two three four"}, {"--long X", "fits"}, {"-b", "averyveryverylongword end"}},
      24);
  EXPECT_EQ(text, "  -a         one two\n"
                  "             three four\n"
                  "  --long X   fits\n"
                  "  -b         averyveryverylongword end\n");
}

} // namespace
