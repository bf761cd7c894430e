// Pixel runs: each run a glyph hands the caller, drawn back as a line, gives what `render` shows
// and what the library draws into the panel, within the caller's rectangle and nothing outside.
#include "firmware/PanelModel.h"
#include "firmware/TestFonts.h"
#include "support/CharacterBytes.h"
#include "support/CliRunner.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

constexpr int kWidth = 128;
constexpr int kHeight = 64;

struct Rectangle {
  int left, top, right, bottom;
};

// The runs as lines on a picture of the panel, '#' lit; a run outside the rectangle, empty, or
// over another is a failure.
class RunPicture {
public:
  // The library gets this object's address as the callback's context, so a RunPicture must stay
  // where it was built while its runs are in use.
  explicit RunPicture(const Rectangle &clip) : clip_(clip) {
    runs_.run = &RunPicture::Take;
    runs_.context = this;
    runs_.left = static_cast<int16_t>(clip.left);
    runs_.top = static_cast<int16_t>(clip.top);
    runs_.right = static_cast<int16_t>(clip.right);
    runs_.bottom = static_cast<int16_t>(clip.bottom);
  }
  const fontrel_runs &Runs() const { return runs_; }
  const std::vector<std::string> &Rows() const { return rows_; }
  const std::string &Problems() const { return problems_; }

private:
  static void Take(void *context, int16_t x, int16_t y, uint8_t length) {
    static_cast<RunPicture *>(context)->Add(x, y, length);
  }
  void Add(int x, int y, int length) {
    std::ostringstream run;
    run << "run " << x << "," << y << " of " << length << "; ";
    // Right and bottom are exclusive: with right at 77, a run of 7 from column 70 fits and a run
    // of 8 does not. The panel's own limits are checked as well, whatever the rectangle is. A run
    // that fails is noted but not drawn, because the row and column below index the picture
    // directly.
    if (length < 1 || x < clip_.left || x + length > clip_.right || y < clip_.top ||
        y >= clip_.bottom || x < 0 || x + length > kWidth || y < 0 || y >= kHeight) {
      problems_ += run.str() + "outside\n";
      return;
    }
    std::string &row = rows_[static_cast<std::size_t>(y)];
    // Each cell the run covers must still be dark. An overlapping run is reported and drawn all
    // the same, so the picture stays complete for the comparison that follows.
    if (row.compare(static_cast<std::size_t>(x), static_cast<std::size_t>(length),
                    std::string(static_cast<std::size_t>(length), '.')) != 0) {
      problems_ += run.str() + "over another\n";
    }
    row.replace(static_cast<std::size_t>(x), static_cast<std::size_t>(length),
                static_cast<std::size_t>(length), '#');
  }

  Rectangle clip_;
  fontrel_runs runs_{};
  std::vector<std::string> rows_ =
      std::vector<std::string>(kHeight, std::string(static_cast<std::size_t>(kWidth), '.'));
  std::string problems_;
};

// A picture with everything outside the rectangle dark.
std::vector<std::string> Clipped(std::vector<std::string> rows, const Rectangle &clip) {
  // The picture keeps its full size, so it compares directly with RunPicture's rows; an empty
  // rectangle leaves all of it dark.
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom) {
        rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '.';
      }
    }
  }
  return rows;
}

