#include "loader/file_swap.h"

#include <set>
#include <stdexcept>
#include <utility>

#include "base/ascii.h"
#include "base/whole_file.h"

namespace loader {
namespace {

constexpr const char* kWorkFolder = "~LOADER.TMP";
constexpr const char* kLock = "lock";

void RemoveTree(const std::string& path) {
  for (const base::FileInfo& entry : base::ListMatching(path, "*")) {
    RemoveTree(path + '\\' + entry.name);
  }
  base::TryRemove(path);
}

}  // namespace

void FileSwap::Recover(const std::string& folder) noexcept {
  try {
    if (base::FolderExists(folder + kWorkFolder)) const FileSwap recovering(folder);
  } catch (const std::exception&) {
    return;  // Another launcher is at work, or the disk refuses: the next start tries again.
  }
}

FileSwap::FileSwap(std::string folder)
    : folder_(std::move(folder)), work_(folder_ + kWorkFolder + '\\') {
  base::Files().MakeFolder(folder_ + kWorkFolder);
  lock_ = base::Files().Open(work_ + kLock, base::OpenMode::kCreate, base::Sharing::kExclusive);
  UndoJournal();
  ClearWorkFolder();
  base::Files().MakeFolder(work_ + "new");
}

FileSwap::~FileSwap() {
  try {
    if (base::FileExists(Journal())) return;  // The old copies are still needed.
    ClearWorkFolder();
    lock_.reset();
    base::TryRemove(work_ + kLock);
    base::TryRemove(folder_ + kWorkFolder);
  } catch (const std::exception&) {
    return;  // What is left over does no harm, and Recover() clears it away.
  }
}

void FileSwap::Commit(const std::vector<std::string>& names) {
  const std::vector<Change> changes = Plan(names);
  Prepare(changes);
  try {
    for (const Change& change : changes) {
      if (change.action == Action::kMakeFolder) {
        base::Files().MakeFolder(folder_ + change.name);
      } else {
        PutInPlace(staging() + change.name, folder_ + change.name);
      }
    }
    base::Files().Remove(Journal());
  } catch (const base::FileError&) {
    UndoJournal();
    throw;
  }
}

std::vector<FileSwap::Change> FileSwap::Plan(const std::vector<std::string>& names) const {
  std::vector<Change> changes;
  std::set<std::string, base::LessIgnoreCase> folders;
  for (const std::string& name : names) {
    if (base::EqualsIgnoreCase(name.substr(0, name.find('\\')), kWorkFolder)) {
      throw std::runtime_error("The name " + name + " is reserved.");
    }
    for (size_t end = name.find('\\'); end != std::string::npos; end = name.find('\\', end + 1)) {
      const std::string parent = name.substr(0, end);
      if (folders.insert(parent).second && !base::FolderExists(folder_ + parent)) {
        changes.push_back({Action::kMakeFolder, parent});
      }
    }
    if (name.ends_with('\\')) continue;
    changes.push_back({base::Files().Stat(folder_ + name) ? Action::kReplace : Action::kAdd, name});
  }
  return changes;
}

// All that needs room on the disk happens here, so that undoing takes nothing but renames.
void FileSwap::Prepare(const std::vector<Change>& changes) const {
  base::Files().MakeFolder(work_ + "old");
  std::string journal;
  for (size_t i = 0; i < changes.size(); ++i) {
    const auto& [action, name] = changes[i];
    if (action == Action::kReplace) base::CopyWholeFile(folder_ + name, OldCopy(i));
    journal += static_cast<char>(action) + name + '\n';
  }
  base::ReplaceWholeFile(Journal(), journal);
}

void FileSwap::PutInPlace(const std::string& source, const std::string& target) const {
  try {
    base::Files().Rename(source, target);
  } catch (const base::FileError& error) {
    using enum base::FileError::Reason;
    if (error.reason() != kInUse && error.reason() != kAccessDenied) throw;
    // Windows will not replace a running program, but lets it be moved.
    const std::string aside = base::CreateUniqueFile(work_, ".aside").path;
    base::Files().Rename(target, aside);
    base::Files().Rename(source, target);
  }
}

void FileSwap::UndoJournal() const {
  if (!base::FileExists(Journal())) return;
  const std::string journal = base::ReadWholeFile(Journal());
  const std::vector<std::string_view> lines = base::Split(journal, '\n');
  for (size_t i = lines.size(); i-- > 0;) {
    if (lines[i].empty()) continue;
    Undo({static_cast<Action>(lines[i].front()), std::string(lines[i].substr(1))}, i);
  }
  base::Files().Remove(Journal());
}

// The change may not have been made yet, or may have been undone already.
void FileSwap::Undo(const Change& change, size_t index) const {
  const std::string target = folder_ + change.name;
  const bool moved_in = !base::FileExists(staging() + change.name);
  switch (change.action) {
    case Action::kMakeFolder:
      if (base::FolderExists(target)) base::TryRemove(target);
      break;
    case Action::kAdd:
      if (moved_in && base::FileExists(target)) base::Files().Remove(target);
      break;
    case Action::kReplace:
      if ((moved_in || !base::FileExists(target)) && base::FileExists(OldCopy(index))) {
        PutInPlace(OldCopy(index), target);
      }
      break;
  }
}

void FileSwap::ClearWorkFolder() const {
  for (const base::FileInfo& entry : base::ListMatching(work_, "*")) {
    if (entry.name != kLock) RemoveTree(work_ + entry.name);
  }
}

}  // namespace loader
