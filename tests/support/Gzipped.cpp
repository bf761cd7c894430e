/*
 * Compresses the bytes in memory with a single zlib call.
 */
#include "Gzipped.h"

#include <gtest/gtest.h>
#include <zlib.h>

std::string Gzipped(const std::string &bytes) {
  z_stream stream{};
  // 16 + MAX_WBITS: gzip's header and trailer.
  EXPECT_EQ(deflateInit2(&stream, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
  // The buffer is sized for the worst case, so one deflate with Z_FINISH must reach the end; the
  // string is then cut to total_out.
  std::string out(deflateBound(&stream, bytes.size()) + 32, '\0');
  stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef *>(&out[0]);
  stream.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}
