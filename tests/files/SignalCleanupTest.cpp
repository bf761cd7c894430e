// The named temporary of a write is removed when the user stops the program, which then ends by
// the signal as it would have.
#include "files/SignalCleanup.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool Exists(const std::string &path) { return access(path.c_str(), F_OK) == 0; }

struct Ending {
  int signal = 0; // the signal that ended the child, 0 when it exited
  bool fileLeft = false;
};

// A child names a file for removal (or then forgets it) and gets the signal.
Ending RaiseInChild(int signal, bool ignored, bool forgotten) {
  char path[] = "/tmp/fontrel-signal-XXXXXX";
  const int file = mkstemp(path);
  EXPECT_GE(file, 0);
  close(file);
  const pid_t child = fork();
  if (child == 0) {
    // SIGQUIT would leave a core file behind.
    const rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    if (ignored) {
      std::signal(signal, SIG_IGN);
    }
    {
      const SignalsHeld held;
      RemoveOnSignal(path);
    }
    if (forgotten) {
      ForgetOnSignal();
    }
    raise(signal);
    _exit(0); // the signal was ignored
  }
  int status = 0;
  waitpid(child, &status, 0);
  Ending ending;
  ending.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  ending.fileLeft = Exists(path);
  unlink(path);
  return ending;
}

} // namespace

TEST(SignalCleanup, ASignalRemovesTheNamedFileAndEndsTheProgram) {
  const struct {
    const char *name;
    int signal;
    bool ignored;
    bool forgotten;
    int endedBy;
    bool fileLeft;
  } cases[] = {
      {"Interrupt", SIGINT, false, false, SIGINT, false},
      {"Terminate", SIGTERM, false, false, SIGTERM, false},
      {"HangUp", SIGHUP, false, false, SIGHUP, false},
      {"QuitByControlBackslash", SIGQUIT, false, false, SIGQUIT, false},
      {"IgnoredHangUpAsUnderNohup", SIGHUP, true, false, 0, true},
      {"FileRenamedAlready", SIGTERM, false, true, SIGTERM, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const Ending ending = RaiseInChild(c.signal, c.ignored, c.forgotten);
    EXPECT_EQ(ending.signal, c.endedBy);
    EXPECT_EQ(ending.fileLeft, c.fileLeft);
  }
}
