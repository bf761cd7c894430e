/*
 * Gets a font's bytes, has them parsed into the caller's LoadedFont and puts what the reading
 * found on standard error. LoadFont reads the file and hands the bytes to LoadFontFrom, which also
 * serves callers that hold them already; the result of both is that of ReportReading.
 */
#include "cli/FontInput.h"

#include "cli/ErrorReport.h"

namespace {

void ReportFontMessage(const std::string &path, const FontMessage &message) {
  ReportError(message.line == 0 ? path : path + ":" + std::to_string(message.line), message.text);
}

// What to do about a refusal, in the tool's own words.
std::string Advice(FontFault fault) {
  return fault == FontFault::NameNotACode
             ? "; --codes name reads codes only from names (--codes encoding reads ENCODING)"
             : "";
}

// Only reading.ok decides the result: notes and left-out glyphs are told, but the font is still
// accepted.
bool ReportReading(const std::string &path, const BdfGlyphReading &reading) {
  for (const FontMessage &note : reading.notes) {
    ReportFontMessage(path, note);
  }
  if (!reading.leftOut.empty()) {
    // A copy, since its text is extended and the reading is const. With three glyphs left out, the
    // first is described and "2 more glyphs" follow.
    FontMessage first = reading.leftOut.front();
    if (reading.leftOut.size() > 1) {
      first.text += " (and " + std::to_string(reading.leftOut.size() - 1) +
                    " more glyphs, which `info` lists)";
    }
    ReportFontMessage(path, first);
  }
  if (!reading.ok) {
    ReportFontMessage(path, {reading.error.line, reading.error.text + Advice(reading.fault)});
    // readerMessage must point to a string, empty when there is nothing to add: it is dereferenced
    // without a null test.
    if (*reading.readerMessage != '\0') {
      ReportError(path, reading.readerMessage);
    }
    return false;
  }
  return true;
}

} // namespace

bool ReadInput(const std::string &path, std::size_t limit, InputBytes &input) {
  input = ReadInputBytes(path, limit);
  if (!input.Read()) {
    ReportError(path, input.error);
    return false;
  }
  return true;
}

bool LoadFont(const std::string &path, const FontOptions &options, LoadedFont &font) {
  InputBytes input;
  return ReadInput(path, kFontInputLimit, input) && LoadFontFrom(path, input, options, font);
}

bool LoadFontFrom(const std::string &path, const InputBytes &input, const FontOptions &options,
                  LoadedFont &font) {
  ReadFont(input.Bytes(), options, font);
  return ReportReading(path, font.reading);
}
