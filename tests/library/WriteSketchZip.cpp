// Writes the sketch folder ZIP of a text, as the page hands it over, for the compile test:
//   fontrel_write_sketch_zip TEXT_FILE WIDTHxHEIGHT LAYOUT HEADER.h NAME OUT.zip
#include "sketch/SketchFolder.h"
#include "sketch/ZipArchive.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

std::string FileBytes(const char *path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char **argv) {
  SketchPanel panel;
  char by = 0;
  std::istringstream size(argc == 7 ? argv[2] : "");
  if (argc != 7 || !(size >> panel.width >> by >> panel.height) || by != 'x' ||
      !ParsePanelLayout(argv[3], panel.layout)) {
    std::fprintf(stderr, "usage: %s TEXT_FILE WIDTHxHEIGHT LAYOUT HEADER.h NAME OUT.zip\n",
                 argv[0]);
    return 2;
  }
  const std::string zip =
      ZipArchive(MakeSketchFolder(FileBytes(argv[1]), panel, argv[5], FileBytes(argv[4])));
  std::ofstream out(argv[6], std::ios::binary);
  out.write(zip.data(), static_cast<std::streamsize>(zip.size()));
  return out ? 0 : 1;
}
