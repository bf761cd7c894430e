#include "convert/MessageLine.h"

#include "convert/SafeText.h"

namespace {

// What a person at the command line can do about it: another option, command or program.
std::string Advice(const Message &message) {
  if (message.more > 0) {
    // The glyphs left out in reading are listed by info; the faults of a file only counted.
    return " (and " + std::to_string(message.more) + " more glyphs" +
           (message.kind == MessageKind::Note ? ", which `info` lists)" : ")");
  }
  switch (message.wording.say) {
  case Say::NameNotHexCode:
    return "; --codes name reads codes only from names (--codes encoding reads ENCODING)";
  case Say::ClassicSize:
    return " (use `subset` or `render` for other sizes)";
  case Say::InputZip:
    return "; take the font out of it first";
  case Say::DrawnFromBitmaps:
  case Say::DrawnAtSize:
    return "; --size PIXELS draws it at another size";
  case Say::StrictNotWritten:
    return ": --strict makes the warnings above errors";
  default:
    return "";
  }
}

} // namespace

std::string MessageLine(const Message &message) {
  const std::string where =
      message.line == 0 ? message.input : message.input + ":" + std::to_string(message.line);
  return std::string(kProgramName) + ": " +
         (message.kind == MessageKind::Warning ? "warning: " : "") + SafeText(where) + ": " +
         SafeText(message.wording.text + Advice(message));
}
