#include "cli/FontConversion.h"

#include "cli/ErrorReport.h"
#include "cli/ExitCode.h"
#include "cli/FontInput.h"
#include "cli/OutputWriting.h"

#include <memory>

namespace {

// "font.bdf:34", or the file alone for a glyph that has no line.
std::string GlyphPlace(const std::string &path, const GlyphSet::Origin &origin) {
  return origin.line == 0 ? path : path + ":" + std::to_string(origin.line);
}

// Why a fixed format cannot take a font of other sizes: its first glyph that is not 12-dot.
void ReportOtherSize(const std::string &path, const GlyphSet &glyphs, ClassicFormat format) {
  const std::size_t index = FirstNonClassicGlyph(glyphs);
  const GlyphView glyph = glyphs.Glyph(index);
  const GlyphSet::Origin origin = glyphs.OriginOf(index);
  const char *needs = format == ClassicFormat::Header ? "`header` writes 6×12 glyphs"
                                                      : "`binary` writes 12×12 glyphs";
  ReportError(GlyphPlace(path, origin), "glyph " + origin.name + " is " +
                                            GlyphSizeText(glyph.width, glyph.height) + "; " +
                                            needs + " (use `subset` or `render` for other sizes)");
  ReportError(path, kBdfWrongSizeMessage); // what the window says of such a font
}

// A Unicode font's characters without a code are in neither fixed format: say so once.
void ReportGlyphsWithoutCode(const std::string &path, const GlyphSet &glyphs,
                             const FontReport &report) {
  if (report.withoutCode == 0) {
    return;
  }
  // The glyphs without a code come first in the set, in the font's order.
  const GlyphSet::Origin first = glyphs.OriginOf(0);
  const std::string more = report.withoutCode > 1
                               ? " and " + std::to_string(report.withoutCode - 1) + " more glyphs"
                               : "";
  ReportError(GlyphPlace(path, first),
              "glyph " + first.name + more +
                  " have no single-byte or JIS X 0208 code, which header and binary need; "
                  "subset and render draw them");
}

} // namespace

int RunFontConversion(const ConversionArguments &arguments, ClassicFormat format,
                      std::vector<std::string> (*warnings)(const FontReport &report),
                      const std::function<void(const GlyphSet &glyphs, const FontReport &report,
                                               std::FILE *out)> &write) {
  if (!OutputIsNoInput(arguments.output, {arguments.font})) {
    return kExitFailure;
  }
  const auto font = std::make_unique<LoadedFont>();
  if (!LoadFont(arguments.font, arguments.fontOptions, *font)) {
    return kExitFailure;
  }
  const FontReport report = MakeFontReport(font->glyphs, font->longGlyphs, ReportScope::Losses);
  if (!report.classic) {
    ReportOtherSize(arguments.font, font->glyphs, format);
    return kExitFailure;
  }
  ReportGlyphsWithoutCode(arguments.font, font->glyphs, report);
  const std::vector<std::string> found = warnings(report);
  for (const std::string &warning : found) {
    ReportWarning(arguments.font, warning);
  }
  if (arguments.strict && !found.empty()) {
    ReportError(arguments.output, "not written: --strict makes the warnings above errors");
    return kExitFailure;
  }
  const bool written = WriteOutputFile(arguments.output, [&](std::FILE *out) {
    write(font->glyphs, report, out);
    return true;
  });
  return written ? kExitSuccess : kExitFailure;
}
