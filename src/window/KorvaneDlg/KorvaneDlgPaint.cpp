// The back buffer and the paint cycle of the main dialog.

#include "window/KorvaneDlg/IconPosition.h"
#include "window/KorvaneDlg/KorvaneDlg.h"

namespace {
constexpr COLORREF kBackgroundGrey = 0x00C0C0C0;
}

void KorvaneDlg::CreateBackBuffer() {
  DeviceContext *windowDc = GetDC();
  if (windowDc == nullptr) {
    return;
  }
  if (memoryDc_.CreateCompatibleDC(windowDc)) {
    RECT client;
    GetClientRect(&client);
    if (backBuffer_->CreateCompatibleBitmap(windowDc, client.Width(), client.Height())) {
      memoryDc_.SelectObject(backBuffer_.get());
    }
  }
  ReleaseDC(windowDc);
}

// A new bitmap of the new client size replaces the old one; its content is not carried over
// because the next paint redraws all of it. If no bitmap can be made the old one stays.
void KorvaneDlg::RebuildBackBuffer() {
  DeviceContext *windowDc = GetDC();
  if (windowDc == nullptr) {
    return;
  }
  RECT client;
  GetClientRect(&client);
  auto bitmap = std::make_unique<Bitmap>();
  if (memoryDc_.Exists() &&
      bitmap->CreateCompatibleBitmap(windowDc, client.Width(), client.Height())) {
    memoryDc_.SelectObject(bitmap.get());
    backBuffer_->DeleteObject();
    backBuffer_ = std::move(bitmap);
  }
  ReleaseDC(windowDc);
}

// The DC goes first, so the bitmap is no longer selected anywhere when it is deleted.
void KorvaneDlg::ReleaseBackBuffer() {
  memoryDc_.DeleteDC();
  backBuffer_->DeleteObject();
}

bool KorvaneDlg::BackBufferReady() const {
  return memoryDc_.Exists() && backBuffer_->Exists() &&
         memoryDc_.SelectedBitmap() == backBuffer_.get();
}

void KorvaneDlg::OnSize(UINT type, int cx, int cy) {
  Dialog::OnSize(type, cx, cy);
  if (initialised_ == 0) {
    return;
  }
  RebuildBackBuffer();
}

void KorvaneDlg::OnPaint() {
  if (IsIconic()) {
    PaintIcon();
  } else {
    PaintContent();
  }
}

void KorvaneDlg::PaintIcon() {
  PaintDC dc(this);
  SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(&dc), 0);
  RECT client;
  GetClientRect(&client);
  const IconPosition position =
      CentredIconPosition(client, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
  dc.DrawIcon(position.x, position.y, icon_);
}

void KorvaneDlg::PaintContent() {
  PaintDC dc(this);
  if (!BackBufferReady()) {
    return;
  }
  RECT client;
  GetClientRect(&client);
  const int width = client.Width();
  const int height = client.Height();
  memoryDc_.FillSolidRect(0, 0, width, height, kBackgroundGrey);
  DrawGlyphPreview(&memoryDc_);
  dc.BitBlt(0, 0, width, height, &memoryDc_, 0, 0, SRCCOPY);
}

LRESULT KorvaneDlg::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) {
    return 1;
  }
  return Dialog::DefWindowProc(message, wParam, lParam);
}
