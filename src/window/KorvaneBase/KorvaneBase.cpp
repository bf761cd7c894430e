/*
 * Keeps the two window pointers it is given and shows reports through "%s", so percent signs in
 * the text print literally.
 */
#include "window/KorvaneBase/KorvaneBase.h"

#include "window/framework/ShowMessage.h"

void KorvaneBase::RegisterWindows(KorvaneDlg *mainDialog, SettingWindow *settingWindow) {
  mainDialog_ = mainDialog;
  settingWindow_ = settingWindow;
}

void KorvaneBase::ShowReport(const char *text) { ShowMessage("%s", text); }
