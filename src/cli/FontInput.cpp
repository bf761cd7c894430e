#include "cli/FontInput.h"

#include "cli/ErrorReport.h"
#include "cli/InputKind.h"
#include "font/BdfGlyphReader.h"
#include "font/BdfReader.h"
#include "font/BdfRowCount.h"

#include <cerrno>

namespace {

bool ReadFont(const StdioFile &input, const std::string &path, GlyphStore &store,
              bool requireGlyphs) {
  const BdfReadResult result = ReadBdfFont(input.Get(), store);
  if (!result.Succeeded()) {
    ReportError(path, result.Message());
    return false;
  }
  if (requireGlyphs && store.Count() == 0) {
    ReportError(path, DescribeUnusableInput(SniffFileKind(input.Get()), "a BDF font",
                                            "is a BDF font without any glyph",
                                            "holds no glyph: it is not a BDF font"));
    return false;
  }
  return true;
}

} // namespace

StdioFile OpenInput(const std::string &path) {
  // "r" is text mode on Linux; the readers themselves treat CR LF as one line end.
  StdioFile input = StdioFile::Open(path, "r");
  if (!input) {
    ReportError(path, DescribeFailure("cannot open", errno));
  }
  return input;
}

bool LoadFont(const std::string &path, GlyphStore &store) {
  const StdioFile input = OpenInput(path);
  return input && ReadFont(input, path, store, true);
}

std::optional<FontReport> LoadFontReport(const std::string &path, GlyphStore &store) {
  const StdioFile input = OpenInput(path);
  if (!input || !ReadFont(input, path, store, false)) {
    return std::nullopt;
  }
  // The store cannot tell how many rows a glyph had; a second look at the text can.
  std::rewind(input.Get());
  std::vector<int> rowsPerGlyph;
  if (!CountBitmapRows(input.Get(), rowsPerGlyph)) {
    ReportError(path, "cannot read it a second time");
    return std::nullopt;
  }
  return MakeFontReport(path, store, rowsPerGlyph);
}

bool LoadGlyphSet(const std::string &path, GlyphSet &glyphs) {
  const StdioFile input = OpenInput(path);
  if (!input) {
    return false;
  }
  const BdfGlyphReading reading = ReadBdfGlyphs(input.Get(), CodeReading::Automatic, glyphs);
  if (!reading.ok) {
    const std::string line = reading.error.line ? ":" + std::to_string(reading.error.line) : "";
    ReportError(path + line, reading.error.text);
  }
  return reading.ok;
}
