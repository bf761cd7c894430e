// Text broken into lines in a box, against a model of the rules written here from the README's
// description alone: the character classes as sets of code points, and the lines laid out a
// paragraph at a time, all its break opportunities found first. A table of cases (the issue's
// examples among them) gives the lines a reader expects; every case is then drawn at every box
// width, with and without hanging and leading, and must equal the model pixel for pixel, with the
// same place stopped at and the same count of lines, nothing drawn outside the box.
#include "firmware/PanelModel.h"
#include "firmware/TestFonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace {

// ---- The model's classes, as the README lists them.

bool In(const std::u32string &set, char32_t c) { return set.find(c) != std::u32string::npos; }

const std::u32string kOpening = U"([{«‘‚‛“„‟‹〈《「『【〔〖〘〚〝（［｛｟｢";
const std::u32string kClosing = U")]}»’”›〉》」』】〕〗〙〛〞〟）］｝｠｣";
const std::u32string kHanging = U"、。，．｡､";
const std::u32string kNoStartMarks = U"・：；？！!,.:;?･‼⁇⁈⁉‽";
const std::u32string kSmallKana = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶｧｨｩｪｫｬｭｮｯ"
                                  U"ㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ";
const std::u32string kLongAndMarks = U"ーｰ\u3099\u309A゛゜ﾞﾟ";
const std::u32string kIteration = U"ヽヾゝゞ々〻";
const std::u32string kEllipses = U"…‥";
const std::u32string kUnits = U"°′″‴℃℉‰‱％¢￠";
const std::u32string kHyphens = U"‐–〜～゠";
const std::u32string kPrefixes = U"£¤¥№＄￡￥￦";
const std::u32string kDashes = U"—―";

bool IsSpace(char32_t c) { return c == U' ' || c == U'\u3000'; }
bool Hangs(char32_t c) { return In(kHanging, c); }
// No line begins with it.
bool NoStart(char32_t c) {
  return In(kClosing, c) || Hangs(c) || In(kNoStartMarks, c) || In(kSmallKana, c) ||
         In(kLongAndMarks, c) || In(kIteration, c) || In(kEllipses, c) || In(kUnits, c) ||
         In(kHyphens, c);
}
// No line ends with it: opening brackets and quotes, prefixes (the currency signs among them).
bool NoEnd(char32_t c) {
  return In(kOpening, c) || In(kPrefixes, c) || (c >= 0x20A0 && c <= 0x20CF);
}
// A word's: Latin letters, digits and ASCII symbols, the other alphabets, full-width letters and
// digits; not a bracket, a quote mark or a unit.
bool Word(char32_t c) {
  if (c >= 0x21 && c <= 0x7E) {
    return !In(U"()[]{}", c);
  }
  if (c >= 0xA0 && c <= 0xFF) {
    return !NoStart(c) && !NoEnd(c);
  }
  return (c >= 0x100 && c <= 0x10FF) || (c >= 0x1200 && c <= 0x1FFF) || c == 0x2011 ||
         (c >= U'０' && c <= U'９') || (c >= U'Ａ' && c <= U'Ｚ') || (c >= U'ａ' && c <= U'ｚ') ||
         (c >= 0xFB00 && c <= 0xFDFF);
}
bool Inseparable(char32_t c) { return In(kDashes, c); }

// A line may break between a and b (neither a space), with spaces between them or not.
bool Breaks(char32_t a, char32_t b, bool spaced) {
  if (NoStart(b) || NoEnd(a)) {
    return false;
  }
  return spaced || !((Word(a) && Word(b)) || (Inseparable(a) && Inseparable(b)));
}

// The library's name for the model's class of c.
uint8_t ClassOf(char32_t c) {
  if (c == U'\n') {
    return FONTREL_BREAK_NL;
  }
  if (IsSpace(c)) {
    return FONTREL_BREAK_SP;
  }
  if (Hangs(c)) {
    return FONTREL_BREAK_HG;
  }
  if (NoStart(c)) {
    return Word(c) ? FONTREL_BREAK_EX : FONTREL_BREAK_CL;
  }
  if (NoEnd(c)) {
    return FONTREL_BREAK_OP;
  }
  if (Inseparable(c)) {
    return FONTREL_BREAK_IN;
  }
  return Word(c) ? FONTREL_BREAK_AL : FONTREL_BREAK_ID;
}

// ---- The model's layout.

struct Box {
  int x, y, width, height;
  int leading = 0;
  bool hang = false;
};

struct Placed {
  char32_t c;
  int x, y;
};

