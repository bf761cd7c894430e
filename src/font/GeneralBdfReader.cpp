/*
 * Reads a BDF text into a glyph set and stops at the first thing it refuses. ReadGeneralBdf cuts
 * the text into lines and hands them to a Reader: TakeHead once, Take for the lines in order, then
 * Finish. Take collects the glyphs without settling their codes, with their column bytes in one
 * shared pool. Finish decides whether names or ENCODING give the codes, and only then fills the
 * set. A refusal empties the set, while a glyph that is merely left out is noted and the reading
 * goes on.
 */
#include "font/GeneralBdfReader.h"

#include "codes/FontCodes.h"
#include "files/FileKind.h"
#include "font/WindowBdfReader.h"
#include "text/ComparePrefix.h"
#include "text/NumberText.h"
#include "text/TextLineReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace {

// The chip's library draws characters of 16 bits.
constexpr int32_t kLastBmpCharacter = 0xFFFF;

// A glyph as the font's text gives it, before its code is settled.
struct TextGlyph {
  std::string name;
  uint32_t line = 0;
  // Empty until an ENCODING line gives a number; a negative one is kept here and judged in
  // CodesFromEncoding.
  std::optional<int32_t> encoding;
  int width = 0;
  int height = 0;
  // An offset and not a pointer, because the pool moves its bytes as it grows.
  std::size_t offset = 0; // of its column bytes in the reader's pool
};

// What ends a reading. Its three parts are copied into the BdfGlyphReading; readerMessage stays an
// empty string where the refusal gives none.
struct Refusal {
  FontMessage message;
  const char *readerMessage = "";
  FontFault fault = FontFault::Other;
};

// A glyph name that is wholly a hexadecimal number ("2121", "0x2121"), as the classic fonts name
// their glyphs; its value, or nothing.
std::optional<int32_t> HexName(std::string_view name) {
  // The prefix goes only when something follows it: a bare "0x" stays whole and fails at its x.
  if (name.size() > 2 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X')) {
    name.remove_prefix(2);
  }
  // Eight digits are the most that 32 bits hold.
  if (name.empty() || name.size() > 8) {
    return std::nullopt;
  }
  uint32_t value = 0;
  for (const char c : name) {
    const uint8_t digit = kHexDigitValue[static_cast<uint8_t>(c)];
    if (digit == kNotADigit) {
      return std::nullopt;
    }
    // Four bits for each digit: "2121" grows as 0x2, 0x21, 0x212, 0x2121.
    value = value << 4 | digit;
  }
  // Names from 80000000 up turn negative here, and CodesFromNames refuses them because its codes
  // must exceed -1.
  return static_cast<int32_t>(value);
}

