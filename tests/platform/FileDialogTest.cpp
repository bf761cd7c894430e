// The common file dialog: scripted through the seam, and Qt's own dialog set up as asked.

#include "TestTemplates.h"

#include "platform/FileDialog.h"
#include "platform/FileFilter.h"
#include "platform/TestSeam.h"
#include "platform/WindowHost.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Checks the file dialog on two paths. With answers queued in testseam, DoModal takes the next one
// and the request is recorded for inspection; without them, a real QFileDialog opens and a
// zero-delay timer inspects and closes it while DoModal is still running. A table test in between
// covers the conversion of filter strings to Qt name filters. Queued answers and recorded requests
// are shared state, so the fixture resets the seam after each of its tests.
class FileDialogTest : public ::testing::Test {
protected:
  void TearDown() override { testseam::Reset(); }
};

TEST_F(FileDialogTest, QueuedAnswersComeBackInOrderAndEveryRequestIsRecorded) {
  Dialog owner(testtemplates::MainShaped(), nullptr);
  // Answers must be queued before DoModal runs; the path goes to the first dialog and the
  // cancellation to the second.
  testseam::AnswerFileDialog("/tmp/font.bdf");
  testseam::CancelFileDialog();

  FileDialog open(true, "bdf", nullptr, 0, "BDF File(*.bdf)|*.bdf||", &owner);
  EXPECT_EQ(open.DoModal(), IDOK);
  EXPECT_EQ(open.GetPathName(), "/tmp/font.bdf");
  FileDialog save(false, "h", nullptr, OFN_OVERWRITEPROMPT, "header file(*.h)|*.h||", &owner);
  EXPECT_EQ(save.DoModal(), IDCANCEL);

  const auto &requests = testseam::FileDialogRequests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_TRUE(requests[0].open);
  EXPECT_EQ(requests[0].defaultExtension, "bdf");
  // The constructor got a null file name; the request holds it as an empty string.
  EXPECT_EQ(requests[0].fileName, "");
  EXPECT_EQ(requests[0].flags, 0u);
  EXPECT_EQ(requests[0].filter, "BDF File(*.bdf)|*.bdf||");
  EXPECT_EQ(requests[0].parent, &owner);
  EXPECT_FALSE(requests[1].open);
  EXPECT_EQ(requests[1].flags, OFN_OVERWRITEPROMPT);
}

struct FilterCase {
  const char *filter;
  QStringList nameFilters;
};

TEST(FileFilter, BarSeparatedPairsBecomeQtNameFilters) {
  // Text before a bar is the description and the text after it the pattern, which Qt wants in
  // parentheses. The description is kept whole, so "BDF File(*.bdf)" shows its pattern twice, and
  // semicolons between patterns become spaces. A description whose pattern is empty still gives an
  // entry, with empty parentheses.
  const FilterCase cases[] = {
      {"BDF File(*.bdf)|*.bdf||", {"BDF File(*.bdf) (*.bdf)"}},
      {"text(*.txt)|*.txt|all|*.*||", {"text(*.txt) (*.txt)", "all (*.*)"}},
      {"C source|*.c;*.h||", {"C source (*.c *.h)"}},
      {"", {}},
      {"dangling|", {"dangling ()"}},
  };
  for (const FilterCase &filterCase : cases) {
    EXPECT_EQ(platform::NameFiltersOf(filterCase.filter), filterCase.nameFilters)
        << filterCase.filter;
  }
}

// Runs action on Qt's file dialog once it is shown.
void WhenFileDialogShows(std::function<void(QFileDialog &)> action) {
  // The timer fires only inside an event loop, so this must be called before DoModal, whose own
  // loop then runs the action. The lambda copies action because this function has returned by that
  // time.
  QTimer::singleShot(0, [action] {
    for (QWidget *widget : QApplication::topLevelWidgets()) {
      if (auto *dialog = qobject_cast<QFileDialog *>(widget); dialog && dialog->isVisible()) {
        action(*dialog);
        return;
      }
    }
    ADD_FAILURE() << "no file dialog shown";
  });
}

TEST_F(FileDialogTest, OpenDialogAcceptsANameThatDoesNotExistAndAddsTheDefaultExtension) {
  QTemporaryDir folder;
  Dialog owner(testtemplates::MainShaped(), nullptr);
  ASSERT_TRUE(owner.Create());
  bool checked = false;
  WhenFileDialogShows([&](QFileDialog &dialog) {
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog.fileMode(), QFileDialog::AnyFile);
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog.nameFilters(), QStringList{"BDF File(*.bdf) (*.bdf)"});
    EXPECT_EQ(dialog.defaultSuffix(), "bdf");
    EXPECT_EQ(dialog.parentWidget(), owner.host());
    checked = true;
    // The chosen name has no suffix, so the default suffix turns "missing" into "missing.bdf";
    // AnyFile lets it through although no such file exists.
    dialog.selectFile(QDir(folder.path()).filePath("missing"));
    // QFileDialog declares accept protected; going through the public QDialog slot still reaches
    // its override.
    static_cast<QDialog &>(dialog).accept(); // as the dialog's own button does
  });
  FileDialog open(true, "bdf", nullptr, 0, "BDF File(*.bdf)|*.bdf||", &owner);
  EXPECT_EQ(open.DoModal(), IDOK);
  EXPECT_TRUE(checked);
  EXPECT_EQ(open.GetPathName(), QDir(folder.path()).filePath("missing.bdf").toStdString());
  owner.DestroyWindow();
}

struct OverwriteCase {
  DWORD flags;
  bool confirms;
};

TEST_F(FileDialogTest, SaveDialogAsksBeforeOverwritingOnlyWithTheFlag) {
  for (const OverwriteCase overwrite :
       {OverwriteCase{OFN_OVERWRITEPROMPT, true}, OverwriteCase{0, false}}) {
    SCOPED_TRACE(overwrite.flags);
    // Starts as the opposite of the expected value, so the check below fails if the callback never
    // runs.
    bool confirms = !overwrite.confirms;
    WhenFileDialogShows([&](QFileDialog &dialog) {
      EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
      // Qt states the option in the negative: the overwrite flag must leave DontConfirmOverwrite
      // unset.
      confirms = !dialog.testOption(QFileDialog::DontConfirmOverwrite);
      dialog.reject();
    });
    FileDialog save(false, "bin", nullptr, overwrite.flags, "binary file(*.bin)|*.bin||", nullptr);
    EXPECT_EQ(save.DoModal(), IDCANCEL);
    EXPECT_EQ(confirms, overwrite.confirms);
    EXPECT_EQ(save.GetPathName(), "");
  }
}

} // namespace
