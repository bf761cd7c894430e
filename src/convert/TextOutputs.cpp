/*
 * Turns texts and fonts into products. For a subset or an image, the characters of the texts are
 * collected with the place each was first seen, looked up in the fonts, and the resulting glyphs
 * written into an output file held in memory. Drawing instead renders one text onto a panel, which
 * the caller then hands to the panel functions to become a picture, display memory or text.
 * Failures become error messages in the product, and its ok stays false unless the whole request
 * was met.
 */
#include "convert/TextOutputs.h"

#include "codes/JisX0208Mapping.h"
#include "convert/ImageOpening.h"
#include "files/MemoryStream.h"
#include "image/ImageGlyphs.h"
#include "image/StorageImage.h"
#include "sheet/PanelPng.h"
#include "subset/SubsetHeader.h"
#include "subset/TextCharacters.h"

#include <memory>

namespace {

// Built on the first call and kept until the program ends, so a GlyphSource or a pointer made from
// the reference stays valid.
const UnicodeTable &BuiltinMapping() {
  static const std::unique_ptr<UnicodeTable> table = [] {
    auto built = std::make_unique<UnicodeTable>();
    FillBuiltinUnicodeTable(*built);
    return built;
  }();
  return *table;
}

// The characters of the texts, each with where it was first seen; false when a text cannot be
// read.
bool ReadTexts(const std::vector<NamedInput> &texts, CharacterPlaces &places, Messages &messages) {
  for (const NamedInput &text : texts) {
    const TextReading reading =
        CollectCharacters(text.bytes, IsSourceName(text.name), text.name, places);
    for (const Wording &note : reading.notes) {
      messages.push_back({MessageKind::Warning, text.name, 0, note});
    }
    // Reading stops at the first unreadable text, but places keeps what was collected before it,
    // and warnings already added stay in messages.
    if (!reading.problem.text.empty()) {
      messages.push_back({MessageKind::Error, text.name, 0, reading.problem});
      return false;
    }
  }
  return true;
}

std::vector<uint32_t> CharactersOf(const CharacterPlaces &places) {
  std::vector<uint32_t> characters;
  // Nothing is sorted here: the ascending order that GlyphsOfCharacters expects is the iteration
  // order of places.
  for (const auto &place : places) {
    characters.push_back(place.first);
  }
  return characters;
}

// The glyphs the fonts have for the characters (ascending), in the layout; the others, with
// where they were seen, go to the product's missing.
SubsetFont GlyphsOfCharacters(const std::vector<const GlyphSet *> &fonts,
                              const std::vector<uint32_t> &characters,
                              const CharacterPlaces &places, PanelLayout layout, Product &product) {
  std::vector<uint32_t> missing;
  SubsetFont font =
      MakeSubsetFont(GlyphSource(fonts, BuiltinMapping()), characters, layout, missing);
  for (const uint32_t code : missing) {
    const auto place = places.find(code);
    // An image made without texts has empty places, so the fallback name is used there.
    product.missing.push_back({code, place == places.end() ? "text" : place->second});
  }
  return font;
}

// Every character up to U+FFFF but the control characters, which text never draws.
std::vector<uint32_t> EveryCharacter() {
  std::vector<uint32_t> characters;
  // The counter is wider than 16 bits; a 16-bit one would wrap to 0 after 0xFFFF and the loop
  // would not end.
  for (uint32_t code = 0; code <= 0xFFFF; ++code) {
    // Leaves out 0x00 to 0x1F and 0x7F to 0x9F; 0x20 and 0xA0 are kept.
    if (code >= 0x20 && (code < 0x7F || code > 0x9F)) {
      characters.push_back(code);
    }
  }
  return characters;
}

// The start of the text from byte at, for a message: its first few characters.
std::string TextFrom(const std::string &text, std::size_t at) {
  constexpr int kShown = 10;
  std::size_t end = at;
  for (int shown = 0; end < text.size() && shown < kShown; ++shown) {
    // Steps over one lead byte and the continuation bytes (10xxxxxx) after it, so the cut does not
    // split a character. Twelve kanji of three bytes each are cut after byte 30 and get the dots.
    do {
      ++end;
    } while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80);
  }
  return text.substr(at, end - at) + (end < text.size() ? "..." : "");
}

