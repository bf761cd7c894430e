#pragma once

#include "font/FontCompleteness.h"
#include "font/FontCoverage.h"
#include "font/FontMessage.h"
#include "font/FontReport.h"
#include "font/FontSource.h"

#include <string>
#include <vector>

// A message's text, with the further glyphs it stands for counted: "... (and 3 more glyphs)".
std::string CountedText(const FontMessage &message);

// "  label: item, item, ..." wrapped at 100 characters, "none" when there are no items.
void AppendList(std::string &out, const std::string &label, const std::vector<std::string> &items);

// What `info` tells of a font: what the file is, what each output keeps, how much of Japanese it
// covers, and the glyphs the reading left out.
struct FontInfo {
  const FontSource &source;
  const FontReport &report;
  const FontCoverage &coverage;
  const FontCompleteness &completeness; // the glyphs declared and read, what the file lacks
  const std::vector<FontMessage> &leftOut;
};

// The report of `info` for people to read, and as one JSON object (codes as numbers).
std::string FormatInfoText(const std::string &file, const FontInfo &info);
std::string FormatInfoJson(const std::string &file, const FontInfo &info);

// The faces of a font collection, which `info` lists when none is chosen.
std::string FormatFacesText(const std::string &file, const std::vector<std::string> &faces);
std::string FormatFacesJson(const std::string &file, const std::vector<std::string> &faces);