struct Laid {
  std::vector<Placed> placed;
  int next = 0;
  int lines = 0;
};

// Valid UTF-8, each character with its byte offset.
void Decode(const std::string &text, std::u32string &chars, std::vector<int> &offsets) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<uint8_t>(text[at]);
    const int more = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : 2;
    char32_t c = more == 0 ? lead : more == 1 ? lead & 0x1F : lead & 0x0F;
    for (int k = 1; k <= more; ++k) {
      c = c << 6 | (static_cast<uint8_t>(text[at + static_cast<std::size_t>(k)]) & 0x3F);
    }
    chars.push_back(c);
    offsets.push_back(static_cast<int>(at));
    at += static_cast<std::size_t>(more + 1);
  }
}

class Model {
public:
  Model(const std::string &text, const Box &box, int height,
        const std::function<int(char32_t)> &widthOf)
      : box_(box), height_(height), widthOf_(widthOf), length_(static_cast<int>(text.size())) {
    Decode(text, chars_, offsets_);
    right_ = static_cast<int>(std::min<long>(long{box.x} + box.width, 32767));
  }

  Laid Run() {
    std::size_t i = 0;
    while (i < chars_.size()) {
      std::size_t j = i;
      while (j < chars_.size() && chars_[j] != U'\n') {
        ++j;
      }
      // A paragraph takes a line, even an empty one a newline ends.
      if (!NewLine(kFresh)) {
        return Stop(offsets_[i]);
      }
      if (!Paragraph(i, j)) {
        return laid_;
      }
      i = j < chars_.size() ? j + 1 : j;
    }
    return Stop(length_);
  }

private:
  enum State { kFresh, kBroken, kTaken };
  struct Segment {
    std::size_t start, body, last;
  };

  int Width(std::size_t k) const { return widthOf_(chars_[k]); }

  bool NewLine(State state) {
    const long top = laid_.lines == 0 ? box_.y : long{top_} + height_ + box_.leading;
    if (box_.width <= 0 || box_.height <= 0 || top + height_ > long{box_.y} + box_.height ||
        top + height_ > 32768) {
      return false;
    }
    top_ = static_cast<int>(top);
    pen_ = box_.x;
    state_ = state;
    ++laid_.lines;
    return true;
  }

  Laid Stop(int offset) {
    laid_.next = offset;
    return laid_;
  }

  void Put(std::size_t k) {
    laid_.placed.push_back({chars_[k], pen_, top_});
    pen_ += Width(k);
    state_ = kTaken;
  }

  // Its segments, from one break opportunity to the next; spaces after the last character that
  // is not one are dropped.
  bool Paragraph(std::size_t begin, std::size_t end) {
    std::vector<std::size_t> marks;
    for (std::size_t k = begin; k < end; ++k) {
      if (!IsSpace(chars_[k])) {
        marks.push_back(k);
      }
    }
    if (marks.empty()) {
      return true;
    }
    std::vector<Segment> segments = {{begin, marks[0], marks[0]}};
    for (std::size_t m = 1; m < marks.size(); ++m) {
      const std::size_t a = marks[m - 1];
      const std::size_t b = marks[m];
      if (Breaks(chars_[a], chars_[b], b > a + 1)) {
        segments.push_back({a + 1, b, b});
      } else {
        segments.back().last = b;
      }
    }
    for (const Segment &segment : segments) {
      if (!Place(segment)) {
        return false;
      }
    }
    return true;
  }

  bool Place(const Segment &s) {
    for (;;) {
      // Leading spaces kept where a paragraph begins and between segments on a line, dropped
      // where a line broke.
      const std::size_t from = state_ == kBroken ? s.body : s.start;
      int need = 0;
      for (std::size_t k = from; k <= s.last; ++k) {
        need += Width(k);
      }
      const bool fits = pen_ + need <= right_;
      const bool hangs =
          !fits && box_.hang && Hangs(chars_[s.last]) && pen_ + need - Width(s.last) <= right_;
      if (fits || hangs) {
        for (std::size_t k = from; k <= s.last; ++k) {
          Put(k);
        }
        if (hangs) {
          pen_ = right_;
        }
        return true;
      }
      if (state_ != kTaken) {
        break;
      }
      if (!NewLine(kBroken)) {
        Stop(offsets_[s.body]);
        return false;
      }
    }
    // Longer than a line: broken where the line ends.
    for (std::size_t k = s.start; k <= s.last; ++k) {
      if (IsSpace(chars_[k]) && state_ == kBroken) {
        continue;
      }
      if (pen_ + Width(k) > right_) {
        if (IsSpace(chars_[k])) {
          pen_ = right_;
          state_ = kTaken;
          continue;
        }
        if (Width(k) > right_ - box_.x) {
          if (state_ != kTaken) {
            --laid_.lines;
          }
          Stop(offsets_[k]);
          return false;
        }
        if (!NewLine(kBroken)) {
          Stop(offsets_[k]);
          return false;
        }
      }
      Put(k);
    }
    return true;
  }

