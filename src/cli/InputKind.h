#pragma once

#include "files/FileKind.h"

#include <string>

// What an input that gave nothing usable is, from what it looks like: wanted is what it should
// have been ("a BDF font"); whenBdf and whenOther say it for a BDF font and for anything else.
std::string DescribeUnusableInput(FileKind kind, const std::string &wanted,
                                  const std::string &whenBdf, const std::string &whenOther);
