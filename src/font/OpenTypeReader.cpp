#include "font/OpenTypeReader.h"

#include "codes/CodeText.h"
#include "codes/FontCodes.h"
#include "font/CellRaster.h"
#include "font/FreeTypeFace.h"

#include FT_FONT_FORMATS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr uint32_t kLastBmpCharacter = 0xFFFF;

// The file looked like a font of these kinds and is none FreeType can read.
constexpr const char *kDamaged = "is damaged: FreeType cannot read it: ";

// Outlines are drawn with FreeType's light hinting, which moves horizontal edges onto whole pixels
// and leaves the shapes' widths alone: the many horizontal strokes of kanji stay one sharp pixel
// high instead of two gray ones that the threshold would drop or double.
constexpr FT_Int32 kOutlineLoad = FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT;

BdfGlyphReading Refusal(std::string text, FontFault fault = FontFault::Other) {
  BdfGlyphReading reading;
  reading.error = {0, Word(Say::FontRefused, {std::move(text)})};
  reading.fault = fault;
  return reading;
}

std::string FaceName(FT_Face face) {
  std::string name = face->family_name != nullptr ? face->family_name : "unnamed";
  if (face->style_name != nullptr) {
    name += std::string(" ") + face->style_name;
  }
  return name;
}

std::vector<std::string> FaceNames(std::string_view bytes, long count) {
  std::vector<std::string> names;
  for (long i = 0; i < count; ++i) {
    const FreeTypeFace face(bytes, i);
    names.push_back(face.Opened() ? FaceName(face.Face()) : "unreadable");
  }
  return names;
}

std::string FaceList(const std::vector<std::string> &faces) {
  std::string list;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    list += (i == 0 ? "" : ", ") + std::to_string(i) + " " + faces[i];
  }
  return list;
}

std::string SizeList(const std::vector<int> &sizes) {
  std::string list;
  for (const int size : sizes) {
    list += (list.empty() ? "" : ", ") + std::to_string(size);
  }
  return list;
}

void DescribeFace(FT_Face face, FontSource &source) {
  source.format =
      std::string(FT_Get_Font_Format(face)) == "CFF" ? "OpenType (CFF outlines)" : "TrueType";
  source.outlines = FT_IS_SCALABLE(face) != 0;
  source.strikes.clear();
  for (int i = 0; i < face->num_fixed_sizes; ++i) {
    source.strikes.push_back(static_cast<int>((face->available_sizes[i].y_ppem + 32) >> 6));
  }
  std::sort(source.strikes.begin(), source.strikes.end());
}

// The size to draw at, with a note when the user left a choice to the font.
int ChosenSize(const FontOptions &options, const FontSource &source,
               std::vector<FontMessage> &notes) {
  if (options.size != 0) {
    return options.size;
  }
  if (!source.strikes.empty()) {
    if (source.outlines) {
      notes.push_back({0, Word(Say::DrawnFromBitmaps, {std::to_string(source.strikes.front())})});
    }
    return source.strikes.front();
  }
  notes.push_back({0, Word(Say::DrawnAtSize, {std::to_string(kDefaultPixelSize)})});
  return kDefaultPixelSize;
}

// Sets the face to size: its strike of that size when it has one, its outlines otherwise.
// Returns the load flags, or a refusal.
std::string SetSize(FT_Face face, int size, FontSource &source, FT_Int32 &load) {
  for (int i = 0; i < face->num_fixed_sizes; ++i) {
    if ((face->available_sizes[i].y_ppem + 32) >> 6 == size) {
      const FT_Error error = FT_Select_Size(face, i);
      if (error != 0) {
        return "its " + std::to_string(size) +
               "-pixel bitmaps cannot be read: " + FreeTypeErrorText(error);
      }
      source.fromStrike = true;
      load = FT_LOAD_DEFAULT;
      return "";
    }
  }
  if (!source.outlines) {
    return "has bitmaps only, at " + SizeList(source.strikes) + " pixels: --size " +
           std::to_string(size) + " is none of them";
  }
  const FT_Error error = FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
  if (error != 0) {
    return "cannot be drawn at " + std::to_string(size) + " pixels: " + FreeTypeErrorText(error);
  }
  load = kOutlineLoad;
  return "";
}

// The baseline row of a cell size pixels high, from the font's ascent and descent: the
// typographic ones of the OS/2 table where it has them (the ideographic em box of CJK fonts), the
// strike's or the horizontal header's otherwise, shared out over the cell in their proportion.
int BaselineOf(FT_Face face, int size, bool fromStrike) {
  long ascent = face->ascender;
  long descent = -face->descender;
  const auto *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (fromStrike) {
    ascent = face->size->metrics.ascender;
    descent = -face->size->metrics.descender;
  } else if (os2 != nullptr && os2->version != 0xFFFF && os2->sTypoAscender > 0 &&
             os2->sTypoAscender - os2->sTypoDescender > 0) {
    ascent = os2->sTypoAscender;
    descent = -os2->sTypoDescender;
  }
  if (ascent <= 0 || ascent + descent <= 0) {
    return size - size / 8; // no usable metrics: an eighth of the cell below the baseline
  }
  return static_cast<int>((2 * size * ascent + (ascent + descent)) / (2 * (ascent + descent)));
}

// Floor of a / 2 for any sign.
int HalfDown(int a) { return a >= 0 ? a / 2 : -((1 - a) / 2); }

class GlyphDrawer {
public:
  GlyphDrawer(FT_Face face, int size, int baseline, FT_Int32 load)
      : face_(face), size_(size), baseline_(baseline), load_(load),
        columns_(static_cast<std::size_t>(PagesOf(size) * size)) {}

