// The library's figures on the simulated 16 MHz ATmega328P: cycles per full-width glyph from a
// subset (text and glyph calls, at a page-aligned and an unaligned y) and from the classic binary
// through the read callback; its flash (avr-size) and static RAM.
#include "avr/harness/SimulatedChip.h"

extern "C" {
#include "avr/Scenes.h"
}

#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string CommandOutput(const std::string &command) {
  std::unique_ptr<FILE, int (*)(FILE *)> pipe(popen(command.c_str(), "r"), pclose);
  std::string out;
  char buffer[4096];
  for (std::size_t n; pipe && (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) {
    out.append(buffer, n);
  }
  return out;
}

// The functions the library's objects define.
std::set<std::string> LibraryFunctions() {
  std::set<std::string> names;
  std::istringstream lines(
      CommandOutput(std::string(FONTREL_AVR_NM) + " --defined-only " + FONTREL_AVR_OBJECTS));
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string address, kind, name;
    if (fields >> address >> kind >> name && (kind == "T" || kind == "t")) {
      names.insert(name);
    }
  }
  return names;
}

// The bytes of the library's functions linked into a program.
long LinkedBytes(const char *elf, const std::set<std::string> &functions) {
  std::istringstream lines(CommandOutput(std::string(FONTREL_AVR_NM) + " --print-size " + elf));
  std::string line;
  long bytes = 0;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string address, size, kind, name;
    if (fields >> address >> size >> kind >> name && functions.count(name)) {
      bytes += std::stol(size, nullptr, 16);
    }
  }
  return bytes;
}

} // namespace

int main() {
  const SimulatedChip chip(FONTREL_AVR_SCENES_ELF);
  if (!chip.Error().empty()) {
    std::fprintf(stderr, "AvrBench: %s\n", chip.Error().c_str());
    return 1;
  }
  // The empty scene is the call and the markers, which every other scene pays too.
  const double base = static_cast<double>(chip.SceneAt(SCENE_EMPTY).cycles);
  const auto perGlyph = [&](uint8_t scene) {
    return (static_cast<double>(chip.SceneAt(scene).cycles) - base) / SCENE_BENCH_GLYPHS;
  };
  std::printf("Simulated ATmega328P at 16 MHz, library built with avr-gcc -Os\n\n");
  std::printf("cycles per 12x12 glyph                                 y = 0     y = 3\n");
  std::printf("  subset, UTF-8 text (decode, lookup, draw)           %6.0f    %6.0f\n",
              perGlyph(SCENE_BENCH_SUBSET_Y0), perGlyph(SCENE_BENCH_SUBSET_Y3));
  std::printf("  subset, glyph calls (lookup, draw)                  %6.0f    %6.0f\n",
              perGlyph(SCENE_BENCH_GLYPHS_Y0), perGlyph(SCENE_BENCH_GLYPHS_Y3));
  std::printf("  classic binary via read callback, Shift_JIS text    %6.0f    %6.0f\n",
              perGlyph(SCENE_BENCH_CLASSIC_Y0), perGlyph(SCENE_BENCH_CLASSIC_Y3));
  std::printf("  (one glyph at 16 MHz: %.1f us for the slowest above)\n\n",
              perGlyph(SCENE_BENCH_CLASSIC_Y3) / 16.0);

  const std::string size =
      CommandOutput(std::string(FONTREL_AVR_SIZE) + " -t " + FONTREL_AVR_OBJECTS + " | tail -n 1");
  long text = 0, data = 0, bss = 0;
  std::sscanf(size.c_str(), "%ld %ld %ld", &text, &data, &bss);
  const std::set<std::string> functions = LibraryFunctions();
  std::printf("flash, bytes\n");
  std::printf("  the whole library (avr-size of its objects)         %6ld\n", text);
  std::printf("  linked into a program drawing subset text           %6ld\n",
              LinkedBytes(FONTREL_AVR_SUBSET_ONLY, functions));
  std::printf("  linked into the test program (subset and classic)   %6ld\n\n",
              LinkedBytes(FONTREL_AVR_SCENES_ELF, functions));
  std::printf("static RAM, bytes (data + bss)                        %6ld\n", data + bss);
  return 0;
}
