#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Unpacks gzip-compressed bytes (every member, as zcat does) into out, at most limit bytes. Returns
// why it cannot, in words ("" when it could).
std::string Gunzip(std::string_view bytes, std::size_t limit, std::string &out);
