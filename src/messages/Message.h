#pragma once

#include "messages/Wording.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class MessageKind {
  Error,   // the product is not made, or lacks something asked for
  Warning, // the product is made, and loses something of its input
  Note,    // how an input was read
};

// One thing the tool says about one input (or none): where, and in which words.
struct Message {
  MessageKind kind = MessageKind::Error;
  std::string input; // the input's name as its caller gave it, or a word ("text") for none
  uint32_t line = 0; // the line of the input it concerns, 0 for the whole input
  Wording wording;
  std::size_t more = 0; // further cases of the same kind it stands for, not said one by one
};

using Messages = std::vector<Message>;

// Whether any of the messages is an error.
bool HasError(const Messages &messages);
