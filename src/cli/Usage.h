#pragma once

#include <cstdio>
#include <string>

// The usage text: every command with its arguments.
void PrintUsage(std::FILE *stream);

// Reports a wrong command line with the usage text on standard error; returns kExitUsage.
int UsageError(const std::string &problem);
