#pragma once

#include "cli/FontReport.h"

#include <string>
#include <vector>

// "  label: item, item, ..." wrapped at 100 characters, "none" when there are no items.
void AppendList(std::string &out, const std::string &label, const std::vector<std::string> &items);

// The report of `info` for people to read.
std::string FormatInfoText(const FontReport &report);
