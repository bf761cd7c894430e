#pragma once

#include <optional>
#include <string>
#include <utility>

// A panel's values as they are typed: a size "WIDTHxHEIGHT" and a position "X,Y", each number
// within what DrawText takes. Nothing when the text is not that, or a number is out of range.

// The panel, 1 to kLargestPanelSide each way.
std::optional<std::pair<int, int>> ParsePanelSize(const std::string &text);
// The first glyph's cell or the box: -32768 to 32767 each way, as the library holds them.
std::optional<std::pair<int, int>> ParsePanelPosition(const std::string &text);
// A box the text is broken into lines to fit, 1 to kLargestBoxSide each way.
std::optional<std::pair<int, int>> ParseBoxSize(const std::string &text);
