#include "cli/FontInput.h"

#include "cli/ErrorReport.h"
#include "font/BdfRowCount.h"

#include <cerrno>

namespace {

void ReportFontMessage(const std::string &path, const FontMessage &message) {
  ReportError(message.line == 0 ? path : path + ":" + std::to_string(message.line), message.text);
}

bool ReadFont(const StdioFile &input, const std::string &path, CodeReading codes,
              CommandFont &font) {
  ReadFontForCommands(input.Get(), codes, font);
  const BdfGlyphReading &reading = font.reading;
  for (const FontMessage &note : reading.notes) {
    ReportFontMessage(path, note);
  }
  if (!reading.leftOut.empty()) {
    FontMessage first = reading.leftOut.front();
    if (reading.leftOut.size() > 1) {
      first.text += " (and " + std::to_string(reading.leftOut.size() - 1) +
                    " more glyphs, which `info` lists)";
    }
    ReportFontMessage(path, first);
  }
  if (!reading.ok) {
    ReportFontMessage(path, reading.error);
    if (*reading.readerMessage != '\0') {
      ReportError(path, reading.readerMessage);
    }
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

bool LoadFont(const std::string &path, CodeReading codes, CommandFont &font) {
  const StdioFile input = OpenInput(path);
  return input && ReadFont(input, path, codes, font);
}

bool LoadFontWithReport(const std::string &path, CodeReading codes, CommandFont &font,
                        std::optional<FontReport> &report) {
  const StdioFile input = OpenInput(path);
  if (!input || !ReadFont(input, path, codes, font)) {
    return false;
  }
  if (font.classic.Count() == 0) {
    return true;
  }
  // The store cannot tell how many rows a glyph had; a second look at the text can. The general
  // reader takes only glyphs with all their rows.
  std::vector<int> rowsPerGlyph;
  if (!font.readByWindowReader) {
    rowsPerGlyph.assign(font.classic.Count(), 12);
  } else {
    std::rewind(input.Get());
    if (!CountBitmapRows(input.Get(), rowsPerGlyph)) {
      ReportError(path, "cannot read it a second time");
      return false;
    }
  }
  report = MakeFontReport(path, font.classic, rowsPerGlyph);
  return true;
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
