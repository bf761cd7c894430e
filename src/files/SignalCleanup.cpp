#include "files/SignalCleanup.h"

#include <atomic>
#include <climits>
#include <cstring>
#include <unistd.h>

namespace {

constexpr int kUserSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// What the handler may touch: a fixed buffer and a flag, no allocation, no locks.
char gPath[PATH_MAX];
volatile std::sig_atomic_t gNamed = 0;

extern "C" void RemoveAndEnd(int signal) {
  if (gNamed != 0) {
    unlink(gPath);
  }
  // SA_RESETHAND has restored the default action: the signal ends the program as it would have.
  raise(signal);
}

sigset_t UserSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : kUserSignals) {
    sigaddset(&signals, signal);
  }
  return signals;
}

void CatchUserSignals() {
  static bool caught = false;
  if (caught) {
    return;
  }
  caught = true;
  struct sigaction action {};
  action.sa_handler = RemoveAndEnd;
  action.sa_mask = UserSignals();
  action.sa_flags = SA_RESETHAND;
  for (const int signal : kUserSignals) {
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
      sigaction(signal, &action, nullptr);
    }
  }
}

} // namespace

void RemoveOnSignal(const char *path) {
  CatchUserSignals();
  if (std::strlen(path) >= sizeof gPath) {
    return; // no file has such a name: the system refuses names past PATH_MAX
  }
  gNamed = 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  std::strcpy(gPath, path);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  gNamed = 1;
}

void ForgetOnSignal() { gNamed = 0; }

SignalsHeld::SignalsHeld() {
  const sigset_t signals = UserSignals();
  sigprocmask(SIG_BLOCK, &signals, &saved_);
}

SignalsHeld::~SignalsHeld() { sigprocmask(SIG_SETMASK, &saved_, nullptr); }
