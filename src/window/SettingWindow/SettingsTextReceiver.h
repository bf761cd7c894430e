#pragma once

#include <string>

// What the settings window's update button writes its field's text into: the main dialog, which
// the settings window knows only as this, so that it needs nothing of the dialog's library.
class SettingsTextReceiver {
public:
  virtual ~SettingsTextReceiver() = default;
  virtual void SetSettingsText(const std::string &text) = 0;
};
