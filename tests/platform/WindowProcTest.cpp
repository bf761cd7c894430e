// One dispatch point: messages with a handler reach it, every other one reaches DefWindowProc
// with its arguments unchanged.

#include "TestTemplates.h"

#include "platform/Gdi.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Checks where SendMessage takes each message and what answer comes back. RoutingDialog overrides
// the handlers and DefWindowProc so that each one adds a Call to a list, and a table of routes
// pairs every message with the list it must produce. The order in the list matters, since an
// unhandled command reaches OnCommand first and DefWindowProc after it.
struct Call {
  std::string what;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  bool operator==(const Call &other) const {
    return what == other.what && message == other.message && wParam == other.wParam &&
           lParam == other.lParam;
  }
};

// GoogleTest finds this by argument-dependent lookup and uses it to print calls in failure
// messages, so it must stay in the namespace of Call.
void PrintTo(const Call &call, std::ostream *out) {
  *out << call.what << "(" << call.message << ", " << call.wParam << ", " << call.lParam << ")";
}

// Differs from the 0 that a handled command answers, so a result shows whether default processing
// was reached.
constexpr LRESULT kDefaultAnswer = 77;
constexpr int kHandledCommand = 1001;

// Records what the dispatch reaches; its default processing only answers.
class RoutingDialog : public Dialog {
public:
  RoutingDialog() : Dialog(testtemplates::MainShaped(), nullptr) {}
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    calls.push_back({"DefWindowProc", message, wParam, lParam});
    return kDefaultAnswer;
  }
  void OnPaint() override { calls.push_back({"OnPaint"}); }
  void OnSize(UINT type, int cx, int cy) override {
    // Reuses the fields of Call: the type goes into message, the width into wParam and the height
    // into lParam.
    calls.push_back({"OnSize", type, static_cast<WPARAM>(cx), cy});
  }
  void OnDestroy() override { calls.push_back({"OnDestroy"}); }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    calls.push_back({"OnCommand", WM_COMMAND, wParam, lParam});
    // The low word is the control's id; the notification code in the high word plays no part. A
    // false result sends the command on to DefWindowProc.
    return LOWORD(wParam) == kHandledCommand;
  }
  HICON OnQueryDragIcon() override {
    calls.push_back({"OnQueryDragIcon"});
    return &icon;
  }
  const Icon icon{128, {}};
  std::vector<Call> calls;
};

struct Route {
  const char *name;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  std::vector<Call> calls;
};

TEST(WindowProc, RoutesHandledMessagesToHandlersAndTheRestToDefWindowProcUnchanged) {
  // The size route packs width 300 into the low word and height 200 into the high word, and OnSize
  // must get them apart again. The last route fills both parameters with set bits, so a value cut
  // to a narrower type on the way would show.
  const Route routes[] = {
      {"paint", WM_PAINT, 0, 0, {{"OnPaint"}}},
      {"size",
       WM_SIZE,
       SIZE_MINIMIZED,
       MAKELPARAM(300, 200),
       {{"OnSize", SIZE_MINIMIZED, 300, 200}}},
      {"destroy", WM_DESTROY, 0, 0, {{"OnDestroy"}}},
      {"handled command",
       WM_COMMAND,
       MAKEWPARAM(kHandledCommand, BN_CLICKED),
       0,
       {{"OnCommand", WM_COMMAND, MAKEWPARAM(kHandledCommand, BN_CLICKED), 0}}},
      {"unhandled command",
       WM_COMMAND,
       MAKEWPARAM(1005, BN_CLICKED),
       99,
       {{"OnCommand", WM_COMMAND, MAKEWPARAM(1005, BN_CLICKED), 99},
        {"DefWindowProc", WM_COMMAND, MAKEWPARAM(1005, BN_CLICKED), 99}}},
      {"drag icon", WM_QUERYDRAGICON, 0, 0, {{"OnQueryDragIcon"}}},
      {"erase", WM_ERASEBKGND, 0x1234, 0, {{"DefWindowProc", WM_ERASEBKGND, 0x1234, 0}}},
      {"icon erase",
       WM_ICONERASEBKGND,
       0x5678,
       -3,
       {{"DefWindowProc", WM_ICONERASEBKGND, 0x5678, -3}}},
      {"system command", WM_SYSCOMMAND, 0xF060, 7, {{"DefWindowProc", WM_SYSCOMMAND, 0xF060, 7}}},
      {"unknown", 0x0400, ~WPARAM{0}, -1, {{"DefWindowProc", 0x0400, ~WPARAM{0}, -1}}},
  };
  for (const Route &route : routes) {
    SCOPED_TRACE(route.name);
    // A new dialog for each route starts with an empty list. Its window is never created, as
    // SendMessage dispatches without one.
    RoutingDialog dialog;
    dialog.SendMessage(route.message, route.wParam, route.lParam);
    EXPECT_EQ(dialog.calls, route.calls);
  }
}

TEST(WindowProc, PassesTheAnswersBack) {
  RoutingDialog dialog;
  EXPECT_EQ(dialog.SendMessage(WM_ERASEBKGND, 1, 0), kDefaultAnswer);
  // The icon's address travels back as the message result.
  EXPECT_EQ(dialog.SendMessage(WM_QUERYDRAGICON), reinterpret_cast<LRESULT>(&dialog.icon));
  EXPECT_EQ(dialog.SendMessage(WM_COMMAND, MAKEWPARAM(kHandledCommand, BN_CLICKED)), 0);
}

TEST(WindowProc, CreationReportsTheClientSizeBeforeInitialisation) {
  RoutingDialog dialog;
  ASSERT_TRUE(dialog.Create());
  ASSERT_FALSE(dialog.calls.empty());
  // Only the first call is compared, as creation may cause others after it.
  EXPECT_EQ(dialog.calls.front(), (Call{"OnSize", SIZE_RESTORED, 562, 325}));
  dialog.DestroyWindow();
}

} // namespace