// Adds the message but leaves ok alone: a caller whose product may already be ok has to reset it,
// as PanelPicture and PanelFitsLayout do.
void Fail(Product &product, const std::string &input, Wording wording) {
  product.messages.push_back({MessageKind::Error, input, 0, std::move(wording)});
}

} // namespace

std::vector<uint32_t> CharactersOfTexts(const std::vector<NamedInput> &texts) {
  CharacterPlaces places;
  Messages unsaid;
  // The result is ignored on purpose: after an unreadable text, the characters gathered so far are
  // still returned. MakeSubset and MakeImage read the texts again and report the problem.
  ReadTexts(texts, places, unsaid);
  return CharactersOf(places);
}

std::string SubsetNameOf(const std::string &output) {
  const std::size_t slash = output.find_last_of('/');
  const std::string name = slash == std::string::npos ? output : output.substr(slash + 1);
  // Cuts at the first dot, not the last: "out/kana.min.h" gives "kana". A name that begins with a
  // dot gives an empty string.
  return name.substr(0, name.find('.'));
}

Product MakeSubset(const std::vector<const GlyphSet *> &fonts, const std::vector<NamedInput> &texts,
                   const SubsetOptions &options) {
  Product product;
  CharacterPlaces places;
  if (!ReadTexts(texts, places, product.messages)) {
    return product;
  }
  const SubsetFont font =
      GlyphsOfCharacters(fonts, CharactersOf(places), places, options.layout, product);
  // Checked before anything is written. The missing characters are dropped so that the size is the
  // one error reported, not buried under a list of characters.
  if (font.glyphs.size() > kSubsetMostGlyphs) {
    product.missing.clear();
    Fail(product, options.output,
         Word(Say::SubsetTooLarge,
              {std::to_string(font.glyphs.size()), std::to_string(kSubsetMostGlyphs)}));
    return product;
  }
  OutputFile file{options.output, {}};
  // WriteSubsetHeader writes to a stdio stream; BytesWrittenBy supplies one and collects what was
  // written in file.bytes.
  BytesWrittenBy(
      [&](std::FILE *out) {
        WriteSubsetHeader(font, options.name, out);
        return true;
      },
      file.bytes);
  product.files.push_back(std::move(file));
  product.ok = product.missing.empty();
  return product;
}

Product MakeImage(const std::vector<const GlyphSet *> &fonts, const std::vector<NamedInput> &texts,
                  const ImageOptions &options) {
  Product product;
  CharacterPlaces places;
  if (!ReadTexts(texts, places, product.messages)) {
    return product;
  }
  // No texts at all means every character, while texts that contain no characters give an empty
  // list and are refused below.
  const std::vector<uint32_t> characters = texts.empty() ? EveryCharacter() : CharactersOf(places);
  if (characters.empty()) {
    Fail(product, options.output, Word(Say::ImageNoCharacters));
    return product;
  }
  const SubsetFont font = GlyphsOfCharacters(fonts, characters, places, options.layout, product);
  if (texts.empty()) {
    product.missing.clear(); // a whole font's image lacks nothing that was asked for
  }
  // Asked before MakeStorageImage, so a font that cannot become an image yields no file. An empty
  // text means no problem.
  const Wording problem = ImageProblem(font);
  if (!problem.text.empty()) {
    product.missing.clear();
    Fail(product, options.output, problem);
    return product;
  }
  // A null mapping stands for an image without the Shift_JIS table.
  product.files.push_back(
      {options.output, MakeStorageImage(font, options.shiftJis ? &BuiltinMapping() : nullptr)});
  product.ok = product.missing.empty();
  return product;
}

bool OpenImageGlyphs(const NamedInput &image, GlyphSet &glyphs, Messages &messages) {
  SubsetFont font;
  ImageFacts facts;
  if (!OpenImage(image, font, facts, messages)) {
    return false;
  }
  // Assigned only after the image has opened, so on failure the caller's glyphs are unchanged.
  glyphs = GlyphSetOfImage(font);
  return true;
}

