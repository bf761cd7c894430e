/*
 * Describes the tool's two dialogs as data: each function builds its template on the first call
 * and hands out a reference to that same object from then on, so callers may keep the reference.
 * Control identifiers need to differ only within one template: 1000 and 1001 occur in both.
 */
#include "window/resources/DialogTemplates.h"

#include "window/resources/ResourceIds.h"

namespace {

constexpr const char *kDialogFont = "ＭＳ Ｐゴシック";
constexpr int kDialogFontPoints = 9;
// Shared by the label and the group box of the main dialog, so it cannot single out either of
// them.
constexpr int kNoId = -1;

} // namespace

const DialogTemplate &MainDialogTemplate() {
  // The group box spans 220 to 315 across and 50 to 115 down, and the two table buttons (225 to
  // 305, 65 to 110) must stay inside it when anything is moved.
  static const DialogTemplate dialogTemplate{
      kMainDialogTemplateId,
      "Fontrel",
      0,
      0,
      321,
      200,
      kDialogFont,
      kDialogFontPoints,
      WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
      WS_EX_APPWINDOW,
      {
          {IDOK, ControlKind::PushButton, "OK", 260, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
          {IDCANCEL, ControlKind::PushButton, "ｷｬﾝｾﾙ", 260, 23, 50, 14, WS_TABSTOP},
          {kOpenBdfFileButtonId, ControlKind::PushButton, "Open BDF file...", 5, 10, 80, 20,
           WS_TABSTOP},
          {kSaveSingleByteButtonId, ControlKind::PushButton, "Save single-byte letters...", 90, 10,
           80, 20, WS_TABSTOP},
          {kSaveMultiByteButtonId, ControlKind::PushButton, "Save multi-byte letters...", 175, 10,
           80, 20, WS_TABSTOP},
          {kDisplayFieldId, ControlKind::Edit, "", 40, 40, 80, 15,
           WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
          {kNoId, ControlKind::Static, "Display:", 5, 40, 30, 15, SS_LEFT | WS_GROUP},
          {kNoId, ControlKind::GroupBox, "Unicode -> SJIS conv. table", 220, 50, 95, 65, 0},
          {kOpenTextTableButtonId, ControlKind::PushButton, "Open text table...(jis0208)", 225, 65,
           80, 20, WS_TABSTOP},
          {kSaveBinaryTableButtonId, ControlKind::PushButton, "Save binary table...", 225, 90, 80,
           20, WS_TABSTOP},
      }};
  return dialogTemplate;
}

const DialogTemplate &SettingWindowTemplate() {
  // Unlike the main dialog's, this style has no WS_VISIBLE, so the window is not shown merely by
  // being created.
  static const DialogTemplate dialogTemplate{
      kSettingWindowTemplateId,
      "設定",
      0,
      0,
      223,
      231,
      kDialogFont,
      kDialogFontPoints,
      WS_POPUP | WS_CAPTION | DS_MODALFRAME,
      WS_EX_TOOLWINDOW,
      {
          {kSettingFieldId, ControlKind::Edit, "", 5, 5, 75, 15,
           WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
          {kSettingUpdateButtonId, ControlKind::PushButton, "更新", 160, 5, 50, 15, WS_TABSTOP},
      }};
  return dialogTemplate;
}
