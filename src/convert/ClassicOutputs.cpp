#include "convert/ClassicOutputs.h"

#include "convert/FontWarnings.h"
#include "files/MemoryStream.h"
#include "font/MultiByteBinary.h"
#include "font/SingleByteHeader.h"

#include <functional>

namespace {

enum class ClassicFormat { Header, Binary };

// Why a fixed format cannot take a font of other sizes: its first glyph that is not 12-dot.
void SayOtherSize(const OpenedFont &font, ClassicFormat format, Messages &messages) {
  const GlyphSet &glyphs = font.font.glyphs;
  const std::size_t index = FirstNonClassicGlyph(glyphs);
  const GlyphView glyph = glyphs.Glyph(index);
  const GlyphSet::Origin origin = glyphs.OriginOf(index);
  const bool header = format == ClassicFormat::Header;
  messages.push_back(
      {MessageKind::Error, font.name, origin.line,
       Word(Say::ClassicSize, {origin.name, GlyphSizeText(glyph.width, glyph.height),
                               header ? "header" : "binary", header ? "6×12" : "12×12"})});
  // What the window says of such a font.
  messages.push_back(
      {MessageKind::Error, font.name, 0, Word(Say::WindowReaderSays, {kBdfWrongSizeMessage})});
}

// A Unicode font's characters without a code are in neither fixed format: said once.
void SayGlyphsWithoutCode(const OpenedFont &font, const FontReport &report, Messages &messages) {
  if (report.withoutCode == 0) {
    return;
  }
  // The glyphs without a code come first in the set, in the font's order.
  const GlyphSet::Origin first = font.font.glyphs.OriginOf(0);
  const std::string more = report.withoutCode > 1
                               ? " and " + std::to_string(report.withoutCode - 1) + " more glyphs"
                               : "";
  messages.push_back({MessageKind::Error, font.name, first.line,
                      Word(Say::WithoutClassicCode, {first.name, more})});
}

// Reads nothing more: warns of what the output would lose (with strict, fails instead and makes
// nothing), then makes the file's bytes of the font.
Product MakeClassic(const OpenedFont &font, const ClassicOptions &options, ClassicFormat format,
                    const std::function<std::vector<uint8_t>(const FontReport &)> &make) {
  Product product;
  const FontReport report =
      MakeFontReport(font.font.glyphs, font.font.longGlyphs, ReportScope::Losses);
  if (!report.classic) {
    SayOtherSize(font, format, product.messages);
    return product;
  }
  SayGlyphsWithoutCode(font, report, product.messages);
  const std::vector<Wording> warnings =
      format == ClassicFormat::Header ? HeaderWarnings(report) : BinaryWarnings(report);
  for (const Wording &warning : warnings) {
    product.messages.push_back({MessageKind::Warning, font.name, 0, warning});
  }
  if (options.strict && (!warnings.empty() || !font.font.completeness.warnings.empty())) {
    product.messages.push_back(
        {MessageKind::Error, options.output, 0, Word(Say::StrictNotWritten)});
    return product;
  }
  product.files.push_back({options.output, make(report)});
  product.ok = true;
  return product;
}

} // namespace

Product MakeClassicHeader(const OpenedFont &font, const ClassicOptions &options) {
  const std::string name = options.arrayName.empty() ? kClassicHeaderArrayName : options.arrayName;
  return MakeClassic(font, options, ClassicFormat::Header, [&](const FontReport &) {
    std::vector<uint8_t> bytes;
    BytesWrittenBy(
        [&](std::FILE *out) {
          WriteSingleByteHeader(font.font.glyphs, out, name);
          return true;
        },
        bytes);
    return bytes;
  });
}

Product MakeClassicBinary(const OpenedFont &font, const ClassicOptions &options) {
  // Made in place: through a memory stream the bytes would be copied twice.
  return MakeClassic(font, options, ClassicFormat::Binary, [&](const FontReport &report) {
    return MultiByteBinaryBytes(font.font.glyphs, report.placement);
  });
}
