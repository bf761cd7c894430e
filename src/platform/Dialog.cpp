/*
 * Builds a dialog window from a template and runs it modally or modelessly. DoModal and Create
 * share one path: reset the result, make the host and its controls, call OnInitDialog, then show
 * the window. Clicks come back as WM_COMMAND to OnCommand, and from there through OnOK or OnCancel
 * to EndDialog, which stores the result and stops a modal loop. DialogState outlives the window,
 * so the result can still be read once the host is gone. The host may vanish inside any
 * overridable call, hence the repeated checks of host_.
 */
#include "platform/Dialog.h"

#include "platform/Application.h"
#include "platform/DialogControls.h"
#include "platform/DialogUnits.h"
#include "platform/SeamState.h"
#include "platform/Text.h"
#include "platform/WindowHost.h"
#include "platform/WindowSystem.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>

// The template is copied, but its strings stay plain pointers, so the caption, font name and
// control texts must outlive the dialog.
struct Dialog::DialogState {
  DialogState(const DialogTemplate &dialogTemplate, Window *parent)
      : dialogTemplate(dialogTemplate), parent(parent) {}
  DialogTemplate dialogTemplate;
  Window *parent;
  // What DoModal returns when the window goes away without EndDialog.
  INT_PTR result = -1;
  // Set by EndDialog even when no loop runs yet, so DoModal notices a dialog that ended inside
  // OnInitDialog.
  bool ended = false;
  // Measured at first use, when the window system runs.
  mutable platform::BaseUnits baseUnits;

  const platform::BaseUnits &Units() const {
    // A zero x means not measured yet.
    if (baseUnits.x == 0) {
      baseUnits = platform::MeasureBaseUnits(
          platform::DialogFont(dialogTemplate.fontName, dialogTemplate.pointSize));
    }
    return baseUnits;
  }
};

namespace {

Qt::WindowFlags WindowFlagsOf(DWORD style, DWORD exStyle) {
  Qt::WindowFlags flags = (exStyle & WS_EX_TOOLWINDOW) != 0 ? Qt::Tool : Qt::Window;
  // Turns off the default decorations, so the title and buttons come from the hints added below.
  flags |= Qt::CustomizeWindowHint;
  // WS_CAPTION is made of two bits, one of them WS_BORDER, so the whole mask is compared; a mere
  // border gives no title.
  if ((style & WS_CAPTION) == WS_CAPTION) {
    flags |= Qt::WindowTitleHint;
  }
  if ((style & WS_SYSMENU) != 0) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if ((style & WS_MINIMIZEBOX) != 0) {
      flags |= Qt::WindowMinimizeButtonHint;
    }
    if ((style & WS_MAXIMIZEBOX) != 0) {
      flags |= Qt::WindowMaximizeButtonHint;
    }
  }
  return flags;
}

// Edge by edge, as the platform maps a dialog rectangle.
QRect PixelRect(const platform::BaseUnits &units, int x, int y, int width, int height) {
  // QRect takes its bottom right corner as inclusive, hence the -1. With base x 6, x 1 and width 1
  // give the edges 2 and 3, so one pixel, where converting the width alone would give 2.
  return QRect(QPoint(units.ToPixelsX(x), units.ToPixelsY(y)),
               QPoint(units.ToPixelsX(x + width) - 1, units.ToPixelsY(y + height) - 1));
}

} // namespace

Dialog::Dialog(const DialogTemplate &dialogTemplate, Window *parent)
    : dialogState_(std::make_unique<DialogState>(dialogTemplate, parent)) {}

// The controls go before the dialog's own state does.
Dialog::~Dialog() { Host::Discard(*this); }

// A null parent gives the application's main window, if that is another existing window.
Window *Dialog::ResolveOwner(Window *parent) {
  Window *owner = parent;
  if (owner == nullptr && Application::Current() != nullptr) {
    owner = Application::Current()->mainWindow;
  }
  // The test against this matters when the dialog is itself the application's main window.
  return owner != nullptr && owner != this && owner->Exists() ? owner : nullptr;
}

