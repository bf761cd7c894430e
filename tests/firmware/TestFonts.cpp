/*
 * Supplies the firmware tests with fonts in the forms the library reads: subset arrays built in
 * memory from BDF glyphs, the outputs of fontrel-cli's header and binary commands, and images
 * served through a read callback. Subset bytes are drawn through ExpectedPanel, so they follow the
 * build's layout without help from the library. Parsed fonts, classic outputs and the charmap
 * table are made on first use and kept until the process ends, which lets tests hold pointers to
 * glyphs.
 */
#include "firmware/TestFonts.h"

#include "firmware/PanelModel.h"
#include "support/CliRunner.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>

const std::vector<BdfGlyph> &FontGlyphs(const std::string &name) {
  static std::map<std::string, std::vector<BdfGlyph>> fonts;
  auto found = fonts.find(name);
  if (found == fonts.end()) {
    // A std::map does not move its elements, so references to fonts parsed earlier survive this
    // insertion.
    found = fonts.emplace(name, ParseBdfGlyphs(ReadFileBytes(TestFontPath(name + ".bdf")))).first;
  }
  return found->second;
}

const BdfGlyph &GlyphOf(const std::string &font, int32_t code) {
  for (const BdfGlyph &glyph : FontGlyphs(font)) {
    if (glyph.code == code) {
      return glyph;
    }
  }
  throw std::runtime_error("no glyph");
}

TestSubset::TestSubset(const std::vector<const BdfGlyph *> &glyphs,
                       const std::function<int32_t(const BdfGlyph &)> &keyOf, int height) {
  std::vector<std::pair<int32_t, const BdfGlyph *>> keyed;
  for (const BdfGlyph *glyph : glyphs) {
    // A negative key leaves the glyph out of the subset.
    if (keyOf(*glyph) >= 0) {
      keyed.emplace_back(keyOf(*glyph), glyph);
    }
  }
  // Sorted before any array is filled: codes_ ascends, and codes_[i] and starts_[i] describe the
  // same glyph.
  std::sort(keyed.begin(), keyed.end(),
            [](const auto &a, const auto &b) { return a.first < b.first; });
  // Not reset when a new chunk begins: starts count through the whole subset, while each chunk's
  // bytes begin at its own zero.
  uint16_t column = 0;
  for (std::size_t i = 0; i < keyed.size(); ++i) {
    if (i % FONTREL_SUBSET_CHUNK == 0) {
      chunks_.emplace_back();
    }
    const BdfGlyph &glyph = *keyed[i].second;
    codes_.push_back(static_cast<uint16_t>(keyed[i].first));
    starts_.push_back(column);
    // Only the font's `height` rows of the glyph are stored.
    BdfGlyph cut = glyph;
    // Only ever shortens: a glyph with fewer rows than the font keeps them, and the remaining rows
    // stay blank in the stored bytes.
    cut.rows.resize(std::min<std::size_t>(cut.rows.size(), static_cast<std::size_t>(height)));
    // A glyph 12 wide in a font 12 high takes 24 bytes either way: 12 columns of 2 pages, or 12
    // rows of 2 bytes.
    ExpectedPanel bytes(glyph.width, StoredRows(height));
    PutGlyph(bytes, cut, 0, 0);
    chunks_.back().insert(chunks_.back().end(), bytes.Bytes().begin(), bytes.Bytes().end());
    column = NextStart(column, glyph.width);
  }
  // One start more than there are glyphs, so the last glyph's end can be read like the others'.
  starts_.push_back(column);
  // Pointers are taken only once all chunks are complete, since appending to a chunk can move its
  // bytes.
  for (const std::vector<uint8_t> &chunk : chunks_) {
    chunkPointers_.push_back(chunk.data());
  }
  font_.codes = codes_.data();
  font_.starts = starts_.data();
  font_.chunks = chunkPointers_.data();
  font_.count = static_cast<uint16_t>(codes_.size());
  font_.step = FONTREL_SUBSET_STEP(font_.count);
  font_.height = static_cast<uint8_t>(height);
}

