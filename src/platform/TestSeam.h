#pragma once

// Hooks for tests: scripted file dialogs, recorded message boxes, counters. Production code never
// calls these; without them every dialog and box is real.

#include "platform/Win32.h"

#include <functional>
#include <string>
#include <vector>

class Dialog;

namespace testseam {

struct FileDialogRequest {
  bool open;
  std::string defaultExtension;
  std::string fileName;
  DWORD flags;
  std::string filter;
  Window *parent;
  std::string initialFolder;
};
// Queue answers for the next file dialogs: a path (IDOK) or a cancel.
void AnswerFileDialog(const std::string &path);
void CancelFileDialog();
// The file dialogs asked for since the last Reset, with their set-up.
const std::vector<FileDialogRequest> &FileDialogRequests();

struct MessageBoxRecord {
  HWND owner;
  std::string text;
  std::string caption; // as shown, the default already applied
  UINT type;
};
// While recording, message boxes are not shown: each is recorded and answered with the given
// button at once.
void RecordMessageBoxes(int answer = IDOK);
const std::vector<MessageBoxRecord> &MessageBoxes();

// Runs once each time a modal dialog's loop has started (the dialog is initialised and shown),
// so a test can drive the dialog and end it.
void OnModalLoopStarted(std::function<void(Dialog &)> action);

int TimeBeginPeriodCalls();
int TimeEndPeriodCalls();

// Starts the window system as RunApplication sets it up (fonts included), for tests that make
// windows without running an application; does nothing when it already runs. StopWindowSystem
// ends what StartWindowSystem started.
void StartWindowSystem();
void StopWindowSystem();

// Clears the queues, records and counters (not the GDI live counts) and stops recording.
void Reset();

} // namespace testseam
