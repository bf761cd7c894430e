// The glyph preview: the code text, then the glyph's cells ten times magnified.

#include "font/GlyphPreview.h"
#include "window/KorvaneDlg/KorvaneDlg.h"
#include "window/framework/PixelBuffer.h"

namespace {

constexpr int kTextX = 50;
constexpr int kTextY = 150;
constexpr int kGridX = 50;
constexpr int kUpperBlockY = 200;
constexpr int kLowerBlockY = 280;
constexpr int kCellSize = 10;
constexpr int kBlockWidth = 12 * kCellSize;
constexpr int kBlockHeight = 8 * kCellSize;
constexpr COLORREF kInk = 0x00000000;
constexpr COLORREF kPaper = 0x00FFFFFF;

// One block of 12 x 8 cells: every pixel is written, paper ones in white.
void DrawBlock(BITMAP *description, const GlyphPreview &preview, int firstRow, int top) {
  for (int j = 0; j < kBlockHeight; ++j) {
    const auto &cells = preview.ink[firstRow + j / kCellSize];
    for (int k = 0; k < kBlockWidth; ++k) {
      PixelBufferSetPixel(description, kGridX + k, top + j, cells[k / kCellSize] ? kInk : kPaper);
    }
  }
}

} // namespace

void KorvaneDlg::DrawGlyphPreview(DeviceContext *dc) {
  const GlyphPreview preview = MakeGlyphPreview(glyphs_, displayCode_);
  // Drawn before pixel access begins: PixelBufferEnd overwrites the whole bitmap.
  dc->TextOut(kTextX, kTextY, preview.text);
  BITMAP description;
  void *buffer = PixelBufferBegin(dc, &description);
  if (preview.HasGlyph()) {
    DrawBlock(&description, preview, 0, kUpperBlockY);
    DrawBlock(&description, preview, 8, kLowerBlockY);
  }
  PixelBufferEnd(buffer, dc, &description);
}
