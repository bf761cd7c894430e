// Screens as Qt knows them.

#include "platform/Win32.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// QRect::right() and bottom() name the last pixel inside, one less than a RECT edge, so the far
// edges come from the size: left 0 and width 1920 give right 1920, not 1919.
RECT RectOf(const QRect &rect) {
  return RECT{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

// The area the rectangles share, in pixels.
qint64 SharedArea(const QRect &a, const QRect &b) {
  const QRect shared = a.intersected(b);
  // Widened before multiplying, so the area is computed in 64 bits.
  return shared.isEmpty() ? 0 : qint64{shared.width()} * shared.height();
}

} // namespace

HMONITOR MonitorFromRect(const RECT *rect, DWORD flags) {
  if (rect == nullptr || QGuiApplication::instance() == nullptr) {
    return nullptr;
  }
  const QRect wanted(rect->left, rect->top, rect->Width(), rect->Height());
  const QScreen *best = nullptr;
  qint64 bestArea = 0;
  for (const QScreen *screen : QGuiApplication::screens()) {
    const qint64 area = SharedArea(wanted, screen->availableGeometry());
    // Strictly greater: the earlier screen wins a tie, and a screen that shares no pixels is not
    // picked, which leaves best null for the fallback below.
    if (area > bestArea) {
      best = screen;
      bestArea = area;
    }
  }
  if (best == nullptr && flags == MONITOR_DEFAULTTOPRIMARY) {
    best = QGuiApplication::primaryScreen();
  }
  return best;
}

BOOL GetMonitorInfoA(HMONITOR monitor, MONITORINFO *info) {
  if (monitor == nullptr || info == nullptr || QGuiApplication::instance() == nullptr) {
    return FALSE;
  }
  for (const QScreen *screen : QGuiApplication::screens()) {
    // The handle is only compared with the current screens and not dereferenced, so one for a
    // screen since removed yields FALSE.
    if (screen == monitor) {
      info->rcMonitor = RectOf(screen->geometry());
      info->rcWork = RectOf(screen->availableGeometry());
      info->dwFlags = screen == QGuiApplication::primaryScreen() ? 1 : 0;
      return TRUE;
    }
  }
  return FALSE;
}
