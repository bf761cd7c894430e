/*
 * Builds the report on a font for people to read by appending sections to one string in a fixed
 * order. FormatInfoText drives them: the font, its source, coverage and completeness come first,
 * then either the header, binary, dropped and ink parts of a classic font or the size part of
 * another, and last the glyphs left out. Format fills numbers into fixed phrases, and AppendList
 * wraps lists of codes or names. File, face and glyph names go through SafeText before they join
 * the output.
 */
#include "convert/InfoText.h"

#include "codes/CodeText.h"
#include "convert/DestinationText.h"
#include "convert/SafeText.h"

#include <cstdio>

namespace {

// Counted in bytes without the line feed; an item longer than this is still kept whole on its
// line.
constexpr std::size_t kLineWidth = 100;

// The numbers are passed as long long, so format may hold up to three %lld, and numbers it has no
// place for are ignored. The result is cut at 199 characters, which is why names and lists are
// appended outside.
std::string Format(const char *format, long long first, long long second = 0, long long third = 0) {
  char text[200];
  std::snprintf(text, sizeof text, format, first, second, third);
  return text;
}

void AppendFont(std::string &out, const std::string &file, const FontReport &report) {
  out += "font: " + SafeText(file) + "\n";
  out += Format("glyphs: %lld (full-width %lld, half-width %lld)\n", report.glyphs,
                report.fullWidth, report.halfWidth);
  if (report.withoutCode > 0) {
    out += Format("  without a single-byte or JIS X 0208 code: %lld (subset and render draw them; "
                  "header and binary cannot hold them)\n",
                  report.withoutCode);
  }
  std::string codes = "none";
  if (report.hasCodes) {
    // A font whose first and last codes are equal shows one code instead of a range such as 41-41.
    codes = report.firstCode == report.lastCode
                ? HexCode(report.firstCode)
                : HexCode(report.firstCode) + "-" + HexCode(report.lastCode);
  }
  out += "codes: " + codes + "\n";
}

// What the file is and how its glyphs were made, where that is more than a BDF font's text.
void AppendSource(std::string &out, const FontSource &source) {
  // A gzip-compressed BDF font still gets the format line, and then stops at the second format
  // check below.
  if (source.format == "BDF" && !source.gzipped) {
    return;
  }
  out += "format: " + source.format + (source.gzipped ? ", gzip-compressed" : "");
  if (!source.faces.empty()) {
    // The face number counts from 0, as in the list of FormatFacesText, so the first of three
    // reads "face 0 of 3". It is also the index into faces and has to lie within it.
    out +=
        Format(", face %lld of %lld: ", source.face, static_cast<long long>(source.faces.size())) +
        SafeText(source.faces[static_cast<std::size_t>(source.face)]);
  }
  out += "\n";
  // These two formats hold bitmaps, so the lines on outlines, bitmap sizes and drawing size would
  // tell nothing of them.
  if (source.format == "BDF" || source.format == "PCF") {
    return;
  }
  std::vector<std::string> strikes;
  for (const int size : source.strikes) {
    strikes.push_back(std::to_string(size));
  }
  out += std::string("outlines: ") + (source.outlines ? "yes" : "no") + "\n";
  AppendList(out, "bitmap sizes (pixels)", strikes);
  out += Format("drawn: %lld pixels high, ", source.size) +
         (source.fromStrike ? "from its embedded bitmaps" : "from its outlines") + "\n";
  if (source.pastBmp > 0) {
    out += Format("  characters past U+FFFF, which the chip's library does not draw, left out: "
                  "%lld\n",
                  source.pastBmp);
  }
}

void AppendCoverage(std::string &out, const FontCoverage &coverage) {
  // Three calls, since Format takes at most three numbers and this line has five.
  out += Format("covers: JIS X 0208 %lld of %lld, ", coverage.jisX0208, kJisX0208Characters) +
         Format("ASCII and half-width katakana %lld of %lld, ", coverage.halfWidth,
                kHalfWidthCharacters) +
         Format("up to U+FFFF %lld characters\n", coverage.bmp);
}

void AppendHeader(std::string &out, const FontReport &report) {
  out += Format("header: %lld glyphs, an array of %lld bytes\n",
                static_cast<long long>(report.headerCodes.size()),
                static_cast<long long>(report.headerArrayBytes));
  AppendList(out, "holds", CodeRangeTexts(report.headerCodes));
  // Missing is the sum of the two counts in brackets: 10 blank and 33 unwritten codes give 43.
  out += Format("  codes 20-df missing: %lld (%lld written as 24 zero bytes, %lld not written)\n",
                report.headerBlankCodes + report.headerUnwrittenCodes, report.headerBlankCodes,
                report.headerUnwrittenCodes);
}

void AppendBinary(std::string &out, const FontReport &report) {
  out += Format("binary: %lld glyphs\n", static_cast<long long>(report.binaryCodes.size()));
  AppendList(out, "holds", CodeRangeTexts(report.binaryCodes));
  AppendList(out, "not JIS X 0208, each in the slot of another character",
             CodeRangeTexts(report.binaryStrayCodes));
}

void AppendDropped(std::string &out, const FontReport &report) {
  out +=
      Format("dropped, in neither output: %lld\n", static_cast<long long>(report.dropped.size()));
  // This list fixes the order of the groups. A destination not named here still counts in the
  // total above but gets no list, so a new reason for dropping must be added here too.
  for (const GlyphDestination destination :
       {GlyphDestination::OutsideHeaderCodes, GlyphDestination::RepeatedCode,
        GlyphDestination::BeyondBinaryRows, GlyphDestination::NotJisCode,
        GlyphDestination::ShiftJisOrder}) {
    std::vector<int32_t> codes;
    for (const DroppedGlyph &glyph : report.dropped) {
      if (glyph.destination == destination) {
        codes.push_back(glyph.code);
      }
    }
    // AppendList would print "none" for an empty list, so a reason that applies to no glyph is
    // skipped.
    if (!codes.empty()) {
      AppendList(out, DestinationDescription(destination), CodeRangeTexts(codes));
    }
  }
}

void AppendInkLost(std::string &out, const FontReport &report) {
  out += "ink lost:\n";
  AppendList(out, "header glyphs with ink in columns 6-11, which the header does not write",
             CodeRangeTexts(report.headerColumnLoss));
  std::vector<std::string> excess;
  for (const RowExcess &glyph : report.rowsPast12) {
    // An item reads like "3021 (14 rows)" and stays in one piece when the list wraps.
    excess.push_back(HexCode(glyph.code) + Format(" (%lld rows)", glyph.rows));
  }
  AppendList(out, "glyphs with more than 12 bitmap rows, the rest ignored", excess);
}

std::string SizeLine(const GlyphView &glyph, const char *kind) {
  return "  " + std::string(kind) + ": " + GlyphSizeText(glyph.width, glyph.height) + ", " +
         std::to_string(glyph.Pages()) + " pages of " + std::to_string(glyph.width) +
         " column bytes, " + std::to_string(glyph.ByteCount()) + " bytes a glyph\n";
}

// A font the classic outputs do not take: the size of its glyphs.
void AppendSize(std::string &out, const FontReport &report) {
  out += "size:\n";
  // A sample is described only where the report counted a glyph of that kind; a font may have
  // both, and then gets two lines.
  if (report.fullWidth > 0) {
    out += SizeLine(report.fullSample, "full-width");
  }
  if (report.halfWidth > 0) {
    out += SizeLine(report.halfSample, "half-width");
  }
  out += "header, binary: 12-dot glyphs only, so neither holds this font (use `subset` or "
         "`render`)\n";
}

// Only for a file that lacks something: a whole one has read what it declares.
void AppendDeclared(std::string &out, const FontCompleteness &completeness) {
  if (completeness.warnings.empty()) {
    return;
  }
  // An empty optional means that the font gave no count, which differs from a declared count of 0.
  const std::string declared = completeness.declaredGlyphs
                                   ? std::to_string(*completeness.declaredGlyphs)
                                   : std::string("none (no CHARS)");
  out += "  declared in CHARS: " + declared + ", read: " + std::to_string(completeness.readGlyphs) +
         "\n";
  for (const FontMessage &warning : completeness.warnings) {
    out += "  incomplete: line " + std::to_string(warning.line) + ": " +
           SafeText(CountedText(warning)) + "\n";
  }
}

std::string FormatLeftOut(const std::vector<FontMessage> &leftOut) {
  // An empty string lets FormatInfoText append the result without a check of its own.
  if (leftOut.empty()) {
    return "";
  }
  std::vector<std::string> names;
  for (const FontMessage &message : leftOut) {
    names.push_back(SafeText(message.glyph)); // a glyph's name is the font's own text
  }
  std::string out = "left out when reading: " + std::to_string(leftOut.size()) + "\n";
  // One message serves as the example, and the list below gives the glyph names alone. The early
  // return above makes front() valid here.
  out += "  the first: " + SafeText(leftOut.front().wording.text) + "\n";
  AppendList(out, "glyphs", names);
  return out;
}

} // namespace

