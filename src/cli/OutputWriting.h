#pragma once

#include "convert/Product.h"
#include "files/AtomicFile.h"

#include <memory>
#include <string>
#include <vector>

// The output name that means standard output.
inline constexpr const char *kStandardOutput = "-";

// Whether an output name means standard output: "-", or one of the system's names for it
// (/dev/stdout), which may be a pipe no file can be renamed over.
bool IsStandardOutput(const std::string &output);

// False, with the reason reported, when the output is one of the inputs (under any name):
// writing it would destroy what is being read.
bool OutputIsNoInput(const std::string &output, const std::vector<std::string> &inputs);

// How a failed write to standard output is said: by the output's name as given ("-: cannot write
// the PNG: ...") for a picture, as "standard output: cannot write: ..." for anything else.
enum class OutputKind { Any, Picture };

// One output, opened before its product is made, so that a long making (a large picture) writes
// into a file already open, which has no name until it is complete: standard output for
// IsStandardOutput names, otherwise an AtomicFile.
class OutputTarget {
public:
  explicit OutputTarget(const std::string &name, OutputKind kind = OutputKind::Any);

  // Creates the file's temporary; reports a failure.
  bool Open();
  // Writes the bytes and puts the file in place, complete; reports a failure.
  bool Write(const std::vector<uint8_t> &bytes);

private:
  std::string name_;
  OutputKind kind_;
  std::unique_ptr<AtomicFile> file_;
};

// What a command ends with: the product's messages, its files written, then the characters that
// had no glyph. The exit code: success when the product is ok and every file written. With an
// output given, it is where the product's file goes.
int FinishProduct(const Product &product, OutputKind kind = OutputKind::Any);
int FinishProduct(const Product &product, OutputTarget &output);
