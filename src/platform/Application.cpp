/*
 * Keeps track of the current application object and its default name, and supplies hook defaults
 * that let start-up succeed, ask for no idle work and exit with 0.
 */
#include "platform/Application.h"

#include "platform/Gdi.h"
#include "platform/GdiData.h"

#include <array>
#include <string>

namespace {

Application *currentApplication = nullptr;
std::string registeredName;
bool nameRegistered = false;

std::string ExecutableBaseName() {
  std::array<char, 512> path{};
  GetModuleFileNameA(GetModuleHandleA(nullptr), path.data(), path.size());
  const std::string full(path.data());
  // Without a slash, find_last_of gives npos, and adding 1 wraps it to 0, so the whole string is
  // kept.
  return full.substr(full.find_last_of('/') + 1);
}

} // namespace

Application::Application(const char *name) : name_(name ? name : ""), named_(name != nullptr) {
  currentApplication = this;
}

Application::~Application() {
  // Leaves the pointer alone if a later application object has replaced this one.
  if (currentApplication == this) {
    currentApplication = nullptr;
  }
}

BOOL Application::InitInstance() { return TRUE; }

BOOL Application::OnIdle(long) { return FALSE; }

int Application::ExitInstance() { return 0; }

Application *Application::Current() { return currentApplication; }

const std::string &Application::Name() const { return named_ ? name_ : DefaultName(); }

void Application::SetDefaultApplicationName(const char *name) {
  registeredName = name ? name : "";
  nameRegistered = name != nullptr;
}

const std::string &Application::DefaultName() {
  if (!nameRegistered) {
    // Worked out once, on first use without a registered name, so the returned reference stays
    // valid.
    static const std::string executableName = ExecutableBaseName();
    return executableName;
  }
  return registeredName;
}

HICON Application::LoadIcon(int resourceId) const { return Icon::Find(resourceId); }
