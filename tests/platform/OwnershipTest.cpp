// Owned windows: a modeless dialog without a parent belongs to the application's main window,
// and owned windows are destroyed, each with its WM_DESTROY, before their owner.

#include "TestTemplates.h"

#include "platform/Application.h"
#include "platform/TestSeam.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Writes its name into a shared log when it receives WM_DESTROY.
class LoggingDialog : public Dialog {
public:
  // The log is kept by reference and shared by several dialogs, so it must outlive each of them.
  LoggingDialog(const DialogTemplate &dialogTemplate, std::string name,
                std::vector<std::string> &log, Window *parent = nullptr)
      : Dialog(dialogTemplate, parent), name_(std::move(name)), log_(log) {}
  void OnDestroy() override {
    // Exists() is read while the message is being handled, so the entry also tells whether the
    // window was still there at that moment.
    log_.push_back(name_ + (Exists() ? " destroyed" : " destroyed without window"));
    Dialog::OnDestroy();
  }

protected:
  std::string name_;
  std::vector<std::string> &log_;
};

// Holds the Application whose mainWindow the tests set, and the one log that all dialogs of a test
// write to; the order of its entries is the order of destruction.
class Ownership : public ::testing::Test {
protected:
  void TearDown() override { testseam::Reset(); }
  Application application;
  std::vector<std::string> log;
};

TEST_F(Ownership, AModelessDialogWithoutParentIsOwnedByTheMainWindowAndDestroyedFirst) {
  LoggingDialog main(testtemplates::MainShaped(), "main", log);
  ASSERT_TRUE(main.Create());
  application.mainWindow = &main;
  LoggingDialog settings(testtemplates::SettingsShaped(), "settings", log, &main);
  ASSERT_TRUE(settings.Create());
  EXPECT_EQ(settings.Owner(), &main);
  EXPECT_EQ(main.Owner(), nullptr);

  // Only the owner is destroyed here; the settings entry comes first because owned windows go
  // before it.
  main.DestroyWindow();
  EXPECT_EQ(log, (std::vector<std::string>{"settings destroyed", "main destroyed"}));
  EXPECT_FALSE(settings.Exists());
  EXPECT_FALSE(main.Exists());
  // The application lets go of its main window when that is destroyed, so no stale pointer stays
  // behind.
  EXPECT_EQ(application.mainWindow, nullptr);
}

TEST_F(Ownership, AnExplicitParentOwnsInsteadOfTheMainWindow) {
  LoggingDialog main(testtemplates::MainShaped(), "main", log);
  LoggingDialog other(testtemplates::MainShaped(), "other", log);
  ASSERT_TRUE(main.Create());
  ASSERT_TRUE(other.Create());
  application.mainWindow = &main;
  LoggingDialog owned(testtemplates::SettingsShaped(), "owned", log);
  // The parent given to Create wins over the application's main window, which is set at this
  // point.
  ASSERT_TRUE(owned.Create(&other));
  EXPECT_EQ(owned.Owner(), &other);
  // Takes the owned dialog along but leaves main alone, whose entry follows only with its own
  // call.
  other.DestroyWindow();
  main.DestroyWindow();
  EXPECT_EQ(log,
            (std::vector<std::string>{"owned destroyed", "other destroyed", "main destroyed"}));
}

// Creates its settings window during initialisation, as the main dialog does.
class MainDialog : public LoggingDialog {
public:
  explicit MainDialog(std::vector<std::string> &log)
      : LoggingDialog(testtemplates::MainShaped(), "main", log) {}
  BOOL OnInitDialog() override {
    Dialog::OnInitDialog();
    // The main window already exists during initialisation, so it can own the new one. Both write
    // to the same log.
    settings =
        std::make_unique<LoggingDialog>(testtemplates::SettingsShaped(), "settings", log_, this);
    settings->Create();
    settings->ShowWindow(SW_HIDE);
    return TRUE;
  }
  std::unique_ptr<LoggingDialog> settings;
};

TEST_F(Ownership, TheEndOfAModalRunDestroysTheOwnedWindowsFirst) {
  MainDialog main(log);
  application.mainWindow = &main;
  Window *ownerSeen = nullptr;
  // Runs after OnInitDialog, so settings is already set. EndDialog is what lets DoModal return.
  testseam::OnModalLoopStarted([&](Dialog &dialog) {
    ownerSeen = main.settings->Owner();
    dialog.EndDialog(IDOK);
  });
  EXPECT_EQ(main.DoModal(), IDOK);
  EXPECT_EQ(ownerSeen, &main);
  EXPECT_EQ(log, (std::vector<std::string>{"settings destroyed", "main destroyed"}));
  // The settings object lives on as a member of main; only its window is gone.
  EXPECT_FALSE(main.settings->Exists());
}

TEST_F(Ownership, DestroyingTheObjectOfAnOwnerDestroysTheWindowsItOwns) {
  auto main = std::make_unique<LoggingDialog>(testtemplates::MainShaped(), "main", log);
  ASSERT_TRUE(main->Create());
  LoggingDialog owned(testtemplates::SettingsShaped(), "owned", log);
  ASSERT_TRUE(owned.Create(main.get()));
  // Destroys the object without calling DestroyWindow first.
  main.reset();
  EXPECT_FALSE(owned.Exists());
  EXPECT_EQ(owned.Owner(), nullptr);
  // There is no entry for main: once its LoggingDialog part is destroyed, a virtual call from the
  // base destructor can no longer reach the logging OnDestroy.
  EXPECT_EQ(log, std::vector<std::string>{"owned destroyed"});
}

} // namespace
