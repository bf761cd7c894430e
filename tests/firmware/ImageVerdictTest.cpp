// One verdict on every image: fontrel-cli takes a damaged image exactly when the chip's library
// (in this build's layout) would draw everything the image says it holds, and then draws the same
// pixels. The chip's verdict is worked out here from its own calls: the image opens, the library
// finds as many glyphs as the header counts, and every JIS X 0208 character of the Shift_JIS table
// (mapped by glibc's charmap) gives the glyph its Unicode value gives.
#include "firmware/PanelModel.h"
#include "firmware/TestFonts.h"
#include "support/CliRunner.h"
#include "support/ImageBytes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>

namespace {

constexpr int kPanelWidth = 64;
constexpr int kPanelHeight = 32;
// Every character of the image; the mixed widths of U+FF00-U+FF7F share a block.
const std::string kCharacters = "A~ 09亜あ漢字熙温度Ａｱ｡";
const std::string kText = "A亜ｱ\nあ漢Ａ~";

const std::vector<uint8_t> &BaseImage() {
  static const std::vector<uint8_t> bytes = [] {
    TempFolder folder;
    WriteFileBytes(folder / "chars.txt", kCharacters);
    return ImageOfFonts({"--shift-jis", "--chars", folder / "chars.txt", "--font",
                         TestFontPath("shnmk12.bdf"), "--font", TestFontPath("shnm6x12r.bdf")});
  }();
  return bytes;
}

uint8_t ReadBytes(void *context, uint32_t offset, uint8_t *buffer, uint8_t length) {
  const auto &bytes = *static_cast<const std::vector<uint8_t> *>(context);
  if (offset > bytes.size() || bytes.size() - offset < length) {
    ADD_FAILURE() << "a read outside the image";
    return 0;
  }
  std::memcpy(buffer, bytes.data() + offset, length);
  return 1;
}

struct Found {
  bool found = false;
  uint8_t width = 0;
  std::vector<uint8_t> bytes;
  bool operator==(const Found &other) const {
    return found == other.found && width == other.width && bytes == other.bytes;
  }
};

// The glyph as found: its bytes as many as the layout gives its width.
Found AsFound(bool found, const fontrel_glyph &glyph) {
  if (!found) {
    return {};
  }
  const std::size_t size = FONTREL_IN_ROWS ? (glyph.width + 7u) / 8u * glyph.height
                                           : glyph.width * ((glyph.height + 7u) / 8u);
  return {true, glyph.width, std::vector<uint8_t>(glyph.bits, glyph.bits + size)};
}

bool ChipTakes(std::vector<uint8_t> &bytes) {
  fontrel_image image;
  if (fontrel_image_open(&image, ReadBytes, &bytes, 0, static_cast<uint32_t>(bytes.size())) !=
      FONTREL_IMAGE_OPEN) {
    return false;
  }
  std::size_t glyphs = 0;
  for (uint32_t code = 0; code <= 0xFFFF; ++code) {
    fontrel_glyph glyph;
    glyphs += fontrel_image_find(&image, static_cast<uint16_t>(code), &glyph);
  }
  if (glyphs != Little(bytes, 8, 2)) {
    return false;
  }
  for (int32_t row = 0x21; row <= 0x7E; ++row) {
    for (int32_t cell = 0x21; cell <= 0x7E; ++cell) {
      const int32_t jis = row << 8 | cell;
      fontrel_glyph bySjis;
      fontrel_glyph byUnicode;
      const int32_t unicode = UnicodeOfJis(jis);
      const Found sjis =
          AsFound(fontrel_image_find_sjis(&image, ShiftJisOfJis(jis), &bySjis), bySjis);
      const Found found =
          unicode < 0
              ? Found()
              : AsFound(fontrel_image_find(&image, static_cast<uint16_t>(unicode), &byUnicode),
                        byUnicode);
      if (!(sjis == found)) {
        return false;
      }
    }
  }
  return true;
}

// The text as the chip draws it from the image, one line of '#' and '.' per pixel row.
std::string ChipPicture(std::vector<uint8_t> &bytes) {
  fontrel_image image;
  fontrel_image_open(&image, ReadBytes, &bytes, 0, static_cast<uint32_t>(bytes.size()));
  GuardedPanel panel(kPanelWidth, kPanelHeight);
  fontrel_image_draw_utf8(&panel.Panel(), &image, 3, 5, kText.data(),
                          static_cast<uint16_t>(kText.size()), FONTREL_SET);
  const std::vector<uint8_t> drawn = panel.Bytes();
  std::string picture;
  for (int y = 0; y < kPanelHeight; ++y) {
    for (int x = 0; x < kPanelWidth; ++x) {
      const PixelPlace place = PlaceOf(x, y, kPanelWidth);
      picture += (drawn[place.byte] & place.bit) != 0 ? '#' : '.';
    }
    picture += '\n';
  }
  return picture;
}

struct Verdicts {
  bool chip;
  bool cli;
  std::string chipPicture;
  std::string cliPicture;
  std::string cliError;
};

Verdicts Judge(std::vector<uint8_t> bytes, TempFolder &folder) {
  WriteFileBytes(folder / "m.img", std::string(bytes.begin(), bytes.end()));
  const CliResult render = RunCli({"render", "--image", folder / "m.img", "--display",
                                   std::to_string(kPanelWidth) + "x" + std::to_string(kPanelHeight),
                                   "--at", "3,5", "--scale", "1", kText, "-"},
                                  folder.Path());
  Verdicts verdicts;
  verdicts.chip = ChipTakes(bytes);
  verdicts.cli = !render.out.empty();
  verdicts.chipPicture = verdicts.chip ? ChipPicture(bytes) : "";
  verdicts.cliPicture = render.out;
  verdicts.cliError = render.err;
  return verdicts;
}

using Change = std::function<void(std::vector<uint8_t> &)>;

constexpr std::size_t kTopAt = 16;
constexpr std::size_t kShiftJisAt = 28;
// 漢: JIS row 20 cell 33.
std::size_t KanEntry(const std::vector<uint8_t> &b) {
  return Little(b, kShiftJisAt, 4) + ((20 - 1) * 94 + 33 - 1) * 4;
}

// The faults found by hand; -1: either verdict, as long as both agree.
TEST(ImageVerdict, NamedFaultsGetTheChipsVerdict) {
  const struct {
    const char *name;
    Change change;
    int taken;
  } cases[] = {
      {"whole", [](std::vector<uint8_t> &) {}, 1},
      {"bytes after the image", [](std::vector<uint8_t> &b) { b.resize(b.size() + 16, 0xA5); }, 1},
      {"truncated", [](std::vector<uint8_t> &b) { b.pop_back(); }, 0},
      // The index names more block records than the header counts: read past them, the records
      // would run off the file's end.
      {"a top table naming more records than the count",
       [](std::vector<uint8_t> &b) { PutLittle(b, 10, 1, 2); }, 0},
      {"a top entry past the records",
       [](std::vector<uint8_t> &b) {
         PutLittle(b, Little(b, kTopAt, 4) + 2 * (0x4E9C / 128), 0xFFFF, 2);
       },
       0},
      {"the height lowered by one", [](std::vector<uint8_t> &b) { --b[5]; }, -1},
      {"a Shift_JIS entry 24 dots wide", [](std::vector<uint8_t> &b) { b[KanEntry(b) + 3] = 24; },
       0},
      {"the Shift_JIS table moved 5 bytes",
       [](std::vector<uint8_t> &b) { PutLittle(b, kShiftJisAt, Little(b, kShiftJisAt, 4) + 5, 4); },
       0},
      {"a Shift_JIS entry into the index",
       [](std::vector<uint8_t> &b) { PutLittle(b, KanEntry(b), 40, 3); }, 0},
      {"a Shift_JIS entry at another glyph",
       [](std::vector<uint8_t> &b) {
         PutLittle(b, KanEntry(b), Little(b, KanEntry(b), 3) + 24, 3);
       },
       0},
  };
  TempFolder folder;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bytes = BaseImage();
    c.change(bytes);
    const Verdicts verdicts = Judge(bytes, folder);
    EXPECT_EQ(verdicts.cli, verdicts.chip) << verdicts.cliError;
    if (c.taken >= 0) {
      EXPECT_EQ(verdicts.chip, c.taken == 1);
    }
    EXPECT_EQ(verdicts.cliPicture, verdicts.chipPicture);
  }
}

