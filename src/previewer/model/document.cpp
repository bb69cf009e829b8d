/*
 * Pairs a document's path with a set of full paths to remove once it is finished with. The
 * constructor and DeleteAfterwards fill the set, Continues can move it to a newer load of the same
 * file, and CleanUpFiles empties it.
 */
#include "previewer/model/document.h"

#include <utility>

#include "base/ascii.h"
#include "base/environment.h"
#include "base/file_system.h"

namespace previewer {

bool IsWebAddress(std::string_view path) { return base::StartsWithIgnoreCase(path, "HTTP://"); }

Document::Document(std::string path, bool delete_afterwards)
    : path_(std::move(path)), delete_document_(delete_afterwards) {
  if (!IsFile()) return;
  full_path_ = base::FullPath(path_);
  if (delete_afterwards) DeleteAfterwards(path_);
}

Document Document::Fetched(std::string path) {
  Document document(std::move(path), /*delete_afterwards=*/true);
  document.fetched_ = true;
  return document;
}

void Document::DeleteAfterwards(const std::string& path) {
  files_to_delete_.insert(base::FullPath(path));
}

bool Document::Continues(Document& earlier) {
  if (!base::EqualsIgnoreCase(full_path_, earlier.full_path_)) return false;
  // Moves the entries out of `earlier`, so that its own clean-up cannot delete a file this
  // document still uses.
  files_to_delete_.merge(earlier.files_to_delete_);
  return true;
}

void Document::CleanUpFiles() {
  // The set is emptied before the first removal, so a repeated call finds nothing to do.
  for (const std::string& path : std::exchange(files_to_delete_, {})) {
    if (base::FileExists(path)) base::TryRemove(path);
  }
}

}  // namespace previewer
