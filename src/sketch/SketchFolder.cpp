/*
 * Writes a complete Arduino sketch as two files in memory: the .ino and the subset header it
 * includes. MakeSketchFolder names both and calls InoText, which joins the driver's text from
 * DriverFor, the user's text as a literal from CLiteral and the drawing code from BandCode. The
 * order of the pieces matters, because the .ino is compiled from top to bottom: the layout macro
 * comes before the library, and the band buffer before the driver code that reads it.
 */
#include "sketch/SketchFolder.h"

#include "sketch/SketchDriver.h"

#include <algorithm>
#include <cstdio>

namespace {

// The text as a C string literal: the characters as they are (the .ino is UTF-8), the quote, the
// backslash and control characters escaped. An octal escape is three digits, so that no digit
// after it joins it.
std::string CLiteral(const std::string &text) {
  std::string literal = "\"";
  for (const char c : text) {
    // Where char is signed, the bytes of Japanese characters are negative and would pass for
    // control characters in the test below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      literal += '\\';
      literal += c;
    } else if (c == '\n') {
      literal += "\\n";
    } else if (byte < 0x20 || byte == 0x7F) {
      // Room for the backslash, three digits and the ending zero. Byte 0x01 before the digit 2
      // gives \0012, which C reads as \001 and then 2.
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\%03o", byte);
      literal += escape;
    } else {
      literal += c;
    }
  }
  return literal + "\"";
}

// A band of the panel as the library draws it: in pages one page, in rows 8 rows.
std::string BandCode(const SketchPanel &panel) {
  const std::string width = std::to_string(panel.width);
  const std::string height = std::to_string(panel.height);
  // Bands round up here. A panel 200 wide and 122 high has a stride of 25 bytes, a buffer of 200
  // and (122 + 7) / 8 = 16 bands; the last begins at row 120 and is given a height of 122 - 120 =
  // 2. The buffer is cleared for each band, since it still holds the one before.
  if (InRows(panel.layout)) {
    return "// The panel is drawn 8 rows at a time, each row (" + width +
           " + 7) / 8 bytes: the text is drawn\n"
           "// into each band moved up by the rows above it, and the library clips the rest.\n"
           "static const uint8_t kStride = (" +
           width +
           " + 7) / 8;\n"
           "static uint8_t band_bytes[kStride * 8];\n"
           "static const uint8_t kBands = (" +
           height +
           " + 7) / 8;\n\n"
           "static void draw_band(const fontrel_subset &font, uint8_t band) {\n"
           "  const int16_t top = (int16_t)(band * 8);\n"
           "  const fontrel_panel panel = {band_bytes, " +
           width + ", (int16_t)(" + height + " - top < 8 ? " + height +
           " - top : 8)};\n"
           "  memset(band_bytes, 0, sizeof band_bytes);\n"
           "  fontrel_subset_draw_utf8_P(&panel, &font, 0, (int16_t)-top, kText, sizeof kText - "
           "1, FONTREL_SET);\n"
           "}\n";
  }
  // One byte holds 8 rows of a column, so the buffer is as long as the panel is wide, and 64 rows
  // make 64 / 8 = 8 pages. The length passed for the text is sizeof kText - 1, which leaves out
  // the literal's ending zero.
  return "// The panel is drawn one page (8 rows, " + width +
         " column bytes) at a time: the text is drawn\n"
         "// into each page moved up by the rows above it, and the library clips the rest.\n"
         "static uint8_t band_bytes[" +
         width +
         "];\n"
         "static const uint8_t kBands = " +
         std::to_string(panel.height / 8) +
         ";\n\n"
         "static void draw_band(const fontrel_subset &font, uint8_t band) {\n"
         "  const fontrel_panel panel = {band_bytes, " +
         width +
         ", 8};\n"
         "  memset(band_bytes, 0, sizeof band_bytes);\n"
         "  fontrel_subset_draw_utf8_P(&panel, &font, 0, (int16_t)-(band * 8), kText, sizeof "
         "kText - 1, FONTREL_SET);\n"
         "}\n";
}

std::string InoText(const std::string &text, const SketchPanel &panel,
                    const std::string &subsetName) {
  // The driver gets the same size and layout as BandCode below, so its loops agree with the length
  // of band_bytes.
  const SketchDriver driver = DriverFor(panel.width, panel.height, panel.layout);
  const std::string header = SubsetHeaderFileName(subsetName);
  return "// Japanese text on " + driver.description +
         ", drawn by the Fontrel library.\n"
         "//\n"
         "// " +
         header +
         " holds the glyphs of this text and nothing else, in the panel's layout. Install the\n"
         "// library from Fontrel-1.0.0.zip (Sketch > Include Library > Add .ZIP Library).\n" +
         driver.wiring +
         "\n"
         "// The library draws in the layout FONTREL_LAYOUT names, chosen before fontrel.h is "
         "included.\n"
         "#define FONTREL_LAYOUT " +
         PanelLayoutMacro(panel.layout) + "\n#include <fontrel.h>\n" + driver.includes +
         "\n#include \"" + header +
         "\"\n\n"
         "// The text, kept in flash.\n"
         "static const char kText[] PROGMEM = " +
         CLiteral(text) + ";\n\n" + BandCode(panel) + "\n" + driver.code +
         "\n"
         "void setup() {\n"
         "  const fontrel_subset font = FONTREL_SUBSET(" +
         subsetName +
         ");\n"
         "  display_begin();\n"
         "  for (uint8_t band = 0; band < kBands; ++band) {\n"
         "    draw_band(font, band);\n"
         "    send_band(band);\n"
         "  }\n"
         "  display_show();\n"
         "}\n\n"
         "void loop() {}\n";
}

} // namespace

// MakeSketchFolder uses this for both the folder and the .ino, because the Arduino IDE wants the
// two names equal.
std::string SketchName(const SketchPanel &panel) {
  std::string layout = PanelLayoutName(panel.layout);
  std::replace(layout.begin(), layout.end(), '-', '_');
  return "Fontrel_" + std::to_string(panel.width) + "x" + std::to_string(panel.height) + "_" +
         layout;
}

// The #include line and the file in the folder both take their name from here, so they cannot
// drift apart.
std::string SubsetHeaderFileName(const std::string &subsetName) { return subsetName + "_font.h"; }

// The header's bytes go in unchanged. Its glyphs have to be in the layout of the panel given here,
// which is not checked.
FolderFiles MakeSketchFolder(const std::string &text, const SketchPanel &panel,
                             const std::string &subsetName, const std::string &headerBytes) {
  const std::string folder = SketchName(panel) + "/";
  return {{folder + SketchName(panel) + ".ino", InoText(text, panel, subsetName)},
          {folder + SubsetHeaderFileName(subsetName), headerBytes}};
}
