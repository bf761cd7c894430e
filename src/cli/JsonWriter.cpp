/*
 * Writes JSON by appending to one string, without building a tree. Values and keys first pass
 * through BeforeValue, which decides on the comma from a stack with one flag per open object or
 * array. String contents go through AppendJsonString, which walks the text one UTF-8 sequence at a
 * time.
 */
#include "cli/JsonWriter.h"

#include <cstdio>

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at the start of text, or 0 if there is none
// (overlong forms, surrogates and values past U+10FFFF are not well-formed).
std::size_t Utf8SequenceLength(std::string_view text) {
  // Reads without a bounds check, so text must not be empty and later bytes need the size test
  // below.
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char secondLow = 0x80;
  unsigned char secondHigh = 0xBF;
  if (lead < 0x80) {
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // After E0 a second byte below A0 would be an overlong form of a value under 0x800.
    secondLow = lead == 0xE0 ? 0xA0 : 0x80;
    // ED A0 80 would be U+D800, the first surrogate, so ED stops at 9F.
    secondHigh = lead == 0xED ? 0x9F : 0xBF;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    // The same limits for four bytes: F0 needs 90 to reach 0x10000, and F4 90 80 80 would be
    // U+110000.
    secondLow = lead == 0xF0 ? 0x90 : 0x80;
    secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
  } else {
    return 0;
  }
  // The size is tested first, so that byte(1) is not read past the end of a cut-off sequence.
  if (text.size() < length || byte(1) < secondLow || byte(1) > secondHigh) {
    return 0;
  }
  for (std::size_t i = 2; i < length; ++i) {
    if (!IsContinuation(byte(i))) {
      return 0;
    }
  }
  return length;
}

void AppendEscaped(std::string &out, char character) {
  switch (character) {
  case '"':
    out += "\\\"";
    return;
  case '\\':
    out += "\\\\";
    return;
  case '\b':
    out += "\\b";
    return;
  case '\f':
    out += "\\f";
    return;
  case '\n':
    out += "\\n";
    return;
  case '\r':
    out += "\\r";
    return;
  case '\t':
    out += "\\t";
    return;
  default:
    break;
  }
  if (static_cast<unsigned char>(character) < 0x20) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(character));
    out += escape;
  } else {
    out += character;
  }
}

} // namespace

void AppendJsonString(std::string &out, std::string_view text) {
  out += '"';
  while (!text.empty()) {
    const std::size_t length = Utf8SequenceLength(text);
    if (length == 0) {
      out += "\\ufffd";
      text.remove_prefix(1);
    } else if (length == 1) {
      AppendEscaped(out, text[0]);
      text.remove_prefix(1);
    } else {
      out.append(text.substr(0, length));
      text.remove_prefix(length);
    }
  }
  out += '"';
}

void JsonWriter::BeforeValue() {
  // The key has already placed the comma, and its value must follow the colon directly.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  // A value outside any object or array needs no comma and has no flag to set.
  if (!hasMembers_.empty()) {
    if (hasMembers_.back()) {
      text_ += ',';
    }
    hasMembers_.back() = true;
  }
}

void JsonWriter::Open(char bracket) {
  BeforeValue();
  text_ += bracket;
  // Pushed after BeforeValue, which must mark the new bracket as a member of the enclosing level.
  hasMembers_.push_back(false);
}

void JsonWriter::Close(char bracket) {
  // Each Close needs an earlier Open: popping an empty vector is undefined.
  hasMembers_.pop_back();
  text_ += bracket;
}

void JsonWriter::BeginObject() { Open('{'); }
void JsonWriter::EndObject() { Close('}'); }
void JsonWriter::BeginArray() { Open('['); }
void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Key(std::string_view key) {
  BeforeValue();
  AppendJsonString(text_, key);
  text_ += ':';
  afterKey_ = true;
}

void JsonWriter::String(std::string_view text) {
  BeforeValue();
  AppendJsonString(text_, text);
}

void JsonWriter::Number(int64_t value) {
  BeforeValue();
  text_ += std::to_string(value);
}

void JsonWriter::Null() {
  BeforeValue();
  text_ += "null";
}
