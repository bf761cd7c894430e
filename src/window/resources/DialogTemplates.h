#pragma once

#include "platform/Dialog.h"

// Dialog template 102: the converter's main dialog.
const DialogTemplate &MainDialogTemplate();
// Dialog template 129: the settings window.
const DialogTemplate &SettingWindowTemplate();
