// The library on the simulated ATmega328P, built at -Os (its hand-written loops) and at -O0 (its C
// loops), and on the ATtiny85 (no mul: its C loops), draws, byte for byte, what it draws on the
// host; on the ATmega2560, from a subset past 64 KB of flash, what `render` draws; from storage
// images in external storage, what the host and `render` draw.
#include "avr/harness/ImageStorage.h"
#include "avr/harness/SimulatedChip.h"
#include "support/BdfText.h"
#include "support/CliRunner.h"
#include "support/TempFolder.h"

extern "C" {
#include "BoxScenes.h"
#include "FarScenes.h"
#include "ImageScenes.h"
#include "Scenes.h"
#include "TinyScenes.h"
}

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The scenes' program at each optimisation level and in each layout (as `render --layout` names
// it), each run once.
struct Build {
  const char *name;
  const char *program; // its ELF's name
  const char *layout;
};

void PrintTo(const Build &build, std::ostream *out) { *out << build.name; }

const SimulatedChip &ChipOf(const Build &build) {
  static std::map<std::string, std::unique_ptr<SimulatedChip>> chips;
  std::unique_ptr<SimulatedChip> &chip = chips[build.program];
  if (!chip) {
    chip = std::make_unique<SimulatedChip>(std::string(FONTREL_AVR_SCENES_DIR) + "/" +
                                           build.program + ".elf");
  }
  return *chip;
}

// The scene's 128x64 page buffer (bit 0 on top) in the layout, rearranged pixel by pixel as the
// layouts are described: pages-msb puts row r of a page in bit 7 - r; rows hold 16 bytes a row,
// column c in bit 7 - c % 8 (rows-lsb: bit c % 8).
std::vector<uint8_t> InLayout(const std::vector<uint8_t> &pages, const std::string &layout) {
  if (layout == "pages") {
    return pages;
  }
  std::vector<uint8_t> bytes(pages.size());
  for (int y = 0; y < SCENE_HEIGHT; ++y) {
    for (int x = 0; x < SCENE_WIDTH; ++x) {
      if (!(pages[static_cast<std::size_t>(y / 8 * SCENE_WIDTH + x)] >> (y % 8) & 1)) {
        continue;
      }
      if (layout == "pages-msb") {
        bytes[static_cast<std::size_t>(y / 8 * SCENE_WIDTH + x)] |=
            static_cast<uint8_t>(0x80 >> (y % 8));
      } else {
        bytes[static_cast<std::size_t>(y * (SCENE_WIDTH / 8) + x / 8)] |=
            static_cast<uint8_t>(layout == "rows" ? 0x80 >> (x % 8) : 1 << (x % 8));
      }
    }
  }
  return bytes;
}

class OnTheChip : public testing::TestWithParam<Build> {
protected:
  const SimulatedChip &Chip() const { return ChipOf(GetParam()); }
};

// The guard bytes before the page buffer, then those after it, as the program sets them.
std::vector<uint8_t> GuardPattern() {
  std::vector<uint8_t> pattern;
  for (int i = 0; i < 2 * SCENE_GUARD_BYTES; ++i) {
    pattern.push_back(SCENE_GUARD_BYTE(i));
  }
  return pattern;
}

std::vector<uint8_t> DrawnOnTheHost(uint8_t scene) {
  std::vector<uint8_t> bytes(SCENE_BYTES);
  scene_prepare(scene, bytes.data());
  scene_draw(scene, bytes.data());
  return bytes;
}

// The host draws in pages: in another layout the chip draws the same picture, rearranged.
TEST_P(OnTheChip, EveryScenePageBufferEqualsTheHosts) {
  ASSERT_EQ(Chip().Error(), "");
  for (uint8_t scene = 0; scene < SCENE_COUNT; ++scene) {
    const std::vector<uint8_t> chip = Chip().SceneAt(scene).bytes;
    ASSERT_EQ(chip.size(), std::size_t{SCENE_BYTES}) << "scene " << int(scene);
    EXPECT_EQ(chip, InLayout(DrawnOnTheHost(scene), GetParam().layout)) << "scene " << int(scene);
  }
}

