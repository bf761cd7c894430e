#include "platform/FileDialog.h"

#include "platform/FileFilter.h"
#include "platform/SeamState.h"
#include "platform/Text.h"
#include "platform/WindowHost.h"

#include <QFileDialog>
#include <QFileInfo>

FileDialog::FileDialog(bool openFileDialog, const char *defaultExtension, const char *fileName,
                       DWORD flags, const char *filter, Window *parent)
    : open_(openFileDialog), defaultExtension_(defaultExtension ? defaultExtension : ""),
      fileName_(fileName ? fileName : ""), flags_(flags), filter_(filter ? filter : ""),
      parent_(parent) {}

// Qt's own dialog, not the desktop's, so that it behaves the same everywhere. Any name is
// accepted in both modes: an open dialog takes a file that does not exist, and only a save
// dialog with OFN_OVERWRITEPROMPT asks before an existing file is chosen.
INT_PTR FileDialog::DoModal() {
  platform::SeamState &seam = platform::Seam();
  seam.fileDialogRequests.push_back(
      {open_, defaultExtension_, fileName_, flags_, filter_, parent_, initialFolder_});
  if (!seam.fileDialogAnswers.empty()) {
    const std::optional<std::string> answer = seam.fileDialogAnswers.front();
    seam.fileDialogAnswers.pop_front();
    path_ = answer.value_or("");
    return answer ? IDOK : IDCANCEL;
  }

  QFileDialog dialog(parent_ != nullptr ? parent_->host() : nullptr);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(open_ ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, (flags_ & OFN_OVERWRITEPROMPT) == 0);
  dialog.setNameFilters(platform::NameFiltersOf(filter_));
  dialog.setDefaultSuffix(platform::FromUtf8(defaultExtension_));
  if (!initialFolder_.empty() && QFileInfo(platform::FromFileName(initialFolder_)).isDir()) {
    dialog.setDirectory(platform::FromFileName(initialFolder_));
  }
  if (!fileName_.empty()) {
    dialog.selectFile(platform::FromFileName(fileName_));
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    path_.clear();
    return IDCANCEL;
  }
  path_ = platform::ToFileName(dialog.selectedFiles().constFirst());
  return IDOK;
}

std::string FileDialog::GetPathName() const { return path_; }
