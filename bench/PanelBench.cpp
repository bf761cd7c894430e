// The live panel's work on the host, to set the browser's figures against: one line of text drawn
// on a 128 x 64 panel with the chip's library from the Shinonome 12-dot fonts, read beforehand.
#include "codes/JisX0208Mapping.h"
#include "font/FontLoad.h"
#include "subset/TextRender.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

bool LoadFont(const char *name, std::vector<GlyphSet> &fonts) {
  std::ifstream file(std::string(FONTREL_TEST_FONT_DIR) + "/" + name, std::ios::binary);
  if (!file) {
    return false;
  }
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto font = std::make_unique<LoadedFont>();
  ReadFont(bytes, CodeReading::Automatic, *font);
  fonts.push_back(std::move(font->glyphs));
  return font->reading.ok;
}

void DrawPanel(benchmark::State &state) {
  std::vector<GlyphSet> fonts;
  if (!LoadFont("shnmk12.bdf", fonts) || !LoadFont("shnm6x12r.bdf", fonts)) {
    state.SkipWithError("shnmk12.bdf or shnm6x12r.bdf cannot be read");
    return;
  }
  const auto table = std::make_unique<UnicodeTable>();
  FillBuiltinUnicodeTable(*table);
  const GlyphSource source(fonts, *table);
  // What has been typed when the panel's first line is full: ten full-width characters and a few
  // half-width ones.
  const std::string text = "温度 23.5℃ 湿度 41% 気圧";
  RenderedPanel panel;
  panel.width = 128;
  panel.height = 64;
  std::vector<uint32_t> missing;
  Wording problem;
  for (auto _ : state) {
    missing.clear();
    benchmark::DoNotOptimize(RenderText(source, text, 0, 0, panel, missing, problem));
  }
}
BENCHMARK(DrawPanel)->Unit(benchmark::kMicrosecond);

} // namespace