// Random damage anywhere: a byte, or a header number moved a little.
TEST(ImageVerdict, MutatedImagesGetTheChipsVerdictAndPixels) {
  std::mt19937 random(31);
  const std::vector<uint8_t> &base = BaseImage();
  TempFolder folder;
  int taken = 0;
  int refused = 0;
  for (int mutant = 0; mutant < 120; ++mutant) {
    std::vector<uint8_t> bytes = base;
    const std::size_t at = mutant % 3 == 0 ? random() % 32 : random() % bytes.size();
    if (mutant % 5 == 4) {
      const std::size_t field = 12 + 4 * (random() % 5);
      PutLittle(bytes, field, Little(bytes, field, 4) + random() % 64 - 32, 4);
    } else {
      bytes[at] = static_cast<uint8_t>(random());
    }
    // An image for another panel's layout is that panel's library's to judge.
    if (bytes[6] != base[6] && bytes[6] <= FONTREL_ROWS_LSB) {
      continue;
    }
    SCOPED_TRACE("mutant " + std::to_string(mutant));
    const Verdicts verdicts = Judge(bytes, folder);
    EXPECT_EQ(verdicts.cli, verdicts.chip) << verdicts.cliError;
    EXPECT_EQ(verdicts.cliPicture, verdicts.chipPicture);
    (verdicts.chip ? taken : refused)++;
  }
  RecordProperty("taken", taken);
  RecordProperty("refused", refused);
  // Both kinds occur, or the comparison shows little.
  EXPECT_GT(taken, 10);
  EXPECT_GT(refused, 10);
}

} // namespace
