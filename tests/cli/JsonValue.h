#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A strict little JSON reader for checking the tool's JSON: anything that is not one complete,
// valid JSON text is refused. Numbers must be integers (the tool writes no others).
struct JsonValue {
  enum class Kind { Null, Boolean, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  int64_t number = 0;
  std::string text;
  std::vector<JsonValue> items;
  std::vector<std::pair<std::string, JsonValue>> members;

  // The member of an object with this key; a Null value when there is none.
  const JsonValue &operator[](const std::string &key) const;
  bool Has(const std::string &key) const;
  // An array of numbers as integers.
  std::vector<int32_t> Numbers() const;
};

std::optional<JsonValue> ParseJson(const std::string &text);
