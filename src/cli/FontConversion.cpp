#include "cli/FontConversion.h"

#include "cli/ErrorReport.h"
#include "cli/ExitCode.h"
#include "cli/FontInput.h"
#include "cli/OutputWriting.h"

int RunFontConversion(const ConversionArguments &arguments,
                      std::vector<std::string> (*warnings)(const FontReport &report),
                      const std::function<void(const GlyphStore &store, std::FILE *out)> &write) {
  if (!OutputIsNoInput(arguments.output, {arguments.font})) {
    return kExitFailure;
  }
  GlyphStore store;
  const std::optional<FontReport> report = LoadFontReport(arguments.font, store, true);
  if (!report) {
    return kExitFailure;
  }
  const std::vector<std::string> found = warnings(*report);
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