  Box box_;
  int height_;
  std::function<int(char32_t)> widthOf_;
  int length_;
  std::u32string chars_;
  std::vector<int> offsets_;
  int right_;
  Laid laid_;
  int top_ = 0;
  int pen_ = 0;
  State state_ = kFresh;
};

// ---- The glyphs: the Shinonome 12-dot fonts by Unicode value.

// The glyph of a character: half-width ones from shnm6x12r, the rest from shnmk12; null for none.
const BdfGlyph *ShinonomeGlyph(char32_t c) {
  static std::map<char32_t, const BdfGlyph *> byUnicode;
  if (byUnicode.empty()) {
    for (const BdfGlyph &glyph : FontGlyphs("shnmk12")) {
      const int32_t unicode = UnicodeOfJis(glyph.code);
      if (unicode >= 0x80) {
        byUnicode.emplace(static_cast<char32_t>(unicode), &glyph);
      }
    }
    for (const BdfGlyph &glyph : FontGlyphs("shnm6x12r")) {
      const int32_t unicode = UnicodeOfSingleByte(glyph.code);
      if (unicode >= 0) {
        byUnicode[static_cast<char32_t>(unicode)] = &glyph;
      }
    }
  }
  const auto found = byUnicode.find(c);
  return found == byUnicode.end() ? nullptr : found->second;
}

// A subset of the characters of the texts.
class TextSubset {
public:
  explicit TextSubset(const std::vector<std::string> &texts) {
    std::set<const BdfGlyph *> glyphs;
    for (const std::string &text : texts) {
      std::u32string chars;
      std::vector<int> offsets;
      Decode(text, chars, offsets);
      for (const char32_t c : chars) {
        if (const BdfGlyph *glyph = ShinonomeGlyph(c)) {
          glyphs.insert(glyph);
          unicodeOf_[glyph] = c;
        }
      }
    }
    subset_ = std::make_unique<TestSubset>(
        std::vector<const BdfGlyph *>(glyphs.begin(), glyphs.end()),
        [this](const BdfGlyph &glyph) { return static_cast<int32_t>(unicodeOf_.at(&glyph)); }, 12);
  }
  const fontrel_subset &Font() const { return subset_->Font(); }

private:
  std::map<const BdfGlyph *, char32_t> unicodeOf_;
  std::unique_ptr<TestSubset> subset_;
};

// The advance of a character in a font of `has` glyphs: its glyph's width, or the box's.
int ShinonomeWidth(char32_t c) {
  const BdfGlyph *glyph = ShinonomeGlyph(c);
  return glyph ? glyph->width : 12;
}

ExpectedPanel Expected(const Laid &laid, int width, int height) {
  ExpectedPanel panel(width, height);
  for (const Placed &p : laid.placed) {
    if (const BdfGlyph *glyph = ShinonomeGlyph(p.c)) {
      PutGlyph(panel, *glyph, p.x, p.y);
    } else {
      PutBox(panel, 12, p.x, p.y);
    }
  }
  return panel;
}

// The lines of the model's layout, as text.
std::vector<std::u32string> LinesOf(const Laid &laid) {
  std::vector<std::u32string> lines;
  int y = 0;
  for (const Placed &p : laid.placed) {
    if (lines.empty() || p.y != y) {
      lines.emplace_back();
      y = p.y;
    }
    lines.back() += p.c;
  }
  return lines;
}

std::string Utf8(const std::u32string &text) {
  std::string out;
  for (const char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | c >> 6);
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | c >> 12);
      out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::string Shown(const std::vector<std::u32string> &lines) {
  std::string out;
  for (const std::u32string &line : lines) {
    out += "[" + Utf8(line) + "]";
  }
  return out;
}

fontrel_box BoxOf(const Box &b) {
  fontrel_box box{};
  box.x = static_cast<int16_t>(b.x);
  box.y = static_cast<int16_t>(b.y);
  box.width = static_cast<int16_t>(b.width);
  box.height = static_cast<int16_t>(b.height);
  box.leading = static_cast<uint8_t>(b.leading);
  box.options = b.hang ? FONTREL_BOX_HANG : 0;
  return box;
}

