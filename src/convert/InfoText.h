#pragma once

#include "font/FontCompleteness.h"
#include "font/FontMessage.h"
#include "font/FontReport.h"

#include <string>
#include <vector>

// A message's text, with the further glyphs it stands for counted: "... (and 3 more glyphs)".
std::string CountedText(const FontMessage &message);

// "  label: item, item, ..." wrapped at 100 characters, "none" when there are no items.
void AppendList(std::string &out, const std::string &label, const std::vector<std::string> &items);

// The report of `info` for people to read, and as one JSON object (codes as numbers), with the
// glyphs the file declares and those read, what it lacks, and the glyphs the reading left out.
std::string FormatInfoText(const std::string &file, const FontReport &report,
                           const FontCompleteness &completeness,
                           const std::vector<FontMessage> &leftOut);
std::string FormatInfoJson(const std::string &file, const FontReport &report,
                           const FontCompleteness &completeness,
                           const std::vector<FontMessage> &leftOut);