// Expects that no window exists; both callers check this first.
void Dialog::CreateWindowFromTemplate(Window *owner) {
  const DialogTemplate &dialogTemplate = dialogState_->dialogTemplate;
  const platform::BaseUnits &units = dialogState_->Units();
  host_ = std::make_unique<Host>(*this, owner,
                                 WindowFlagsOf(dialogTemplate.style, dialogTemplate.exStyle));
  Host &host = *host_;
  host.isDialog = true;
  host.setFont(platform::DialogFont(dialogTemplate.fontName, dialogTemplate.pointSize));
  state_->caption = dialogTemplate.caption != nullptr ? dialogTemplate.caption : "";
  host.setWindowTitle(platform::FromUtf8(state_->caption));

  QWidget *previousTabStop = nullptr;
  for (const DialogControl &control : dialogTemplate.controls) {
    QWidget *widget = platform::MakeControl(host, control);
    widget->setGeometry(PixelRect(units, control.x, control.y, control.width, control.height));
    // One entry for each template control, in template order; FocusFirstTabStop uses the same
    // index for both lists.
    host.controlOrder.push_back(widget);
    // Controls without an id cannot be looked up. When an id occurs twice, the later control
    // replaces the earlier one here.
    if (control.id != -1) {
      host.controls[control.id] = widget;
    }
    if (control.kind == ControlKind::PushButton && (control.style & BS_DEFPUSHBUTTON) != 0) {
      host.defaultButtonId = control.id;
    }
    // Chains the focusable controls in template order. Controls that take the focus by click alone
    // are chained too, but Tab passes over them.
    if (widget->focusPolicy() != Qt::NoFocus) {
      if (previousTabStop != nullptr) {
        QWidget::setTabOrder(previousTabStop, widget);
      }
      previousTabStop = widget;
    }
  }

  const QSize client(units.ToPixelsX(dialogTemplate.width), units.ToPixelsY(dialogTemplate.height));
  if ((dialogTemplate.style & WS_THICKFRAME) != 0) {
    host.resize(client);
  } else {
    host.setFixedSize(client);
  }
  // The template's position is relative to the owner's client area, or to the screen.
  const QPoint origin = owner != nullptr ? owner->host()->mapToGlobal(QPoint(0, 0)) : QPoint();
  const QPoint position =
      origin + QPoint(units.ToPixelsX(dialogTemplate.x), units.ToPixelsY(dialogTemplate.y));
  host.move(position);
  host.outer = QRect(position, client);

  Host::Link(*this, owner);
  host.ApplyIcons();
  host.ReportClientSize();
}

void Dialog::FocusFirstTabStop() {
  if (!host_) {
    return;
  }
  const auto &controls = dialogState_->dialogTemplate.controls;
  // Goes by the template's style, not by the focus policy, because a control without WS_TABSTOP
  // can still take the focus by click.
  for (size_t index = 0; index < controls.size(); ++index) {
    if ((controls[index].style & WS_TABSTOP) != 0) {
      host_->controlOrder[index]->setFocus();
      return;
    }
  }
}

INT_PTR Dialog::DoModal() {
  // A second call while the window exists leaves the running dialog and its result alone.
  if (Exists()) {
    return -1;
  }
  DialogState &state = *dialogState_;
  // Reset on each run, so the same object can be run again.
  state.result = -1;
  state.ended = false;
  Window *owner = ResolveOwner(state.parent);
  CreateWindowFromTemplate(owner);
  if (OnInitDialog()) {
    FocusFirstTabStop();
  }
  // OnInitDialog may have ended the dialog or destroyed its window; then nothing is shown and no
  // loop starts.
  if (host_ && !state.ended) {
    QEventLoop loop;
    // Lets EndDialog stop the loop. The loop lives on this stack frame, so the pointer is cleared
    // again below.
    host_->modalLoop = &loop;
    // Must come before show, since a change of modality does not affect a visible window.
    host_->setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::NonModal);
    host_->show();
    if (const auto action = platform::Seam().modalLoopStarted) {
      // The loop is the timer's context: the action runs once events are handled, and is dropped
      // if the loop is gone by then.
      QTimer::singleShot(0, &loop, [this, action] { action(*this); });
    }
    // Checked again because showing the window can already end the dialog, and an exit called
    // before exec would not stop the loop.
    if (host_ && !state.ended) {
      loop.exec(QEventLoop::DialogExec);
    }
    if (host_) {
      host_->modalLoop = nullptr;
    }
  }
  DestroyWindow();
  return state.result;
}

