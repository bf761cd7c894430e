#include "cli/FontConversion.h"

#include "cli/ErrorReport.h"
#include "cli/ExitCode.h"
#include "cli/FontInput.h"
#include "cli/OutputWriting.h"

int RunFontConversion(const ConversionArguments &arguments,
                      std::vector<std::string> (*warnings)(const GlyphStore &store,
                                                           const FontPlacement &placement),
                      const std::function<void(const GlyphStore &store, std::FILE *out)> &write) {
  if (!OutputIsNoInput(arguments.output, {arguments.font})) {
    return kExitFailure;
  }
  GlyphStore store;
  if (!LoadFont(arguments.font, store)) {
    return kExitFailure;
  }
  const std::vector<std::string> found = warnings(store, PlaceGlyphs(store));
  for (const std::string &warning : found) {
    ReportWarning(arguments.font, warning);
  }
  if (arguments.strict && !found.empty()) {
    ReportError(arguments.output, "not written: --strict makes the warnings above errors");
    return kExitFailure;
  }
  const bool written = WriteOutputFile(arguments.output, [&store, &write](std::FILE *out) {
    write(store, out);
    return true;
  });
  return written ? kExitSuccess : kExitFailure;
}
