// The library's figures on the simulated 16 MHz ATmega328P: cycles per full-width glyph from a
// subset (text and glyph calls, lit and darkened, at each offset within a byte, in pages and in
// rows; runs to a callback that does nothing) and from the classic binary through the read
// callback, and from a storage image through the read callback; the stack a call takes; its flash
// (avr-size) and static RAM.
#include "avr/harness/ImageStorage.h"
#include "avr/harness/SimulatedChip.h"

extern "C" {
#include "BenchScenes.h"
#include "avr/BoxScenes.h"
#include "avr/ImageScenes.h"
#include "avr/Scenes.h"
}

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

// The symbols of the kinds given (T, t: functions; the rest: data) the objects define.
std::set<std::string> DefinedSymbols(const std::string &objects, const std::string &kinds) {
  std::set<std::string> names;
  std::istringstream lines(
      CommandOutput(std::string(FONTREL_AVR_NM) + " --defined-only " + objects));
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string address, kind, name;
    if (fields >> address >> kind >> name && kinds.find(kind) != std::string::npos) {
      names.insert(name);
    }
  }
  return names;
}

// Those of the library's objects.
std::set<std::string> LibrarySymbols(const std::string &kinds) {
  return DefinedSymbols(FONTREL_AVR_OBJECTS, kinds);
}

// Those of one of the library's objects.
std::set<std::string> ObjectSymbols(const std::string &object, const std::string &kinds) {
  return DefinedSymbols(std::string(FONTREL_AVR_BENCH_DIR) + "/" + object, kinds);
}

// The bytes of the library's symbols linked into a program: of the kinds given (functions in
// flash: T and t; data in RAM: D, d, B and b).
long LinkedBytes(const char *elf, const std::set<std::string> &symbols, const std::string &kinds) {
  std::istringstream lines(CommandOutput(std::string(FONTREL_AVR_NM) + " --print-size " + elf));
  std::string line;
  long bytes = 0;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string address, size, kind, name;
    if (fields >> address >> size >> kind >> name && kinds.find(kind) != std::string::npos &&
        symbols.count(name)) {
      bytes += std::stol(size, nullptr, 16);
    }
  }
  return bytes;
}

} // namespace

// One layout's figures from its benchmark program.
void PrintLayout(const char *layout, const char *offsets) {
  const SimulatedChip chip(std::string(FONTREL_AVR_BENCH_DIR) + "/bench-" + layout + ".elf",
                           SimulatedChip::kAtmega328p,
                           {std::string("fontrel_subset_draw_utf8_") + layout,
                            std::string("fontrel_subset_find_") + layout,
                            std::string("fontrel_subset_runs_utf8_") + layout,
                            std::string("fontrel_subset_box_utf8_") + layout});
  if (!chip.Error().empty()) {
    std::fprintf(stderr, "AvrBench: %s\n", chip.Error().c_str());
    std::exit(1);
  }
  const double base = static_cast<double>(chip.SceneAt(0).cycles);
  const struct {
    int kind;
    const char *what;
  } kinds[] = {
      {BENCH_TEXT_LIT, "UTF-8 text, lit"},          {BENCH_TEXT_DARK, "UTF-8 text, darkened"},
      {BENCH_GLYPHS_LIT, "glyph calls, lit"},       {BENCH_GLYPHS_DARK, "glyph calls, darkened"},
      {BENCH_RUNS, "runs of text, empty callback"}, {BENCH_CLIPPED, "UTF-8 text cut at the edges"},
      {BENCH_MID_TEXT, "16x16 UTF-8 text, lit"},    {BENCH_TALL_TEXT, "24x24 UTF-8 text, lit"},
  };
  std::printf("%s: cycles per glyph (12x12 unless said) at %s 0 to 7, and stack a call takes\n",
              layout, offsets);
  for (const auto &kind : kinds) {
    std::printf("  %-30s", kind.what);
    int stack = 0;
    for (int offset = 0; offset < BENCH_OFFSETS; ++offset) {
      const SimulatedChip::Scene &scene = chip.SceneAt(BENCH_SCENE(kind.kind, offset));
      std::printf(" %6.0f", (static_cast<double>(scene.cycles) - base) / BENCH_GLYPHS);
      stack = std::max(stack, scene.callStackBytes);
    }
    std::printf("   %3d bytes\n", stack);
  }
  // The box: the message broken into lines, against the same glyphs at the same places drawn as
  // text with newlines by hand.
  const auto perBoxGlyph = [&](int kind, int offset) {
    return (static_cast<double>(chip.SceneAt(BENCH_SCENE(kind, offset)).cycles) - base) /
           BOX_MESSAGE_GLYPHS;
  };
  int boxStack = 0;
  int linesStack = 0;
  std::printf("  %-30s", "box, broken into lines");
  for (int offset = 0; offset < BENCH_OFFSETS; ++offset) {
    std::printf(" %6.0f", perBoxGlyph(BENCH_BOX_TEXT, offset));
    boxStack = std::max(boxStack, chip.SceneAt(BENCH_SCENE(BENCH_BOX_TEXT, offset)).callStackBytes);
    linesStack =
        std::max(linesStack, chip.SceneAt(BENCH_SCENE(BENCH_BOX_LINES, offset)).callStackBytes);
  }
  std::printf("   %3d bytes\n  %-30s", boxStack, "the same with newlines by hand");
  for (int offset = 0; offset < BENCH_OFFSETS; ++offset) {
    std::printf(" %6.0f", perBoxGlyph(BENCH_BOX_LINES, offset));
  }
  std::printf("   %3d bytes\n  %-30s", linesStack, "box / newlines");
  for (int offset = 0; offset < BENCH_OFFSETS; ++offset) {
    std::printf(" %6.3f",
                perBoxGlyph(BENCH_BOX_TEXT, offset) / perBoxGlyph(BENCH_BOX_LINES, offset));
  }
  std::printf("   %+3d bytes\n\n", boxStack - linesStack);
}