Product DrawText(const std::vector<const GlyphSet *> &fonts, const UnicodeTable *mapping,
                 const std::string &text, const PanelOptions &options, RenderedPanel &panel) {
  Product product;
  // Cleared before the checks, so a panel reused from an earlier call does not keep its old
  // picture when this one is refused.
  panel.bytes.clear();
  if (options.width < 1 || options.width > kLargestPanelSide || options.height < 1 ||
      options.height > kLargestPanelSide) {
    Fail(product, "display", Word(Say::PanelSize));
    return product;
  }
  // The position must fit a signed 16-bit number, -32768 to 32767; it may be negative, or lie
  // beyond the panel's size.
  if (options.x < INT16_MIN || options.x > INT16_MAX || options.y < INT16_MIN ||
      options.y > INT16_MAX) {
    Fail(product, "position", Word(Say::PanelPosition));
    return product;
  }
  if (text.size() > kLongestRenderText) {
    Fail(product, "text", Word(Say::TextTooLong));
    return product;
  }
  panel.width = options.width;
  panel.height = options.height;
  std::vector<uint32_t> missing;
  Wording problem;
  const GlyphSource source(fonts, mapping != nullptr ? *mapping : BuiltinMapping());
  // Starts as if the whole text had been drawn. RenderText does not receive end, so without a box
  // this value stands and the check for leftover text below does not trigger.
  TextBoxEnd end{text.size(), 0};
  const bool drawn = options.box
                         ? RenderTextInBox(source, text, options.x, options.y, *options.box, panel,
                                           missing, problem, end)
                         : RenderText(source, text, options.x, options.y, panel, missing, problem);
  if (!drawn) {
    Fail(product, "text", problem);
    return product;
  }
  // What the box had no room for, said with where it begins in the text.
  if (end.next < text.size()) {
    // Reading options.box needs no test here: end.next can fall below the text's size only through
    // RenderTextInBox, which runs when a box is given.
    Fail(product, "text",
         Word(Say::BoxFull,
              {std::to_string(options.box->width) + "x" + std::to_string(options.box->height),
               std::to_string(end.lines), end.lines == 1 ? "line" : "lines",
               std::to_string(end.next), TextFrom(text, end.next)}));
  }
  for (const uint32_t code : missing) {
    product.missing.push_back({code, "text"});
  }
  // Missing glyphs or leftover text make the product not ok, though the panel keeps what was
  // drawn.
  product.ok = missing.empty() && end.next >= text.size();
  return product;
}

bool PanelPicture(const RenderedPanel &panel, int scale, const std::string &output,
                  Product &product) {
  OutputFile file{output, {}};
  std::string error;
  // The writer's own result decides success, and error is filled through the reference while it
  // runs. The file joins the product only afterwards, so a failed picture leaves no partial file.
  if (!BytesWrittenBy([&](std::FILE *out) { return WritePanelPng(panel, scale, out, error); },
                      file.bytes)) {
    Fail(product, output, Word(Say::PictureNotWritten, {error}));
    // The product may come from a successful DrawText with ok already true.
    product.ok = false;
    return false;
  }
  product.files.push_back(std::move(file));
  return true;
}

// PanelMemory does not check the height itself, so this is to be called before it. Only the height
// matters; the width is not looked at.
bool PanelFitsLayout(const RenderedPanel &panel, PanelLayout layout, Product &product) {
  if (HoldsHeight(layout, panel.height)) {
    return true;
  }
  Fail(product, "display", Word(Say::PanelPagesHeight, {PanelLayoutName(layout)}));
  product.ok = false;
  return false;
}

OutputFile PanelMemory(const RenderedPanel &panel, PanelLayout layout, const std::string &output) {
  return {output, PagesInLayout(panel.bytes, panel.width, panel.height, layout)};
}

OutputFile PanelText(const RenderedPanel &panel, const std::string &output) {
  OutputFile file{output, {}};
  // Each row ends with a newline, the last one too: a panel of 128 by 64 gives 64 * 129 = 8256
  // bytes.
  for (int y = 0; y < panel.height; ++y) {
    for (int x = 0; x < panel.width; ++x) {
      file.bytes.push_back(panel.Lit(x, y) ? '#' : '.');
    }
    file.bytes.push_back('\n');
  }
  return file;
}
