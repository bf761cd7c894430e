// The conversions on the real Shinonome fonts: reading the full-width font, the two font writers,
// and the Unicode table from a mapping text of the whole JIS X 0208 grid.
#include "codes/JisToSjis.h"
#include "codes/UnicodeTable.h"
#include "font/MultiByteBinary.h"
#include "font/SingleByteHeader.h"
#include "font/WindowBdfReader.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// Each benchmark opens, loads or builds its input before the timed loop, so the loop measures only
// the conversion, and a failed setup ends the run through SkipWithError. The readers go over one
// open file again and again, while the writers send their output to /dev/null, which keeps disk
// speed out of the figures. FilePtr closes the handles on every return path and never calls its
// deleter on a null pointer.
struct FileCloser {
  void operator()(std::FILE *file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

std::string FontPath(const char *name) { return std::string(FONTREL_TEST_FONT_DIR) + "/" + name; }

// Seeks to the end to get the length, then leaves the file at its start, whatever its position was
// before.
long FileSize(std::FILE *file) {
  std::fseek(file, 0, SEEK_END);
  const long size = std::ftell(file);
  std::rewind(file);
  return size;
}

bool LoadFont(const char *name, GlyphSet &glyphs) {
  const FilePtr file(std::fopen(FontPath(name).c_str(), "r"));
  // The null test comes first, so ReadWindowBdf only ever gets an open file.
  return file && ReadWindowBdf(file.get(), glyphs).Succeeded();
}

void ReadFullWidthFont(benchmark::State &state) {
  const FilePtr file(std::fopen(FontPath("shnmk12.bdf").c_str(), "r"));
  if (!file) {
    state.SkipWithError("shnmk12.bdf is missing");
    return;
  }
  const long size = FileSize(file.get());
  GlyphSet glyphs;
  for (auto _ : state) {
    // Reading moves the file position, so without this a second iteration would start where the
    // first stopped.
    std::rewind(file.get());
    benchmark::DoNotOptimize(ReadWindowBdf(file.get(), glyphs));
  }
  state.SetBytesProcessed(state.iterations() * size);
  state.counters["glyphs"] = glyphs.Count();
}
BENCHMARK(ReadFullWidthFont);

void WriteMultiByteFile(benchmark::State &state) {
  GlyphSet glyphs;
  const FilePtr out(std::fopen("/dev/null", "wb"));
  if (!LoadFont("shnmk12.bdf", glyphs) || !out) {
    state.SkipWithError("shnmk12.bdf or /dev/null cannot be opened");
    return;
  }
  for (auto _ : state) {
    WriteMultiByteBinary(glyphs, out.get());
  }
  // /dev/null keeps no length to measure, so the throughput comes from the constant size of the
  // binary.
  state.SetBytesProcessed(state.iterations() * static_cast<long>(kMultiByteFileSize));
}
BENCHMARK(WriteMultiByteFile);

void WriteSingleByteFile(benchmark::State &state) {
  GlyphSet glyphs;
  const FilePtr out(std::fopen("/dev/null", "w"));
  if (!LoadFont("shnm6x12r.bdf", glyphs) || !out) {
    state.SkipWithError("shnm6x12r.bdf or /dev/null cannot be opened");
    return;
  }
  for (auto _ : state) {
    WriteSingleByteHeader(glyphs, out.get());
  }
}
BENCHMARK(WriteSingleByteFile);

// The mapping text in its published form for every code of the 94 x 94 grid, with made-up
// Unicode values.
FilePtr MappingText() {
  FilePtr file(std::tmpfile());
  std::fputs("#\tShift_JIS\tJIS X 0208\tUnicode\n", file.get());
  // Counts up once per code: 94 x 94 = 8836 values, 0x4E00 to 0x7083, all distinct and four hex
  // digits long.
  int32_t unicode = 0x4E00;
  for (int32_t row = 0x21; row <= 0x7E; ++row) {
    for (int32_t cell = 0x21; cell <= 0x7E; ++cell) {
      // Row 0x30 and cell 0x21 give 0x3021.
      const int32_t jis = row << 8 | cell;
      std::fprintf(file.get(), "0x%04X\t0x%04X\t0x%04X\t# CJK UNIFIED IDEOGRAPH\n", JisToSjis(jis),
                   jis, unicode++);
    }
  }
  return file;
}

void BuildUnicodeTable(benchmark::State &state) {
  const FilePtr text = MappingText();
  const FilePtr out(std::fopen("/dev/null", "wb"));
  if (!text || !out) {
    state.SkipWithError("no temporary file or /dev/null");
    return;
  }
  const long size = FileSize(text.get());
  const auto table = std::make_unique<UnicodeTable>();
  for (auto _ : state) {
    // C also requires a repositioning between writing a stream and reading it back.
    std::rewind(text.get());
    ReadUnicodeTable(text.get(), *table);
    WriteUnicodeTable(*table, out.get());
  }
  state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BuildUnicodeTable);

} // namespace
