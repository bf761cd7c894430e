#pragma once

#include <string>

// What the core's own writers make of an input, in process, for comparing with the executable's
// files. Each returns "" when the input cannot be read.
std::string CoreHeaderOf(const std::string &fontPath);
std::string CoreBinaryOf(const std::string &fontPath);
std::string CoreTableOf(const std::string &tablePath);
