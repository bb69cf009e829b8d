// Reading a ZIP archive that may come from anywhere.

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "brixzip/archive_stream.h"

namespace brixzip {

class ArchiveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ZipArchive {
 public:
  // Turns a name that the archive marks as UTF-8 into the code page of paths.
  using NameDecoder = std::function<std::string(std::string_view utf8)>;

  // Checks the archive whole before anything can be extracted: its structure, every name (see
  // entry_name.h), and every entry's size and CRC. Throws ArchiveError or base::FileError.
  explicit ZipArchive(const std::string& path, const NameDecoder& decode = {});

  // The number of entries, folders included.
  size_t size() const { return entries_.size(); }

  // Writes an entry into `folder`, below its stored folders when `full_path` is set, and returns
  // the path written (for a folder, ending in "\"). An existing file is replaced in one step.
  std::string Extract(size_t index, const std::string& folder, bool full_path);

 private:
  struct Entry {
    std::string name;
    uint64_t size = 0;
    uint64_t stored_size = 0;
    uint64_t directory_offset = 0;
  };

  void ReadDirectory(const NameDecoder& decode);
  Entry ReadCurrentEntry(const NameDecoder& decode);
  void ReadContent(const Entry& entry, const std::function<void(std::string_view)>& keep);
  [[noreturn]] void Refuse(const std::string& reason) const;

  std::string path_;
  ArchiveStream stream_;
  std::unique_ptr<void, int (*)(void*)> zip_;
  std::vector<Entry> entries_;
};

}  // namespace brixzip
