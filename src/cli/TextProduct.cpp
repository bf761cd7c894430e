#include "cli/TextProduct.h"

#include "cli/ErrorReport.h"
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
  // The texts first, so that outline fonts are drawn for their characters only; a text that
  // cannot be read is said after the fonts, the first inputs the command names.
  Inputs textInputs;
  std::string unread;
  const std::string unreadable = textInputs.ReadAllQuietly(texts, kTextInputLimit, unread);
  FontOptions options = fonts.options;
  if (!texts.empty()) {
    options.characters = CharactersOfTexts(textInputs.Named());
  }
  Inputs fontInputs;
  std::vector<OpenedFont> opened;
  if (!OpenFontFiles(fonts.paths, options, fontInputs, opened)) {
    return kExitFailure;
  }
  if (!unreadable.empty()) {
    ReportError(unread, unreadable);
    return kExitFailure;
  }
  return FinishProduct(make(GlyphsOf(opened), textInputs.Named()));
}
