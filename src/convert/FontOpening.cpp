/*
 * Opens a font from bytes already in memory and turns what the reader found into messages: notes
 * first, then what was left out, the error, and the completeness warnings. Two helpers work across
 * several opened fonts, one checking that their heights agree and one collecting their glyph sets.
 */
#include "convert/FontOpening.h"

namespace {

Message About(MessageKind kind, const std::string &name, const FontMessage &message) {
  return {kind, name, message.line, message.wording, message.more};
}

void SayReading(const std::string &name, const BdfGlyphReading &reading, Messages &messages) {
  for (const FontMessage &note : reading.notes) {
    messages.push_back(About(MessageKind::Note, name, note));
  }
  if (!reading.leftOut.empty()) {
    // Only the first entry is shown and the others are counted: three left out give one note with
    // more = 2, replacing the entry's own count.
    Message first = About(MessageKind::Note, name, reading.leftOut.front());
    first.more = reading.leftOut.size() - 1;
    messages.push_back(std::move(first));
  }
  if (!reading.ok) {
    messages.push_back(About(MessageKind::Error, name, reading.error));
    // An empty string means there is nothing to add; the pointer itself must not be null.
    if (*reading.readerMessage != '\0') {
      messages.push_back(
          {MessageKind::Error, name, 0, Word(Say::WindowReaderSays, {reading.readerMessage})});
    }
  }
}

} // namespace

bool OpenFont(const NamedInput &input, const FontOptions &options, OpenedFont &font,
              Messages &messages) {
  font.name = input.name;
  ReadFont(input.bytes, options, font.font);
  SayReading(input.name, font.font.reading, messages);
  // What the file lacks: the glyphs read are kept.
  for (const FontMessage &warning : font.font.completeness.warnings) {
    messages.push_back(About(MessageKind::Warning, input.name, warning));
  }
  // Warnings do not change the result. On false, font still holds its name and whatever ReadFont
  // left in it.
  return font.font.reading.ok;
}

bool FontsOfOneHeight(const std::vector<const OpenedFont *> &fonts, Messages &messages) {
  int height = 0;
  for (const OpenedFont *font : fonts) {
    // A font without glyphs has no height to compare, and Glyph(0) would not exist.
    if (font->font.glyphs.Count() == 0) {
      continue;
    }
    const int fontHeight = font->font.glyphs.Glyph(0).height;
    // Zero means no height is known yet. With fonts 12, empty and 16 high, the third fails, naming
    // 16 against 12.
    if (height != 0 && fontHeight != height) {
      messages.push_back(
          {MessageKind::Error, font->name, 0,
           Word(Say::FontsOfOneHeight, {std::to_string(fontHeight), std::to_string(height)})});
      return false;
    }
    height = fontHeight;
  }
  return true;
}

// The pointers lead into the elements of fonts, so that vector must outlive the result and not be
// resized meanwhile.
std::vector<const GlyphSet *> GlyphsOf(const std::vector<OpenedFont> &fonts) {
  std::vector<const GlyphSet *> glyphs;
  for (const OpenedFont &font : fonts) {
    glyphs.push_back(&font.font.glyphs);
  }
  return glyphs;
}