namespace {

// The numbers between the braces of a C header's array, comments skipped.
std::vector<uint8_t> ArrayNumbers(const std::string &text) {
  std::vector<uint8_t> numbers;
  std::size_t at = text.find('{');
  if (at == std::string::npos) {
    throw std::runtime_error("no array in the header");
  }
  for (++at; at < text.size() && text[at] != '}';) {
    // Comments are skipped first, because a digit in one would be taken for a byte and a closing
    // brace would end the array early.
    if (text.compare(at, 2, "//") == 0) {
      at = text.find('\n', at);
    } else if (text.compare(at, 2, "/*") == 0) {
      at = text.find("*/", at) + 2;
    } else if (std::isdigit(static_cast<unsigned char>(text[at]))) {
      std::size_t used = 0;
      // Numbers are read as decimal: from "255," stoi takes 255 and reports 3 characters used.
      numbers.push_back(static_cast<uint8_t>(std::stoi(text.substr(at, 4), &used)));
      at += used;
    } else {
      ++at;
    }
  }
  return numbers;
}

std::vector<uint8_t> Bytes(const std::string &text) {
  return std::vector<uint8_t>(text.begin(), text.end());
}

uint8_t ReadClassic(void *context, uint32_t offset, uint8_t *buffer, uint8_t length) {
  const ClassicOutputs &outputs = *static_cast<const ClassicOutputs *>(context);
  const std::vector<uint8_t> &bytes =
      offset >= ClassicOutputs::kBinaryAt ? outputs.binary : outputs.table;
  // Table and binary share one address range; offsets from kBinaryAt on belong to the binary and
  // are made relative to it.
  if (offset >= ClassicOutputs::kBinaryAt) {
    offset -= ClassicOutputs::kBinaryAt;
  }
  // The offset is compared first so that the unsigned subtraction cannot wrap.
  if (offset > bytes.size() || bytes.size() - offset < length) {
    return 0;
  }
  std::copy_n(bytes.begin() + offset, length, buffer);
  return 1;
}

} // namespace

fontrel_classic ClassicOutputs::Font() const {
  fontrel_classic font{};
  font.fonts = fonts.data();
  font.fonts_size = static_cast<uint16_t>(fonts.size());
  font.read = ReadClassic;
  // The context is a plain void pointer, hence the cast; ReadClassic turns it back to const. The
  // outputs must outlive the font returned.
  font.context = const_cast<ClassicOutputs *>(this);
  font.table_at = 0;
  font.binary_at = kBinaryAt;
  return font;
}

const ClassicOutputs &Classic() {
  static std::unique_ptr<ClassicOutputs> outputs;
  if (!outputs) {
    TempFolder folder;
    const CliResult header =
        RunCli({"header", TestFontPath("shnm6x12r.bdf"), folder / "font1.h"}, folder.Path());
    const CliResult binary =
        RunCli({"binary", TestFontPath("shnmk12.bdf"), folder / "kanji.bin"}, folder.Path());
    if (header.exitCode != 0 || binary.exitCode != 0) {
      throw std::runtime_error("fontrel-cli failed: " + header.err + binary.err);
    }
    outputs = std::make_unique<ClassicOutputs>();
    outputs->fonts = ArrayNumbers(ReadFileBytes(folder / "font1.h"));
    outputs->binary = Bytes(ReadFileBytes(folder / "kanji.bin"));
    // Two bytes for each of the 65536 16-bit values; zeros stand where no character is mapped.
    outputs->table.assign(131072, 0);
    for (const auto &[unicode, sjis] :
         std::map<uint16_t, uint16_t>{{0x4E9C, 0x889F}, {0x3000, 0x8140}, {0x3042, 0x82A0}}) {
      // High byte first: U+4E9C puts 0x88 at 40248 and 0x9F at 40249.
      outputs->table[2u * unicode] = static_cast<uint8_t>(sjis >> 8);
      outputs->table[2u * unicode + 1] = static_cast<uint8_t>(sjis);
    }
  }
  return *outputs;
}

void PutGlyph(ExpectedPanel &panel, const BdfGlyph &glyph, int x, int y, bool lit) {
  for (int r = 0; r < static_cast<int>(glyph.rows.size()); ++r) {
    for (int c = 0; c < glyph.width; ++c) {
      // Dots without ink are left alone, so a glyph put over others keeps what lies beneath.
      if (glyph.Ink(c, r)) {
        panel.Put(x + c, y + r, lit);
      }
    }
  }
}

