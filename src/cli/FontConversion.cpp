#include "cli/FontConversion.h"

#include "cli/ErrorReport.h"
#include "cli/ExitCode.h"
#include "cli/FontInput.h"
#include "cli/OutputWriting.h"
#include "font/BdfReader.h"

#include <memory>

int RunFontConversion(
    const ConversionArguments &arguments, ClassicFormat format,
    std::vector<std::string> (*warnings)(const GlyphStore &store, const FontPlacement &placement,
                                         const std::vector<LongGlyph> &longGlyphs),
    const std::function<void(const GlyphStore &store, const FontPlacement &placement,
                             std::FILE *out)> &write) {
  if (!OutputIsNoInput(arguments.output, {arguments.font})) {
    return kExitFailure;
  }
  const auto font = std::make_unique<CommandFont>();
  if (!LoadFont(arguments.font, arguments.codes, *font)) {
    return kExitFailure;
  }
  if (font->others.Count() > 0) {
    const FontMessage refusal = FixedFormatRefusal(font->others, format);
    ReportError(arguments.font + ":" + std::to_string(refusal.line), refusal.text);
    ReportError(arguments.font, kBdfWrongSizeMessage); // what the window says of such a font
    return kExitFailure;
  }
  const GlyphStore &store = font->classic;
  const FontPlacement placement = PlaceGlyphs(store);
  const std::vector<std::string> found = warnings(store, placement, font->longGlyphs);
  for (const std::string &warning : found) {
    ReportWarning(arguments.font, warning);
  }
  if (arguments.strict && !found.empty()) {
    ReportError(arguments.output, "not written: --strict makes the warnings above errors");
    return kExitFailure;
  }
  const bool written = WriteOutputFile(arguments.output, [&](std::FILE *out) {
    write(store, placement, out);
    return true;
  });
  return written ? kExitSuccess : kExitFailure;
}
