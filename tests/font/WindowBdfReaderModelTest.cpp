// The reader against a plain model of it built from the C library itself: fgets into a 512-byte
// buffer on the text-mode bytes, strncmp, strcmp and sscanf, on fonts with random faults.
#include "font/WindowBdfReader.h"

#include "BdfTestFonts.h"
#include "codes/JisToSjis.h"
#include "support/TestStreams.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Status = WindowBdfResult::Status;

// The records are those stored up to the end of the read, also when the status is an error.
struct ModelOutcome {
  Status status = Status::Success;
  std::vector<GlyphRecord> records;
};

// Drops a CR only when an LF follows directly, so a lone CR stays part of its line: "a\r\nb\rc"
// becomes "a\nb\rc". The model decodes the bytes itself, while ReadFont is handed them undecoded.
std::string TextModeBytes(const std::string &bytes) {
  std::string decoded;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) {
      decoded += bytes[i];
    }
  }
  return decoded;
}

// Fills one working record line by line and copies it out at each ENDCHAR. The record is not reset
// between glyphs, so a glyph without BBX or BITMAP inherits the width class or the bands of the
// one before.
ModelOutcome ReadWithCLibrary(const std::string &bytes) {
  ModelOutcome outcome;
  FilePtr file = StreamOf(TextModeBytes(bytes));
  GlyphRecord working;
  // Below every valid code, so that 0 is accepted as the first one.
  working.jisCode = -1;
  // -1 is outside a bitmap, 0 to 11 is the next row to fill, and 12 means that further rows are
  // ignored.
  int row = -1;
  int width = 0; // unset: matches neither size
  int height = 0;
  char line[512];
  // fgets takes at most 511 characters, so a longer line arrives in pieces and each piece is
  // judged as a line of its own.
  while (std::fgets(line, sizeof line, file.get()) != nullptr) {
    // strlen stops at a zero character, which therefore ends the line. The length is 0 when the
    // line begins with one, hence the test before indexing.
    const std::size_t length = std::strlen(line);
    if (length > 0 && line[length - 1] == '\n') {
      line[length - 1] = '\0';
    }
    // Only the first nine characters are compared, and the blank in the sscanf format also matches
    // nothing, so "STARTCHAR2121" gives 0x2121. An equal code is refused just like a lower one.
    if (std::strncmp(line, "STARTCHAR", 9) == 0) {
      int code;
      if (std::sscanf(line, "STARTCHAR %x", &code) != 1 || code <= working.jisCode) {
        outcome.status = Status::NotAscending;
        return outcome;
      }
      working.jisCode = code;
    } else if (std::strncmp(line, "BBX", 3) == 0) {
      int offsetX;
      int offsetY;
      // sscanf stops at the first number it can't read and leaves the rest as they were. "BBX 6"
      // after "BBX 12 12" thus means 6x12, which is why width and height live outside the loop.
      std::sscanf(line, "BBX %d %d %d %d", &width, &height, &offsetX, &offsetY);
      if (width == 12 && height == 12) {
        working.halfWidth = 0;
      } else if (width == 6 && height == 12) {
        working.halfWidth = 1;
      } else {
        outcome.status = Status::WrongSize;
        return outcome;
      }
    } else if (std::strcmp(line, "BITMAP") == 0) {
      // Only an exact BITMAP line clears the bands and restarts the row count.
      working.upperBand.fill(0);
      working.lowerBand.fill(0);
      row = 0;
    } else if (std::strcmp(line, "ENDCHAR") == 0) {
      outcome.records.push_back(working);
      row = -1;
    } else if (row >= 0 && row < 12) {
      // Keywords are tested first, so such a line among the rows does not use up a row. Any other
      // line does, even an empty one.
      int value = 0;
      if (std::sscanf(line, "%x", &value) != 1) {
        value = 0; // a row without a number lights nothing
      }
      uint32_t bits = static_cast<uint32_t>(value);
      if (working.halfWidth == 1) {
        // A half-width row has two digits. The shift brings its leftmost pixel to bit 15, where a
        // full-width row has it: FC becomes FC00, columns 0 to 5.
        bits <<= 8;
      }
      for (int c = 0; c < 12; ++c) {
        // Column c is bit 15 - c, so the twelve columns use bits 15 to 4 and the low four are
        // ignored. Rows 0 to 7 go to the upper band from bit 7 down, rows 8 to 11 to bits 7 to 4
        // of the lower: row 9 sets 0x40.
        if ((bits >> (15 - c)) & 1) {
          if (row < 8) {
            working.upperBand[c] |= static_cast<uint8_t>(0x80 >> row);
          } else {
            working.lowerBand[c] |= static_cast<uint8_t>(0x80 >> (row - 8));
          }
        }
      }
      ++row;
    }
  }
  return outcome;
}

