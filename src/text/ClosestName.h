#pragma once

#include <string>
#include <vector>

// The candidate a mistyped word most likely meant: within two edits (insert, delete, replace or
// swap two neighbours), or one it starts. Empty when none is close.
std::string ClosestName(const std::string &typed, const std::vector<std::string> &candidates);
