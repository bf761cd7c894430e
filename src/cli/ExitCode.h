#pragma once

// What fontrel-cli tells the build that ran it.
enum ExitCode : int {
  kExitSuccess = 0,
  kExitFailure = 1, // an input could not be read or was rejected, or an output not written
  kExitUsage = 2,   // the command line itself is wrong
};
