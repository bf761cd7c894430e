// Whole fontrel-cli runs, as a firmware build starts them: process start, reading, writing.
#include "codes/JisX0208Mapping.h"
#include "codes/Utf8Of.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char **environ;

namespace {

const std::string kFontDir = FONTREL_TEST_FONT_DIR;

// Runs fontrel-cli with the arguments; false when it does not exit 0.
bool RunCli(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), FONTREL_CLI_PATH);
  std::vector<char *> argv;
  for (std::string &argument : arguments) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
    return false;
  }
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A PNG's width and height, from its header chunk.
std::pair<uint32_t, uint32_t> PngSize(const std::string &path) {
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), {});
  const auto word = [&bytes](std::size_t at) {
    uint32_t value = 0;
    for (std::size_t i = at; i < at + 4 && i < bytes.size(); ++i) {
      value = value << 8 | static_cast<uint8_t>(bytes[i]);
    }
    return value;
  };
  return {word(16), word(20)};
}

// The contact sheet of the whole Shinonome 12-dot font at scale 1. Goal: 0.3 s, and both sides
// under the 16,384 pixels common image tools open.
void SheetOfWholeKanjiFont(benchmark::State &state) {
  char folder[] = "/tmp/fontrel-bench-XXXXXX";
  if (mkdtemp(folder) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string sheet = std::string(folder) + "/sheet.png";
  for (auto _ : state) {
    if (!RunCli({"sheet", kFontDir + "/shnmk12.bdf", sheet, "--scale", "1"})) {
      state.SkipWithError("fontrel-cli sheet failed");
      break;
    }
  }
  const auto [width, height] = PngSize(sheet);
  state.counters["width"] = width;
  state.counters["height"] = height;
  std::remove(sheet.c_str());
  rmdir(folder);
}
BENCHMARK(SheetOfWholeKanjiFont)->Unit(benchmark::kMillisecond)->UseRealTime();

// The characters of JIS X 0208 with ASCII and half-width katakana, as a text file for --chars: what
// a Japanese user's storage image holds.
std::string JapaneseCharacters() {
  std::string text;
  for (uint32_t c = 0x21; c <= 0x7E; ++c) {
    text += Utf8Of(c);
  }
  for (uint32_t c = 0xFF61; c <= 0xFF9F; ++c) {
    text += Utf8Of(c);
  }
  for (int32_t row = 0x21; row <= 0x7E; ++row) {
    for (int32_t cell = 0x21; cell <= 0x7E; ++cell) {
      const uint32_t c = UnicodeOfJisX0208(row << 8 | cell);
      // Noto Sans CJK JP has every one but ≒.
      text += c != 0 && c != 0x2252 ? Utf8Of(c) : "";
    }
  }
  return text;
}

// Those characters from Noto Sans CJK JP (an OpenType collection of 16-20 MB), drawn at the pixel
// size given, into a storage image. Goal at 16 pixels: 1.0 s.
void ImageOfNotoSansCjkJp(benchmark::State &state) {
  char folder[] = "/tmp/fontrel-bench-XXXXXX";
  if (mkdtemp(folder) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string chars = std::string(folder) + "/chars.txt";
  const std::string image = std::string(folder) + "/noto.img";
  std::ofstream(chars) << JapaneseCharacters();
  const std::string size = std::to_string(state.range(0));
  for (auto _ : state) {
    if (!RunCli({"image", "--font", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                 "--face", "0", "--size", size, "--chars", chars, image})) {
      state.SkipWithError("fontrel-cli image failed");
      break;
    }
  }
  std::remove(chars.c_str());
  std::remove(image.c_str());
  rmdir(folder);
}
BENCHMARK(ImageOfNotoSansCjkJp)
    ->Arg(12)
    ->Arg(16)
    ->Arg(24)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