// The image scenes' figures: 12-dot glyphs from a storage image through the read callback, its
// own cycles (the transfer) taken off; reads and bytes a glyph; the stack of a text call.
void PrintImages(const char *layout) {
  const SimulatedChip::Storage storage = {ImageScenesStorage(layout), "read_storage"};
  const SimulatedChip chip(std::string(FONTREL_AVR_SCENES_DIR) + "/" +
                               (std::string(layout) == "pages" ? "images" : "images-rows") + ".elf",
                           SimulatedChip::kAtmega328p,
                           {std::string("fontrel_image_draw_utf8_") + layout,
                            std::string("fontrel_image_find_") + layout},
                           &storage);
  if (!chip.Error().empty()) {
    std::fprintf(stderr, "AvrBench: %s\n", chip.Error().c_str());
    std::exit(1);
  }
  const double base = static_cast<double>(chip.SceneAt(IMAGE_EMPTY).cycles);
  std::printf("%s, storage image through the read callback: cycles per 12x12 glyph without the "
              "callback's own, reads, bytes read\n",
              layout);
  const struct {
    uint8_t scene;
    const char *what;
  } scenes[] = {{IMAGE_BENCH_Y0, "UTF-8 text, y = 0"},
                {IMAGE_BENCH_Y3, "UTF-8 text, y = 3"},
                {IMAGE_GLYPHS_Y0, "glyph calls, y = 0"},
                {IMAGE_KANA, "kana text, one block, y = 8"},
                {IMAGE_KANA_CACHED, "the same with a cache"}};
  for (const auto &measured : scenes) {
    const SimulatedChip::Scene &scene = chip.SceneAt(measured.scene);
    const double glyphs = SCENE_BENCH_GLYPHS;
    std::printf("  %-30s %6.0f %6.1f %6.1f  (callback %.0f)\n", measured.what,
                (static_cast<double>(scene.cycles - scene.readerCycles) - base) / glyphs,
                scene.storageReads / glyphs, scene.storageBytes / glyphs,
                static_cast<double>(scene.readerCycles) / glyphs);
  }
  std::printf("  stack, callback included: a text call %d bytes at 12 dots, %d at 16; "
              "fontrel_image_find %d\n\n",
              chip.SceneAt(IMAGE_TEXT_12).callStackBytes,
              chip.SceneAt(IMAGE_TEXT_16).callStackBytes,
              chip.SceneAt(IMAGE_GLYPHS_Y0).callStackBytes);
}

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
  PrintLayout("pages", "y");
  PrintLayout("rows", "x");
  PrintImages("pages");
  PrintImages("rows");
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
  long text = 0;
  std::sscanf(size.c_str(), "%ld", &text);
  const std::set<std::string> functions = LibrarySymbols("Tt");
  // Constants (r) are copied into RAM on the AVR, with the data.
  const std::set<std::string> inRam = LibrarySymbols("rRdDbB");
  std::printf("flash, bytes\n");
  std::printf("  the whole library (avr-size of its objects)         %6ld\n", text);
  std::printf("  linked into a program drawing subset text, pages    %6ld\n",
              LinkedBytes(FONTREL_AVR_BENCH_DIR "/subset-only-pages.elf", functions, "Tt"));
  std::printf("  linked into a program drawing subset text, rows     %6ld\n",
              LinkedBytes(FONTREL_AVR_BENCH_DIR "/subset-only-rows.elf", functions, "Tt"));
  std::printf("  linked into the test program (subset and classic)   %6ld\n",
              LinkedBytes(FONTREL_AVR_SCENES_ELF, functions, "Tt"));
  std::printf("  linked into the storage image scenes, pages         %6ld\n\n",
              LinkedBytes(FONTREL_AVR_SCENES_DIR "/images.elf", functions, "Tt"));
  // A program drawing text broken into lines in a box: the library's functions, and of them and
  // of the tables those of the line breaking (fontrel_break.c, fontrel_break_table.c).
  std::set<std::string> breaking = ObjectSymbols("fontrel_break.o", "Tt");
  const std::set<std::string> breakingTable = ObjectSymbols("fontrel_break_table.o", "Tt");
  breaking.insert(breakingTable.begin(), breakingTable.end());
  const std::set<std::string> tables = ObjectSymbols("fontrel_break_table.o", "rR");
  for (const char *layout : {"pages", "rows"}) {
    const std::string elf = std::string(FONTREL_AVR_BENCH_DIR) + "/box-only-" + layout + ".elf";
    std::printf("  linked into a program drawing box text, %-5s       %6ld\n", layout,
                LinkedBytes(elf.c_str(), functions, "Tt"));
    std::printf("    of it the line breaking's code                   %6ld\n",
                LinkedBytes(elf.c_str(), breaking, "Tt"));
    std::printf("    and its rules table (not counted above)          %6ld\n",
                LinkedBytes(elf.c_str(), tables, "Tt"));
  }
  std::printf("\n");
  std::printf("static RAM, bytes (data + bss, constants with the data)\n");
  std::printf("  linked into a program drawing subset text, pages    %6ld\n",
              LinkedBytes(FONTREL_AVR_BENCH_DIR "/subset-only-pages.elf", inRam, "DdBb"));
  std::printf("  linked into the test program (subset and classic)   %6ld\n",
              LinkedBytes(FONTREL_AVR_SCENES_ELF, inRam, "DdBb"));
  std::printf("  linked into a program drawing box text, pages       %6ld\n",
              LinkedBytes(FONTREL_AVR_BENCH_DIR "/box-only-pages.elf", inRam, "DdBb"));
  return 0;
}
