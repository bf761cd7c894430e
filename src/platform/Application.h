#pragma once

#include "platform/Win32.h"

#include <string>
#include <utility>
#include <vector>

// The application object: exactly one, usually a global. The process entry (RunApplication)
// calls its hooks in the platform's order: InitInstance; when that returns TRUE, the message loop
// with OnIdle; then ExitInstance, whose result is the process exit code.
class Application {
public:
  // A null name gives the platform's default, the name of the string resource registered with
  // SetDefaultApplicationName ("Fontrel" for this tool).
  explicit Application(const char *name = nullptr);
  virtual ~Application();
  Application(const Application &) = delete;
  Application &operator=(const Application &) = delete;

  virtual BOOL InitInstance();
  virtual BOOL OnIdle(long count);
  virtual int ExitInstance();

  static Application *Current();

  // The registered main window: owner of modeless windows created without a parent.
  Window *mainWindow = nullptr;

  // The command line's arguments after the program's name, less those the window system took.
  const std::vector<std::string> &Arguments() const { return arguments_; }
  void SetArguments(std::vector<std::string> arguments) { arguments_ = std::move(arguments); }

  const std::string &Name() const;
  // A null name withdraws the registration.
  static void SetDefaultApplicationName(const char *name);
  // The registered name, or without one the executable's file name.
  static const std::string &DefaultName();

  // The three-dimensional control look is the only look there is: nothing to do.
  void Enable3dControls() {}

  // The icon registered under a resource id (see Icon::Register), or null.
  HICON LoadIcon(int resourceId) const;

  // The platform's default Help command handler: there is no help file, so it does nothing.
  void OnHelp() {}

private:
  std::string name_;
  bool named_;
  std::vector<std::string> arguments_;
};

// The process entry: sets up the window system (Qt, the dialog font substitution), then runs the
// current application's hooks as described above and returns the exit code.
int RunApplication(int argc, char **argv);