TEST_P(OnTheChip, NoSceneWritesOutsideItsPageBuffer) {
  const std::vector<uint8_t> pattern = GuardPattern();
  ASSERT_EQ(Chip().Error(), "");
  for (uint8_t scene = 0; scene < SCENE_COUNT; ++scene) {
    // Offsets from the page buffer's first byte: below 0 before it, from SCENE_BYTES on after it.
    EXPECT_THAT(Chip().SceneAt(scene).strayWrites, testing::IsEmpty()) << "scene " << int(scene);
    EXPECT_EQ(Chip().SceneAt(scene).guards, pattern) << "scene " << int(scene);
  }
}

TEST_P(OnTheChip, ScenesDrawSomething) {
  // Blank or full panels would compare equal for the wrong reason.
  for (uint8_t scene = SCENE_SUBSET_TEXT; scene < SCENE_COUNT; ++scene) {
    std::vector<uint8_t> before(SCENE_BYTES);
    scene_prepare(scene, before.data());
    EXPECT_NE(Chip().SceneAt(scene).bytes, before) << "scene " << int(scene);
  }
}

TEST_P(OnTheChip, TheTextScenesEqualRenders) {
  struct Case {
    uint8_t scene;
    std::vector<std::string> fontArguments;
    int x, y;
    std::string text;
  };
  const Case cases[] = {
      {SCENE_SUBSET_TEXT,
       {"--font", TestFontPath("shnmk12.bdf"), "--font", TestFontPath("shnm6x12r.bdf")},
       SCENE_TEXT_X,
       SCENE_TEXT_Y,
       scene_subset_text},
      {SCENE_TALL_TEXT,
       {"--codes", "encoding", "--font", TestFontPath("b24.bdf")},
       SCENE_TALL_X,
       SCENE_TALL_Y,
       scene_tall_text},
  };
  for (const Case &c : cases) {
    TempFolder folder;
    std::vector<std::string> arguments = {"render"};
    arguments.insert(arguments.end(), c.fontArguments.begin(), c.fontArguments.end());
    // The snowman ends each text, as on the chip.
    arguments.insert(arguments.end(), {"--layout", GetParam().layout,
                                       "--at=" + std::to_string(c.x) + "," + std::to_string(c.y),
                                       c.text + std::string(scene_snowman, sizeof scene_snowman),
                                       folder / "panel.bin"});
    const CliResult render = RunCli(arguments, folder.Path());
    // The snowman is in no font: drawn as the box, and reported, alone. (efont's glyphs outside
    // JIS are reported left out before it.)
    EXPECT_EQ(render.exitCode, 1) << "scene " << int(c.scene);
    std::vector<std::string> missing;
    std::istringstream lines(render.err);
    for (std::string line; std::getline(lines, line);) {
      if (line.find("no glyph") != std::string::npos) {
        missing.push_back(line);
      }
    }
    EXPECT_THAT(missing,
                testing::ElementsAre("fontrel-cli: text: no glyph in the fonts for U+2603 ☃"))
        << "scene " << int(c.scene);
    const std::string bytes = ReadFileBytes(folder / "panel.bin");
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), Chip().SceneAt(c.scene).bytes)
        << "scene " << int(c.scene);
  }
}

INSTANTIATE_TEST_SUITE_P(Builds, OnTheChip,
                         testing::Values(Build{"Os", "scenes", "pages"},
                                         Build{"O0", "scenes-O0", "pages"},
                                         Build{"pages_msb", "scenes-pages-msb", "pages-msb"},
                                         Build{"rows", "scenes-rows", "rows"},
                                         Build{"rows_lsb", "scenes-rows-lsb", "rows-lsb"}),
                         [](const testing::TestParamInfo<Build> &info) { return info.param.name; });

// The box scenes' program, in each layout and at -O0: text broken into lines in boxes, as the host
// breaks it and as `render --box` does.
class BoxesOnTheChip : public OnTheChip {};

