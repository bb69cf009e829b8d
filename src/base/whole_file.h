// Reading a file whole, and replacing one so that its old content or its new content is always
// there, whole. Failures throw FileError.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/file_system.h"

namespace base {

struct NewFile {
  std::string path;
  std::unique_ptr<File> file;
};

// Creates a file that did not exist before, named `path_prefix`, six random characters, `suffix`.
NewFile CreateUniqueFile(std::string_view path_prefix, std::string_view suffix);

// Collects a file's new content in a temporary file beside it. Commit() flushes that and renames it
// over the file; without a successful Commit() the destructor removes it and the file is untouched.
// A read-only file is refused.
class FileReplacement {
 public:
  // The temporary file is called `temporary_name` where one is given and nothing else has that
  // name, and gets a unique name otherwise.
  explicit FileReplacement(std::string path, std::string_view temporary_name = {});
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  ~FileReplacement();

  // Small pieces are buffered.
  void Append(std::string_view bytes);
  void AppendFile(const std::string& source_path);

  // The number of bytes appended so far.
  uint64_t size() const { return written_ + buffer_.size(); }

  void Commit();

 private:
  void Write(std::string_view bytes);

  std::string path_;
  NewFile temporary_;
  std::string buffer_;
  uint64_t written_ = 0;
  bool committed_ = false;
};

std::string ReadWholeFile(const std::string& path);

// These two create the file where there is none. Copying a file onto itself is harmless.
void ReplaceWholeFile(const std::string& path, std::string_view content,
                      std::string_view temporary_name = {});
void CopyWholeFile(const std::string& from, const std::string& to);

}  // namespace base
