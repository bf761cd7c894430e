/*
 * Sorts the words of a command line into operands and known options in one pass from left to
 * right. It stops at the first unknown option or missing value and puts the reason in problem;
 * what was sorted before that stays in parsed.
 */
#include "cli/CommandArguments.h"

namespace {

const KnownOption *FindOption(const std::vector<KnownOption> &known, const std::string &name) {
  for (const KnownOption &candidate : known) {
    if (name == candidate.name) {
      return &candidate;
    }
  }
  return nullptr;
}

// Only "--" starts an option: a preview code such as -1 is an operand.
bool LooksLikeOption(const std::string &arg) {
  // The length test leaves a bare "--" among the operands.
  return arg.size() > 2 && arg.compare(0, 2, "--") == 0;
}

} // namespace

bool ParseCommandArguments(const std::vector<std::string> &args,
                           const std::vector<KnownOption> &known, CommandArguments &parsed,
                           std::string &problem) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string &arg = args[i];
    if (!LooksLikeOption(arg)) {
      parsed.operands.push_back(arg);
      continue;
    }
    const KnownOption *option = FindOption(known, arg);
    if (option == nullptr) {
      problem = "unknown option " + arg;
      return false;
    }
    if (!option->takesValue) {
      // The map answers whether an option was given and with which last value, while given keeps
      // repeats and their order; both must be updated together.
      parsed.options[arg] = "";
      parsed.given.emplace_back(arg, "");
      continue;
    }
    if (i + 1 == args.size()) {
      problem = arg + " needs a value";
      return false;
    }
    // The next word is the value even if it looks like an option: "--name --json" gives --name the
    // value "--json". Stepping i here keeps the loop from reading that word again.
    parsed.options[arg] = args[++i];
    parsed.given.emplace_back(arg, args[i]);
  }
  return true;
}
