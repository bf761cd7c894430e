#include "cli/FontInput.h"

#include "cli/ErrorReport.h"
#include "cli/Usage.h"

#include <cerrno>

namespace {

void ReportFontMessage(const std::string &path, const FontMessage &message) {
  ReportError(message.line == 0 ? path : path + ":" + std::to_string(message.line), message.text);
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

bool LoadFont(const std::string &path, CodeReading codes, CommandFont &font) {
  const StdioFile input = OpenInput(path);
  return input && ReadFont(input, path, codes, font);
}

std::optional<CodeReading> CodeReadingOf(const CommandArguments &arguments, const char *command) {
  if (!arguments.Has(kCodesOption.name)) {
    return CodeReading::Automatic;
  }
  const std::string &value = arguments.options.at(kCodesOption.name);
  if (value == "name") {
    return CodeReading::Name;
  }
  if (value == "encoding") {
    return CodeReading::Encoding;
  }
  UsageError(std::string(command) + ": --codes takes name or encoding");
  return std::nullopt;
}
