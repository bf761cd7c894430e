#pragma once

#include "panel/PanelLayout.h"
#include "sketch/FolderFile.h"

#include <string>

// The panel a sketch draws on.
struct SketchPanel {
  int width = 128;
  int height = 64;
  PanelLayout layout = PanelLayout::Pages;
};

// The sketch's name, which its folder and its .ino take: Fontrel_WIDTHxHEIGHT_LAYOUT, the
// layout's name with '_' for '-' (Fontrel_200x200_rows_lsb), as every Arduino IDE takes it.
std::string SketchName(const SketchPanel &panel);
// The file name of the subset header NAME in the folder: NAME_font.h.
std::string SubsetHeaderFileName(const std::string &subsetName);

// An Arduino sketch folder that draws the text (UTF-8; a newline starts the next line) from the
// top-left corner of the panel with the glyphs of the subset header `subsetName` (made with
// that --name and the panel's --layout): the .ino, which chooses the library's layout with
// FONTREL_LAYOUT before it includes fontrel.h, and the header. It draws in bands of 8 rows, so
// that any panel fits the RAM of an Uno.
FolderFiles MakeSketchFolder(const std::string &text, const SketchPanel &panel,
                             const std::string &subsetName, const std::string &headerBytes);
