/*
 * Runs a small dialog that exists on screen from construction on. A click on the update button
 * goes through OnCommand to OnUpdate, which hands the field's text to the application's main
 * window. The placement is restored at initialisation and saved at destruction.
 */
#include "window/SettingWindow/SettingWindow.h"

#include "platform/Application.h"
#include "window/SettingWindow/SettingsTextReceiver.h"
#include "window/framework/ProfileFile.h"
#include "window/resources/DialogTemplates.h"
#include "window/resources/ResourceIds.h"

namespace {
constexpr const char *kPlacementSection = "SettingWindow";
}

SettingWindow::SettingWindow(Window *parent) : Dialog(SettingWindowTemplate(), parent) {
  fieldText_ = "";
  Create();
  ShowWindow(SW_SHOW);
}

SettingWindow::~SettingWindow() = default;

void SettingWindow::DoDataExchange(DataExchange *dx) {
  Dialog::DoDataExchange(dx);
  DDX_Text(dx, this, kSettingFieldId, fieldText_);
}

BOOL SettingWindow::OnInitDialog() {
  Dialog::OnInitDialog();
  theProfileFile.RestorePlacement(*this, kPlacementSection);
  return TRUE;
}

BOOL SettingWindow::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kSettingUpdateButtonId && HIWORD(wParam) == BN_CLICKED) {
    OnUpdate();
    return TRUE;
  }
  return Dialog::OnCommand(wParam, lParam);
}

// The main dialog is reached through the application's registration, not the parent pointer.
void SettingWindow::OnUpdate() {
  // Refreshes fieldText_ from the control first, or the text of the last exchange would be sent.
  UpdateData(TRUE);
  // The cast gives null when no main window is registered or it is not a receiver; the update is
  // then dropped silently.
  auto *receiver = dynamic_cast<SettingsTextReceiver *>(Application::Current()->mainWindow);
  if (receiver != nullptr) {
    receiver->SetSettingsText(fieldText_);
  }
}

void SettingWindow::OnDestroy() {
  theProfileFile.SavePlacement(*this, kPlacementSection);
  Dialog::OnDestroy();
}
