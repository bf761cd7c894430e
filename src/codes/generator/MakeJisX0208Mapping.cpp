// Writes the JIS X 0208 <-> Unicode mapping as C++ source, asking the C library's SHIFT_JIS
// converter for every code of the 94 x 94 grid. Run at build time: the mapping text the table
// command reads is not something a build can fetch, and the C library carries the same mapping.
#include "codes/JisToSjis.h"

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// The Unicode value of one Shift_JIS double-byte code, or 0 when the converter has none.
uint16_t UnicodeOf(iconv_t converter, int32_t sjis) {
  char in[2] = {static_cast<char>(sjis >> 8), static_cast<char>(sjis & 0xFF)};
  unsigned char out[8];
  char *inPointer = in;
  char *outPointer = reinterpret_cast<char *>(out);
  std::size_t inLeft = sizeof in;
  std::size_t outLeft = sizeof out;
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) ==
          static_cast<std::size_t>(-1) ||
      sizeof out - outLeft != 2) {
    return 0;
  }
  return static_cast<uint16_t>(out[0] << 8 | out[1]);
}

void WriteArray(std::FILE *out, const char *declaration, const std::vector<uint16_t> &values) {
  std::fprintf(out, "%s = {", declaration);
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::fprintf(out, "%s0x%04X,", i % 12 == 0 ? "\n    " : " ", values[i]);
  }
  std::fprintf(out, "\n};\n\n");
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT.cpp\n", argv[0]);
    return 2;
  }
  const iconv_t converter = iconv_open("UTF-16BE", "SHIFT_JIS");
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    std::perror("iconv_open UTF-16BE from SHIFT_JIS");
    return 1;
  }
  std::vector<uint16_t> unicodeOfJis;
  std::vector<std::pair<uint16_t, uint16_t>> jisOfUnicode;
  for (int32_t row = 0x21; row <= 0x7E; ++row) {
    for (int32_t cell = 0x21; cell <= 0x7E; ++cell) {
      const int32_t jis = row << 8 | cell;
      const uint16_t unicode = UnicodeOf(converter, JisToSjis(jis));
      unicodeOfJis.push_back(unicode);
      if (unicode != 0) {
        jisOfUnicode.emplace_back(unicode, static_cast<uint16_t>(jis));
      }
    }
  }
  iconv_close(converter);
  // The mapping has 6879 characters; fewer means the converter is not the one expected.
  if (jisOfUnicode.size() != 6879) {
    std::fprintf(stderr, "SHIFT_JIS converter gave %zu JIS X 0208 characters, not 6879\n",
                 jisOfUnicode.size());
    return 1;
  }
  std::sort(jisOfUnicode.begin(), jisOfUnicode.end());
  std::vector<uint16_t> sortedUnicode;
  std::vector<uint16_t> sortedJis;
  for (const auto &[unicode, jis] : jisOfUnicode) {
    sortedUnicode.push_back(unicode);
    sortedJis.push_back(jis);
  }

  std::FILE *out = std::fopen(argv[1], "w");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(out, "// Made at build time from the C library's SHIFT_JIS converter.\n"
                    "#include \"codes/JisX0208MappingData.h\"\n\n");
  WriteArray(out, "const uint16_t kUnicodeOfJisX0208[kJisX0208GridSize]", unicodeOfJis);
  WriteArray(out, "const uint16_t kUnicodeInOrder[kJisX0208Characters]", sortedUnicode);
  WriteArray(out, "const uint16_t kJisX0208OfUnicodeInOrder[kJisX0208Characters]", sortedJis);
  if (std::fclose(out) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
