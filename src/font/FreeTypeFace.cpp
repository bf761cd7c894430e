/*
 * Opens a font in two steps, the library and then the face, and closes them in the opposite order.
 * A step that fails leaves its pointer null, so the destructor closes only what was opened, while
 * the error code stays readable.
 */
#include "font/FreeTypeFace.h"

FreeTypeFace::FreeTypeFace(std::string_view bytes, long index) {
  error_ = FT_Init_FreeType(&library_);
  if (error_ != 0) {
    library_ = nullptr;
    return;
  }
  error_ = FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte *>(bytes.data()),
                              static_cast<FT_Long>(bytes.size()), index, &face_);
  if (error_ != 0) {
    face_ = nullptr;
  }
}

FreeTypeFace::~FreeTypeFace() {
  if (face_ != nullptr) {
    FT_Done_Face(face_);
  }
  if (library_ != nullptr) {
    FT_Done_FreeType(library_);
  }
}

std::string FreeTypeErrorText(FT_Error error) {
  // FreeType's table of errors, each with its text, expanded into the cases of a switch.
#undef FTERRORS_H_
#define FT_ERROR_START_LIST switch (error) {
#define FT_ERRORDEF(e, v, s)                                                                       \
  case v:                                                                                          \
    return s;
#define FT_ERROR_END_LIST }
#include FT_ERRORS_H
  // Reached when the code matches no entry of FreeType's table.
  return "error " + std::to_string(error);
}
