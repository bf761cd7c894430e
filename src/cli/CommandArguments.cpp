#include "cli/CommandArguments.h"

namespace {

const OptionSpec *FindOption(const std::vector<OptionSpec> &known, const std::string &name) {
  for (const OptionSpec &spec : known) {
    if (name == spec.name) {
      return &spec;
    }
  }
  return nullptr;
}

// Only "--" starts an option: a preview code such as -1 is an operand.
bool LooksLikeOption(const std::string &arg) {
  return arg.size() > 2 && arg.compare(0, 2, "--") == 0;
}

} // namespace

bool ParseCommandArguments(const std::vector<std::string> &args,
                           const std::vector<OptionSpec> &known, CommandArguments &parsed,
                           std::string &problem) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string &arg = args[i];
    if (!LooksLikeOption(arg)) {
      parsed.operands.push_back(arg);
      continue;
    }
    const OptionSpec *spec = FindOption(known, arg);
    if (spec == nullptr) {
      problem = "unknown option " + arg;
      return false;
    }
    if (!spec->takesValue) {
      parsed.options[arg] = "";
      continue;
    }
    if (i + 1 == args.size()) {
      problem = arg + " needs a value";
      return false;
    }
    parsed.options[arg] = args[++i];
  }
  return true;
}
