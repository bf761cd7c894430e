#pragma once

#include "convert/FontOpening.h"
#include "panel/PanelLayout.h"

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

// The operands and options several commands share, worded alike in every command's help.

// A check of an option's value: "'TEXT' is not WHAT" when parse gives nothing for it. name: what
// the value is ("display").
template <typename Parse>
CLI::Validator ValueCheck(Parse parse, const std::string &what, const std::string &name) {
  return CLI::Validator(
      [parse, what](const std::string &text) {
        return parse(text) ? std::string() : "'" + text + "' is not " + what;
      },
      "", name);
}

// The check of a whole number from low to high, as ParseWholeNumber takes it.
CLI::Validator NumberCheck(int low, int high, const std::string &what, const std::string &name);

void AddFontOperand(CLI::App &command, std::string &font);

// The fonts of subset, render and image, and how they are read.
struct FontFileArguments {
  std::vector<std::string> paths;
  FontOptions options;
};

// --font, given once or more, and the options of AddFontReadingOptions. Returns --font.
CLI::Option *AddFontOptions(CLI::App &command, FontFileArguments &fonts);

// name: as the usage line shows it ("OUT.h"); what: the file it is ("the header").
void AddOutputOperand(CLI::App &command, std::string &output, const char *name, const char *what);

// --codes name|encoding: where a BDF font's codes come from (automatic when not given); --size
// PIXELS and --face N: a TrueType or OpenType font's pixel size and a collection's face.
void AddFontReadingOptions(CLI::App &command, FontOptions &options);

// --scale N, 1 to 16: scale keeps its default when not given. what: what N counts ("pixels of the
// PNG per panel pixel").
void AddScaleOption(CLI::App &command, int &scale, const std::string &what);

// Why a name for an output's C names cannot be used ("" when it can): names the Fontrel library
// takes itself (FONTREL, FONTREL_... and fontrel_... in any case) would break its macros.
std::string LibraryNameClash(const std::string &name);

// --layout pages|pages-msb|rows|rows-lsb: the display memory's layout (pages if not given).
void AddLayoutOption(CLI::App &command, PanelLayout &layout, const char *what);
