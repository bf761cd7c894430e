#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

// What one run of the real fontrel-cli executable gave.
struct CliResult {
  int exitCode = -1;      // -1 when it did not exit normally
  int signal = 0;         // the signal that ended it, if one did
  long maxResidentKb = 0; // its peak memory, as the system counts it
  std::string out;
  std::string err;
};

// Runs fontrel-cli with args in folder (its working directory). inChild runs in the child just
// before the program starts, to set limits or signals there; it must only make system calls.
CliResult RunCli(const std::vector<std::string> &args, const std::string &folder,
                 const std::function<void()> &inChild = nullptr);

// Like RunCli, with standard output sent to the file at outPath (opened for writing).
CliResult RunCliWithOutputTo(const std::vector<std::string> &args, const std::string &folder,
                             const std::string &outPath);

// Starts fontrel-cli with args in folder, its output thrown away, and returns its process id (-1
// when it cannot start) at once; the caller waits for it.
pid_t StartCli(const std::vector<std::string> &args, const std::string &folder);

// The lines of a program's output, without their line feeds.
std::vector<std::string> Lines(const std::string &text);
