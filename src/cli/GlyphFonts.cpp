/*
 * Brings together the fonts and the characters of the text files, picks the glyphs for those
 * characters and reports the ones that have none. ReadFontsAndTexts fills places and passes its
 * characters to LoadGlyphFonts through the options. GlyphsOfCharacters then works on the loaded
 * fonts, and its missing list goes to ReportMissingCharacters with the same places, which know
 * where each character was seen.
 */
#include "cli/GlyphFonts.h"

#include "cli/ErrorReport.h"
#include "cli/FontInput.h"
#include "cli/OutputWriting.h"
#include "codes/CodeText.h"
#include "codes/JisX0208Mapping.h"
#include "subset/Utf8Of.h"

#include <memory>

bool LoadGlyphFonts(const std::vector<std::string> &paths, const FontOptions &options,
                    std::vector<GlyphSet> &fonts) {
  // One set per path, at the same index, so a font without glyphs still keeps its place in the
  // order.
  fonts.resize(paths.size());
  const auto font = std::make_unique<LoadedFont>();
  int height = 0;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (!LoadFont(paths[i], options, *font)) {
      return false;
    }
    // The glyphs are moved out in each round, which lets one LoadedFont serve all the paths.
    fonts[i] = std::move(font->glyphs);
    // A font without glyphs has no height to compare; height stays 0 until a font with glyphs sets
    // it. Fonts of 12 and then 16 dots fail at the second.
    if (fonts[i].Count() == 0) {
      continue;
    }
    const int fontHeight = fonts[i].Glyph(0).height;
    if (height != 0 && fontHeight != height) {
      ReportError(paths[i], "its glyphs are " + std::to_string(fontHeight) +
                                " dots high, the first font's " + std::to_string(height) +
                                ": the fonts of one text must have one height");
      return false;
    }
    height = fontHeight;
  }
  return true;
}

bool ReadFontsAndTexts(const std::string &output, const std::vector<std::string> &fontPaths,
                       const FontOptions &options, const std::vector<std::string> &texts,
                       std::vector<GlyphSet> &fonts, CharacterPlaces &places) {
  // Texts and fonts alike are checked against the output before any of them is read.
  std::vector<std::string> inputs = texts;
  inputs.insert(inputs.end(), fontPaths.begin(), fontPaths.end());
  if (!OutputIsNoInput(output, inputs)) {
    return false;
  }
  // The texts are read first, so that outline fonts draw only their characters; what they say is
  // told after the fonts', as the fonts are the first inputs the command names.
  std::vector<std::pair<std::string, std::string>> notes; // path, note
  std::string failedPath;
  std::string failure;
  for (const std::string &path : texts) {
    const InputBytes text = ReadInputBytes(path, kTextInputLimit);
    const TextReading reading =
        text.Read() ? CollectCharacters(text.Bytes(), IsSourceName(path), path, places)
                    : TextReading();
    for (const std::string &note : reading.notes) {
      notes.emplace_back(path, note);
    }
    // Kept for later instead of returned at once, so that the fonts can report first. A text that
    // could not be read has an empty reading, and its own error is used.
    failure = text.Read() ? reading.problem : text.error;
    if (!failure.empty()) {
      failedPath = path;
      break;
    }
  }
  FontOptions textOptions = options;
  // Without text files the characters in the caller's options stand as they are; an empty places
  // must not replace them.
  if (!texts.empty()) {
    textOptions.characters = CharactersOf(places);
  }
  // Runs even after a text has failed, with the characters gathered so far. If a font fails too,
  // its report is the only one: the texts' notes and failure are not told.
  if (!LoadGlyphFonts(fontPaths, textOptions, fonts)) {
    return false;
  }
  for (const auto &[path, note] : notes) {
    ReportWarning(path, note);
  }
  if (!failure.empty()) {
    ReportError(failedPath, failure);
    return false;
  }
  return true;
}

std::vector<uint32_t> CharactersOf(const CharacterPlaces &places) {
  std::vector<uint32_t> characters;
  // Nothing is sorted here: the ascending order is that in which places is walked.
  for (const auto &place : places) {
    characters.push_back(place.first);
  }
  return characters;
}

SubsetFont GlyphsOfCharacters(const std::vector<GlyphSet> &fonts,
                              const std::vector<uint32_t> &characters, PanelLayout layout,
                              std::vector<uint32_t> &missing) {
  UnicodeTable table;
  FillBuiltinUnicodeTable(table);
  return MakeSubsetFont(GlyphSource(fonts, table), characters, layout, missing);
}

std::string CharacterName(uint32_t code) {
  const std::string text = UnicodeCode(code);
  // Control characters are named by their code alone, since printing a line feed, for one, would
  // split the message.
  if (code < 0x20 || code == 0x7F) {
    return text;
  }
  return text + ' ' + Utf8Of(code);
}

void ReportMissingCharacters(const std::vector<uint32_t> &missing, const CharacterPlaces &places) {
  for (const uint32_t code : missing) {
    const auto place = places.find(code);
    // A character that places does not hold is reported under the word "text" in place of a file
    // name.
    const std::string where = place == places.end() ? "text" : place->second;
    ReportError(
        where, "no glyph in the fonts for " + CharacterName(code) +
                   (code > 0xFFFF ? " (past U+FFFF, which the chip's library does not draw)" : ""));
  }
}
