#pragma once

#include <functional>

#include "base/file_system.h"

namespace support {

// While it is alive, it stands in front of the system's file system and makes one change fail.
// A change is the creation of a file or folder, a write, a resize, a flush or a rename; a failing
// write leaves half of its bytes behind, as a disk that runs full does.
class FailingFileSystem final : public base::FileSystem {
 public:
  enum class Failure {
    kOnce,     // Later changes succeed again.
    kForGood,  // All later changes and removals fail too, as if the process had been killed.
  };

  // `failing_change` counts from 0.
  explicit FailingFileSystem(int failing_change, Failure failure = Failure::kOnce)
      : failing_change_(failing_change), failure_(failure) {}

  bool failed() const { return changes_ > failing_change_; }

  std::unique_ptr<base::File> Open(const std::string& path, base::OpenMode mode,
                                   base::Sharing sharing) override;
  void Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& path) override;
  void MakeFolder(const std::string& path) override;
  std::optional<base::FileInfo> Stat(const std::string& path) override;
  std::vector<base::FileInfo> List(const std::string& folder) override;

 private:
  class FailingFile;

  bool dead() const { return failure_ == Failure::kForGood && failed(); }
  void CountChange(const std::string& path);

  int failing_change_;
  Failure failure_;
  int changes_ = 0;
  base::ScopedFileSystem in_force_{*this};
};

// Runs `prepare`, `act` and `check` again and again, with the first change that `act` makes
// failing, then the second, and so on, and last with none failing. `check` is told whether one did.
// A FileError that leaves `act` counts as its way of reporting the failure.
void ForEachFailingChange(const std::function<void()>& prepare, const std::function<void()>& act,
                          const std::function<void(bool failed)>& check,
                          FailingFileSystem::Failure failure = FailingFileSystem::Failure::kOnce);

}  // namespace support
