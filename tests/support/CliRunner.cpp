/*
 * Runs the command-line program in a forked child and gathers its exit status, peak memory and
 * output. Output goes to temporary files rather than pipes, so the parent can wait for the child
 * to end before reading, with no pipe to fill up and block it.
 */
#include "CliRunner.h"

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct FileCloser {
  void operator()(std::FILE *file) const { std::fclose(file); }
};
using CapturedStream = std::unique_ptr<std::FILE, FileCloser>;

std::string ReadAll(std::FILE *file) {
  // The child wrote through the same open file, which left the shared position at the end.
  std::rewind(file);
  std::string text;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    text.append(buffer, got);
  }
  return text;
}

// Never returns: the child either becomes the program or leaves by _exit, which skips the exit
// handlers and stream buffers copied from the test process. Code 126 means that the redirection or
// the folder failed, 127 that the program could not be started.
[[noreturn]] void StartInChild(const std::vector<std::string> &args, const std::string &folder,
                               int outFd, int errFd, const std::function<void()> &inChild) {
  std::vector<char *> argv;
  static char program[] = FONTREL_CLI_PATH;
  argv.push_back(program);
  for (const std::string &arg : args) {
    argv.push_back(const_cast<char *>(arg.c_str()));
  }
  argv.push_back(nullptr);
  if (dup2(outFd, STDOUT_FILENO) < 0 || dup2(errFd, STDERR_FILENO) < 0 ||
      chdir(folder.c_str()) != 0) {
    _exit(126);
  }
  // Runs after the redirection and the folder change, so limits set here don't affect those steps.
  if (inChild) {
    inChild();
  }
  execv(program, argv.data());
  _exit(127);
}

CliResult Run(const std::vector<std::string> &args, const std::string &folder, int outFd,
              std::FILE *outCapture, const std::function<void()> &inChild) {
  CapturedStream err(std::tmpfile());
  CliResult result;
  if (!err) {
    return result;
  }
  // Empties the buffers before the fork, so that the child holds no copy of pending output.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    StartInChild(args, folder, outFd, fileno(err.get()), inChild);
  }
  int status = 0;
  rusage usage{};
  // wait4 is used because it also gives this one child's resource usage.
  if (child < 0 || wait4(child, &status, 0, &usage) != child) {
    return result;
  }
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  result.maxResidentKb = usage.ru_maxrss;
  result.out = outCapture != nullptr ? ReadAll(outCapture) : "";
  result.err = ReadAll(err.get());
  return result;
}

} // namespace

CliResult RunCli(const std::vector<std::string> &args, const std::string &folder,
                 const std::function<void()> &inChild) {
  CapturedStream out(std::tmpfile());
  if (!out) {
    return {};
  }
  return Run(args, folder, fileno(out.get()), out.get(), inChild);
}

CliResult RunCliWithOutputTo(const std::vector<std::string> &args, const std::string &folder,
                             const std::string &outPath) {
  const int fd = open(outPath.c_str(), O_WRONLY);
  if (fd < 0) {
    return {};
  }
  CliResult result = Run(args, folder, fd, nullptr, nullptr);
  close(fd);
  return result;
}

pid_t StartCli(const std::vector<std::string> &args, const std::string &folder) {
  // Close-on-exec drops this descriptor when the program starts; the copies made by dup2 don't
  // inherit the flag and stay open.
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null < 0) {
    return -1;
  }
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    StartInChild(args, folder, null, null, nullptr);
  }
  close(null);
  return child;
}

std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}
