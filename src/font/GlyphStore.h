#pragma once

#include "font/GlyphRecord.h"

#include <cstdint>
#include <vector>

// The records of the font loaded last, in the order the reader appended them.
class GlyphStore {
public:
  void Empty() { records_.clear(); }
  // Makes room for count records, so that appending up to that many moves none.
  void Reserve(uint32_t count) { records_.reserve(count); }
  void Append(const GlyphRecord &record) { records_.push_back(record); }
  uint32_t Count() const { return static_cast<uint32_t>(records_.size()); }
  // index must be below Count().
  const GlyphRecord &Element(uint32_t index) const { return records_[index]; }

private:
  std::vector<GlyphRecord> records_;
};