fontrel_box_end DrawBox(GuardedPanel &panel, const fontrel_subset &font, const Box &b,
                        const std::string &text, uint8_t mode = FONTREL_SET) {
  const fontrel_box box = BoxOf(b);
  return fontrel_subset_box_utf8(&panel.Panel(), &font, &box, text.data(),
                                 static_cast<uint16_t>(text.size()), mode);
}

// ---- The cases.

struct Case {
  const char *text;
  int width; // in pixels: full-width glyphs are 12, half-width 6
  bool hang;
  std::vector<std::u32string> lines;
};

const std::vector<Case> &Cases() {
  static const std::vector<Case> cases = {
      // No line begins with 。」っ, none ends with 「.
      {"「ですね。」と言った。", 60, false, {U"「です", U"ね。」と", U"言った。"}},
      {"「ですね。」と言った。", 36, true, {U"「です", U"ね。」", U"と言っ", U"た。"}},
      // The small kana and the ellipses keep to the character before them; the ellipses are not
      // split.
      {"ちょっと待って……", 84, false, {U"ちょっと待っ", U"て……"}},
      {"ちょっと待って……", 108, false, {U"ちょっと待って……"}},
      // The long vowel mark does not begin a line.
      {"コーヒー", 36, false, {U"コー", U"ヒー"}},
      // Nor does a closing bracket; no line ends with an opening one.
      {"テスト(株)です", 48, false, {U"テスト", U"(株)です"}},
      // A number keeps its unit, and the comma after it: 、 may hang past the edge.
      {"温度23℃、湿度45%", 48, false, {U"温度", U"23℃、湿", U"度45%"}},
      {"温度23℃、湿度45%", 48, true, {U"温度23℃、", U"湿度45%"}},
      {"温度23℃、湿度45%", 60, false, {U"温度23℃、", U"湿度45%"}},
      // A hanging full stop keeps its line; without hanging the character before it comes down.
      {"ですね。そうです。", 36, true, {U"ですね。", U"そうで", U"す。"}},
      {"ですね。そうです。", 36, false, {U"です", U"ね。そ", U"うで", U"す。"}},
      // An address is a word: kept whole where it fits, broken where it is longer than a line.
      {"URL: https://example.com/a", 128, false, {U"URL:", U"https://example.com/a"}},
      {"URL: https://example.com/a", 60, false, {U"URL:", U"https://ex", U"ample.com/", U"a"}},
      // A word longer than the line.
      {"a Fontrelization", 48, false, {U"a", U"Fontreli", U"zation"}},
      // Spaces where a line breaks are dropped; a paragraph's leading spaces are kept.
      {"Hello world", 36, false, {U"Hello", U"world"}},
      {"　空白も、記号も！", 48, false, {U"　空白", U"も、記号", U"も！"}},
      // A newline begins a line; an empty line between two.
      {"上\n\n下", 128, false, {U"上", U"下"}},
      // A dash pair is not split.
      {"待って――本当に", 48, false, {U"待って", U"――本当", U"に"}},
  };
  return cases;
}

std::vector<std::string> CaseTexts() {
  std::vector<std::string> texts;
  for (const Case &c : Cases()) {
    texts.emplace_back(c.text);
  }
  texts.emplace_back("明日の天気は晴れ、最高気温は23℃の予想です。傘は要りません。");
  texts.emplace_back("  lead and trail  \n\n end ");
  texts.emplace_back("漢字☃と♪box");
  return texts;
}

// The subset of the cases' characters and of the other tests' texts.
const TextSubset &Subset() {
  static const TextSubset subset = [] {
    std::vector<std::string> texts = CaseTexts();
    texts.emplace_back("上下左右東西南北、春夏秋冬A");
    return TextSubset(texts);
  }();
  return subset;
}

constexpr int kPanelWidth = 320;
constexpr int kPanelHeight = 96;

// Whether pixel (x, y) is lit on a panel in the library's layout.
bool Lit(const std::vector<uint8_t> &bytes, int width, int x, int y) {
  const PixelPlace place = PlaceOf(x, y, width);
  return (bytes[place.byte] & place.bit) != 0;
}

// The lit pixels outside the box (and the column a hanging glyph may take past it).
int LitOutside(const std::vector<uint8_t> &bytes, const Box &b) {
  int outside = 0;
  const int right = b.x + b.width + (b.hang ? 12 : 0);
  for (int y = 0; y < DrawnRows(kPanelHeight); ++y) {
    for (int x = 0; x < kPanelWidth; ++x) {
      if (Lit(bytes, kPanelWidth, x, y) &&
          (x < b.x || x >= right || y < b.y || y >= b.y + b.height)) {
        ++outside;
      }
    }
  }
  return outside;
}

