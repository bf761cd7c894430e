#pragma once

#include "sketch/FolderFile.h"

#include <string>

// The files as a ZIP archive, stored uncompressed (a sketch folder is a few kilobytes), each
// folder on their paths as an entry of its own before its first file, as the Arduino IDE and
// every unzip expect, all dated 2026-01-01 so that the same files make the same bytes. The
// files are far below the 4 GB a plain ZIP holds.
std::string ZipArchive(const FolderFiles &files);