// The Shinonome 12-dot glyphs of the text's characters, keyed by Unicode value (their JIS codes
// by way of EUC-JP, as the C library converts).
class TextSubset {
public:
  // Goes from character to EUC-JP bytes to JIS code to glyph, and remembers the Unicode value for
  // each glyph found. Should both fonts hold a code, emplace keeps the glyph of the first,
  // shnmk12.
  explicit TextSubset(const std::u32string &text) {
    std::map<int32_t, const BdfGlyph *> byJis;
    for (const char *font : {"shnmk12", "shnm6x12r"}) {
      for (const BdfGlyph &glyph : FontGlyphs(font)) {
        byJis.emplace(glyph.code, &glyph);
      }
    }
    for (const char32_t c : text) {
      const std::string euc = CharacterBytes("EUC-JP", c);
      // A character without an EUC-JP form stays out of the subset, which leaves the library to
      // treat it as missing.
      if (c == U'\n' || euc.empty()) {
        continue;
      }
      const auto first = static_cast<uint8_t>(euc[0]);
      // Three forms: a single byte is its own code (A is 0x41), 0x8E announces a half-width
      // katakana whose second byte is the code (ｱ is 0xB1), and a byte pair loses its high bits
      // (亜, 0xB0A1, becomes 0x3021).
      const int32_t jis = euc.size() == 1 ? first
                          : first == 0x8E
                              ? static_cast<uint8_t>(euc[1])
                              : (first & 0x7F) << 8 | (static_cast<uint8_t>(euc[1]) & 0x7F);
      // A repeated character writes the same entry again, so each glyph enters the subset once. A
      // code in neither font makes at() throw, which ends the test instead of quietly shrinking
      // the subset.
      unicodeOf_[byJis.at(jis)] = static_cast<int32_t>(c);
    }
    std::vector<const BdfGlyph *> glyphs;
    // This map is ordered by glyph address, not by character; TestSubset sorts by key itself, so
    // the order here does not matter.
    for (const auto &entry : unicodeOf_) {
      glyphs.push_back(entry.first);
    }
    subset_ = std::make_unique<TestSubset>(
        glyphs, [this](const BdfGlyph &glyph) { return unicodeOf_.at(&glyph); }, 12);
  }
  const fontrel_subset &Font() const { return subset_->Font(); }

private:
  std::map<const BdfGlyph *, int32_t> unicodeOf_;
  std::unique_ptr<TestSubset> subset_;
};

// Each case compares the runs with the command line's picture cut to the rectangle, and the end
// position with the one the library's panel drawing returns.
TEST(Runs, SubsetTextDrawnBackIsWhatRenderShowsWithinTheRectangle) {
  // The snowman is in neither font: the box.
  const std::string text = "日本語のテキスト、ｶﾀｶﾅとABC。☃\n表示は１２ドット";
  const TextSubset subset(U"日本語のテキスト、ｶﾀｶﾅとABC。☃\n表示は１２ドット");
  // The rectangles include one starting at column 121, which keeps just the panel's last 7
  // columns, and one from column 40 to 40, which is empty and must give no run at all.
  const struct {
    int x, y;
    Rectangle clip;
  } cases[] = {
      {3, -2, {0, 0, kWidth, kHeight}}, {-7, 45, {0, 0, kWidth, kHeight}},
      {3, 5, {10, 7, 77, 20}},          {20, 1, {121, 0, kWidth, kHeight}},
      {0, 0, {40, 10, 40, 30}},
  };
  for (const auto &c : cases) {
    TempFolder folder;
    // Position and option share one argument, so a negative position such as -7,45 cannot be read
    // as an option of its own.
    const CliResult render = RunCli(
        {"render", "--font", TestFontPath("shnmk12.bdf"), "--font", TestFontPath("shnm6x12r.bdf"),
         "--at=" + std::to_string(c.x) + "," + std::to_string(c.y), text, "-"},
        folder.Path());
    // The expected exit code is 1, not 0, yet the picture is still written to standard output and
    // used below.
    ASSERT_EQ(render.exitCode, 1) << render.err;
    RunPicture picture(c.clip);
    const int16_t end = fontrel_subset_runs_utf8(
        &picture.Runs(), &subset.Font(), static_cast<int16_t>(c.x), static_cast<int16_t>(c.y),
        text.data(), static_cast<uint16_t>(text.size()));
    GuardedPanel panel(kWidth, kHeight);
    // The panel drawing knows nothing of the rectangle, so equal ends show that clipping does not
    // alter how far the text advances.
    EXPECT_EQ(end,
              fontrel_subset_draw_utf8(&panel.Panel(), &subset.Font(), static_cast<int16_t>(c.x),
                                       static_cast<int16_t>(c.y), text.data(),
                                       static_cast<uint16_t>(text.size()), FONTREL_SET));
    EXPECT_EQ(picture.Problems(), "");
    EXPECT_EQ(picture.Rows(), Clipped(Lines(render.out), c.clip)) << "at " << c.x << "," << c.y;
  }
}

