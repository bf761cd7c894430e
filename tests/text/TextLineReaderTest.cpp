/*
 * Checks the line reader by reading the same bytes twice, once through TextLineReader and once
 * through the C library's fgets, and comparing the lists of lines. The fgets side is itself
 * checked against a table of hand-written cases, after which the random and block boundary tests
 * can rely on it. The variant without line feeds and the buffered variant are compared with one
 * another or with literal lines. Separate tests cover the 16-byte line feed search and streams
 * that fail while being read.
 */
#include "text/TextLineReader.h"

#include "text/FeedMask.h"

#include "support/TestStreams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// What Windows text mode hands to fgets: a carriage return directly before a line feed is dropped.
std::string TextModeBytes(const std::string &bytes) {
  std::string decoded;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // The look ahead is at the undecoded bytes, so of CR CR LF just the second CR goes: "a\r\r\n"
    // becomes "a\r\n". A CR that is the last byte has no successor and stays.
    if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) {
      decoded += bytes[i];
    }
  }
  return decoded;
}

// The lines the C library's own fgets gives with a 512-byte buffer, as strlen sees them.
std::vector<std::string> LinesByFgets(const std::string &bytes) {
  FilePtr file = StreamOf(TextModeBytes(bytes));
  std::vector<std::string> lines;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, file.get()) != nullptr) {
    // strlen ends at the first zero character, so "ab\0cd\n" is recorded as "ab" although fgets
    // has read on to the line feed.
    lines.emplace_back(buffer, std::strlen(buffer));
  }
  return lines;
}

// Gets the undecoded bytes, unlike LinesByFgets, because dropping the CR is part of the reader's
// own work.
std::vector<std::string> LinesByReader(const std::string &bytes) {
  FilePtr file = StreamOf(bytes);
  TextLineReader reader(file.get());
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.ReadLine(line)) {
    lines.emplace_back(line);
  }
  // ReadLine returns false both at the end of the stream and after a read error. Without this
  // check a failing read would pass for a short text.
  EXPECT_FALSE(reader.Failed());
  return lines;
}

std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

struct LinesCase {
  const char *name;
  std::string bytes;
  std::vector<std::string> lines;
};

// The long cases sit around 511 characters, what a 512-byte buffer holds besides its terminator.
// With 511 characters the line feed no longer fits and becomes a piece of its own. With 510
// characters and CR LF all fits, since the dropped CR takes no room: 510 + 1 = 511.
const LinesCase kCases[] = {
    {"empty stream", "", {}},
    {"CR LF reads as LF", "a\r\nb\r\n", {"a\n", "b\n"}},
    {"lone CR stays", "a\rb\n", {"a\rb\n"}},
    {"CR at the very end stays", "a\r", {"a\r"}},
    {"CR CR LF keeps one CR", "a\r\r\n", {"a\r\n"}},
    {"last line without LF", "a\nlast", {"a\n", "last"}},
    {"empty lines", "\n\r\n\n", {"\n", "\n", "\n"}},
    {"511 characters then LF", Repeat('x', 511) + "\n", {Repeat('x', 511), "\n"}},
    {"510 characters then CR LF", Repeat('x', 510) + "\r\n", {Repeat('x', 510) + "\n"}},
    {"511 characters then CR LF", Repeat('x', 511) + "\r\n", {Repeat('x', 511), "\n"}},
    {"1023 characters", Repeat('x', 1023), {Repeat('x', 511), Repeat('x', 511), "x"}},
    {"zero cuts the line", "ab\0cd\nef\n"s, {"ab", "ef\n"}},
    {"zero first", "\0abc\n"s, {""}},
};

TEST(TextLineReader, ReadsLinesAsTextModeFgets) {
  for (const LinesCase &c : kCases) {
    EXPECT_EQ(LinesByReader(c.bytes), c.lines) << c.name;
    EXPECT_EQ(LinesByFgets(c.bytes), c.lines) << c.name;
  }
}

TEST(TextLineReader, WithoutFeedDropsOnlyTheFinalFeed) {
  // The second line is empty yet must be delivered, so an empty view with a true result is not the
  // end. The two CRs before "c" have no line feed after them and stay.
  FilePtr file = StreamOf("a\r\n\nb\r\rc");
  TextLineReader reader(file.get());
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.ReadLineWithoutFeed(line)) {
    lines.emplace_back(line);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"a", "", "b\r\rc"}));
}

