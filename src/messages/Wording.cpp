/*
 * Turns a message number and its values into finished English text, and keeps the number and
 * values beside that text so that a caller can still key on them. One constant table holds an
 * identifier and an English template per message, at the index equal to its enum value, so a
 * lookup is a plain array read. A compile-time check keeps the table and the enum in step. Word
 * fetches a template, puts the arguments in place of {1}, {2} and so on, and returns a Wording
 * whose Id goes back to the same table. Nothing here changes at run time, so the calls need no
 * order.
 */
#include "messages/Wording.h"

#include <array>

namespace {

// One row of the table. A row that the initializer list leaves out is zeroed, with say 0 (which is
// InputEmpty) and two null pointers; InOrder relies on this to notice a table that is too short.
struct Entry {
  // Repeats the row's own index so that the order can be checked at compile time. The lookups go
  // by index and do not read it.
  Say say;
  // A literal that lives as long as the program, so SayId can hand out the pointer and nobody
  // frees it.
  const char *id;
  // The template, in which {1} stands for the first argument. It may be nothing but {1}, as for
  // font-refused, and then the text is the argument itself. It must not be null, since Word reads
  // it up to its terminator.
  const char *english;
};

// In the order of Say. An identifier never changes once given: the page and callers key on it.
constexpr std::array<Entry, static_cast<std::size_t>(Say::Count)> kEntries = {{
    {Say::InputEmpty, "input-empty", "is empty, not {1}"},
    {Say::InputGzip, "input-gzip", "is gzip-compressed, not {1}"},
    {Say::InputPcf, "input-pcf", "is a PCF font, not {1}"},
    {Say::InputOpenType, "input-opentype", "is a TrueType or OpenType font, not {1}"},
    {Say::InputCollection, "input-collection",
     "is a collection of TrueType or OpenType fonts, not {1}"},
    {Say::InputWoff, "input-woff", "is a WOFF web font, not {1}"},
    {Say::InputWoff2, "input-woff2", "is a WOFF2 web font, not {1}"},
    {Say::InputZip, "input-zip", "is a ZIP archive, not {1}"},
    {Say::InputPng, "input-png", "is a PNG picture, not {1}"},
    {Say::InputPdf, "input-pdf", "is a PDF document, not {1}"},
    {Say::FontRefused, "font-refused", "{1}"},
    {Say::Unpacked, "unpacked", "unpacked: {1}"},
    {Say::DrawnFromBitmaps, "drawn-from-bitmaps", "drawn from its {1}-pixel bitmaps"},
    {Say::DrawnAtSize, "drawn-at-size", "drawn {1} pixels high"},
    {Say::FontNoBdfGlyph, "font-no-bdf-glyph", "no BDF glyphs found"},
    {Say::FontNoGlyph, "font-no-glyph", "holds no glyph: it is not a BDF font"},
    {Say::MappingIsFont, "mapping-is-font", "is a BDF font, not a mapping text"},
    {Say::MappingNoLine, "mapping-no-line",
     "has no mapping line (Shift_JIS, JIS and Unicode in hexadecimal, such as "
     "0x8140<TAB>0x2121<TAB>0x3000)"},
    {Say::ReadToEnd, "font-unreadable", "the file cannot be read to its end"},
    {Say::NoEndcharBeforeStartchar, "glyph-no-endchar-before-startchar",
     "glyph {1} has no ENDCHAR before this STARTCHAR"},
    {Say::OutsideGlyph, "keyword-outside-glyph", "{1} outside a glyph (no STARTCHAR before it)"},
    {Say::EncodingOutOfRange, "glyph-encoding-out-of-range",
     "glyph {1} has an ENCODING out of range"},
    {Say::NoBbxBeforeBitmap, "glyph-no-bbx", "glyph {1} has no BBX line before its BITMAP"},
    {Say::NoBitmap, "glyph-no-bitmap", "glyph {1} has no BITMAP"},
    {Say::NoEndchar, "glyph-no-endchar", "glyph {1} has no ENDCHAR"},
    {Say::NameNotHexCode, "glyph-name-not-code", "glyph name {1} is not a hexadecimal code"},
    {Say::NamesNotJisCodes, "names-not-codes",
     "glyph names are not JIS codes ({1}); reading codes from ENCODING"},
    {Say::BbxOutOfRange, "glyph-bbx-out-of-range", "glyph {1} has a BBX size out of range"},
    {Say::BbxWithoutSize, "glyph-bbx-without-size", "glyph {1} has a BBX line without its size"},
    {Say::SizeUnsupported, "glyph-size-unsupported",
     "glyph {1} is {2}: Fontrel takes fonts 8 to 24 dots high, glyphs up to 32 dots wide"},
    {Say::MixedSizes, "font-mixed-sizes",
     "glyph {1} is {2}, the glyphs before it are {3} dots high: a font of "
     "mixed sizes; give one font per size"},
    {Say::Proportional, "font-proportional",
     "glyph {1} is {2} in a font of {3} glyphs: proportional fonts are not "
     "supported; give a monospaced font (one full width and its half)"},
    {Say::MoreRowsThanBbx, "glyph-rows-past-bbx",
     "glyph {1} has more bitmap rows than the {2} of its BBX"},
    {Say::RowNotHex, "glyph-row-not-hex", "glyph {1} has a bitmap row that is not hexadecimal"},
    {Say::RowTooLong, "glyph-row-too-long",
     "glyph {1} has a bitmap row of more than {2} hexadecimal digits"},
    {Say::RowsNotBbx, "glyph-rows-not-bbx", "glyph {1} has {2} bitmap rows; its BBX says {3}"},
    {Say::CodesNotAscending, "codes-not-ascending",
     "glyph {1} comes after glyph {2}: glyph codes must ascend through the file"},
    {Say::NoCharsetRegistry, "no-charset-registry",
     "the font has no CHARSET_REGISTRY, so its ENCODING values mean nothing certain: add "
     "CHARSET_REGISTRY \"JISX0208.1990\", \"JISX0201.1976\" or \"ISO10646\" to its properties"},
    {Say::UnknownCharsetRegistry, "unknown-charset-registry",
     "CHARSET_REGISTRY \"{1}\" is not one Fontrel reads: give a "
     "JISX0208, JISX0201 or ISO10646 font"},
    {Say::NoEncodingLeftOut, "glyph-no-encoding", "glyph {1} has no ENCODING line; left out"},
    {Say::NegativeEncodingLeftOut, "glyph-encoding-negative",
     "glyph {1} has ENCODING {2} (outside the font's encoding); left out"},
    {Say::NotJisX0208LeftOut, "glyph-not-jis-x0208",
     "glyph {1} (ENCODING {2}) is not a JIS X 0208 code; left out"},
    {Say::NotSingleByteLeftOut, "glyph-not-single-byte",
     "glyph {1} (ENCODING {2}) is not a single-byte code; left out"},
    {Say::PastBmpLeftOut, "glyph-past-bmp",
     "glyph {1} (ENCODING {2}) is past U+FFFF, which the chip's library does not draw; left out"},
    {Say::NoCodeKept, "font-no-code-kept",
     "none of the font's {1} glyphs has a code Fontrel keeps (single-byte or JIS X 0208)"},
    {Say::NoCharacterKept, "font-no-character-kept",
     "none of the font's {1} glyphs is a character Fontrel keeps"},
    {Say::RepeatedCode, "glyph-code-repeated",
     "glyph {1} has the code of glyph {2} (line {3}): each code once, please"},
    {Say::NoEndfont, "font-no-endfont", "the file ends without ENDFONT: it may be cut short"},
    {Say::CharsCountDiffers, "chars-count-differs", "CHARS gives {1} glyphs; {2} were read"},
    {Say::FontsOfOneHeight, "fonts-of-one-height",
     "its glyphs are {1} dots high, the first font's {2}: the fonts of one "
     "text must have one height"},
    {Say::ClassicSize, "classic-size", "glyph {1} is {2}; `{3}` writes {4} glyphs"},
    {Say::WithoutClassicCode, "without-classic-code",
     "glyph {1}{2} have no single-byte or JIS X 0208 code, which header "
     "and binary need; subset and render draw them"},
    {Say::HeaderNoGlyph, "header-no-glyph",
     "has no half-width glyph with a code from 20 to df: the header holds no glyph"},
    {Say::HeaderMissingCodes, "header-missing-codes",
     "codes missing from the header, each written as 24 zero bytes, which "
     "moves every later glyph by 12 bytes: {1}"},
    {Say::HeaderEndsAt, "header-ends-at", "the header ends at code {1}: {2} get no line"},
    {Say::HeaderRepeatedCodes, "header-repeated-codes",
     "repeated codes, of which only the first glyph is in the header: {1}"},
    {Say::HeaderColumnInk, "header-column-ink",
     "ink in columns 6-11, which the header does not write: {1}"},
    {Say::HeaderRowsPast12, "header-rows-past-12",
     "bitmap rows past the 12th, which the header does not write: {1}"},
    {Say::BinaryNoGlyph, "binary-no-glyph",
     "has no full-width glyph the binary can hold: the binary is all zero bytes"},
    {Say::BinaryLeftOut, "binary-left-out", "not in the binary, {1}: {2}"},
    {Say::BinaryStrayCodes, "binary-stray-codes",
     "not JIS X 0208, each written in the slot of another character: {1}"},
    {Say::BinaryRowsPast12, "binary-rows-past-12",
     "bitmap rows past the 12th, which the binary does not write: {1}"},
    {Say::StrictNotWritten, "strict-not-written", "not written"},
    {Say::TextNotUtf8, "text-not-utf8", "line {1}: not UTF-8"},
    {Say::EscapedBytesNotUtf8, "escaped-bytes-not-utf8",
     "line {1}: the escaped bytes {2} are no UTF-8 character; left out as bytes"},
    {Say::EscapeNoDigits, "escape-no-digits", "line {1}: \\x without hex digits; left out"},
    {Say::EscapeFewDigits, "escape-few-digits",
     "line {1}: {2} has fewer than {3} hex digits, which C and C++ refuse; left out"},
    {Say::EscapeNoCharacter, "escape-no-character",
     "line {1}: {2} is no Unicode character; left out"},
    {Say::EscapeByteRange, "escape-byte-range",
     "line {1}: {2} is out of range for a byte; left out"},
    {Say::EscapeNotOfLiteral, "escape-not-of-literal",
     "line {1}: {2} is no character of its literal; left out"},
    {Say::RawStringNeverEnds, "raw-string-never-ends",
     "line {1}: this raw string never ends; the rest of the file is left out"},
    {Say::MoreNotes, "more-notes", "and {1} more like these"},
    {Say::NoGlyphFor, "no-glyph-for", "no glyph in the fonts for {1}"},
    {Say::NoGlyphForPastBmp, "no-glyph-for-past-bmp",
     "no glyph in the fonts for {1} (past U+FFFF, which the chip's library does not draw)"},
    {Say::WindowReaderSays, "window-reader-says", "{1}"},
    {Say::SubsetTooLarge, "subset-too-large",
     "the text has {1} characters with glyphs; a subset holds {2} at most"},
    {Say::SheetNoGlyphInRange, "sheet-no-glyph-in-range", "no glyph with a code in {1}"},
    {Say::TextTooLong, "text-too-long", "TEXT is longer than 65535 bytes"},
    {Say::PanelSize, "panel-size", "the panel is 1 to 4096 pixels each way"},
    {Say::PanelPosition, "panel-position", "X and Y are each -32768 to 32767"},
    {Say::PanelPagesHeight, "panel-pages-height",
     "a panel in {1} is a multiple of 8 rows high; in rows or rows-lsb it may be any height"},
    {Say::BoxFull, "box-full",
     "the box {1} holds {2} {3} of it: from byte {4} ('{5}') on, it is not drawn"},
    {Say::ImageHeight, "image-height", "its glyphs are {1} dots high; an image holds 1 to {2}"},
    {Say::ImageTooManyGlyphs, "image-too-many-glyphs", "{1} glyphs; an image holds {2} at most"},
    {Say::ImageGlyphTooWide, "image-glyph-too-wide",
     "the glyph of {1} is {2} dots wide, wider than the font is high: the chip reads an image's "
     "glyphs into a buffer of the font's height squared"},
    {Say::ImageNoCharacters, "image-no-characters",
     "not written: the --chars files hold no character"},
    {Say::ImageRefused, "image-refused", "{1}"},
    {Say::SheetRefused, "sheet-refused", "{1}"},
    {Say::PictureNotWritten, "picture-not-written", "{1}"},
}};

// Each entry stands where its Say puts it, or the build fails.
constexpr bool InOrder() {
  // The array is Say::Count long, so a new enumerator before Count lengthens it and this loop
  // covers the new slot at once. Surplus rows need no test: they do not fit the array and fail to
  // compile.
  for (std::size_t i = 0; i < kEntries.size(); ++i) {
    // With the InputGzip and InputPcf rows swapped, index 1 would hold say 2 and fail here. A row
    // missing at the end fails too, because its zeroed say is 0 and its index is not. The null
    // test catches what the order test cannot: an empty row at index 0, or a row written in its
    // place without an identifier.
    if (static_cast<std::size_t>(kEntries[i].say) != i || kEntries[i].id == nullptr) {
      return false;
    }
  }
  return true;
}
// SayId and EnglishTemplate turn a Say straight into an index, so a misplaced row would give a
// message the identifier and text of another. To add a message, put its enumerator before Count
// and its row at the same position.
static_assert(InOrder(), "kEntries is not in the order of Say");

} // namespace

