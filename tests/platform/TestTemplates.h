#pragma once

// Dialog templates for the platform tests, in the shape of the tool's own.

#include "platform/Dialog.h"

namespace testtemplates {

inline constexpr const char *kDialogFont = "ＭＳ Ｐゴシック";
inline constexpr int kEditId = 1000;
inline constexpr int kOpenButtonId = 1001;

// The main window's shape: 321 x 200 dialog units, OK the default button, an edit field.
inline DialogTemplate MainShaped() {
  return DialogTemplate{
      102,
      "Fontrel",
      0,
      0,
      321,
      200,
      kDialogFont,
      9,
      WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
      WS_EX_APPWINDOW,
      {
          {IDOK, ControlKind::PushButton, "OK", 260, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
          {IDCANCEL, ControlKind::PushButton, "ｷｬﾝｾﾙ", 260, 23, 50, 14, WS_TABSTOP},
          {kOpenButtonId, ControlKind::PushButton, "Open BDF file...", 5, 10, 80, 20, WS_TABSTOP},
          {1002, ControlKind::PushButton, "Save single-byte letters...", 90, 10, 80, 20,
           WS_TABSTOP},
          {1003, ControlKind::PushButton, "Save multi-byte letters...", 175, 10, 80, 20,
           WS_TABSTOP},
          {kEditId, ControlKind::Edit, "", 40, 40, 80, 15, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
          {-1, ControlKind::Static, "Display:", 5, 40, 30, 15, SS_LEFT | WS_GROUP},
          {-1, ControlKind::GroupBox, "Unicode -> SJIS conv. table", 220, 50, 95, 65, 0},
          {1004, ControlKind::PushButton, "Open text table...(jis0208)", 225, 65, 80, 20,
           WS_TABSTOP},
          {1005, ControlKind::PushButton, "Save binary table...", 225, 90, 80, 20, WS_TABSTOP},
      }};
}

// A small hidden tool window with one edit field, like the settings window.
inline DialogTemplate SettingsShaped() {
  return DialogTemplate{
      129,
      "設定",
      0,
      0,
      223,
      231,
      kDialogFont,
      9,
      WS_POPUP | WS_CAPTION | DS_MODALFRAME,
      WS_EX_TOOLWINDOW,
      {
          {kEditId, ControlKind::Edit, "", 5, 5, 75, 15, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
          {1001, ControlKind::PushButton, "更新", 160, 5, 50, 15, WS_TABSTOP},
      }};
}

} // namespace testtemplates
