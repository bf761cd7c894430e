#pragma once

#include "font/GlyphSet.h"
#include "platform/Dialog.h"
#include "platform/Gdi.h"
#include "window/KorvaneBase/KorvaneBase.h"
#include "window/SettingWindow/SettingsTextReceiver.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class SettingWindow;

// The converter's main dialog: holds the loaded font and the code shown by the preview, runs the
// command buttons and paints the preview through a client-sized back buffer.
class KorvaneDlg : public Dialog, public SettingsTextReceiver {
public:
  explicit KorvaneDlg(Window *parent = nullptr);
  ~KorvaneDlg() override;

  void DoDataExchange(DataExchange *dx) override;
  // Answers background-erase requests without erasing: the back buffer covers everything.
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL OnInitDialog() override;

  void OnPaint() override;
  HICON OnQueryDragIcon() override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  // The commands of the buttons.
  void OpenBdfFile();
  // Reads the font at path as OpenBdfFile does once a file is chosen, with the same messages.
  void ReadFont(const std::string &path);
  // Reads the font at path once the dialog has been initialised and shown.
  void OpenFontAtStart(const std::string &path) { fontAtStart_ = path; }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void SaveSingleByteLetters();
  void SaveMultiByteLetters();
  void OpenTextTable();
  // Draws the display code's text and, when the font has that glyph, its cells x10.
  void DrawGlyphPreview(DeviceContext *dc);

  // Written by the settings window's update button.
  void SetSettingsText(const std::string &text) override { settingsText_ = text; }

  int32_t DisplayCode() const { return displayCode_; }
  const GlyphSet &Glyphs() const { return glyphs_; }
  const Bitmap &BackBuffer() const { return *backBuffer_; }
  const std::string &SettingsText() const { return settingsText_; }
  SettingWindow *Settings() const { return settingWindow_.get(); }
  const KorvaneBase &Context() const { return context_; }

private:
  void OnDisplayFieldChange();
  void CreateBackBuffer();
  void RebuildBackBuffer();
  void ReleaseBackBuffer();
  bool BackBufferReady() const;
  void PaintIcon();
  void PaintContent();
  // The chosen path, or nothing when the user cancelled.
  std::optional<std::string> AskForFile(bool open, const char *defaultExtension, DWORD flags,
                                        const char *filter);
  // Writes an output through write, replacing the file at path only once all of it is written;
  // a failure is shown in a box owned by the dialog, with the path and the reason.
  void SaveOutput(const std::string &path, const std::function<void(std::FILE *)> &write);

  std::string displayField_;
  HICON icon_ = nullptr;
  KorvaneBase context_;
  DeviceContext memoryDc_;
  std::unique_ptr<Bitmap> backBuffer_;
  std::unique_ptr<SettingWindow> settingWindow_;
  int32_t initialised_ = 0;
  GlyphSet glyphs_;
  int32_t displayCode_ = 0;
  std::string settingsText_;
  std::string fontAtStart_;
};
