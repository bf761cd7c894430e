#pragma once

#include "platform/Window.h"

#include <memory>
#include <string>
#include <vector>

enum class ControlKind { PushButton, Edit, Static, GroupBox };

// A control of a dialog template; position and size in dialog units.
struct DialogControl {
  int id; // -1 for none
  ControlKind kind;
  const char *text;
  int x, y, width, height;
  DWORD style;
};

// A dialog resource as data.
struct DialogTemplate {
  int resourceId;
  const char *caption;
  int x, y, width, height; // dialog units
  const char *fontName;
  int pointSize;
  DWORD style;
  DWORD exStyle;
  std::vector<DialogControl> controls; // template order = tab order
};

class DataExchange {
public:
  explicit DataExchange(bool saveAndValidate) : saveAndValidate(saveAndValidate) {}
  const bool saveAndValidate; // true: controls to members
};
class Dialog;
// Exchanges an edit control's text with a string member, in the direction dx gives.
void DDX_Text(DataExchange *dx, Dialog *dialog, int controlId, std::string &value);

// A dialog built from a template: modal (DoModal) or modeless (Create). Dialog units convert to
// pixels through the base units of the template's font (x = du * width / 4, y = du * height / 8).
// Enter presses the default push button, Escape and the close box give IDCANCEL.
class Dialog : public Window {
public:
  Dialog(const DialogTemplate &dialogTemplate, Window *parent);
  ~Dialog() override;

  // Creates the window, runs OnInitDialog, shows it and runs until EndDialog; destroys the
  // window (WM_DESTROY to owned windows, then to this one) and returns the result.
  INT_PTR DoModal();
  // Modeless: creates the window and runs OnInitDialog. A null parent makes the application's
  // main window the owner. Shown only if the template is visible.
  BOOL Create(Window *parent = nullptr);

  // Base: UpdateData(FALSE), returns TRUE (focus to the first tab stop).
  virtual BOOL OnInitDialog();
  virtual void DoDataExchange(DataExchange *dx);
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  virtual void OnOK();     // UpdateData(TRUE), then EndDialog(IDOK)
  virtual void OnCancel(); // EndDialog(IDCANCEL)
  void EndDialog(int result);

  // Dispatches IDOK and IDCANCEL clicks to OnOK and OnCancel.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  const DialogTemplate &Template() const;
  std::string GetDlgItemText(int controlId) const;
  void SetDlgItemText(int controlId, const std::string &text);
  // A control's rectangle in client pixels, as the dialog-unit rule gives it.
  RECT GetControlRect(int controlId) const;
  // Base units of the dialog font, in pixels.
  int BaseUnitX() const;
  int BaseUnitY() const;

private:
  struct DialogState;
  std::unique_ptr<DialogState> dialogState_;
  Window *ResolveOwner(Window *parent);
  void CreateWindowFromTemplate(Window *owner);
  void FocusFirstTabStop();
};
