#include "cli/Command.h"
#include "cli/ErrorReport.h"
#include "cli/ExitCode.h"
#include "cli/GlyphFonts.h"
#include "cli/OutputWriting.h"
#include "cli/Usage.h"
#include "codes/JisX0208Mapping.h"
#include "subset/SubsetHeader.h"

#include <cerrno>
#include <fstream>
#include <iterator>

namespace {

// The output's file name without folder and extension: the names' default prefix.
std::string Stem(const std::string &path) {
  const std::size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

bool ReadWholeFile(const std::string &path, std::string &bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ReportError(path, DescribeFailure("cannot open", errno));
    return false;
  }
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    ReportError(path, DescribeFailure("cannot read", errno));
    return false;
  }
  return true;
}

int RunSubset(const CommandArguments &arguments) {
  const std::vector<std::string> fontPaths = arguments.Values("--font");
  if (fontPaths.empty()) {
    return UsageError("subset: give the fonts with --font FONT.bdf");
  }
  const std::string &out = arguments.operands.back();
  const std::string name = arguments.Has("--name") ? arguments.options.at("--name") : Stem(out);
  if (!IsSubsetName(name)) {
    return UsageError("subset: '" + name + "' cannot begin C names; give one with --name NAME");
  }
  std::vector<GlyphSet> fonts;
  if (!LoadGlyphFonts(fontPaths, fonts)) {
    return kExitFailure;
  }
  CharacterPlaces places;
  for (std::size_t i = 0; i + 1 < arguments.operands.size(); ++i) {
    const std::string &path = arguments.operands[i];
    std::string text;
    std::string problem;
    if (!ReadWholeFile(path, text)) {
      return kExitFailure;
    }
    if (!CollectCharacters(text, IsSourceName(path), path, places, problem)) {
      ReportError(path, problem);
      return kExitFailure;
    }
  }

  UnicodeTable table;
  FillBuiltinUnicodeTable(table);
  std::vector<const GlyphSet *> sources;
  for (const GlyphSet &font : fonts) {
    sources.push_back(&font);
  }
  std::vector<uint32_t> characters;
  for (const auto &place : places) {
    characters.push_back(place.first);
  }
  std::vector<uint32_t> missing;
  const SubsetFont font =
      MakeSubsetFont(GlyphSource(sources, table), characters, arguments.Has("--msb-top"), missing);
  if (SubsetColumns(font) > kSubsetMostColumns) {
    ReportError(out, "the glyphs are " + std::to_string(SubsetColumns(font)) +
                         " columns wide together; a subset holds " +
                         std::to_string(kSubsetMostColumns) + " at most");
    return kExitFailure;
  }
  const bool written = WriteOutputFile(out, [&](std::FILE *stream) {
    WriteSubsetHeader(font, name, stream);
    return true;
  });
  ReportMissingCharacters(missing, places);
  return written && missing.empty() ? kExitSuccess : kExitFailure;
}

} // namespace

const Command kSubsetCommand = {
    "subset",
    "--font FONT.bdf [--font FONT2.bdf] [--name NAME] [--msb-top] TEXT-FILE... OUT.h",
    "the glyphs of the characters a program uses, as a header for the chip",
    {{"--font", true}, {"--name", true}, {"--msb-top", false}},
    2,
    SIZE_MAX,
    RunSubset,
};
