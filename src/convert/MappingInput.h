#pragma once

#include "codes/UnicodeTable.h"
#include "convert/Product.h"

#include <memory>

// The Unicode mapping a text is drawn with, as render and the page are given it: a table written
// by `table` (131072 bytes) or the JIS X 0208 mapping text.
std::unique_ptr<UnicodeTable> LoadUnicodeTable(const NamedInput &input);
