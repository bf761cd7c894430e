#pragma once

#include <cstdio>
#include <functional>
#include <string>

// Writes one output file through an AtomicFile: write fills the stream and returns false
// when it has itself reported a failure. Reports every other failure. True when the file is in
// place, complete.
bool WriteOutputFile(const std::string &target, const std::function<bool(std::FILE *)> &write);
