#pragma once

#include "platform/Win32.h"

#include <memory>
#include <string>

class DeviceContext;

// A top-level window. Every message goes through WindowProc, which routes the ones with a handler
// below and passes every other one to DefWindowProc. Before a paint that follows a size change,
// the first showing or Invalidate(TRUE), the window system asks WM_ERASEBKGND through WindowProc
// (wParam: a DC of the window) and erases the background only when the answer is 0. What was
// painted and not erased stays under the next paint.
class Window {
public:
  Window();
  virtual ~Window();
  Window(const Window &) = delete;
  Window &operator=(const Window &) = delete;

  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // Default processing: WM_ERASEBKGND erases with the window's background colour and answers 1,
  // WM_ICONERASEBKGND likewise on the paint DC given in wParam; everything else answers 0.
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  // Queues the message: it reaches WindowProc once the events waiting now have been handled, if
  // the window still exists. FALSE when it does not exist now.
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  // Handlers, reached through WindowProc.
  virtual void OnPaint();                               // WM_PAINT
  virtual void OnSize(UINT type, int cx, int cy);       // WM_SIZE, client size
  virtual void OnDestroy();                             // WM_DESTROY
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam); // WM_COMMAND: id low, notification high
  virtual HICON OnQueryDragIcon();                      // WM_QUERYDRAGICON

  bool Exists() const; // between creation and destruction of the window itself
  void ShowWindow(int command);
  bool IsWindowVisible() const;
  bool IsIconic() const;
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void GetWindowRect(RECT *rect) const; // outer rectangle, screen coordinates
  void GetClientRect(RECT *rect) const; // (0, 0, width, height)
  void Invalidate(BOOL erase = TRUE);
  void UpdateWindow(); // paints now if anything is invalid
  void SetIcon(HICON icon, BOOL big);
  HICON GetIcon(BOOL big) const;
  const std::string &Caption() const;
  Window *Owner() const;

  // A message box owned by this window; a null caption shows the application's name.
  int MessageBox(const char *text, const char *caption = nullptr, UINT type = MB_OK);

  // Destroys the owned windows first (each receiving WM_DESTROY), then this one.
  void DestroyWindow();

  // The window's own device context (screen format) for GetDC/ReleaseDC pairs.
  DeviceContext *GetDC();
  void ReleaseDC(DeviceContext *dc);

  struct Host; // the window system's side, private to the platform layer
  Host *host() const { return host_.get(); }

protected:
  // What the window keeps while its window system side comes and goes: caption, owner, icons.
  struct State;
  std::unique_ptr<State> state_;
  std::unique_ptr<Host> host_;
};
