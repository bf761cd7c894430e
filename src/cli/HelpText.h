#pragma once

#include <CLI/CLI.hpp>

#include <string>

// The help of fontrel-cli in its own words, made from the declarations of the commands: for the
// program (the CLI11 app without a parent) an overview of every command, for one command its usage
// line, operands, options and example.
std::string HelpText(const CLI::App &app);

// A command's operands and options as its usage line shows them: "FONT.bdf OUT.h [--strict]".
std::string Synopsis(const CLI::App &command);
