#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>
#include <string_view>

// One face of a font held in memory, opened by FreeType with a library of its own, both closed
// with it. The bytes must outlive it.
class FreeTypeFace {
public:
  // index: the face of a collection, 0 for a single font.
  FreeTypeFace(std::string_view bytes, long index);
  ~FreeTypeFace();
  FreeTypeFace(const FreeTypeFace &) = delete;
  FreeTypeFace &operator=(const FreeTypeFace &) = delete;

  bool Opened() const { return face_ != nullptr; }
  FT_Error Error() const { return error_; }
  FT_Face Face() const { return face_; }

private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  FT_Error error_ = 0;
};

// FreeType's reason for an error, in its own words ("invalid table").
std::string FreeTypeErrorText(FT_Error error);
