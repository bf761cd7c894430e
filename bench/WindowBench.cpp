// The window's speed: one whole paint cycle of the main dialog at its default size, and the time
// from process start to the first painted frame against a bare Qt dialog started the same way.
//
// Run offscreen: QT_QPA_PLATFORM=offscreen ./WindowBench
// The start-up benchmark launches this executable again as a child ("--child=fontrel" runs the
// tool's start-up, "--child=bare" a plain QDialog, "--child=bare-text" one with a push button);
// each child reports its first paint and ends.

#include "platform/TestSeam.h"
#include "platform/WindowHost.h"
#include "platform/testing/TestInput.h"
#include "window/KorvaneDlg/KorvaneDlg.h"
#include "window/Korvane_1/KorvaneApp.h"
#include "window/framework/ProfileFile.h"
#include "window/resources/ResourceIds.h"
#include "window/resources/Resources.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

// --- one paint cycle ---------------------------------------------------------------------------

// The main dialog as the user leaves it after looking at 亜: the Shinonome font loaded, 3021 shown.
class ShowingDialog {
public:
  ShowingDialog() {
    application_.mainWindow = &dialog_;
    dialog_.Create();
    exposed_ = QTest::qWaitForWindowExposed(dialog_.host());
    testseam::RecordMessageBoxes();
    testseam::AnswerFileDialog(FONTREL_TEST_FONT_DIR "/shnmk12.bdf");
    testseam::ClickButton(dialog_, kOpenBdfFileButtonId);
    testseam::TypeText(dialog_, kDisplayFieldId, "3021");
  }
  ~ShowingDialog() {
    dialog_.DestroyWindow();
    testseam::Reset();
    std::filesystem::remove(theProfileFile.Path()); // the placement it saved
  }
  KorvaneDlg &dialog() { return dialog_; }
  bool Ready() const {
    return exposed_ && dialog_.Glyphs().Count() == 6879 && dialog_.DisplayCode() == 0x3021;
  }

private:
  bool exposed_ = false;
  KorvaneApp application_;
  KorvaneDlg dialog_;
};

// Fill, text, 19,200 pixel writes with the two whole-bitmap copies, and the block copy.
void BM_PaintCycle(benchmark::State &state) {
  ShowingDialog showing;
  KorvaneDlg &dialog = showing.dialog();
  if (!showing.Ready()) {
    state.SkipWithError("the dialog with the Shinonome font is not ready");
    return;
  }
  for (auto _ : state) {
    dialog.SendMessage(WM_PAINT);
  }
  RECT client;
  dialog.GetClientRect(&client);
  state.SetLabel(std::to_string(client.Width()) + "x" + std::to_string(client.Height()));
}
BENCHMARK(BM_PaintCycle)->Unit(benchmark::kMicrosecond);

// The same cycle as the window system runs it after a keystroke: the erase request answered by
// the dialog, the paint, and the window showing the result.
void BM_InvalidateAndRepaint(benchmark::State &state) {
  ShowingDialog showing;
  KorvaneDlg &dialog = showing.dialog();
  if (!showing.Ready()) {
    state.SkipWithError("the dialog with the Shinonome font is not ready");
    return;
  }
  for (auto _ : state) {
    dialog.Invalidate(TRUE);
    dialog.UpdateWindow();
  }
}
BENCHMARK(BM_InvalidateAndRepaint)->Unit(benchmark::kMicrosecond);

// --- start-up to the first painted frame -------------------------------------------------------

// The child reports the moment of its first paint on its standard output, in the same clock.
void ReportFirstPaint() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  std::printf("%lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
  std::fflush(stdout);
}

// Ends the run once the first paint of the window with the given caption has been handled.
class FirstPaintWatcher : public QObject {
public:
  FirstPaintWatcher(QString caption, std::function<void()> end)
      : caption_(std::move(caption)), end_(std::move(end)) {}
  bool eventFilter(QObject *object, QEvent *event) override {
    if (!seen_ && event->type() == QEvent::Paint) {
      auto *widget = qobject_cast<QWidget *>(object);
      if (widget != nullptr && widget->isWindow() && widget->windowTitle() == caption_) {
        seen_ = true;
        QTimer::singleShot(0, end_);
      }
    }
    return false;
  }

private:
  QString caption_;
  std::function<void()> end_;
  bool seen_ = false;
};

