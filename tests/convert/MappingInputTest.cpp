// The mapping render draws with, given as a written table or as the mapping text.
#include "convert/MappingInput.h"

#include <gtest/gtest.h>

namespace {

// 亜 is Shift_JIS 889f, JIS 3021.
constexpr uint16_t kA = 0x4E9C;
constexpr uint16_t kASjis = 0x889F;

TEST(MappingInput, TheMappingTextIsRead) {
  const auto table = LoadUnicodeTable({"JIS0208.TXT", "0x889F\t0x3021\t0x4E9C\t# CJK\n"});
  EXPECT_EQ((*table)[kA], kASjis);
  EXPECT_EQ((*table)[0x3042], 0);
}

// A written table is each Unicode value's Shift_JIS code, high byte first; a text one byte
// shorter is read as text, and maps nothing.
TEST(MappingInput, AWrittenTableIsTakenByItsSize) {
  std::string bytes(kUnicodeTableFileSize, '\0');
  bytes[2 * kA] = static_cast<char>(kASjis >> 8);
  bytes[2 * kA + 1] = static_cast<char>(kASjis & 0xFF);
  const auto table = LoadUnicodeTable({"table.bin", bytes});
  EXPECT_EQ((*table)[kA], kASjis);
  EXPECT_EQ((*table)[kA + 1], 0);
  const auto shorter =
      LoadUnicodeTable({"table.bin", std::string_view(bytes).substr(0, bytes.size() - 1)});
  EXPECT_EQ((*shorter)[kA], 0);
}

} // namespace
