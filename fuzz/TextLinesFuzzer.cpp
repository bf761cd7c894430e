// The line reader every text input goes through, against the plain reference of fgets in
// Windows text mode.
#include "FuzzInput.h"
#include "text/TextLineReader.h"

namespace {

void CheckPieces(const uint8_t *data, std::size_t size, bool withoutFeed) {
  const std::vector<std::string> pieces = FgetsPieces(TextModeBytes(data, size));
  const FilePointer input = OpenInput(data, size);
  TextLineReader reader(input.get());
  std::string_view line;
  for (const std::string &piece : pieces) {
    const bool read = withoutFeed ? reader.ReadLineWithoutFeed(line) : reader.ReadLine(line);
    FUZZ_CHECK(read);
    FUZZ_CHECK(line == (withoutFeed ? CutLine(piece) : std::string(piece.c_str())));
  }
  FUZZ_CHECK(!reader.ReadLine(line));
  FUZZ_CHECK(!reader.Failed());
}

// As a reader of many short lines takes them: runs of buffered lines, of varying length, each
// followed by one line through the reader.
void CheckBufferedRuns(const uint8_t *data, std::size_t size) {
  const std::vector<std::string> pieces = FgetsPieces(TextModeBytes(data, size));
  const FilePointer input = OpenInput(data, size);
  TextLineReader reader(input.get());
  std::size_t taken = 0;
  auto take = [&](std::string_view line) {
    FUZZ_CHECK(taken < pieces.size() && line == CutLine(pieces[taken]));
    ++taken;
  };
  std::string_view line;
  uint32_t runLength = static_cast<uint32_t>(size); // a simple sequence of run lengths 0-7
  for (;;) {
    TextLineReader::BufferedLines lines = reader.Buffered();
    for (uint32_t n = 0; n < runLength % 8 && lines.NextWithoutFeed(line); ++n) {
      take(line);
    }
    reader.Consume(lines);
    runLength = runLength * 1103515245u + 12345u;
    if (!reader.ReadLineWithoutFeed(line)) {
      break;
    }
    take(line);
  }
  FUZZ_CHECK(taken == pieces.size());
  FUZZ_CHECK(!reader.Failed());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  CheckPieces(data, size, false);
  CheckPieces(data, size, true);
  CheckBufferedRuns(data, size);
  return 0;
}
