// What fontrel.mjs calls in the WebAssembly module: the front door's products on fonts opened once,
// each call answered in JSON (what was said, as values and as the command line's lines, the
// characters without a glyph, the files made), the files' bytes kept for the module to copy out.
#include "cli/CommandLine.h"
#include "convert/ClassicOutputs.h"
#include "convert/InputInfo.h"
#include "convert/MappingInput.h"
#include "convert/MessageLine.h"
#include "convert/PictureOutputs.h"
#include "convert/PreviewCode.h"
#include "convert/TextOutputs.h"
#include "convert/UnicodeTableOutput.h"

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>

namespace {

using Json = nlohmann::json;

constexpr const char *kStandardOutputFile = "/run/stdout";
constexpr const char *kStandardErrorFile = "/run/stderr";

// A font opened by the page, with what its opening said, which every product made from it says
// again as the command line would.
struct PageFont {
  OpenedFont font;
  Messages said;
};

struct Module {
  std::map<int, std::unique_ptr<PageFont>> fonts;
  int nextFont = 0;
  std::vector<OutputFile> files; // of the last call
  std::string answer;            // of the last call, JSON
  RenderedPanel panel;           // of the last draw
  std::vector<uint32_t> missing; // of the last draw
};

Module &State() {
  static Module module;
  return module;
}

const char *KindName(MessageKind kind) {
  switch (kind) {
  case MessageKind::Warning:
    return "warning";
  case MessageKind::Note:
    return "note";
  case MessageKind::Error:
    break;
  }
  return "error";
}

// Names and texts are any bytes: those that are not UTF-8 become U+FFFD, so that it stays JSON.
std::string JsonText(const Json &json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void AddMessages(const Messages &messages, Json &answer) {
  for (const Message &message : messages) {
    answer["notices"].push_back({{"kind", KindName(message.kind)},
                                 {"input", message.input},
                                 {"line", message.line},
                                 {"id", message.wording.Id()},
                                 {"arguments", message.wording.arguments},
                                 {"text", message.wording.text},
                                 {"more", message.more}});
    answer["messages"].push_back(MessageLine(message));
  }
}

// The answer to a product: what was said, its files (kept for fontrel_file), then the characters
// without a glyph, in the order the command line says them.
const char *Answer(Product product, Json answer = Json::object()) {
  Module &module = State();
  answer["ok"] = product.ok;
  answer["exitCode"] = product.ok ? 0 : 1;
  answer["notices"] = Json::array();
  answer["messages"] = Json::array();
  AddMessages(product.messages, answer);
  AddMessages(MissingMessages(product.missing), answer);
  answer["missing"] = Json::array();
  for (const MissingCharacter &character : product.missing) {
    answer["missing"].push_back({{"code", character.code}, {"where", character.where}});
  }
  answer["files"] = Json::array();
  for (const OutputFile &file : product.files) {
    answer["files"].push_back({{"name", file.name}, {"size", file.bytes.size()}});
  }
  module.files = std::move(product.files);
  module.answer = JsonText(answer);
  return module.answer.c_str();
}

NamedInput InputOf(const Json &input) {
  const auto *bytes = reinterpret_cast<const char *>(input.at("at").get<uintptr_t>());
  return {input.at("name").get<std::string>(), {bytes, input.at("size").get<std::size_t>()}};
}

std::vector<NamedInput> InputsOf(const Json &inputs) {
  std::vector<NamedInput> named;
  for (const Json &input : inputs) {
    named.push_back(InputOf(input));
  }
  return named;
}

// The fonts a call names, in order, with what their opening said first.
std::vector<const GlyphSet *> FontsOf(const Json &ids, Product &product) {
  std::vector<const GlyphSet *> glyphs;
  Messages said;
  for (const Json &id : ids) {
    const PageFont &font = *State().fonts.at(id.get<int>());
    glyphs.push_back(&font.font.font.glyphs);
    said.insert(said.end(), font.said.begin(), font.said.end());
  }
  product.messages.insert(product.messages.begin(), said.begin(), said.end());
  return glyphs;
}

const PageFont &FontOf(const Json &id) { return *State().fonts.at(id.get<int>()); }

Product Said(const PageFont &font, Product product) {
  product.messages.insert(product.messages.begin(), font.said.begin(), font.said.end());
  return product;
}

PanelLayout LayoutOf(const Json &request) {
  PanelLayout layout = PanelLayout::Pages;
  ParsePanelLayout(request.value("layout", "pages"), layout);
  return layout;
}

const char *Info(const Json &request) {
  const PageFont &font = FontOf(request.at("font"));
  return Answer(Said(font, DescribeFont(font.font, {{}, true, "info.json"})));
}

const char *Preview(const Json &request) {
  const PageFont &font = FontOf(request.at("font"));
  const std::optional<int32_t> code = ParsePreviewCode(request.at("code").get<std::string>());
  Json answer = {{"code", code ? Json(*code) : Json(nullptr)}};
  if (!code) {
    return Answer(Said(font, {}), answer);
  }
  return Answer(Said(font, MakePreview(font.font, *code, "preview.txt")), answer);
}

const char *Classic(const Json &request,
                    Product (*make)(const OpenedFont &, const ClassicOptions &)) {
  const PageFont &font = FontOf(request.at("font"));
  const ClassicOptions options{request.at("output"), request.value("strict", false),
                               request.value("name", std::string())};
  return Answer(Said(font, make(font.font, options)));
}

// subset and image: made from the texts with the fonts, what the fonts' opening said first.
template <typename Options>
const char *TextProduct(const Json &request,
                        Product (*make)(const std::vector<const GlyphSet *> &,
                                        const std::vector<NamedInput> &, const Options &),
                        const Options &options) {
  Product said;
  const std::vector<const GlyphSet *> fonts = FontsOf(request.at("fonts"), said);
  Product product = make(fonts, InputsOf(request.at("texts")), options);
  product.messages.insert(product.messages.begin(), said.messages.begin(), said.messages.end());
  return Answer(std::move(product));
}

// The header's C names begin as the command line's do by default: with its output's name.
const char *Subset(const Json &request) {
  const std::string output = request.at("output");
  return TextProduct(request, MakeSubset,
                     SubsetOptions{output, SubsetNameOf(output), LayoutOf(request)});
}

const char *Image(const Json &request) {
  return TextProduct(
      request, MakeImage,
      ImageOptions{request.at("output"), LayoutOf(request), request.value("shiftJis", false)});
}

// One drawing, made into both the picture and the display memory.
const char *Render(const Json &request) {
  Product product;
  const std::vector<const GlyphSet *> fonts = FontsOf(request.at("fonts"), product);
  std::unique_ptr<UnicodeTable> table;
  if (request.contains("table")) {
    table = LoadUnicodeTable(InputOf(request.at("table")));
  }
  PanelOptions panelOptions{request.at("width"), request.at("height"), request.at("x"),
                            request.at("y"), std::nullopt};
  if (request.contains("box")) {
    const Json &box = request.at("box");
    panelOptions.box = TextBox{box.at("width"), box.at("height"), box.value("leading", 0),
                               box.value("hang", false)};
  }
  RenderedPanel panel;
  Product drawn =
      DrawText(fonts, table.get(), request.at("text").get<std::string>(), panelOptions, panel);
  drawn.messages.insert(drawn.messages.begin(), product.messages.begin(), product.messages.end());
  if (panel.bytes.empty()) {
    return Answer(std::move(drawn));
  }
  if (!PanelFitsLayout(panel, LayoutOf(request), drawn)) {
    return Answer(std::move(drawn));
  }
  PanelPicture(panel, request.at("scale"), "panel.png", drawn);
  drawn.files.push_back(PanelMemory(panel, LayoutOf(request), "panel.bin"));
  return Answer(std::move(drawn));
}

const char *Table(const Json &request) {
  if (!request.contains("mapping")) {
    return Answer(MakeUnicodeTable(nullptr, "unicode.bin"));
  }
  const NamedInput mapping = InputOf(request.at("mapping"));
  return Answer(MakeUnicodeTable(&mapping, "unicode.bin"));
}

} // namespace

extern "C" {

// Opens a font, {name, at, size, codes, pixels, face} in JSON, its bytes at `at`, which the caller
// keeps until this returns: its number for the other calls, or -1 when it cannot be read;
// fontrel_answer says what was said. codes: 0 automatic, 1 the glyph names, 2 ENCODING; pixels and
// face as --size and --face (an outline font's cell height, a collection's face).
EMSCRIPTEN_KEEPALIVE int fontrel_open_font(const char *text) {
  Module &module = State();
  const Json request = Json::parse(text);
  auto font = std::make_unique<PageFont>();
  FontOptions options;
  options.codes = static_cast<CodeReading>(request.at("codes"));
  options.size = request.value("pixels", 0);
  options.face = request.value("face", -1);
  const bool opened = OpenFont(InputOf(request), options, font->font, font->said);
  Product product;
  product.ok = opened;
  product.messages = font->said;
  Answer(std::move(product), {{"glyphs", font->font.font.glyphs.Count()}});
  if (!opened) {
    return -1;
  }
  module.fonts[module.nextFont] = std::move(font);
  return module.nextFont++;
}

// Gives back the memory of a font opened.
EMSCRIPTEN_KEEPALIVE void fontrel_close_font(int font) { State().fonts.erase(font); }

// Whether the fonts (by number) can draw one text together: of one height. fontrel_answer says
// why not.
EMSCRIPTEN_KEEPALIVE int fontrel_fonts_together(const int *fonts, int count) {
  std::vector<const OpenedFont *> together;
  for (int i = 0; i < count; ++i) {
    together.push_back(&State().fonts.at(fonts[i])->font);
  }
  Product product;
  product.ok = FontsOfOneHeight(together, product.messages);
  Answer(std::move(product));
  return product.ok ? 1 : 0;
}

// One product, as the request (JSON) describes it; the answer, JSON, lives until the next call.
EMSCRIPTEN_KEEPALIVE const char *fontrel_make(const char *text) {
  const Json request = Json::parse(text);
  const std::string call = request.at("call");
  if (call == "info") {
    return Info(request);
  }
  if (call == "preview") {
    return Preview(request);
  }
  if (call == "header") {
    return Classic(request, MakeClassicHeader);
  }
  if (call == "binary") {
    return Classic(request, MakeClassicBinary);
  }
  if (call == "subset") {
    return Subset(request);
  }
  if (call == "image") {
    return Image(request);
  }
  if (call == "render") {
    return Render(request);
  }
  return Table(request);
}

// The answer of the last call.
EMSCRIPTEN_KEEPALIVE const char *fontrel_answer() { return State().answer.c_str(); }

// The bytes of the last call's file at index.
EMSCRIPTEN_KEEPALIVE const uint8_t *fontrel_file(int index) {
  return State().files.at(static_cast<std::size_t>(index)).bytes.data();
}

// Draws text with the fonts (by number) as render does, with the chip's own library and the
// built-in mapping, on a panel of width x height with the first cell's top-left pixel at (x, y),
// bit 0 on top in pages (fontrel_drawn_pages); in a box of boxWidth x boxHeight at (x, y) as
// render --box draws it, with hang and leading, when boxWidth is not 0. Returns how many
// characters had no glyph (fontrel_drawn_missing), or -1 when nothing could be drawn;
// fontrel_answer says what was said.
EMSCRIPTEN_KEEPALIVE int fontrel_draw(const int *fonts, int count, const char *text, int width,
                                      int height, int x, int y, int boxWidth, int boxHeight,
                                      int leading, int hang) {
  Module &module = State();
  std::vector<const GlyphSet *> glyphs;
  for (int i = 0; i < count; ++i) {
    glyphs.push_back(&module.fonts.at(fonts[i])->font.font.glyphs);
  }
  PanelOptions options{width, height, x, y, std::nullopt};
  if (boxWidth != 0) {
    options.box = TextBox{boxWidth, boxHeight, leading, hang != 0};
  }
  Product drawn = DrawText(glyphs, nullptr, text, options, module.panel);
  module.missing.clear();
  for (const MissingCharacter &character : drawn.missing) {
    module.missing.push_back(character.code);
  }
  const bool refused = module.panel.bytes.empty();
  Answer(std::move(drawn));
  return refused ? -1 : static_cast<int>(module.missing.size());
}

// The last panel drawn: width x height / 8 bytes.
EMSCRIPTEN_KEEPALIVE const uint8_t *fontrel_drawn_pages() { return State().panel.bytes.data(); }

// The characters the last panel drawn had no glyph for, in the order render says them.
EMSCRIPTEN_KEEPALIVE const uint32_t *fontrel_drawn_missing() { return State().missing.data(); }

// fontrel-cli with its arguments (argv[0] the program's name), on the module's files: its exit
// status, its standard output and error in their files.
EMSCRIPTEN_KEEPALIVE int fontrel_run(int argc, char **argv) {
  std::freopen(kStandardOutputFile, "w", stdout);
  std::freopen(kStandardErrorFile, "w", stderr);
  const int status = RunCommandLine(argc, argv);
  std::fflush(stdout);
  std::fflush(stderr);
  return status;
}
}
