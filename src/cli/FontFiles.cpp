/*
 * Opens a command's fonts one after another, reading every file through the caller's Inputs. The
 * list version calls the single one for each path and compares the heights after each font.
 */
#include "cli/FontFiles.h"

#include "cli/ErrorReport.h"

std::unique_ptr<OpenedFont> OpenFontFile(const std::string &path, const FontOptions &options,
                                         Inputs &inputs) {
  if (!inputs.Read(path, kFontInputLimit)) {
    return nullptr;
  }
  auto font = std::make_unique<OpenedFont>();
  Messages messages;
  const bool opened = OpenFont(inputs.Last(), options, *font, messages);
  // Printed before the result is looked at, so the notes of a font that opened and the reasons for
  // a refusal both come out.
  PrintMessages(messages);
  return opened ? std::move(font) : nullptr;
}

bool OpenFontFiles(const std::vector<std::string> &paths, const FontOptions &options,
                   Inputs &inputs, std::vector<OpenedFont> &fonts) {
  // Each font is read and opened before the next is read, so that its messages come first.
  for (const std::string &path : paths) {
    std::unique_ptr<OpenedFont> font = OpenFontFile(path, options, inputs);
    if (!font) {
      return false;
    }
    fonts.push_back(std::move(*font));
    // Gathered anew in each round, because push_back may move the fonts and leave earlier pointers
    // dangling.
    std::vector<const OpenedFont *> together;
    for (const OpenedFont &opened : fonts) {
      together.push_back(&opened);
    }
    Messages messages;
    if (!FontsOfOneHeight(together, messages)) {
      PrintMessages(messages);
      return false;
    }
  }
  return true;
}