  // Draws the glyph into glyphs under the character; the reason when it cannot, "" when it can.
  std::string Draw(uint32_t unicode, FT_UInt index, GlyphSet &glyphs) {
    FT_Error error = FT_Load_Glyph(face_, index, load_);
    if (error == 0 && face_->glyph->format != FT_GLYPH_FORMAT_BITMAP) {
      error = FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL);
    }
    if (error != 0) {
      return FreeTypeErrorText(error);
    }
    const FT_GlyphSlot slot = face_->glyph;
    const int advance = static_cast<int>((slot->advance.x + 32) >> 6);
    const int inkLeft = slot->bitmap_left;
    const int inkRight = slot->bitmap_left + static_cast<int>(slot->bitmap.width);
    // A mark of no advance, drawn over the glyph before it, has no cell of its own: it gets the
    // cell its ink needs on its side of the origin, the origin at the cell's right edge for ink
    // on the left, at its left edge for ink on the right, in the middle of a full-width cell for
    // ink on both sides.
    const bool mark = advance == 0 && slot->bitmap.width > 0;
    const int reach = !mark ? advance : inkRight <= 0 ? -inkLeft : inkLeft >= 0 ? inkRight : size_;
    // Full or half width from the advance: up to three quarters of the cell is half width.
    const int width = reach * 4 <= size_ * 3 ? size_ / 2 : size_;
    const CellShape cell{width, size_, baseline_};
    std::fill(columns_.begin(), columns_.end(), 0);
    // The advance centred in the cell: a pixel font's glyphs fill theirs exactly.
    const int shift = !mark           ? HalfDown(width - advance)
                      : inkRight <= 0 ? width
                      : inkLeft >= 0  ? 0
                                      : width / 2;
    if (!PutBitmapInCell(slot, cell, shift, columns_.data())) {
      return "it is a color bitmap";
    }
    const int32_t code = FontCodeOfUnicode(unicode);
    glyphs.Add(code < 0 ? kNoCode : code, unicode, width, size_, columns_.data(),
               {UnicodeCode(unicode), 0});
    return "";
  }

private:
  FT_Face face_;
  int size_;
  int baseline_;
  FT_Int32 load_;
  std::vector<uint8_t> columns_;
};

// Opens the face the options choose, filling source; a refusal when none can be.
BdfGlyphReading OpenFace(std::string_view bytes, const FontOptions &options, FontSource &source,
                         std::unique_ptr<FreeTypeFace> &opened) {
  const FreeTypeFace first(bytes, -1); // only counts the faces
  if (!first.Opened()) {
    return Refusal(std::string(kDamaged) + FreeTypeErrorText(first.Error()));
  }
  const long count = first.Face()->num_faces;
  if (count > 1) {
    source.faces = FaceNames(bytes, count);
    if (options.face < 0) {
      return Refusal("is a collection of " + std::to_string(count) +
                         " fonts; choose one with --face N: " + FaceList(source.faces),
                     FontFault::NoFaceChosen);
    }
  }
  if (options.face >= count) {
    return Refusal(count > 1 ? "has faces 0 to " + std::to_string(count - 1) + ", not " +
                                   std::to_string(options.face) + ": " + FaceList(source.faces)
                             : "is a single font, not a collection: --face takes 0 only");
  }
  source.face = std::max(options.face, 0);
  opened = std::make_unique<FreeTypeFace>(bytes, source.face);
  if (!opened->Opened()) {
    return Refusal(std::string(kDamaged) + FreeTypeErrorText(opened->Error()));
  }
  BdfGlyphReading reading;
  reading.ok = true;
  return reading;
}

} // namespace

BdfGlyphReading ReadOpenTypeFont(std::string_view bytes, const FontOptions &options,
                                 GlyphSet &glyphs, FontSource &source) {
  glyphs.Clear(GlyphSet::Keys::Unicode);
  source = FontSource();
  std::unique_ptr<FreeTypeFace> opened;
  BdfGlyphReading reading = OpenFace(bytes, options, source, opened);
  if (!reading.ok) {
    return reading;
  }
  reading.used = CodeReading::Encoding;
  const FT_Face face = opened->Face();
  DescribeFace(face, source);
  if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
    return Refusal("has no Unicode character map, so which character each glyph is is unknown");
  }
  source.size = ChosenSize(options, source, reading.notes);
  if (source.size < kSmallestGlyphHeight || source.size > kLargestGlyphHeight) {
    return Refusal("cannot be drawn " + std::to_string(source.size) +
                   " pixels high: Fontrel takes sizes from " +
                   std::to_string(kSmallestGlyphHeight) + " to " +
                   std::to_string(kLargestGlyphHeight));
  }
  FT_Int32 load = 0;
  const std::string sizeProblem = SetSize(face, source.size, source, load);
  if (!sizeProblem.empty()) {
    return Refusal(sizeProblem);
  }
  GlyphDrawer drawer(face, source.size, BaselineOf(face, source.size, source.fromStrike), load);
  FT_UInt index = 0;
  for (FT_ULong unicode = FT_Get_First_Char(face, &index); index != 0;
       unicode = FT_Get_Next_Char(face, unicode, &index)) {
    if (unicode > kLastBmpCharacter) {
      ++source.pastBmp;
      continue;
    }
    if (options.characters &&
        !std::binary_search(options.characters->begin(), options.characters->end(), unicode)) {
      continue;
    }
    const std::string problem = drawer.Draw(static_cast<uint32_t>(unicode), index, glyphs);
    if (!problem.empty()) {
      glyphs.Clear();
      return Refusal("the glyph of " + UnicodeCode(static_cast<uint32_t>(unicode)) +
                     " cannot be drawn: " + problem);
    }
  }
  if (glyphs.Count() == 0 && !options.characters) {
    return Refusal("has no glyph for any character up to U+FFFF");
  }
  glyphs.SortByCode();
  return reading;
}
