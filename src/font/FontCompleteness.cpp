/*
 * Tells what a BDF text lacks, without refusing it. CheckFontCompleteness walks the lines with one
 * open glyph and two running faults, and turns the faults into warnings only after the last line,
 * when their counts are final. CompletenessFromEnds looks at the header and the tail alone, and
 * answers only when both agree with the glyphs read; without its answer, the full walk has to
 * decide.
 */
#include "font/FontCompleteness.h"

#include "text/NumberText.h"

#include <string>

namespace {

std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
    line.remove_suffix(1);
  }
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
    line.remove_prefix(1);
  }
  return line;
}

std::string_view FirstWord(std::string_view line) {
  return line.substr(0, line.find_first_of(" \t"));
}

std::string_view AfterFirstWord(std::string_view line) {
  const std::size_t blank = line.find_first_of(" \t");
  return blank == std::string_view::npos ? std::string_view() : Trimmed(line.substr(blank));
}

// An empty row passes, as it has no character to object to.
bool IsHexRow(std::string_view row) {
  for (const char c : row) {
    if (kHexDigitValue[static_cast<uint8_t>(c)] == kNotADigit) {
      return false;
    }
  }
  return true;
}

// One kind of fault: where it is first found, and how many glyphs have it.
struct Fault {
  FontMessage first;
  std::size_t count = 0;

  void Add(uint32_t line, const std::string &glyph, Wording wording) {
    // Only the first occurrence keeps its line and wording; later ones raise the count, so 5
    // glyphs give one message with more = 4.
    if (count++ == 0) {
      first = {line, std::move(wording), glyph};
    }
  }
  void AppendTo(std::vector<FontMessage> &warnings) const {
    if (count == 0) {
      return;
    }
    FontMessage message = first;
    message.more = count - 1;
    warnings.push_back(message);
  }
};

// The glyph being read: its name and line, and whether its bitmap has begun.
struct OpenGlyph {
  bool open = false;
  bool inBitmap = false;
  bool badRow = false;
  uint32_t line = 0;
  std::string name;
};

} // namespace

FontCompleteness CheckFontCompleteness(std::string_view bytes, std::size_t glyphsRead) {
  FontCompleteness result;
  result.readGlyphs = glyphsRead;
  Fault noEndChar;
  Fault notHex;
  OpenGlyph glyph;
  uint32_t charsLine = 0;
  uint32_t number = 0;
  // A file may hold fonts one after another (cat half.bdf full.bdf), each from STARTFONT to
  // ENDFONT; glyphs alone, without STARTFONT, are a fragment that claims no end.
  bool started = false;
  bool ended = false;
  // Counts a glyph still open as lacking ENDCHAR, then resets it. ENDCHAR itself resets the glyph
  // without coming through here, which is why it adds no fault.
  const auto close = [&] {
    if (glyph.open) {
      noEndChar.Add(glyph.line, glyph.name, Word(Say::NoEndchar, {glyph.name}));
    }
    glyph = OpenGlyph();
  };
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t feed = bytes.find('\n', at);
    const std::size_t end = feed == std::string_view::npos ? bytes.size() : feed;
    const std::string_view line = Trimmed(bytes.substr(at, end - at));
    // Steps over the line feed; a last line without one puts at past the end, which stops the
    // loop.
    at = end + 1;
    ++number;
    const std::string_view word = FirstWord(line);
    if (word == "STARTCHAR") {
      close();
      glyph.open = true;
      glyph.line = number;
      glyph.name = std::string(AfterFirstWord(line));
    } else if (word == "STARTFONT" || word == "ENDFONT") {
      close();
      started = true;
      // The last keyword decides: a STARTFONT after an ENDFONT makes the text unfinished again.
      ended = word == "ENDFONT";
    } else if (glyph.open && word == "ENDCHAR") {
      glyph = OpenGlyph();
    } else if (glyph.open && word == "BITMAP") {
      glyph.inBitmap = true;
    } else if (glyph.inBitmap && !glyph.badRow && !IsHexRow(line)) {
      // Later bad rows of this glyph are skipped, so that the fault counts glyphs and not rows.
      glyph.badRow = true;
      notHex.Add(number, glyph.name, Word(Say::RowNotHex, {glyph.name}));
    } else if (!glyph.open && word == "CHARS") {
      const ScannedNumber count = ScanDecimal(AfterFirstWord(line));
      if (count.converted && count.value >= 0) {
        // Counts of joined fonts add up, 100 and 50 giving 150, while charsLine stays at the first
        // of them.
        result.declaredGlyphs =
            result.declaredGlyphs.value_or(0) + static_cast<std::size_t>(count.value);
        charsLine = charsLine == 0 ? number : charsLine;
      }
    }
  }
  close();
  if (started && !ended) {
    result.warnings.push_back({number, Word(Say::NoEndfont), std::string()});
  }
  noEndChar.AppendTo(result.warnings);
  notHex.AppendTo(result.warnings);
  if (result.declaredGlyphs && *result.declaredGlyphs != glyphsRead) {
    result.warnings.push_back({charsLine,
                               Word(Say::CharsCountDiffers, {std::to_string(*result.declaredGlyphs),
                                                             std::to_string(glyphsRead)}),
                               std::string()});
  }
  return result;
}

std::optional<FontCompleteness> CompletenessFromEnds(std::string_view bytes,
                                                     std::size_t glyphsRead) {
  // Without a STARTCHAR the search gives npos, and the header is the whole text.
  const std::string_view header = bytes.substr(0, bytes.find("\nSTARTCHAR"));
  const std::size_t chars = header.find("\nCHARS ");
  // A second CHARS before the first glyph leaves the count in doubt, so the full walk is left to
  // judge.
  if (chars == std::string_view::npos ||
      header.find("\nCHARS ", chars + 1) != std::string_view::npos) {
    return std::nullopt;
  }
  // chars is the line feed before CHARS, hence the 1 taken off at both ends of the line.
  const std::string_view charsLine =
      header.substr(chars + 1, header.find('\n', chars + 1) - chars - 1);
  const ScannedNumber count = ScanDecimal(AfterFirstWord(Trimmed(charsLine)));
  std::size_t last = bytes.find_last_not_of(" \t\r\n");
  const std::string_view ending =
      last == std::string_view::npos ? std::string_view() : bytes.substr(0, last + 1);
  // The 8 characters include the line feed, so ENDFONT must begin its line.
  const bool endsWithEndfont =
      ending.size() >= 8 && ending.substr(ending.size() - 8) == "\nENDFONT";
  if (!count.converted || count.value < 0 || static_cast<std::size_t>(count.value) != glyphsRead ||
      !endsWithEndfont) {
    return std::nullopt;
  }
  FontCompleteness result;
  result.declaredGlyphs = glyphsRead;
  result.readGlyphs = glyphsRead;
  return result;
}
