// A font read only in part is named: a warning with its line where the glyphs read are kept, an
// error under --strict, and info gives the glyphs the file declares beside those read.
#include "cli/JsonValue.h"
#include "support/BdfText.h"
#include "support/CliRunner.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

std::string Whole(const char *font) { return ReadFileBytes(TestFontPath(font)); }

// The text up to and including the line that holds `at`.
std::string UpToLineOf(const std::string &text, std::size_t at) {
  return text.substr(0, text.find('\n', at) + 1);
}

// Shinonome with one glyph's ENDCHAR removed, or one bitmap row made 'ZZ'.
std::string WithoutEndchar(const std::string &text, const std::string &glyph) {
  const std::size_t start = text.find("STARTCHAR " + glyph + "\n");
  const std::size_t end = text.find("ENDCHAR\n", start);
  return text.substr(0, end) + text.substr(end + 8);
}

std::string WithRowZz(const std::string &text, const std::string &glyph) {
  const std::size_t bitmap = text.find("BITMAP\n", text.find("STARTCHAR " + glyph + "\n")) + 7;
  const std::size_t rowEnd = text.find('\n', bitmap);
  return text.substr(0, bitmap) + "ZZ" + text.substr(rowEnd);
}

std::size_t LineOf(const std::string &text, std::size_t at) {
  return static_cast<std::size_t>(
             std::count(text.begin(), text.begin() + static_cast<long>(at), '\n')) +
         1;
}

struct IncompleteCase {
  const char *name;
  const char *command; // header (half-width) or binary (full-width)
  std::string text;
  std::vector<std::string> warnings; // the lines on standard error, in order
};

std::vector<IncompleteCase> Cases() {
  const std::string kanji = Whole("shnmk12.bdf");
  const std::string half = Whole("shnm6x12r.bdf");
  const std::string cut = UpToLineOf(kanji, kanji.size() / 2);
  const std::string noEnd = WithoutEndchar(half, "41");
  const std::string zz = WithRowZz(half, "41");
  const std::size_t zzLine = LineOf(zz, zz.find("\nZZ\n") + 1);
  const std::size_t noEndLine = LineOf(noEnd, noEnd.find("STARTCHAR 41\n"));
  // The cut falls within a glyph.
  const std::size_t lastStart = cut.rfind("STARTCHAR ");
  const std::string lastName =
      cut.substr(lastStart + 10, cut.find('\n', lastStart) - lastStart - 10);
  return {
      {"shinonome 12 cut in half",
       "binary",
       cut,
       {"warning: font.bdf:" + std::to_string(LineOf(cut, cut.size() - 1)) +
            ": the file ends without ENDFONT: it may be cut short",
        "warning: font.bdf:" + std::to_string(LineOf(cut, lastStart)) + ": glyph " + lastName +
            " has no ENDCHAR",
        "warning: font.bdf:32: CHARS gives 6879 glyphs; 3438 were read"}},
      {"a glyph without ENDCHAR",
       "header",
       noEnd,
       {"warning: font.bdf:" + std::to_string(noEndLine) + ": glyph 41 has no ENDCHAR",
        "warning: font.bdf:31: CHARS gives 256 glyphs; 255 were read"}},
      {"a bitmap row ZZ",
       "header",
       zz,
       {"warning: font.bdf:" + std::to_string(zzLine) +
        ": glyph 41 has a bitmap row that is not hexadecimal"}},
  };
}

std::vector<std::string> Prefixed(const std::vector<std::string> &lines) {
  std::vector<std::string> prefixed;
  for (const std::string &line : lines) {
    prefixed.push_back("fontrel-cli: " + line);
  }
  return prefixed;
}

// Without --strict the output is written from the glyphs read; with it, nothing is written.
TEST(CliIncompleteFont, WarnsAndWritesOrUnderStrictRefuses) {
  for (const IncompleteCase &c : Cases()) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    WriteFileBytes(folder / "font.bdf", c.text);
    const CliResult kept = RunCli({c.command, "font.bdf", "out"}, folder.Path());
    EXPECT_EQ(kept.exitCode, 0) << kept.err;
    std::vector<std::string> errors = Lines(kept.err);
    // header and binary add their own warnings of what they lose after those of the reading.
    errors.resize(std::min(errors.size(), c.warnings.size()));
    EXPECT_EQ(errors, Prefixed(c.warnings));
    EXPECT_NE(ReadFileBytes(folder / "out"), "");

    const CliResult strict = RunCli({c.command, "font.bdf", "strict", "--strict"}, folder.Path());
    EXPECT_EQ(strict.exitCode, 1);
    EXPECT_NE(strict.err.find("fontrel-cli: strict: not written: --strict makes the warnings "
                              "above errors\n"),
              std::string::npos)
        << strict.err;
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"font.bdf", "out"}));
  }
}

TEST(CliIncompleteFont, InfoGivesTheGlyphsDeclaredAndRead) {
  TempFolder folder;
  const std::string kanji = Whole("shnmk12.bdf");
  WriteFileBytes(folder / "half.bdf", UpToLineOf(kanji, kanji.size() / 2));
  WriteFileBytes(folder / "whole.bdf", kanji);

  const CliResult text = RunCli({"info", "half.bdf"}, folder.Path());
  EXPECT_EQ(text.exitCode, 0);
  EXPECT_NE(text.out.find("  declared in CHARS: 6879, read: 3438\n"), std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("  incomplete: line 32: CHARS gives 6879 glyphs; 3438 were read\n"),
            std::string::npos);

  for (const auto &[file, read, incomplete] : {std::tuple{"half.bdf", 3438, std::size_t{3}},
                                               std::tuple{"whole.bdf", 6879, std::size_t{0}}}) {
    SCOPED_TRACE(file);
    const CliResult json = RunCli({"info", "--json", file}, folder.Path());
    const std::optional<JsonValue> value = ParseJson(json.out);
    ASSERT_TRUE(value.has_value()) << json.out;
    EXPECT_EQ((*value)["declaredGlyphs"].number, 6879);
    EXPECT_EQ((*value)["readGlyphs"].number, read);
    EXPECT_EQ((*value)["glyphs"].number, read);
    EXPECT_EQ((*value)["incomplete"].items.size(), incomplete);
  }
}

} // namespace
