/*
 * Opens the font with FreeType, writes a short BDF header, then walks the character map and prints
 * each glyph as text. Format makes the numeric lines and AppendBitmap the hexadecimal rows.
 * FreeType loads every glyph into the face's one slot, so a glyph is printed in full before the
 * next is loaded.
 */
#include "font/PcfText.h"

#include "codes/FontCodes.h"
#include "font/FreeTypeFace.h"

#include FT_BDF_H

#include <cstdio>

namespace {

std::string Format(const char *format, long first, long second = 0, long third = 0,
                   long fourth = 0) {
  // The longest result just fits: a BBX line of four 20-character numbers takes 4 + 80 + 3
  // characters, the BITMAP line with both line feeds 8 and the closing null 1, 96 in all.
  char text[96];
  std::snprintf(text, sizeof text, format, first, second, third, fourth);
  return text;
}

void AppendBitmap(const FT_Bitmap &bitmap, std::string &text) {
  static const char kDigits[] = "0123456789ABCDEF";
  // Rows are padded to whole bytes: 12 pixels give 2 bytes, four digits. pitch can be larger, so
  // it alone steps between rows.
  const unsigned bytes = (bitmap.width + 7) / 8;
  for (unsigned r = 0; r < bitmap.rows; ++r) {
    const uint8_t *row = bitmap.buffer + static_cast<long>(r) * bitmap.pitch;
    for (unsigned b = 0; b < bytes; ++b) {
      text += kDigits[row[b] >> 4];
      text += kDigits[row[b] & 15];
    }
    text += '\n';
  }
}

} // namespace

std::string PcfAsBdfText(std::string_view bytes, std::string &text) {
  text.clear();
  const FreeTypeFace opened(bytes, 0);
  if (!opened.Opened()) {
    return "is a damaged PCF font: " + FreeTypeErrorText(opened.Error());
  }
  const FT_Face face = opened.Face();
  // A font coded in JIS has no Unicode map for FreeType to choose: its own is the one.
  if (face->charmap == nullptr && face->num_charmaps > 0) {
    FT_Set_Charmap(face, face->charmaps[0]);
  }
  const char *encoding = "";
  const char *registry = "";
  FT_Get_BDF_Charset_ID(face, &encoding, &registry);
  const bool jis = CodeSetOfRegistry(registry) == FontCodeSet::JisX0208 ||
                   CodeSetOfRegistry(registry) == FontCodeSet::JisX0201;
  text = "STARTFONT 2.1\nSTARTPROPERTIES 2\nCHARSET_REGISTRY \"" + std::string(registry) +
         "\"\nCHARSET_ENCODING \"" + std::string(encoding) + "\"\nENDPROPERTIES\n";
  FT_UInt index = 0;
  // The index ends the walk, not the code, since 0 can be a mapped code.
  for (FT_ULong code = FT_Get_First_Char(face, &index); index != 0;
       code = FT_Get_Next_Char(face, code, &index)) {
    const FT_Error error = FT_Load_Glyph(face, index, FT_LOAD_DEFAULT);
    if (error != 0) {
      text.clear();
      return "is a damaged PCF font: " + FreeTypeErrorText(error);
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap &bitmap = slot->bitmap;
    const long codeValue = static_cast<long>(code);
    text += jis ? Format("STARTCHAR %lX\n", codeValue) : Format("STARTCHAR U+%04lX\n", codeValue);
    // The advance is in 64ths of a pixel, rounded to the nearest: 768 gives 12.
    text += Format("ENCODING %ld\nDWIDTH %ld 0\n", codeValue, (slot->advance.x + 32) >> 6);
    // BBX wants the bottom edge relative to the baseline: a bitmap_top of 10 with 12 rows gives
    // -2.
    text += Format("BBX %ld %ld %ld %ld\nBITMAP\n", bitmap.width, bitmap.rows, slot->bitmap_left,
                   slot->bitmap_top - static_cast<long>(bitmap.rows));
    AppendBitmap(bitmap, text);
    text += "ENDCHAR\n";
  }
  text += "ENDFONT\n";
  return "";
}
