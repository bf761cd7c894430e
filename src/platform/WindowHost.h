#pragma once

// The window system's side of a Window: a Qt top-level widget that turns Qt's events into the
// window's messages, and keeps the client area's pixels as last painted.

#include "platform/Gdi.h"
#include "platform/Window.h"

#include <QImage>
#include <QMargins>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QEventLoop;

struct Window::State {
  std::string caption;
  Window *owner = nullptr;     // while the window exists
  std::vector<Window *> owned; // existing windows owned by this one
  HICON bigIcon = nullptr;
  HICON smallIcon = nullptr;
  std::vector<std::unique_ptr<DeviceContext>> windowDcs; // from GetDC until ReleaseDC
};

struct Window::Host : public QWidget {
  // Made as a top-level window of the owner's window, if any.
  Host(Window &window, Window *owner, Qt::WindowFlags flags);

  Window *window; // null once the window is destroyed
  // The client area as last painted. Paint and window DCs draw here, the widget shows it, and
  // nothing else touches it: a background that is not erased keeps the previous picture.
  QImage surface;
  bool eraseRequested = true;
  bool painting = false;
  int dispatching = 0;
  QEventLoop *modalLoop = nullptr;
  // Dialogs: the close box, Enter and Escape give commands.
  bool isDialog = false;
  int defaultButtonId = IDOK;
  std::map<int, QWidget *> controls;   // by id
  std::vector<QWidget *> controlOrder; // template order, ids or not
  // The outer rectangle as last asked for or seen while shown: a hidden window's frame and
  // position cannot be measured. The window manager's frame as last seen; until one has been
  // seen, the outer size asked for is applied again once it shows (outerPending).
  QRect outer;
  bool outerPending = false;
  QMargins knownFrame;

  // Sends a message to the window, unless it has been destroyed meanwhile.
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  QColor Background() const;
  void SurfaceDrawn();
  // WM_SIZE with the client size, once for each new size.
  void ReportClientSize();
  void ApplyIcons();
  // Places the window at the outer rectangle: the client gets what the known frame leaves.
  void MoveOuter(const QRect &rectangle);

  // The owner relation, kept on both sides.
  static void Link(Window &window, Window *owner);
  static void Unlink(Window &window);
  // Takes the window system's side away from window and disposes of it; later if it is still
  // busy handling an event.
  static void Release(Window &window);
  // For destructors: destroys the owned windows, then releases this one without messages.
  static void Discard(Window &window);

protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void moveEvent(QMoveEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

private:
  QSize reportedSize_{-1, -1};
  void ResizeSurface(const QSize &size);
  void ObserveFrame();
  void MeasureFrame();
  void ResizeToOuter();
  int EnterCommandId() const;
};

// Counts a Qt event or signal being handled for a host, so that it is not deleted under it.
class HostDispatch {
public:
  explicit HostDispatch(Window::Host &host) : host_(host) { ++host_.dispatching; }
  ~HostDispatch() { --host_.dispatching; }
  HostDispatch(const HostDispatch &) = delete;
  HostDispatch &operator=(const HostDispatch &) = delete;

private:
  Window::Host &host_;
};