std::string_view Unquoted(std::string_view value) {
  while (!value.empty() && value.front() == ' ') {
    value.remove_prefix(1);
  }
  // The size test keeps a lone quote mark from serving as both the opening and the closing one.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

// The line without the blanks after it: "ENDCHAR " is ENDCHAR.
std::string_view TrimmedEnd(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

// A whole decimal number after blanks, as BDF writes its numbers: a sign, then digits up to a
// blank or the end. Nothing when there is none; out of range when it does not fit 32 bits.
struct WholeNumber {
  enum { None, Value, OutOfRange } kind = None;
  int32_t value = 0;
};

// Moves text past the number it read, so that the next call reads the next number. When there is
// none, text stays as it was.
WholeNumber ReadWholeNumber(std::string_view &text) {
  std::size_t at = text.find_first_not_of(" \t");
  if (at == std::string_view::npos) {
    return {};
  }
  const bool negative = text[at] == '-';
  at += negative || text[at] == '+' ? 1 : 0;
  const std::size_t first = at;
  int64_t value = 0;
  bool tooLong = false;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    // Past 2^40 the digits are still stepped over but no longer added, so value cannot overflow 64
    // bits however long the number is.
    tooLong = tooLong || value > (int64_t{1} << 40);
    value = tooLong ? value : value * 10 + (text[at] - '0');
  }
  // A sign alone is no number, nor are digits that run into another character, such as "12a".
  if (at == first || (at < text.size() && text[at] != ' ' && text[at] != '\t')) {
    return {};
  }
  text.remove_prefix(at);
  // The sign goes on before the range test, so that -2147483648 still fits.
  value = negative ? -value : value;
  if (tooLong || value < INT32_MIN || value > INT32_MAX) {
    return {WholeNumber::OutOfRange, 0};
  }
  return {WholeNumber::Value, static_cast<int32_t>(value)};
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
    text.remove_prefix(1);
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

// Holds the state between lines. rows_ is -1 outside a bitmap and the number of rows taken inside
// one, and it leaves -1 only while inGlyph_ is true. After a refusal the state is not put back in
// order, so no further line may be given.
class Reader {
public:
  explicit Reader(CodeReading codes) : codes_(codes) {}

  // Takes the first piece of the file, line feed included: what the file is. A refusal when that
  // is no text at all.
  std::optional<Refusal> TakeHead(std::string_view head) {
    kind_ = FileKindOfHead(head);
    // Text of no known kind passes, as glyphs may still follow; if none do, Finish refuses it with
    // the kind kept here.
    if (kind_ != FileKind::Bdf && kind_ != FileKind::Other && kind_ != FileKind::Empty) {
      return NotAFont();
    }
    return std::nullopt;
  }

  // Takes one line (line feed removed); a refusal ends the reading.
  std::optional<Refusal> Take(std::string_view line, uint32_t number) {
    // Inside a bitmap only rows and ENDCHAR are understood, so this comes before the keywords: a
    // STARTCHAR here goes to TakeRow, which refuses it.
    if (rows_ >= 0) {
      if (TrimmedEnd(line) == "ENDCHAR") {
        return EndGlyph(number);
      }
      return TakeRow(line, number);
    }
    if (BeginsWithKeyword(line, "STARTCHAR")) {
      if (inGlyph_) {
        return Refused(number, Word(Say::NoEndcharBeforeStartchar, {glyph_.name}));
      }
      inGlyph_ = true;
      glyph_ = TextGlyph();
      glyph_.name = std::string(Trimmed(line.substr(9)));
      glyph_.line = number;
      return std::nullopt;
    }
    // Taken inside a glyph as well as before the first one; the last such line wins.
    if (BeginsWithKeyword(line, "CHARSET_REGISTRY")) {
      registry_ = std::string(Unquoted(line.substr(16)));
      registryLine_ = number;
      return std::nullopt;
    }
    const std::string_view word = TrimmedEnd(line);
    if (!inGlyph_) {
      // Other lines outside a glyph are header lines this reader has no use for, and pass unread.
      if (word == "ENDCHAR" || word == "BITMAP") {
        return Refused(number, Word(Say::OutsideGlyph, {std::string(word)}));
      }
      return std::nullopt;
    }
    if (BeginsWithKeyword(line, "ENCODING")) {
      std::string_view numbers = line.substr(8);
      const WholeNumber value = ReadWholeNumber(numbers);
      if (value.kind == WholeNumber::OutOfRange) {
        return Refused(number, Word(Say::EncodingOutOfRange, {glyph_.name}));
      }
      // Only the first number counts: "ENCODING -1 33" keeps -1. A line without a number leaves
      // the glyph's encoding as it was.
      if (value.kind == WholeNumber::Value) {
        glyph_.encoding = value.value;
      }
      return std::nullopt;
    }
    if (BeginsWithKeyword(line, "BBX")) {
      return TakeBbx(line.substr(3), number);
    }
    if (word == "BITMAP") {
      // TakeBbx accepts no width below 1, so 0 means that no BBX has come yet.
      if (glyph_.width == 0) {
        return Refused(number, Word(Say::NoBbxBeforeBitmap, {glyph_.name}));
      }
      rows_ = 0;
      // TakeRow only sets bits, so the dots of the glyph before would otherwise show through.
      bitmap_.fill(0);
      return std::nullopt;
    }
    if (word == "ENDCHAR") {
      // A glyph that had its BITMAP ends through the rows_ branch above, so an ENDCHAR that
      // reaches this point closes a glyph without one.
      return Refused(number, Word(Say::NoBitmap, {glyph_.name}));
    }
    return std::nullopt;
  }

  // After the last line: the codes, and the glyphs into the set.
  std::optional<Refusal> Finish(BdfGlyphReading &reading, GlyphSet &glyphs) {
    if (inGlyph_) {
      // Reported at the glyph's STARTCHAR, since the line where the text stops says little.
      return Refused(glyph_.line, Word(Say::NoEndchar, {glyph_.name}));
    }
    if (text_.empty()) {
      return NotAFont();
    }
    CodeReading used = codes_;
    if (used != CodeReading::Encoding) {
      // Names serve as codes only when every one is hexadecimal. The first that is not ends the
      // reading if names were asked for; otherwise it leaves one note and the codes come from
      // ENCODING.
      for (const TextGlyph &glyph : text_) {
        if (HexName(glyph.name)) {
          continue;
        }
        if (used == CodeReading::Name) {
          return Refusal{{glyph.line, Word(Say::NameNotHexCode, {glyph.name})},
                         kBdfNotAscendingMessage,
                         FontFault::NameNotACode};
        }
        reading.notes.push_back({glyph.line, Word(Say::NamesNotJisCodes, {glyph.name})});
        used = CodeReading::Encoding;
        break;
      }
    }
    // An automatic reading that met only hexadecimal names is reported as a reading by name.
    reading.used = used == CodeReading::Encoding ? CodeReading::Encoding : CodeReading::Name;
    std::optional<Refusal> refusal;
    if (reading.used == CodeReading::Name) {
      glyphs.Clear(GlyphSet::Keys::Codes);
      refusal = CodesFromNames(glyphs);
    } else {
      refusal = CodesFromEncoding(reading, glyphs);
    }
    // Either way of coding may refuse after it has added glyphs, so a half-filled set is emptied.
    if (refusal) {
      glyphs.Clear();
    }
    return refusal;
  }

private:
  // What the file is, since it gives no glyph.
  Refusal NotAFont() const {
    return {{0, DescribeUnusableInput(kind_, "a BDF font", Say::FontNoBdfGlyph, Say::FontNoGlyph)}};
  }

  static Refusal Refused(uint32_t line, Wording wording, const char *readerMessage = "") {
    return Refusal{{line, std::move(wording)}, readerMessage, FontFault::Other};
  }

  std::optional<Refusal> TakeBbx(std::string_view numbers, uint32_t number) {
    const WholeNumber width = ReadWholeNumber(numbers);
    // The height is read only after a good width, as the second number of the line. A missing
    // width leaves the height missing too, so one test below covers both.
    const WholeNumber height =
        width.kind == WholeNumber::Value ? ReadWholeNumber(numbers) : WholeNumber{};
    if (width.kind == WholeNumber::OutOfRange || height.kind == WholeNumber::OutOfRange) {
      return Refused(number, Word(Say::BbxOutOfRange, {glyph_.name}));
    }
    if (height.kind != WholeNumber::Value) {
      return Refused(number, Word(Say::BbxWithoutSize, {glyph_.name}));
    }
    const int w = width.value;
    const int h = height.value;
    const std::string size = GlyphSizeText(w, h);
    // These limits also keep a glyph within bitmap_, whose size comes from the same largest height
    // and width.
    if (h < kSmallestGlyphHeight || h > kLargestGlyphHeight || w < 1 || w > kWidestGlyph) {
      return Refused(number, Word(Say::SizeUnsupported, {glyph_.name, size}), kBdfWrongSizeMessage);
    }
    // The first glyph settles the font's height and first width, and the later ones are held to
    // them.
    if (fontHeight_ == 0) {
      fontHeight_ = h;
      widths_ = {w, 0};
    } else if (h != fontHeight_) {
      return Refused(number,
                     Word(Say::MixedSizes, {glyph_.name, size, std::to_string(fontHeight_)}),
                     kBdfWrongSizeMessage);
    } else if (w != widths_[0] && w != widths_[1]) {
      // A monospaced font has one full width and at most its half beside it.
      if (widths_[1] != 0 || (w * 2 != widths_[0] && widths_[0] * 2 != w)) {
        return Refused(
            number,
            Word(Say::Proportional, {glyph_.name, size, GlyphSizeText(widths_[0], fontHeight_)}),
            kBdfWrongSizeMessage);
      }
      // A second width gets here only as the half or the double of the first: 6 after 12, or 12
      // after 6. From then on a third, such as 24, is refused.
      widths_[1] = w;
    }
    glyph_.width = w;
    glyph_.height = h;
    return std::nullopt;
  }

  std::optional<Refusal> TakeRow(std::string_view line, uint32_t number) {
    // Tested before anything is written, so that no row lands below the glyph's cell.
    if (rows_ == glyph_.height) {
      return Refused(number,
                     Word(Say::MoreRowsThanBbx, {glyph_.name, std::to_string(glyph_.height)}));
    }
    // Each row is written in whole bytes, two hexadecimal digits each, column 0 in the highest
    // bit; the glyph's cell keeps the columns of its stride (see Glyph.h).
    const int rowBits = (glyph_.width + 7) / 8 * 8;
    const std::string_view digits = TrimmedEnd(line);
    if (digits.empty() || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) {
      return Refused(number, Word(Say::RowNotHex, {glyph_.name}));
    }
    // A digit is 4 bits: a glyph 12 wide has rows of 16 bits, thus at most 4 digits. A shorter row
    // passes, its missing digits counting as leading zeros.
    if (digits.size() > static_cast<std::size_t>(rowBits / 4)) {
      return Refused(number, Word(Say::RowTooLong, {glyph_.name, std::to_string(rowBits / 4)}));
    }
    const ScannedNumber row = ScanHex(digits);
    const int stride = StrideOf(glyph_.width, glyph_.height);
    const auto bits = static_cast<uint32_t>(row.value);
    // A page holds 8 rows, the topmost in the highest bit: row 9 goes to page 1 with the mask 0x80
    // >> 1, which is 0x40.
    uint8_t *page = bitmap_.data() + (rows_ / 8) * stride;
    // Stopping at rowBits keeps the shift below from going negative where the stride is wider than
    // the written row.
    for (int column = 0; column < std::min(stride, rowBits); ++column) {
      if ((bits >> (rowBits - 1 - column)) & 1) {
        page[column] = static_cast<uint8_t>(page[column] | 0x80 >> (rows_ % 8));
      }
    }
    ++rows_;
    return std::nullopt;
  }

  std::optional<Refusal> EndGlyph(uint32_t number) {
    // TakeRow has already refused a row too many, so here the count can only be short.
    if (rows_ != glyph_.height) {
      return Refused(number, Word(Say::RowsNotBbx, {glyph_.name, std::to_string(rows_),
                                                    std::to_string(glyph_.height)}));
    }
    glyph_.offset = pool_.size();
    // Copies just the pages and the stride this glyph has, which is also the extent GlyphSet reads
    // from the offset.
    pool_.insert(pool_.end(), bitmap_.begin(),
                 bitmap_.begin() + PagesOf(glyph_.height) * StrideOf(glyph_.width, glyph_.height));
    // glyph_ is moved from here, and the next STARTCHAR assigns a new one before it is read again.
    text_.push_back(std::move(glyph_));
    inGlyph_ = false;
    rows_ = -1;
    return std::nullopt;
  }

  // unicode is 0 where the font's codes are not Unicode values. The name and line go along as the
  // glyph's origin, for messages such as that of RepeatedCharacter.
  void Add(const TextGlyph &glyph, int32_t code, uint32_t unicode, GlyphSet &glyphs) const {
    glyphs.Add(code, unicode, glyph.width, glyph.height, pool_.data() + glyph.offset,
               {glyph.name, glyph.line});
  }

  // Every name is a hexadecimal code; the window's rule holds: codes ascend in the file.
  std::optional<Refusal> CodesFromNames(GlyphSet &glyphs) const {
    // Starts below 0 so that a first glyph of code 0 is accepted.
    int32_t previous = -1;
    std::string previousName;
    for (const TextGlyph &glyph : text_) {
      // Finish comes here only after HexName gave a value for every name.
      const int32_t code = *HexName(glyph.name);
      // Equal codes are refused as well, so this path needs neither sorting nor a search for
      // repeated codes.
      if (code <= previous) {
        return Refused(glyph.line, Word(Say::CodesNotAscending, {glyph.name, previousName}),
                       kBdfNotAscendingMessage);
      }
      previous = code;
      previousName = glyph.name;
      Add(glyph, code, 0, glyphs);
    }
    return std::nullopt;
  }

  std::optional<Refusal> CodesFromEncoding(BdfGlyphReading &reading, GlyphSet &glyphs) const {
    // Without a registry the ENCODING numbers have no known meaning, so the font is refused and
    // not guessed at.
    if (registry_.empty()) {
      return Refused(0, Word(Say::NoCharsetRegistry));
    }
    const FontCodeSet codeSet = CodeSetOfRegistry(registry_);
    if (codeSet == FontCodeSet::Unknown) {
      return Refused(registryLine_, Word(Say::UnknownCharsetRegistry, {registry_}));
    }
    const bool byUnicode = codeSet == FontCodeSet::Unicode;
    // The set is told its kind of key before the first Add; RepeatedCharacter later asks it which
    // key to compare.
    glyphs.Clear(byUnicode ? GlyphSet::Keys::Unicode : GlyphSet::Keys::Codes);
    for (const TextGlyph &glyph : text_) {
      if (!glyph.encoding) {
        reading.leftOut.push_back(
            {glyph.line, Word(Say::NoEncodingLeftOut, {glyph.name}), glyph.name});
        continue;
      }
      const int32_t value = *glyph.encoding;
      if (value < 0) {
        reading.leftOut.push_back(
            {glyph.line, Word(Say::NegativeEncodingLeftOut, {glyph.name, std::to_string(value)}),
             glyph.name});
        continue;
      }
      // Negative when the value has no font code. A Unicode font still keeps such a character up
      // to U+FFFF, under kNoCode, while the other code sets leave the glyph out.
      const int32_t code = FontCodeOfEncoding(codeSet, value);
      // A Unicode font's other characters stay for the outputs indexed by Unicode.
      if (code < 0 && !(byUnicode && value <= kLastBmpCharacter)) {
        reading.leftOut.push_back(
            {glyph.line, Word(NotKeptReason(codeSet), {glyph.name, std::to_string(value)}),
             glyph.name});
        continue;
      }
      Add(glyph, code < 0 ? kNoCode : code, byUnicode ? static_cast<uint32_t>(value) : 0, glyphs);
    }
    // Leaving out some glyphs is tolerated, but a font that loses them all is refused.
    if (glyphs.Count() == 0) {
      return Refused(0, Word(byUnicode ? Say::NoCharacterKept : Say::NoCodeKept,
                             {std::to_string(text_.size())}));
    }
    glyphs.SortByCode();
    return RepeatedCharacter(glyphs);
  }

  // Each character once: no code twice, nor in a Unicode font a Unicode value twice. The set keeps
  // the file's order among equal codes, so of two equal keys the second is the later glyph.
  static std::optional<Refusal> RepeatedCharacter(const GlyphSet &glyphs) {
    const bool byUnicode = glyphs.KeyedBy() == GlyphSet::Keys::Unicode;
    // 64 bits hold both the unsigned Unicode values and the signed codes without a change of sign.
    std::vector<std::pair<int64_t, std::size_t>> keys; // key, then index
    for (std::size_t i = 0; i < glyphs.Count(); ++i) {
      if (byUnicode) {
        keys.emplace_back(glyphs.UnicodeOf(i), i);
      } else if (glyphs.CodeOf(i) != kNoCode) {
        keys.emplace_back(glyphs.CodeOf(i), i);
      }
    }
    // Equal keys become neighbours, with the lower index first, so comparing each key with the one
    // before it finds a repeat.
    std::sort(keys.begin(), keys.end());
    for (std::size_t i = 1; i < keys.size(); ++i) {
      if (keys[i].first == keys[i - 1].first) {
        const GlyphSet::Origin earlier = glyphs.OriginOf(keys[i - 1].second);
        const GlyphSet::Origin later = glyphs.OriginOf(keys[i].second);
        return Refused(later.line, Word(Say::RepeatedCode,
                                        {later.name, earlier.name, std::to_string(earlier.line)}));
      }
    }
    return std::nullopt;
  }

  // Names the reason by code set. For Unicode the one case left is a character past U+FFFF, and an
  // unknown set was refused before the first glyph was looked at.
  static Say NotKeptReason(FontCodeSet codeSet) {
    switch (codeSet) {
    case FontCodeSet::JisX0208:
      return Say::NotJisX0208LeftOut;
    case FontCodeSet::JisX0201:
      return Say::NotSingleByteLeftOut;
    case FontCodeSet::Unicode:
    case FontCodeSet::Unknown:
      break;
    }
    return Say::PastBmpLeftOut;
  }

  CodeReading codes_;
  std::vector<TextGlyph> text_;
  // The column bytes of the glyphs in text_, one glyph after another.
  std::vector<uint8_t> pool_;
  // The glyph being read, of use only while inGlyph_ is true.
  TextGlyph glyph_;
  bool inGlyph_ = false;
  int rows_ = -1; // -1 outside a bitmap
  std::array<uint8_t, PagesOf(kLargestGlyphHeight) * kWidestGlyph> bitmap_{};
  int fontHeight_ = 0;
  // The first width met and then its half or double; the second stays 0 until one comes.
  std::array<int, 2> widths_{};
  std::string registry_;
  uint32_t registryLine_ = 0;
  FileKind kind_ = FileKind::Empty; // from the first piece's bytes
};

} // namespace

BdfGlyphReading ReadGeneralBdf(std::string_view bytes, CodeReading codes, GlyphSet &glyphs) {
  glyphs.Clear();
  BdfGlyphReading reading;
  Reader reader(codes);
  TextLineReader lines(bytes);
  uint32_t number = 1;
  std::string_view piece;
  std::optional<Refusal> refusal;
  bool head = true;
  // A line longer than the reader's pieces, joined: a font's lines are read whole.
  std::string longLine;
  while (!refusal && lines.ReadLine(piece)) {
    // The first piece is examined for its kind and then, unless refused, also read as a line
    // below.
    if (std::exchange(head, false) && (refusal = reader.TakeHead(piece))) {
      break;
    }
    const bool ended = !piece.empty() && piece.back() == '\n';
    // A full piece without a line feed is part of a longer line: it waits in longLine, and the
    // line number does not advance.
    if (!ended && piece.size() == TextLineReader::kMaxPiece) {
      longLine.append(piece);
      continue;
    }
    std::string_view line = ended ? piece.substr(0, piece.size() - 1) : piece;
    if (!longLine.empty()) {
      // From here line points into longLine, which must therefore not be cleared until Take has
      // returned.
      line = longLine.append(line);
    }
    refusal = reader.Take(line, number);
    longLine.clear();
    ++number;
  }
  // Text that ends exactly on a full piece leaves its last line waiting here.
  if (!refusal && !longLine.empty()) {
    refusal = reader.Take(longLine, number);
  }
  // The reader's loop ends the same way on a failure as at the end of the text, so this must be
  // asked before Finish takes the glyphs as complete.
  if (!refusal && lines.Failed()) {
    refusal = Refusal{{0, Word(Say::ReadToEnd)}, kBdfReadErrorMessage};
  }
  if (!refusal) {
    refusal = reader.Finish(reading, glyphs);
  }
  if (refusal) {
    glyphs.Clear();
    reading.error = std::move(refusal->message);
    reading.readerMessage = refusal->readerMessage;
    reading.fault = refusal->fault;
    return reading;
  }
  reading.ok = true;
  return reading;
}
