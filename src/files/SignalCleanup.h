#pragma once

#include <csignal>

// The one named temporary file of a write in progress, removed if the user stops the program
// with SIGINT, SIGTERM, SIGHUP or SIGQUIT (Ctrl-\) before the write ends; the signal then ends the
// program as it would have. A signal the program ignores or handles itself is left as it is. One
// write at a time: naming a file replaces the one named before.
//
// Name the file with signals held (SignalsHeld) from before it is created, so that none can come
// between its creation and its naming.
void RemoveOnSignal(const char *path);
// The file is gone or renamed: a signal no longer removes anything.
void ForgetOnSignal();

// Holds those signals back while it lives; they arrive when it goes.
class SignalsHeld {
public:
  SignalsHeld();
  ~SignalsHeld();
  SignalsHeld(const SignalsHeld &) = delete;
  SignalsHeld &operator=(const SignalsHeld &) = delete;

private:
  sigset_t saved_;
};
