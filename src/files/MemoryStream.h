#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

// What write puts on a stream, collected in memory: the writers keep writing to streams, and
// their callers get bytes to put anywhere. False from write, or a stream that failed, gives false.
bool BytesWrittenBy(const std::function<bool(std::FILE *)> &write, std::vector<uint8_t> &bytes);
