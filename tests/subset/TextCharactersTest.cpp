// The characters a subset is made of: all of a text's, or those a compiler puts in a source's
// literals.
#include "subset/TextCharacters.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Keeps only the wording of each note, in order, so that a whole list of notes can be compared
// with plain strings in one check.
std::vector<std::string> Texts(const std::vector<Wording> &wordings) {
  std::vector<std::string> texts;
  for (const Wording &wording : wordings) {
    texts.push_back(wording.text);
  }
  return texts;
}

// With source set, the text is read as program source and only what its literals hold counts;
// without it, the whole text counts. The expected characters must be in ascending order with none
// repeated, because Collected builds its string by walking the places: a new case with the right
// characters in another order fails.
struct CollectCase {
  const char *name;
  std::string text;
  bool source;
  std::u32string characters; // ascending
};

// GoogleTest finds this by its name and parameter types and calls it when a case fails, so that
// the report shows the case's name and not the bytes of the struct.
void PrintTo(const CollectCase &value, std::ostream *out) { *out << value.name; }

// Drops the places and joins their characters in the order in which the places are walked. A
// repeated character comes out once: "ab\tba" gives "ab". A refused text fails the check on the
// problem but doesn't stop the function, so the caller still compares what was collected up to
// then.
std::u32string Collected(const std::string &text, bool source) {
  CharacterPlaces places;
  const TextReading reading = CollectCharacters(text, source, "f", places);
  EXPECT_EQ(reading.problem.text, "");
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

// The lambda at the end makes each case's name part of its test's name, so names must be unique
// and hold only letters, digits and underscores. In the inputs, raw strings hand escapes to the
// collector unread, while "\xC2\x85" "b" is split because b would otherwise be taken as a further
// hex digit. In the case Escapes, \x41 and \101 both give A, which is expected once, \n is dropped
// as a control character, and \xE3\x81\x82 join into one character.
INSTANTIATE_TEST_SUITE_P(
    Cases, CollectTest,
    testing::Values(
        CollectCase{"TextWithoutControlCharacters", "ab\tba\r\n亜　\x7F", false, U"ab　亜"},
        CollectCase{"C1ControlsLeftOutLikeC0",
                    "a\xC2\x85"
                    "b\xC2\x9F\xC2\xA0",
                    false, U"ab\u00A0"},
        CollectCase{"ByteOrderMarkOfAText", "\xEF\xBB\xBF亜", false, U"亜"},
        CollectCase{"ByteOrderMarkOfASource", "\xEF\xBB\xBFs = \"亜\";", true, U"亜"},
        CollectCase{"ByteOrderMarkOnlyAtTheStart", "a\xEF\xBB\xBF", false, U"a\uFEFF"},
        CollectCase{"BeyondTheBasicPlane", "😀", false, U"😀"},
        CollectCase{"ReplacementCharacterItself", "\xEF\xBF\xBD", false, U"\uFFFD"},
        CollectCase{"LiteralsOnly", "int 変数 = f(\"表示\", '字');", true, U"字示表"},
        CollectCase{"CommentsSkipped", "// \"コメント\"\n/* \"注\n釈\" */ x = \"本文\";", true,
                    U"文本"},
        CollectCase{"CommentMarksInsideLiterals", "s = \"/*あ*/\"; // い", true, U"*/あ"},
        CollectCase{"Escapes", R"(s = "\x41\101\u4E9C\U0001F600\n\"\\\xE3\x81\x82";)", true,
                    U"\"A\\あ亜😀"},
        CollectCase{"EscapedQuoteInACharacter", R"(c = '\'';)", true, U"'"},
        CollectCase{"UnknownEscapeIsTheCharacter", R"(s = "\q\あ";)", true, U"qあ"},
        CollectCase{"Prefixes", "a = u8\"う\"; b = L\"え\"; c = u\"お\"; d = U\"か\";", true,
                    U"うえおか"},
        CollectCase{"RawStrings", "r = R\"x(生\"文字)\")x\"; s = u8R\"(き)\";", true,
                    U"\")き字文生"},
        CollectCase{"IdentifiersEndingInR", "FOR\"く\"", true, U"く"},
        CollectCase{"DigitSeparatorsAreNoLiterals", "n = 1'000'000; c = 'け';", true, U"け"},
        CollectCase{"IncludeNamesSkipped", "#include \"font.h\"\n  #  include <x.h>\ns = \"こ\";",
                    true, U"こ"},
        CollectCase{"OtherDirectivesKept", "#define T \"さ\"\n", true, U"さ"},
        CollectCase{"UnterminatedLiteralEndsAtItsLine", "s = \"し\nt = 1;", true, U"し"},
        // Bytes a program sends to its display controller are no characters.
        CollectCase{"ControllerCommandBytes", R"(const char c[] = "\xAE\xD5\x80";)", true, U""},
        CollectCase{"OctalByte", R"(s = "\377";)", true, U""},
        CollectCase{"OctalEscapeTakesThreeDigitsAtMost", R"(s = "\1010";)", true, U"0A"},
        CollectCase{"BrokenEscapedCharacterBesideText", R"(s = "\xE3\x81あ";)", true, U"あ"},
        CollectCase{"SurrogateName", R"(s = "\uD800";)", true, U""},
        CollectCase{"NamePastUnicode", R"(s = "\U00110000";)", true, U""},
        CollectCase{"IncompleteName", R"(s = "\u41"; t = "\u41zz";)", true, U"z"},
        CollectCase{"BasicCharacterByName", R"(s = "\u0041";)", true, U"A"},
        // A hex escape takes every hex digit after it: \x4444 is one value, too large for a byte.
        CollectCase{"HexEscapeOutOfRange", R"(s = "\x4444"; t = "\x41" "BC";)", true, U"ABC"},
        CollectCase{"HexEscapeOfAThousandDigits", "s = \"\\x" + std::string(1000, '4') + "\";",
                    true, U""},
        CollectCase{"WideLiteralsTakeCodeUnits",
                    R"(a = u"\x4E9C"; b = U"\x1F600"; c = L"\x4F0A"; d = u"\xD800\x1F600";)", true,
                    U"亜伊😀"},
        CollectCase{"CharacterPrefixes", "a = u8'a'; b = u'ア'; c = L'イ';", true, U"aアイ"},
        CollectCase{"LiteralContinuedWithLf", "s = \"亜\\\n伊\";", true, U"亜伊"},
        CollectCase{"LiteralContinuedWithCrlf", "s = \"亜\\\r\n伊\";\r\n", true, U"亜伊"},
        CollectCase{"ContinuationWithBlanksBeforeTheLineEnd", "s = \"亜\\ \t\r\n伊\";", true,
                    U"亜伊"},
        CollectCase{"ContinuedLineComment", "// note \\\r\n\"不\"\ns = \"可\";", true, U"可"},
        CollectCase{"ContinuedInclude", "#include \\\n\"x.h\"\ns = \"字\";", true, U"字"},
        CollectCase{"ContinuedDefine", "#define T \\\n  \"定\"\n", true, U"定"},
        CollectCase{"ErrorDirective", "#error don't \"江\"\ns = \"川\";", true, U"川"},
        CollectCase{"WarningAndPragmaDirectives",
                    "#warning \"警\"\n#pragma GCC diagnostic ignored \"-Wall\"\n#line 3 \"x\"\n",
                    true, U""},
        CollectCase{"RawStringKeepsBackslashAndLineEnd", "r = R\"(x\\\ny)\";", true, U"\\xy"},
        CollectCase{"UnterminatedRawString", "s = \"a\"; r = R\"(未完\n\"b\";", true, U"a"},
        CollectCase{"RawStringDelimiterTooLong", "r = R\"abcdefghijklmnopq(x)\";", true,
                    U"()abcdefghijklmnopqx"}),
    [](const testing::TestParamInfo<CollectCase> &info) { return info.param.name; });