// A CR LF pair split by the boundary of the reader's blocks, at and around the boundary.
TEST(TextLineReader, CrLfAcrossBlockBoundaries) {
  for (std::size_t shift = 0; shift < 4; ++shift) {
    std::string bytes;
    while (bytes.size() + 100 < TextLineReader::kBlockSize - shift) {
      bytes += Repeat('a', 99) + "\r\n";
    }
    // The run of b's places the CR at offset kBlockSize - shift - 1. With shift 0 the CR is the
    // last byte of the first block and its LF opens the next one; with shift 1 the LF is the last
    // byte of the block; larger shifts move the pair further in.
    bytes += Repeat('b', TextLineReader::kBlockSize - shift - 1 - bytes.size()) + "\r\nafter\r\n";
    EXPECT_EQ(LinesByReader(bytes), LinesByFgets(bytes)) << shift;
  }
}

// Random text of short and long lines, CRs, LFs and zeros, long enough to span many blocks.
std::string RandomText(std::mt19937 &random, int round) {
  std::string bytes;
  const std::size_t size = std::uniform_int_distribution<std::size_t>(0, 300000)(random);
  // In each fourth round about half of the lines may reach 3000 characters, well past the 511 at
  // which a line is cut into pieces. Otherwise it is about one line in a hundred.
  const int longLinePercent = round % 4 == 0 ? 50 : 1;
  const int zeroPerMille = round % 3 == 0 ? 0 : 5;
  while (bytes.size() < size) {
    const bool longLine = std::uniform_int_distribution<int>(0, 99)(random) < longLinePercent;
    const std::size_t length =
        std::uniform_int_distribution<std::size_t>(0, longLine ? 3000 : 20)(random);
    for (std::size_t i = 0; i < length; ++i) {
      const int kind = std::uniform_int_distribution<int>(0, 999)(random);
      // Zeros take their share from that of the CRs: a kind of 3 gives a zero in round 1 but a CR
      // in round 3, where zeroPerMille is 0. Line feeds are not produced here, so the length drawn
      // above holds.
      bytes += kind < zeroPerMille ? '\0' : (kind < 20 ? '\r' : static_cast<char>('a' + kind % 26));
    }
    bytes += std::uniform_int_distribution<int>(0, 2)(random) == 0 ? "\r\n" : "\n";
  }
  // If the last line ended in CR LF, the text now ends in a lone CR, which the reader has to keep.
  if (round % 2 == 1 && !bytes.empty()) {
    bytes.pop_back(); // no line feed at the end
  }
  return bytes;
}

TEST(TextLineReader, AgreesWithFgetsOnRandomText) {
  // The fixed seed makes a failure repeatable. All rounds draw from one generator, so a round's
  // text depends on the rounds before it and cannot be made alone.
  std::mt19937 random(20240611);
  for (int round = 0; round < 20; ++round) {
    const std::string bytes = RandomText(random, round);
    ASSERT_EQ(LinesByReader(bytes), LinesByFgets(bytes)) << "round " << round;
  }
}

// Lines taken from the buffer where possible, the others one by one, as the BDF reader takes them.
std::vector<std::string> LinesByBufferedReading(const std::string &bytes) {
  FilePtr file = StreamOf(bytes);
  TextLineReader reader(file.get());
  std::vector<std::string> lines;
  std::string_view line;
  for (;;) {
    // Before the first read this may hold no line at all; the inner loop then does nothing and the
    // single read below brings in data.
    TextLineReader::BufferedLines buffered = reader.Buffered();
    while (buffered.NextWithoutFeed(line)) {
      lines.emplace_back(line);
    }
    // The lines were taken through a separate object, so the reader has to be told how far it got.
    // Without this step the next read would return the same lines again.
    reader.Consume(buffered);
    // Takes the line the buffer does not hold whole. A false result here ends the text, whereas a
    // false result from NextWithoutFeed just means that the buffer has no further complete line.
    if (!reader.ReadLineWithoutFeed(line)) {
      return lines;
    }
    lines.emplace_back(line);
  }
}

std::vector<std::string> LinesWithoutFeed(const std::string &bytes) {
  FilePtr file = StreamOf(bytes);
  TextLineReader reader(file.get());
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.ReadLineWithoutFeed(line)) {
    lines.emplace_back(line);
  }
  return lines;
}

