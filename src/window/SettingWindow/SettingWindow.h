#pragma once

#include "platform/Dialog.h"

#include <string>

// The framework's modeless settings window: one field and an update button that copies the
// field's text into the main dialog's settings text. It keeps its own placement.
class SettingWindow : public Dialog {
public:
  // Creates the window (owned by the application's main window) and shows it.
  explicit SettingWindow(Window *parent);
  ~SettingWindow() override;

  void DoDataExchange(DataExchange *dx) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnDestroy() override;

  const std::string &FieldText() const { return fieldText_; }

private:
  void OnUpdate();

  std::string fieldText_;
};
