#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// The output name that means standard output.
inline constexpr const char *kStandardOutput = "-";

// Whether an output name means standard output: "-", or one of the system's names for it
// (/dev/stdout), which may be a pipe no file can be renamed over.
bool IsStandardOutput(const std::string &output);

// False, with the reason reported, when the output is one of the inputs (under any name):
// writing it would destroy what is being read.
bool OutputIsNoInput(const std::string &output, const std::vector<std::string> &inputs);

// Writes one output: to standard output for IsStandardOutput names, otherwise through an
// AtomicFile, so that the file at target appears complete or not at all. write fills the stream and
// returns false when it has itself reported a failure. Reports every other failure. True when the
// output is complete.
bool WriteOutputFile(const std::string &target, const std::function<bool(std::FILE *)> &write);
