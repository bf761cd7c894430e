#pragma once

#include "cli/Command.h"
#include "convert/ClassicOutputs.h"

// What header and binary are given.
struct ClassicArguments {
  std::string font;
  FontOptions fontOptions;
  ClassicOptions options;
};

// The shape of header and binary: the font read, the product made by make and finished.
int RunClassic(const ClassicArguments &arguments,
               Product (*make)(const OpenedFont &, const ClassicOptions &));
