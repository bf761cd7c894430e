/*
 * Decides what kind of input it has been given and returns its description as a product. The
 * checks run in order: a storage image by its first bytes, then a font collection without a chosen
 * face, then a font to be opened. The first two end the work with their own product, and the last
 * goes on through DescribeFont, which also takes a font opened elsewhere. An image or font that
 * cannot be opened gives a failed product that carries the messages.
 */
#include "convert/InputInfo.h"

#include "convert/ImageInfo.h"
#include "convert/ImageOpening.h"
#include "convert/InfoText.h"
#include "files/FileKind.h"

#include <memory>

namespace {

Product DescribeImage(const NamedInput &input, const InfoOptions &options) {
  SubsetFont image;
  ImageFacts facts;
  Messages messages;
  if (!OpenImage(input, image, facts, messages)) {
    return {false, {}, std::move(messages), {}};
  }
  return TextFileProduct(options.output, options.json
                                             ? FormatImageInfoJson(input.name, image, facts)
                                             : FormatImageInfoText(input.name, image, facts));
}

// The faces of a collection when none is chosen: what to choose from.
bool ListFaces(const NamedInput &input, const InfoOptions &options, Product &product) {
  // A face of 0 or more was chosen by the caller, so the collection is then described as one font.
  if (FileKindOfHead(input.bytes) != FileKind::Collection || options.font.face >= 0) {
    return false;
  }
  const auto font = std::make_unique<LoadedFont>();
  // Called for the face names it puts in font->source; whatever else it reads is dropped with
  // font.
  ReadFont(input.bytes, options.font, *font);
  const std::vector<std::string> &faces = font->source.faces;
  // Returning false sends the input on to OpenFont, which reads it again and collects the
  // messages.
  if (faces.empty()) {
    return false;
  }
  product = TextFileProduct(options.output, options.json ? FormatFacesJson(input.name, faces)
                                                         : FormatFacesText(input.name, faces));
  return true;
}

} // namespace

Product DescribeInput(const NamedInput &input, const InfoOptions &options) {
  if (StartsAsImage(input.bytes)) {
    return DescribeImage(input, options);
  }
  Product faces;
  if (ListFaces(input, options, faces)) {
    return faces;
  }
  const auto font = std::make_unique<OpenedFont>();
  Messages messages;
  if (!OpenFont(input, options.font, *font, messages)) {
    return {false, {}, std::move(messages), {}};
  }
  Product product = DescribeFont(*font, options);
  // This replaces the product's own messages, so that what a successful opening had to say reaches
  // the caller too.
  product.messages = std::move(messages);
  return product;
}

Product DescribeFont(const OpenedFont &font, const InfoOptions &options) {
  const FontReport report = MakeFontReport(font.font.glyphs, font.font.longGlyphs);
  const FontCoverage coverage = CoverageOf(font.font.glyphs);
  // FontInfo holds references, so report and coverage must stay alive until the text is formatted.
  const FontInfo info{font.font.source, report, coverage, font.font.completeness,
                      font.font.reading.leftOut};
  return TextFileProduct(options.output, options.json ? FormatInfoJson(font.name, info)
                                                      : FormatInfoText(font.name, info));
}
