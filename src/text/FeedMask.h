#pragma once

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Where the first line feed is among 16 bytes (all readable): its offset, or 16 when there is none.

inline unsigned FirstFeedIn16Portable(const char *bytes) {
  static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the first byte is the lowest");
  constexpr uint64_t kOnes = 0x0101010101010101u;
  constexpr uint64_t kFeeds = kOnes * '\n';
  constexpr uint64_t kHighs = kOnes * 0x80;
  for (unsigned offset = 0; offset < 16; offset += 8) {
    uint64_t word;
    std::memcpy(&word, bytes + offset, 8);
    word ^= kFeeds;
    // The lowest marked byte is exactly the first zero byte, that is the first line feed.
    const uint64_t marks = (word - kOnes) & ~word & kHighs;
    if (marks != 0) {
      return offset + (static_cast<unsigned>(__builtin_ctzll(marks)) >> 3);
    }
  }
  return 16;
}

inline unsigned FirstFeedIn16(const char *bytes) {
#if defined(__SSE2__)
  // One 16-byte compare.
  const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes));
  const auto feeds =
      static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('\n'))));
  return static_cast<unsigned>(__builtin_ctz(feeds | 0x10000u));
#else
  return FirstFeedIn16Portable(bytes);
#endif
}
