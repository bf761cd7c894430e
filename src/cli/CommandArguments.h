#pragma once

#include <map>
#include <string>
#include <vector>

struct KnownOption {
  const char *name; // "--json"
  bool takesValue;
};

// The arguments after the command name: operands in order, and the options given.
struct CommandArguments {
  std::vector<std::string> operands;
  std::map<std::string, std::string> options; // a flag maps to ""; the last value given wins
  std::vector<std::pair<std::string, std::string>> given; // every option given, in order

  bool Has(const std::string &option) const { return options.count(option) != 0; }
  // Every value of an option that may be given more than once, in order.
  std::vector<std::string> Values(const std::string &option) const {
    std::vector<std::string> values;
    for (const auto &[name, value] : given) {
      if (name == option) {
        values.push_back(value);
      }
    }
    return values;
  }
};

// Splits args into operands and known options, which may come anywhere. Anything else that
// starts with "--" is an error, as is a missing option value. "-1" and "-" are operands.
bool ParseCommandArguments(const std::vector<std::string> &args,
                           const std::vector<KnownOption> &known, CommandArguments &parsed,
                           std::string &problem);