std::string CountedText(const FontMessage &message) {
  const std::string more =
      message.more > 0 ? " (and " + std::to_string(message.more) + " more glyphs)" : "";
  return message.wording.text + more;
}

void AppendList(std::string &out, const std::string &label, const std::vector<std::string> &items) {
  const std::string continuation = "    ";
  std::string line = "  " + label + ":";
  if (items.empty()) {
    line += " none";
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The comma belongs to the item, so it counts towards the width and a wrapped line ends in it.
    const std::string item = items[i] + (i + 1 < items.size() ? "," : "");
    // The 1 is the space before the item: a line of 94 characters takes an item of 5 and reaches
    // 100, while one of 95 is written out and a new line begins. The second test keeps a line no
    // longer than the indent from being written out before a long item.
    if (line.size() + 1 + item.size() > kLineWidth && line.size() > continuation.size()) {
      out += line + "\n";
      line = continuation + item;
    } else {
      line += " " + item;
    }
  }
  // The last line is still pending here; for an empty list it is the sole line.
  out += line + "\n";
}

std::string FormatInfoText(const std::string &file, const FontInfo &info) {
  const FontReport &report = info.report;
  std::string out;
  AppendFont(out, file, report);
  AppendSource(out, info.source);
  AppendCoverage(out, info.coverage);
  AppendDeclared(out, info.completeness);
  // The classic parts describe what the two outputs keep; another font gets its glyph sizes and
  // the note that neither output holds it.
  if (report.classic) {
    AppendHeader(out, report);
    AppendBinary(out, report);
    AppendDropped(out, report);
    AppendInkLost(out, report);
  } else {
    AppendSize(out, report);
  }
  return out + FormatLeftOut(info.leftOut);
}

std::string FormatFacesText(const std::string &file, const std::vector<std::string> &faces) {
  std::string out = "font: " + SafeText(file) + "\n" +
                    Format("a collection of %lld fonts; --face N reads one:\n",
                           static_cast<long long>(faces.size()));
  // The number printed is the index in faces, starting at 0, which is the N to give to --face.
  for (std::size_t i = 0; i < faces.size(); ++i) {
    out += Format("  %lld: ", static_cast<long long>(i)) + SafeText(faces[i]) + "\n";
  }
  return out;
}
