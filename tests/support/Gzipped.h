#pragma once

#include <string>

// The bytes gzip-compressed, as gzip writes them.
std::string Gzipped(const std::string &bytes);
