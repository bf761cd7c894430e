#include "convert/InputInfo.h"

#include "convert/ImageInfo.h"
#include "convert/ImageOpening.h"
#include "convert/InfoText.h"

#include <memory>

namespace {

Product Described(const std::string &output, const std::string &text) {
  Product product;
  product.files.push_back({output, std::vector<uint8_t>(text.begin(), text.end())});
  product.ok = true;
  return product;
}

Product DescribeImage(const NamedInput &input, const InfoOptions &options) {
  SubsetFont image;
  ImageFacts facts;
  Messages messages;
  if (!OpenImage(input, image, facts, messages)) {
    return {false, {}, std::move(messages), {}};
  }
  return Described(options.output, options.json ? FormatImageInfoJson(input.name, image, facts)
                                                : FormatImageInfoText(input.name, image, facts));
}

} // namespace

Product DescribeInput(const NamedInput &input, const InfoOptions &options) {
  if (StartsAsImage(input.bytes)) {
    return DescribeImage(input, options);
  }
  const auto font = std::make_unique<OpenedFont>();
  Messages messages;
  if (!OpenFont(input, options.font, *font, messages)) {
    return {false, {}, std::move(messages), {}};
  }
  Product product = DescribeFont(*font, options);
  product.messages = std::move(messages);
  return product;
}

Product DescribeFont(const OpenedFont &font, const InfoOptions &options) {
  const FontReport report = MakeFontReport(font.font.glyphs, font.font.longGlyphs);
  const std::vector<FontMessage> &leftOut = font.font.reading.leftOut;
  const FontCompleteness &completeness = font.font.completeness;
  return Described(options.output, options.json
                                       ? FormatInfoJson(font.name, report, completeness, leftOut)
                                       : FormatInfoText(font.name, report, completeness, leftOut));
}
