/*
 * Keeps glyph metadata in entries and all column bytes in one growing buffer, tied together by
 * each entry's offset. Filling comes first, then SortByCode, which puts the entries in the order
 * that the binary searches in Find and FindCharacter rely on. Adding glyphs after the sort calls
 * for another one before searching.
 */
#include "font/GlyphSet.h"

#include "codes/FontCodes.h"

#include <algorithm>
#include <numeric>
#include <utility>

GlyphSet::GlyphSet(const GlyphSet &other)
    : keys_(other.keys_), entries_(other.entries_), origins_(other.origins_),
      bytes_(new uint8_t[other.byteCapacity_]), byteCount_(other.byteCount_),
      byteCapacity_(other.byteCapacity_), otherSizes_(other.otherSizes_),
      byUnicode_(other.byUnicode_) {
  std::copy(other.bytes_.get(), other.bytes_.get() + byteCount_, bytes_.get());
}

// Count and capacity drop to 0 along with the buffer, so the next Append to the emptied set calls
// Grow instead of writing through a null pointer.
GlyphSet::GlyphSet(GlyphSet &&other) noexcept
    : keys_(other.keys_), entries_(std::move(other.entries_)), origins_(std::move(other.origins_)),
      bytes_(std::move(other.bytes_)), byteCount_(std::exchange(other.byteCount_, 0)),
      byteCapacity_(std::exchange(other.byteCapacity_, 0)),
      otherSizes_(std::exchange(other.otherSizes_, 0)), byUnicode_(std::move(other.byUnicode_)) {
  other.Clear();
}

GlyphSet &GlyphSet::operator=(GlyphSet &&other) noexcept {
  if (this != &other) {
    keys_ = other.keys_;
    entries_ = std::move(other.entries_);
    origins_ = std::move(other.origins_);
    bytes_ = std::move(other.bytes_);
    byteCount_ = std::exchange(other.byteCount_, 0);
    byteCapacity_ = std::exchange(other.byteCapacity_, 0);
    otherSizes_ = std::exchange(other.otherSizes_, 0);
    byUnicode_ = std::move(other.byUnicode_);
    other.Clear();
  }
  return *this;
}

GlyphSet &GlyphSet::operator=(const GlyphSet &other) {
  // The copy is built in full before the move, so a failed allocation leaves this set unchanged.
  if (this != &other) {
    *this = GlyphSet(other);
  }
  return *this;
}

void GlyphSet::Reserve(std::size_t count, std::size_t bytes) {
  entries_.reserve(count);
  if (count * bytes > byteCapacity_ - byteCount_) {
    Grow(count * bytes);
  }
}

void GlyphSet::Grow(std::size_t count) {
  // At least doubling keeps repeated appends cheap: with 90 of 100 bytes used, 24 more give
  // max(114, 200) = 200. Pointers and views into the old buffer end here.
  const std::size_t capacity = std::max(byteCount_ + count, 2 * byteCapacity_);
  std::unique_ptr<uint8_t[]> grown(new uint8_t[capacity]);
  std::copy(bytes_.get(), bytes_.get() + byteCount_, grown.get());
  bytes_ = std::move(grown);
  byteCapacity_ = capacity;
}

void GlyphSet::Add(int32_t code, uint32_t unicode, int width, int height, const uint8_t *columns,
                   Origin origin) {
  // Pads with empty origins for glyphs added without one, so the new origin lands at its own
  // glyph's index.
  origins_.resize(entries_.size());
  Add(code, unicode, width, height, columns);
  origins_.push_back(std::move(origin));
}

// The byte buffer and its capacity stay, to be reused by the next filling.
void GlyphSet::Clear(Keys keys) {
  keys_ = keys;
  entries_.clear();
  origins_.clear();
  byteCount_ = 0;
  otherSizes_ = 0;
  byUnicode_.clear();
}

uint32_t GlyphSet::UnicodeOf(std::size_t index) const {
  const Entry &entry = entries_[index];
  return keys_ == Keys::Unicode ? entry.unicode : UnicodeOfFontCode(entry.code);
}

void GlyphSet::ForgetLines() {
  for (Origin &origin : origins_) {
    origin.line = 0;
  }
}

GlyphSet::Origin GlyphSet::OriginOf(std::size_t index) const {
  return index < origins_.size() ? origins_[index] : Origin();
}

std::size_t GlyphSet::Find(int32_t code) const {
  const auto found = std::lower_bound(entries_.begin(), entries_.end(), code,
                                      [](const Entry &entry, int32_t c) { return entry.code < c; });
  if (found == entries_.end() || found->code != code) {
    return entries_.size();
  }
  return static_cast<std::size_t>(found - entries_.begin());
}

std::size_t GlyphSet::FindCharacter(uint32_t unicode, const UnicodeTable &mapping) const {
  if (keys_ == Keys::Codes) {
    const int32_t code = FontCodeOfUnicode(unicode, mapping);
    return code < 0 ? entries_.size() : Find(code);
  }
  // Only SortByCode fills byUnicode_, so before it runs, or after Clear, every lookup here returns
  // Count().
  const auto found =
      std::lower_bound(byUnicode_.begin(), byUnicode_.end(), unicode,
                       [this](uint32_t index, uint32_t u) { return entries_[index].unicode < u; });
  if (found == byUnicode_.end() || entries_[*found].unicode != unicode) {
    return entries_.size();
  }
  return *found;
}

void GlyphSet::SortByCode() {
  // Sorting indices lets one permutation reorder both entries and origins: codes 41, 20, 41 give
  // 1, 0, 2. The column bytes stay where they are, since offsets move with their entries.
  std::vector<uint32_t> order(entries_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [this](uint32_t a, uint32_t b) { return entries_[a].code < entries_[b].code; });
  std::vector<Entry> entries;
  entries.reserve(order.size());
  for (const uint32_t i : order) {
    entries.push_back(entries_[i]);
  }
  entries_ = std::move(entries);
  if (!origins_.empty()) {
    std::vector<Origin> origins;
    origins.reserve(order.size());
    for (const uint32_t i : order) {
      origins.push_back(std::move(origins_[i]));
    }
    origins_ = std::move(origins);
  }
  byUnicode_.clear();
  if (keys_ == Keys::Unicode) {
    // Holds positions in the reordered entries, so it has to be built after them. Among equal
    // Unicode values the stable sort puts the lowest index first, the one FindCharacter returns.
    byUnicode_.resize(entries_.size());
    std::iota(byUnicode_.begin(), byUnicode_.end(), 0);
    std::stable_sort(byUnicode_.begin(), byUnicode_.end(), [this](uint32_t a, uint32_t b) {
      return entries_[a].unicode < entries_[b].unicode;
    });
  }
}