TEST_P(BoxesOnTheChip, EverySceneEqualsTheHostsAndNothingIsWrittenOutside) {
  ASSERT_EQ(Chip().Error(), "");
  for (uint8_t scene = 0; scene < BOX_COUNT; ++scene) {
    std::vector<uint8_t> host(SCENE_BYTES);
    box_prepare(scene, host.data());
    const std::vector<uint8_t> before = host;
    box_draw(scene, host.data());
    if (scene != BOX_EMPTY) {
      EXPECT_NE(host, before) << "scene " << int(scene);
    }
    const SimulatedChip::Scene &chip = Chip().SceneAt(scene);
    EXPECT_EQ(chip.bytes, InLayout(host, GetParam().layout)) << "scene " << int(scene);
    EXPECT_THAT(chip.strayWrites, testing::IsEmpty()) << "scene " << int(scene);
    EXPECT_EQ(chip.guards, GuardPattern()) << "scene " << int(scene);
  }
}

// The message broken by hand, read from program memory, and the examples handed over as runs or
// read from program memory: each the same picture as `render --box` draws.
TEST_P(BoxesOnTheChip, TheBoxesEqualRenderBox) {
  const auto at = [](int x, int y) {
    return "--at=" + std::to_string(x) + "," + std::to_string(y);
  };
  const std::vector<std::string> message = {
      "--box", std::to_string(BOX_MESSAGE_WIDTH) + "x" + std::to_string(BOX_MESSAGE_HEIGHT),
      at(BOX_MESSAGE_X, BOX_MESSAGE_Y), box_message};
  const std::vector<std::string> rules = {"--box",
                                          std::to_string(BOX_RULES_WIDTH) + "x" +
                                              std::to_string(BOX_RULES_HEIGHT),
                                          at(BOX_RULES_X, BOX_RULES_Y),
                                          "--hang",
                                          "--leading",
                                          std::to_string(BOX_RULES_LEADING),
                                          box_rules};
  const struct {
    uint8_t scene;
    const std::vector<std::string> &box;
    int exitCode; // 1 when the box has no room for all of the text
  } cases[] = {{BOX_MESSAGE, message, 0}, {BOX_LINES, message, 0}, {BOX_PROGRAM, message, 0},
               {BOX_RULES, rules, 1},     {BOX_RUNS, rules, 1},    {BOX_RULES_P, rules, 1}};
  for (const auto &c : cases) {
    TempFolder folder;
    std::vector<std::string> arguments = {"render",
                                          "--font",
                                          TestFontPath("shnmk12.bdf"),
                                          "--font",
                                          TestFontPath("shnm6x12r.bdf"),
                                          "--layout",
                                          GetParam().layout};
    arguments.insert(arguments.end(), c.box.begin(), c.box.end());
    arguments.push_back(folder / "panel.bin");
    const CliResult render = RunCli(arguments, folder.Path());
    EXPECT_EQ(render.exitCode, c.exitCode) << "scene " << int(c.scene) << " " << render.err;
    const std::string bytes = ReadFileBytes(folder / "panel.bin");
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), Chip().SceneAt(c.scene).bytes)
        << "scene " << int(c.scene);
  }
}

INSTANTIATE_TEST_SUITE_P(Builds, BoxesOnTheChip,
                         testing::Values(Build{"Os", "boxes", "pages"},
                                         Build{"O0", "boxes-O0", "pages"},
                                         Build{"pages_msb", "boxes-pages-msb", "pages-msb"},
                                         Build{"rows", "boxes-rows", "rows"},
                                         Build{"rows_lsb", "boxes-rows-lsb", "rows-lsb"}),
                         [](const testing::TestParamInfo<Build> &info) { return info.param.name; });

TEST(OnTheAttiny85, EveryScenePageBufferEqualsTheHostsAndNothingOutsideIt) {
  const SimulatedChip chip(FONTREL_AVR_TINY_ELF, {"attiny85", 0x31, TINY_BYTES});
  ASSERT_EQ(chip.Error(), "");
  for (uint8_t scene = 0; scene < TINY_COUNT; ++scene) {
    std::vector<uint8_t> host(TINY_BYTES);
    tiny_prepare(scene, host.data());
    const std::vector<uint8_t> before = host;
    tiny_draw(scene, host.data());
    if (scene != TINY_EMPTY) {
      EXPECT_NE(host, before) << "scene " << int(scene);
    }
    EXPECT_EQ(chip.SceneAt(scene).bytes, host) << "scene " << int(scene);
    EXPECT_THAT(chip.SceneAt(scene).strayWrites, testing::IsEmpty()) << "scene " << int(scene);
    EXPECT_EQ(chip.SceneAt(scene).guards, GuardPattern()) << "scene " << int(scene);
  }
}

