// The process entry: Qt first, then the application's hooks in the platform's order.

#include "platform/Application.h"
#include "platform/WindowSystem.h"

#include <QApplication>
#include <QEventLoop>

#include <optional>
#include <string>
#include <vector>

namespace {

// Handles pending messages; when there are none, gives the application idle time until it wants
// no more, then waits for the next message. Ends once the main window has been destroyed.
void RunMessageLoop(Application &application) {
  QEventLoop loop;
  long idleCount = 0;
  bool idle = true;
  while (!platform::QuitMessagePosted()) {
    if (!idle) {
      loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
      idle = true;
      idleCount = 0;
    } else if (loop.processEvents(QEventLoop::AllEvents)) {
      idleCount = 0;
    } else {
      idle = application.OnIdle(idleCount++) != FALSE;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

} // namespace

// A window system that already runs (a test's) is used as it is.
int RunApplication(int argc, char **argv) {
  std::optional<QApplication> qtApplication;
  if (QApplication::instance() == nullptr) {
    qtApplication.emplace(argc, argv);
  }
  QApplication::setQuitOnLastWindowClosed(false);
  platform::ConfigureWindowSystem();
  platform::ClearQuitMessage();
  Application *application = Application::Current();
  if (application == nullptr) {
    return 1;
  }
  // QApplication has taken its own options out of argv.
  std::vector<std::string> arguments;
  for (int index = 1; index < argc && argv[index] != nullptr; ++index) {
    arguments.emplace_back(argv[index]);
  }
  application->SetArguments(std::move(arguments));
  if (application->InitInstance()) {
    RunMessageLoop(*application);
  }
  const int exitCode = application->ExitInstance();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return exitCode;
}
