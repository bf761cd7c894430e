#pragma once

// The framework's message box: formats like printf into a 512-byte buffer (a longer text is cut
// at 511 characters), then shows it with no owner, the caption "デバッグ情報", the information icon
// and one OK button, and returns when the user has closed it.
void ShowMessage(const char *format, ...) __attribute__((format(printf, 1, 2)));
