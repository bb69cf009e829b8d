#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/file_system.h"

namespace support {

// While it is alive, it stands in for the system's file system. It starts empty, has no folders and
// knows nothing of sharing or locks.
class MemoryFileSystem final : public base::FileSystem {
 public:
  // While this is set, files open but cannot be read.
  bool reads_fail = false;

  std::unique_ptr<base::File> Open(const std::string& path, base::OpenMode mode,
                                   base::Sharing sharing) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& path) override { files_.erase(path); }
  void MakeFolder(const std::string& /*path*/) override {}
  std::optional<base::FileInfo> Stat(const std::string& path) override;
  std::vector<base::FileInfo> List(const std::string& /*folder*/) override { return {}; }

 private:
  std::map<std::string, std::shared_ptr<std::string>> files_;
  base::ScopedFileSystem in_force_{*this};
};

}  // namespace support