TEST(Box, TheCasesBreakAsAReaderExpects) {
  for (const Case &c : Cases()) {
    Box box{3, 5, c.width, 90};
    box.hang = c.hang;
    const Laid laid = Model(c.text, box, 12, ShinonomeWidth).Run();
    EXPECT_EQ(Shown(LinesOf(laid)), Shown(c.lines)) << c.text << " in " << c.width;
    GuardedPanel panel(kPanelWidth, kPanelHeight);
    const fontrel_box_end end = DrawBox(panel, Subset().Font(), box, c.text);
    EXPECT_EQ(panel.Bytes(), Expected(laid, kPanelWidth, kPanelHeight).Bytes())
        << c.text << " in " << c.width << "\n"
        << PanelPicture(panel.Bytes(), kPanelWidth, kPanelHeight);
    EXPECT_EQ(end.next, std::strlen(c.text)) << c.text;
    EXPECT_EQ(end.lines, laid.lines) << c.text;
    EXPECT_EQ(LitOutside(panel.Bytes(), box), 0) << c.text;
    EXPECT_TRUE(panel.GuardsIntact());
  }
}

TEST(Box, EveryCaseAtEveryWidthEqualsTheModel) {
  for (const std::string &text : CaseTexts()) {
    for (int width = 0; width <= 200; ++width) {
      for (const int lines : {7, 2, 1}) {
        for (const int leading : {0, 3}) {
          for (const bool hang : {false, true}) {
            Box box{3, 5, width, lines * (12 + leading) - leading + (width % 5)};
            box.leading = leading;
            box.hang = hang;
            const Laid laid = Model(text, box, 12, ShinonomeWidth).Run();
            GuardedPanel panel(kPanelWidth, kPanelHeight);
            const fontrel_box_end end = DrawBox(panel, Subset().Font(), box, text);
            const std::string where = text + " in " + std::to_string(width) + "x" +
                                      std::to_string(box.height) + " leading " +
                                      std::to_string(leading) + (hang ? " hanging" : "");
            ASSERT_EQ(panel.Bytes(), Expected(laid, kPanelWidth, kPanelHeight).Bytes())
                << where << "\n"
                << PanelPicture(panel.Bytes(), kPanelWidth, kPanelHeight) << Shown(LinesOf(laid));
            ASSERT_EQ(end.next, laid.next) << where;
            ASSERT_EQ(end.lines, laid.lines) << where;
            // Every glyph within the box, but a hanging one.
            for (const Placed &p : laid.placed) {
              const int right = box.x + box.width + (hang && Hangs(p.c) ? 12 : 0);
              ASSERT_TRUE(p.x >= box.x && p.x + ShinonomeWidth(p.c) <= right && p.y >= box.y &&
                          p.y + 12 <= box.y + box.height)
                  << where;
            }
            ASSERT_TRUE(panel.GuardsIntact()) << where;
          }
        }
      }
    }
  }
}

TEST(Box, EveryCodeHasTheClassTheReadmeGives) {
  for (uint32_t code = 0; code <= 0xFFFF; ++code) {
    ASSERT_EQ(fontrel_break_class(static_cast<uint16_t>(code)), ClassOf(code))
        << "U+" << std::hex << code;
  }
}

TEST(Box, TheRulesTableBreaksAsTheModel) {
  // A character of each class but SP and NL, in the library's order.
  const char32_t of[] = {U'あ', U'a', U'!', U'「', U'」', U'、', U'—'};
  for (uint8_t a = 0; a < 7; ++a) {
    for (uint8_t b = 0; b < 7; ++b) {
      for (const bool spaced : {false, true}) {
        EXPECT_EQ(fontrel_break_allowed(a, b, spaced) != 0, Breaks(of[a], of[b], spaced))
            << int(a) << " " << int(b) << " " << spaced;
      }
    }
  }
}

