// The application's hooks in the platform's order, its name, and the process-level functions.

#include "TestTemplates.h"

#include "platform/Application.h"
#include "platform/Gdi.h"
#include "platform/TestSeam.h"

#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Logs its hooks; with a message loop, destroys its main window at the first idle time.
class LoggingApplication : public Application {
public:
  explicit LoggingApplication(BOOL startLoop) : startLoop_(startLoop) {}
  // The return value decides the path: FALSE goes straight to ExitInstance, TRUE enters the
  // message loop, which needs mainWindow set because the loss of that window ends it.
  BOOL InitInstance() override {
    log.push_back("init");
    if (startLoop_) {
      window.Create();
      mainWindow = &window;
    }
    return startLoop_;
  }
  // A nonzero answer asks for another idle call with a higher count. Count 0 returns TRUE, so
  // count 1 follows; that call destroys the window and returns FALSE, which gives the log "idle
  // 0", "idle 1".
  BOOL OnIdle(long count) override {
    log.push_back("idle " + std::to_string(count));
    if (count == 1) {
      window.DestroyWindow();
    }
    return count < 1;
  }
  int ExitInstance() override {
    log.push_back("exit");
    // An exit code other than 0 and 1, so that the tests can tell that RunApplication hands back
    // this very value.
    return 3;
  }
  std::vector<std::string> log;
  Dialog window{testtemplates::MainShaped(), nullptr};

private:
  BOOL startLoop_;
};

// A writable array, because argv holds char pointers that are not const; a string literal would
// not convert. The list ends in a null pointer, as main's does.
char programName[] = "fontrel";
char *arguments[] = {programName, nullptr};

TEST(RunApplication, WithoutAMessageLoopGoesFromInitialisationToExit) {
  LoggingApplication application(FALSE);
  EXPECT_EQ(RunApplication(1, arguments), 3);
  EXPECT_EQ(application.log, (std::vector<std::string>{"init", "exit"}));
}

TEST(RunApplication, TheMessageLoopGivesIdleTimeUntilTheMainWindowIsDestroyed) {
  LoggingApplication application(TRUE);
  EXPECT_EQ(RunApplication(1, arguments), 3);
  EXPECT_EQ(application.log, (std::vector<std::string>{"init", "idle 0", "idle 1", "exit"}));
  EXPECT_FALSE(application.window.Exists());
}

// The same unnamed object gives three answers in turn, so its name is looked up at the time of the
// call and not fixed in the constructor. A name given to the constructor wins over the default.
TEST(ApplicationName, IsTheGivenNameOrTheRegisteredDefaultOrTheExecutablesName) {
  Application named("Named");
  EXPECT_EQ(named.Name(), "Named");
  Application unnamed;
  EXPECT_EQ(unnamed.Name(), "fontrel_platform_tests");
  Application::SetDefaultApplicationName("Fontrel");
  EXPECT_EQ(unnamed.Name(), "Fontrel");
  EXPECT_EQ(named.Name(), "Named");
  // The default belongs to the class and outlives this test's objects; null takes it away again,
  // so that later tests see the executable's name.
  Application::SetDefaultApplicationName(nullptr);
  EXPECT_EQ(unnamed.Name(), "fontrel_platform_tests");
}

TEST(ApplicationIcons, LoadIconFindsTheRegisteredIcon) {
  Application application;
  EXPECT_EQ(application.LoadIcon(4242), nullptr);
  {
    // The inner block ends the icon's life before the last lookup, which shows that destruction
    // alone takes it off the register.
    const Icon icon(4242, {});
    Icon::Register(&icon);
    EXPECT_EQ(application.LoadIcon(4242), &icon);
  }
  EXPECT_EQ(application.LoadIcon(4242), nullptr); // a destroyed icon is no longer found
}

TEST(TimerPeriod, CallsAreCountedUntilReset) {
  // The counts are global to the process, so calls made by earlier tests are cleared first. Two
  // begins against one end then give 2 and 1: calls are counted, not the periods still open.
  testseam::Reset();
  EXPECT_EQ(timeBeginPeriod(1), 0u);
  EXPECT_EQ(timeEndPeriod(1), 0u);
  timeBeginPeriod(1);
  EXPECT_EQ(testseam::TimeBeginPeriodCalls(), 2);
  EXPECT_EQ(testseam::TimeEndPeriodCalls(), 1);
  testseam::Reset();
  EXPECT_EQ(testseam::TimeBeginPeriodCalls(), 0);
}

std::string ExecutablePath() {
  std::string path(4096, '\0');
  // readlink writes no terminating null and returns the length, so the string is cut to that
  // length.
  path.resize(static_cast<size_t>(readlink("/proc/self/exe", path.data(), path.size())));
  return path;
}

TEST(ModuleFileName, CopiesThePathTruncatedToTheBuffer) {
  const std::string path = ExecutablePath();
  ASSERT_GT(path.size(), 10u);
  HMODULE module = GetModuleHandleA(nullptr);
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(GetModuleHandleA("other.dll"), nullptr);

  // The size includes the terminating null, and the result does not: size 5 leaves four
  // characters, size 1 only the null. The path's length plus one is the smallest size that holds
  // it whole.
  const struct {
    DWORD size;
    std::string expected;
  } cases[] = {
      {512, path}, {static_cast<DWORD>(path.size() + 1), path}, {5, path.substr(0, 4)}, {1, ""}};
  for (const auto &sizeCase : cases) {
    SCOPED_TRACE(sizeCase.size);
    // One byte more than the size passed on, filled with 'x', shows a write past the end.
    std::vector<char> buffer(sizeCase.size + 1, 'x');
    EXPECT_EQ(GetModuleFileNameA(module, buffer.data(), sizeCase.size), sizeCase.expected.size());
    EXPECT_EQ(std::string(buffer.data()), sizeCase.expected);
    EXPECT_EQ(buffer[sizeCase.size], 'x'); // nothing beyond the size given
  }
  // With size 0 there is no room even for the null, so the buffer must stay as it was.
  char untouched = 'x';
  EXPECT_EQ(GetModuleFileNameA(module, &untouched, 0), 0u);
  EXPECT_EQ(untouched, 'x');
}

} // namespace
