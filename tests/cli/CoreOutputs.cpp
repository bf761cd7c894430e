/*
 * Reads a font or table file into memory with the core's reader, then hands the matching writer to
 * Capture, which turns what it writes to a stream into a string.
 */
#include "cli/CoreOutputs.h"

#include "codes/UnicodeTable.h"
#include "font/MultiByteBinary.h"
#include "font/SingleByteHeader.h"
#include "font/WindowBdfReader.h"

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// unique_ptr skips the deleter for a null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
  void operator()(std::FILE *file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string Capture(const std::function<void(std::FILE *)> &write) {
  File out(std::tmpfile());
  write(out.get());
  // A stream must be repositioned between writing and reading; this also starts the reading at the
  // first byte.
  std::rewind(out.get());
  std::string bytes;
  char buffer[65536];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, out.get())) > 0) {
    // The explicit length keeps zero bytes, which binary outputs may contain.
    bytes.append(buffer, got);
  }
  return bytes;
}

bool LoadStore(const std::string &fontPath, GlyphSet &store) {
  File input(std::fopen(fontPath.c_str(), "r"));
  // The test of input comes first, so the reader never gets a null stream.
  return input && ReadWindowBdf(input.get(), store).Succeeded();
}

} // namespace

std::string CoreHeaderOf(const std::string &fontPath) {
  GlyphSet store;
  if (!LoadStore(fontPath, store)) {
    return "";
  }
  return Capture([&store](std::FILE *out) { WriteSingleByteHeader(store, out); });
}

std::string CoreBinaryOf(const std::string &fontPath) {
  GlyphSet store;
  if (!LoadStore(fontPath, store)) {
    return "";
  }
  return Capture([&store](std::FILE *out) { WriteMultiByteBinary(store, out); });
}

std::string CoreTableOf(const std::string &tablePath) {
  File input(std::fopen(tablePath.c_str(), "r"));
  auto table = std::make_unique<UnicodeTable>();
  if (!input || !ReadUnicodeTable(input.get(), *table)) {
    return "";
  }
  return Capture([&table](std::FILE *out) { WriteUnicodeTable(*table, out); });
}
