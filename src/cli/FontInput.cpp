#include "cli/FontInput.h"

#include "cli/ErrorReport.h"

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
  if (!LoadFont(path, codes, font)) {
    return false;
  }
  if (font.classic.Count() > 0) {
    report = MakeFontReport(path, font.classic, font.longGlyphs);
  }
  return true;
}
