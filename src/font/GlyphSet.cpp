#include "font/GlyphSet.h"

#include <algorithm>
#include <numeric>

void GlyphSet::Add(int32_t code, int width, int height, const uint8_t *columns, Origin origin) {
  const auto offset = static_cast<uint32_t>(bytes_.size());
  bytes_.insert(bytes_.end(), columns, columns + PagesOf(height) * width);
  entries_.push_back({code, static_cast<uint8_t>(width), static_cast<uint8_t>(height), offset});
  origins_.push_back(std::move(origin));
}

void GlyphSet::Clear() {
  entries_.clear();
  origins_.clear();
  bytes_.clear();
}

GlyphView GlyphSet::Glyph(std::size_t index) const {
  const Entry &entry = entries_[index];
  return {entry.code, entry.width, entry.height, bytes_.data() + entry.offset};
}

std::size_t GlyphSet::Find(int32_t code) const {
  const auto found = std::lower_bound(entries_.begin(), entries_.end(), code,
                                      [](const Entry &entry, int32_t c) { return entry.code < c; });
  if (found == entries_.end() || found->code != code) {
    return entries_.size();
  }
  return static_cast<std::size_t>(found - entries_.begin());
}

void GlyphSet::SortByCode() {
  std::vector<std::size_t> order(entries_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
    return entries_[a].code < entries_[b].code;
  });
  std::vector<Entry> entries;
  std::vector<Origin> origins;
  entries.reserve(order.size());
  origins.reserve(order.size());
  for (const std::size_t i : order) {
    entries.push_back(entries_[i]);
    origins.push_back(std::move(origins_[i]));
  }
  entries_ = std::move(entries);
  origins_ = std::move(origins);
}