TEST(CollectCharacters, PlacesAreFirstSeenFileAndLine) {
  CharacterPlaces places;
  EXPECT_EQ(CollectCharacters("a\nb\na", false, "text.txt", places).problem.text, "");
  EXPECT_EQ(
      CollectCharacters("x\r\n\"b\"\n\"c\\\r\nd\"\nR\"(\ne)\"", true, "s.ino", places).problem.text,
      "");
  EXPECT_EQ(places, (CharacterPlaces{{'a', "text.txt:1"},
                                     {'b', "text.txt:2"},
                                     {'c', "s.ino:3"},
                                     {'d', "s.ino:4"},
                                     {'e', "s.ino:6"}}));
}

TEST(CollectCharacters, TextThatIsNotUtf8IsRefusedWithItsLine) {
  for (const auto &[text, source, problem] : {
           // Only the first entry spells out its type. The list's element type is deduced from it,
           // and the plain braces after it are converted to that type, so it can't be shortened
           // like the others.
           std::tuple<std::string, bool, std::string>{"ok\n\xE4\xBA", false, "line 2: not UTF-8"},
           {"a\n\n\xC0\xAF", false, "line 3: not UTF-8"},
           {"\xED\xA0\x80", false, "line 1: not UTF-8"},     // a surrogate
           {"\xF4\x90\x80\x80", false, "line 1: not UTF-8"}, // past U+10FFFF
           {"\xF0\x80\x80\x41", false, "line 1: not UTF-8"}, // overlong
           {"// \xFF is in a comment\ns = \"\xFF\";", true, "line 2: not UTF-8"},
           {"s = R\"(\n\x80)\";", true, "line 2: not UTF-8"},
       }) {
    // A new map for each case keeps one input's characters from reaching the next.
    CharacterPlaces places;
    EXPECT_EQ(CollectCharacters(text, source, "f", places).problem.text, problem) << text;
  }
}

