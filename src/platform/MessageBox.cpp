// Message boxes on Qt's QMessageBox: the type's low bits choose the buttons, the next ones the
// icon.

#include "platform/Application.h"
#include "platform/SeamState.h"
#include "platform/Text.h"
#include "platform/Window.h"
#include "platform/WindowHost.h"

#include <QEventLoop>
#include <QMessageBox>

namespace {

constexpr UINT kButtonsMask = 0x0000000F;
constexpr UINT kIconMask = 0x000000F0;

QMessageBox::Icon IconOf(UINT type) {
  switch (type & kIconMask) {
  case MB_ICONERROR:
    return QMessageBox::Critical;
  case MB_ICONQUESTION:
    return QMessageBox::Question;
  case MB_ICONWARNING:
    return QMessageBox::Warning;
  case MB_ICONINFORMATION:
    return QMessageBox::Information;
  default:
    return QMessageBox::NoIcon;
  }
}

QMessageBox::StandardButtons ButtonsOf(UINT type) {
  switch (type & kButtonsMask) {
  case MB_OKCANCEL:
    return QMessageBox::Ok | QMessageBox::Cancel;
  case MB_YESNO:
    return QMessageBox::Yes | QMessageBox::No;
  default:
    return QMessageBox::Ok;
  }
}

int ResultOf(QMessageBox::StandardButton button, UINT type) {
  switch (button) {
  case QMessageBox::Ok:
    return IDOK;
  case QMessageBox::Cancel:
    return IDCANCEL;
  case QMessageBox::Yes:
    return IDYES;
  case QMessageBox::No:
    return IDNO;
  default:
    // Closed without a button: Escape on a box that has only OK answers OK.
    return (type & kButtonsMask) == MB_OK ? IDOK : IDCANCEL;
  }
}

std::string CaptionShown(const char *caption) {
  if (caption != nullptr) {
    return caption;
  }
  const Application *application = Application::Current();
  return application != nullptr ? application->Name() : Application::DefaultName();
}

} // namespace

int MessageBoxA(HWND owner, const char *text, const char *caption, UINT type) {
  const std::string shownCaption = CaptionShown(caption);
  platform::SeamState &seam = platform::Seam();
  if (seam.recordingMessageBoxes) {
    seam.messageBoxes.push_back({owner, text ? text : "", shownCaption, type});
    return seam.messageBoxAnswer;
  }
  QWidget *ownerWidget = owner != nullptr ? owner->host() : nullptr;
  QMessageBox box(IconOf(type), platform::FromUtf8(shownCaption), platform::FromUtf8(text),
                  ButtonsOf(type), ownerWidget);
  box.setTextFormat(Qt::PlainText);
  // A box blocks its owner only; one without an owner blocks nothing, so the application's windows
  // stay usable while it is up. Either way the call returns once the box has been closed.
  box.setWindowModality(ownerWidget != nullptr ? Qt::WindowModal : Qt::NonModal);
  QEventLoop loop;
  QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
  box.show();
  loop.exec(QEventLoop::DialogExec);
  return ResultOf(box.standardButton(box.clickedButton()), type);
}
