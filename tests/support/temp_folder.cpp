#include "support/temp_folder.h"

#include <filesystem>
#include <random>

#include "base/environment.h"
#include "base/whole_file.h"

namespace support {

namespace fs = std::filesystem;

// The native tests hand these paths to other programs, so they use the platform's separator.
TempFolder::TempFolder() {
  std::random_device random;
  do {
    path_ = (fs::path(base::TemporaryFolder()) / ("QT" + std::to_string(random()))).string();
  } while (!fs::create_directory(path_));
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string TempFolder::Path(std::string_view name) const {
  return (path_ + static_cast<char>(fs::path::preferred_separator)).append(name);
}

std::string TempFolder::Write(std::string_view name, std::string_view content) const {
  std::string file = Path(name);
  base::Files().Open(file, base::OpenMode::kCreate)->WriteAt(0, content);
  return file;
}

std::string TempFolder::Read(std::string_view name) const {
  return base::ReadWholeFile(Path(name));
}

std::map<std::string, std::string> TempFolder::Snapshot() const {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(path_)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().lexically_relative(path_).generic_string();
    files[name] = Read(name);
  }
  return files;
}

std::string SourcePath(std::string_view relative_path) {
  // Under Wine the root of the machine is drive Z.
  const std::string drive = fs::path::preferred_separator == '/' ? "" : "Z:";
  return base::FullPath((drive + QUILLMAR_SOURCE_FOLDER "/").append(relative_path));
}

}  // namespace support