// A text longer than the box stops where the next line would begin; the rest, drawn into the
// next box, goes on as the model's taller box shows it.
TEST(Box, ALongTextPagesWhereItStopped) {
  const std::string text = "明日の天気は晴れ、最高気温は23℃の予想です。傘は要りません。";
  const Box tall{0, 0, 60, 96};
  const std::vector<std::u32string> all = LinesOf(Model(text, tall, 12, ShinonomeWidth).Run());
  ASSERT_GT(all.size(), 4u);
  std::vector<std::u32string> paged;
  for (std::size_t at = 0, pages = 0; at < text.size(); ++pages) {
    ASSERT_LT(pages, 10u);
    const std::string rest = text.substr(at);
    const Box page{0, 0, 60, 24};
    GuardedPanel panel(kPanelWidth, kPanelHeight);
    const fontrel_box_end end = DrawBox(panel, Subset().Font(), page, rest);
    const Laid laid = Model(rest, page, 12, ShinonomeWidth).Run();
    EXPECT_EQ(panel.Bytes(), Expected(laid, kPanelWidth, kPanelHeight).Bytes());
    EXPECT_EQ(end.next, laid.next);
    EXPECT_EQ(end.lines, laid.lines);
    for (const std::u32string &line : LinesOf(laid)) {
      paged.push_back(line);
    }
    at += end.next;
  }
  EXPECT_EQ(Shown(paged), Shown(all));
}

TEST(Box, ATextTallerThanTheBoxStopsAtTheLineThatDoesNotFit) {
  GuardedPanel panel(kPanelWidth, kPanelHeight);
  // Three lines of four: 上下左右 / 東西南北 / 春夏秋冬; the box holds two.
  const std::string text = "上下左右東西南北春夏秋冬";
  const fontrel_box_end end = DrawBox(panel, Subset().Font(), {0, 0, 48, 35}, text);
  EXPECT_EQ(end.lines, 2);
  EXPECT_EQ(end.next, std::string("上下左右東西南北").size());
  // A box lower than a line takes none.
  const fontrel_box_end none = DrawBox(panel, Subset().Font(), {0, 40, 48, 11}, text);
  EXPECT_EQ(none.lines, 0);
  EXPECT_EQ(none.next, 0);
  // Nor does an empty one, nor one too narrow for a character.
  EXPECT_EQ(DrawBox(panel, Subset().Font(), {0, 40, 0, 40}, text).next, 0);
  const fontrel_box_end narrow = DrawBox(panel, Subset().Font(), {0, 40, 11, 40}, text);
  EXPECT_EQ(narrow.next, 0);
  EXPECT_EQ(narrow.lines, 0);
  // After a newline, the next paragraph's line: it stops at that newline's successor.
  const fontrel_box_end two = DrawBox(panel, Subset().Font(), {200, 0, 48, 24}, "上\n\n下");
  EXPECT_EQ(two.lines, 2);
  EXPECT_EQ(two.next, std::string("上\n\n").size());
  // The text's last newline begins no line.
  const fontrel_box_end last = DrawBox(panel, Subset().Font(), {200, 30, 48, 12}, "上\n");
  EXPECT_EQ(last.lines, 1);
  EXPECT_EQ(last.next, std::string("上\n").size());
  EXPECT_TRUE(panel.GuardsIntact());
}

TEST(Box, DarkenedOnALitPanelNothingOutsideTheBoxChanges) {
  const std::string text = "温度23℃、湿度45%";
  const Box box{5, 7, 48, 40};
  GuardedPanel panel(kPanelWidth, kPanelHeight, 0xFF);
  DrawBox(panel, Subset().Font(), box, text, FONTREL_CLEAR);
  GuardedPanel lit(kPanelWidth, kPanelHeight);
  DrawBox(lit, Subset().Font(), box, text);
  const std::vector<uint8_t> dark = panel.Bytes();
  const std::vector<uint8_t> ink = lit.Bytes();
  for (std::size_t i = 0; i < dark.size(); ++i) {
    ASSERT_EQ(static_cast<uint8_t>(~dark[i]), ink[i]) << i;
  }
}

TEST(Box, PositionsAtTheEndsOf16BitsNeverOverflow) {
  for (const auto &[x, y] : FarPositions()) {
    const std::string text = "上下左右東西南北、春夏秋冬";
    for (const Box &box : {Box{x, y, 32767, 32767}, Box{x, y, 40, 30}}) {
      GuardedPanel panel(128, 64);
      const Laid laid = Model(text, box, 12, ShinonomeWidth).Run();
      const fontrel_box_end end = DrawBox(panel, Subset().Font(), box, text);
      EXPECT_EQ(end.next, laid.next) << x << "," << y;
      EXPECT_EQ(end.lines, laid.lines) << x << "," << y;
      EXPECT_EQ(panel.Bytes(), Expected(laid, 128, 64).Bytes()) << x << "," << y;
      EXPECT_TRUE(panel.GuardsIntact());
    }
  }
}

// ---- Every source, the runs, text from program memory, widths.

