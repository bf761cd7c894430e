#pragma once

#include "font/GlyphSet.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// A glyph whose text has more bitmap rows than the 12 the reader keeps.
struct LongGlyph {
  uint32_t record; // its index in the set
  int rows;        // the rows its text has
  bool operator==(const LongGlyph &other) const {
    return record == other.record && rows == other.rows;
  }
};

// What reading a BDF font ended with. On every outcome the set holds the glyphs read before the
// reader stopped; the glyph being read at an error is not kept.
struct WindowBdfResult {
  enum class Status {
    Success,      // end of the stream reached
    NotAscending, // a STARTCHAR code not greater than the one before it, or none readable
    WrongSize,    // a BBX other than 12 x 12 or 6 x 12
    ReadError,    // the stream failed before its end (a directory opened as a file, say)
  };
  Status status = Status::Success;
  std::vector<LongGlyph> longGlyphs; // of the glyphs kept, in their order
  // Every glyph begun with STARTCHAR ended with ENDCHAR, and every row read was wholly
  // hexadecimal: what the text lacks then shows in its CHARS count and its last line alone.
  bool regular = true;

  bool Succeeded() const { return status == Status::Success; }
  // The text shown to the user for a failure ("" on success).
  const char *Message() const;
};

// The messages, exactly as the user sees them.
inline constexpr const char *kBdfNotAscendingMessage = "エラー: 配置が昇順ではありません。";
inline constexpr const char *kBdfWrongSizeMessage =
    "エラー: 12x12 / 6x12 等幅フォントではありません";
inline constexpr const char *kBdfReadErrorMessage = "エラー: ファイルを読み込めませんでした。";
// The success report, formatted with the glyph count.
inline constexpr const char *kBdfSuccessFormat = "読み込みが成功しました。[%d]";

// Empties the set, then reads the BDF font from the open text stream (or from its bytes in memory)
// into it, as the window reads it: codes from the glyph names, each glyph in its classic cell.
WindowBdfResult ReadWindowBdf(std::FILE *stream, GlyphSet &glyphs);
WindowBdfResult ReadWindowBdf(std::string_view bytes, GlyphSet &glyphs);
