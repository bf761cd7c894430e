/*
 * Joins a message with strerror's reason, when there is one.
 */
#include "files/FailureText.h"

#include <cstring>

std::string DescribeFailure(const std::string &what, int error) {
  return error != 0 ? what + ": " + std::strerror(error) : what;
}
