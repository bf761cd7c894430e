/*
 * Stores the two window pointers it is handed, replacing the earlier pair.
 */
#include "KorvaneBase/KorvaneBase.h"

void KorvaneBase::RegisterWindows(KorvaneDlg *mainDialog, SettingWindow *settingWindow) {
  mainDialog_ = mainDialog;
  settingWindow_ = settingWindow;
}
