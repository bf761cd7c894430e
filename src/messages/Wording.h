#pragma once

#include <string>
#include <vector>

// Everything the tool can say of its inputs and outputs, one identifier each. The English text of
// each is in Wording.cpp; the page keeps a Japanese one under the same key.
enum class Say {
  InputEmpty,
  InputGzip,
  InputPcf,
  InputOpenType,
  InputCollection,
  InputWoff,
  InputWoff2,
  InputZip,
  InputPng,
  InputPdf,
  FontRefused,
  Unpacked,
  DrawnFromBitmaps,
  DrawnAtSize,
  FontNoBdfGlyph,
  FontNoGlyph,
  MappingIsFont,
  MappingNoLine,
  ReadToEnd,
  NoEndcharBeforeStartchar,
  OutsideGlyph,
  EncodingOutOfRange,
  NoBbxBeforeBitmap,
  NoBitmap,
  NoEndchar,
  NameNotHexCode,
  NamesNotJisCodes,
  BbxOutOfRange,
  BbxWithoutSize,
  SizeUnsupported,
  MixedSizes,
  Proportional,
  MoreRowsThanBbx,
  RowNotHex,
  RowTooLong,
  RowsNotBbx,
  CodesNotAscending,
  NoCharsetRegistry,
  UnknownCharsetRegistry,
  NoEncodingLeftOut,
  NegativeEncodingLeftOut,
  NotJisX0208LeftOut,
  NotSingleByteLeftOut,
  PastBmpLeftOut,
  NoCodeKept,
  NoCharacterKept,
  RepeatedCode,
  NoEndfont,
  CharsCountDiffers,
  FontsOfOneHeight,
  ClassicSize,
  WithoutClassicCode,
  HeaderNoGlyph,
  HeaderMissingCodes,
  HeaderEndsAt,
  HeaderRepeatedCodes,
  HeaderColumnInk,
  HeaderRowsPast12,
  BinaryNoGlyph,
  BinaryLeftOut,
  BinaryStrayCodes,
  BinaryRowsPast12,
  StrictNotWritten,
  TextNotUtf8,
  EscapedBytesNotUtf8,
  EscapeNoDigits,
  EscapeFewDigits,
  EscapeNoCharacter,
  EscapeByteRange,
  EscapeNotOfLiteral,
  RawStringNeverEnds,
  MoreNotes,
  NoGlyphFor,
  NoGlyphForPastBmp,
  WindowReaderSays,
  SubsetTooLarge,
  SheetNoGlyphInRange,
  TextTooLong,
  PanelSize,
  PanelPosition,
  PanelPagesHeight,
  BoxFull,
  ImageHeight,
  ImageTooManyGlyphs,
  ImageGlyphTooWide,
  ImageNoCharacters,
  ImageRefused,
  SheetRefused,
  PictureNotWritten,
  Count
};

// What is said: its identifier (a stable key, "font-no-endchar"), the values in it, and its
// English text made from them.
struct Wording {
  Say say = Say::Count;
  std::vector<std::string> arguments;
  std::string text;

  const char *Id() const;
};

// The wording of what with its arguments, in the order its English text names them ({1}, {2}...).
Wording Word(Say what, std::vector<std::string> arguments = {});

// The stable key of what, and its English text with {1}, {2}... where the arguments go.
const char *SayId(Say what);
const char *EnglishTemplate(Say what);
