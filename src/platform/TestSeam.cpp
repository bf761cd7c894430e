/*
 * Keeps one process-wide SeamState that tests script and read through these functions, while the
 * platform code consults the same object through Seam(). It also starts and stops a QApplication
 * for tests that run without RunApplication.
 */
#include "platform/TestSeam.h"

#include "platform/SeamState.h"
#include "platform/WindowSystem.h"

#include <QApplication>

#include <memory>

namespace platform {
SeamState &Seam() {
  static SeamState seam;
  return seam;
}
} // namespace platform

namespace testseam {

using platform::Seam;

void AnswerFileDialog(const std::string &path) { Seam().fileDialogAnswers.emplace_back(path); }

void CancelFileDialog() { Seam().fileDialogAnswers.emplace_back(std::nullopt); }

const std::vector<FileDialogRequest> &FileDialogRequests() { return Seam().fileDialogRequests; }

void RecordMessageBoxes(int answer) {
  Seam().recordingMessageBoxes = true;
  Seam().messageBoxAnswer = answer;
}

const std::vector<MessageBoxRecord> &MessageBoxes() { return Seam().messageBoxes; }

void OnModalLoopStarted(std::function<void(Dialog &)> action) {
  Seam().modalLoopStarted = std::move(action);
}

int TimeBeginPeriodCalls() { return Seam().timeBeginPeriodCalls; }

int TimeEndPeriodCalls() { return Seam().timeEndPeriodCalls; }

// Assigns a fresh state to the same object, so references handed out earlier remain valid but show
// empty records.
void Reset() { Seam() = platform::SeamState{}; }

namespace {
std::unique_ptr<QApplication> &TestApplication() {
  static std::unique_ptr<QApplication> application;
  return application;
}
} // namespace

void StartWindowSystem() {
  if (QApplication::instance() == nullptr) {
    // QApplication keeps references to argc and argv, so they must outlive this call.
    static int argc = 1;
    static char name[] = "fontrel-test";
    static char *argv[] = {name, nullptr};
    TestApplication() = std::make_unique<QApplication>(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
  }
  platform::ConfigureWindowSystem();
}

void StopWindowSystem() {
  // Pending deferred deletions are delivered while the application still exists. The reset then
  // ends only an application created by StartWindowSystem, since otherwise the pointer is empty.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  TestApplication().reset();
}

} // namespace testseam
