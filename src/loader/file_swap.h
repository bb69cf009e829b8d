// Replacing several files of a folder, all or none, even if the process is killed half-way.
//
// The work is done in the subfolder "~LOADER.TMP":
//
//   lock      held open, so that two launchers that share the folder keep out of each other's way
//   new\      the new files, under their own names, until they are moved into place
//   old\      copies of the files that they replace, by number
//   journal   the changes under way; whoever finds it there undoes them
//   *.aside   replaced programs that were still running, and so could be moved but not deleted

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/file_system.h"

namespace loader {

class FileSwap {
 public:
  // Undoes and clears away whatever an earlier swap in `folder` left behind, if it can. Costs one
  // look at the disk when there is nothing.
  static void Recover(const std::string& folder) noexcept;

  // `folder` ends in a separator. Throws base::FileError, also while another swap is at work there.
  explicit FileSwap(std::string folder);
  FileSwap(const FileSwap&) = delete;
  FileSwap& operator=(const FileSwap&) = delete;
  ~FileSwap();

  // The empty folder in which the caller lays the new files out. Ends in a separator.
  std::string staging() const { return work_ + "new\\"; }

  // Moves the named files from staging() to the same places below the folder, each in one step. A
  // name that ends in a separator is a folder to make. When this throws, nothing has changed, or
  // else the journal is still there for the next Recover().
  void Commit(const std::vector<std::string>& names);

 private:
  enum class Action : char { kMakeFolder = 'F', kAdd = 'A', kReplace = 'R' };
  struct Change {
    Action action;
    std::string name;
  };

  std::string Journal() const { return work_ + "journal"; }
  std::string OldCopy(size_t index) const { return work_ + "old\\" + std::to_string(index); }

  std::vector<Change> Plan(const std::vector<std::string>& names) const;
  void Prepare(const std::vector<Change>& changes) const;
  void PutInPlace(const std::string& source, const std::string& target) const;
  void UndoJournal() const;
  void Undo(const Change& change, size_t index) const;
  void ClearWorkFolder() const;

  std::string folder_;
  std::string work_;
  std::unique_ptr<base::File> lock_;
};

}  // namespace loader
