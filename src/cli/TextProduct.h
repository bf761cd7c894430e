#pragma once

#include "cli/CommonArguments.h"
#include "convert/TextOutputs.h"

#include <functional>
#include <string>
#include <vector>

// The shape of subset and image: the output checked against the inputs, the fonts opened, the
// texts read, then the product make makes of them finished.
int RunTextProduct(const std::string &output, const FontFileArguments &fonts,
                   const std::vector<std::string> &texts,
                   const std::function<Product(const std::vector<const GlyphSet *> &,
                                               const std::vector<NamedInput> &)> &make);
