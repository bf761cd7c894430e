/*
 * Turns messages into calls on a window's handlers and carries out window operations on its Qt
 * host. SendMessage runs WindowProc at once, PostMessage goes through the event loop, and what
 * WindowProc leaves unhandled falls to DefWindowProc. host_ marks whether the window exists:
 * without it the show, move and repaint calls do nothing, while icons, caption and owner are kept
 * in state_ and stay readable.
 */
#include "platform/Window.h"

#include "platform/Application.h"
#include "platform/GdiData.h"
#include "platform/WindowHost.h"
#include "platform/WindowSystem.h"

#include <QTimer>
#include <algorithm>

Window::Window() : state_(std::make_unique<State>()) {}

// The derived parts are gone by now, so the owned windows get their WM_DESTROY and this one
// goes without.
Window::~Window() { Host::Discard(*this); }

LRESULT Window::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_PAINT:
    OnPaint();
    return 0;
  case WM_SIZE:
    OnSize(static_cast<UINT>(wParam), LOWORD(static_cast<uintptr_t>(lParam)),
           HIWORD(static_cast<uintptr_t>(lParam)));
    return 0;
  case WM_DESTROY:
    OnDestroy();
    return 0;
  case WM_COMMAND:
    // A nonzero answer means the command was handled; otherwise it goes on to the default
    // processing, which ignores it.
    if (OnCommand(wParam, lParam)) {
      return 0;
    }
    return DefWindowProc(message, wParam, lParam);
  case WM_QUERYDRAGICON:
    return reinterpret_cast<LRESULT>(OnQueryDragIcon());
  default:
    return DefWindowProc(message, wParam, lParam);
  }
}

LRESULT Window::DefWindowProc(UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
  case WM_ERASEBKGND:
  case WM_ICONERASEBKGND: {
    auto *dc = reinterpret_cast<DeviceContext *>(wParam);
    QImage *target = dc != nullptr && dc->Exists() ? dc->data()->Target() : nullptr;
    // Without a paint target or a host nothing is filled, yet the message still reports 1,
    // background erased.
    if (target != nullptr && host_) {
      target->fill(host_->Background());
      dc->data()->Drawn();
    }
    return 1;
  }
  case WM_CLOSE:
    if (host_ && host_->isDialog) {
      // Closing a dialog acts as pressing Cancel, so its OnCommand decides what happens; any other
      // window is destroyed directly.
      SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    } else {
      DestroyWindow();
    }
    return 0;
  default:
    return 0;
  }
}

LRESULT Window::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return WindowProc(message, wParam, lParam);
}

BOOL Window::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!host_) {
    return FALSE;
  }
  // Dropped with the host when the window goes first; Send checks that it has not been
  // destroyed meanwhile.
  Host *host = host_.get();
  // A zero timer fires from the event loop, so the message is handled after the current handler
  // has returned to it.
  QTimer::singleShot(0, host,
                     [host, message, wParam, lParam] { host->Send(message, wParam, lParam); });
  return TRUE;
}

void Window::OnPaint() {}
void Window::OnSize(UINT, int, int) {}
void Window::OnDestroy() {}
BOOL Window::OnCommand(WPARAM, LPARAM) { return FALSE; }
HICON Window::OnQueryDragIcon() { return nullptr; }

bool Window::Exists() const { return host_ != nullptr; }

void Window::ShowWindow(int command) {
  if (!host_) {
    return;
  }
  switch (command) {
  case SW_HIDE:
    host_->hide();
    break;
  case SW_MINIMIZE:
    host_->showMinimized();
    break;
  case SW_RESTORE:
    host_->showNormal();
    break;
  // Any other command, SW_SHOW included, just shows the window.
  default:
    host_->show();
    break;
  }
}

bool Window::IsWindowVisible() const { return host_ && host_->isVisible(); }

bool Window::IsIconic() const { return host_ && host_->isMinimized(); }

// x, y, width and height give the outer rectangle. While the window manager's frame is unknown
// the client takes the whole size, and the outer size is applied again once the frame shows.
void Window::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  if (!host_) {
    return;
  }
  host_->MoveOuter(QRect(x, y, width, height));
  if (repaint) {
    Invalidate(TRUE);
  }
}

void Window::GetWindowRect(RECT *rect) const {
  if (rect == nullptr) {
    return;
  }
  *rect = RECT{};
  if (host_) {
    // The far edges are position plus size, one past the last pixel: x 10 and width 100 give right
    // 110.
    const QRect &outer = host_->outer;
    *rect = RECT{outer.x(), outer.y(), outer.x() + outer.width(), outer.y() + outer.height()};
  }
}

void Window::GetClientRect(RECT *rect) const {
  if (rect == nullptr) {
    return;
  }
  *rect = RECT{};
  // A minimized window reports an empty client area, as does one without a host.
  if (host_ && !host_->isMinimized()) {
    rect->right = host_->width();
    rect->bottom = host_->height();
  }
}

void Window::Invalidate(BOOL erase) {
  if (!host_) {
    return;
  }
  if (erase) {
    // Only ever set here: a later call with erase FALSE does not withdraw an erase already asked
    // for.
    host_->eraseRequested = true;
  }
  // update() only schedules a paint, and Qt merges several requests into one; UpdateWindow paints
  // at once instead.
  host_->update();
}

void Window::UpdateWindow() {
  if (host_) {
    host_->repaint();
  }
}

void Window::SetIcon(HICON icon, BOOL big) {
  (big ? state_->bigIcon : state_->smallIcon) = icon;
  // The icon is already stored, so it can be set before there is a host and GetIcon still returns
  // it.
  if (host_) {
    host_->ApplyIcons();
  }
}

HICON Window::GetIcon(BOOL big) const { return big ? state_->bigIcon : state_->smallIcon; }

const std::string &Window::Caption() const { return state_->caption; }

Window *Window::Owner() const { return state_->owner; }

int Window::MessageBox(const char *text, const char *caption, UINT type) {
  return MessageBoxA(this, text, caption, type);
}

// Owned windows go first, then this one gets WM_DESTROY while host_ is still in place, and only
// then is the host released. A second call finds no host and returns.
void Window::DestroyWindow() {
  if (!host_) {
    return;
  }
  // The loop runs over a copy, so it stays valid if destroying an owned window changes
  // state_->owned.
  const std::vector<Window *> owned = state_->owned;
  for (Window *ownedWindow : owned) {
    ownedWindow->DestroyWindow();
  }
  SendMessage(WM_DESTROY);
  Host::Release(*this);
  Application *application = Application::Current();
  // Destroying the main window is what ends the application's message loop; the pointer is cleared
  // first so that nothing reaches the window through it.
  if (application != nullptr && application->mainWindow == this) {
    application->mainWindow = nullptr;
    platform::PostQuitMessage();
  }
}

// The window's state owns the context until ReleaseDC. Each is allocated separately, so the
// returned pointer stays valid when the list grows.
DeviceContext *Window::GetDC() {
  auto dc = std::make_unique<DeviceContext>();
  platform::MakeWindowDeviceContext(*dc, this);
  state_->windowDcs.push_back(std::move(dc));
  return state_->windowDcs.back().get();
}

// Destroys the context, so the caller's pointer is dead afterwards. A pointer this window does not
// hold, null included, removes nothing.
void Window::ReleaseDC(DeviceContext *dc) {
  auto &dcs = state_->windowDcs;
  dcs.erase(
      std::remove_if(dcs.begin(), dcs.end(),
                     [dc](const std::unique_ptr<DeviceContext> &held) { return held.get() == dc; }),
      dcs.end());
}