TEST(Box, TextInProgramMemoryIsBrokenTheSame) {
  for (const std::string &text : CaseTexts()) {
    const fontrel_box box = BoxOf({3, 5, 60, 90, 1, true});
    GuardedPanel ram(kPanelWidth, kPanelHeight);
    GuardedPanel flash(kPanelWidth, kPanelHeight);
    const fontrel_box_end a =
        fontrel_subset_box_utf8(&ram.Panel(), &Subset().Font(), &box, text.data(),
                                static_cast<uint16_t>(text.size()), FONTREL_SET);
    const fontrel_box_end b =
        fontrel_subset_box_utf8_P(&flash.Panel(), &Subset().Font(), &box, text.data(),
                                  static_cast<uint16_t>(text.size()), FONTREL_SET);
    EXPECT_EQ(ram.Bytes(), flash.Bytes()) << text;
    EXPECT_EQ(a.next, b.next);
    EXPECT_EQ(a.lines, b.lines);
  }
}

// The runs, drawn back as pixels, are the panel's.
class RunPanel {
public:
  RunPanel() : panel_(kPanelWidth, kPanelHeight) {
    runs_ = {Take, this, 0, 0, kPanelWidth, kPanelHeight};
  }
  const fontrel_runs &Runs() const { return runs_; }
  const ExpectedPanel &Panel() const { return panel_; }

private:
  static void Take(void *context, int16_t x, int16_t y, uint8_t length) {
    for (int i = 0; i < length; ++i) {
      static_cast<RunPanel *>(context)->panel_.Put(x + i, y, true);
    }
  }
  ExpectedPanel panel_;
  fontrel_runs runs_{};
};

TEST(Box, RunsAreThePanelsPixels) {
  for (const std::string &text : CaseTexts()) {
    const fontrel_box box = BoxOf({3, 5, 72, 90, 2, true});
    GuardedPanel panel(kPanelWidth, kPanelHeight);
    RunPanel runs;
    RunPanel runsFromFlash;
    const auto length = static_cast<uint16_t>(text.size());
    const fontrel_box_end a = fontrel_subset_box_utf8(&panel.Panel(), &Subset().Font(), &box,
                                                      text.data(), length, FONTREL_SET);
    const fontrel_box_end b =
        fontrel_subset_runs_box_utf8(&runs.Runs(), &Subset().Font(), &box, text.data(), length);
    fontrel_subset_runs_box_utf8_P(&runsFromFlash.Runs(), &Subset().Font(), &box, text.data(),
                                   length);
    EXPECT_EQ(panel.Bytes(), runs.Panel().Bytes()) << text;
    EXPECT_EQ(panel.Bytes(), runsFromFlash.Panel().Bytes()) << text;
    EXPECT_EQ(a.next, b.next);
    EXPECT_EQ(a.lines, b.lines);
  }
}

TEST(Box, AStorageImageBreaksAsTheSubset) {
  static const std::vector<uint8_t> bytes = ImageOfFonts(
      {"--font", TestFontPath("shnmk12.bdf"), "--font", TestFontPath("shnm6x12r.bdf")});
  fontrel_image image;
  ASSERT_EQ(fontrel_image_open_memory(&image, bytes.data(), static_cast<uint32_t>(bytes.size())),
            FONTREL_IMAGE_OPEN);
  for (const std::string &text : CaseTexts()) {
    for (const int width : {36, 60, 100}) {
      const fontrel_box box = BoxOf({3, 5, width, 60, 0, width == 36});
      const auto length = static_cast<uint16_t>(text.size());
      GuardedPanel subset(kPanelWidth, kPanelHeight);
      GuardedPanel fromImage(kPanelWidth, kPanelHeight);
      GuardedPanel fromImageP(kPanelWidth, kPanelHeight);
      RunPanel runs;
      const fontrel_box_end a = fontrel_subset_box_utf8(&subset.Panel(), &Subset().Font(), &box,
                                                        text.data(), length, FONTREL_SET);
      const fontrel_box_end b = fontrel_image_box_utf8(&fromImage.Panel(), &image, &box,
                                                       text.data(), length, FONTREL_SET);
      fontrel_image_box_utf8_P(&fromImageP.Panel(), &image, &box, text.data(), length, FONTREL_SET);
      fontrel_image_runs_box_utf8(&runs.Runs(), &image, &box, text.data(), length);
      EXPECT_EQ(subset.Bytes(), fromImage.Bytes()) << text << " in " << width;
      EXPECT_EQ(subset.Bytes(), fromImageP.Bytes()) << text << " in " << width;
      EXPECT_EQ(subset.Bytes(), runs.Panel().Bytes()) << text << " in " << width;
      EXPECT_EQ(a.next, b.next);
      EXPECT_EQ(a.lines, b.lines);
      EXPECT_EQ(fontrel_image_text_width_utf8(&image, text.data(), length),
                fontrel_subset_text_width_utf8(&Subset().Font(), text.data(), length));
    }
  }
}

