#pragma once

#include "convert/Product.h"
#include "files/InputBytes.h"

#include <string>
#include <vector>

// Inputs read whole, each once, kept for as long as the products made from them: a file, or
// standard input for "-".
class Inputs {
public:
  // Reads the input at path, at most limit bytes; says why on standard error when it cannot.
  bool Read(const std::string &path, std::size_t limit);
  // Reads each of the paths in order, stopping at the first that cannot be read, saying nothing:
  // why that one cannot be read ("" when all are read), and which it is, for the command to say
  // when it comes to that input.
  std::string ReadAllQuietly(const std::vector<std::string> &paths, std::size_t limit,
                             std::string &unread);

  // The inputs read, by the names they were given, in order.
  const std::vector<NamedInput> &Named() const { return named_; }
  const NamedInput &Last() const { return named_.back(); }

private:
  std::string Take(const std::string &path, std::size_t limit);

  std::vector<InputBytes> bytes_;
  std::vector<NamedInput> named_;
};