TEST(TextLineReader, BufferedLinesAreTheLinesReadOneByOne) {
  std::mt19937 random(7);
  for (int round = 0; round < 20; ++round) {
    const std::string bytes = RandomText(random, round);
    ASSERT_EQ(LinesByBufferedReading(bytes), LinesWithoutFeed(bytes)) << "round " << round;
  }
  // The short cases add what random text seldom has, such as an empty stream or a zero as the very
  // first byte.
  for (const LinesCase &c : kCases) {
    EXPECT_EQ(LinesByBufferedReading(c.bytes), LinesWithoutFeed(c.bytes)) << c.name;
  }
}

TEST(TextLineReader, BufferedLinesGiveRawBytesAhead) {
  FilePtr file = StreamOf("first\r\n0900\n0900\nlast");
  TextLineReader reader(file.get());
  std::string_view line;
  ASSERT_TRUE(reader.ReadLineWithoutFeed(line)); // fills the buffer
  EXPECT_EQ(line, "first");
  TextLineReader::BufferedLines buffered = reader.Buffered();
  EXPECT_EQ(buffered.Ahead(), "0900\n0900\nlast");
  // Five bytes are "0900" and its line feed, so this passes over one whole line without reading
  // it.
  buffered.Skip(5);
  ASSERT_TRUE(buffered.NextWithoutFeed(line));
  EXPECT_EQ(line, "0900");
  EXPECT_FALSE(buffered.NextWithoutFeed(line)); // "last" has no line feed in the buffer
  reader.Consume(buffered);
  ASSERT_TRUE(reader.ReadLineWithoutFeed(line));
  EXPECT_EQ(line, "last");
  EXPECT_FALSE(reader.ReadLineWithoutFeed(line));
  EXPECT_TRUE(TextLineReader::BufferedLines().Ahead().empty());
}

TEST(TextLineReader, TenMegabyteLineComesInPieces) {
  const std::size_t size = 10 * 1024 * 1024;
  FilePtr file = StreamOf(Repeat('z', size) + "\n");
  TextLineReader reader(file.get());
  std::size_t pieces = 0;
  std::size_t characters = 0;
  std::string_view line;
  while (reader.ReadLine(line)) {
    ++pieces;
    characters += line.size();
    ASSERT_LE(line.size(), TextLineReader::kMaxPiece);
  }
  EXPECT_EQ(characters, size + 1);
  // The line feed counts as a character, so there are size + 1 to deliver. With pieces of 511
  // characters, 10485760 / 511 is 20520, and one more piece holds the remaining 40 characters and
  // the line feed.
  EXPECT_EQ(pieces, size / TextLineReader::kMaxPiece + 1);
  EXPECT_FALSE(reader.Failed());
}

TEST(FeedMask, FirstFeedIsFoundAtEveryOffset) {
  std::mt19937 random(3);
  for (int round = 0; round < 2000; ++round) {
    char bytes[16];
    for (char &byte : bytes) {
      const int kind = std::uniform_int_distribution<int>(0, 9)(random);
      byte =
          kind == 0 ? '\n' : static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
      // A line feed drawn by chance is replaced, which keeps the share at one byte in ten. About a
      // fifth of the rounds then have none at all, and the last offset is still the first hit in
      // some forty of the 2000 rounds.
      if (byte == '\n' && kind != 0) {
        byte = 'x';
      }
    }
    const unsigned expected =
        static_cast<unsigned>(std::find(bytes, bytes + 16, '\n') - bytes); // 16 when none
    ASSERT_EQ(FirstFeedIn16(bytes), expected);
    ASSERT_EQ(FirstFeedIn16Portable(bytes), expected);
  }
}

TEST(TextLineReader, ReadErrorAfterSomeLines) {
  FilePtr file = StreamFailingAfter("one\ntwo\nthr");
  TextLineReader reader(file.get());
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.ReadLine(line)) {
    lines.emplace_back(line);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"one\n", "two\n"})); // the cut line is not a line
  EXPECT_TRUE(reader.Failed());
}

TEST(TextLineReader, DirectoryFailsToRead) {
  // On Linux a folder can be opened for reading, and the error comes with the first read. That
  // gives a stream that fails before any line, and the second ReadLine checks that it stays
  // failed.
  FilePtr directory(std::fopen(FONTREL_TEST_FONT_DIR, "r"));
  ASSERT_NE(directory, nullptr);
  TextLineReader reader(directory.get());
  std::string_view line;
  EXPECT_FALSE(reader.ReadLine(line));
  EXPECT_TRUE(reader.Failed());
  EXPECT_FALSE(reader.ReadLine(line));
}

} // namespace
