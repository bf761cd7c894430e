// The line reader every text input goes through, against the plain reference of fgets in
// Windows text mode.
#include "FuzzInput.h"
#include "framework/TextLineReader.h"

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  CheckPieces(data, size, false);
  CheckPieces(data, size, true);
  return 0;
}
