/*
 * Turns the Qt events of a top-level widget into window messages and shows the pixels their
 * handlers leave in the surface. Move, resize and show events first bring the frame measurements
 * up to date; a new client size then resizes the surface and goes out as WM_SIZE. A paint event
 * settles the erase, sends WM_PAINT and copies the surface to the widget. A handler may destroy
 * its window in the middle of this, so Send tests the back pointer and the HostDispatch count puts
 * off deleting the host.
 */
#include "platform/WindowHost.h"

#include "platform/GdiData.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QWindowStateChangeEvent>

#include <algorithm>

// The owner's host becomes the Qt parent, and a Qt parent deletes its children. Owned windows
// therefore have to go before their owner's host does.
Window::Host::Host(Window &window, Window *owner, Qt::WindowFlags flags)
    : QWidget(owner != nullptr ? owner->host() : nullptr, flags), window(&window) {
  // The background is erased by the window's own answer to WM_ERASEBKGND, never by Qt.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

LRESULT Window::Host::Send(UINT message, WPARAM wParam, LPARAM lParam) {
  if (window == nullptr) {
    return 0;
  }
  // If the handler destroys the window, Release sees a count above zero and defers the deletion,
  // so the guard still has a host to count down.
  HostDispatch dispatch(*this);
  return window->SendMessage(message, wParam, lParam);
}

QColor Window::Host::Background() const { return palette().color(QPalette::Window); }

// Drawing done during WM_PAINT reaches the screen at the end of paintEvent. Calling update() for
// it as well would schedule another paint, which would draw again, without end.
void Window::Host::SurfaceDrawn() {
  if (!painting) {
    update();
  }
}

// The start value (-1, -1) of reportedSize_ differs from every real size, so the first call
// reports even an empty client area.
void Window::Host::ReportClientSize() {
  if (window == nullptr || isMinimized() || size() == reportedSize_) {
    return;
  }
  // Recorded before sending: a handler that leads back here with the same size finds nothing new
  // to report.
  reportedSize_ = size();
  // The surface has its new size before WM_SIZE goes out, so a handler can draw into the whole new
  // area at once.
  ResizeSurface(size());
  eraseRequested = true;
  const UINT type = isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED;
  Send(WM_SIZE, type,
       MAKELPARAM(static_cast<WORD>(size().width()), static_cast<WORD>(size().height())));
}

// The new area starts in the background colour; what was painted stays where it was.
void Window::Host::ResizeSurface(const QSize &newSize) {
  // A QImage without pixels cannot be painted on. The picture is dropped, and the next size with
  // an area starts as plain background.
  if (newSize.isEmpty()) {
    surface = QImage();
    return;
  }
  QImage resized(newSize, QImage::Format_RGB32);
  resized.fill(Background());
  if (!surface.isNull()) {
    QPainter painter(&resized);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Growing from 100x50 to 120x50 keeps the old 100 columns and leaves 20 in the background
    // colour; shrinking cuts off the right and bottom.
    painter.drawImage(0, 0, surface);
  }
  surface = resized;
}

void Window::Host::ApplyIcons() {
  if (window == nullptr) {
    return;
  }
  QIcon icon;
  for (HICON source : {window->state_->bigIcon, window->state_->smallIcon}) {
    if (source != nullptr) {
      for (const QImage &image : source->data().Images()) {
        icon.addPixmap(QPixmap::fromImage(image));
      }
    }
  }
  setWindowIcon(icon);
}

void Window::Host::Link(Window &window, Window *owner) {
  // Leaving the old owner first keeps a window out of two owned lists.
  Unlink(window);
  if (owner != nullptr) {
    window.state_->owner = owner;
    owner->state_->owned.push_back(&window);
  }
}

void Window::Host::Unlink(Window &window) {
  Window *owner = window.state_->owner;
  if (owner != nullptr) {
    auto &owned = owner->state_->owned;
    owned.erase(std::remove(owned.begin(), owned.end(), &window), owned.end());
    window.state_->owner = nullptr;
  }
}

// Emptying host_ first makes a second call do nothing. The back pointer is cleared before hide(),
// so events that hiding causes send no messages to the window. A modal loop is told to exit while
// the host still exists.
void Window::Host::Release(Window &window) {
  Host *host = window.host_.release();
  if (host == nullptr) {
    return;
  }
  Unlink(window);
  host->window = nullptr;
  if (host->modalLoop != nullptr) {
    host->modalLoop->exit();
  }
  host->hide();
  if (host->dispatching > 0) {
    host->deleteLater();
  } else {
    delete host;
  }
}

void Window::Host::Discard(Window &window) {
  if (!window.host_) {
    return;
  }
  // A copy, because Unlink erases from the original list and would invalidate the iteration.
  const std::vector<Window *> owned = window.state_->owned;
  for (Window *ownedWindow : owned) {
    ownedWindow->DestroyWindow();
  }
  Release(window);
}

void Window::Host::paintEvent(QPaintEvent *) {
  if (window != nullptr) {
    // Covers the whole paint: after a handler has destroyed the window, the code below still uses
    // the host's members.
    HostDispatch dispatch(*this);
    if (eraseRequested) {
      // Cleared before asking, so an erase requested while the message is handled stays for the
      // next paint.
      eraseRequested = false;
      DeviceContext dc;
      platform::MakeWindowDeviceContext(dc, window);
      if (Send(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc), 0) == 0) {
        surface.fill(Background());
      }
    }
    painting = true;
    Send(WM_PAINT);
    painting = false;
  }
  QPainter painter(this);
  painter.drawImage(0, 0, surface);
}

