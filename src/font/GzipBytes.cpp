/*
 * Unpacks gzip data held in memory by driving zlib over it member by member. Gunzip owns the
 * z_stream and feeds it the input, while InflateMember grows out a piece at a time until the
 * member ends or something stops it. Both work on the same stream and out, so each member's bytes
 * land right after those of the one before.
 */
#include "font/GzipBytes.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::size_t kPiece = std::size_t{1} << 16;

// Unpacks one member from the stream's next input; Z_STREAM_END when it is whole.
int InflateMember(z_stream &stream, std::size_t limit, std::string &out) {
  int status = Z_OK;
  while (status == Z_OK) {
    const std::size_t before = out.size();
    out.resize(before + kPiece);
    stream.next_out = reinterpret_cast<Bytef *>(&out[before]);
    stream.avail_out = static_cast<uInt>(kPiece);
    status = inflate(&stream, Z_NO_FLUSH);
    out.resize(before + kPiece - stream.avail_out);
    // The size includes what earlier members wrote, so limit bounds the whole result. The test
    // follows the write: out can pass limit by up to one piece first.
    if (out.size() > limit) {
      return Z_MEM_ERROR;
    }
    if (status == Z_BUF_ERROR && stream.avail_in > 0) {
      status = Z_OK; // the output was full
    }
  }
  return status;
}

} // namespace

std::string Gunzip(std::string_view bytes, std::size_t limit, std::string &out) {
  out.clear();
  z_stream stream{};
  // 16 + MAX_WBITS: a gzip header and trailer around the deflate data.
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
    return "cannot unpack it: out of memory";
  }
  const auto *next = reinterpret_cast<const Bytef *>(bytes.data());
  std::size_t left = bytes.size();
  std::string error;
  while (left > 0 && error.empty()) {
    const std::size_t piece = std::min<std::size_t>(left, UINT32_MAX);
    stream.next_in = const_cast<Bytef *>(next);
    stream.avail_in = static_cast<uInt>(piece);
    const int status = InflateMember(stream, limit, out);
    // What zlib left unread is where the next member starts: of 1000 bytes with 300 still in
    // avail_in, 700 are used.
    const std::size_t used = piece - stream.avail_in;
    next += used;
    left -= used;
    if (status == Z_STREAM_END) {
      inflateReset(&stream); // another member may follow
    } else if (status == Z_MEM_ERROR && out.size() > limit) {
      // InflateMember reports the limit as Z_MEM_ERROR, which zlib can return too; the size of out
      // tells which it was.
      error = "unpacks to more than " + std::to_string(limit >> 20) + " MB";
    } else if (status == Z_BUF_ERROR || (status == Z_OK && left == 0)) {
      error = "is gzip-compressed but cut short";
    } else if (status != Z_OK) {
      error = "is gzip-compressed but damaged (" +
              std::string(stream.msg != nullptr ? stream.msg : "no reason given") + ")";
    }
  }
  inflateEnd(&stream);
  if (!error.empty()) {
    out.clear();
  }
  return error;
}