// The argument must be a real message, below Say::Count: the index is not checked, and Count is
// one past the last row.
const char *SayId(Say what) { return kEntries[static_cast<std::size_t>(what)].id; }

// Returns the raw template with its placeholders still in it, under the same precondition as
// SayId.
const char *EnglishTemplate(Say what) { return kEntries[static_cast<std::size_t>(what)].english; }

// Looks the identifier up by say instead of storing it. A default-constructed Wording holds
// Say::Count, which has no row, so give it a real message before calling this.
const char *Wording::Id() const { return SayId(say); }

// Fills the template in one pass from left to right. For RowsNotBbx with the arguments 2121, 11
// and 12 the text becomes "glyph 2121 has 11 bitmap rows; its BBX says 12". The number of
// arguments is not compared with the template: a surplus one stays in the arguments but does not
// appear in the text.
Wording Word(Say what, std::vector<std::string> arguments) {
  // The arguments are moved into the result, so the loop below must read wording.arguments and not
  // the parameter, which has been given away. The text starts empty and grows piece by piece.
  Wording wording{what, std::move(arguments), {}};
  for (const char *at = EnglishTemplate(what); *at != '\0'; ++at) {
    // The digit after the brace becomes a zero-based index: '1' gives 0 and '3' gives 2. A
    // character below '1', the terminator included, gives a negative difference that wraps to a
    // huge unsigned value and so fails the range test. Reading at[1] stays within the string, as
    // at[0] is not the terminator.
    const std::size_t index = static_cast<std::size_t>(at[1] - '1');
    // The order of these tests matters. The range test rules out at[1] being the terminator, and
    // only then may at[2] be read. A placeholder without an argument fails the range test and is
    // copied as it stands, so {2} with one argument remains visible in the text.
    if (at[0] == '{' && index < wording.arguments.size() && at[2] == '}') {
      // The argument goes in as it is and is not scanned again, so braces in a glyph name or an
      // excerpt of the input cannot pull in another argument.
      wording.text += wording.arguments[index];
      // Steps to the closing brace, and the loop's own increment then passes it. This lets
      // adjacent placeholders work, as in "glyph {1}{2} have": after {1} the next character looked
      // at is the brace of {2}.
      at += 2;
    } else {
      // Copies one byte at a time, which leaves UTF-8 sequences whole because braces and digits
      // never occur inside them.
      wording.text += *at;
    }
  }
  return wording;
}
