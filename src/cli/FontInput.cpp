#include "cli/FontInput.h"

#include "cli/ErrorReport.h"
#include "font/BdfGlyphReader.h"
#include "font/BdfReader.h"

#include <cerrno>

StdioFile OpenInput(const std::string &path) {
  // "r" is text mode on Linux; the readers themselves treat CR LF as one line end.
  StdioFile input = StdioFile::Open(path, "r");
  if (!input) {
    ReportError(path, DescribeFailure("cannot open", errno));
  }
  return input;
}

bool ReadFont(const StdioFile &input, const std::string &path, GlyphStore &store) {
  const BdfReadResult result = ReadBdfFont(input.Get(), store);
  if (!result.Succeeded()) {
    ReportError(path, result.Message());
    return false;
  }
  return true;
}

bool LoadFont(const std::string &path, GlyphStore &store) {
  const StdioFile input = OpenInput(path);
  return input && ReadFont(input, path, store);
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
