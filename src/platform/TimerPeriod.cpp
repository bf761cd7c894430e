// Linux has no system timer resolution to raise: the calls are only counted.

#include "platform/SeamState.h"
#include "platform/Win32.h"

UINT timeBeginPeriod(UINT) {
  ++platform::Seam().timeBeginPeriodCalls;
  return 0;
}

UINT timeEndPeriod(UINT) {
  ++platform::Seam().timeEndPeriodCalls;
  return 0;
}
