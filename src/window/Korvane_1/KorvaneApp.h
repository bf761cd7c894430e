#pragma once

#include "platform/Application.h"

// The application: runs the main dialog modally with the timer resolution raised to 1 ms, then
// ends the program (no message loop of its own).
class KorvaneApp : public Application {
public:
  KorvaneApp() = default;

  BOOL InitInstance() override;
  BOOL OnIdle(long count) override;
  int ExitInstance() override;
};
