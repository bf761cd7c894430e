#pragma once

// What the test seam holds: the scripted answers and the records of the dialogs and boxes.

#include "platform/TestSeam.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct SeamState {
  std::deque<std::optional<std::string>> fileDialogAnswers; // empty optional: cancel
  std::vector<testseam::FileDialogRequest> fileDialogRequests;
  bool recordingMessageBoxes = false;
  int messageBoxAnswer = IDOK;
  std::vector<testseam::MessageBoxRecord> messageBoxes;
  std::function<void(Dialog &)> modalLoopStarted;
  int timeBeginPeriodCalls = 0;
  int timeEndPeriodCalls = 0;
};

SeamState &Seam();

} // namespace platform
