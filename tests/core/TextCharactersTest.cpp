// The characters a subset is made of: all of a text's, or only a source's literals.
#include "subset/TextCharacters.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

namespace {

struct CollectCase {
  // Also the suffix of the test's name, so it has to be unique and made of letters and digits.
  const char *name;
  std::string text;
  bool source;
  std::u32string characters; // ascending
};

// GoogleTest finds this through the argument's namespace and prints the case's name instead of its
// raw bytes.
void PrintTo(const CollectCase &value, std::ostream *out) { *out << value.name; }

std::u32string Collected(const std::string &text, bool source) {
  CharacterPlaces places;
  std::string problem;
  EXPECT_TRUE(CollectCharacters(text, source, "f", places, problem)) << problem;
  std::u32string characters;
  for (const auto &place : places) {
    characters += static_cast<char32_t>(place.first);
  }
  return characters;
}

class CollectTest : public testing::TestWithParam<CollectCase> {};

TEST_P(CollectTest, GivesTheCharacters) {
  EXPECT_EQ(Collected(GetParam().text, GetParam().source), GetParam().characters);
}

// In Escapes, \x41 and octal \101 are both A and count once, \n is a control character and is
// dropped, and the bytes E3 81 82 join into あ. In RawStrings the inner )" does not end the
// literal, because the delimiter x is not between the two. FOR"く" is an identifier followed by a
// plain string, not a raw one.
INSTANTIATE_TEST_SUITE_P(
    Cases, CollectTest,
    testing::Values(
        CollectCase{"TextWithoutControlCharacters", "ab\tba\r\n亜　\x7F", false, U"ab　亜"},
        CollectCase{"BeyondTheBasicPlane", "😀", false, U"😀"},
        CollectCase{"ReplacementCharacterItself", "\xEF\xBF\xBD", false, U"\uFFFD"},
        CollectCase{"LiteralsOnly", "int 変数 = f(\"表示\", '字');", true, U"字示表"},
        CollectCase{"CommentsSkipped", "// \"コメント\"\n/* \"注\n釈\" */ x = \"本文\";", true,
                    U"文本"},
        CollectCase{"CommentMarksInsideLiterals", "s = \"/*あ*/\"; // い", true, U"*/あ"},
        CollectCase{"Escapes", R"(s = "\x41\101\u4E9C\U0001F600\n\"\\\xE3\x81\x82";)", true,
                    U"\"A\\あ亜😀"},
        CollectCase{"EscapedQuoteInACharacter", R"(c = '\'';)", true, U"'"},
        CollectCase{"Prefixes", "a = u8\"う\"; b = L\"え\"; c = u\"お\"; d = U\"か\";", true,
                    U"うえおか"},
        CollectCase{"RawStrings", "r = R\"x(生\"文字)\")x\"; s = u8R\"(き)\";", true,
                    U"\")き字文生"},
        CollectCase{"IdentifiersEndingInR", "FOR\"く\"", true, U"く"},
        CollectCase{"DigitSeparatorsAreNoLiterals", "n = 1'000'000; c = 'け';", true, U"け"},
        CollectCase{"IncludeNamesSkipped", "#include \"font.h\"\n  #  include <x.h>\ns = \"こ\";",
                    true, U"こ"},
        CollectCase{"OtherDirectivesKept", "#define T \"さ\"\n", true, U"さ"},
        CollectCase{"UnterminatedLiteralEndsAtItsLine", "s = \"し\nt = 1;", true, U"し"}),
    [](const testing::TestParamInfo<CollectCase> &info) { return info.param.name; });

TEST(CollectCharacters, PlacesAreFirstSeenFileAndLine) {
  CharacterPlaces places;
  std::string problem;
  ASSERT_TRUE(CollectCharacters("a\nb\na", false, "text.txt", places, problem));
  ASSERT_TRUE(CollectCharacters("x\n\"b\"\n\"c\"", true, "s.ino", places, problem));
  EXPECT_EQ(places, (CharacterPlaces{{'a', "text.txt:1"}, {'b', "text.txt:2"}, {'c', "s.ino:3"}}));
}

TEST(CollectCharacters, TextThatIsNotUtf8IsRefusedWithItsLine) {
  for (const auto &[text, source, line] :
       {std::tuple<std::string, bool, std::string>{"ok\n\xE4\xBA", false, "line 2: not UTF-8"},
        {"a\n\n\xC0\xAF", false, "line 3: not UTF-8"},
        {"// \xFF is in a comment\ns = \"\\xFF\";", true, "line 2: not UTF-8"}}) {
    CharacterPlaces places;
    std::string problem;
    EXPECT_FALSE(CollectCharacters(text, source, "f", places, problem));
    EXPECT_EQ(problem, line);
  }
}

TEST(CollectCharacters, SourceNamesByExtension) {
  for (const char *name : {"a.c", "a.cc", "a.cpp", "a.cxx", "a.h", "a.hh", "a.hpp", "s.ino"}) {
    EXPECT_TRUE(IsSourceName(name)) << name;
  }
  // Only the last extension counts, and a bare c or h has none.
  for (const char *name : {"a.txt", "c", "a.ino.txt", "h"}) {
    EXPECT_FALSE(IsSourceName(name)) << name;
  }
}

} // namespace