void Window::Host::resizeEvent(QResizeEvent *) {
  HostDispatch dispatch(*this);
  // Comes before the report because it may resize the window again to fit the frame.
  ObserveFrame();
  ReportClientSize();
}

void Window::Host::moveEvent(QMoveEvent *) {
  HostDispatch dispatch(*this);
  ObserveFrame();
}

void Window::Host::showEvent(QShowEvent *) {
  HostDispatch dispatch(*this);
  ObserveFrame();
}

void Window::Host::MoveOuter(const QRect &rectangle) {
  outer = rectangle;
  outerPending = true;
  MeasureFrame();
  move(rectangle.topLeft());
  ResizeToOuter();
  // Qt holds back the resize event of a hidden widget until it shows, so the size is reported
  // here; the later event finds it already reported.
  ReportClientSize();
}

// Once the window manager's frame shows, the outer size asked for decides the client size; after
// that the outer rectangle follows the window.
void Window::Host::ObserveFrame() {
  MeasureFrame();
  if (outerPending) {
    ResizeToOuter();
  } else if (isVisible() && !isMinimized()) {
    outer = frameGeometry();
  }
}

// Only a shown window has a frame to measure.
void Window::Host::MeasureFrame() {
  if (!isVisible() || isMinimized()) {
    return;
  }
  const QRect frame = frameGeometry();
  const QRect client = geometry();
  // A frame at (10, 10) of 300x200 around a client at (14, 34) of 292x172 gives margins 4, 24, 4,
  // 4. All zero can mean that the frame is not there yet, so the last known one is kept.
  const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                         frame.right() - client.right(), frame.bottom() - client.bottom());
  if (!margins.isNull()) {
    knownFrame = margins;
  }
}

// With margins 4, 24, 4, 4 an outer size of 300x200 leaves a client of 292x172. While no frame is
// known the client gets the full outer size and outerPending stays set for another try.
void Window::Host::ResizeToOuter() {
  outerPending = knownFrame.isNull();
  const QSize client = (outer.size() - QSize(knownFrame.left() + knownFrame.right(),
                                             knownFrame.top() + knownFrame.bottom()))
                           .expandedTo(QSize(0, 0));
  // Equal limits mark a fixed-size window, which resize() could not change; the limits have to
  // move along.
  if (minimumSize() == maximumSize()) {
    setFixedSize(client);
  } else {
    resize(client);
  }
}

void Window::Host::changeEvent(QEvent *event) {
  if (event->type() == QEvent::WindowStateChange && window != nullptr) {
    HostDispatch dispatch(*this);
    const auto *change = static_cast<QWindowStateChangeEvent *>(event);
    const bool wasMinimized = change->oldState() & Qt::WindowMinimized;
    if (isMinimized() && !wasMinimized) {
      // Makes the restored size count as new, so WM_SIZE is sent on restoring even when the size
      // is the one from before.
      reportedSize_ = QSize(0, 0);
      Send(WM_SIZE, SIZE_MINIMIZED, 0);
    } else if (!isMinimized() && wasMinimized) {
      ReportClientSize();
    }
  }
  QWidget::changeEvent(event);
}

// The close box asks the window to close: a dialog cancels, another window is destroyed.
void Window::Host::closeEvent(QCloseEvent *event) {
  // Keeps Qt from closing the widget itself; what the window does on WM_CLOSE decides.
  event->ignore();
  Send(WM_CLOSE);
}

// Keys the focused control did not use. Enter presses the focused push button, or else the
// default one; Escape cancels.
void Window::Host::keyPressEvent(QKeyEvent *event) {
  if (!isDialog || window == nullptr) {
    QWidget::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
    Send(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(EnterCommandId()), BN_CLICKED), 0);
    break;
  case Qt::Key_Escape:
    Send(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    break;
  default:
    QWidget::keyPressEvent(event);
  }
}

int Window::Host::EnterCommandId() const {
  const QWidget *focus = focusWidget();
  // Finds the id by searching the map for the focused widget. A focused push button without an id
  // falls through to the default.
  if (qobject_cast<const QPushButton *>(focus) != nullptr) {
    for (const auto &[id, control] : controls) {
      if (control == focus) {
        return id;
      }
    }
  }
  return defaultButtonId;
}
