#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Builds compact JSON text. Commas come by themselves; the caller nests Begin/End pairs and puts
// a Key before each value inside an object. Strings are escaped, and bytes that are not UTF-8
// become U+FFFD, so the text is valid JSON whatever a file name holds.
class JsonWriter {
public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view key);
  void String(std::string_view text);
  void Number(int64_t value);
  void Null();

  const std::string &Text() const { return text_; }

private:
  void BeforeValue();
  void Open(char bracket);
  void Close(char bracket);

  std::string text_;
  std::vector<bool> hasMembers_; // per open object or array
  bool afterKey_ = false;
};

// Appends text as a quoted, escaped JSON string.
void AppendJsonString(std::string &out, std::string_view text);