// A font of about glyphCount glyphs, mostly well formed, with faults of every kind sprinkled in.
std::string RandomFont(std::mt19937 &random, int glyphCount, int faultPercent) {
  const auto chance = [&](int percent) {
    return std::uniform_int_distribution<int>(0, 99)(random) < percent;
  };
  const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  const auto hex = [&](int digits, bool lower) {
    std::string text;
    for (int i = 0; i < digits; ++i) {
      text += (lower ? "0123456789abcdef" : "0123456789ABCDEF")[pick(16)];
    }
    return text;
  };
  const char *const oddRows[] = {"",   " 8000",  "0x8000",    "-1",
                                 "zz", "8000 x", "123456789", "fffffffffffffffff",
                                 "0X", "80\t",   "FC00"};
  // 4294967308 is 2^32 + 12, so its low 32 bits are 12. The short entries leave width or height to
  // the BBX line before.
  const char *const oddBbx[] = {"8 12 0 0", "12 16 0 0", "",       "12",           "6",
                                "x 12",     " 12  12",   "+12 12", "4294967308 12"};
  // "2121abc" is one hexadecimal number, as a, b and c are digits too. It is so large that the
  // next ordinary code counts as descending.
  const char *const oddNames[] = {"uni3000", "", "-1", "0x2121", " 2121", "2121abc", "80000000"};

  std::string font = "STARTFONT 2.1\nFONT -Random\nCHARS 1\n";
  int code = pick(3) == 0 ? 0x20 : 0x2121;
  for (int g = 0; g < glyphCount; ++g) {
    std::vector<std::string> lines;
    const bool faulty = chance(faultPercent);
    // Codes rise by 1, or now and then by up to 300, so a font without faults stays strictly
    // ascending.
    code += 1 + (chance(10) ? pick(300) : 0);
    std::string name = pick(2) == 0 ? hex(0, false) : "";
    char codeText[16];
    std::snprintf(codeText, sizeof codeText, chance(50) ? "%X" : "%x", code);
    name = codeText;
    if (faulty && chance(15)) {
      name = oddNames[pick(sizeof oddNames / sizeof *oddNames)];
    } else if (faulty && chance(10)) {
      code -= 1 + pick(2); // same or lower code
      std::snprintf(codeText, sizeof codeText, "%x", code);
      name = codeText;
    }
    lines.push_back("STARTCHAR " + name);
    lines.push_back("ENCODING " + std::to_string(code));
    lines.push_back("SWIDTH 960 0");
    const bool half = code < 0x100 || chance(5);
    std::string bbx = half ? "6 12 0 -2" : "12 12 0 -2";
    if (faulty && chance(15)) {
      bbx = oddBbx[pick(sizeof oddBbx / sizeof *oddBbx)];
    }
    if (!(faulty && chance(10))) {
      lines.push_back("BBX " + bbx);
    }
    if (!(faulty && chance(10))) {
      lines.push_back(faulty && chance(10) ? (pick(2) == 0 ? "bitmap" : "BITMAP ") : "BITMAP");
    }
    int rows = 12;
    if (faulty && chance(20)) {
      // 0 to 15 rows, so both too few and too many occur.
      rows = pick(16);
    }
    for (int r = 0; r < rows; ++r) {
      std::string text = hex(half ? 2 : 4, chance(20));
      if (faulty && chance(8)) {
        text = oddRows[pick(sizeof oddRows / sizeof *oddRows)];
      }
      lines.push_back(text);
    }
    if (!(faulty && chance(10))) {
      lines.push_back("ENDCHAR");
    }
    if (faulty && chance(5)) {
      lines.push_back("ENDCHAR");
    }
    if (faulty && chance(5)) {
      // A long line whose second piece is a keyword line of its own.
      lines.push_back(std::string(511, 'x') + (pick(2) == 0 ? "ENDCHAR" : "BITMAP"));
    }
    for (const std::string &text : lines) {
      std::string ending = "\n";
      if (faulty && chance(10)) {
        // A lone CR does not end the line, so this line and the next are read as one.
        ending = pick(3) == 0 ? "\r" : "\r\n";
      }
      if (faulty && chance(2)) {
        // The zero character hides the rest from the string functions, while fgets still reads on
        // to the line feed.
        font += text + std::string(1, '\0') + "junk\n";
        continue;
      }
      font += text + ending;
    }
    if (chance(50)) {
      font += "\n";
    }
  }
  font += "ENDFONT\n";
  if (chance(30)) {
    font.pop_back(); // no line feed at the end
  }
  return font;
}

// The status comes first, then the count, then each record. A failed ASSERT leaves only this
// function and the caller's loop goes on, so the text in what tells which round failed.
void ExpectSameAsModel(const std::string &font, const std::string &what) {
  const ModelOutcome expected = ReadWithCLibrary(font);
  const ReadOutcome actual = ReadFont(font);
  ASSERT_EQ(actual.result.status, expected.status) << what;
  ASSERT_EQ(actual.store.Count(), expected.records.size()) << what;
  for (uint32_t i = 0; i < actual.store.Count(); ++i) {
    ASSERT_EQ(actual.store.Element(i), expected.records[i]) << what << ", record " << i;
  }
}

TEST(WindowBdfReaderModel, WellFormedFontsReadAsTheCLibraryReadsThem) {
  std::mt19937 random(1);
  for (int round = 0; round < 5; ++round) {
    ExpectSameAsModel(RandomFont(random, 3000, 0), "clean round " + std::to_string(round));
  }
}

TEST(WindowBdfReaderModel, FaultyFontsReadAsTheCLibraryReadsThem) {
  std::mt19937 random(2);
  for (int round = 0; round < 300; ++round) {
    // Every tenth round has 3000 glyphs, the others at most 40: round 39 has 40, round 41 has 2.
    // An order or size fault ends the read and hides what follows, so many short fonts test more
    // than a few long ones.
    const int glyphs = round % 10 == 0 ? 3000 : 1 + round % 40;
    ExpectSameAsModel(RandomFont(random, glyphs, 30), "faulty round " + std::to_string(round));
  }
}

TEST(WindowBdfReaderModel, RealFontsWithBothLineEnds) {
  for (const char *name : {"shnmk12.bdf", "shnm6x12r.bdf"}) {
    const std::string font = ReadWholeFile(TestFontPath(name));
    ASSERT_FALSE(font.empty()) << name;
    ExpectSameAsModel(font, name);
    std::string crlf;
    for (char c : font) {
      crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    ExpectSameAsModel(crlf, std::string(name) + " with CR LF");
  }
}

} // namespace
