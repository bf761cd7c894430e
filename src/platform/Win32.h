#pragma once

// The small set of desktop-platform types, constants and functions that the tool's windows use,
// with the values and behaviour they rely on. Implemented on Qt 6 (and plain C++ for the profile
// functions); nothing here exposes Qt.

#include "settings/ProfileApi.h"

#include <cstdint>

class Window;
class Icon;

using BOOL = int;
using UINT = unsigned int;
using DWORD = uint32_t;
using WORD = uint16_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using INT_PTR = intptr_t;
using COLORREF = uint32_t; // 0x00BBGGRR
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
using HWND = Window *;
using HICON = const Icon *;
using HMODULE = void *;

inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

inline constexpr WORD LOWORD(uintptr_t value) { return static_cast<WORD>(value & 0xFFFF); }
inline constexpr WORD HIWORD(uintptr_t value) { return static_cast<WORD>((value >> 16) & 0xFFFF); }
inline constexpr WPARAM MAKEWPARAM(WORD low, WORD high) {
  return static_cast<WPARAM>(low) | (static_cast<WPARAM>(high) << 16);
}
inline constexpr LPARAM MAKELPARAM(WORD low, WORD high) {
  return static_cast<LPARAM>(static_cast<uint32_t>(low) | (static_cast<uint32_t>(high) << 16));
}
inline constexpr COLORREF RGB(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<COLORREF>(red) | (static_cast<COLORREF>(green) << 8) |
         (static_cast<COLORREF>(blue) << 16);
}

struct RECT {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
};

struct BITMAP {
  int32_t bmType = 0;
  int32_t bmWidth = 0;
  int32_t bmHeight = 0;
  int32_t bmWidthBytes = 0;
  uint16_t bmPlanes = 0;
  uint16_t bmBitsPixel = 0;
  void *bmBits = nullptr;
};

// Messages
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_SIZE = 0x0005;
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_ERASEBKGND = 0x0014;
inline constexpr UINT WM_ICONERASEBKGND = 0x0027;
inline constexpr UINT WM_QUERYDRAGICON = 0x0037;
inline constexpr UINT WM_INITDIALOG = 0x0110;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_SYSCOMMAND = 0x0112;
inline constexpr UINT WM_APP = 0x8000; // the first of the application's own messages

// WM_SIZE types
inline constexpr UINT SIZE_RESTORED = 0;
inline constexpr UINT SIZE_MINIMIZED = 1;
inline constexpr UINT SIZE_MAXIMIZED = 2;

// WM_COMMAND notification codes (high word of wParam)
inline constexpr WORD BN_CLICKED = 0;
inline constexpr WORD EN_CHANGE = 0x0300;

// Command identifiers
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int ID_HELP = 0xE146;

// ShowWindow commands
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_RESTORE = 9;

// Message box types
inline constexpr UINT MB_OK = 0x00000000;
inline constexpr UINT MB_OKCANCEL = 0x00000001;
inline constexpr UINT MB_YESNO = 0x00000004;
inline constexpr UINT MB_ICONERROR = 0x00000010;
inline constexpr UINT MB_ICONQUESTION = 0x00000020;
inline constexpr UINT MB_ICONWARNING = 0x00000030;
inline constexpr UINT MB_ICONINFORMATION = 0x00000040;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Window and control styles used by the dialog templates
inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_BORDER = 0x00800000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_THICKFRAME = 0x00040000;
inline constexpr DWORD WS_GROUP = 0x00020000;
inline constexpr DWORD WS_TABSTOP = 0x00010000;
inline constexpr DWORD WS_MINIMIZEBOX =
    0x00020000; // shares its bit with WS_GROUP, as on the original
inline constexpr DWORD WS_MAXIMIZEBOX = 0x00010000; // shares its bit with WS_TABSTOP
inline constexpr DWORD DS_MODALFRAME = 0x00000080;
inline constexpr DWORD DS_SETFONT = 0x00000040;
inline constexpr DWORD WS_EX_TOOLWINDOW = 0x00000080;
inline constexpr DWORD WS_EX_APPWINDOW = 0x00040000;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x00000001;
inline constexpr DWORD ES_AUTOHSCROLL = 0x00000080;
inline constexpr DWORD SS_LEFT = 0x00000000;

// Raster operation
inline constexpr DWORD SRCCOPY = 0x00CC0020;

// System metrics
inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;

// Shows a message box and returns the button pressed. owner may be null (no owner). A null
// caption shows the application's name.
int MessageBoxA(HWND owner, const char *text, const char *caption, UINT type);

// 32 for SM_CXICON and SM_CYICON.
int GetSystemMetrics(int index);

// Screens. A screen is found by its work area (the part that panels leave to windows): the one a
// rectangle meets most, or with MONITOR_DEFAULTTONULL none when it meets none.
using HMONITOR = const void *;
inline constexpr DWORD MONITOR_DEFAULTTONULL = 0;
inline constexpr DWORD MONITOR_DEFAULTTOPRIMARY = 1;
struct MONITORINFO {
  DWORD cbSize = sizeof(MONITORINFO);
  RECT rcMonitor;
  RECT rcWork;
  DWORD dwFlags = 0;
};
HMONITOR MonitorFromRect(const RECT *rect, DWORD flags);
BOOL GetMonitorInfoA(HMONITOR monitor, MONITORINFO *info);

// The running executable: GetModuleHandleA(nullptr) names it, GetModuleFileNameA copies its full
// path (from /proc/self/exe), truncated to size - 1 characters, and returns the length copied.
HMODULE GetModuleHandleA(const char *moduleName);
DWORD GetModuleFileNameA(HMODULE module, char *fileName, DWORD size);

// number * numerator / denominator, rounded to the nearest integer (halves away from zero), from a
// 64-bit product; -1 when denominator is 0 or the result does not fit.
int MulDiv(int number, int numerator, int denominator);

// No timer resolution to set on Linux: the calls are counted so that their balance can be checked.
UINT timeBeginPeriod(UINT period);
UINT timeEndPeriod(UINT period);
