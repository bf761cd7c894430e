/*
 * Checks the message catalogue from three sides: the values of Say below Say::Count have an
 * identifier and an English template, Word fills a template with its arguments, and the page's
 * script gives Japanese for the same set of identifiers. The first and last tests walk the
 * enumeration by number, so they rely on its values running from 0 to Count without a gap, and a
 * message added before Count is covered without a change here.
 */
#include "messages/Wording.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

// A file that cannot be opened gives an empty string and no error; the Japanese test then fails on
// its comparison of the identifiers.
std::string FileText(const std::string &path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Every identifier is given once, with an English text whose places the arguments fill.
TEST(Wording, EveryMessageHasItsOwnIdentifierAndText) {
  std::set<std::string> ids;
  for (int i = 0; i < static_cast<int>(Say::Count); ++i) {
    const Say what = static_cast<Say>(i);
    ASSERT_NE(SayId(what), nullptr) << i;
    ASSERT_NE(EnglishTemplate(what), nullptr) << SayId(what);
    EXPECT_TRUE(std::regex_match(SayId(what), std::regex("[a-z0-9]+(-[a-z0-9]+)*"))) << SayId(what);
    EXPECT_TRUE(ids.insert(SayId(what)).second) << SayId(what) << " twice";
  }
}

TEST(Wording, ArgumentsFillTheirPlacesInOrder) {
  // One case passes "{2}" as its first argument. It must come out as it went in, so text already
  // filled in must not be searched for further places.
  const struct {
    Say what;
    std::vector<std::string> arguments;
    const char *text;
  } cases[] = {
      {Say::NoEndchar, {"2121"}, "glyph 2121 has no ENDCHAR"},
      {Say::RowsNotBbx, {"A", "11", "12"}, "glyph A has 11 bitmap rows; its BBX says 12"},
      {Say::CodesNotAscending,
       {"{2}", "x"},
       "glyph {2} comes after glyph x: glyph codes must "
       "ascend through the file"},
      {Say::NoCharsetRegistry,
       {},
       "the font has no CHARSET_REGISTRY, so its ENCODING values mean "
       "nothing certain: add CHARSET_REGISTRY \"JISX0208.1990\", "
       "\"JISX0201.1976\" or \"ISO10646\" to its properties"},
      {Say::WindowReaderSays, {"エラー"}, "エラー"},
  };
  for (const auto &c : cases) {
    const Wording wording = Word(c.what, c.arguments);
    EXPECT_EQ(wording.text, c.text);
    EXPECT_EQ(wording.arguments, c.arguments);
    EXPECT_STREQ(wording.Id(), SayId(c.what));
  }
}

// The page says every message in Japanese: its table names every identifier, and only those.
TEST(Wording, ThePageHasJapaneseForEveryIdentifier) {
  const std::string page = FileText(FONTREL_SOURCE_DIR "/src/web/fontrel-page-messages.js");
  // An entry counts only when it stands on its own line, two spaces in, with identifier and text
  // in single quotes and a comma after. One laid out otherwise shows up below as a missing
  // identifier.
  const std::regex entry("\\n  '([a-z0-9-]+)': '([^'\\n]+)',");
  std::set<std::string> japanese;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), entry);
       it != std::sregex_iterator(); ++it) {
    japanese.insert((*it)[1]);
    // A text for the page must not name the command-line tool, its options or shell programs,
    // which a reader of the page does not have at hand.
    EXPECT_FALSE(std::regex_search((*it)[2].str(), std::regex("fontrel-cli|--[a-z]|zcat|pcf2bdf")))
        << (*it)[1];
  }
  std::set<std::string> ids;
  for (int i = 0; i < static_cast<int>(Say::Count); ++i) {
    ids.insert(SayId(static_cast<Say>(i)));
  }
  EXPECT_EQ(japanese, ids);
}

} // namespace