// What is left out of a literal is said when it looks like a mistake.
TEST(CollectCharacters, NotesNameWhatIsLeftOut) {
  // Notes are separate from a problem: every case here must still read without one. The cut-off
  // sequence E3 81 earns a note, while the run AE D5 80 FF earns none. One literal can give
  // several notes, in the order of its escapes, and a long escape is shortened in its note: of the
  // twenty digits given, twelve are shown, then dots.
  for (const auto &[text, notes] : {
           std::tuple<std::string, std::vector<std::string>>{
               R"(s = "\xE3\x81";)",
               {"line 1: the escaped bytes E3 81 are no UTF-8 character; left out as bytes"}},
           {R"(s = "\xAE\xD5\x80\377";)", {}},
           {"\n"
            R"(s = "\u41";)",
            {"line 2: \\u41 has fewer than 4 hex digits, which C and C++ refuse; left out"}},
           {R"(s = "\uD800\U00110000";)",
            {"line 1: \\uD800 is no Unicode character; left out",
             "line 1: \\U00110000 is no Unicode character; left out"}},
           {"s = \"\\x" + std::string(20, '4') + "\";",
            {"line 1: \\x444444444444... is out of range for a byte; left out"}},
           {R"(s = u"\xD800";)", {"line 1: \\xD800 is no character of its literal; left out"}},
           {"s = \"\\x\";", {"line 1: \\x without hex digits; left out"}},
           {"\nr = R\"(\n",
            {"line 2: this raw string never ends; the rest of the file is left out"}},
       }) {
    CharacterPlaces places;
    const TextReading reading = CollectCharacters(text, true, "f", places);
    EXPECT_EQ(reading.problem.text, "");
    // Comparing whole lists also catches a surplus note, which matters most for the case that
    // expects none.
    EXPECT_EQ(Texts(reading.notes), notes) << text;
  }
}

// Each of the 25 lines holds a lone lead byte and so earns one note. The first ten are kept and
// one closing entry counts the rest: 25 - 10 = 15, which makes 11 entries.
TEST(CollectCharacters, ManyNotesAreCounted) {
  std::string text;
  for (int i = 0; i < 25; ++i) {
    text += "s = \"\\xC3\";\n";
  }
  CharacterPlaces places;
  const TextReading reading = CollectCharacters(text, true, "f", places);
  // This has to be an ASSERT, since the next checks index entries 9 and 10 and would read past the
  // end of a shorter list.
  ASSERT_EQ(reading.notes.size(), 11u);
  EXPECT_EQ(reading.notes[9].text.substr(0, 9), "line 10: ");
  EXPECT_EQ(reading.notes[10].text, "and 15 more like these");
}

TEST(CollectCharacters, SourceNamesByExtension) {
  for (const char *name : {"a.c", "a.cc", "a.cpp", "a.cxx", "a.h", "a.hh", "a.hpp", "s.ino"}) {
    EXPECT_TRUE(IsSourceName(name)) << name;
  }
  // The last extension decides, so a.ino.txt is no source, and a bare c or h without a dot is a
  // name, not an extension.
  for (const char *name : {"a.txt", "c", "a.ino.txt", "h"}) {
    EXPECT_FALSE(IsSourceName(name)) << name;
  }
}

} // namespace