// The ATmega2560's program in each layout it is built in.
class OnTheAtmega2560 : public testing::TestWithParam<Build> {};

TEST_P(OnTheAtmega2560, ASubsetPast64KBDrawsAsRenderAndNothingOutsideIt) {
  const SimulatedChip chip(std::string(FONTREL_AVR_SCENES_DIR) + "/" + GetParam().program + ".elf",
                           SimulatedChip::kAtmega2560);
  ASSERT_EQ(chip.Error(), "");
  // avr-gcc lays the header's arrays out last first: its codes, its starts and its first array
  // (一 to 下) past 64 KB, where only far reads reach; its last array (日 to 旭) below, read as
  // any program memory. Either way round, both kinds of glyph are drawn.
  const long first = chip.SymbolAddress("kanji16_glyphs_0");
  const long last = chip.SymbolAddress("kanji16_glyphs_19");
  ASSERT_GE(first, 0);
  ASSERT_GE(last, 0);
  EXPECT_GE(std::max(first, last), 0x10000);
  EXPECT_LT(std::min(first, last), 0x10000 - 32 * 256);
  EXPECT_GE(chip.SymbolAddress("kanji16_codes"), 0x10000);
  EXPECT_EQ(chip.SymbolAddress("kanji16_glyphs_20"), -1);
  if (std::string(GetParam().layout) == "rows") {
    // Linked after the subset, the rows' own tables lie past 64 KB as well.
    EXPECT_GE(chip.SymbolAddress("factors"), 0x10000);
    EXPECT_GE(chip.SymbolAddress("masks"), 0x10000);
  }
  for (uint8_t scene = FAR_TEXT; scene < FAR_COUNT; ++scene) {
    TempFolder folder;
    const CliResult render =
        RunCli({"render", "--codes", "encoding", "--font", TestFontPath("b16.bdf"), "--layout",
                GetParam().layout,
                "--at=" + std::to_string(far_at[scene][0]) + "," + std::to_string(far_at[scene][1]),
                far_texts[scene], folder / "panel.bin"},
               folder.Path());
    ASSERT_EQ(render.exitCode, 0) << render.err;
    const std::string bytes = ReadFileBytes(folder / "panel.bin");
    EXPECT_EQ(chip.SceneAt(scene).bytes, std::vector<uint8_t>(bytes.begin(), bytes.end()))
        << "scene " << int(scene);
    EXPECT_THAT(chip.SceneAt(scene).strayWrites, testing::IsEmpty()) << "scene " << int(scene);
    EXPECT_EQ(chip.SceneAt(scene).guards, GuardPattern()) << "scene " << int(scene);
  }
}

INSTANTIATE_TEST_SUITE_P(Builds, OnTheAtmega2560,
                         testing::Values(Build{"pages", "far", "pages"},
                                         Build{"rows", "far-rows", "rows"}),
                         [](const testing::TestParamInfo<Build> &info) { return info.param.name; });

// The image scenes' program in each layout it is built in, run once with its storage.
class FromImages : public testing::TestWithParam<Build> {
protected:
  const SimulatedChip &Chip() const {
    static std::map<std::string, std::unique_ptr<SimulatedChip>> chips;
    std::unique_ptr<SimulatedChip> &chip = chips[GetParam().program];
    if (!chip) {
      const SimulatedChip::Storage storage = {ImageScenesStorage(GetParam().layout),
                                              "read_storage"};
      chip = std::make_unique<SimulatedChip>(
          std::string(FONTREL_AVR_SCENES_DIR) + "/" + GetParam().program + ".elf",
          SimulatedChip::kAtmega328p, std::vector<std::string>{}, &storage);
    }
    return *chip;
  }
};

