#pragma once

// Resource and control identifiers of the tool's windows.

inline constexpr int kMainDialogTemplateId = 102;
inline constexpr int kMainIconId = 128;
inline constexpr int kSettingWindowTemplateId = 129;

// Main dialog controls
inline constexpr int kDisplayFieldId = 1000;
inline constexpr int kOpenBdfFileButtonId = 1001;
inline constexpr int kSaveSingleByteButtonId = 1002;
inline constexpr int kSaveMultiByteButtonId = 1003;
inline constexpr int kOpenTextTableButtonId = 1004;
inline constexpr int kSaveBinaryTableButtonId = 1005;

// Settings window controls
inline constexpr int kSettingFieldId = 1000;
inline constexpr int kSettingUpdateButtonId = 1001;
