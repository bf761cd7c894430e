#pragma once

#include <CLI/CLI.hpp>

#include <functional>
#include <string>

// The help of fontrel-cli in its own words, made from the declarations of the commands.

// A command's operands and options as its usage line shows them: "FONT.bdf OUT.h [--strict]".
using SynopsisFunction = std::function<std::string(const CLI::App &command)>;

// The synopsis the declarations give: operands in order, then options; optional ones in brackets.
std::string DeclaredSynopsis(const CLI::App &command);

// program: an overview of every command. A command: its usage line, operands, options, example.
std::string HelpText(const CLI::App &app, const SynopsisFunction &synopsisOf);