// The host draws in pages, from the images in pages.
TEST_P(FromImages, EverySceneEqualsTheHostsAndNothingIsWrittenOrReadOutside) {
  ASSERT_EQ(Chip().Error(), "");
  const std::vector<uint8_t> storage = ImageScenesStorage("pages");
  image_storage = storage.data();
  image_storage_bytes = static_cast<uint32_t>(storage.size());
  for (uint8_t scene = 0; scene < IMAGE_COUNT; ++scene) {
    std::vector<uint8_t> host(SCENE_BYTES);
    image_prepare(scene, host.data());
    const std::vector<uint8_t> before = host;
    image_draw(scene, host.data());
    if (scene != IMAGE_EMPTY) {
      EXPECT_NE(host, before) << "scene " << int(scene);
    }
    const SimulatedChip::Scene &chip = Chip().SceneAt(scene);
    EXPECT_EQ(chip.bytes, InLayout(host, GetParam().layout)) << "scene " << int(scene);
    EXPECT_THAT(chip.strayWrites, testing::IsEmpty()) << "scene " << int(scene);
    EXPECT_EQ(chip.guards, GuardPattern()) << "scene " << int(scene);
    EXPECT_EQ(chip.strayReads, 0) << "scene " << int(scene);
  }
}

TEST_P(FromImages, TextEqualsRenderFromTheImageAndFromTheFonts) {
  const struct {
    uint8_t scene;
    const char *full;
    const char *half;
    int x, y;
    const char *text;
  } cases[] = {
      {IMAGE_TEXT_12, "shnmk12", "shnm6x12r", IMAGE_TEXT_12_X, IMAGE_TEXT_12_Y, image_text_12},
      {IMAGE_TEXT_16, "shnmk16", "shnm8x16r", IMAGE_TEXT_16_X, IMAGE_TEXT_16_Y, image_text_16},
  };
  const std::string layout = GetParam().layout;
  const std::string folder =
      std::string(FONTREL_AVR_MADE_DIR) + (layout == "pages" ? "" : "/" + layout);
  for (const auto &c : cases) {
    const std::string height = std::string(c.full).substr(5);
    const std::vector<std::vector<std::string>> sources = {
        {"--image", folder + "/jp" + height + ".img"},
        {"--font", TestFontPath(std::string(c.full) + ".bdf"), "--font",
         TestFontPath(std::string(c.half) + ".bdf")}};
    for (const std::vector<std::string> &source : sources) {
      TempFolder out;
      std::vector<std::string> arguments = {"render"};
      arguments.insert(arguments.end(), source.begin(), source.end());
      arguments.insert(arguments.end(), {"--layout", layout,
                                         "--at=" + std::to_string(c.x) + "," + std::to_string(c.y),
                                         c.text, out / "panel.bin"});
      // The snowman is in neither: reported, and drawn as the box.
      EXPECT_EQ(RunCli(arguments, out.Path()).exitCode, 1);
      const std::string bytes = ReadFileBytes(out / "panel.bin");
      EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), Chip().SceneAt(c.scene).bytes)
          << "scene " << int(c.scene) << " " << source.front();
    }
  }
}

// Three reads a glyph: the top table's entry (2 bytes), the block record (30) and the glyph.
TEST_P(FromImages, ThreeReadsAGlyph) {
  for (const uint8_t scene : {IMAGE_BENCH_Y0, IMAGE_GLYPHS_Y0}) {
    const SimulatedChip::Scene &chip = Chip().SceneAt(scene);
    EXPECT_EQ(chip.storageReads, 3 * SCENE_BENCH_GLYPHS) << "scene " << int(scene);
    EXPECT_EQ(chip.storageBytes, (2 + 30 + 24) * SCENE_BENCH_GLYPHS) << "scene " << int(scene);
  }
}

INSTANTIATE_TEST_SUITE_P(Builds, FromImages,
                         testing::Values(Build{"pages", "images", "pages"},
                                         Build{"rows", "images-rows", "rows"}),
                         [](const testing::TestParamInfo<Build> &info) { return info.param.name; });

} // namespace
