#pragma once

#include "convert/Product.h"

// The 131072-byte Unicode to Shift_JIS table of the JIS X 0208 mapping text, or of the built-in
// mapping without one, made as output. A text without a single mapping line is refused with what
// it looks like.
Product MakeUnicodeTable(const NamedInput *mapping, const std::string &output);