// The classic outputs: half-width text from FONTS, 亜, あ and the ideographic space through the
// table and the binary, the rest boxes.
TEST(Box, TheClassicOutputsBreakAsTheModel) {
  const fontrel_classic font = Classic().Font();
  const auto widthOf = [](char32_t c) {
    return (c >= 0x20 && c <= 0x7E) || (c >= 0xFF61 && c <= 0xFF9F) ? 6 : 12;
  };
  const auto glyphOf = [](char32_t c) -> const BdfGlyph * {
    if (c >= 0x20 && c <= 0x7E) {
      return &GlyphOf("shnm6x12r", static_cast<int32_t>(c));
    }
    switch (c) {
    case U'亜':
      return &GlyphOf("shnmk12", 0x3021);
    case U'あ':
      return &GlyphOf("shnmk12", 0x2422);
    case U'　':
      return &GlyphOf("shnmk12", 0x2121);
    default:
      return nullptr;
    }
  };
  const std::string text = "ABC あ亜、亜あ(亜)。 Hello, world!\n　亜 long-words-here 漢";
  for (int width = 10; width <= 130; ++width) {
    const Box b{2, 3, width, 60, 0, width % 2 == 0};
    const Laid laid = Model(text, b, 12, widthOf).Run();
    ExpectedPanel expected(kPanelWidth, kPanelHeight);
    for (const Placed &p : laid.placed) {
      if (const BdfGlyph *glyph = glyphOf(p.c)) {
        PutGlyph(expected, *glyph, p.x, p.y);
      } else {
        PutBox(expected, 12, p.x, p.y);
      }
    }
    const fontrel_box box = BoxOf(b);
    const auto length = static_cast<uint16_t>(text.size());
    GuardedPanel panel(kPanelWidth, kPanelHeight);
    GuardedPanel fromFlash(kPanelWidth, kPanelHeight);
    RunPanel runs;
    const fontrel_box_end end =
        fontrel_classic_box_utf8(&panel.Panel(), &font, &box, text.data(), length, FONTREL_SET);
    fontrel_classic_box_utf8_P(&fromFlash.Panel(), &font, &box, text.data(), length, FONTREL_SET);
    fontrel_classic_runs_box_utf8(&runs.Runs(), &font, &box, text.data(), length);
    ASSERT_EQ(panel.Bytes(), expected.Bytes())
        << width << "\n"
        << PanelPicture(panel.Bytes(), kPanelWidth, kPanelHeight) << Shown(LinesOf(laid));
    EXPECT_EQ(fromFlash.Bytes(), expected.Bytes()) << width;
    EXPECT_EQ(runs.Panel().Bytes(), expected.Bytes()) << width;
    EXPECT_EQ(end.next, laid.next) << width;
    EXPECT_EQ(end.lines, laid.lines) << width;
  }
  // The first line's: 20 half-width characters and 7 full-width ones (、。 boxes).
  EXPECT_EQ(fontrel_classic_text_width_utf8(&font, text.data(), static_cast<uint16_t>(text.size())),
            6 * 20 + 12 * 7);
}

TEST(Box, TheWidthIsTheWidestLinesWithoutDrawing) {
  const struct {
    const char *text;
    int width;
  } cases[] = {{"", 0},   {"A", 6},   {"温度23℃", 12 + 12 + 6 + 6 + 12}, {"上\n上下左\n下", 36},
               {"☃", 12}, {"\n\n", 0}};
  for (const auto &c : cases) {
    const auto length = static_cast<uint16_t>(std::strlen(c.text));
    EXPECT_EQ(fontrel_subset_text_width_utf8(&Subset().Font(), c.text, length), c.width) << c.text;
    EXPECT_EQ(fontrel_subset_text_width_utf8_P(&Subset().Font(), c.text, length), c.width)
        << c.text;
  }
  // Wider than 16 bits: 65535.
  const std::string wide(30000, 'A');
  const std::string wider = wide + wide + wide;
  EXPECT_EQ(fontrel_subset_text_width_utf8(&Subset().Font(), wider.data(),
                                           static_cast<uint16_t>(wider.size())),
            65535);
}

} // namespace
