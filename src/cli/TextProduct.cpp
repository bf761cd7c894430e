#include "cli/TextProduct.h"

#include "cli/ExitCode.h"
#include "cli/FontFiles.h"
#include "cli/OutputWriting.h"

int RunTextProduct(const std::string &output, const FontFileArguments &fonts,
                   const std::vector<std::string> &texts,
                   const std::function<Product(const std::vector<const GlyphSet *> &,
                                               const std::vector<NamedInput> &)> &make) {
  std::vector<std::string> inputs = texts;
  inputs.insert(inputs.end(), fonts.paths.begin(), fonts.paths.end());
  if (!OutputIsNoInput(output, inputs)) {
    return kExitFailure;
  }
  Inputs fontInputs;
  std::vector<OpenedFont> opened;
  if (!OpenFontFiles(fonts.paths, fonts.options, fontInputs, opened)) {
    return kExitFailure;
  }
  Inputs textInputs;
  if (!textInputs.ReadAll(texts, kTextInputLimit)) {
    return kExitFailure;
  }
  return FinishProduct(make(GlyphsOf(opened), textInputs.Named()));
}