// The owner comes from this argument; the parent given to the constructor serves DoModal.
BOOL Dialog::Create(Window *parent) {
  if (Exists()) {
    return FALSE;
  }
  dialogState_->result = -1;
  dialogState_->ended = false;
  CreateWindowFromTemplate(ResolveOwner(parent));
  if (OnInitDialog()) {
    FocusFirstTabStop();
  }
  if (host_ && (dialogState_->dialogTemplate.style & WS_VISIBLE) != 0) {
    host_->show();
  }
  // OnInitDialog may have destroyed the window, in which case creation counts as failed.
  return Exists() ? TRUE : FALSE;
}

BOOL Dialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void Dialog::DoDataExchange(DataExchange *) {}

BOOL Dialog::UpdateData(BOOL saveAndValidate) {
  // The exchange object carries the direction, so one DoDataExchange override serves both loading
  // and saving.
  DataExchange exchange(saveAndValidate != FALSE);
  DoDataExchange(&exchange);
  return TRUE;
}

void Dialog::OnOK() {
  if (!UpdateData(TRUE)) {
    return;
  }
  EndDialog(IDOK);
}

// Skips UpdateData, so the members keep the values they had.
void Dialog::OnCancel() { EndDialog(IDCANCEL); }

// Ends the modal run (a modeless dialog is only hidden); the window is destroyed afterwards.
void Dialog::EndDialog(int result) {
  dialogState_->result = result;
  dialogState_->ended = true;
  if (host_) {
    // Null for a modeless dialog, and for a modal one still in OnInitDialog.
    if (host_->modalLoop != nullptr) {
      host_->modalLoop->exit();
    }
    host_->hide();
  }
}

BOOL Dialog::OnCommand(WPARAM wParam, LPARAM) {
  // The high word is the notification code and the low word the control id. Other codes, such as
  // EN_CHANGE, must not end the dialog whatever the id.
  if (HIWORD(wParam) != BN_CLICKED) {
    return FALSE;
  }
  switch (LOWORD(wParam)) {
  case IDOK:
    OnOK();
    return TRUE;
  case IDCANCEL:
    OnCancel();
    return TRUE;
  default:
    return FALSE;
  }
}

const DialogTemplate &Dialog::Template() const { return dialogState_->dialogTemplate; }

std::string Dialog::GetDlgItemText(int controlId) const {
  if (!host_) {
    return std::string();
  }
  auto found = host_->controls.find(controlId);
  // An unknown id gives an empty string, just like a control without text.
  return found != host_->controls.end() ? platform::ToUtf8(platform::ControlText(*found->second))
                                        : std::string();
}

// Setting an edit control's text notifies EN_CHANGE even when the text stays the same.
void Dialog::SetDlgItemText(int controlId, const std::string &text) {
  if (!host_) {
    return;
  }
  auto found = host_->controls.find(controlId);
  if (found == host_->controls.end()) {
    return;
  }
  QWidget &control = *found->second;
  const QString newText = platform::FromUtf8(text);
  // QLineEdit emits textChanged for a real change alone, so for an equal text the message is sent
  // by hand. A different text is notified through the signal.
  if (qobject_cast<QLineEdit *>(&control) != nullptr && platform::ControlText(control) == newText) {
    host_->Send(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(controlId), EN_CHANGE), 0);
    return;
  }
  platform::SetControlText(control, newText);
}

RECT Dialog::GetControlRect(int controlId) const {
  // Works from the template and not from the widgets, so it needs no window. An unknown id gives
  // an all-zero rectangle.
  for (const DialogControl &control : dialogState_->dialogTemplate.controls) {
    if (control.id == controlId) {
      const QRect pixels =
          PixelRect(dialogState_->Units(), control.x, control.y, control.width, control.height);
      // RECT's right and bottom lie one past the last pixel: left 2 and width 1 give right 3.
      return RECT{pixels.left(), pixels.top(), pixels.left() + pixels.width(),
                  pixels.top() + pixels.height()};
    }
  }
  return RECT{};
}

int Dialog::BaseUnitX() const { return dialogState_->Units().x; }

int Dialog::BaseUnitY() const { return dialogState_->Units().y; }

// Only when the text differs, so that a dialog's own initialisation notifies no change.
void DDX_Text(DataExchange *dx, Dialog *dialog, int controlId, std::string &value) {
  if (dx->saveAndValidate) {
    value = dialog->GetDlgItemText(controlId);
  } else if (dialog->GetDlgItemText(controlId) != value) {
    // Without the comparison above, SetDlgItemText would send EN_CHANGE for an equal text too.
    dialog->SetDlgItemText(controlId, value);
  }
}
