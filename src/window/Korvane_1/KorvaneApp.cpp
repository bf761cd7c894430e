#include "window/Korvane_1/KorvaneApp.h"

#include "window/KorvaneDlg/KorvaneDlg.h"

BOOL KorvaneApp::InitInstance() {
  Enable3dControls();
  timeBeginPeriod(1);
  KorvaneDlg dialog(nullptr);
  // fontrel FONT.bdf: the font is opened once the dialog shows, as "Open BDF file..." opens it.
  if (!Arguments().empty()) {
    dialog.OpenFontAtStart(Arguments().front());
  }
  // Registered before the run: the settings window is owned by the main window and finds the
  // dialog through it.
  mainWindow = &dialog;
  dialog.DoModal();
  timeEndPeriod(1);
  return FALSE; // no message loop: the program ends with the dialog
}

BOOL KorvaneApp::OnIdle(long count) { return Application::OnIdle(count); }

int KorvaneApp::ExitInstance() { return Application::ExitInstance(); }
