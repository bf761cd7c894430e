/*
 * Draws on a window's surface or on the bitmap selected into a memory context, through one set of
 * calls. Each drawing call asks Target for the image, gives up if there is none, paints with a
 * short-lived QPainter and then calls Drawn, which tells a window's host that its surface changed.
 * Selection links context and bitmap both ways, and the code here keeps the two pointers in
 * agreement. Window contexts are made by converting a freshly created one.
 */
#include "platform/Gdi.h"
#include "platform/GdiData.h"
#include "platform/Text.h"
#include "platform/WindowHost.h"
#include "platform/WindowSystem.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

int liveDeviceContexts = 0;

// A COLORREF keeps red in its lowest byte, so 0x0000FF is pure red, the reverse of the usual RGB
// hex order.
QColor ColorOf(COLORREF colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

} // namespace

// Looked up anew for each drawing call, because the selected bitmap or the window's surface can
// change or vanish in between. Null means there is nothing to draw on.
QImage *DeviceContext::Data::Target() const {
  if (kind == Kind::Memory) {
    if (selected == nullptr || selected->data() == nullptr || selected->data()->image.isNull()) {
      return nullptr;
    }
    return &selected->data()->image;
  }
  if (window == nullptr || window->host() == nullptr || window->host()->surface.isNull()) {
    return nullptr;
  }
  return &window->host()->surface;
}

void DeviceContext::Data::Drawn() const {
  if (kind == Kind::Window && window != nullptr && window->host() != nullptr) {
    window->host()->SurfaceDrawn();
  }
}

DeviceContext::DeviceContext() = default;

DeviceContext::~DeviceContext() { DeleteDC(); }

BOOL DeviceContext::CreateCompatibleDC(DeviceContext *) {
  if (data_) {
    return FALSE;
  }
  data_ = std::make_unique<Data>();
  ++liveDeviceContexts;
  return TRUE;
}

BOOL DeviceContext::DeleteDC() {
  if (!data_) {
    return FALSE;
  }
  // Releases the bitmap so that it can be deleted or selected elsewhere; the bitmap itself is not
  // destroyed.
  if (data_->selected != nullptr && data_->selected->data() != nullptr) {
    data_->selected->data()->selectedInto = nullptr;
  }
  data_.reset();
  --liveDeviceContexts;
  return TRUE;
}

bool DeviceContext::Exists() const { return data_ != nullptr; }

// Only memory DCs hold a bitmap, and a bitmap goes into one DC at a time.
Bitmap *DeviceContext::SelectObject(Bitmap *bitmap) {
  if (!data_ || data_->kind != Data::Kind::Memory || bitmap == nullptr ||
      bitmap->data() == nullptr) {
    return nullptr;
  }
  Bitmap::Data &bits = *bitmap->data();
  if (bits.selectedInto != nullptr && bits.selectedInto != this) {
    return nullptr;
  }
  Bitmap *previous = data_->selected;
  // The old link is cleared before the new one is set. When the same bitmap is selected again, the
  // reverse order would leave it marked as free while still in use.
  if (previous != nullptr && previous->data() != nullptr) {
    previous->data()->selectedInto = nullptr;
  }
  bits.selectedInto = this;
  data_->selected = bitmap;
  return previous;
}

Bitmap *DeviceContext::SelectedBitmap() const { return data_ ? data_->selected : nullptr; }

COLORREF DeviceContext::SetBkColor(COLORREF colour) {
  if (!data_) {
    return CLR_INVALID;
  }
  const COLORREF previous = data_->background;
  // Keeps the three colour bytes only, so a stored colour can never equal a CLR_INVALID of all
  // ones.
  data_->background = colour & 0x00FFFFFF;
  return previous;
}

COLORREF DeviceContext::GetBkColor() const { return data_ ? data_->background : CLR_INVALID; }

void DeviceContext::FillSolidRect(int x, int y, int width, int height, COLORREF colour) {
  // The background colour changes even when there is no image to fill, and stays in force for
  // later TextOut calls.
  SetBkColor(colour);
  QImage *target = data_ ? data_->Target() : nullptr;
  if (target == nullptr) {
    return;
  }
  QPainter painter(target);
  painter.fillRect(x, y, width, height, ColorOf(colour));
  // Painting is finished before the host is told, so it does not see a surface with a painter
  // still active.
  painter.end();
  data_->Drawn();
}

// Black text in the default font, its cell filled with the background colour first.
BOOL DeviceContext::TextOut(int x, int y, const std::string &text) {
  QImage *target = data_ ? data_->Target() : nullptr;
  if (target == nullptr) {
    return FALSE;
  }
  const QFont font = platform::SystemFont();
  const QFontMetrics metrics(font);
  const QString shown = platform::FromUtf8(text);
  QPainter painter(target);
  painter.fillRect(x, y, metrics.horizontalAdvance(shown), metrics.height(),
                   ColorOf(data_->background));
  painter.setFont(font);
  painter.setPen(Qt::black);
  // QPainter places text by its baseline, while y is the top of the cell, hence the added ascent.
  painter.drawText(x, y + metrics.ascent(), shown);
  painter.end();
  data_->Drawn();
  return TRUE;
}

BOOL DeviceContext::BitBlt(int x, int y, int width, int height, DeviceContext *source, int sourceX,
                           int sourceY, DWORD rop) {
  // Plain copying is the only raster operation supported; another code fails without drawing.
  if (rop != SRCCOPY || source == nullptr || !source->Exists()) {
    return FALSE;
  }
  QImage *target = data_ ? data_->Target() : nullptr;
  const QImage *from = source->data()->Target();
  if (target == nullptr || from == nullptr) {
    return FALSE;
  }
  const QRect sourceRect(sourceX, sourceY, width, height);
  // A copy within one image reads the source before any of it is overwritten.
  const QImage block = from == target ? from->copy(sourceRect) : QImage();
  QPainter painter(target);
  // Source mode replaces the target pixels outright instead of blending them by alpha.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  if (from == target) {
    painter.drawImage(x, y, block);
  } else {
    painter.drawImage(QRect(x, y, width, height), *from, sourceRect);
  }
  painter.end();
  data_->Drawn();
  return TRUE;
}

BOOL DeviceContext::DrawIcon(int x, int y, HICON icon) {
  QImage *target = data_ ? data_->Target() : nullptr;
  if (target == nullptr || icon == nullptr) {
    return FALSE;
  }
  const int size = GetSystemMetrics(SM_CXICON);
  QPainter painter(target);
  painter.drawImage(x, y, icon->data().ImageOfSize(size));
  painter.end();
  data_->Drawn();
  return TRUE;
}

void platform::MakeWindowDeviceContext(DeviceContext &dc, Window *window) {
  // CreateCompatibleDC refuses a context that already has data, so the old data must go first.
  // Creating through it also includes window contexts in the live count.
  dc.DeleteDC();
  // The DC's data is reached through the public accessor only once it exists.
  dc.CreateCompatibleDC(nullptr);
  dc.data()->kind = DeviceContext::Data::Kind::Window;
  dc.data()->window = window;
}

PaintDC::PaintDC(Window *window) { platform::MakeWindowDeviceContext(*this, window); }

// The base destructor calls DeleteDC, which releases the data and lowers the count.
PaintDC::~PaintDC() = default;

int LiveDeviceContextCount() { return liveDeviceContexts; }
