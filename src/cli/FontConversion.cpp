#include "cli/FontConversion.h"

#include "cli/ErrorReport.h"
#include "cli/ExitCode.h"
#include "cli/FontInput.h"
#include "cli/OutputWriting.h"
#include "font/BdfReader.h"

#include <memory>

int RunFontConversion(const CommandArguments &arguments, ClassicFormat format,
                      void (*writeOutput)(const GlyphStore &store, std::FILE *out)) {
  const std::string &fontPath = arguments.operands[0];
  const std::string &outputPath = arguments.operands[1];
  const std::optional<CodeReading> codes =
      CodeReadingOf(arguments, format == ClassicFormat::Header ? "header" : "binary");
  if (!codes) {
    return kExitUsage;
  }
  const auto font = std::make_unique<CommandFont>();
  if (!LoadFont(fontPath, *codes, *font)) {
    return kExitFailure;
  }
  if (font->others.Count() > 0) {
    const FontMessage refusal = FixedFormatRefusal(font->others, format);
    ReportError(fontPath + ":" + std::to_string(refusal.line), refusal.text);
    ReportError(fontPath, kBdfWrongSizeMessage); // what the window says of such a font
    return kExitFailure;
  }
  const GlyphStore &store = font->classic;
  const bool written = WriteOutputFile(outputPath, [&store, writeOutput](std::FILE *out) {
    writeOutput(store, out);
    return true;
  });
  return written ? kExitSuccess : kExitFailure;
}