FirstPaintWatcher *toolWatcher = nullptr;

// Runs inside the QApplication constructor, so the filter sees the very first paint.
void InstallToolWatcher() { qApp->installEventFilter(toolWatcher); }

// The tool's own start-up, as its main() runs it.
int RunFontrelChild(char **argv) {
  RegisterResources();
  KorvaneApp application;
  FirstPaintWatcher watcher(QStringLiteral("Fontrel"), [] {
    ReportFirstPaint();
    static_cast<Dialog *>(Application::Current()->mainWindow)->EndDialog(IDOK);
  });
  toolWatcher = &watcher;
  qAddPreRoutine(InstallToolWatcher);
  return RunApplication(1, argv);
}

// A plain Qt dialog of the same size and caption; with withText, one push button as well, so
// that Qt's font database is loaded as for any window that shows text.
int RunBareChild(char **argv, bool withText) {
  int argc = 1;
  QApplication application(argc, argv);
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("Fontrel"));
  dialog.resize(562, 325);
  if (withText) {
    new QPushButton(QStringLiteral("OK"), &dialog);
  }
  FirstPaintWatcher watcher(QStringLiteral("Fontrel"), [] {
    ReportFirstPaint();
    QApplication::quit();
  });
  application.installEventFilter(&watcher);
  dialog.show();
  return application.exec();
}

// Seconds from starting the child to its first painted frame, or -1 when it failed.
double SecondsToFirstPaint(const char *child) {
  char self[] = "/proc/self/exe";
  std::string mode = std::string("--child=") + child;
  char *arguments[] = {self, mode.data(), nullptr};
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    return -1;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const bool spawned = posix_spawn(&pid, self, &actions, nullptr, arguments, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  long long paintedAt = -1;
  if (spawned) {
    if (std::FILE *report = fdopen(pipeEnds[0], "r")) {
      if (std::fscanf(report, "%lld", &paintedAt) != 1) {
        paintedAt = -1;
      }
      std::fclose(report);
    } else {
      close(pipeEnds[0]);
    }
  } else {
    close(pipeEnds[0]);
    return -1;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (paintedAt < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return -1;
  }
  const auto started = std::chrono::nanoseconds(start.time_since_epoch()).count();
  return static_cast<double>(paintedAt - started) * 1e-9;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Each iteration starts the three programs in turn, so that all see the same machine; the time
// of an iteration is the tool's.
void BM_StartupToFirstPaint(benchmark::State &state) {
  const std::string profile = std::filesystem::read_symlink("/proc/self/exe").string() + ".ini";
  std::vector<double> tool;
  std::vector<double> bare;
  std::vector<double> bareWithText;
  for (auto _ : state) {
    const double toolSeconds = SecondsToFirstPaint("fontrel");
    std::filesystem::remove(profile); // every start alike: no placement to restore
    const double bareSeconds = SecondsToFirstPaint("bare");
    const double bareWithTextSeconds = SecondsToFirstPaint("bare-text");
    if (toolSeconds < 0 || bareSeconds < 0 || bareWithTextSeconds < 0) {
      state.SkipWithError("a child did not end normally");
      return;
    }
    tool.push_back(toolSeconds);
    bare.push_back(bareSeconds);
    bareWithText.push_back(bareWithTextSeconds);
    state.SetIterationTime(toolSeconds);
  }
  state.counters["fontrel_ms"] = Median(tool) * 1000;
  state.counters["bare_ms"] = Median(bare) * 1000;
  state.counters["bare_text_ms"] = Median(bareWithText) * 1000;
  state.counters["ratio"] = Median(tool) / Median(bare);
  state.counters["ratio_text"] = Median(tool) / Median(bareWithText);
}
BENCHMARK(BM_StartupToFirstPaint)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  if (argc == 2 && std::strcmp(argv[1], "--child=fontrel") == 0) {
    return RunFontrelChild(argv);
  }
  if (argc == 2 && std::strcmp(argv[1], "--child=bare") == 0) {
    return RunBareChild(argv, false);
  }
  if (argc == 2 && std::strcmp(argv[1], "--child=bare-text") == 0) {
    return RunBareChild(argv, true);
  }
  testseam::StartWindowSystem();
  RegisterResources();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  testseam::StopWindowSystem();
  return 0;
}
