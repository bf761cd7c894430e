#include "sketch/ZipArchive.h"

#include <zlib.h>

#include <cstdint>
#include <set>

namespace {

// 2026-01-01 00:00 in MS-DOS form: the year since 1980, month and day; midnight.
constexpr uint16_t kDosDate = (2026 - 1980) << 9 | 1 << 5 | 1;
constexpr uint16_t kDosTime = 0;
// Made on Unix (3), ZIP 2.0; version 1.0 suffices to extract stored entries.
constexpr uint16_t kMadeBy = 3 << 8 | 20;
constexpr uint16_t kNeeded = 10;
// Unix modes in the high half of the external attributes; 0x10 marks a folder for MS-DOS.
constexpr uint32_t kFileAttributes = 0100644u << 16;
constexpr uint32_t kFolderAttributes = 040755u << 16 | 0x10;

void Put16(std::string &out, uint32_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8 & 0xFF);
}

void Put32(std::string &out, uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

struct Entry {
  std::string name;
  const std::string *bytes; // null for a folder
  uint32_t crc;
  uint32_t offset;
};

// The fields the local header and the central directory share, from the version needed on.
void PutCommon(std::string &out, const Entry &entry) {
  const auto size = static_cast<uint32_t>(entry.bytes ? entry.bytes->size() : 0);
  Put16(out, kNeeded);
  Put16(out, 0); // no flags: the names are the caller's plain ASCII
  Put16(out, 0); // stored
  Put16(out, kDosTime);
  Put16(out, kDosDate);
  Put32(out, entry.crc);
  Put32(out, size);
  Put32(out, size);
  Put16(out, static_cast<uint32_t>(entry.name.size()));
  Put16(out, 0); // no extra field
}

uint32_t Crc32(const std::string &bytes) {
  return static_cast<uint32_t>(crc32(crc32(0, nullptr, 0),
                                     reinterpret_cast<const Bytef *>(bytes.data()),
                                     static_cast<uInt>(bytes.size())));
}

// The files in order, each preceded by the folders on its path not yet listed.
std::vector<Entry> EntriesOf(const FolderFiles &files) {
  std::vector<Entry> entries;
  std::set<std::string> folders;
  for (const FolderFile &file : files) {
    for (std::size_t slash = file.name.find('/'); slash != std::string::npos;
         slash = file.name.find('/', slash + 1)) {
      const std::string folder = file.name.substr(0, slash + 1);
      if (folders.insert(folder).second) {
        entries.push_back({folder, nullptr, 0, 0});
      }
    }
    entries.push_back({file.name, &file.bytes, Crc32(file.bytes), 0});
  }
  return entries;
}

} // namespace

std::string ZipArchive(const FolderFiles &files) {
  std::vector<Entry> entries = EntriesOf(files);
  std::string out;
  for (Entry &entry : entries) {
    entry.offset = static_cast<uint32_t>(out.size());
    Put32(out, 0x04034b50);
    PutCommon(out, entry);
    out += entry.name;
    if (entry.bytes) {
      out += *entry.bytes;
    }
  }
  const auto directoryAt = static_cast<uint32_t>(out.size());
  for (const Entry &entry : entries) {
    Put32(out, 0x02014b50);
    Put16(out, kMadeBy);
    PutCommon(out, entry);
    Put16(out, 0); // no comment
    Put16(out, 0); // disk 0
    Put16(out, 0); // internal attributes
    Put32(out, entry.bytes ? kFileAttributes : kFolderAttributes);
    Put32(out, entry.offset);
    out += entry.name;
  }
  const auto directorySize = static_cast<uint32_t>(out.size()) - directoryAt;
  Put32(out, 0x06054b50);
  Put16(out, 0); // this disk
  Put16(out, 0); // the directory's disk
  Put16(out, static_cast<uint32_t>(entries.size()));
  Put16(out, static_cast<uint32_t>(entries.size()));
  Put32(out, directorySize);
  Put32(out, directoryAt);
  Put16(out, 0); // no comment
  return out;
}
