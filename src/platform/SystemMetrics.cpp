/*
 * Answers one fixed icon size for both axes, 0 otherwise.
 */
#include "platform/Win32.h"

namespace {
constexpr int kIconSize = 32;
}

int GetSystemMetrics(int index) {
  switch (index) {
  case SM_CXICON:
  case SM_CYICON:
    return kIconSize;
  default:
    return 0;
  }
}