// The classic outputs' glyphs (from RAM) and the box, runs against the library's own drawing,
// at every offset and clipped at the panel's edges.
TEST(Runs, ClassicTextEqualsTheDrawnPanel) {
  const fontrel_classic font = Classic().Font();
  // "ABCｱｲｳ", a newline, こんにちは、 and a lead byte without its trail byte.
  const std::string sjis = "ABC\xB1\xB2\xB3\n\x82\xB1\x82\xF1\x82\xC9\x82\xBF\x82\xCD\x81\x41\x82";
  // The last two positions cut the text at opposite corners: (-4, -3) at the left and top, (100,
  // 57) with 28 columns and 7 rows left before the right and bottom edges.
  for (const auto &[x, y] : {std::pair<int, int>{0, 0}, {3, 5}, {-4, -3}, {100, 57}}) {
    RunPicture picture({0, 0, kWidth, kHeight});
    fontrel_classic_runs_sjis(&picture.Runs(), &font, static_cast<int16_t>(x),
                              static_cast<int16_t>(y), sjis.data(),
                              static_cast<uint16_t>(sjis.size()));
    GuardedPanel panel(kWidth, kHeight);
    fontrel_classic_draw_sjis(&panel.Panel(), &font, static_cast<int16_t>(x),
                              static_cast<int16_t>(y), sjis.data(),
                              static_cast<uint16_t>(sjis.size()), FONTREL_SET);
    EXPECT_EQ(picture.Problems(), "");
    // The runs' rows are joined in PanelPicture's format, one newline after each, so that the two
    // strings can be equal.
    EXPECT_EQ(PanelPicture(panel.Bytes(), kWidth, kHeight),
              [&] {
                std::string rows;
                for (const std::string &row : picture.Rows()) {
                  rows += row + "\n";
                }
                return rows;
              }())
        << "at " << x << "," << y;
  }
  // By Unicode value through the table: 亜, the ideographic space, あ.
  RunPicture picture({0, 0, kWidth, kHeight});
  const std::string utf8 = "亜　あ";
  // The end is the start column plus three 12-dot characters: 1 + 3 * 12 = 37. The ideographic
  // space has no ink but must advance like the others.
  EXPECT_EQ(fontrel_classic_runs_utf8(&picture.Runs(), &font, 1, 2, utf8.data(),
                                      static_cast<uint16_t>(utf8.size())),
            37);
  GuardedPanel panel(kWidth, kHeight);
  fontrel_classic_draw_utf8(&panel.Panel(), &font, 1, 2, utf8.data(),
                            static_cast<uint16_t>(utf8.size()), FONTREL_SET);
  std::string rows;
  for (const std::string &row : picture.Rows()) {
    rows += row + "\n";
  }
  EXPECT_EQ(PanelPicture(panel.Bytes(), kWidth, kHeight), rows);
}

TEST(Runs, PositionsFarOutsideGiveNoRuns) {
  const TextSubset subset(U"亜");
  fontrel_glyph glyph;
  ASSERT_TRUE(fontrel_subset_find(&subset.Font(), 0x4E9C, &glyph));
  for (const auto &[x, y] : FarPositions()) {
    RunPicture picture({0, 0, kWidth, kHeight});
    // The glyph's width comes back even where nothing shows. At x = 32767, adding those 12 dots
    // would leave the 16-bit range, so a wrapped sum could bring stray runs onto the panel.
    EXPECT_EQ(fontrel_glyph_runs(&picture.Runs(), static_cast<int16_t>(x), static_cast<int16_t>(y),
                                 &glyph),
              12);
    EXPECT_EQ(picture.Problems(), "") << x << "," << y;
    // A fresh RunPicture serves as the all-dark picture.
    EXPECT_EQ(picture.Rows(), RunPicture({0, 0, kWidth, kHeight}).Rows()) << x << "," << y;
  }
}

} // namespace
