/*
 * Gives a glyph's destination its report key and its phrase. Both come from one row of a single
 * table, found by the same search, so the two reports cannot disagree about a destination.
 */
#include "convert/DestinationText.h"

namespace {

struct DestinationWords {
  GlyphDestination destination;
  const char *key;
  const char *description;
};

// A new GlyphDestination needs a row here, or WordsFor falls back to the first row and reports it
// as a header line. Beyond that first place the order of rows does not matter.
constexpr DestinationWords kWords[] = {
    {GlyphDestination::HeaderLine, "header", "in the header"},
    {GlyphDestination::BinarySlot, "binary", "in the binary"},
    {GlyphDestination::OutsideHeaderCodes, "single-byte-outside-20-df",
     "single-byte code outside 20-df"},
    {GlyphDestination::RepeatedCode, "repeated-code", "single-byte code the header already holds"},
    {GlyphDestination::BeyondBinaryRows, "row-75-7e",
     "row byte 75-7e, past the binary's last slot"},
    {GlyphDestination::NotJisCode, "not-jis-x-0208", "not a JIS X 0208 code"},
    {GlyphDestination::ShiftJisOrder, "shift-jis-repeats-or-falls-behind",
     "Shift_JIS code repeats or falls behind the one before"},
    {GlyphDestination::NoCode, "no-code", "no single-byte or JIS X 0208 code"},
};

// The reference points into a constant table and the strings are literals, so what callers get
// stays valid for the whole run.
const DestinationWords &WordsFor(GlyphDestination destination) {
  for (const DestinationWords &words : kWords) {
    if (words.destination == destination) {
      return words;
    }
  }
  return kWords[0]; // every destination has its words above
}

} // namespace

const char *DestinationKey(GlyphDestination destination) { return WordsFor(destination).key; }

const char *DestinationDescription(GlyphDestination destination) {
  return WordsFor(destination).description;
}
