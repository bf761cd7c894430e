/*
 * Stops at the first error found; an empty list has none.
 */
#include "messages/Message.h"

#include <algorithm>

bool HasError(const Messages &messages) {
  return std::any_of(messages.begin(), messages.end(),
                     [](const Message &message) { return message.kind == MessageKind::Error; });
}