void PutBox(ExpectedPanel &panel, int size, int x, int y, bool lit) {
  // A frame one dot inside the cell: for size 12, its sides lie on rows and columns 1 and 10.
  for (int i = 1; i <= size - 2; ++i) {
    panel.Put(x + i, y + 1, lit);
    panel.Put(x + i, y + size - 2, lit);
    panel.Put(x + 1, y + i, lit);
    panel.Put(x + size - 2, y + i, lit);
  }
}

uint16_t ShiftJisOfJis(int32_t jis) {
  const int row = (jis >> 8) - 0x21;
  const int cell = (jis & 0xFF) - 0x21;
  // Two JIS rows share a lead byte. Row 61 gives 0x9F and row 62 gives 0xE0, jumping over the
  // single-byte katakana. For 0x3021, row 15 and cell 0 give 0x88 and trail 0x9F.
  const int lead = row / 2 + (row < 62 ? 0x81 : 0xC1);
  int trail;
  if (row % 2 == 0) {
    trail = cell + 0x40;
    // 0x7F is no trail byte: cell 63 becomes 0x80, and later cells move up with it.
    if (trail >= 0x7F) {
      ++trail;
    }
  } else {
    trail = cell + 0x9F;
  }
  return static_cast<uint16_t>(lead << 8 | trail);
}

int32_t UnicodeOfJis(int32_t jis) {
  static std::map<uint16_t, int32_t> bySjis;
  if (bySjis.empty()) {
    // Lines such as "<U3000>     /x81/x40     IDEOGRAPHIC SPACE".
    const std::regex entry("^<U([0-9A-F]{4})> +/x([0-9a-f]{2})/x([0-9a-f]{2}) ");
    std::istringstream lines(ReadFileBytes(FONTREL_SHIFT_JIS_CHARMAP));
    std::string line;
    std::smatch match;
    while (std::getline(lines, line)) {
      // Only entries with four hex digits and exactly two bytes match; single-byte characters and
      // other lines are passed over.
      if (std::regex_search(line, match, entry)) {
        bySjis[static_cast<uint16_t>(std::stoi(match[2], nullptr, 16) << 8 |
                                     std::stoi(match[3], nullptr, 16))] =
            std::stoi(match[1], nullptr, 16);
      }
    }
  }
  const auto found = bySjis.find(ShiftJisOfJis(jis));
  return found == bySjis.end() ? -1 : found->second;
}

int32_t UnicodeOfSingleByte(int32_t code) {
  if (code >= 0x20 && code <= 0x7E) {
    return code;
  }
  // Half-width katakana keep their order: 0xB1 becomes 0xFF71.
  return code >= 0xA1 && code <= 0xDF ? code - 0xA1 + 0xFF61 : -1;
}

std::vector<uint8_t> ImageOfFonts(const std::vector<std::string> &fontArguments) {
  // Indexed by FONTREL_LAYOUT, so the names must stay in the order of the layout constants'
  // values.
  static const char *const kLayoutNames[] = {"pages", "pages-msb", "rows", "rows-lsb"};
  TempFolder folder;
  std::vector<std::string> arguments = {"image", "--layout", kLayoutNames[FONTREL_LAYOUT]};
  arguments.insert(arguments.end(), fontArguments.begin(), fontArguments.end());
  arguments.push_back(folder / "font.img");
  const CliResult made = RunCli(arguments, folder.Path());
  if (made.exitCode != 0) {
    throw std::runtime_error("fontrel-cli image failed: " + made.err);
  }
  return Bytes(ReadFileBytes(folder / "font.img"));
}

uint8_t WatchedImage::Open(fontrel_image *image, int64_t length) {
  // A negative length stands for the image's real size; any other value is passed on as given,
  // even if it differs from that size.
  return fontrel_image_open(image, Read, this, kAt,
                            static_cast<uint32_t>(length < 0 ? bytes_.size() : length));
}

uint8_t WatchedImage::Read(void *context, uint32_t offset, uint8_t *buffer, uint8_t length) {
  WatchedImage &storage = *static_cast<WatchedImage *>(context);
  // Recorded before the range check, so refused reads are listed too.
  storage.reads_.push_back(length);
  // Offsets below kAt are ruled out first, or the subtractions after it would wrap.
  if (offset < kAt || offset - kAt > storage.bytes_.size() ||
      storage.bytes_.size() - (offset - kAt) < length) {
    ++storage.stray_;
    return 0;
  }
  std::copy_n(storage.bytes_.begin() + (offset - kAt), length, buffer);
  return 1;
}
