/*
 * Sets up the main dialog, routes its messages and tears it down. OnInitDialog restores the
 * placement, makes the back buffer and the settings window, then sets initialised_, which lets
 * OnSize rebuild the buffer. After that, OnCommand turns button clicks into file commands and
 * edits of the display field into a new displayCode_, which the next paint draws.
 */
#include "window/KorvaneDlg/KorvaneDlg.h"

#include "platform/Application.h"
#include "text/NumberText.h"
#include "window/SettingWindow/SettingWindow.h"
#include "window/framework/ProfileFile.h"
#include "window/resources/DialogTemplates.h"
#include "window/resources/ResourceIds.h"

namespace {
constexpr const char *kPlacementSection = "Window";
// Posted at the end of initialisation to read the font named on the command line.
constexpr UINT kReadFontAtStartMessage = WM_APP;
} // namespace

KorvaneDlg::KorvaneDlg(Window *parent)
    : Dialog(MainDialogTemplate(), parent), backBuffer_(std::make_unique<Bitmap>()) {
  displayField_ = "";
  icon_ = Application::Current()->LoadIcon(kMainIconId);
  initialised_ = 0;
}

// Defined here, where SettingWindow is a complete type, as the unique_ptr needs to delete it.
KorvaneDlg::~KorvaneDlg() = default;

void KorvaneDlg::DoDataExchange(DataExchange *dx) {
  Dialog::DoDataExchange(dx);
  DDX_Text(dx, this, kDisplayFieldId, displayField_);
}

BOOL KorvaneDlg::OnInitDialog() {
  Dialog::OnInitDialog();
  SetIcon(icon_, TRUE);
  SetIcon(icon_, FALSE);
  // Must precede CreateBackBuffer: OnSize ignores size changes while initialised_ is 0, so the
  // buffer has to be made at the restored size.
  theProfileFile.RestorePlacement(*this, kPlacementSection);
  CreateBackBuffer();
  settingWindow_ = std::make_unique<SettingWindow>(this);
  // The SettingWindow constructor shows the window, so it is hidden again here.
  settingWindow_->ShowWindow(SW_HIDE);
  context_.RegisterWindows(this, settingWindow_.get());
  initialised_ = 1;
  displayCode_ = 0;
  if (!fontAtStart_.empty()) {
    // Posted, not called, so that OnInitDialog returns before ReadFont can put up a message box.
    PostMessage(kReadFontAtStartMessage);
  }
  return TRUE;
}

LRESULT KorvaneDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kReadFontAtStartMessage) {
    ReadFont(fontAtStart_);
    return 0;
  }
  return Dialog::WindowProc(message, wParam, lParam);
}

void KorvaneDlg::OnDestroy() {
  ReleaseBackBuffer();
  // Saved before the base class handles the destruction, while the window still has a rectangle to
  // read.
  theProfileFile.SavePlacement(*this, kPlacementSection);
  Dialog::OnDestroy();
}

HICON KorvaneDlg::OnQueryDragIcon() { return icon_; }

BOOL KorvaneDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD notification = HIWORD(wParam);
  if (id == kDisplayFieldId && notification == EN_CHANGE) {
    OnDisplayFieldChange();
    return TRUE;
  }
  if (notification == BN_CLICKED) {
    switch (id) {
    case kOpenBdfFileButtonId:
      OpenBdfFile();
      return TRUE;
    case kSaveSingleByteButtonId:
      SaveSingleByteLetters();
      return TRUE;
    case kSaveMultiByteButtonId:
      SaveMultiByteLetters();
      return TRUE;
    case kOpenTextTableButtonId:
      OpenTextTable();
      return TRUE;
    case kSaveBinaryTableButtonId:
      return TRUE; // the button has no command
    default:
      break;
    }
  }
  return Dialog::OnCommand(wParam, lParam);
}

void KorvaneDlg::OnDisplayFieldChange() {
  // Copies the control's text into displayField_ through DoDataExchange; without it the previous
  // text would be parsed.
  UpdateData(TRUE);
  displayCode_ = ParseHexClamped(displayField_);
  Invalidate(TRUE);
}
