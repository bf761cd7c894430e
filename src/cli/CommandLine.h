#pragma once

// Parses fontrel-cli's command line, runs the command it names and returns the exit status: help
// and version on standard output, a wrong command line as one line and a pointer to the help.
int RunCommandLine(int argc, char **argv);
