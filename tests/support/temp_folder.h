#pragma once

#include <map>
#include <string>
#include <string_view>

namespace support {

// A new empty folder, removed with all in it at the end of the test.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& path() const { return path_; }
  std::string Path(std::string_view name) const;

  // Returns the file's path.
  std::string Write(std::string_view name, std::string_view content) const;
  std::string Read(std::string_view name) const;

  // Every file below the folder, by its relative path ("sub/name"), with its content.
  std::map<std::string, std::string> Snapshot() const;

 private:
  std::string path_;
};

// The path of a file of the repository, such as "examples/invoice.qm".
std::string SourcePath(std::string_view relative_path);

}  // namespace support
